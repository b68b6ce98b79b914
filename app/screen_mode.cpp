// Screen modes: which of the supported sizes the screen is, the scale, and
// the offsets that centre the layout on screens longer than it.
#include "app/screen_layout.h"
#include "platform/win32.h"

// Exact sizes map to their own mode, and larger ones map to the mode whose layout is then centred,
// with overSize set. For example, 240x400 gives Display240x320, 480x240 and 640x240 give
// Display320x240, and 480x800 gives Display480x640. A 320-wide screen of any height other than 240
// or 320 is unsupported.
std::int32_t ClassifyScreen(std::int32_t w, std::int32_t h, bool* overSize) {
  *overSize = false;
  if (w == 240) {
    if (h == 320) return Display240x320;
    if (h == 240) return Display240x240;
    if (h > 320) {
      *overSize = true;
      return Display240x320;
    }
    return DisplayUnsupported;
  }
  if (w == 320) {
    if (h == 240) return Display320x240;
    if (h == 320) return Display320x320;
    return DisplayUnsupported;
  }
  if (w == 480) {
    if (h == 640) return Display480x640;
    if (h == 480) return Display480x480;
    if (h == 240) {
      *overSize = true;
      return Display320x240;
    }
    if (h > 640) {
      *overSize = true;
      return Display480x640;
    }
    return DisplayUnsupported;
  }
  if (w == 640) {
    if (h == 480) return Display640x480;
    if (h == 240) {
      *overSize = true;
      return Display320x240;
    }
    return DisplayUnsupported;
  }
  // Only widths other than 240, 320, 480 and 640 get here; for example, 400x240 becomes an
  // over-size Display320x240.
  if (w > 320 && h == 240) {
    *overSize = true;
    return Display320x240;
  }
  // For example, 800x480 becomes an over-size Display640x480, while a width from 321 to 640 at
  // height 480 (other than 480 or 640) is unsupported.
  if (w > 640 && h == 480) {
    *overSize = true;
    return Display640x480;
  }
  return DisplayUnsupported;
}

// Start-up: mode, scale and window offset; the screen offsets are left to the
// first re-detection. False for a size the game cannot show.
bool ClassifyStartupScreen() {
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  bool overSize;
  const std::int32_t mode = ClassifyScreen(ScreenWidth, ScreenHeight, &overSize);
  ScreenMode = mode;
  // Double-size modes get scale 2 and a larger top offset. With a caption of 26, 240x320 gives 29,
  // 480x640 gives 32 and 320x320 gives 30.
  switch (mode) {
    case Display240x320:
    case Display320x240:
    case Display240x240:
      ScaleX = ScaleY = 1.0;
      WindowTopOffset = caption + 3;
      return true;
    case Display480x640:
    case Display640x480:
    case Display480x480:
      ScaleX = ScaleY = 2.0;
      WindowTopOffset = caption + 6;
      return true;
    case Display320x320:
      ScaleX = ScaleY = 1.0;
      WindowTopOffset = caption + 4;
      return true;
    default:
      ScreenMode = DisplayUnsupported;
      return false;
  }
}

void RedetectScreenMode() {
  ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
  ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
  bool overSize;
  const std::int32_t mode = ClassifyScreen(ScreenWidth, ScreenHeight, &overSize);
  if (mode == DisplayUnsupported) return;  // mid-rotation sizes keep the last mode
  ScreenMode = mode;
  if (!overSize) return;  // exact sizes keep the offsets they have
  // Tall modes centre by moving down 40, the others by moving right 40; for example, 240x400 gives
  // offsets (0, 40).
  const bool tall = mode == Display240x320 || mode == Display480x640;
  ScreenOffsetX = tall ? 0 : 40;
  ScreenOffsetY = tall ? 40 : 0;
}

// Row's field order differs from PlayLayoutRecord's, hence the copy member by member. The touch
// field always equals the drawn field. An unsupported mode returns early and keeps the previous
// layout and exit icon.
void ComputeScreenLayout() {
  struct Row {
    std::int32_t fieldX, fieldY, panelX, panelY, exitX, exitY;
  };
  Row row;
  switch (ScreenMode) {
    case Display240x320:
    case Display480x640: row = {48, 88, 40, 83, 223, 1}; break;
    case Display320x240:
    case Display640x480: row = {88, 48, 80, 43, 223, 1}; break;
    case Display240x240:
    case Display480x480: row = {48, 48, 40, 43, 223, 1}; break;
    case Display320x320: row = {8, 8, 0, 0, 303, -1}; break;
    default: return;
  }
  PlayLayout.fieldX = row.fieldX;
  PlayLayout.fieldY = row.fieldY;
  PlayLayout.touchFieldX = row.fieldX;
  PlayLayout.touchFieldY = row.fieldY;
  PlayLayout.panelX = row.panelX;
  PlayLayout.panelY = row.panelY;
  ExitIconX = row.exitX;
  ExitIconY = row.exitY;
}
