// The setup launcher. PLACEHOLDER until the launcher work lands: answers "failed to start".
#include "launcher/launcher.h"

int RunLauncher(void*) { return launcherFailed; }
