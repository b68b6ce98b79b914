/*
 * Fits a device framebuffer into a window and paints it there. LayOutFrame must come first: it
 * centres the picture and records, for each view column and row, the span of device pixels that
 * column or row shows. WindowRectOf, DeviceAt and ScaleFrame only read those spans, and ScaleFrame
 * writes nothing unless the frame's size equals the layout's device size. ChangedParts narrows a
 * painted device rectangle to what really differs from the picture last shown and updates that
 * copy. AddDamage gathers such rectangles into a bounded list, and WindowRectOf turns a device
 * rectangle into the window pixels to repaint.
 */
#include "frame_scale.h"

#include <algorithm>
#include <cstring>

namespace plat {
namespace {

// Device pixels [first, end) under each of `out` pixels along one side: the
// nearest one when enlarged (so each device pixel is n or n+1 wide, spread
// evenly), the whole span it covers when shrunk.
void Spans(int device, int out, std::vector<int>* first, std::vector<int>* end) {
  // Both vectors get exactly one entry per output pixel. Shrunk, device 10 onto out 4: o = 0..3
  // give [0,3), [2,5), [5,8), [7,10), so neighbouring spans may share a device pixel and none is
  // empty. Enlarged or equal, end is always first + 1.
  first->resize(std::size_t(out));
  end->resize(std::size_t(out));
  for (int o = 0; o < out; ++o) {
    // The 64-bit product keeps o * device from overflowing int on large sizes.
    const int f = int(std::int64_t(o) * device / out);
    const int e = out < device ? int((std::int64_t(o + 1) * device + out - 1) / out) : f + 1;
    (*first)[std::size_t(o)] = f;
    (*end)[std::size_t(o)] = e;
  }
}

// Window pixels [lo, hi) along one side whose spans meet device pixels [from, to).
void Touched(const std::vector<int>& first, const std::vector<int>& end, int from, int to, int* lo, int* hi) {
  *lo = int(std::partition_point(end.begin(), end.end(), [&](int e) { return e <= from; }) - end.begin());
  *hi = int(std::partition_point(first.begin(), first.end(), [&](int f) { return f < to; }) - first.begin());
}

// The average colour of device pixels [x0, x1) x [y0, y1).
std::uint32_t Average(const Surface& frame, int x0, int x1, int y0, int y1) {
  // Each channel is summed on its own and the top byte of every pixel is ignored, so the result
  // carries no alpha.
  std::uint32_t r = 0, g = 0, b = 0;
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* in = frame.Row(y);
    for (int x = x0; x < x1; ++x) {
      r += (in[x] >> 16) & 0xFFu;
      g += (in[x] >> 8) & 0xFFu;
      b += in[x] & 0xFFu;
    }
  }
  const std::uint32_t n = std::uint32_t((x1 - x0) * (y1 - y0));
  // Adding n/2 rounds to nearest, so channel sums of 5 over 2 pixels give 3. Spans from Spans are
  // never empty, so n is at least 1.
  return (((r + n / 2) / n) << 16) | (((g + n / 2) / n) << 8) | ((b + n / 2) / n);
}

}  // namespace

FrameLayout LayOutFrame(int deviceWidth, int deviceHeight, int outWidth, int outHeight) {
  FrameLayout layout;
  // Each size is raised to at least 1, so the divisions by dw and dh below never divide by zero.
  layout.deviceWidth = std::max(1, deviceWidth);
  layout.deviceHeight = std::max(1, deviceHeight);
  layout.outWidth = std::max(1, outWidth);
  layout.outHeight = std::max(1, outHeight);
  const int dw = layout.deviceWidth, dh = layout.deviceHeight, ow = layout.outWidth, oh = layout.outHeight;
  // The largest size of the device's shape that fits, then whole steps if they fill most of it.
  int w, h;
  // Cross-multiplying compares the window's and the device's aspect ratios without division. When
  // the window is relatively taller, width limits the picture. Device 240x320 in a 500x700 window:
  // 500*320 <= 700*240, so w = 500 and h = 666.
  if (std::int64_t(ow) * dh <= std::int64_t(oh) * dw) {
    w = ow;
    h = std::max(1, int(std::int64_t(dh) * ow / dw));
  } else {
    h = oh;
    w = std::max(1, int(std::int64_t(dw) * oh / dh));
  }
  const int whole = std::min(ow / dw, oh / dh);
  // Continuing that example, whole = 2 and 2*240*10 = 4800 >= 9*500 = 4500, so the picture becomes
  // 480x640, centred at left 10 and top 30. In an 800x600 window whole is 1, and 2400 < 9*450, so
  // the 450x600 fit stays.
  if (whole >= 1 && std::int64_t(whole) * dw * 10 >= std::int64_t(kWholeScaleTenths) * w) {
    w = whole * dw;
    h = whole * dh;
  }
  const int left = (ow - w) / 2, top = (oh - h) / 2;
  layout.view = RECT{left, top, left + w, top + h};
  Spans(dw, w, &layout.columnFirst, &layout.columnEnd);
  Spans(dh, h, &layout.rowFirst, &layout.rowEnd);
  return layout;
}

RECT WindowRectOf(const FrameLayout& layout, const RECT& device) {
  // Clamping to the device bounds first means any part of `device` off the screen is ignored. When
  // nothing is left, the result is the empty rectangle.
  const int x0 = std::max(0, int(device.left)), x1 = std::min(layout.deviceWidth, int(device.right));
  const int y0 = std::max(0, int(device.top)), y1 = std::min(layout.deviceHeight, int(device.bottom));
  if (x0 >= x1 || y0 >= y1) return RECT{0, 0, 0, 0};
  int left, right, top, bottom;
  // Touched can binary-search with partition_point because columnFirst and columnEnd never
  // decrease. The indices it returns are relative to the view, hence the offsets below.
  Touched(layout.columnFirst, layout.columnEnd, x0, x1, &left, &right);
  Touched(layout.rowFirst, layout.rowEnd, y0, y1, &top, &bottom);
  if (left >= right || top >= bottom) return RECT{0, 0, 0, 0};
  return RECT{layout.view.left + left, layout.view.top + top, layout.view.left + right, layout.view.top + bottom};
}

bool DeviceAt(const FrameLayout& layout, int x, int y, int* deviceX, int* deviceY) {
  const int w = int(layout.columnFirst.size()), h = int(layout.rowFirst.size());
  const int ox = x - layout.view.left, oy = y - layout.view.top;
  const bool inside = ox >= 0 && oy >= 0 && ox < w && oy < h;
  // Clamping keeps the indices inside the spans for points off the picture; for those points the
  // edge assignments below replace the result. Shrunk, a span [2,5) gives device pixel 3.
  const std::size_t cx = std::size_t(std::clamp(ox, 0, w - 1)), cy = std::size_t(std::clamp(oy, 0, h - 1));
  // The middle of what the pixel shows: the one device pixel when enlarged.
  *deviceX = (layout.columnFirst[cx] + layout.columnEnd[cx] - 1) / 2;
  *deviceY = (layout.rowFirst[cy] + layout.rowEnd[cy] - 1) / 2;
  // Past the picture: its very edge.
  if (ox < 0) *deviceX = 0;
  if (oy < 0) *deviceY = 0;
  if (ox >= w) *deviceX = layout.deviceWidth - 1;
  if (oy >= h) *deviceY = layout.deviceHeight - 1;
  return inside;
}

namespace {

RECT Joined(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

long long Area(const RECT& r) { return static_cast<long long>(r.right - r.left) * (r.bottom - r.top); }

}  // namespace

void AddDamage(RECT* damage, std::size_t* count, std::size_t capacity, const RECT& painted) {
  if (painted.left >= painted.right || painted.top >= painted.bottom || capacity == 0) return;
  for (std::size_t i = 0; i < *count; ++i) {
    RECT& d = damage[i];
    // The <= tests also join rectangles that only share an edge. The search stops at the first
    // match, so a rectangle grown here is not checked again against the others.
    if (painted.left <= d.right && d.left <= painted.right && painted.top <= d.bottom && d.top <= painted.bottom) {
      d = Joined(d, painted);
      return;
    }
  }
  if (*count < capacity) {
    damage[(*count)++] = painted;
    return;
  }
  // Too many apart: one rectangle grows, by as little as it can.
  std::size_t best = 0;
  long long bestGrowth = -1;
  for (std::size_t i = 0; i < *count; ++i) {
    const long long growth = Area(Joined(damage[i], painted)) - Area(damage[i]);
    // Only strictly smaller growth replaces the current best, so on a tie the earliest rectangle
    // wins.
    if (bestGrowth < 0 || growth < bestGrowth) {
      best = i;
      bestGrowth = growth;
    }
  }
  damage[best] = Joined(damage[best], painted);
}

std::size_t ChangedParts(const Surface& frame, Surface& shown, const RECT& painted, RECT* parts, std::size_t capacity) {
  // Mismatched sizes or no room give 0 parts and leave `shown` untouched.
  if (capacity == 0 || shown.width != frame.width || shown.height != frame.height) return 0;
  const int x0 = std::max(0, int(painted.left)), x1 = std::min(frame.width, int(painted.right));
  const int y0 = std::max(0, int(painted.top)), y1 = std::min(frame.height, int(painted.bottom));
  if (x0 >= x1 || y0 >= y1) return 0;
  auto join = [](RECT& into, const RECT& r) {
    into.left = std::min(into.left, r.left);
    into.top = std::min(into.top, r.top);
    into.right = std::max(into.right, r.right);
    into.bottom = std::max(into.bottom, r.bottom);
  };
  std::size_t count = 0;
  for (int top = y0; top < y1; top += kChangeBandRows) {
    const int bottom = std::min(y1, top + kChangeBandRows);
    // The part starts inverted, with left at x1 and right at x0, so the first changed row's min
    // and max set it. Its top stays -1 while no row of the band has changed.
    RECT part{x1, -1, x0, -1};
    for (int y = top; y < bottom; ++y) {
      const std::uint32_t* now = frame.Row(y) + x0;
      std::uint32_t* was = shown.Row(y) + x0;
      const int n = x1 - x0;
      // memcmp passes over equal rows quickly. Once it finds a difference, both scans below are
      // sure to stop inside the row.
      if (std::memcmp(now, was, std::size_t(n) * 4) == 0) continue;
      int l = 0, r = n - 1;
      while (now[l] == was[l]) ++l;
      while (now[r] == was[r]) --r;
      // Only the changed stretch is copied into `shown`, so a second call on the same frame finds
      // nothing.
      std::memcpy(was + l, now + l, std::size_t(r - l + 1) * 4);
      part.left = std::min(part.left, LONG(x0 + l));
      part.right = std::max(part.right, LONG(x0 + r + 1));
      if (part.top < 0) part.top = y;
      part.bottom = y + 1;
    }
    if (part.top < 0) continue;
    RECT* last = count > 0 ? &parts[count - 1] : nullptr;
    // Bands are consecutive, so last->bottom >= part.top holds only when the last part ended on
    // the row just above this part's first changed row. If their columns also overlap, the two are
    // one change running down and are joined.
    if (last && last->bottom >= part.top && last->left < part.right && part.left < last->right) {
      join(*last, part);  // the same change going on down
    } else if (count == capacity) {
      join(*last, part);
    } else {
      parts[count++] = part;
    }
  }
  return count;
}

void ScaleFrame(const Surface& frame, const FrameLayout& layout, const RECT& window, std::uint32_t* out, int pitch,
                std::uint32_t alpha) {
  // A layout made for another device size would index past the frame, so nothing is drawn in that
  // case.
  if (frame.width != layout.deviceWidth || frame.height != layout.deviceHeight) return;
  const RECT& v = layout.view;
  // Only the part of `window` that lies inside the view is written; pixels of out outside it keep
  // their values.
  const int x0 = std::max(window.left, v.left), x1 = std::min(window.right, v.right);
  const int y0 = std::max(window.top, v.top), y1 = std::min(window.bottom, v.bottom);
  if (x0 >= x1 || y0 >= y1) return;
  // Shrunk, every pixel comes from Average, which carries no alpha byte. Enlarged, the nearest
  // device pixel is copied with its own top byte before alpha is or-ed in.
  const bool shrunk = int(layout.columnFirst.size()) < frame.width || int(layout.rowFirst.size()) < frame.height;
  const std::uint32_t* lastRow = nullptr;
  int lastSource = -1;
  for (int y = y0; y < y1; ++y) {
    // pitch is in bytes and x is a window coordinate, so out must point at window pixel (0, 0),
    // not at the view.
    std::uint32_t* row =
        reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) + std::size_t(y) * std::size_t(pitch));
    const std::size_t r = std::size_t(y - v.top);
    if (shrunk) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t c = std::size_t(x - v.left);
        row[x] =
            Average(frame, layout.columnFirst[c], layout.columnEnd[c], layout.rowFirst[r], layout.rowEnd[r]) | alpha;
      }
      continue;
    }
    // Enlarged: a device row shown again is copied.
    const int source = layout.rowFirst[r];
    // Enlarged, each device row shows on consecutive window rows. Every row after the first copies
    // the row just written instead of gathering the columns again.
    if (source == lastSource) {
      std::memcpy(row + x0, lastRow + x0, std::size_t(x1 - x0) * 4);
    } else {
      const std::uint32_t* in = frame.Row(source);
      const int* columns = layout.columnFirst.data();
      for (int x = x0; x < x1; ++x) row[x] = in[columns[x - v.left]] | alpha;
    }
    lastSource = source;
    lastRow = row;
  }
}

}  // namespace plat
