// The window system's side of loading the GL driver early (gl_preload.cpp).
#pragma once

// Starts the loading asked for by StartGLDriverPreload, once: called after each paint of a window.
void StartWantedGLDriverPreload();
// Waits until the loading has ended (and cancels it if it has not begun): called before a window with an
// OpenGL surface is made, so that GL is never set up on two threads at once, and before a message box, which
// SDL draws on X from a forked copy of the program: a copy forked while the loading thread held a lock (the
// memory allocator's, the loader's) would wait for that lock forever, and the program with it.
void AwaitGLDriverPreload();
