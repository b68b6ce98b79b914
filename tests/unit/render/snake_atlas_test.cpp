// The snake sprite table and the sprite blit: every id's rectangle, the
// field factor of each screen mode, the colour key, ids without a picture
// and sprites that hang over the layer's edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/screen_layout.h"
#include "platform/win32.h"
#include "render/snake_atlas.h"
#include "tests/support/test_platform.h"

namespace {

constexpr COLORREF kKey = RGB(255, 204, 255);
constexpr COLORREF kGround = RGB(0, 0, 250);

// The sheet's layout written as runs: consecutive ids of one size on one row,
// `step` apart from `x0`.
struct SpriteRun {
  int first, last, w, h, y, x0, step;
};
const std::vector<SpriteRun>& Runs() {
  static const std::vector<SpriteRun> runs = {
      {5000, 5009, 8, 8, 0, 0, 8},      {5010, 5019, 8, 8, 8, 0, 8},      {5020, 5029, 8, 8, 16, 0, 8},
      {5030, 5031, 8, 8, 24, 0, 8},     {5032, 5035, 16, 8, 24, 16, 16},  {5036, 5040, 16, 8, 32, 0, 16},
      {5041, 5045, 16, 8, 40, 0, 16},   {5046, 5047, 16, 8, 48, 0, 16},   {5050, 5055, 8, 8, 48, 32, 8},
      {5056, 5056, 8, 8, 56, 0, 0},     {5057, 5065, 8, 16, 56, 8, 8},    {5066, 5072, 8, 16, 72, 0, 8},
      {5073, 5073, 16, 8, 72, 56, 0},   {5074, 5074, 16, 8, 80, 56, 0},   {5075, 5079, 16, 8, 88, 0, 16},
      {5080, 5080, 16, 8, 96, 0, 0},    {5081, 5087, 8, 8, 96, 16, 8},    {5088, 5088, 8, 16, 96, 72, 0},
      {5089, 5095, 8, 16, 104, 0, 8},   {5096, 5096, 16, 8, 104, 56, 0},  {5097, 5097, 16, 8, 112, 56, 0},
      {5098, 5102, 16, 8, 120, 0, 16},  {5103, 5103, 16, 8, 128, 0, 0},   {5104, 5111, 8, 16, 128, 16, 8},
      {5112, 5113, 8, 16, 136, 0, 8},   {5114, 5119, 8, 16, 144, 16, 8},  {5120, 5121, 8, 8, 144, 64, 8},
      {5122, 5123, 8, 8, 152, 0, 8},    {5124, 5125, 8, 8, 152, 64, 8},   {5126, 5126, 8, 8, 160, 0, 0},
      {5127, 5130, 16, 8, 160, 8, 16},  {5131, 5134, 16, 8, 168, 0, 16},  {5135, 5142, 8, 16, 176, 0, 8},
      {5143, 5143, 16, 8, 176, 64, 0},  {5144, 5144, 16, 8, 184, 64, 0},  {5145, 5149, 16, 8, 192, 0, 16},
      {5150, 5150, 16, 8, 200, 0, 0},   {5151, 5158, 8, 16, 200, 16, 8},  {5159, 5160, 8, 8, 208, 0, 8},
      {5161, 5165, 8, 8, 216, 0, 8},    {5166, 5167, 16, 8, 216, 40, 16}, {5168, 5172, 16, 8, 224, 0, 16},
      {5173, 5173, 16, 8, 232, 0, 0},   {5174, 5181, 8, 16, 232, 16, 8},  {5182, 5182, 16, 8, 240, 0, 0},
      {5183, 5187, 16, 8, 248, 0, 16},  {5188, 5189, 16, 8, 256, 0, 16},  {5190, 5195, 8, 8, 256, 32, 8},
      {5196, 5205, 8, 8, 264, 0, 8},    {5206, 5207, 8, 8, 272, 0, 8},    {5208, 5209, 7, 8, 272, 17, 7},
      {5210, 5210, 8, 7, 273, 32, 0},   {5211, 5211, 8, 7, 272, 40, 0},
  };
  return runs;
}

const SnakeSpriteRect& Entry(int id) { return SnakeSpriteAtlas[id - FirstSnakeSprite]; }

TEST(SnakeAtlas, EveryIdHasTheRectangleOfItsRun) {
  std::vector<bool> seen(LastSnakeSprite - FirstSnakeSprite + 1, false);
  for (const SpriteRun& run : Runs()) {
    for (int id = run.first; id <= run.last; ++id) {
      SCOPED_TRACE("sprite " + std::to_string(id));
      const SnakeSpriteRect& r = Entry(id);
      EXPECT_EQ(r.width, run.w);
      EXPECT_EQ(r.height, run.h);
      EXPECT_EQ(r.sourceX, run.x0 + (id - run.first) * run.step);
      EXPECT_EQ(r.sourceY, run.y);
      seen[id - FirstSnakeSprite] = true;
    }
  }
  // Only 5048 and 5049 are left over, and they have no picture.
  for (int id = FirstSnakeSprite; id <= LastSnakeSprite; ++id) {
    if (seen[id - FirstSnakeSprite]) continue;
    EXPECT_TRUE(id == 5048 || id == 5049) << id;
    EXPECT_EQ(Entry(id).width, 0) << id;
    EXPECT_EQ(Entry(id).height, 0) << id;
  }
}

TEST(SnakeAtlas, SizesAddUpAndRectanglesNeitherOverlapNorLeaveTheSheet) {
  int cell = 0, wide = 0, tall = 0, narrow = 0, flat = 0, none = 0;
  std::vector<int> owner(SnakeSheetWidth * SnakeSheetHeight, 0);
  for (int id = FirstSnakeSprite; id <= LastSnakeSprite; ++id) {
    const SnakeSpriteRect& r = Entry(id);
    if (r.width == 8 && r.height == 8) ++cell;
    else if (r.width == 16 && r.height == 8) ++wide;
    else if (r.width == 8 && r.height == 16) ++tall;
    else if (r.width == 7 && r.height == 8) ++narrow;
    else if (r.width == 8 && r.height == 7) ++flat;
    else if (r.width == 0 && r.height == 0) ++none;
    else ADD_FAILURE() << "odd size for " << id;
    ASSERT_GE(r.sourceX, 0);
    ASSERT_GE(r.sourceY, 0);
    ASSERT_LE(r.sourceX + r.width, SnakeSheetWidth) << id;
    ASSERT_LE(r.sourceY + r.height, SnakeSheetHeight) << id;
    for (int y = r.sourceY; y < r.sourceY + r.height; ++y)
      for (int x = r.sourceX; x < r.sourceX + r.width; ++x) {
        int& o = owner[y * SnakeSheetWidth + x];
        EXPECT_EQ(o, 0) << id << " overlaps " << o << " at " << x << "," << y;
        o = id;
      }
  }
  EXPECT_EQ(cell, 78);
  EXPECT_EQ(wide, 64);
  EXPECT_EQ(tall, 64);
  EXPECT_EQ(narrow, 2);
  EXPECT_EQ(flat, 2);
  EXPECT_EQ(none, 2);
}

// A sheet whose every pixel tells where it came from: red = x, green = the
// low bits of y, blue = the high bits of y plus one (never the key).
COLORREF SheetColour(int x, int y) { return RGB(x & 0xFF, y & 0xFF, (y >> 8) + 1); }

class DrawSnakeSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedMode = ScreenMode;
    savedX = ScaleX;
    savedY = ScaleY;
  }
  void TearDown() override {
    ScreenMode = savedMode;
    ScaleX = savedX;
    ScaleY = savedY;
    for (auto& s : sheets) {
      SelectObject(s.dc, s.previous);
      DeleteDC(s.dc);
      DeleteObject(s.bitmap);
    }
  }

  // The screen mode's globals as start-up sets them.
  static void SetMode(int mode) {
    ScreenMode = mode;
    const double scale = (mode == 3 || mode == 4 || mode == 6) ? 2.0 : 1.0;
    ScaleX = scale;
    ScaleY = scale;
  }

  struct Sheet {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previous;
  };
  // The sheet of the field's class, selected into a memory context as the
  // play painter keeps it; `keyAt` pixels are the key colour.
  HDC MakeSheet(int factor, const std::vector<POINT>& keyAt = {}) {
    HBITMAP bitmap = test::MakeBitmap(SnakeSheetWidth * factor, SnakeSheetHeight * factor, [&](int x, int y) {
      for (const POINT& p : keyAt)
        if (p.x == x && p.y == y) return kKey;
      return SheetColour(x, y);
    });
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    sheets.push_back({dc, bitmap, previous});
    return dc;
  }

  // Checks that the device rectangle (x, y, w, h) of the target holds the
  // sheet's pixels from (sx, sy) and that nothing else changed.
  static void ExpectCopied(const test::Canvas& target, int x, int y, int w, int h, int sx, int sy) {
    for (int ty = 0; ty < target.height; ++ty) {
      for (int tx = 0; tx < target.width; ++tx) {
        const bool inside = tx >= x && tx < x + w && ty >= y && ty < y + h;
        const COLORREF want = inside ? SheetColour(sx + tx - x, sy + ty - y) : kGround;
        ASSERT_EQ(target.At(tx, ty), want) << "at " << tx << "," << ty;
      }
    }
  }

  int savedMode = 0;
  double savedX = 1.0, savedY = 1.0;
  std::vector<Sheet> sheets;
};

TEST_F(DrawSnakeSpriteTest, IdsWithoutAPictureDrawNothing) {
  for (int mode : {1, 3, 7}) {
    SetMode(mode);
    HDC sheet = MakeSheet(mode == 1 ? 1 : 2);
    for (int id : {5048, 5049, 4999, 5212, 0, -5000, 6000}) {
      test::Canvas target(64, 64, kGround);
      DrawSnakeSprite(id, 8, 8, target.dc, sheet);
      EXPECT_EQ(target.Count(kGround), 64 * 64) << "id " << id << " on mode " << mode;
    }
  }
}

TEST_F(DrawSnakeSpriteTest, HeadUpOnTheDoubleSizeField) {
  SetMode(3);
  HDC sheet = MakeSheet(2);
  test::Canvas target(80, 80, kGround);
  DrawSnakeSprite(5000, 16, 24, target.dc, sheet);
  ExpectCopied(target, 32, 48, 16, 16, 0, 0);
}

TEST_F(DrawSnakeSpriteTest, MouthOverlayOnThe320SquareScreenIsDoubledAlthoughItsScaleIsOne) {
  SetMode(7);
  ASSERT_EQ(ScaleX, 1.0);
  HDC sheet = MakeSheet(2);
  test::Canvas target(40, 40, kGround);
  DrawSnakeSprite(5211, 0, 0, target.dc, sheet);
  ExpectCopied(target, 0, 0, 16, 14, 80, 544);
}

TEST_F(DrawSnakeSpriteTest, TallTailCornerOnThe240Field) {
  SetMode(1);
  HDC sheet = MakeSheet(1);
  test::Canvas target(32, 32, kGround);
  DrawSnakeSprite(5057, 8, 0, target.dc, sheet);
  ExpectCopied(target, 8, 0, 8, 16, 8, 56);
}

// Every sprite on every field factor lands at its position times the factor
// with its own size, copied unstretched from its rectangle times the factor.
TEST_F(DrawSnakeSpriteTest, EverySpriteOnEveryModeCopiesItsRectangleAtTheFieldFactor) {
  for (int mode = 1; mode <= 7; ++mode) {
    SetMode(mode);
    const int f = (mode == 3 || mode == 4 || mode == 6 || mode == 7) ? 2 : 1;
    HDC sheet = MakeSheet(f);
    for (int id = FirstSnakeSprite; id <= LastSnakeSprite; ++id) {
      const SnakeSpriteRect& r = Entry(id);
      if (r.width == 0) continue;
      SCOPED_TRACE("sprite " + std::to_string(id) + " on mode " + std::to_string(mode));
      test::Canvas target(24 * f + 8, 24 * f + 8, kGround);
      DrawSnakeSprite(id, 5, 3, target.dc, sheet);
      ExpectCopied(target, 5 * f, 3 * f, r.width * f, r.height * f, r.sourceX * f, r.sourceY * f);
      if (HasFatalFailure()) return;
    }
  }
}

TEST_F(DrawSnakeSpriteTest, KeyPixelsOfTheSheetLeaveTheFieldShowing) {
  SetMode(1);
  // Two key pixels inside the rectangle of 5006 (48, 0).
  HDC sheet = MakeSheet(1, {{50, 1}, {55, 7}});
  test::Canvas target(16, 16, kGround);
  DrawSnakeSprite(5006, 0, 0, target.dc, sheet);
  EXPECT_EQ(target.At(2, 1), kGround);
  EXPECT_EQ(target.At(7, 7), kGround);
  EXPECT_EQ(target.At(3, 1), SheetColour(51, 1));
  EXPECT_EQ(target.Count(kGround), 16 * 16 - 8 * 8 + 2);
}

TEST_F(DrawSnakeSpriteTest, SpritesOverTheTopOrLeftEdgeAreClipped) {
  struct Case {
    int mode, id, x, y;
  };
  for (Case c : {Case{1, 5001, -3, -5}, Case{3, 5001, -3, -5}, Case{7, 5112, -2, -9}, Case{2, 5036, -15, 0}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " sprite " + std::to_string(c.id));
    SetMode(c.mode);
    const int f = (c.mode == 1 || c.mode == 2 || c.mode == 5) ? 1 : 2;
    HDC sheet = MakeSheet(f);
    const SnakeSpriteRect& r = Entry(c.id);
    test::Canvas target(40, 40, kGround);
    DrawSnakeSprite(c.id, c.x, c.y, target.dc, sheet);
    // The visible part is the sprite's lower right, where it lies on the layer.
    const int x0 = c.x * f, y0 = c.y * f;
    for (int ty = 0; ty < target.height; ++ty) {
      for (int tx = 0; tx < target.width; ++tx) {
        const bool inside = tx >= x0 && tx < x0 + r.width * f && ty >= y0 && ty < y0 + r.height * f;
        const COLORREF want =
            inside ? SheetColour(r.sourceX * f + tx - x0, r.sourceY * f + ty - y0) : kGround;
        ASSERT_EQ(target.At(tx, ty), want) << "at " << tx << "," << ty;
      }
    }
  }
}

}  // namespace
