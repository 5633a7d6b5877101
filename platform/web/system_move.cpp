// The system's move loop in a page: the page centres its windows itself, so a press drags nothing and the loop
// ends at once, as it does for a button already released.
#include "platform/system_move.h"

void RunSystemMove(PlatformWindow*, int, int) {}
