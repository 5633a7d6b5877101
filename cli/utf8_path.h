// The tools' paths are UTF-8 text on every system; the library's paths take them as such only when told so (on
// Windows it would read plain text in the ANSI code page, losing every letter outside it).
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path Utf8Path(std::string_view text) {
  return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

inline std::string Utf8String(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
