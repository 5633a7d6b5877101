// What a tool printed on standard output (its help, its version) delivered, or said not to be.
#pragma once

// Flushes standard output. 1 once all of it is written; 0 after saying why not on standard error, as `program`.
int FinishStandardOutput(const char* program);
