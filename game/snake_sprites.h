// Which snake sprite shows which piece: the ids of the snake sheet by role,
// and the small tables that pick a frame by direction, turn kind and offset.
// Tables are indexed by direction (1 to 4) or turn kind (1 to 8); element 0
// is unused.
#pragma once

#include <cstdint>

#include "app/board.h"

// Plain heads, moving up, right, down, left: SpriteHeadUp + direction - 1.
constexpr std::int32_t SpriteHeadUp = 5000;
// Straight body pieces, frames A and B.
constexpr std::int32_t SpriteBodyVerticalA = 5004;
constexpr std::int32_t SpriteBodyVerticalB = 5005;
constexpr std::int32_t SpriteBodyHorizontalA = 5006;
constexpr std::int32_t SpriteBodyHorizontalB = 5007;
// Tails moving up, right, down, left: frame A at SpriteTailUpA + 2 (d - 1).
constexpr std::int32_t SpriteTailUpA = 5008;
// Heads looking aside while a turn is requested.
constexpr std::int32_t SpriteHeadUpLookLeft = 5016;
constexpr std::int32_t SpriteHeadUpLookRight = 5017;
constexpr std::int32_t SpriteHeadDownLookLeft = 5018;
constexpr std::int32_t SpriteHeadDownLookRight = 5019;
constexpr std::int32_t SpriteHeadRightLookUp = 5020;
constexpr std::int32_t SpriteHeadRightLookDown = 5021;
constexpr std::int32_t SpriteHeadLeftLookUp = 5022;
constexpr std::int32_t SpriteHeadLeftLookDown = 5023;
// Corner pieces inside one cell, by the two sides they join (frame A; B is +1).
constexpr std::int32_t SpriteCornerBottomRightA = 5024;
constexpr std::int32_t SpriteCornerBottomLeftA = 5026;
constexpr std::int32_t SpriteCornerTopRightA = 5028;
constexpr std::int32_t SpriteCornerTopLeftA = 5030;
// Leaving pieces of a straight piece behind a corner, first of seven (offset 1).
constexpr std::int32_t SpriteLeavingUp = 5050;
constexpr std::int32_t SpriteLeavingRight = 5120;
constexpr std::int32_t SpriteLeavingDown = 5081;
constexpr std::int32_t SpriteLeavingLeft = 5159;
// Crashed heads: straight (SpriteCrashUp + d - 1) and turning (+ kind - 1).
constexpr std::int32_t SpriteCrashUp = 5190;
constexpr std::int32_t SpriteCrashTurnFirst = 5194;
// Pieces unrolled in front of a growing or shrinking tail.
constexpr std::int32_t SpriteGrowVertical = 5202;
constexpr std::int32_t SpriteGrowHorizontal = 5203;
// Heads with an open mouth, moving up, right, down, left.
constexpr std::int32_t SpriteMouthUp = 5204;
// Mouth overlays drawn over a turning head.
constexpr std::int32_t SpriteMouthOverlayRight = 5208;
constexpr std::int32_t SpriteMouthOverlayLeft = 5209;
constexpr std::int32_t SpriteMouthOverlayDown = 5210;
constexpr std::int32_t SpriteMouthOverlayUp = 5211;

// Frames of a turn's animations.
constexpr std::int32_t CornerFrameCount = 8;
constexpr std::int32_t PartialFrameCount = 4;  // frames that restore only part of the corner cell

// First of the eight frames of a head turning through a corner, by turn kind.
inline constexpr std::int32_t HeadTurnFirstFrame[TurnKindCount + 1] = {0,    5032, 5040, 5073, 5096,
                                                                       5112, 5135, 5151, 5174};
// First of the eight frames of the tail bending through a corner, by turn kind.
inline constexpr std::int32_t TailCornerFirstFrame[TurnKindCount + 1] = {0,    5065, 5057, 5088, 5104,
                                                                         5127, 5143, 5166, 5182};
// The in-cell corner piece (frame A) of each turn kind.
inline constexpr std::int32_t CornerPieceOfKind[TurnKindCount + 1] = {
    0,
    SpriteCornerBottomRightA,  // up -> right
    SpriteCornerBottomLeftA,   // up -> left
    SpriteCornerTopRightA,     // down -> right
    SpriteCornerTopLeftA,      // down -> left
    SpriteCornerTopLeftA,      // right -> up
    SpriteCornerBottomLeftA,   // right -> down
    SpriteCornerTopRightA,     // left -> up
    SpriteCornerBottomRightA,  // left -> down
};
// Mouth overlay of a turning head, the direction it is drawn in, and its
// offsets at the turn's offsets 3 and 4.
inline constexpr std::int32_t MouthOverlayOfKind[TurnKindCount + 1] = {
    0,
    SpriteMouthOverlayRight, SpriteMouthOverlayLeft, SpriteMouthOverlayRight, SpriteMouthOverlayLeft,
    SpriteMouthOverlayUp,    SpriteMouthOverlayDown, SpriteMouthOverlayUp,    SpriteMouthOverlayDown,
};
inline constexpr std::int32_t MouthOverlayOffsetAt3[TurnKindCount + 1] = {0, 5, 4, 4, 4, 4, 4, 4, 4};
inline constexpr std::int32_t MouthOverlayOffsetAt4[TurnKindCount + 1] = {0, 6, 3, 5, 3, 3, 5, 3, 5};
// The offsets of the turn at which the mouth overlay shows.
constexpr std::int32_t MouthFirstOffset = 3;
constexpr std::int32_t EatOffset = 4;  // the head is half-way into the cell

inline constexpr std::int32_t LeavingPieceFirst[5] = {0, SpriteLeavingUp, SpriteLeavingRight, SpriteLeavingDown,
                                                      SpriteLeavingLeft};

// Frame A shows at offsets 0 to 3 and 8, frame B at 4 to 7.
constexpr std::int32_t FrameBFirstOffset = 4;
constexpr bool IsFrameB(std::int32_t offset) { return offset >= FrameBFirstOffset && offset < MaxSegmentOffset; }
constexpr std::int32_t FrameShift(std::int32_t offset) { return IsFrameB(offset) ? 1 : 0; }

constexpr bool IsVertical(std::int32_t direction) { return direction == DirUp || direction == DirDown; }

// The straight body piece of a direction for an offset.
constexpr std::int32_t PlainPiece(std::int32_t direction, std::int32_t offset) {
  return (IsVertical(direction) ? SpriteBodyVerticalA : SpriteBodyHorizontalA) + FrameShift(offset);
}
// The tail of a direction for an offset.
constexpr std::int32_t TailPiece(std::int32_t direction, std::int32_t offset) {
  return SpriteTailUpA + 2 * (direction - DirUp) + FrameShift(offset);
}
// The piece unrolled in front of a growing or shrinking tail.
constexpr std::int32_t GrowPiece(std::int32_t direction) {
  return IsVertical(direction) ? SpriteGrowVertical : SpriteGrowHorizontal;
}
// The leaving piece of a direction at offset 1 to 7.
constexpr std::int32_t LeavingPiece(std::int32_t direction, std::int32_t offset) {
  return LeavingPieceFirst[direction] + offset - 1;
}
// The in-cell corner piece of a turn kind for an offset.
constexpr std::int32_t CornerPiece(std::int32_t turnKind, std::int32_t offset) {
  return CornerPieceOfKind[turnKind] + FrameShift(offset);
}
constexpr std::int32_t OpenMouthHead(std::int32_t direction) { return SpriteMouthUp + direction - DirUp; }

// The head moving `direction` while `requested` is asked for: the plain
// head, or the head looking toward a perpendicular request.
std::int32_t HeadSprite(std::int32_t direction, std::int32_t requested);
