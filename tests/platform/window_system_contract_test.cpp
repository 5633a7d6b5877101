// The window system's contract, driven only through platform/window_system.h: built once per backend
// (tests/platform/backends.cmake), so that every backend's procedures see the same messages in the same order, and
// a backend without a display (WG_BACKEND_HAS_DEVICES 0) refuses the same way every time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/window_system.h"

namespace {

// One record per call of the test procedure, kept exactly as the procedure received it, so a test
// can check which window heard which message, with which parameters and in what order.
struct Heard {
  PlatformWindow* window;
  unsigned message;
  uintptr_t wParam;
  intptr_t lParam;
};

// Shared by ListeningProc and every test. It is cleared in SetUp and TearDown, and again just
// before the step under test, so that messages caused by creating a window are not counted.
std::vector<Heard> heard;  // every message a test window's procedure received, in order

// Records the message first, then leaves it to DefaultWindowProc. The default handling, such as
// the Alt+F4 close chain, still runs, and any messages it sends back are recorded after the first
// one.
intptr_t ListeningProc(PlatformWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  heard.push_back(Heard{window, message, wParam, lParam});
  return DefaultWindowProc(window, message, wParam, lParam);
}

constexpr const char* className = "Contract";

#if WG_BACKEND_HAS_DEVICES

// Each matching entry adds 1, because the bool comparison converts to 0 or 1.
int CountHeard(unsigned message) {
  int count = 0;
  for (const Heard& one : heard) count += one.message == message;
  return count;
}

constexpr intptr_t altHeld = intptr_t(1) << 29;  // lParam bit 29 of a key message: Alt was down

// Each test starts the window system and registers the "Contract" class with ListeningProc.
// TearDown does the reverse: it unregisters the class before stopping the system.
class WindowSystemContract : public testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    ASSERT_EQ(StartWindowSystem(), 1);
    const WindowClass windowClass{className, ListeningProc, 0, 0};
    ASSERT_EQ(RegisterWindowClass(&windowClass), 1);
  }
  void TearDown() override {
    UnregisterWindowClass(className);
    StopWindowSystem();
    heard.clear();
  }

  // Whatever createParam is given comes back as WM_CREATE's lParam; the first test checks this.
  static PlatformWindow* Create(void* createParam = nullptr) {
    const WindowCreation creation{className, "contract", WS_OVERLAPPEDWINDOW, 0, 40, 30, 320, 240, createParam, 0};
    return CreatePlatformWindow(&creation);
  }

  // Every queued message, taken without dispatching it.
  static std::vector<WindowMessage> TakeQueue() {
    // Peeking with a null window takes every queued message, including those for any window and
    // thread-wide ones whose window is null, such as WM_QUIT.
    std::vector<WindowMessage> taken;
    WindowMessage message{};
    while (PeekWindowMessage(nullptr, &message)) taken.push_back(message);
    return taken;
  }
};

// WM_CREATE must be the first message heard, and it must arrive before CreatePlatformWindow
// returns, because the check runs right after the call.
TEST_F(WindowSystemContract, CreationSendsWmCreateWithItsParameterBeforeItReturns) {
  int parameter = 0;
  PlatformWindow* window = Create(&parameter);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().message, WM_CREATE);
  EXPECT_EQ(heard.front().window, window);
  EXPECT_EQ(heard.front().lParam, reinterpret_cast<intptr_t>(&parameter));
  EXPECT_EQ(IsPlatformWindow(window), 1);
  DestroyPlatformWindow(window);
}

TEST_F(WindowSystemContract, AWindowOfAnUnknownClassIsNotMade) {
  const WindowCreation creation{"NoSuchClass", "contract", WS_OVERLAPPEDWINDOW, 0, 0, 0, 320, 240, nullptr, 0};
  EXPECT_EQ(CreatePlatformWindow(&creation), nullptr);
  EXPECT_TRUE(heard.empty());
}

TEST_F(WindowSystemContract, OnlyTheFirstShowSendsOneWmSizeWithTheClientSize) {
  PlatformWindow* window = Create();
  ASSERT_NE(window, nullptr);
  heard.clear();
  ShowPlatformWindow(window);
  ASSERT_EQ(CountHeard(WM_SIZE), 1);
  int x = 0, y = 0, width = 0, height = 0;
  ReadWindowPlacement(window, &x, &y, &width, &height);
  for (const Heard& one : heard) {
    if (one.message != WM_SIZE) continue;
    EXPECT_EQ(one.wParam, uintptr_t(SIZE_RESTORED));
    // lParam packs the client width into its low word and the height into its high word. Both are
    // compared with what ReadWindowPlacement reports, not with the 320 by 240 requested.
    EXPECT_EQ(LowWord(one.lParam), width);
    EXPECT_EQ(HighWord(one.lParam), height);
  }
  heard.clear();
  ShowPlatformWindow(window);
  EXPECT_EQ(CountHeard(WM_SIZE), 0) << "a window already shown is not sized again by showing it";
  DestroyPlatformWindow(window);
}

TEST_F(WindowSystemContract, DestroyingSendsWmDestroyAndDropsWhatWasQueuedForTheWindow) {
  PlatformWindow* doomed = Create();
  PlatformWindow* other = Create();
  ASSERT_NE(doomed, nullptr);
  ASSERT_NE(other, nullptr);
  TakeQueue();  // whatever the system queued on its own for the two windows
  // Messages for the two windows and a thread quit are interleaved. After the destroy, only the
  // other window's key and the quit may remain, still in posted order.
  PostWindowMessage(doomed, WM_PAINT, 0, 0);
  PostWindowMessage(other, WM_KEYDOWN, VK_ESCAPE, 1);
  PostWindowMessage(doomed, WM_KEYUP, VK_ESCAPE, 1);
  PostThreadQuit(7);
  heard.clear();
  DestroyPlatformWindow(doomed);
  // Only WM_DESTROY is sent synchronously. The WM_PAINT and WM_KEYUP queued for this window must
  // never reach its procedure.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard.front().message, WM_DESTROY);
  EXPECT_EQ(heard.front().window, doomed);
  EXPECT_EQ(IsPlatformWindow(doomed), 0);

  std::vector<unsigned> left;
  for (const WindowMessage& message : TakeQueue()) {
    EXPECT_NE(message.window, doomed) << "message " << message.message << " outlived its window";
    // Messages for the other window and thread-wide ones are kept. Anything still addressed to the
    // destroyed window already fails the check above.
    if (message.window == other || message.window == nullptr) left.push_back(message.message);
  }
  EXPECT_EQ(left, (std::vector<unsigned>{WM_KEYDOWN, WM_QUIT}));
  DestroyPlatformWindow(other);
}

// What a key message left to the system does: only F4 with Alt held closes the window, by way of the close
// command, as on Windows.
struct KeyCase {
  const char* name;
  unsigned message;
  uintptr_t key;
  intptr_t lParam;
  bool closes;
};

void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.name; }

// Reuses the fixture's setup and teardown, with one KeyCase per instance.
class SystemKeys : public WindowSystemContract, public testing::WithParamInterface<KeyCase> {};

TEST_P(SystemKeys, CloseTheWindowOnlyForAltF4) {
  PlatformWindow* window = Create();
  ASSERT_NE(window, nullptr);
  heard.clear();
  // The message is sent, not posted, so any close chain finishes before the call returns.
  SendWindowMessage(window, GetParam().message, GetParam().key, GetParam().lParam);
  std::vector<unsigned> messages;
  for (const Heard& one : heard) messages.push_back(one.message);
  if (GetParam().closes) {
    EXPECT_EQ(messages, (std::vector<unsigned>{GetParam().message, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    // The low four bits of a system command's wParam are cleared before the comparison, as Windows
    // reserves them.
    EXPECT_EQ(heard[1].wParam & 0xFFF0u, uintptr_t(SC_CLOSE));
    EXPECT_EQ(IsPlatformWindow(window), 0);
  } else {
    EXPECT_EQ(messages, std::vector<unsigned>{GetParam().message});
    EXPECT_EQ(IsPlatformWindow(window), 1);
    DestroyPlatformWindow(window);
  }
}

// Bit 29 marks Alt. AltF4Released also sets bit 30, the previous-key-down flag, and is a key-up,
// so releasing the keys must not close the window.
INSTANTIATE_TEST_SUITE_P(
    Contract, SystemKeys,
    testing::Values(KeyCase{"AltF4", WM_SYSKEYDOWN, VK_F4, 1 | altHeld, true},
                    KeyCase{"F4WithoutAlt", WM_SYSKEYDOWN, VK_F4, 1, false},
                    KeyCase{"AltEscape", WM_SYSKEYDOWN, VK_ESCAPE, 1 | altHeld, false},
                    KeyCase{"PlainF4", WM_KEYDOWN, VK_F4, 1, false},
                    KeyCase{"AltF4Released", WM_SYSKEYUP, VK_F4, 1 | altHeld | intptr_t(1) << 30, false}),
    [](const testing::TestParamInfo<KeyCase>& key) { return std::string(key.param.name); });

TEST_F(WindowSystemContract, TheEndOfTheSessionClosesAWindowWithNoAnswerOfItsOwn) {
  PlatformWindow* window = Create();
  ASSERT_NE(window, nullptr);
  heard.clear();
  // ListeningProc has no answer of its own, so the default handling closes the window. This is why
  // the test never destroys it.
  SendWindowMessage(window, WM_ENDSESSION, 1, 0);
  EXPECT_EQ(CountHeard(WM_CLOSE), 1);
  EXPECT_EQ(IsPlatformWindow(window), 0);
}

TEST_F(WindowSystemContract, AModeNoDisplayListsIsRefusedAsZero) {
  // 123 by 45 is not a listed mode, so the switch is refused with 0.
  EXPECT_EQ(SwitchDisplayMode(123, 45, 32), 0);
  // A refused switch leaves nothing to give back, and a window made afterwards is an ordinary one.
  RestoreDisplayMode();
  PlatformWindow* window = Create();
  ASSERT_NE(window, nullptr);
  ShowPlatformWindow(window);
  int x = 0, y = 0, width = 0, height = 0;
  ReadWindowPlacement(window, &x, &y, &width, &height);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  DestroyPlatformWindow(window);
}

TEST_F(WindowSystemContract, MessagesForAWindowArriveInTheOrderTheyWerePosted) {
  PlatformWindow* window = Create();
  ASSERT_NE(window, nullptr);
  TakeQueue();
  // 'A' + i posts A, B, C, D, E in turn.
  for (unsigned i = 0; i < 5; ++i) PostWindowMessage(window, WM_KEYDOWN, 'A' + i, 1);
  heard.clear();
  WindowMessage message{};
  while (PeekWindowMessage(window, &message)) DispatchWindowMessage(&message);
  std::vector<uintptr_t> keys;
  // Only WM_KEYDOWN counts, since the queue may also hold messages the system posted itself.
  for (const Heard& one : heard)
    if (one.message == WM_KEYDOWN) keys.push_back(one.wParam);
  EXPECT_EQ(keys, (std::vector<uintptr_t>{'A', 'B', 'C', 'D', 'E'}));
  DestroyPlatformWindow(window);
}

#else

// In a build without devices, StartWindowSystem returns 0. Registration is still attempted with
// its result ignored, yet creation must fail and the procedure must hear nothing.
TEST(WindowSystemContract, WithoutADisplayNothingStartsAndNoWindowIsMadeButTheProgramsQuitArrives) {
  EXPECT_EQ(StartWindowSystem(), 0);
  const WindowClass windowClass{className, ListeningProc, 0, 0};
  RegisterWindowClass(&windowClass);
  const WindowCreation creation{className, "contract", WS_OVERLAPPEDWINDOW, 0, 40, 30, 320, 240, nullptr, 0};
  EXPECT_EQ(CreatePlatformWindow(&creation), nullptr);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(SwitchDisplayMode(800, 600, 32), 0);
  // The program's own quit still travels through the queue, so its loops end as they would on a display.
  PostThreadQuit(7);
  WindowMessage message{};
  // The quit comes back once with its exit code 7 as wParam; the second peek shows the queue is
  // then empty.
  ASSERT_EQ(PeekWindowMessage(nullptr, &message), 1);
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 7u);
  EXPECT_EQ(PeekWindowMessage(nullptr, &message), 0);
  UnregisterWindowClass(className);
  StopWindowSystem();
}

#endif

}  // namespace
