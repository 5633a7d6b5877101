// A still picture of one frame: a PNG file of 8-bit RGB, written with zlib.
#pragma once
#include <string>

// `rgb` holds width x height RGB triples, rows from the bottom up, as OpenGL reads them; the file has them the
// right way up. 1 written; 0 with `failure` saying why.
int WritePngFile(const std::string& path, int width, int height, const unsigned char* rgb, std::string* failure);
