// Painting a window for WM_PAINT: only its invalidated rectangles are drawn into and sent to the screen.
#include "platform/window_paint.h"

#include <SDL.h>

#include <vector>

#include "platform/fonts.h"
#include "platform/sdl/gl_preload_internal.h"
#include "platform/sdl/memory_bitmap_internal.h"
#include "platform/sdl/text_blend.h"
#include "platform/sdl/window_internal.h"
#include "platform/window_system.h"

struct PaintContext {
  PlatformWindow* window;
  SDL_Surface* screen;  // the window's surface, what X shows
  SDL_Surface* canvas;  // everything is drawn here first; only the invalid rectangles go on to the screen
  std::vector<SDL_Rect> invalid;
  SDL_Color textColour;
};

namespace {

constexpr const char* defaultFontName = "LiberationSans-Bold";
// 14 pixels to the em gives a 16-pixel line with a 13-pixel ascent, the cell of the classic system font.
constexpr int defaultFontPixels = 14;
constexpr PaintRect wholeWindow{0, 0, 0x7FFF, 0x7FFF};

struct InvalidRegion {
  Uint32 windowId;  // SDL never hands out an id twice, so a destroyed window's entry can never be mistaken
  std::vector<PaintRect> rects;
  bool erase;
};
std::vector<InvalidRegion> regions;  // one entry per window painted or invalidated, until it is destroyed

PlatformFont* defaultFont = nullptr;  // like a stock font, made on first use; kept while a painted window exists

int InvalidateOnExpose(void*, SDL_Event* event);

InvalidRegion& RegionOf(Uint32 windowId) {
  for (InvalidRegion& region : regions)
    if (region.windowId == windowId) return region;
  // A window painted for the first time: make sure exposures are watched. The watch goes with the last
  // painted window (or when the window system stops), and one is enough while it runs.
  SDL_DelEventWatch(InvalidateOnExpose, nullptr);
  SDL_AddEventWatch(InvalidateOnExpose, nullptr);
  regions.push_back(InvalidRegion{windowId, {}, false});
  return regions.back();
}

void AddInvalid(Uint32 windowId, const PaintRect& rect, bool erase) {
  InvalidRegion& region = RegionOf(windowId);
  region.rects.push_back(rect);
  region.erase = region.erase || erase;
}

// X keeps nothing of a covered window: when it shows again, the whole window is repainted, as on Windows.
int InvalidateOnExpose(void*, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_EXPOSED) return 0;
  for (const InvalidRegion& region : regions)
    if (region.windowId == event->window.windowID) {
      AddInvalid(region.windowId, wholeWindow, true);
      break;
    }
  return 0;
}

SDL_Rect ClipToSurface(const PaintRect& rect, const SDL_Surface* surface) {
  const int left = rect.left > 0 ? rect.left : 0, top = rect.top > 0 ? rect.top : 0;
  const int right = rect.right < surface->w ? rect.right : surface->w;
  const int bottom = rect.bottom < surface->h ? rect.bottom : surface->h;
  return SDL_Rect{left, top, right - left, bottom - top};
}

PlatformFont* DefaultFont() {
  if (defaultFont == nullptr) defaultFont = OpenEmbeddedFont(defaultFontName, defaultFontPixels);
  return defaultFont;
}

}  // namespace

void ForgetWindowPaint(PlatformWindow* window) {
  const Uint32 windowId = SDL_GetWindowID(window->sdl);
  std::erase_if(regions, [windowId](const InvalidRegion& region) { return region.windowId == windowId; });
  if (!regions.empty()) return;
  // The last painted window has gone (the launcher, before the scene starts): nothing draws text any more.
  SDL_DelEventWatch(InvalidateOnExpose, nullptr);
  CloseFont(defaultFont);
  defaultFont = nullptr;
}

int CountPaintRecords() { return int(regions.size()); }

void InvalidateWindowRect(PlatformWindow* window, const PaintRect* rect, int erase) {
  if (!IsPlatformWindow(window)) return;
  AddInvalid(SDL_GetWindowID(window->sdl), rect != nullptr ? *rect : wholeWindow, erase != 0);
}

PaintContext* BeginWindowPaint(PlatformWindow* window) {
  if (!IsPlatformWindow(window)) return nullptr;
  // Without this SDL may show the surface through a renderer that redraws the whole window every time;
  // X's own framebuffer sends exactly the rectangles it is given.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* screen = SDL_GetWindowSurface(window->sdl);
  if (screen == nullptr) return nullptr;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, screen->format->format);
  if (canvas == nullptr) return nullptr;
  SDL_BlitSurface(screen, nullptr, canvas, nullptr);  // what is not drawn again stays as it was

  auto* paint = new PaintContext{window, screen, canvas, {}, SDL_Color{0, 0, 0, 255}};
  InvalidRegion& region = RegionOf(SDL_GetWindowID(window->sdl));
  for (const PaintRect& rect : region.rects) {
    const SDL_Rect clipped = ClipToSurface(rect, screen);
    if (clipped.w <= 0 || clipped.h <= 0) continue;
    paint->invalid.push_back(clipped);
    if (region.erase) SDL_FillRect(canvas, &clipped, SDL_MapRGB(canvas->format, 255, 255, 255));
  }
  region.rects.clear();
  region.erase = false;
  return paint;
}

void CopyMemoryToWindow(PaintContext* paint, int x, int y, int width, int height, const MemoryContext* source,
                        int sourceX, int sourceY) {
  if (paint == nullptr || source == nullptr || source->selected == nullptr) return;
  SDL_Rect from{sourceX, sourceY, width, height};
  SDL_Rect to{x, y, width, height};
  SDL_BlitSurface(source->selected->pixels, &from, paint->canvas, &to);
}

void SetTextColour(PaintContext* paint, uint32_t colour) {
  if (paint == nullptr) return;
  const auto channel = [colour](int shift) { return Uint8((colour >> shift) & 0xFF); };
  paint->textColour = SDL_Color{channel(0), channel(8), channel(16), 255};  // 0x00BBGGRR
}

void DrawTextAt(PaintContext* paint, int x, int y, const char* text) {
  if (paint == nullptr) return;
  const SDL_Color& colour = paint->textColour;
  BlendText(DefaultFont(), text, colour.r, colour.g, colour.b, paint->canvas, x, y);
}

void EndWindowPaint(PaintContext* paint) {
  if (paint == nullptr) return;
  for (SDL_Rect rect : paint->invalid) {
    SDL_Rect target = rect;
    SDL_BlitSurface(paint->canvas, &rect, paint->screen, &target);
  }
  if (!paint->invalid.empty() && IsPlatformWindow(paint->window))
    SDL_UpdateWindowSurfaceRects(paint->window->sdl, paint->invalid.data(), int(paint->invalid.size()));
  SDL_FreeSurface(paint->canvas);
  delete paint;
  StartWantedGLDriverPreload();  // the first picture is on the screen: the GL driver may load beside the rest
}
