// The six snake drawing helpers: which rectangle of the clean ground each
// one puts back, and where it draws its sprite, on the 240-class field and
// on the double-size one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/board.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "tests/support/field_layers.h"

namespace {

// Any device pixel a helper does not restore must still hold this colour, so a helper that puts
// back more or less ground than its listed rectangles fails at the first wrong pixel.
constexpr COLORREF kDirty = RGB(9, 9, 9);
constexpr std::int32_t kCell = 137;  // row 7, column 10: origin (80, 56)
// The origin of kCell in field pixels; every expected rectangle and draw position in kCases is
// written relative to it.
constexpr std::int32_t X = 80, Y = 56;

// One value per drawing helper under test; Draw switches on it to make the call.
enum class Helper { Moving, Offset, Leaving, TwoCells, Partial, InCell };

struct Rect {
  int x, y, w, h;
};

// One helper call and its expected outcome. Rectangles and draw positions are in field pixels and
// are scaled by the layers' factor before comparing with device pixels.
struct DrawCase {
  std::string name;
  Helper helper;
  std::int32_t id, d, k, stepPixels;
  bool shrinking, eating;
  std::vector<Rect> restored;  // empty: nothing restored
  int drawX, drawY;            // the sprite's top-left; drawX < -100: nothing drawn
};

// The globals are set before the call because the helpers read them: the same right-moving head at
// offset 3 restores from X + 2 normally but from X + 1 while shrinking. The helpers take their
// arguments in different orders, and the offset and in-cell helpers take fewer.
void Draw(const DrawCase& c, test::SnakeLayers& layers) {
  StepPixels = c.stepPixels;
  ShrinkNow = c.shrinking ? 1 : 0;
  Eating = c.eating ? 1 : 0;
  HDC b = layers.buffer(), g = layers.background(), s = layers.sheet();
  switch (c.helper) {
    case Helper::Moving:
      DrawSnakeSpriteMoving(c.id, c.d, c.k, kCell, b, g, s);
      break;
    case Helper::Offset:
      DrawSnakeSpriteOffset(c.k, c.id, c.d, kCell, b, s);
      break;
    case Helper::Leaving:
      DrawSnakeSpriteLeaving(c.id, c.d, c.k, kCell, b, g, s);
      break;
    case Helper::TwoCells:
      DrawCornerSpriteTwoCells(c.id, c.d, kCell, b, g, s);
      break;
    case Helper::Partial:
      DrawCornerSpritePartial(c.id, c.d, kCell, b, g, s);
      break;
    case Helper::InCell:
      DrawSnakeSpriteInCell(c.id, kCell, b, g, s);
      break;
  }
}

// Every case starts from a world reset at speed 1. TearDown clears the StepPixels, ShrinkNow and
// Eating values Draw set, so they do not leak into the next case.
class SnakeDrawHelpers : public ::testing::TestWithParam<DrawCase> {
 protected:
  void SetUp() override { test::ResetSnakeWorld(1); }
  void TearDown() override { ResetGameplayState(); }
};

TEST_P(SnakeDrawHelpers, RestoresExactlyItsRectangleAndDrawsWhereItShould) {
  const DrawCase& c = GetParam();
  // Each case runs at both field sizes; the factor maps one field pixel to f by f device pixels.
  for (int mode : {1, 3}) {
    SCOPED_TRACE("screen mode " + std::to_string(mode));
    {
      // Sprites that draw nothing leave only the ground they put back.
      test::SnakeLayers layers(mode, true);
      // Starting from a known non-ground colour makes any restored pixel visible.
      layers.FillBuffer(kDirty);
      Draw(c, layers);
      const int f = layers.factor();
      test::Canvas& buf = layers.bufferCanvas();
      // Every device pixel is checked, not just the rectangles. ASSERT stops at the first mismatch
      // rather than reporting thousands. Example: HeadRightTrailsOneAtSpeed1 restores field x 82
      // to 89 and y 56 to 63, so device x from 82f up to but not including 90f must match the
      // ground.
      for (int y = 0; y < buf.height; ++y)
        for (int x = 0; x < buf.width; ++x) {
          bool inside = false;
          for (const Rect& r : c.restored)
            inside |= x >= r.x * f && x < (r.x + r.w) * f && y >= r.y * f && y < (r.y + r.h) * f;
          ASSERT_EQ(buf.At(x, y), inside ? test::SnakeLayers::Ground(x, y) : kDirty) << "device pixel " << x << "," << y;
        }
    }
    {
      // Real sprites this time: exactly one sprite, with the case's id at (drawX, drawY), must be
      // recorded. When drawX is below -100, nothing may be recorded.
      test::SnakeLayers layers(mode);
      Draw(c, layers);
      const std::vector<test::SnakeLayers::Seen> seen = layers.SeenSprites();
      if (c.drawX < -100) {
        EXPECT_TRUE(seen.empty()) << test::DescribeSprites(seen);
      } else {
        const std::vector<test::SnakeLayers::Seen> want{{c.id, c.drawX, c.drawY}};
        EXPECT_EQ(seen, want) << test::DescribeSprites(seen);
      }
    }
  }
}

// For trailing pieces, the restored square begins the trail length behind the draw point. At speed
// 1 that is one pixel (X + 2 against X + 3), two while shrinking. At speed 2 it is two pixels (Y -
// 4 against Y - 6), and at speed 4 it is four (Y against Y + 4).
const DrawCase kCases[] = {
    {"HeadRightTrailsOneAtSpeed1", Helper::Moving, 5001, DirRight, 3, 1, false, false, {{X + 2, Y, 8, 8}}, X + 3, Y},
    {"HeadRightTrailsTwoWhileShrinking", Helper::Moving, 5001, DirRight, 3, 1, true, false, {{X + 1, Y, 8, 8}}, X + 3, Y},
    {"HeadUpTrailsTwoAtSpeed2", Helper::Moving, 5000, DirUp, 6, 2, false, false, {{X, Y - 4, 8, 8}}, X, Y - 6},
    {"HeadDownTrailsFourAtSpeed4", Helper::Moving, 5002, DirDown, 4, 4, false, false, {{X, Y, 8, 8}}, X, Y + 4},
    {"TailLeftTrails", Helper::Moving, 5014, DirLeft, 5, 1, false, false, {{X - 4, Y, 8, 8}}, X - 5, Y},
    {"BodyRestoresItsOwnSquare", Helper::Moving, 5006, DirRight, 3, 4, true, false, {{X + 3, Y, 8, 8}}, X + 3, Y},
    {"CrashedHeadRestoresItsOwnSquare", Helper::Moving, 5191, DirRight, 8, 2, false, false, {{X + 8, Y, 8, 8}}, X + 8, Y},
    {"GrowPieceRestoresItsOwnSquare", Helper::Moving, 5202, DirUp, 11, 2, true, false, {{X, Y - 11, 8, 8}}, X, Y - 11},
    // Only the vertical grow piece is in the range that restores its own square.
    {"HorizontalGrowPieceTrails", Helper::Moving, 5203, DirRight, 10, 2, true, false, {{X + 6, Y, 8, 8}}, X + 10, Y},
    {"NoDirectionDrawsNothing", Helper::Moving, 5001, 5, 3, 1, false, false, {}, -1000, 0},
    {"OverlayLeft", Helper::Offset, 5209, DirLeft, 4, 1, false, false, {}, X - 4, Y},
    {"OverlayUp", Helper::Offset, 5211, DirUp, 3, 1, false, false, {}, X, Y - 5},
    {"OverlayRight", Helper::Offset, 5208, DirRight, 5, 1, false, false, {}, X + 5, Y},
    {"OverlayDown", Helper::Offset, 5210, DirDown, 4, 1, false, false, {}, X, Y + 4},
    {"LeavingUp", Helper::Leaving, 5051, DirUp, 2, 1, false, false, {{X, Y, 8, 6}}, X, Y - 2},
    {"LeavingRight", Helper::Leaving, 5124, DirRight, 5, 1, false, false, {{X + 5, Y, 3, 8}}, X + 5, Y},
    {"LeavingDown", Helper::Leaving, 5081, DirDown, 1, 1, false, false, {{X, Y + 1, 8, 7}}, X, Y + 1},
    {"LeavingLeftReachesIntoTheCellBehind", Helper::Leaving, 5161, DirLeft, 3, 1, false, false, {{X, Y, 11, 8}}, X - 3, Y},
    {"TwoCellsUp", Helper::TwoCells, 5116, DirUp, 0, 1, false, false, {{X, Y - 8, 8, 16}}, X, Y - 8},
    {"TwoCellsRight", Helper::TwoCells, 5036, DirRight, 0, 1, false, false, {{X, Y, 16, 8}}, X, Y},
    {"TwoCellsDown", Helper::TwoCells, 5139, DirDown, 0, 1, false, false, {{X, Y, 8, 16}}, X, Y},
    {"TwoCellsLeft", Helper::TwoCells, 5044, DirLeft, 0, 1, false, false, {{X - 8, Y, 16, 8}}, X - 8, Y},
    {"PartialWithoutEatingIsTwoCells", Helper::Partial, 5113, DirUp, 0, 1, false, false, {{X, Y - 8, 8, 16}}, X, Y - 8},
    {"PartialUpFirstFrame", Helper::Partial, 5112, DirUp, 0, 1, false, true, {{X, Y + 3, 8, 5}}, X, Y - 8},
    {"PartialUpSecondAnimationThirdFrame", Helper::Partial, 5153, DirUp, 0, 1, false, true, {{X, Y + 1, 8, 7}}, X, Y - 8},
    {"PartialUpFifthFrame", Helper::Partial, 5116, DirUp, 0, 1, false, true, {{X, Y - 8, 8, 16}}, X, Y - 8},
    {"PartialRightSecondFrame", Helper::Partial, 5033, DirRight, 0, 1, false, true, {{X, Y, 6, 8}}, X, Y},
    {"PartialRightSecondAnimationFourthFrame", Helper::Partial, 5076, DirRight, 0, 1, false, true, {{X, Y, 8, 8}}, X, Y},
    {"PartialRightLaterFrameOfTheSecondAnimation", Helper::Partial, 5078, DirRight, 0, 1, false, true, {{X, Y, 16, 8}}, X, Y},
    {"PartialDownThirdFrame", Helper::Partial, 5137, DirDown, 0, 1, false, true, {{X, Y, 8, 7}}, X, Y},
    {"PartialLeftFirstFrame", Helper::Partial, 5040, DirLeft, 0, 1, false, true, {{X + 3, Y, 5, 8}}, X - 8, Y},
    {"PartialLeftSecondAnimationSecondFrame", Helper::Partial, 5097, DirLeft, 0, 1, false, true, {{X + 2, Y, 6, 8}}, X - 8, Y},
    {"PartialBelowTheListedIdsOnlyDraws", Helper::Partial, 5100 - 70, DirRight, 0, 1, false, true, {}, X, Y},
    {"InCell", Helper::InCell, 5030, 0, 0, 1, false, false, {{X, Y, 8, 8}}, X, Y},
};

// Each instance is named after its case, so the names must stay unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, SnakeDrawHelpers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

// Cell 144 is column 17 of row 7, at 17 × 8 = 136. Cell 145 begins row 8 at x 0 and y 64, which
// shows that cells run across a row and then wrap to the next.
TEST(SnakeDrawHelpersCell, TheLastColumnLiesAtX136) {
  test::ResetSnakeWorld(1);
  test::SnakeLayers layers(1);
  DrawSnakeSpriteInCell(5024, 144, layers.buffer(), layers.background(), layers.sheet());
  const std::vector<test::SnakeLayers::Seen> want{{5024, 136, 56}};
  EXPECT_EQ(layers.SeenSprites(), want);
  // Clearing the buffer first means only the second draw is recorded.
  layers.ClearBuffer();
  DrawSnakeSpriteInCell(5024, 145, layers.buffer(), layers.background(), layers.sheet());
  const std::vector<test::SnakeLayers::Seen> next{{5024, 0, 64}};
  EXPECT_EQ(layers.SeenSprites(), next);
}

}  // namespace
