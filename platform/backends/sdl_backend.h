// The SDL2 back end: a real window showing the device framebuffer scaled to
// fit, keys and the mouse as the device's keys and stylus, a real clock.
#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/frame_scale.h"
#include "sdl_display.h"

namespace plat {

class SdlBackend : public Backend {
 public:
  SdlBackend(int width, int height);
  ~SdlBackend() override;

  std::uint64_t NowMicros() override;
  DWORD TickCount() override;
  void ScreenSize(int* width, int* height) override {
    *width = width_;
    *height = height_;
  }
  bool WaitForInput(std::optional<std::uint64_t> deadline) override;
  void Poll() override;
  void Sleep(DWORD ms) override;
  void FrameChanged(HWND window, const RECT& painted) override;
  void WindowCreated(HWND window) override;
  void WindowDestroyed(HWND window) override;
  void WindowTitleIcon(HWND window, const Surface* icon) override;
  int ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type) override;
  void BringToFront(HWND window) override;

 private:
  bool EnsureWindow(const char* title);
  void Handle(const SDL_Event& event);
  void RequestClose();
  void FocusChanged(bool active);
  void Post(UINT message, WPARAM wParam, LPARAM lParam, DWORD modifiers = 0);
  void PresentIfDue(std::uint64_t now);
  // A changed, painted frame waits to be presented.
  bool PresentWaiting() const { return dirty_ && painted_; }
  // Pays the first present's one-time costs ahead, while the game waits.
  void PreparePresent();
  // Sends the changed parts of `frame` to the window, or all of it when
  // `whole` or when the window's layout changed.
  void Present(const Surface& frame, bool whole);
  void SendScaled(const Surface& frame, SDL_Surface* out, bool whole);
  // The layout of the picture in an output of this size (remade when it changes).
  const FrameLayout& LayoutFor(int outW, int outH);
  // The device pixel under a window point; false off the picture (then the nearest edge pixel).
  bool ToDevice(int windowX, int windowY, int* x, int* y);
  void PreciseSleepUntil(std::uint64_t micros);
  // Takes every event SDL has (reading the display connection once).
  void PumpEvents();
  // Blocks until the display connection or the instance socket has something, or until `wake`.
  void WaitUntil(std::optional<std::uint64_t> wake);
  void TakeInstanceRequests();

  int width_, height_;
  SDL_Window* window_ = nullptr;
  FrameLayout layout_;
  // The output size last presented whole; another size is presented whole again.
  int presentedW_ = 0, presentedH_ = 0;
  bool layoutStale_ = true;
  // Device rectangles painted since the last present (a few, merged when more).
  static constexpr std::size_t kDamageSlots = 8;
  std::array<RECT, kDamageSlots> damage_{};
  std::size_t damageCount_ = 0;
  // The device picture the window shows now.
  Surface shown_;
  DisplayConnection display_;
  // Events may wait in the display client's own queue (read while presenting).
  bool pumpDue_ = true;
  // When the display connection was last looked at.
  std::uint64_t lastLook_ = 0;
  HWND hwnd_ = nullptr;
  bool dirty_ = false;
  // Nothing is presented before the game's first paint: until then the
  // frame holds no picture.
  bool painted_ = false;
  bool framePresented_ = false;
  // The window's one-time costs (fresh surfaces, the server's first put) were paid.
  bool presentPrepared_ = false;
  std::uint64_t lastPresent_ = 0;
  std::uint64_t frameInterval_ = 16667;
  bool inputPosted_ = false;
  bool active_ = true;
  bool closeRequested_ = false;
  bool buttonDown_ = false;
  std::set<WPARAM> forwardedKeys_;
  Uint32 wakeEvent_ = 0;
  std::thread listener_;
  std::atomic<bool> stopping_{false};
};

}  // namespace plat
