// The registered window classes of the backends that keep their own windows (SDL, headless): a list by name.
#include <cstring>
#include <vector>

#include "platform/backend_windows.h"

namespace {
std::vector<WindowClass> classes;
}

const WindowClass* FindWindowClass(const char* name) {
  for (const WindowClass& windowClass : classes)
    if (name != nullptr && std::strcmp(windowClass.name, name) == 0) return &windowClass;
  return nullptr;
}

void ForgetWindowClasses() { classes.clear(); }

int RegisterWindowClass(const WindowClass* windowClass) {
  if (windowClass == nullptr || windowClass->name == nullptr || windowClass->proc == nullptr ||
      FindWindowClass(windowClass->name) != nullptr)
    return 0;
  classes.push_back(*windowClass);
  return 1;
}

int UnregisterWindowClass(const char* name) {
  for (auto it = classes.begin(); it != classes.end(); ++it) {
    if (name != nullptr && std::strcmp(it->name, name) == 0) {
      classes.erase(it);
      return 1;
    }
  }
  return 0;
}
