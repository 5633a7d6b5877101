// icon_files.cpp -- writes the installed icon set: raster sizes the hicolor theme looks for, plus the vector form.
#include "icon_files.h"

#include <cairo-svg.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "artwork.h"

namespace {

// Writes the icon set into a folder. The folder is created first, then one PNG per size in
// kThemeSizes is rendered by DrawIcon and written. Last, PaintIcon draws onto a cairo SVG surface.
// Each written file is reported; the first failure ends the run with 0, and 1 means every file was
// written.
constexpr int kThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr double kSvgSide = 64.0;

int WriteIconSvg(const std::string& path) {
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), kSvgSide, kSvgSide);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  // cairo 1.16 writes points by default; pixels make the 64-unit drawing a 64-pixel icon.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  PaintIcon(cr, false);
  cairo_destroy(cr);
  // Finishing flushes the SVG. Write errors show only in the surface status read next, not as
  // results of the drawing calls.
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
    return 0;
  }
  return 1;
}

}  // namespace

int WriteIconFiles(const std::string& folder) {
  std::error_code error;
  // Succeeds without error when the folder already exists.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "artgen: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
    return 0;
  }
  for (const int size : kThemeSizes) {
    // Size 48 gives folder + "/wintergreet-48.png".
    const std::string path = folder + "/wintergreet-" + std::to_string(size) + ".png";
    if (!WritePng(path, DrawIcon(size))) {
      return 0;
    }
    std::printf("wrote %s (%d x %d)\n", path.c_str(), size, size);
  }
  const std::string svgPath = folder + "/wintergreet.svg";
  if (!WriteIconSvg(svgPath)) {
    return 0;
  }
  std::printf("wrote %s\n", svgPath.c_str());
  return 1;
}
