// xm_serialise.h -- turns an XmModule into the bytes of an XM 1.04 file.
#pragma once

#include "xm_module.h"

#include <cstdint>
#include <vector>

std::vector<uint8_t> SerialiseXmModule(const XmModule& module);
