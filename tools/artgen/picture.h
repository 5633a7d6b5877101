// picture.h -- the generator's plain RGBA image record and the cairo surfaces it is drawn on.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

// Rows top first, four bytes per pixel in the order red, green, blue, alpha; alpha is not premultiplied.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

Picture MakePicture(int width, int height);
unsigned char* PixelAt(Picture& picture, int x, int y);
const unsigned char* PixelAt(const Picture& picture, int x, int y);

// A cleared ARGB surface; the caller destroys it.
cairo_surface_t* CreateCanvas(int width, int height);
Picture PictureFromCanvas(cairo_surface_t* canvas);
cairo_surface_t* CanvasFromPicture(const Picture& picture);

Picture CropPicture(const Picture& picture, int left, int top, int width, int height);
Picture MirrorPicture(const Picture& picture);
// Downscale by an integer factor, averaging each block (used after supersampled drawing).
Picture ShrinkPicture(const Picture& picture, int factor);

// Lossless preview output for looking at the art; not used for the program's resources.
int WritePng(const std::string& path, const Picture& picture);
