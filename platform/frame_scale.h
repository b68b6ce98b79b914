// Scaling the device framebuffer into a window of any size: where the picture
// lies, which window pixels a changed device rectangle touches, and the
// scaling itself, rectangle by rectangle with the same result as the whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi_internal.h"
#include "win32.h"

namespace plat {

// The picture's place in the window and, per window column and row inside
// it, the device pixels it shows: one (nearest) when enlarged, the span it
// covers (averaged) when shrunk.
struct FrameLayout {
  int deviceWidth = 0, deviceHeight = 0;
  int outWidth = 0, outHeight = 0;
  RECT view{};                              // in window pixels
  std::vector<int> columnFirst, columnEnd;  // device columns [first, end) of each view column
  std::vector<int> rowFirst, rowEnd;
};

// Whole steps of the device screen when they fill at least this share (in
// tenths) of the largest size that fits; an even in-between scale otherwise.
constexpr int kWholeScaleTenths = 9;

// The largest picture of the device that fits an outWidth x outHeight window, centred.
FrameLayout LayOutFrame(int deviceWidth, int deviceHeight, int outWidth, int outHeight);

// The window pixels whose colour depends on the device pixels in `device`
// (empty when none).
RECT WindowRectOf(const FrameLayout& layout, const RECT& device);

// The device pixel under window pixel (x, y); false outside the picture,
// where the result is the nearest edge pixel.
bool DeviceAt(const FrameLayout& layout, int x, int y, int* deviceX, int* deviceY);

// Adds `painted` to the `count` rectangles at `damage` (room for `capacity`):
// joined to one it overlaps or touches, else kept apart, else, when all are
// taken, joined to the one whose area it grows least. Empty ones add nothing.
void AddDamage(RECT* damage, std::size_t* count, std::size_t capacity, const RECT& painted);

// Device rows looked at together when narrowing a painted rectangle down to
// what changed in it: the parts found in one band are one rectangle.
constexpr int kChangeBandRows = 16;

// Narrows `painted` to the rectangles where `frame` differs from `shown` (the
// picture the window shows) and brings `shown` up to date there. Writes at
// most `capacity` rectangles to `parts` (the last one grown round the rest
// when more are found) and returns how many.
std::size_t ChangedParts(const Surface& frame, Surface& shown, const RECT& painted, RECT* parts, std::size_t capacity);

// Writes the window pixels in `window` (inside the view) from `frame` into
// `out` (XRGB rows `pitch` bytes apart, the window's top-left at out), with
// `alpha` or-ed into each.
void ScaleFrame(const Surface& frame, const FrameLayout& layout, const RECT& window, std::uint32_t* out, int pitch,
                std::uint32_t alpha);

}  // namespace plat
