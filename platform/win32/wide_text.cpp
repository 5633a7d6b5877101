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

std::string Utf8Text(const wchar_t* text) {
  if (text == nullptr) return std::string();
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string utf8(size_t(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
  utf8.resize(size_t(length - 1));  // without the NUL that -1 counted
  return utf8;
}
