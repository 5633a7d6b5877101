// What message_queue.cpp offers the backend's other files: a quit held back from a modal loop.
#pragma once

// Takes a quit posted to the thread off the queue and keeps it for the next peek for the thread's messages, so that
// a modal loop (a warning box's) runs until its user ends it instead of ending on that quit at once.
void SetThreadQuitAside();
