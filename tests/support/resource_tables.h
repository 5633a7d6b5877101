// Test support: the embedded resources with one taken away or replaced, for the failure paths.
#pragma once
#include <vector>

#include "platform/resources.h"

// Makes the program see every embedded resource except those of `type` numbered `number`
// (or named `name`, when it is given). UseEmbeddedResources() brings them all back.
void HideResource(const char* type, int number, const char* name = nullptr);
// Adds (or replaces) one resource on top of what the program sees now.
void PlantResource(const ResourceEntry& entry);
