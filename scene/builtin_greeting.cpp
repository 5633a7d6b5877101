// The greeting this executable carries when the build is given no greeting file: the stored one.
#include "scene/greeting.h"

const GreetingText* BuiltInGreeting() { return &storedGreeting; }
