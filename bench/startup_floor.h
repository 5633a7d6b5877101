// Start-up measured in fresh processes of the bench itself: the program's own start-up functions, and floors.
#pragma once

struct StartupFloor {
  bool ok = false;
  double emptyFirstFrame = 0;    // ms: display window and context created, then clear, swap and glFinish
  double texturesPeakBytes = 0;  // peak resident memory with that context and the ten scene textures
};
StartupFloor MeasureStartupFloor();

// Bytes of every resource the executable carries (pictures, icon, music, fonts).
long long EmbeddedResourceBytes();
