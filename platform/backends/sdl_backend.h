// The SDL2 back end: a real window showing the device framebuffer scaled to
// fit, keys and the mouse as the device's keys and stylus, a real clock.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/backend.h"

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
  void FrameChanged(HWND) override { dirty_ = true; }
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
  void Present(const Surface& frame);
  // Where the device screen lies in the window, in pixels.
  SDL_Rect Viewport();
  SDL_Rect Viewport(int outW, int outH) const;
  bool ToDevice(int windowX, int windowY, int* x, int* y, bool clamp);
  void PreciseSleepUntil(std::uint64_t micros);

  int width_, height_;
  SDL_Window* window_ = nullptr;
  // The last layout of the picture in the window and its source columns.
  SDL_Rect lastViewport_{};
  bool layoutStale_ = true;
  int lastOutW_ = 0, lastOutH_ = 0;
  std::vector<int> columns_;
  HWND hwnd_ = nullptr;
  bool dirty_ = false;
  bool framePresented_ = false;
  std::uint64_t lastPresent_ = 0;
  std::uint64_t frameInterval_ = 16667;
  std::uint64_t lastPoll_ = 0;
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
