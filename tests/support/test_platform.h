// A program-less platform for unit tests: a virtual clock the test moves,
// no script, and helpers to make windows and memory pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/win32.h"

namespace test {

class ManualBackend : public plat::Backend {
 public:
  int width = 240, height = 320;
  std::uint64_t clock = 0;
  std::vector<std::string> boxes;
  int boxAnswer = IDOK;
  // Called when GetMessageW would wait; may post input. Returning false ends
  // the loop (GetMessageW then returns FALSE).
  std::function<bool(std::optional<std::uint64_t>)> onWait;

  std::uint64_t NowMicros() override { return clock; }
  DWORD TickCount() override { return static_cast<DWORD>(clock / 1000); }
  void ScreenSize(int* w, int* h) override {
    *w = width;
    *h = height;
  }
  bool WaitForInput(std::optional<std::uint64_t> deadline) override {
    if (onWait) return onWait(deadline);
    return false;
  }
  void Sleep(DWORD ms) override { clock += std::uint64_t(ms) * 1000; }
  // What each paint reported as changed, in order.
  std::vector<RECT> changed;
  void FrameChanged(HWND, const RECT& painted) override { changed.push_back(painted); }
  int ShowMessageBox(HWND, std::u16string_view text, std::u16string_view caption, UINT) override;
};

// Installs a fresh ManualBackend and forgets all windows; undone on destruction.
class PlatformScope {
 public:
  PlatformScope();
  ~PlatformScope();
  ManualBackend backend;
};

// A memory DC holding a fresh w x h picture filled with `fill`.
struct Canvas {
  Canvas(int w, int h, COLORREF fill = RGB(0, 0, 0));
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
  // Bounding box of the pixels that differ from `background` (empty when none).
  RECT InkBounds(COLORREF background) const;
  int Count(COLORREF color) const;
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous;
  int width, height;
};

// A bitmap of the given size filled by fn(x, y).
HBITMAP MakeBitmap(int w, int h, const std::function<COLORREF(int, int)>& fn);

}  // namespace test
