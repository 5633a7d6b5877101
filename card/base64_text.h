// Base64 (RFC 4648, with padding), as a web page carries its greeting block in text.
#pragma once
#include <string>
#include <string_view>

// 1 with `bytes` set; 0 for text that is not whole base64 (a length that is no multiple of 4, a foreign character).
int DecodeBase64(std::string_view text, std::string* bytes);
std::string EncodeBase64(std::string_view bytes);
