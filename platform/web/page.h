// The functions of the page (its page_*.js scripts) the web backend calls: canvases, input, frames, dialogs, sound.
#pragma once
#include <cstdint>

extern "C" {
void WebPageListen();
// Takes the oldest input event the page queued into window, message, wParam, lParam; 1, or 0 when none waits.
int WebPageTakeEvent(int32_t* event);
void WebPageWaitForInput();  // returns on the next input, or after a quarter of a second
void WebPageWaitForFrame();  // returns at the browser's next animation frame
void WebPageSleep(int milliseconds);
double WebPageNow();         // milliseconds since the page started, with fractions
int WebPageOpenWindow(uintptr_t window, int openGl, int width, int height, const char* title);
void WebPageShowWindow(uintptr_t window);
void WebPageCloseWindow(uintptr_t window);
void WebPagePutPixels(uintptr_t window, const unsigned char* rgba, int width, int height);
void WebPageWantFullscreen(int wanted);
int WebPageCreateGLContext(uintptr_t window);
void WebPageReleaseGLContext();
int WebPageRefreshRate();
int WebPageShowDialog(const char* caption, const char* text);
void WebPageProgramEnded();
// The page's size and pointer.
int WebPageWidth();
int WebPageHeight();
void WebPageShowPointer(int show);
void WebPageSetLauncherCursor(int cross);  // the launcher's canvases show the cross, else the arrow
// The clock the tests switch on (Module.testClock): whether it is on, its first tick, its date (0 year, 1 month,
// 2 day; 0 where it names none), whether the tests want a frame read back, and handing one to them (RGB rows).
int WebPageTestClockOn();
double WebPageTestClockBase();
int WebPageTestDate(int part);
int WebPageTestFrameWanted(double frame);
void WebPageHandTestFrame(double frame, const unsigned char* rgb, int width, int height);
int WebAudioOpen(int samplesPerSecond);
int WebAudioStart();
void WebAudioStop();
void WebAudioClose();
double WebAudioFramesTaken();
}
