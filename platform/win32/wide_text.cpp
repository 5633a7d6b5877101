// The program's text (UTF-8) for the Windows calls that take text of any script: the wide-character ones.
#include "platform/win32/wide_text.h"

#include "platform/windows_names.h"

bool IsPlainAscii(const char* text) {
  if (text == nullptr) return true;
  for (; *text != '\0'; ++text)
    if ((unsigned char)*text >= 0x80) return false;
  return true;
}

std::wstring WideText(const char* text) {
  if (text == nullptr) return std::wstring();
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(size_t(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  wide.resize(size_t(length - 1));  // without the NUL that -1 counted
  return wide;
}
