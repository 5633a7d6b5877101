// The fonts the program carries, registered with GDI for this process only (font_registry.cpp).
#pragma once

void RegisterEmbeddedFonts();
void UnregisterEmbeddedFonts();
