// The greeting this executable carries when the build is given no greeting file: the stored one.
#include "scene/stored_greeting.h"

const GreetingText* BuiltInGreeting() { return &storedGreeting; }
