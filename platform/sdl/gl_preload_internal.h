// The window system's side of loading the GL driver early (gl_preload.cpp).
#pragma once

// Starts the loading asked for by StartGLDriverPreload, once: called after each paint of a window.
void StartWantedGLDriverPreload();
// Waits until the loading has ended (and cancels it if it has not begun): called before a window with an
// OpenGL surface is made, so that GL is never set up on two threads at once.
void AwaitGLDriverPreload();
