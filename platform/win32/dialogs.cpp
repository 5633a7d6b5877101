// The modal warning box on Windows: MessageBoxA (or MessageBoxW for text beyond ASCII) with no owner window, the
// warning icon and one OK button.
#include "platform/backend_dialogs.h"
#include "platform/win32/message_queue_internal.h"
#include "platform/win32/wide_text.h"
#include "platform/windows_names.h"

int ShowSystemWarningBox(const char* caption, const char* text) {
  // The launcher leaves its quit request on the thread's queue; the box's own message loop would end on it at
  // once, before anyone could read the box.
  SetThreadQuitAside();
  // The caption is the window's title, which may name the sender in any script: then the wide call shows it.
  if (!IsPlainAscii(caption) || !IsPlainAscii(text)) {
    const std::wstring wideText = WideText(text), wideCaption = WideText(caption);
    return MessageBoxW(nullptr, wideText.c_str(), caption != nullptr ? wideCaption.c_str() : nullptr,
                       MB_OK | MB_ICONWARNING) != 0 ? 1 : 0;
  }
  return MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONWARNING) != 0 ? 1 : 0;
}
