// picture.cpp -- conversions between Picture records and cairo surfaces, and simple whole-picture edits.
#include "picture.h"

#include <cstdio>

Picture MakePicture(int width, int height) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  // Every byte starts at zero, which is transparent black.
  picture.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  return picture;
}

unsigned char* PixelAt(Picture& picture, int x, int y) {
  // The pixel starts at byte (y·width+x)·4. The caller must keep x and y inside the picture.
  return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
}

const unsigned char* PixelAt(const Picture& picture, int x, int y) {
  return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
}

cairo_surface_t* CreateCanvas(int width, int height) {
  // A fresh image surface is guaranteed to be all zero: transparent black.
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

Picture PictureFromCanvas(cairo_surface_t* canvas) {
  cairo_surface_flush(canvas);
  const int width = cairo_image_surface_get_width(canvas);
  const int height = cairo_image_surface_get_height(canvas);
  const int stride = cairo_image_surface_get_stride(canvas);
  const unsigned char* data = cairo_image_surface_get_data(canvas);
  Picture picture = MakePicture(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows are `stride` bytes apart, which can exceed width·4. Each pixel is read as a native
    // 32-bit word so the channel shifts work on either byte order.
    const unsigned int* row = reinterpret_cast<const unsigned int*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const unsigned int argb = row[x];
      const unsigned int a = argb >> 24;
      unsigned int r = (argb >> 16) & 255u;
      unsigned int g = (argb >> 8) & 255u;
      unsigned int b = argb & 255u;
      // cairo stores premultiplied colour; undo it with rounding so opaque pixels pass through unchanged.
      if (a != 0 && a != 255) {
        r = (r * 255u + a / 2) / a;
        g = (g * 255u + a / 2) / a;
        b = (b * 255u + a / 2) / a;
      }
      unsigned char* out = PixelAt(picture, x, y);
      // The clamp caps channels that come out above 255 when a stored channel exceeds alpha.
      out[0] = static_cast<unsigned char>(r > 255u ? 255u : r);
      out[1] = static_cast<unsigned char>(g > 255u ? 255u : g);
      out[2] = static_cast<unsigned char>(b > 255u ? 255u : b);
      out[3] = static_cast<unsigned char>(a);
    }
  }
  return picture;
}

cairo_surface_t* CanvasFromPicture(const Picture& picture) {
  cairo_surface_t* canvas = CreateCanvas(picture.width, picture.height);
  // The flush comes before writing memory directly, and mark_dirty at the end tells cairo the
  // memory changed.
  cairo_surface_flush(canvas);
  const int stride = cairo_image_surface_get_stride(canvas);
  unsigned char* data = cairo_image_surface_get_data(canvas);
  for (int y = 0; y < picture.height; ++y) {
    unsigned int* row = reinterpret_cast<unsigned int*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      const unsigned char* in = PixelAt(picture, x, y);
      const unsigned int a = in[3];
      // Premultiplying with rounding maps red 255 at alpha 128 to (32640+127)/255 = 128.
      // Half-transparent colours can lose precision on a round trip.
      const unsigned int r = (in[0] * a + 127u) / 255u;
      const unsigned int g = (in[1] * a + 127u) / 255u;
      const unsigned int b = (in[2] * a + 127u) / 255u;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(canvas);
  return canvas;
}

// The rectangle must lie inside the source; there is no clamping.
Picture CropPicture(const Picture& picture, int left, int top, int width, int height) {
  Picture piece = MakePicture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* in = PixelAt(picture, left + x, top + y);
      unsigned char* out = PixelAt(piece, x, y);
      for (int c = 0; c < 4; ++c) {
        out[c] = in[c];
      }
    }
  }
  return piece;
}

Picture MirrorPicture(const Picture& picture) {
  Picture mirrored = MakePicture(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Column x takes column width−1−x, a left-right flip; the rows keep their order.
      const unsigned char* in = PixelAt(picture, picture.width - 1 - x, y);
      unsigned char* out = PixelAt(mirrored, x, y);
      for (int c = 0; c < 4; ++c) {
        out[c] = in[c];
      }
    }
  }
  return mirrored;
}

Picture ShrinkPicture(const Picture& picture, int factor) {
  // Integer division drops rows and columns past the last full block, so 201 wide by factor 2
  // gives 100.
  Picture small = MakePicture(picture.width / factor, picture.height / factor);
  const int count = factor * factor;
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const unsigned char* in = PixelAt(picture, x * factor + dx, y * factor + dy);
          // Average premultiplied colour so transparent samples do not darken the edges.
          for (int c = 0; c < 3; ++c) {
            sum[c] += in[c] * in[3];
          }
          sum[3] += in[3];
        }
      }
      unsigned char* out = PixelAt(small, x, y);
      for (int c = 0; c < 3; ++c) {
        // Colour is averaged weighted by alpha. A 2×2 block with one opaque red pixel and three
        // transparent ones stays fully red, with alpha (255+2)/4 = 64.
        out[c] = static_cast<unsigned char>(sum[3] == 0 ? 0 : (sum[c] + sum[3] / 2) / sum[3]);
      }
      out[3] = static_cast<unsigned char>((sum[3] + count / 2) / count);
    }
  }
  return small;
}

// Returns 1 on success. On failure it returns 0 after printing the path to stderr.
int WritePng(const std::string& path, const Picture& picture) {
  cairo_surface_t* canvas = CanvasFromPicture(picture);
  const cairo_status_t status = cairo_surface_write_to_png(canvas, path.c_str());
  cairo_surface_destroy(canvas);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    return 0;
  }
  return 1;
}
