// Loaded into the real program (LD_PRELOAD) to make the X display one that lists an 800x600 mode beside its own
// and then refuses every switch: what a driver does that offers modes it cannot set. Xvfb alone has one mode only.
#include <X11/extensions/Xrandr.h>
#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

constexpr RRMode offeredMode = 0x7ff00001;  // an id the X server does not hand out
char offeredName[] = "800x600";

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Xlib frees these answers as one block (XFree), so the copy with the extra mode is one block too.
XRRScreenResources* WithOfferedMode(XRRScreenResources* real) {
  if (real == nullptr) return nullptr;
  const size_t crtcs = sizeof(RRCrtc) * size_t(real->ncrtc), outputs = sizeof(RROutput) * size_t(real->noutput);
  const size_t modes = sizeof(XRRModeInfo) * size_t(real->nmode + 1);
  size_t names = 0;
  for (int i = 0; i < real->nmode; ++i) names += real->modes[i].nameLength + 1;
  auto* copy = static_cast<XRRScreenResources*>(
      std::calloc(1, sizeof(XRRScreenResources) + modes + crtcs + outputs + names));
  *copy = *real;
  char* end = reinterpret_cast<char*>(copy + 1);
  copy->modes = reinterpret_cast<XRRModeInfo*>(end);
  copy->crtcs = reinterpret_cast<RRCrtc*>(end + modes);
  copy->outputs = reinterpret_cast<RROutput*>(end + modes + crtcs);
  char* name = end + modes + crtcs + outputs;
  std::memcpy(copy->crtcs, real->crtcs, crtcs);
  std::memcpy(copy->outputs, real->outputs, outputs);
  for (int i = 0; i < real->nmode; ++i) {
    copy->modes[i] = real->modes[i];
    copy->modes[i].name = name;
    std::memcpy(name, real->modes[i].name, real->modes[i].nameLength);
    name += real->modes[i].nameLength + 1;
  }
  // 40 MHz over 1056 x 628: the usual 60 Hz timing of 800x600.
  copy->modes[real->nmode] = XRRModeInfo{offeredMode, 800, 600, 40000000, 840, 968, 1056, 0, 601, 605, 628,
                                         offeredName, 7, 0};
  copy->nmode = real->nmode + 1;
  XRRFreeScreenResources(real);
  return copy;
}

}  // namespace

extern "C" XRRScreenResources* XRRGetScreenResources(Display* display, Window window) {
  return WithOfferedMode(Real<decltype(&XRRGetScreenResources)>("XRRGetScreenResources")(display, window));
}

extern "C" XRRScreenResources* XRRGetScreenResourcesCurrent(Display* display, Window window) {
  return WithOfferedMode(
      Real<decltype(&XRRGetScreenResourcesCurrent)>("XRRGetScreenResourcesCurrent")(display, window));
}

extern "C" XRROutputInfo* XRRGetOutputInfo(Display* display, XRRScreenResources* resources, RROutput output) {
  XRROutputInfo* real = Real<decltype(&XRRGetOutputInfo)>("XRRGetOutputInfo")(display, resources, output);
  if (real == nullptr) return nullptr;
  const size_t crtcs = sizeof(RRCrtc) * size_t(real->ncrtc), clones = sizeof(RROutput) * size_t(real->nclone);
  const size_t modes = sizeof(RRMode) * size_t(real->nmode + 1), name = size_t(real->nameLen) + 1;
  auto* copy = static_cast<XRROutputInfo*>(std::calloc(1, sizeof(XRROutputInfo) + modes + crtcs + clones + name));
  *copy = *real;
  char* end = reinterpret_cast<char*>(copy + 1);
  copy->modes = reinterpret_cast<RRMode*>(end);
  copy->crtcs = reinterpret_cast<RRCrtc*>(end + modes);
  copy->clones = reinterpret_cast<RROutput*>(end + modes + crtcs);
  copy->name = end + modes + crtcs + clones;
  std::memcpy(copy->modes, real->modes, sizeof(RRMode) * size_t(real->nmode));
  copy->modes[real->nmode] = offeredMode;
  copy->nmode = real->nmode + 1;
  std::memcpy(copy->crtcs, real->crtcs, crtcs);
  std::memcpy(copy->clones, real->clones, clones);
  std::memcpy(copy->name, real->name, size_t(real->nameLen));
  XRRFreeOutputInfo(real);
  return copy;
}

// Every change of the screen's configuration is refused, as by a driver that cannot set the mode. With
// UNSWITCHABLE_DISPLAY_TERMINATES set, a request to end the program comes with the refusal, before the program
// can say so: a kill that follows Run by a moment.
extern "C" Status XRRSetCrtcConfig(Display*, XRRScreenResources*, RRCrtc, Time, int, int, RRMode, Rotation,
                                   RROutput*, int) {
  if (std::getenv("UNSWITCHABLE_DISPLAY_TERMINATES") != nullptr) std::raise(SIGTERM);
  return RRSetConfigFailed;
}

extern "C" void XRRSetScreenSize(Display*, Window, int, int, int, int) {}
