// What a back end (the SDL window or the headless script driver) provides to
// the platform layer, and what it may call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gdi_internal.h"
#include "win32.h"

namespace plat {

class Backend {
 public:
  virtual ~Backend() = default;

  // The back end's clock, in microseconds and in GetTickCount milliseconds.
  virtual std::uint64_t NowMicros() = 0;
  virtual DWORD TickCount() = 0;

  // The emulated device screen.
  virtual void ScreenSize(int* width, int* height) = 0;

  // Called by GetMessageW when nothing is ready: blocks until the back end
  // has queued input (PostInput) or until `deadline` (NowMicros scale), or
  // returns at once when it has nothing more to wait for. Returns false when
  // the run should end without the game quitting (end of a script).
  virtual bool WaitForInput(std::optional<std::uint64_t> deadline) = 0;

  // Called between messages so a busy game still sees input and presents.
  virtual void Poll() {}

  virtual void Sleep(DWORD ms) = 0;

  // The window's framebuffer changed (after a paint), within `painted`.
  virtual void FrameChanged(HWND, const RECT& /*painted*/) {}
  virtual void WindowCreated(HWND) {}
  virtual void WindowDestroyed(HWND) {}
  virtual void WindowTitleIcon(HWND, const Surface*) {}

  // A modal message box; returns IDOK, IDYES or IDNO. Runs no game code.
  virtual int ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type) = 0;

  // Another start of the game asked this one to come to the front.
  virtual void BringToFront(HWND) {}

  // A WM_TIMER was taken from the queue.
  virtual void TimerDelivered(HWND, UINT_PTR) {}
};

void SetBackend(Backend* backend);
Backend* CurrentBackend();

// For back ends: queue an input or window message for the main window.
// Key messages remember whether Ctrl was held.
void PostInput(UINT message, WPARAM wParam, LPARAM lParam, DWORD modifiers = 0);

// The first window the game created, or null.
HWND MainWindow();

// The device screen changed size: the window's framebuffer follows, the
// window is told (WM_SETTINGCHANGE) and repainted whole.
void ScreenSizeChanged();

// The window timer with the lowest id, for the script driver's reports.
struct TimerInfo {
  bool armed = false;
  UINT_PTR id = 0;
  UINT period = 0;
};
TimerInfo FirstTimer(HWND window);

// Ends the message loop as if the game had quit, without telling the game;
// RunEndedFromOutside tells the two apart afterwards.
void EndRunFromOutside();
bool RunEndedFromOutside();

// Whether the game itself posted its quit message.
bool GameQuit();

// Queues the key-ups of every key still held: a message box took them.
void ReleaseHeldKeys();

// Writes a framebuffer as PNG; false on failure.
bool WritePng(const Surface& surface, const std::string& path);

namespace testing {
// Forgets every window, class, queued message, timer and quit request, so
// that each test starts from a fresh program.
void ResetWindowing();
// Clears a quit request so a test can take messages again.
void ResetQuitForTests();
// GDI objects and device contexts alive now, to catch a paint that leaks.
std::size_t LiveGdiObjectCount();
// Drops every queued message, so a run cut short leaves nothing for the next.
void DropQueuedMessages();
}  // namespace testing

// Single instance (instance.cpp).
namespace instance {
// Takes the store's instance lock when no other process holds it. Returns
// true when this process is the one that runs: false when another process
// holds the lock. A lock file that is not the user's own plain file refuses
// the store for the run (RefuseStore). A lock the file system cannot give
// (read-only, no lock service) keeps the store read-only for the run
// (KeepStoreReadOnly); then only a copy of the user's already listening on
// the store's request name means another copy runs.
bool Acquire();
// Descriptor to poll for requests from later starts (-1 when not listening).
int ListenFd();
// Accepts the pending requests; true if at least one came from this user.
bool TakeRequests();
// Asks the running instance to come to the front; nothing is sent to a
// listener of another user.
void NotifyRunning();
// The abstract socket name (without its leading NUL) at which the copy
// running on the store at `root` takes requests to come to the front.
std::string RequestName(const std::filesystem::path& root);

namespace testing {
// Where a file system that cannot give the lock fails: opening (making) the
// lock file, or locking it.
enum LockStep { OpenLock, TakeLock };
// Makes every later Acquire fail at `step` with `error` as such a file system
// would; an error of 0 lifts it.
void FailLockAt(LockStep step, int error);
// Lets go of the lock and the request name, as a copy that ends does.
void Release();
}  // namespace testing
}  // namespace instance

}  // namespace plat
