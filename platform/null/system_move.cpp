// The null backend's move loop: with no pointer the button is never held, so the loop ends at once.
#include "platform/system_move.h"

void RunSystemMove(PlatformWindow*, int, int) {}
