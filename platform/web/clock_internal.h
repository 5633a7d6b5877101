// What clock.cpp offers the backend's other files: the moment the page's tick count starts.
#pragma once

// The scene's surface is made: the page's tick count, held until now, starts running (once), and the test clock's
// date, where the tests give one, stands for today's.
void NoteSceneSurfaceMade();
