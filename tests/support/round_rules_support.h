// A fresh round for the rules' unit tests: records and gameplay globals at
// their start values, sound on so effects are recorded, and solid test
// pictures in the strip's and the items' bitmap slots.
#pragma once

#include <vector>

#include "platform/win32.h"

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

}  // namespace test
