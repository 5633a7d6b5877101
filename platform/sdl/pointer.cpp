// The mouse pointer as Windows programs know it: shared system cursors, and moves only while inside a window.
#include "platform/pointer.h"

#include <SDL.h>

#include <vector>

namespace {

// SDL reports a pointer that leaves a window as one last move, clamped to the window's edge, queued just
// before the leave event. Windows sends none, and a window that tracks the pointer (hover highlights) must
// keep what the last move inside it said; so the leave takes that move back out of the queue.
void DropMoveQueuedBefore(Uint32 windowId) {
  const int queued = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  if (queued <= 0) return;
  std::vector<SDL_Event> events(size_t(queued), SDL_Event{});
  const int peeked = SDL_PeepEvents(events.data(), queued, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  if (peeked <= 0) return;
  const SDL_Event& last = events[size_t(peeked - 1)];
  if (last.type != SDL_MOUSEMOTION || last.motion.windowID != windowId) return;
  struct Countdown {
    int left;
  } countdown{peeked - 1};
  SDL_FilterEvents(
      [](void* data, SDL_Event*) -> int { return static_cast<Countdown*>(data)->left-- == 0 ? 0 : 1; },
      &countdown);
}

// SDL has one event filter: one that was there before is kept and asked after these rules.
SDL_EventFilter earlierFilter = nullptr;
void* earlierFilterData = nullptr;

int ApplyPointerRules(void*, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_LEAVE)
    DropMoveQueuedBefore(event->window.windowID);
  // The cursor a window set stays with it: one the pointer enters starts from the default again.
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_ENTER)
    SDL_SetCursor(SDL_GetDefaultCursor());
  return earlierFilter != nullptr ? earlierFilter(earlierFilterData, event) : 1;
}

// Setting a filter makes SDL drop every event still pending: the rules go in before the first window exists.
void InstallPointerRules() {
  SDL_EventFilter filter = nullptr;
  void* data = nullptr;
  if (SDL_GetEventFilter(&filter, &data)) {
    if (filter == ApplyPointerRules) return;
    earlierFilter = filter;
    earlierFilterData = data;
  }
  SDL_SetEventFilter(ApplyPointerRules, nullptr);
}

}  // namespace

PlatformCursor* LoadSystemCursor(SystemCursorName id) {
  SDL_SystemCursor shape;
  if (id == IDC_ARROW)
    shape = SDL_SYSTEM_CURSOR_ARROW;
  else if (id == IDC_CROSS)
    shape = SDL_SYSTEM_CURSOR_CROSSHAIR;
  else
    return nullptr;
  InstallPointerRules();
  // SDL frees every cursor it made when the window system stops: the program never releases one.
  return reinterpret_cast<PlatformCursor*>(SDL_CreateSystemCursor(shape));
}

void SetPointerCursor(PlatformCursor* cursor) {
  auto* shape = reinterpret_cast<SDL_Cursor*>(cursor);
  if (shape == nullptr || SDL_GetCursor() == shape) return;
  SDL_SetCursor(shape);
}
