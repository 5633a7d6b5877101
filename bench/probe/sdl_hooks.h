// The few SDL calls the benchmarks make themselves, kept apart from the program's platform layer.
#pragma once

// Asks for a swap interval of 0 on the current context. 1 when the driver took it.
int RequestSwapIntervalZero();
// Makes SDL_QUIT arrive after `milliseconds`, from SDL's timer thread, as an interrupt would.
int QuitAfter(unsigned milliseconds);
