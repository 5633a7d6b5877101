// What fonts.cpp offers the backend's other files: the GDI font behind an open font.
#pragma once
#include "platform/fonts.h"
#include "platform/windows_names.h"

// The GDI font behind an open font, for selecting it into a device context.
HFONT FontHandle(const PlatformFont* font);
