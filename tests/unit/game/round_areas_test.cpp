// The area of a round: the seven rounds of each area and its boss round
// belong to it; round 29 and anything outside the rounds to none.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/gameplay.h"

namespace {

struct RoundArea {
  std::int32_t round, area;
};

constexpr RoundArea kRoundAreas[] = {
    {1, 1},  {7, 1},  {8, 2},  {14, 2}, {15, 3}, {21, 3}, {22, 4}, {28, 4},
    {30, 1}, {31, 2}, {32, 3}, {33, 4}, {0, 0},  {29, 0}, {34, 0}, {-1, 0},
};

TEST(RoundAreas, EachRoundAndBossBelongsToItsAreaAndOtherRoundsToNone) {
  for (const RoundArea& c : kRoundAreas) EXPECT_EQ(AreaOfRound(c.round), c.area) << "round " << c.round;
}

}  // namespace
