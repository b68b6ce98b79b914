// A fresh round for the rules' unit tests: records and gameplay globals at
// their start values, sound on so effects are recorded, and solid test
// pictures in the strip's and the items' bitmap slots.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32.h"
#include "tests/support/test_platform.h"

namespace test {

// The colour of the test picture of a slot; its top-left device pixel is
// the item key instead, so keyed and opaque drawing can be told apart.
COLORREF SlotColour(int slot);

class RoundWorld {
 public:
  // Puts the world on `mode` (1 to 7) with its play layout.
  explicit RoundWorld(int mode = 1);
  ~RoundWorld();
  RoundWorld(const RoundWorld&) = delete;
  RoundWorld& operator=(const RoundWorld&) = delete;

  // Device size of a field layer on this mode (144 x 128, doubled on 3, 4, 6, 7).
  int FieldWidth() const;
  int FieldHeight() const;
  // Cells holding `value`, in cell order.
  static std::vector<int> CellsHolding(int value);
  // Every cell but those listed becomes CellBlocked.
  static void BlockAllBut(const std::vector<int>& freeCells);
  // The effects played since the last call.
  static std::vector<int> Effects();

  int mode;
};

// The colours a round's field layers start with, told apart from any picture.
constexpr COLORREF kRoundBuffer = RGB(10, 20, 30);
constexpr COLORREF kRoundBackground = RGB(40, 50, 60);

// A round under way on the 240x320 screen: the first round of the easy game,
// a snake of four, three lives and `fruitsLeft` fruits to go, drawn onto a
// screen and the two field layers.
class RoundUnderWay : public ::testing::Test {
 protected:
  void StartRound(int fruitsLeft);

  PlatformScope scope;
  RoundWorld world{1};
  Canvas screen{240, 320, RGB(0, 0, 0)};
  Canvas buffer{144, 128, kRoundBuffer};
  Canvas background{144, 128, kRoundBackground};
};

}  // namespace test
