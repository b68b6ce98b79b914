/*
 * Implements the test platform's pieces: ManualBackend records each message box and answers with
 * boxAnswer, PlatformScope installs that backend with windowing reset on entry and exit, and
 * Canvas owns a memory DC with its own bitmap selected, putting back the DC's previous object
 * before freeing both. MakeBitmap paints a bitmap pixel by pixel and returns it deselected from a
 * DC it has already deleted.
 */
#include "test_platform.h"

#include <algorithm>

#include "platform/util.h"
#include "tests/support/pixel_count.h"

namespace test {

int ManualBackend::ShowMessageBox(HWND, std::u16string_view text, std::u16string_view caption, UINT) {
  // A box with text "Lost" and caption "Game" is kept as "Lost|Game", so a test checks one string
  // per box.
  boxes.push_back(plat::ToUtf8(text) + "|" + plat::ToUtf8(caption));
  return boxAnswer;
}

PlatformScope::PlatformScope() {
  plat::testing::ResetWindowing();
  plat::SetBackend(&backend);
}

PlatformScope::~PlatformScope() {
  plat::testing::ResetWindowing();
  plat::SetBackend(nullptr);
}

Canvas::Canvas(int w, int h, COLORREF fill) : width(w), height(h) {
  dc = CreateCompatibleDC(nullptr);
  bitmap = CreateCompatibleBitmap(dc, w, h);
  // The bitmap must be selected for SetPixel to draw into it; `previous` lets the destructor
  // select it out again, since GDI will not delete a bitmap still selected into a DC.
  previous = SelectObject(dc, bitmap);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixel(dc, x, y, fill);
}

Canvas::~Canvas() {
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

RECT Canvas::InkBounds(COLORREF background) const {
  // Starts inverted (left at width, right at 0), so the first differing pixel sets all four sides;
  // e.g. one at (3, 7) alone gives {3, 7, 4, 8}.
  RECT r{width, height, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (At(x, y) != background) {
        r.left = std::min<LONG>(r.left, x);
        r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x + 1);
        r.bottom = std::max<LONG>(r.bottom, y + 1);
      }
  // No differing pixel leaves left >= right.
  if (r.left >= r.right) return RECT{0, 0, 0, 0};
  return r;
}

int Canvas::Count(COLORREF color) const { return CountColour(*this, {0, 0, width, height}, color); }

HBITMAP MakeBitmap(int w, int h, const std::function<COLORREF(int, int)>& fn) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixel(dc, x, y, fn(x, y));
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

}  // namespace test
