// The system's move loop with no display: there is no pointer, so no button is held and the loop ends at once.
#include "platform/system_move.h"

void RunSystemMove(PlatformWindow*, int, int) {}
