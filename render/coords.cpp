// The coordinate rule and invalidation: a handler invalidates in logical
// coordinates and finds the new picture on screen when the call returns.
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "render/render.h"

int ScreenFactor() {
  return (ScreenMode == Display480x640 || ScreenMode == Display640x480 || ScreenMode == Display480x480) ? 2 : 1;
}

int FieldFactor() { return ScreenMode == Display320x320 ? 2 : ScreenFactor(); }

void InvalidateLogicalRectLater(HWND window, std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom) {
  // Overlays, the keyboard and the language list sit at the window's top
  // left; screens and their boxes follow the centred layout.
  if (OverlayState == OverlayNone &&
      (DialogState == DialogNone || DialogState == DialogOk || DialogState == DialogYesNo)) {
    left += ScreenOffsetX;
    right += ScreenOffsetX;
    top += ScreenOffsetY;
    bottom += ScreenOffsetY;
  }
  RECT r{left, top, right, bottom};
  if (ScreenMode != Display320x320) {
    r.left = static_cast<LONG>(left * ScaleX);
    r.right = static_cast<LONG>(right * ScaleX);
    r.top = static_cast<LONG>(top * ScaleY);
    r.bottom = static_cast<LONG>(bottom * ScaleY);
  }
  InvalidateRect(window, &r, FALSE);
}

void InvalidateLogicalRect(HWND window, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  InvalidateLogicalRectLater(window, left, top, right, bottom);
  UpdateWindow(window);
}

void InvalidateTopBand(HWND window, std::int32_t height) {
  const int f = ScreenFactor();
  RECT r{0, 0, 240 * f, height * f};
  InvalidateRect(window, &r, FALSE);
  UpdateWindow(window);
}

std::int32_t ScaleForMode7(std::int32_t value) { return ScreenMode == Display320x320 ? 2 * value : value; }
