// A still picture of one frame: a PNG file of 8-bit RGB, written with zlib.
#pragma once
#include <string>

// `pixels` is laid out as capture/read_back_pixels.h says; the file has them as RGB, the right way up. 1 written;
// 0 with `failure` saying why.
int WritePngFile(const std::string& path, int width, int height, const unsigned char* pixels, std::string* failure);
