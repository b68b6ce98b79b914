/*
 * Sets up the game's globals for rule tests and puts them back afterwards. RoundWorld's
 * constructor zeroes GameStatus, resets gameplay and screens state, applies the mode's scale and
 * layout, and fills each slot in kSlots with a solid picture plus the result fonts. Its destructor
 * forgets the assets and returns the globals to mode 1 at scale 1. The static helpers read and
 * reshape the board from FirstCell to LastCell, and StartRound writes the fields of an easy first
 * round.
 */
#include "tests/support/round_rules_support.h"

#include <cstring>

#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/strip_pictures.h"
#include "screens/screens.h"
#include "tests/support/game_assets.h"
#include "tests/support/test_platform.h"

namespace test {

namespace {

struct SlotSize {
  int slot, width, height;
};
// 240-class sizes of the slots the rules and the strip draw.
constexpr SlotSize kSlots[] = {
    {SlotRock1, 8, 8},         {SlotRock2, 8, 8},        {SlotRock3, 8, 8},         {SlotRock4, 8, 8},
    {SlotStatusBar, 154, 19}, {SlotBossFruit, 8, 8}, {SlotTimeLabel, 9, 8},   {SlotFruitLabel, 9, 8},
    {195, 8, 8}, {196, 8, 8}, {197, 8, 8}, {198, 8, 8}, {199, 8, 8}, {200, 8, 8}, {201, 8, 8}, {202, 8, 8},
    {203, 8, 8}, {SlotClock, 8, 8}, {205, 8, 8}, {SlotLifeDot, 4, 4}, {SlotNoLifeDot, 4, 4},
    {208, 8, 8}, {209, 8, 8}, {210, 8, 8}, {211, 8, 8}, {212, 8, 8},
    {213, 8, 8}, {214, 8, 8}, {215, 8, 8}, {216, 8, 8}, {217, 8, 8},
    {218, 14, 10}, {219, 14, 10}, {220, 14, 10}, {221, 14, 10}, {222, 14, 10},
    {SlotExtraLife, 8, 8}, {SlotMuchPoints, 8, 8}, {SlotReduceSize, 8, 8}, {SlotLetter, 8, 8},
    {SlotTimeUpBanner, 72, 11},
};

// Modes 3, 4 and 6 are laid out at twice the logical scale.
bool LargeClass(int mode) { return mode == 3 || mode == 4 || mode == 6; }

HFONT MakeFont(LONG height) {
  LOGFONTW font = {};
  font.lfHeight = height;
  font.lfWeight = 700;
  const char16_t face[] = u"Tahoma";
  for (int i = 0; face[i] != 0; ++i) font.lfFaceName[i] = face[i];
  return CreateFontIndirectW(&font);
}

}  // namespace

// The slot number goes into the red channel, so slots below 256 get distinct colours; green and
// blue are fixed.
COLORREF SlotColour(int slot) { return RGB(slot % 256, 77, 33); }

RoundWorld::RoundWorld(int m) : mode(m) {
  std::memset(&GameStatus, 0, sizeof GameStatus);
  GameStatus.soundOn = 1;
  GameStatus.scoreMultiplier = 1;
  ResetGameplayState();
  ResetScreensState();
  ScreenMode = mode;
  ScaleX = ScaleY = LargeClass(mode) ? 2.0 : 1.0;
  ScreenOffsetX = ScreenOffsetY = 0;
  ComputeScreenLayout();
  ForgetGameAssets();
  // Pictures of the 480 class on the large modes and on the 320x320 screen.
  const int f = mode == 1 || mode == 2 || mode == 5 ? 1 : 2;
  for (const SlotSize& s : kSlots) {
    const COLORREF colour = SlotColour(s.slot);
    BitmapTable[s.slot] = MakeBitmap(s.width * f, s.height * f, [colour](int x, int y) {
      return x == 0 && y == 0 ? RGB(255, 204, 255) : colour;
    });
  }
  FontTable[ResultFont] = MakeFont(LargeClass(mode) ? 24 : 12);
  FontTable[ResultFontMode7] = MakeFont(24);
  // Drains the effects recorded during the resets, so the first Effects() call sees only what the
  // test caused.
  TakePlayedEffects();
}

RoundWorld::~RoundWorld() {
  ForgetGameAssets();
  TakePlayedEffects();
  std::memset(&GameStatus, 0, sizeof GameStatus);
  ResetGameplayState();
  ResetScreensState();
  ScreenMode = 1;
  ScaleX = ScaleY = 1.0;
}

int RoundWorld::FieldWidth() const { return mode == 1 || mode == 2 || mode == 5 ? 144 : 288; }
int RoundWorld::FieldHeight() const { return mode == 1 || mode == 2 || mode == 5 ? 128 : 256; }

std::vector<int> RoundWorld::CellsHolding(int value) {
  std::vector<int> cells;
  for (int cell = FirstCell; cell <= LastCell; ++cell)
    if (GameStatus.board[cell] == value) cells.push_back(cell);
  return cells;
}

void RoundWorld::BlockAllBut(const std::vector<int>& freeCells) {
  for (int cell = FirstCell; cell <= LastCell; ++cell) GameStatus.board[cell] = CellBlocked;
  // Listing a cell twice does no harm; each listed cell ends up CellEmpty.
  for (int cell : freeCells) GameStatus.board[cell] = CellEmpty;
}

std::vector<int> RoundWorld::Effects() { return TakePlayedEffects(); }

void RoundUnderWay::StartRound(int fruitsLeft) {
  GameStatus.gameMode = ModeEasy;
  GameStatus.roundNumber = 1;
  GameStatus.stageNumber = 1;
  GameStatus.snakeLength = 4;
  GameStatus.lives = 3;
  GameStatus.fruitsLeft = fruitsLeft;
}

}  // namespace test
