// Windows, the message queue, timers and paints.
//
// The ordering rules the game relies on: posted and input messages in the
// order they came; WM_PAINT only while an update region exists and nothing
// else is queued; WM_TIMER last, at most one pending per timer and only while
// it is armed. Sent messages and UpdateWindow are synchronous and re-entrant:
// a paint may start a nested paint, which finishes before the call returns
// while the outer paint keeps its own clip.
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>


#include "backend.h"
#include "gdi_internal.h"
#include "resources.h"
#include "util.h"

// LoadIconW creates these objects and State::icons owns them until the process exits.
struct HICON__ {
  plat::Surface surface;
};

// Entries keep the file order, and the first matching entry wins.
struct HACCEL__ {
  struct Entry {
    BYTE flags;
    WORD key;
    WORD command;
  };
  std::vector<Entry> entries;
};

// DestroyWindow only clears alive and leaves the object in State::windows. A handle to a destroyed
// window therefore still points at valid memory, and Alive rejects it.
struct HWND__ {
  struct Timer {
    // The period is at least 1, because SetTimer clamps it.
    UINT period = 0;  // ms
    // This is the absolute time of the next tick. GetMessageW always moves it past the current
    // time when it delivers a tick.
    std::uint64_t due = 0;  // back-end micros
    TIMERPROC proc = nullptr;
  };
  WNDPROC proc = nullptr;
  UINT classStyle = 0;
  HICON icon = nullptr;
  HBRUSH background = nullptr;
  std::u16string className, title;
  bool visible = false;
  bool alive = true;
  bool remote = false;  // stands for the window of another running copy
  // This is the screen position given at creation or by MoveWindow. The client area comes from the
  // framebuffer size instead.
  RECT rect{};
  // Made at its size on first use: zeroing a fresh device screen costs
  // milliseconds of page faults, which start-up should not pay before its
  // window shows.
  int framebufferWidth = 0, framebufferHeight = 0;
  // SizeFramebuffer sets this flag and WindowSurface clears it when it reallocates the pixels.
  bool framebufferResized = false;
  plat::Surface framebuffer;
  std::vector<RECT> update;  // disjoint rectangles
  // The flag stays set until BeginPaint reads and clears it, however many invalidations happen in
  // between.
  bool erase = false;
  // The map is ordered by id, so FirstTimer reports the lowest id, not the timer due soonest.
  std::map<UINT_PTR, Timer> timers;
};

namespace plat {

// Window DCs come from gdi.cpp.
HDC CreateWindowDc(HWND window, std::vector<RECT> clip);

namespace {

struct ClassInfo {
  WNDCLASSW wc;
  std::u16string name;
};

// There is one State per process, reached only through S().
struct State {
  Backend* backend = nullptr;
  std::map<std::u16string, ClassInfo> classes;
  std::vector<std::unique_ptr<HWND__>> windows;
  HWND mainWindow = nullptr;
  // Only posted and input messages are queued. Paints, timers and quit are synthesised by
  // GetMessageW when this queue is empty.
  std::deque<MSG> queue;
  // quitPending is set by PostQuitMessage and by EndRunFromOutside. gameQuit is set only by
  // PostQuitMessage, so GameQuit can tell the two apart.
  bool quitPending = false;
  int quitCode = 0;
  bool gameQuit = false;
  bool endedOutside = false;
  std::set<WPARAM> keysDown;
  std::vector<std::unique_ptr<HACCEL__>> accelerators;
  std::vector<std::unique_ptr<HICON__>> icons;
  POINT lastPointer{0, 0};
  // FindWindowW returns this object when another copy holds the instance lock. It is never alive.
  HWND__ remoteWindow;
};

// Lives as long as the process: windows and tables the game keeps to the end
// stay reachable at exit.
State& S() {
  static auto* state = new State();
  return *state;
}

bool Alive(HWND window) {
  if (!window || window->remote) return false;
  for (const auto& w : S().windows)
    if (w.get() == window) return w->alive;
  return false;
}

// Now returns 0 when no back-end is set, which leaves every armed timer due at its period.
std::uint64_t Now() { return S().backend ? S().backend->NowMicros() : 0; }

// The result may be inverted when the rectangles do not overlap, so callers test it with Empty.
RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}
bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// Adds r to a list of disjoint rectangles, keeping it disjoint.
void AddToRegion(std::vector<RECT>& region, RECT r) {
  // For example, with {0,0,10,10} already present, adding {5,5,15,15} intersects at {5,5,10,10}.
  // This yields a lower band {5,10,15,15} and a right strip {10,5,15,10}, with no band above and
  // no strip on the left.
  std::vector<RECT> pieces{r};
  for (const RECT& existing : region) {
    std::vector<RECT> next;
    for (const RECT& p : pieces) {
      RECT i = Intersect(p, existing);
      if (Empty(i)) {
        next.push_back(p);
        continue;
      }
      // The bands above and below take p's full width, and the side strips take only the
      // intersection's rows, so the up to four pieces never overlap each other.
      if (p.top < i.top) next.push_back(RECT{p.left, p.top, p.right, i.top});
      if (i.bottom < p.bottom) next.push_back(RECT{p.left, i.bottom, p.right, p.bottom});
      if (p.left < i.left) next.push_back(RECT{p.left, i.top, i.left, i.bottom});
      if (i.right < p.right) next.push_back(RECT{i.right, i.top, p.right, i.bottom});
    }
    pieces.swap(next);
    // The new rectangle is already fully covered, so the region is left unchanged.
    if (pieces.empty()) return;
  }
  region.insert(region.end(), pieces.begin(), pieces.end());
}

RECT Client(HWND window) { return RECT{0, 0, window->framebufferWidth, window->framebufferHeight}; }

// The whole client area replaces any smaller pieces. The erase flag is only ever turned on here,
// never off.
void InvalidateWhole(HWND window, bool erase) {
  window->update.clear();
  RECT whole = Client(window);
  if (!Empty(whole)) window->update.push_back(whole);
  window->erase = window->erase || erase;
}

// The size is clamped to 1..kMaxSurfaceSide, so without a back-end the framebuffer becomes 1x1.
// This function only records the size; WindowSurface allocates the pixels later.
void SizeFramebuffer(HWND window) {
  int w = 0, h = 0;
  if (S().backend) S().backend->ScreenSize(&w, &h);
  w = std::clamp(w, 1, kMaxSurfaceSide);
  h = std::clamp(h, 1, kMaxSurfaceSide);
  if (window->framebufferWidth == w && window->framebufferHeight == h) return;
  window->framebufferWidth = w;
  window->framebufferHeight = h;
  window->framebufferResized = true;
}

// The window may be null when nothing is the main window; such a message is queued and then
// dropped by DispatchMessageW.
void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD modifiers) {
  MSG msg{};
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = S().backend ? S().backend->TickCount() : 0;
  msg.pt = S().lastPointer;
  msg.keyModifiers = modifiers;
  S().queue.push_back(msg);
}

}  // namespace

void SetBackend(Backend* backend) { S().backend = backend; }
Backend* CurrentBackend() { return S().backend; }
// Once the first window dies this returns null. No other window is promoted to main.
HWND MainWindow() { return Alive(S().mainWindow) ? S().mainWindow : nullptr; }

// Reallocating on a size change discards the old pixels. Callers should take the surface again
// after ScreenSizeChanged.
Surface* WindowSurface(HWND window) {
  if (!Alive(window)) return nullptr;
  Surface& frame = window->framebuffer;
  // A new size starts black, as a new window does.
  if (window->framebufferResized) {
    frame = Surface(window->framebufferWidth, window->framebufferHeight, 0);
    window->framebufferResized = false;
  }
  return &frame;
}

// Held keys and the pointer position are tracked even before a window exists. For example, an
// lParam of 0x00C80064 gives x = 100 and y = 200.
void PostInput(UINT message, WPARAM wParam, LPARAM lParam, DWORD modifiers) {
  if (message == WM_KEYDOWN) S().keysDown.insert(wParam);
  if (message == WM_KEYUP) S().keysDown.erase(wParam);
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEMOVE)
    S().lastPointer = POINT{LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))};
  HWND window = MainWindow();
  if (!window) return;  // nothing to receive it yet
  Post(window, message, wParam, lParam, modifiers);
}

// Every live window is resized and fully invalidated with erase before WM_SETTINGCHANGE is posted.
// The repaint therefore follows the game's handling of that message.
void ScreenSizeChanged() {
  for (auto& w : S().windows) {
    if (!w->alive) continue;
    SizeFramebuffer(w.get());
    InvalidateWhole(w.get(), true);
  }
  if (HWND main = MainWindow()) Post(main, WM_SETTINGCHANGE, 0, 0, 0);
}

TimerInfo FirstTimer(HWND window) {
  TimerInfo info;
  if (!Alive(window) || window->timers.empty()) return info;
  auto first = window->timers.begin();
  info.armed = true;
  info.id = first->first;
  info.period = first->second.period;
  return info;
}

// GetMessageW returns WM_QUIT once the queue drains, while GameQuit stays false.
void EndRunFromOutside() {
  S().endedOutside = true;
  S().quitPending = true;
}
bool RunEndedFromOutside() { return S().endedOutside; }

namespace testing {
void ResetWindowing() {
  State& s = S();
  for (auto& w : s.windows) w->alive = false;
  s.windows.clear();
  s.classes.clear();
  s.mainWindow = nullptr;
  s.queue.clear();
  s.quitPending = false;
  s.quitCode = 0;
  s.gameQuit = false;
  s.endedOutside = false;
  s.keysDown.clear();
}
void ResetQuitForTests() {
  S().quitPending = false;
  S().endedOutside = false;
  S().gameQuit = false;
}
void DropQueuedMessages() { S().queue.clear(); }
}  // namespace testing
bool GameQuit() { return S().gameQuit; }

// A key-up is posted for every key still down, so the game sees each key released. The set is
// emptied even when there is no main window.
void ReleaseHeldKeys() {
  if (HWND main = MainWindow()) {
    for (WPARAM key : S().keysDown) Post(main, WM_KEYUP, key, LPARAM(0xC0000001u), 0);
  }
  S().keysDown.clear();
}

}  // namespace plat

using namespace plat;

// The returned atom is the number of registered classes, so the first class gets 1. A duplicate
// name or a missing name or procedure returns 0.
ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  std::u16string name(wc->lpszClassName, Utf16Length(wc->lpszClassName));
  if (S().classes.count(name)) return 0;
  S().classes[name] = ClassInfo{*wc, name};
  return static_cast<ATOM>(S().classes.size());
}

HWND CreateWindowExW(DWORD, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width, int height,
                     HWND, HMENU, HINSTANCE, void*) {
  if (!className) return nullptr;
  auto found = S().classes.find(std::u16string(className, Utf16Length(className)));
  if (found == S().classes.end()) return nullptr;
  auto window = std::make_unique<HWND__>();
  HWND w = window.get();
  w->proc = found->second.wc.lpfnWndProc;
  w->classStyle = found->second.wc.style;
  w->icon = found->second.wc.hIcon;
  w->background = found->second.wc.hbrBackground;
  w->className = found->second.name;
  w->title = title ? std::u16string(title, Utf16Length(title)) : std::u16string();
  // This runs before the rectangle is set, so a default-sized window takes the current screen
  // size.
  SizeFramebuffer(w);
  // The game's window always covers the device screen.
  if (x == CW_USEDEFAULT || width == CW_USEDEFAULT) {
    w->rect = RECT{0, 0, w->framebufferWidth, w->framebufferHeight};
  } else {
    w->rect = RECT{x, y, x + width, y + height};
  }
  // The window is stored before WM_CREATE, so Alive holds inside the handler. If creation then
  // fails, the window stays listed as dead, and if it was the first window MainWindow becomes
  // null.
  S().windows.push_back(std::move(window));
  if (!S().mainWindow) S().mainWindow = w;
  if (w->proc(w, WM_CREATE, 0, 0) == -1) {
    w->alive = false;
    return nullptr;
  }
  if (S().backend) S().backend->WindowCreated(w);
  if (w->icon && S().backend) S().backend->WindowTitleIcon(w, &w->icon->surface);
  // Only windows created with WS_VISIBLE start with a pending paint. Others wait for ShowWindow.
  if (style & WS_VISIBLE) {
    w->visible = true;
    InvalidateWhole(w, true);
  }
  return w;
}

// Clearing the timers and the update region ensures GetMessageW synthesises nothing more for this
// window.
BOOL DestroyWindow(HWND window) {
  if (!Alive(window)) return FALSE;
  window->proc(window, WM_DESTROY, 0, 0);
  window->alive = false;
  window->visible = false;
  window->timers.clear();
  window->update.clear();
  if (S().backend) S().backend->WindowDestroyed(window);
  return TRUE;
}

BOOL ShowWindow(HWND window, int command) {
  if (!Alive(window)) return FALSE;
  bool was = window->visible;
  window->visible = command != SW_HIDE;
  if (window->visible && !was) InvalidateWhole(window, true);
  return was ? TRUE : FALSE;
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  if (!window) {
    for (auto& w : S().windows)
      if (w->alive) InvalidateRect(w.get(), rect, erase);
    return TRUE;
  }
  if (!Alive(window)) return FALSE;
  RECT r = rect ? Intersect(*rect, Client(window)) : Client(window);
  if (!Empty(r)) AddToRegion(window->update, r);
  if (erase) window->erase = true;
  return TRUE;
}

// UpdateWindow paints synchronously and only when the window is visible with a non-empty update
// region. A paint triggered inside the procedure is nested and finishes first.
BOOL UpdateWindow(HWND window) {
  if (!Alive(window)) return FALSE;
  if (window->visible && !window->update.empty()) window->proc(window, WM_PAINT, 0, 0);
  return TRUE;
}

// For example, an update region of {0,0,10,10} and {20,20,30,30} reports {0,0,30,30}.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL) {
  if (!Alive(window) || window->update.empty()) {
    if (rect) *rect = RECT{0, 0, 0, 0};
    return FALSE;
  }
  RECT bounds = window->update.front();
  for (const RECT& r : window->update) {
    bounds.left = std::min(bounds.left, r.left);
    bounds.top = std::min(bounds.top, r.top);
    bounds.right = std::max(bounds.right, r.right);
    bounds.bottom = std::max(bounds.bottom, r.bottom);
  }
  if (rect) *rect = bounds;
  return TRUE;
}

// Swapping the region out means invalidations made during this paint start a fresh region for the
// next paint. A nested BeginPaint therefore gets its own clip.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  if (!Alive(window) || !paint) return nullptr;
  std::vector<RECT> clip;
  clip.swap(window->update);
  // The erase flag is read and cleared before WM_ERASEBKGND is sent, so a request made inside that
  // handler waits for the next paint.
  const bool erase = window->erase;
  window->erase = false;
  HDC dc = CreateWindowDc(window, clip);
  *paint = PAINTSTRUCT{};
  paint->hdc = dc;
  if (!clip.empty()) {
    RECT bounds = clip.front();
    for (const RECT& r : clip) {
      bounds.left = std::min(bounds.left, r.left);
      bounds.top = std::min(bounds.top, r.top);
      bounds.right = std::max(bounds.right, r.right);
      bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    paint->rcPaint = bounds;
  }
  // fErase is TRUE when the procedure returned 0, meaning it did not erase the background.
  if (erase) paint->fErase = window->proc(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
  return dc;
}

// EndPaint always deletes the paint DC, even when the window has died meanwhile.
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (Alive(window) && S().backend) {
    // Each rectangle of the paint's clip, which is all it could change: far
    // less than their bounds when they lie apart (a snake's head and tail).
    const HDC dc = paint ? paint->hdc : nullptr;
    // When there is no live clipped DC, the bounding rcPaint is reported instead, or the whole
    // client area when paint is null.
    if (dc && IsLiveDc(dc) && dc->clipped && !dc->clip.empty()) {
      for (const RECT& r : dc->clip) S().backend->FrameChanged(window, r);
    } else {
      S().backend->FrameChanged(window, paint ? paint->rcPaint : Client(window));
    }
  }
  if (paint) DeleteDC(paint->hdc);
  return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  if (!Alive(window) || !rect) return FALSE;
  *rect = window->rect;
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  if (!Alive(window) || !rect) return FALSE;
  *rect = Client(window);
  return TRUE;
}

// MoveWindow compares the old extent with the new width and height. The framebuffer size is not
// changed by a move.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  if (!Alive(window)) return FALSE;
  RECT next{x, y, x + width, y + height};
  const RECT old = window->rect;
  window->rect = next;
  const bool resized = (old.right - old.left) != width || (old.bottom - old.top) != height;
  if (repaint || (resized && (window->classStyle & (CS_HREDRAW | CS_VREDRAW)))) InvalidateWhole(window, true);
  if (old.left != next.left || old.top != next.top || resized) window->proc(window, WM_WINDOWPOSCHANGED, 0, 0);
  return TRUE;
}

// A null class or title matches any window.
HWND FindWindowW(LPCWSTR className, LPCWSTR title) {
  std::u16string cls = className ? std::u16string(className, Utf16Length(className)) : std::u16string();
  std::u16string name = title ? std::u16string(title, Utf16Length(title)) : std::u16string();
  for (auto& w : S().windows)
    if (w->alive && (!className || w->className == cls) && (!title || w->title == name)) return w.get();
  // Another copy on the same store holds the instance lock; this copy takes
  // it when there is none, so two starts at once cannot both run.
  if (instance::Acquire()) return nullptr;
  // Because alive is false, every call that checks Alive treats this as dead. Only
  // SetForegroundWindow acts on it.
  S().remoteWindow.remote = true;
  S().remoteWindow.alive = false;
  return &S().remoteWindow;
}

BOOL SetForegroundWindow(HWND window) {
  if (window && window->remote) {
    instance::NotifyRunning();
    return TRUE;
  }
  if (!Alive(window)) return FALSE;
  if (S().backend) S().backend->BringToFront(window);
  return TRUE;
}

// Unhandled messages return 0. WM_PAINT still begins and ends a paint so that the update region is
// emptied.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(window, &ps);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      // Returning 0 here when there is no brush leaves fErase set for the window procedure.
      if (!Alive(window) || !window->background) return 0;
      HDC dc = reinterpret_cast<HDC>(wParam);
      HGDIOBJ oldBrush = SelectObject(dc, window->background);
      HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
      Rectangle(dc, 0, 0, window->framebufferWidth + 1, window->framebufferHeight + 1);
      // The brush and the pen are restored so the DC's selections are the same as before the
      // erase.
      SelectObject(dc, oldBrush);
      SelectObject(dc, oldPen);
      return 1;
    }
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    default:
      return 0;
  }
}

// The priority order is queued message, quit, paint for the first visible window needing one in
// creation order, then timer, then waiting for input.
BOOL GetMessageW(MSG* msg, HWND, UINT, UINT) {
  if (!msg) return -1;
  for (;;) {
    State& s = S();
    // The back-end is polled only when the queue is empty, so input reported now is queued behind
    // nothing already pending.
    if (s.backend && s.queue.empty()) s.backend->Poll();
    if (!s.queue.empty()) {
      *msg = s.queue.front();
      s.queue.pop_front();
      return TRUE;
    }
    // Because quit is checked after the queue, every message posted before PostQuitMessage is
    // still delivered.
    if (s.quitPending) {
      *msg = MSG{};
      msg->message = WM_QUIT;
      msg->wParam = static_cast<WPARAM>(s.quitCode);
      return FALSE;
    }
    for (auto& w : s.windows) {
      if (w->alive && w->visible && !w->update.empty()) {
        *msg = MSG{};
        msg->hwnd = w.get();
        msg->message = WM_PAINT;
        return TRUE;
      }
    }
    // Timers come last; a late timer delivers one tick, not a backlog.
    const std::uint64_t now = Now();
    HWND dueWindow = nullptr;
    UINT_PTR dueId = 0;
    std::uint64_t earliest = UINT64_MAX;
    for (auto& w : s.windows) {
      if (!w->alive) continue;
      for (auto& [id, timer] : w->timers) {
        // The strict comparison makes ties go to the earlier window, and within a window to the
        // lower id.
        if (timer.due < earliest) {
          earliest = timer.due;
          dueWindow = w.get();
          dueId = id;
        }
      }
    }
    if (dueWindow && earliest <= now) {
      HWND__::Timer& timer = dueWindow->timers[dueId];
      // For example, with a period of 100 ms (100000 µs), due = 1000000 and now = 1350000: the
      // first step gives 1100000, which is still at or before now. The catch-up adds (250000 /
      // 100000 + 1) × 100000, giving 1400000, so only one tick is delivered.
      const std::uint64_t period = std::uint64_t(timer.period) * 1000;
      timer.due += period;
      if (timer.due <= now) timer.due += ((now - timer.due) / period + 1) * period;
      *msg = MSG{};
      msg->hwnd = dueWindow;
      msg->message = WM_TIMER;
      msg->wParam = dueId;
      msg->lParam = reinterpret_cast<LPARAM>(timer.proc);
      msg->time = s.backend ? s.backend->TickCount() : 0;
      if (s.backend) s.backend->TimerDelivered(dueWindow, dueId);
      return TRUE;
    }
    // Without a back-end nothing can ever arrive, so the run ends and the next loop turn returns
    // WM_QUIT.
    if (!s.backend) {
      EndRunFromOutside();
      continue;
    }
    // The earliest timer, which is still in the future here, bounds the wait. With no timers
    // armed, no deadline is passed.
    std::optional<std::uint64_t> deadline;
    if (dueWindow) deadline = earliest;
    if (!s.backend->WaitForInput(deadline)) EndRunFromOutside();
  }
}

BOOL TranslateMessage(const MSG* msg) { return msg && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP); }

// When a timer has a TIMERPROC, that procedure is called instead of the window procedure and
// receives the message time as its fourth argument.
LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg || !Alive(msg->hwnd)) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  return msg->hwnd->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// A null window goes to the main window. A non-null dead window is refused.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !Alive(window)) return FALSE;
  Post(window ? window : MainWindow(), message, wParam, lParam, 0);
  return TRUE;
}

// SendMessageW calls the procedure directly, so the call may re-enter the caller before it
// returns.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Alive(window)) return 0;
  return window->proc(window, message, wParam, lParam);
}

// The queue is not cleared. WM_QUIT comes only after every queued message has been returned.
void PostQuitMessage(int exitCode) {
  S().quitPending = true;
  S().quitCode = exitCode;
  S().gameQuit = true;
}

// The first tick is one period from now, whether the timer is new or is being re-armed.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  if (!Alive(window)) return 0;
  HWND__::Timer& timer = window->timers[id];
  timer.period = std::max<UINT>(1, elapseMs);
  timer.due = Now() + std::uint64_t(timer.period) * 1000;
  timer.proc = proc;
  return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  if (!Alive(window)) return FALSE;
  return window->timers.erase(id) ? TRUE : FALSE;
}

// Each record is 8 bytes: byte 0 holds the flags, with the top bit marking the last record; bytes
// 2–3 hold the key and bytes 4–5 the command, both little-endian. A resource shorter than 8 bytes
// gives null, and every call builds a new table kept until exit.
HACCEL LoadAcceleratorsW(HINSTANCE, LPCWSTR name) {
  auto id = reinterpret_cast<std::uintptr_t>(name);
  if (id == 0 || id > 0xFFFF) return nullptr;
  auto bytes = FindResource(ResourceType::Accelerator, static_cast<int>(id));
  if (bytes.size() < 8) return nullptr;
  S().accelerators.push_back(std::make_unique<HACCEL__>());
  HACCEL__* table = S().accelerators.back().get();
  for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
    const std::uint8_t* e = bytes.data() + i;
    HACCEL__::Entry entry{static_cast<BYTE>(e[0] & 0x7F), static_cast<WORD>(e[2] | (e[3] << 8)),
                          static_cast<WORD>(e[4] | (e[5] << 8))};
    table->entries.push_back(entry);
    if (e[0] & 0x80) break;
  }
  return table;
}

// Only WM_KEYDOWN is matched, and the Ctrl state must equal the entry's FCONTROL. For example, an
// FVIRTKEY entry for VK_RETURN fires only while Ctrl is up.
int TranslateAcceleratorW(HWND window, HACCEL table, MSG* msg) {
  if (!table || !msg || msg->message != WM_KEYDOWN || !Alive(window)) return 0;
  const bool ctrl = msg->keyModifiers & MOD_CONTROL;
  for (const auto& entry : table->entries) {
    if (!(entry.flags & FVIRTKEY) || entry.key != msg->wParam) continue;
    if (bool(entry.flags & FCONTROL) != ctrl) continue;
    if (entry.flags & (FSHIFT | FALT)) continue;  // neither is ever reported held
    // The WM_COMMAND is sent synchronously, with the command in the low word and 1 in the high
    // word.
    SendMessageW(window, WM_COMMAND, MAKELPARAM(entry.command, 1), 0);
    return 1;
  }
  return 0;
}

BOOL SHFullScreen(HWND window, DWORD) { return Alive(window) ? TRUE : FALSE; }

// The icon is owned by State and lives until exit. A resource that cannot be decoded gives null
// without storing anything.
HICON LoadIconW(HINSTANCE, LPCWSTR name) {
  auto id = reinterpret_cast<std::uintptr_t>(name);
  if (id == 0 || id > 0xFFFF) return nullptr;
  auto bytes = FindResource(ResourceType::Icon, static_cast<int>(id));
  auto surface = DecodeBmp(bytes.data(), bytes.size());
  if (!surface) return nullptr;
  S().icons.push_back(std::make_unique<HICON__>());
  S().icons.back()->surface = std::move(*surface);
  return S().icons.back().get();
}
