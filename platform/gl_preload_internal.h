// The painting side of loading the GL driver early (gl_preload.cpp).
#pragma once

// Starts the loading asked for by StartGLDriverPreload, once: called after each paint of a window.
void StartWantedGLDriverPreload();
