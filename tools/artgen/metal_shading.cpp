// metal_shading.cpp -- distance-field bevel and mirror-like shading for the chrome and gold lettering.
#include "metal_shading.h"

#include <algorithm>
#include <cmath>

namespace {

// This value stands for an infinite squared distance. It also serves as the open ends of the
// parabola envelope.
constexpr double kFar = 1.0e20;

// Exact squared Euclidean distance transform along one line (Felzenszwalb and Huttenlocher): the lower
// envelope of parabolas rooted at each sample.
void DistanceAlongLine(std::vector<double>& values, int start, int count, int step, std::vector<int>& roots,
                       std::vector<double>& bounds, std::vector<double>& line) {
  // roots[k] is the sample whose parabola is lowest between bounds[k] and bounds[k+1]. The scratch
  // vectors come from the caller so one allocation is reused for every line.
  roots.assign(static_cast<size_t>(count), 0);
  bounds.assign(static_cast<size_t>(count) + 1, 0.0);
  line.resize(static_cast<size_t>(count));
  for (int q = 0; q < count; ++q) {
    // The line is copied out because the second pass overwrites `values` in place while still
    // reading the old samples.
    line[static_cast<size_t>(q)] = values[static_cast<size_t>(start + q * step)];
  }
  int k = 0;
  bounds[0] = -kFar;
  bounds[1] = kFar;
  for (int q = 1; q < count; ++q) {
    double s = 0.0;
    for (;;) {
      const int p = roots[static_cast<size_t>(k)];
      // s is where q's parabola crosses p's: ((f(q)+q²)−(f(p)+p²))/(2(q−p)). If s is not right of
      // p's left bound, p's parabola is hidden everywhere and is popped.
      s = ((line[static_cast<size_t>(q)] + static_cast<double>(q) * q) -
           (line[static_cast<size_t>(p)] + static_cast<double>(p) * p)) /
          (2.0 * (q - p));
      if (s > bounds[static_cast<size_t>(k)]) {
        break;
      }
      --k;
    }
    ++k;
    roots[static_cast<size_t>(k)] = q;
    bounds[static_cast<size_t>(k)] = s;
    bounds[static_cast<size_t>(k) + 1] = kFar;
  }
  k = 0;
  for (int q = 0; q < count; ++q) {
    // The bounds increase with k, so k only moves forward while q sweeps the line.
    while (bounds[static_cast<size_t>(k) + 1] < q) {
      ++k;
    }
    const int p = roots[static_cast<size_t>(k)];
    // The result is the squared distance along this line plus the squared distance carried in from
    // the earlier pass.
    values[static_cast<size_t>(start + q * step)] = static_cast<double>(q - p) * (q - p) + line[static_cast<size_t>(p)];
  }
}

// Distance from every pixel to the nearest pixel where seed is true (0 on the seeds themselves).
std::vector<float> DistanceToSeeds(const std::vector<bool>& seed, int width, int height) {
  std::vector<double> field(seed.size());
  for (size_t i = 0; i < seed.size(); ++i) {
    field[i] = seed[i] ? 0.0 : kFar;
  }
  std::vector<int> roots;
  std::vector<double> bounds;
  std::vector<double> line;
  // The columns run first (start x, step width), then the rows (start y*width, step 1). Because
  // each pass works on squared values, the two one-dimensional passes combine into the exact
  // two-dimensional squared distance.
  for (int x = 0; x < width; ++x) {
    DistanceAlongLine(field, x, height, width, roots, bounds, line);
  }
  for (int y = 0; y < height; ++y) {
    DistanceAlongLine(field, y * width, width, 1, roots, bounds, line);
  }
  std::vector<float> distance(seed.size());
  for (size_t i = 0; i < seed.size(); ++i) {
    // For example, a pixel 3 right and 4 down from its nearest seed gets 16 from the column pass
    // and 9+16=25 from the row pass, so its distance is 5.
    distance[i] = static_cast<float>(std::sqrt(field[i]));
  }
  return distance;
}

// The blur is separable: horizontal into `across`, then vertical. Indices are clamped at the
// borders, so the edge pixel repeats and every average has 2r+1 samples. Radius 1 gives a 3×3
// mean.
std::vector<float> BoxBlur(const std::vector<float>& input, int width, int height, int radius) {
  std::vector<float> across(input.size());
  std::vector<float> result(input.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0.0f;
      int n = 0;
      for (int d = -radius; d <= radius; ++d) {
        const int xx = std::clamp(x + d, 0, width - 1);
        sum += input[static_cast<size_t>(y) * width + xx];
        ++n;
      }
      across[static_cast<size_t>(y) * width + x] = sum / static_cast<float>(n);
    }
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0.0f;
      int n = 0;
      for (int d = -radius; d <= radius; ++d) {
        const int yy = std::clamp(y + d, 0, height - 1);
        sum += across[static_cast<size_t>(yy) * width + x];
        ++n;
      }
      result[static_cast<size_t>(y) * width + x] = sum / static_cast<float>(n);
    }
  }
  return result;
}

// The value is rounded to nearest and clamped, so colour plus highlight above 255 saturates to
// white.
unsigned char ToByte(double value) { return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

// The ramp must be non-empty and sorted by `at`. Queries before the first stop or past the last
// take the end colours. With stops 0→0 and 0.5→200, a query at 0.25 gives f 0.5 and a value of
// 100. The 1e-9 floor keeps two stops at the same position from dividing by zero.
ColourStop SampleRamp(const std::vector<ColourStop>& ramp, double at) {
  if (at <= ramp.front().at) {
    return ramp.front();
  }
  for (size_t i = 1; i < ramp.size(); ++i) {
    if (at <= ramp[i].at) {
      const ColourStop& a = ramp[i - 1];
      const ColourStop& b = ramp[i];
      const double f = (at - a.at) / std::max(1e-9, b.at - a.at);
      return ColourStop{at, a.red + (b.red - a.red) * f, a.green + (b.green - a.green) * f,
                        a.blue + (b.blue - a.blue) * f};
    }
  }
  return ramp.back();
}

CoverageMask MaskFromCanvas(cairo_surface_t* canvas) {
  // The flush ensures that pending drawing is in memory before the raw bytes are read.
  cairo_surface_flush(canvas);
  CoverageMask mask;
  mask.width = cairo_image_surface_get_width(canvas);
  mask.height = cairo_image_surface_get_height(canvas);
  mask.value.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);
  const int stride = cairo_image_surface_get_stride(canvas);
  const unsigned char* data = cairo_image_surface_get_data(canvas);
  // A8 is one byte per pixel. ARGB32 is a native-endian 32-bit word with alpha in the top byte,
  // hence the shift by 24. Only alpha is read, so premultiplication does not matter.
  const bool alphaOnly = cairo_image_surface_get_format(canvas) == CAIRO_FORMAT_A8;
  for (int y = 0; y < mask.height; ++y) {
    const unsigned char* row = data + static_cast<size_t>(y) * stride;
    for (int x = 0; x < mask.width; ++x) {
      const unsigned int alpha = alphaOnly ? row[x] : (reinterpret_cast<const unsigned int*>(row)[x] >> 24);
      mask.value[static_cast<size_t>(y) * mask.width + x] = static_cast<float>(alpha) / 255.0f;
    }
  }
  return mask;
}

Picture ShadeMetal(const CoverageMask& mask, const MetalStyle& style) {
  const int width = mask.width;
  const int height = mask.height;
  const size_t count = static_cast<size_t>(width) * height;
  std::vector<bool> outside(count);
  std::vector<bool> inside(count);
  for (size_t i = 0; i < count; ++i) {
    // Half coverage is the threshold for a hard inside/outside split. Smooth edges come back when
    // ShadeLetteringPath shrinks the supersampled result.
    inside[i] = mask.value[i] >= 0.5f;
    outside[i] = !inside[i];
  }
  // depthInside is 0 outside and grows toward the middle of each stroke. distanceOutside is 0
  // inside and at least 1 on every outside pixel.
  const std::vector<float> depthInside = DistanceToSeeds(outside, width, height);
  const std::vector<float> distanceOutside = DistanceToSeeds(inside, width, height);

  // Quarter-circle profile: steep at the rim, flat on the face, like a rounded moulding.
  std::vector<float> surface(count);
  for (size_t i = 0; i < count; ++i) {
    // t runs from 0 at the rim to 1 at bevelWidth in. For example, t 0.5 gives a height of
    // sqrt(0.75)≈0.87, and the face past the bevel sits at height 1.
    const double t = std::min(1.0, depthInside[i] / style.bevelWidth);
    surface[i] = static_cast<float>(std::sqrt(1.0 - (1.0 - t) * (1.0 - t)));
  }
  // A blur radius of a quarter of the bevel, at least 1, smooths the ridges the distance field
  // leaves along stroke centres and corners.
  const int smoothing = std::max(1, static_cast<int>(style.bevelWidth / 4.0));
  surface = BoxBlur(surface, width, height, smoothing);

  // The unit light direction points up and left (negative x and y in image space) and out toward
  // the viewer.
  const double lightLength = std::sqrt(0.35 * 0.35 + 0.6 * 0.6 + 0.72 * 0.72);
  const double light[3] = {-0.35 / lightLength, -0.6 / lightLength, 0.72 / lightLength};

  Picture picture = MakePicture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      unsigned char* out = PixelAt(picture, x, y);
      // Every pixel is opaque. Pixels beyond outline plus glow keep the zero colour from
      // MakePicture, which is exact black.
      out[3] = 255;
      if (inside[i]) {
        const int xl = std::max(0, x - 1);
        const int xr = std::min(width - 1, x + 1);
        const int yu = std::max(0, y - 1);
        const int yd = std::min(height - 1, y + 1);
        // These are central differences, one-sided at the picture border, where the divisor is 1
        // instead of 2.
        const double gx =
            (surface[static_cast<size_t>(y) * width + xr] - surface[static_cast<size_t>(y) * width + xl]) /
            static_cast<double>(xr - xl);
        const double gy =
            (surface[static_cast<size_t>(yd) * width + x] - surface[static_cast<size_t>(yu) * width + x]) /
            static_cast<double>(yd - yu);
        // At the rim the surface rises about 1 per bevelWidth, so gx·bevelWidth is near 1 and
        // bevelDepth sets the tilt against z=1. On the flat face the gradient is 0 and the normal
        // is (0,0,1).
        double n[3] = {-gx * style.bevelWidth * style.bevelDepth, -gy * style.bevelWidth * style.bevelDepth, 1.0};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (double& c : n) {
          c /= length;
        }
        // Mirror the view ray (straight into the picture) about the surface normal.
        const double r[3] = {2.0 * n[2] * n[0], 2.0 * n[2] * n[1], 2.0 * n[2] * n[2] - 1.0};
        // row is 0 at letterTop and 1 at letterBottom. On an upper rim the surface rises downward,
        // so r[1] is negative and the pixel reflects a colour from higher on the ramp.
        const double row = (y + 0.5 - style.letterTop) / (style.letterBottom - style.letterTop);
        const ColourStop seen = SampleRamp(style.environment, row + style.reflectionShift * r[1]);
        // The highlight is the reflected ray's alignment with the light, raised to shininess. It
        // is added equally to all three channels, so it tints toward white.
        const double facing = std::max(0.0, r[0] * light[0] + r[1] * light[1] + r[2] * light[2]);
        const double highlight = style.specular * std::pow(facing, style.shininess) * 255.0;
        out[0] = ToByte(seen.red + highlight);
        out[1] = ToByte(seen.green + highlight);
        out[2] = ToByte(seen.blue + highlight);
      } else if (distanceOutside[i] <= style.outlineWidth) {
        out[0] = ToByte(style.outline.red);
        out[1] = ToByte(style.outline.green);
        out[2] = ToByte(style.outline.blue);
      } else if (distanceOutside[i] < style.outlineWidth + style.glowWidth) {
        // fade falls from 1 at the outline to 0 at the halo's outer edge and is squared, so
        // halfway gives 0.25. The floor rounds the faint tail down toward black.
        const double fade = 1.0 - (distanceOutside[i] - style.outlineWidth) / style.glowWidth;
        const double strength = fade * fade;
        out[0] = ToByte(std::floor(style.glow.red * strength));
        out[1] = ToByte(std::floor(style.glow.green * strength));
        out[2] = ToByte(std::floor(style.glow.blue * strength));
      }
    }
  }
  return picture;
}

Picture ShadeLetteringPath(cairo_t* cr, cairo_surface_t* canvas, double embolden, const MetalStyle& style,
                           int supersample) {
  // fill_preserve keeps the path for the stroke, which widens every edge by embolden/2. Round
  // joins stop sharp corners from spiking. Only alpha is read later, so the source colour does not
  // matter.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, embolden);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Destroying `cr` before reading finishes all drawing. Both objects are released here, so the
  // caller must not use them again.
  cairo_destroy(cr);
  const CoverageMask mask = MaskFromCanvas(canvas);
  cairo_surface_destroy(canvas);
  // Shading runs at the supersampled size, so the style's pixel lengths are in supersampled
  // pixels, and the shrink averages the hard edges.
  return ShrinkPicture(ShadeMetal(mask, style), supersample);
}
