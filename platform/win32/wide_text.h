// The program's text (UTF-8) for the Windows calls that take text of any script: the wide-character ones.
#pragma once
#include <string>

// True when `text` (or null) holds nothing but ASCII, which the ANSI calls show as it is in any code page.
bool IsPlainAscii(const char* text);
// `text` as UTF-16 (empty for null); a byte that is not UTF-8 becomes U+FFFD, as Windows converts it.
std::wstring WideText(const char* text);
// The other way: UTF-16 from Windows (null for none) as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8Text(const wchar_t* text);
