// Scaling the device screen into the window: the picture's place, the even
// spread of in-between scales, clicks mapped back, and a present of the
// changed rectangles alone giving the same window as a whole one.
#include "platform/frame_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using plat::FrameLayout;
using plat::Surface;

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// The seven screens the game supports.
struct Size {
  int width, height;
};
constexpr Size kScreens[] = {{240, 320}, {320, 240}, {240, 240}, {320, 320}, {480, 640}, {640, 480}, {480, 480}};

std::string Name(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// A frame of scattered colours, different for each seed.
Surface Noise(int width, int height, std::uint32_t seed) {
  Surface s(width, height);
  std::uint32_t v = seed * 2654435761u + 1;
  for (std::uint32_t& p : s.pixels) {
    v = v * 1664525u + 1013904223u;
    p = v >> 8;
  }
  return s;
}

// A whole window's pixels (XRGB), black around the picture.
struct Window {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Window(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h, kBlack) {}
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  void Scale(const Surface& frame, const FrameLayout& layout, const RECT& rect) {
    plat::ScaleFrame(frame, layout, rect, pixels.data(), width * 4, 0);
  }
};

TEST(FrameLayout, FillsTheWindowInWholeStepsOrEvenInBetweenOnes) {
  struct Case {
    int deviceW, deviceH, outW, outH;
    RECT view;
  };
  const Case cases[] = {
      {240, 320, 900, 600, {225, 0, 675, 600}},   // 1.875: the full height, not 1x in black
      {480, 640, 1200, 900, {262, 0, 937, 900}},  // 1.40625
      {240, 320, 470, 620, {2, 0, 467, 620}},     // just short of 2x: in between, not 1x
      {240, 320, 800, 660, {160, 10, 640, 650}},  // 2x fills 97% of the fitting size: whole steps
      {240, 320, 480, 640, {0, 0, 480, 640}},     // exactly 2x
      {240, 320, 260, 330, {10, 5, 250, 325}},    // 1x fills 97%
      {240, 320, 200, 200, {25, 0, 175, 200}},    // smaller: shrunk to fit
      {640, 480, 320, 100, {93, 0, 226, 100}},    // much smaller
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.deviceW, c.deviceH) + " in " + Name(c.outW, c.outH));
    const FrameLayout l = plat::LayOutFrame(c.deviceW, c.deviceH, c.outW, c.outH);
    EXPECT_EQ(l.view.left, c.view.left);
    EXPECT_EQ(l.view.top, c.view.top);
    EXPECT_EQ(l.view.right, c.view.right);
    EXPECT_EQ(l.view.bottom, c.view.bottom);
  }
}

// Each device pixel is n or n + 1 window pixels wide at scale n.x, in order.
TEST(FrameLayout, InBetweenScalesSpreadThePixelsEvenly) {
  for (const Size& d : kScreens)
    for (const Size& w : {Size{d.width * 15 / 8, d.height * 15 / 8}, Size{d.width * 3 / 2 + 50, d.height * 3 / 2},
                          Size{d.width * 29 / 10, d.height * 29 / 10}}) {
      SCOPED_TRACE(Name(d.width, d.height) + " in " + Name(w.width, w.height));
      const FrameLayout l = plat::LayOutFrame(d.width, d.height, w.width, w.height);
      const int viewW = l.view.right - l.view.left;
      ASSERT_GT(viewW, d.width);
      std::vector<int> shown(std::size_t(d.width), 0);
      int last = 0;
      for (int x = 0; x < viewW; ++x) {
        const int c = l.columnFirst[std::size_t(x)];
        ASSERT_GE(c, last) << "columns in order";
        last = c;
        ++shown[std::size_t(c)];
      }
      const int narrow = viewW / d.width;
      for (int c = 0; c < d.width; ++c) {
        EXPECT_GE(shown[std::size_t(c)], narrow) << "column " << c;
        EXPECT_LE(shown[std::size_t(c)], narrow + 1) << "column " << c;
      }
    }
}

// A click on a window pixel reaches the device pixel that pixel shows.
TEST(FrameLayout, ClicksMapBackToThePixelShownAtEveryScale) {
  const Size windows[] = {{900, 600}, {480, 640}, {1000, 1000}, {517, 389}, {200, 200}, {100, 130}};
  for (const Size& d : {kScreens[0], kScreens[5]})
    for (const Size& w : windows) {
      SCOPED_TRACE(Name(d.width, d.height) + " in " + Name(w.width, w.height));
      const FrameLayout l = plat::LayOutFrame(d.width, d.height, w.width, w.height);
      const bool shrunk = l.view.right - l.view.left < d.width;
      // Every device pixel its own colour: the window shows which one it is.
      Surface frame(d.width, d.height);
      for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = std::uint32_t(i);
      Window window(w.width, w.height);
      window.Scale(frame, l, l.view);
      int wrong = 0;
      for (int y = l.view.top; y < l.view.bottom; ++y)
        for (int x = l.view.left; x < l.view.right; ++x) {
          int dx = -1, dy = -1;
          ASSERT_TRUE(plat::DeviceAt(l, x, y, &dx, &dy));
          ASSERT_TRUE(dx >= 0 && dx < d.width && dy >= 0 && dy < d.height);
          if (shrunk) {
            // Averaged: the pixel clicked is one of those the window pixel covers.
            const std::size_t c = std::size_t(x - l.view.left), r = std::size_t(y - l.view.top);
            wrong += dx < l.columnFirst[c] || dx >= l.columnEnd[c] || dy < l.rowFirst[r] || dy >= l.rowEnd[r];
          } else {
            wrong += window.At(x, y) != frame.Row(dy)[dx];
          }
        }
      EXPECT_EQ(wrong, 0);
      // Outside the picture: not on the screen, and the nearest edge pixel for a drag.
      int dx = 0, dy = 0;
      EXPECT_FALSE(plat::DeviceAt(l, l.view.left - 1, l.view.top - 1, &dx, &dy) && l.view.left > 0);
      EXPECT_FALSE(plat::DeviceAt(l, w.width, w.height, &dx, &dy));
      EXPECT_EQ(dx, d.width - 1);
      EXPECT_EQ(dy, d.height - 1);
    }
}

// Presenting only the changed rectangles leaves the window exactly as a
// whole present of the new frame does, at whole, in-between and shrunk scales.
TEST(FrameLayout, ChangedRectanglesAloneGiveTheWholeFramesPicture) {
  for (const Size& d : kScreens) {
    const Size windows[] = {{d.width * 2, d.height * 2 + 30},
                            {d.width * 13 / 8, d.height * 13 / 8},
                            {d.width * 3 + 17, d.height * 5 / 2},
                            {d.width * 5 / 7, d.height * 5 / 7}};
    const RECT changes[] = {
        {0, 0, 1, 1},                                            // a corner pixel
        {d.width - 1, d.height - 1, d.width, d.height},          // the other corner
        {37, 41, 38, 97},                                        // a one-pixel column
        {5, 100, d.width - 3, 101},                              // a one-pixel row
        {d.width / 3, d.height / 4, d.width / 2, d.height / 2},  // a block
        {d.width - 20, 0, d.width, d.height},                    // along the right edge
    };
    for (const Size& w : windows) {
      SCOPED_TRACE(Name(d.width, d.height) + " in " + Name(w.width, w.height));
      const FrameLayout l = plat::LayOutFrame(d.width, d.height, w.width, w.height);
      const Surface before = Noise(d.width, d.height, 1);
      Surface after = before;
      const Surface fresh = Noise(d.width, d.height, 2);
      for (const RECT& r : changes)
        for (int y = r.top; y < r.bottom; ++y)
          for (int x = r.left; x < r.right; ++x) after.Row(y)[x] = fresh.Row(y)[x];

      Window damaged(w.width, w.height), narrowed(w.width, w.height), whole(w.width, w.height);
      damaged.Scale(before, l, l.view);
      for (const RECT& r : changes) damaged.Scale(after, l, plat::WindowRectOf(l, r));
      // The same change painted as one whole-screen rectangle, narrowed to what differs.
      narrowed.Scale(before, l, l.view);
      Surface shown = before;
      std::array<RECT, 8> parts{};
      const std::size_t found = plat::ChangedParts(after, shown, RECT{0, 0, d.width, d.height}, parts.data(), 8);
      for (std::size_t i = 0; i < found; ++i) narrowed.Scale(after, l, plat::WindowRectOf(l, parts[i]));
      whole.Scale(after, l, l.view);
      int differ = 0;
      for (std::size_t i = 0; i < whole.pixels.size(); ++i) differ += damaged.pixels[i] != whole.pixels[i];
      EXPECT_EQ(differ, 0);
      EXPECT_TRUE(narrowed.pixels == whole.pixels) << "narrowed to the changed parts";
      // And nothing outside the changed rectangles' window rectangles moved.
      Window untouched(w.width, w.height);
      untouched.Scale(before, l, l.view);
      std::vector<RECT> sent;
      for (const RECT& r : changes) sent.push_back(plat::WindowRectOf(l, r));
      int outside = 0;
      for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) {
          bool inChange = false;
          for (const RECT& o : sent) inChange |= x >= o.left && x < o.right && y >= o.top && y < o.bottom;
          outside += !inChange && untouched.At(x, y) != whole.At(x, y);
        }
      EXPECT_EQ(outside, 0) << "a changed device pixel showed outside its window rectangle";
    }
  }
}

// A paint that redraws the whole field for a step of the snake changes two
// small places: only those two go to the window, and the shown picture follows.
TEST(FrameLayout, APaintNarrowsToThePlacesThatChanged) {
  const Surface before = Noise(480, 640, 3);
  Surface after = before, shown = before;
  const RECT head{10, 10, 18, 18}, tail{400, 600, 408, 608};
  for (const RECT& r : {head, tail})
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) after.Row(y)[x] ^= 0x808080;
  std::array<RECT, 4> parts{};
  const std::size_t found = plat::ChangedParts(after, shown, RECT{0, 0, 480, 640}, parts.data(), parts.size());
  ASSERT_EQ(found, 2u);
  for (std::size_t i = 0; i < found; ++i) {
    const RECT& expected = i == 0 ? head : tail;
    EXPECT_EQ(parts[i].left, expected.left);
    EXPECT_EQ(parts[i].top, expected.top);
    EXPECT_EQ(parts[i].right, expected.right);
    EXPECT_EQ(parts[i].bottom, expected.bottom);
  }
  EXPECT_TRUE(shown.pixels == after.pixels);
  // Nothing changed since: nothing to send.
  EXPECT_EQ(plat::ChangedParts(after, shown, RECT{0, 0, 480, 640}, parts.data(), parts.size()), 0u);
  // More places than room: the last part grows round the rest, and still all are covered.
  Surface dotted = after;
  for (int y = 0; y < 640; y += 40) dotted.Row(y)[(y * 7) % 480] ^= 0xFFFFFF;
  const std::size_t few = plat::ChangedParts(dotted, shown, RECT{0, 0, 480, 640}, parts.data(), parts.size());
  ASSERT_EQ(few, parts.size());
  for (int y = 0; y < 640; y += 40) {
    bool covered = false;
    for (const RECT& r : parts)
      covered |= (y * 7) % 480 >= r.left && (y * 7) % 480 < r.right && y >= r.top && y < r.bottom;
    EXPECT_TRUE(covered) << "row " << y;
  }
  EXPECT_TRUE(shown.pixels == dotted.pixels);
}

// Shrunk, a window pixel shows the average of those it covers: a line one
// device pixel wide stays visible instead of falling between two samples.
TEST(FrameLayout, ShrunkScreensAverageSoThinLinesStay) {
  Surface frame(240, 320, kWhite);
  constexpr int kLineColumn = 101;
  for (int y = 0; y < 320; ++y) frame.Row(y)[kLineColumn] = kBlack;
  const FrameLayout l = plat::LayOutFrame(240, 320, 150, 200);
  Window window(150, 200);
  window.Scale(frame, l, l.view);
  const RECT line = plat::WindowRectOf(l, RECT{kLineColumn, 0, kLineColumn + 1, 320});
  ASSERT_LT(line.left, line.right);
  for (int y = l.view.top; y < l.view.bottom; ++y) {
    bool grey = false;
    for (int x = line.left; x < line.right; ++x) grey |= window.At(x, y) != kWhite && window.At(x, y) != kBlack;
    ASSERT_TRUE(grey) << "row " << y;
  }
  EXPECT_EQ(window.At(l.view.left, l.view.top), kWhite);
}

// Painted rectangles gather in a few: touching ones join, ones apart stay
// apart, and when all are taken the new one joins where it adds least, so
// two far corners never grow into the whole screen.
TEST(FrameLayout, PaintedRectanglesGatherWhereTheyGrowLeast) {
  struct Case {
    const char* what;
    std::vector<RECT> painted;
    std::size_t capacity;
    std::vector<RECT> expected;
  };
  const std::vector<Case> cases = {
      {"overlapping ones join", {{0, 0, 10, 10}, {5, 5, 20, 20}}, 4, {{0, 0, 20, 20}}},
      {"touching ones join", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 4, {{0, 0, 20, 10}}},
      {"ones apart stay apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, 4, {{0, 0, 10, 10}, {100, 100, 110, 110}}},
      {"an empty one adds nothing", {{0, 0, 10, 10}, {50, 50, 50, 60}}, 4, {{0, 0, 10, 10}}},
      {"when full, the nearest grows",
       {{0, 0, 10, 10}, {400, 600, 410, 610}, {12, 0, 20, 10}},
       2,
       {{0, 0, 20, 10}, {400, 600, 410, 610}}},
      {"when full, the far corner grows",
       {{0, 0, 10, 10}, {400, 600, 410, 610}, {420, 600, 430, 610}},
       2,
       {{0, 0, 10, 10}, {400, 600, 430, 610}}},
  };
  for (const Case& c : cases) {
    std::vector<RECT> damage(c.capacity);
    std::size_t count = 0;
    for (const RECT& r : c.painted) plat::AddDamage(damage.data(), &count, c.capacity, r);
    ASSERT_EQ(count, c.expected.size()) << c.what;
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(damage[i].left, c.expected[i].left) << c.what;
      EXPECT_EQ(damage[i].top, c.expected[i].top) << c.what;
      EXPECT_EQ(damage[i].right, c.expected[i].right) << c.what;
      EXPECT_EQ(damage[i].bottom, c.expected[i].bottom) << c.what;
    }
  }
}

}  // namespace
