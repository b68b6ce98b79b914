#include "sdl_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/util.h"

namespace plat {
namespace {

std::uint64_t SteadyMicros() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// Time that must be left before a wake-up to decode a waiting picture.
constexpr std::uint64_t kDecodeSlackMicros = 3000;

// Keys the device has: the arrows, Enter and Escape.
WPARAM DeviceKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    default: return 0;
  }
}

// TAMBERLIN_TRACE_START=1 prints when the window is shown and when its first
// frame is presented (CLOCK_MONOTONIC microseconds), for bench/startup.
void TraceStart(const char* event) {
  static const bool on = [] {
    const char* v = std::getenv("TAMBERLIN_TRACE_START");
    return v && *v && *v != '0';
  }();
  if (!on) return;
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  std::fprintf(stderr, "tamberlin-trace %s %lld\n", event,
               static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000);
}

// SDL's own handlers turn SIGINT and SIGTERM into its quit event, which a
// wait on the display connection would not see: the handler put in front of
// them also writes to this pipe, which the wait watches, whichever thread
// the signal lands on.
constexpr int kQuitSignals[] = {SIGINT, SIGTERM};
int quitPipe[2] = {-1, -1};
struct sigaction sdlQuitHandlers[std::size(kQuitSignals)];
bool quitHandlersInstalled[std::size(kQuitSignals)] = {};

void OnQuitSignal(int signal) {
  const int saved = errno;
  const char knock = 1;
  if (quitPipe[1] >= 0 && ::write(quitPipe[1], &knock, 1) < 0) {
    // A full pipe already holds a knock.
  }
  errno = saved;
  for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
    if (kQuitSignals[i] != signal || !quitHandlersInstalled[i]) continue;
    sdlQuitHandlers[i].sa_handler(signal);
    // SDL's handler puts itself back; this one stays in front.
    struct sigaction ours = sdlQuitHandlers[i];
    ours.sa_handler = OnQuitSignal;
    ::sigaction(signal, &ours, nullptr);
  }
}

// The read end of the pipe, or -1 when SDL handles no quit signals.
int WatchQuitSignals() {
  if (quitPipe[0] >= 0) return quitPipe[0];
  if (::pipe2(quitPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    quitPipe[0] = quitPipe[1] = -1;
    return -1;
  }
  for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
    struct sigaction& sdl = sdlQuitHandlers[i];
    if (::sigaction(kQuitSignals[i], nullptr, &sdl) != 0 || (sdl.sa_flags & SA_SIGINFO) ||
        sdl.sa_handler == SIG_DFL || sdl.sa_handler == SIG_IGN)
      continue;
    struct sigaction ours = sdl;
    ours.sa_handler = OnQuitSignal;
    quitHandlersInstalled[i] = ::sigaction(kQuitSignals[i], &ours, nullptr) == 0;
  }
  return quitPipe[0];
}

void StopWatchingQuitSignals() {
  for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
    if (quitHandlersInstalled[i]) ::sigaction(kQuitSignals[i], &sdlQuitHandlers[i], nullptr);
    quitHandlersInstalled[i] = false;
  }
  for (int& fd : quitPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

}  // namespace

SdlBackend::SdlBackend(int width, int height) : width_(width), height_(height) {
  wakeEvent_ = SDL_RegisterEvents(1);
}

SdlBackend::~SdlBackend() {
  stopping_ = true;
  if (listener_.joinable()) listener_.join();
  StopWatchingQuitSignals();
  if (window_) SDL_DestroyWindow(window_);
}

std::uint64_t SdlBackend::NowMicros() { return SteadyMicros(); }

DWORD SdlBackend::TickCount() { return static_cast<DWORD>(SteadyMicros() / 1000); }

void SdlBackend::Sleep(DWORD ms) {
  const std::uint64_t until = SteadyMicros() + std::uint64_t(ms) * 1000;
  // The start-up's pause: time the game waits anyway goes to work its first
  // frame would otherwise wait for. The pause still ends when it is due.
  // (Pictures are not decoded ahead here: those a round never shows would
  // stay in memory.)
  PreparePresent();
  PreciseSleepUntil(until);
}

void SdlBackend::PreparePresent() {
  if (presentPrepared_ || !window_ || !hwnd_) return;
  presentPrepared_ = true;
  // Fresh memory costs a page fault a page: the device frame, the copy of
  // what is shown and the window's surface are touched once here.
  const Surface* frame = WindowSurface(hwnd_);
  if (!frame) return;
  if (shown_.width != frame->width || shown_.height != frame->height) shown_ = Surface(frame->width, frame->height, 0);
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (!out) return;
  // Black is what the window shows until the first paint; the display
  // server's first put of the shared picture is its slowest.
  SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
  SDL_UpdateWindowSurface(window_);
}

void SdlBackend::PreciseSleepUntil(std::uint64_t micros) {
  for (;;) {
    std::uint64_t now = SteadyMicros();
    if (now >= micros) return;
    std::uint64_t left = micros - now;
    timespec t{static_cast<time_t>(left / 1000000), static_cast<long>((left % 1000000) * 1000)};
    nanosleep(&t, nullptr);
  }
}

bool SdlBackend::EnsureWindow(const char* title) {
  if (window_) return true;
  // The frame goes straight into the window's own surface (shared memory on
  // X11): a GL renderer would make SDL remake the window, and on a machine
  // without a GPU its software rasteriser costs far more memory and start-up
  // time than scaling this small frame ourselves.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The largest whole scale of the device screen that fits the desktop.
  SDL_Rect usable{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  int scale = 1;
  while (width_ * (scale + 1) <= usable.w * 9 / 10 && height_ * (scale + 1) <= usable.h * 9 / 10) ++scale;
  // Made once, hidden until it can show a frame.
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_ * scale, height_ * scale,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::fprintf(stderr, "tamberlin: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  if (!SDL_GetWindowSurface(window_)) {
    std::fprintf(stderr, "tamberlin: cannot draw into the window: %s\n", SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
    frameInterval_ = 1000000 / std::uint64_t(mode.refresh_rate);
  display_ = ConnectionOf(window_);
  // Watched from now on: a signal that comes while the game is busy still wakes the wait.
  if (display_.fd >= 0) WatchQuitSignals();
  SDL_ShowWindow(window_);
  TraceStart("window-shown");
  return true;
}

void SdlBackend::WindowCreated(HWND window) {
  hwnd_ = window;
  EnsureWindow("Tamberlin");
  // Later starts of the game knock on the instance socket. The wait on the
  // display connection watches it too; SDL's own wait needs a thread to wake it.
  int fd = instance::ListenFd();
  if (fd >= 0 && display_.fd < 0 && !listener_.joinable()) {
    listener_ = std::thread([this, fd] {
      while (!stopping_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) > 0 && (p.revents & POLLIN)) {
          SDL_Event e{};
          e.type = wakeEvent_;
          SDL_PushEvent(&e);
          // Give the window thread time to take the request before looking again.
          for (int i = 0; i < 10 && !stopping_; ++i) SDL_Delay(20);
        }
      }
    });
  }
}

void SdlBackend::WindowDestroyed(HWND window) {
  if (window == hwnd_ && window_) SDL_HideWindow(window_);
}

void SdlBackend::WindowTitleIcon(HWND, const Surface* icon) {
  if (!window_ || !icon || icon->width <= 0) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, icon->width, icon->height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  // The icon picture's key colour is its transparent area.
  const std::uint32_t key = PixelFromColor(RGB(255, 204, 255));
  for (int y = 0; y < icon->height; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    const std::uint32_t* in = icon->Row(y);
    for (int x = 0; x < icon->width; ++x) out[x] = (in[x] & 0xFFFFFF) == key ? 0 : (0xFF000000u | in[x]);
  }
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlBackend::BringToFront(HWND) {
  if (!window_) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

const FrameLayout& SdlBackend::LayoutFor(int outW, int outH) {
  if (layout_.outWidth != std::max(1, outW) || layout_.outHeight != std::max(1, outH))
    layout_ = LayOutFrame(width_, height_, outW, outH);
  return layout_;
}

bool SdlBackend::ToDevice(int windowX, int windowY, int* x, int* y) {
  int winW = 1, winH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  SDL_GetWindowSizeInPixels(window_, &outW, &outH);
  const int px = static_cast<int>(std::floor(windowX * double(outW) / std::max(1, winW)));
  const int py = static_cast<int>(std::floor(windowY * double(outH) / std::max(1, winH)));
  int dx, dy;
  // Off the picture the nearest edge pixel: where a drag that left it ends.
  const bool inside = DeviceAt(LayoutFor(outW, outH), px, py, &dx, &dy);
  *x = dx;
  *y = dy;
  return inside;
}

void SdlBackend::FrameChanged(HWND, const RECT& painted) {
  dirty_ = true;
  painted_ = true;
  AddDamage(damage_.data(), &damageCount_, damage_.size(), painted);
}

void SdlBackend::SendScaled(const Surface& frame, SDL_Surface* out, bool whole) {
  // Up to a few changed parts of each painted rectangle.
  std::array<SDL_Rect, kDamageSlots * kDamageSlots> sent{};
  int count = 0;
  if (SDL_LockSurface(out) != 0) return;
  auto* pixels = static_cast<std::uint32_t*>(out->pixels);
  if (whole) {
    ScaleFrame(frame, layout_, layout_.view, pixels, out->pitch, out->format->Amask);
    // Copied into the memory it already has: a new copy would fault in fresh pages each time.
    if (shown_.width == frame.width && shown_.height == frame.height)
      std::copy(frame.pixels.begin(), frame.pixels.end(), shown_.pixels.begin());
    else
      shown_ = frame;
  } else {
    // A paint often redraws far more than it changes (the whole field for a
    // step of the snake): only the pixels that differ from the shown picture go.
    for (std::size_t i = 0; i < damageCount_; ++i) {
      std::array<RECT, kDamageSlots> parts;
      const std::size_t found = ChangedParts(frame, shown_, damage_[i], parts.data(), parts.size());
      for (std::size_t k = 0; k < found; ++k) {
        const RECT r = WindowRectOf(layout_, parts[k]);
        if (r.left >= r.right || r.top >= r.bottom) continue;
        ScaleFrame(frame, layout_, r, pixels, out->pitch, out->format->Amask);
        sent[std::size_t(count++)] = SDL_Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
      }
    }
  }
  SDL_UnlockSurface(out);
  if (whole)
    SDL_UpdateWindowSurface(window_);
  else if (count > 0)
    SDL_UpdateWindowSurfaceRects(window_, sent.data(), count);
}

void SdlBackend::Present(const Surface& frame, bool whole) {
  if (!window_ || frame.width != width_ || frame.height != height_) return;
  SDL_Surface* out = SDL_GetWindowSurface(window_);  // remade by SDL after a resize
  if (!out) return;
  // Laid out on the surface itself, which SDL may not have remade yet after a resize.
  LayoutFor(out->w, out->h);
  if (layoutStale_ || out->w != presentedW_ || out->h != presentedH_) {
    // Black bars around the picture; redrawn only when the layout changes.
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    layoutStale_ = false;
    presentedW_ = out->w;
    presentedH_ = out->h;
    whole = true;
  }
  const SDL_PixelFormat* f = out->format;
  if (f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu) {
    SendScaled(frame, out, whole);
  } else {
    SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.pixels.data()), width_,
                                                         height_, 32, width_ * 4, SDL_PIXELFORMAT_RGB888);
    if (in) {
      const RECT& v = layout_.view;
      SDL_Rect target{v.left, v.top, v.right - v.left, v.bottom - v.top};
      SDL_BlitScaled(in, nullptr, out, &target);
      SDL_FreeSurface(in);
    }
    SDL_UpdateWindowSurface(window_);
  }
  damageCount_ = 0;
  // Presenting talks to the display server, whose answer may bring events along.
  pumpDue_ = true;
  lastPresent_ = SteadyMicros();
  if (!framePresented_) {
    framePresented_ = true;
    TraceStart("first-frame");
  }
}

void SdlBackend::PresentIfDue(std::uint64_t now) {
  // At most once per display refresh, and only when something changed.
  if (!PresentWaiting() || now < lastPresent_ + frameInterval_) return;
  const Surface* frame = WindowSurface(hwnd_);
  if (!frame) return;
  dirty_ = false;
  Present(*frame, false);
}

void SdlBackend::Post(UINT message, WPARAM wParam, LPARAM lParam, DWORD modifiers) {
  PostInput(message, wParam, lParam, modifiers);
  inputPosted_ = true;
}

// The window manager and the window's own close box may both ask: one WM_CLOSE.
void SdlBackend::RequestClose() {
  if (closeRequested_) return;
  closeRequested_ = true;
  Post(WM_CLOSE, 0, 0);
}

void SdlBackend::FocusChanged(bool active) {
  if (active_ == active) return;
  active_ = active;
  Post(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
}

void SdlBackend::Handle(const SDL_Event& e) {
  if (e.type == wakeEvent_) {
    TakeInstanceRequests();
    return;
  }
  switch (e.type) {
    case SDL_QUIT:
      RequestClose();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          FocusChanged(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          FocusChanged(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          RequestClose();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The window lost its contents or changed its shape: all of it again.
          dirty_ = true;
          layoutStale_ = true;
          lastPresent_ = 0;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      WPARAM key = DeviceKey(e.key.keysym.sym);
      DWORD modifiers = 0;
      // Letters only with Ctrl: the accelerator chords.
      if (!key && (e.key.keysym.mod & KMOD_CTRL) && e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) {
        key = 'A' + (e.key.keysym.sym - SDLK_a);
        modifiers = MOD_CONTROL;
      }
      if (!key && !down && forwardedKeys_.count('A' + (e.key.keysym.sym - SDLK_a)) &&
          e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z)
        key = 'A' + (e.key.keysym.sym - SDLK_a);
      if (!key) break;
      if (down) {
        forwardedKeys_.insert(key);
        LPARAM lParam = 1 | (e.key.repeat ? (LPARAM(1) << 30) : 0);
        Post(WM_KEYDOWN, key, lParam, modifiers);
      } else if (forwardedKeys_.erase(key)) {
        Post(WM_KEYUP, key, LPARAM(0xC0000001u), modifiers);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        // A click on an inactive window activates it before the click, as
        // a tap on the handheld does. The display server's word that the
        // focus came may arrive later (X11 holds it back for a while) and
        // is then no news.
        if (!active_) {
          active_ = true;
          Post(WM_ACTIVATE, WA_CLICKACTIVE, 0);
        }
        int x, y;
        // A click in the letterbox is off the device screen.
        if (ToDevice(e.button.x, e.button.y, &x, &y)) {
          buttonDown_ = true;
          Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        }
      }
      break;
    case SDL_MOUSEMOTION:
      if (buttonDown_) {
        int x, y;
        ToDevice(e.motion.x, e.motion.y, &x, &y);
        Post(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && buttonDown_) {
        int x, y;
        ToDevice(e.button.x, e.button.y, &x, &y);
        buttonDown_ = false;
        Post(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
      }
      break;
    default:
      break;
  }
}

void SdlBackend::TakeInstanceRequests() {
  if (instance::TakeRequests()) {
    BringToFront(hwnd_);
    active_ = true;
    Post(WM_ACTIVATE, WA_ACTIVE, 0);
  }
}

void SdlBackend::PumpEvents() {
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(e);
  pumpDue_ = EventsQueued(display_);
  lastLook_ = SteadyMicros();
}

void SdlBackend::Poll() {
  const std::uint64_t now = SteadyMicros();
  PresentIfDue(now);
  // A busy game still looks at the display about once a millisecond; a game
  // that waits between its ticks has just looked.
  if (pumpDue_ || display_.fd < 0 || now >= lastLook_ + 1000) PumpEvents();
}

void SdlBackend::WaitUntil(std::optional<std::uint64_t> wake) {
  if (display_.fd < 0) {
    // No connection to wait on: SDL's own wait for the coarse part, then finish precisely.
    SDL_Event e;
    if (!wake) {
      if (SDL_WaitEvent(&e)) Handle(e);
      pumpDue_ = true;
      return;
    }
    const std::uint64_t now = SteadyMicros();
    if (*wake <= now) return;
    const std::uint64_t left = *wake - now;
    if (left > 2000) {
      if (SDL_WaitEventTimeout(&e, static_cast<int>((left - 1000) / 1000))) Handle(e);
    } else {
      PreciseSleepUntil(*wake);
    }
    pumpDue_ = true;
    return;
  }
  // The display, the quit signals, and later starts of the game knocking.
  std::array<pollfd, 3> fds{pollfd{display_.fd, POLLIN, 0}, pollfd{WatchQuitSignals(), POLLIN, 0},
                            pollfd{instance::ListenFd(), POLLIN, 0}};
  timespec limit{};
  if (wake) {
    const std::uint64_t now = SteadyMicros();
    const std::uint64_t left = *wake > now ? *wake - now : 0;
    limit = timespec{static_cast<time_t>(left / 1000000), static_cast<long>((left % 1000000) * 1000)};
  }
  const int ready = ::ppoll(fds.data(), fds.size(), wake ? &limit : nullptr, nullptr);
  lastLook_ = SteadyMicros();
  // A signal (SDL makes SIGTERM its quit event) is taken by the next pump.
  if (ready < 0) pumpDue_ = true;
  if (ready <= 0) return;
  if (fds[0].revents) pumpDue_ = true;
  if (fds[1].revents & POLLIN) {
    char knocks[16];
    while (::read(fds[1].fd, knocks, sizeof knocks) > 0) {
    }
    pumpDue_ = true;
  }
  if (fds[2].revents & POLLIN) TakeInstanceRequests();
}

bool SdlBackend::WaitForInput(std::optional<std::uint64_t> deadline) {
  inputPosted_ = false;
  for (;;) {
    PresentIfDue(SteadyMicros());
    if (pumpDue_) PumpEvents();
    if (inputPosted_) return true;
    const std::uint64_t now = SteadyMicros();
    if (deadline && now >= *deadline) return true;
    std::optional<std::uint64_t> wake = deadline;
    if (PresentWaiting()) {
      std::uint64_t presentAt = lastPresent_ + frameInterval_;
      if (!wake || presentAt < *wake) wake = presentAt;
    }
    // Spare time before the next thing due: decode a picture ahead of its use.
    if ((!wake || *wake > now + kDecodeSlackMicros) && DecodeWaitingBitmap()) continue;
    if (wake && *wake <= now) continue;
    WaitUntil(wake);
  }
}

int SdlBackend::ShowMessageBox(HWND, std::u16string_view text, std::u16string_view caption, UINT type) {
  const bool hadWindow = window_ != nullptr;
  const bool yesNo = (type & MB_TYPEMASK) == MB_YESNO;
  const int u = std::min(width_, height_) >= 480 ? 2 : 1;

  LOGFONTW lf{};
  lf.lfHeight = 15 * u;
  lf.lfWeight = FW_NORMAL;
  std::copy_n(u"Tahoma", 7, lf.lfFaceName);
  HFONT bodyFont = CreateFontIndirectW(&lf);
  lf.lfWeight = FW_BOLD;
  HFONT boldFont = CreateFontIndirectW(&lf);
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP canvas = AdoptSurface(Surface(1, 1, 0));  // for measuring, until the page is known
  SelectObject(dc, canvas);
  SelectObject(dc, bodyFont);

  const std::u16string body(text), title(caption);
  const int captionH = 20 * u, buttonH = 22 * u, buttonW = 60 * u, pad = 8 * u, margin = 12 * u;
  const int fullW = 220 * u;
  auto textHeight = [&](int boxW) {
    RECT measure{0, 0, boxW - 16 * u, 0};
    DrawTextW(dc, body.c_str(), -1, &measure, DT_WORDBREAK | DT_CALCRECT | DT_CENTER);
    return static_cast<int>(measure.bottom);
  };
  int boxW = std::min(width_ - 2 * margin, fullW);
  int textH = textHeight(boxW);
  int boxH = captionH + pad + textH + pad + buttonH + pad;
  // A box before any game window that the screen cannot hold whole at its
  // usual width (a screen too small to play on) stands on a page of its
  // own, just large enough, which the window shows instead of the screen.
  const int screenW = width_, screenH = height_;
  const bool ownPage = !hwnd_ && !hadWindow && (boxW < fullW || boxH > height_ - 2 * margin);
  if (ownPage) {
    boxW = fullW;
    textH = textHeight(boxW);
    boxH = captionH + pad + textH + pad + buttonH + pad;
    width_ = boxW + 2 * margin;
    height_ = boxH + 2 * margin;
  }
  auto endOwnPage = [&] {
    width_ = screenW;
    height_ = screenH;
    layout_ = FrameLayout{};
    layoutStale_ = true;
  };
  if (!EnsureWindow(hwnd_ ? "Tamberlin" : ToUtf8(caption).c_str())) {
    DeleteDC(dc);
    DeleteObject(canvas);
    DeleteObject(bodyFont);
    DeleteObject(boldFont);
    if (ownPage) endOwnPage();
    return IDOK;
  }
  SDL_ShowWindow(window_);

  // The box is drawn over a dimmed copy of the frame.
  const Surface* frame = WindowSurface(hwnd_);
  Surface base = frame && frame->width == width_ && frame->height == height_ ? *frame : Surface(width_, height_, 0);
  for (std::uint32_t& p : base.pixels) p = (p >> 1) & 0x7F7F7F;
  HBITMAP page = AdoptSurface(std::move(base));
  SelectObject(dc, page);
  DeleteObject(canvas);
  canvas = page;
  const int bx = (width_ - boxW) / 2, by = (height_ - boxH) / 2;
  const int buttons = yesNo ? 2 : 1;
  const int gap = 12 * u;
  const int rowW = buttons * buttonW + (buttons - 1) * gap;
  auto buttonRect = [&](int i) {
    int x = bx + (boxW - rowW) / 2 + i * (buttonW + gap);
    int y = by + boxH - pad - buttonH;
    return RECT{x, y, x + buttonW, y + buttonH};
  };
  const char16_t* labels[2] = {yesNo ? u"Yes" : u"OK", u"No"};
  const int results[2] = {yesNo ? IDYES : IDOK, IDNO};

  int focus = 0;
  auto draw = [&]() {
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    HBRUSH blue = CreateSolidBrush(RGB(0, 51, 153));
    HBRUSH grey = CreateSolidBrush(RGB(230, 230, 230));
    HPEN border = CreatePen(PS_SOLID, u, RGB(0, 51, 153));
    HPEN focusPen = CreatePen(PS_SOLID, 2 * u, RGB(0, 102, 204));
    HPEN plain = CreatePen(PS_SOLID, u, RGB(0, 0, 0));
    SelectObject(dc, border);
    SelectObject(dc, white);
    Rectangle(dc, bx, by, bx + boxW, by + boxH);
    SelectObject(dc, blue);
    Rectangle(dc, bx, by, bx + boxW, by + captionH);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, boldFont);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT cr{bx + pad, by, bx + boxW - pad, by + captionH};
    DrawTextW(dc, title.c_str(), -1, &cr, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, bodyFont);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT tr{bx + pad, by + captionH + pad, bx + boxW - pad, by + captionH + pad + textH};
    DrawTextW(dc, body.c_str(), -1, &tr, DT_CENTER | DT_WORDBREAK);
    for (int i = 0; i < buttons; ++i) {
      RECT r = buttonRect(i);
      SelectObject(dc, grey);
      SelectObject(dc, i == focus ? focusPen : plain);
      Rectangle(dc, r.left, r.top, r.right, r.bottom);
      DrawTextW(dc, reinterpret_cast<const WCHAR*>(labels[i]), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (HGDIOBJ o : {HGDIOBJ(white), HGDIOBJ(blue), HGDIOBJ(grey), HGDIOBJ(border), HGDIOBJ(focusPen), HGDIOBJ(plain)})
      DeleteObject(o);
    if (BitmapObject* b = AsBitmap(canvas)) Present(b->surface, true);
  };
  draw();

  int answer = 0;
  int pressed = -1;
  auto hit = [&](int wx, int wy) {
    int x, y;
    if (!ToDevice(wx, wy, &x, &y)) return -1;
    for (int i = 0; i < buttons; ++i) {
      RECT r = buttonRect(i);
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
    }
    return -1;
  };
  while (!answer) {
    SDL_Event e;
    if (!SDL_WaitEvent(&e)) break;
    switch (e.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        answer = yesNo ? IDNO : IDOK;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          closeRequested_ = true;
          answer = yesNo ? IDNO : IDOK;
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          layoutStale_ = true;
          draw();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          active_ = false;
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          active_ = true;
        }
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_RETURN:
          case SDLK_KP_ENTER: answer = results[focus]; break;
          case SDLK_ESCAPE: answer = yesNo ? IDNO : IDOK; break;
          case SDLK_LEFT:
          case SDLK_RIGHT:
          case SDLK_TAB:
            focus = (focus + 1) % buttons;
            draw();
            break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) pressed = hit(e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          int released = hit(e.button.x, e.button.y);
          if (released >= 0 && released == pressed) answer = results[released];
          pressed = -1;
        }
        break;
      default:
        break;
    }
  }
  DeleteDC(dc);
  DeleteObject(canvas);
  DeleteObject(bodyFont);
  DeleteObject(boldFont);
  buttonDown_ = false;
  forwardedKeys_.clear();
  // The box covered the frame: all of it again.
  dirty_ = true;
  layoutStale_ = true;
  lastPresent_ = 0;
  pumpDue_ = true;
  if (closeRequested_) Post(WM_CLOSE, 0, 0);
  if (!hadWindow && !hwnd_) {
    // The box before any game window (an unsupported screen) leaves no window behind.
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    display_ = DisplayConnection{};
    layoutStale_ = true;
  }
  if (ownPage) endOwnPage();
  return answer ? answer : IDOK;
}

}  // namespace plat
