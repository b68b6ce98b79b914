// What the snake's head eats: a fruit (points, growth, the next fruit, a new
// stage, the end of an adventure round, a boss's flinch) or one of the five
// bonus items.
#include <cstdint>

#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/map_objects.h"
#include "game/strip_pictures.h"
#include "render/render.h"

namespace {

constexpr std::int32_t MoreTimeSteps = 30;
constexpr std::int32_t MoreTimeScore = 10;    // x length x stage
constexpr std::int32_t LetterScore = 10;
constexpr std::int32_t MuchPointsScore = 13;

// Where each boss rests once its round is won: its area on the field and
// the resting picture's object and cell.
struct BossRest {
  std::int32_t x, y;
  std::int16_t width, height;
  std::int32_t object, cell;
};
constexpr BossRest BossRests[LastBossRound - FirstBossRound + 1] = {
    {32, 24, 80, 56, ObjectTreeBossRest, 59},
    {72, 32, 72, 56, ObjectBatBossRest, 82},
    {40, 32, 64, 64, ObjectScarecrowBossRest, 78},
    {40, 0, 64, 72, ObjectYetiBossRest, 6},
};

// Pending shrink set by a reduce-size item, and pending growth set by a
// much-points item, for the snake's length; -1 leaves the count alone.
std::int32_t ShrinkForLength(std::int32_t length) {
  if (length >= 30) return 20;
  if (length >= 20) return 10;
  if (length >= 10) return 6;
  if (length >= 5) return length - 4;  // 9 -> 5 down to 5 -> 1
  return -1;
}

std::int32_t GrowthForLength(std::int32_t length) {
  if (length >= 30) return 3;
  if (length >= 20) return 4;
  if (length >= 11) return 6;
  if (length >= 9) return 7;
  if (length >= 7) return 8;
  if (length >= 5) return 9;
  if (length == 4) return 10;
  return -1;
}

std::int32_t LengthTimesStage() { return GameStatus.snakeLength * GameStatus.stageNumber; }

void AddScore(HDC dc, std::int32_t points) {
  AddCapped(GameStatus.score, points);
  DrawScoreBox(dc);
}

void PutBossToRest(std::int32_t round, HDC buffer, HDC background) {
  const BossRest& rest = BossRests[round - FirstBossRound];
  CopyFieldRect(background, buffer, rest.x, rest.y, rest.width, rest.height, static_cast<std::int16_t>(rest.x),
                static_cast<std::int16_t>(rest.y));
  PlaceMapObject(rest.object, rest.cell);
}

void CompleteAdventureRound(HWND window, HDC dc, HDC buffer, HDC background) {
  CreditCutShortWord(window);
  GameStatus.fruitsLeft = 0;
  DrawStripCounters(dc);
  if (IsBossRound(GameStatus.roundNumber)) PutBossToRest(GameStatus.roundNumber, buffer, background);
  SequenceCountdown = RoundCompleteTicks;
  GameStatus.playState = PlayRoundComplete;
}

void StartNextStage(HWND window, HDC dc, HDC buffer) {
  if (GameStatus.stageNumber < LastStage) ++GameStatus.stageNumber;
  GameStatus.fruitsLeft =
      GameStatus.gameMode == ModeAdventure ? GameStatus.fruitsPerStage : FruitsPerStageEasyHard;
  DrawHudFruitIcons(window, dc);
  CreditFruitForMap(buffer);
  for (int item = 0; item < 2; ++item) {
    const auto kind = static_cast<std::int32_t>(StageItemKinds * ce::rand() / ce::kRandRange);
    PlaceItemAtRandomCell(kind, buffer);
  }
  CreditCutShortWord(window);
  EventState = EventStageBanner;
  EventCountdown = StageBannerFrames;
  DrawStripCounters(dc);
  DrawScoreBox(dc);
}

void EatFruit(HWND window, HDC dc, HDC buffer, HDC background) {
  if (GameStatus.fruitsLeft == 1) {
    bool roundComplete = false;
    if (GameStatus.gameMode == ModeAdventure) {
      if (GameStatus.stagesLeft > 0) --GameStatus.stagesLeft;
      roundComplete = GameStatus.stagesLeft == 0;
    }
    if (roundComplete) {
      // The round's last fruit is not credited.
      CompleteAdventureRound(window, dc, buffer, background);
    } else {
      StartNextStage(window, dc, buffer);
    }
  }
  if (GameStatus.fruitsLeft > 1) {
    CreditFruitForMap(buffer);
    SpawnFruit(window, buffer);
    --GameStatus.fruitsLeft;
    DrawStripCounters(dc);
    DrawScoreBox(dc);
    if (IsBossRound(GameStatus.roundNumber)) {
      // The boss flinches with its own sound.
      CreditCutShortWord(window);
      EventState = EventBossHit1 + 2 * (GameStatus.roundNumber - FirstBossRound);
      EventCountdown = BossHitFrames;
      return;
    }
  }
  if (GameStatus.roundNumber < FirstBossRound) PlaySoundEffect(EffectFruitEaten);
}

void EatMoreTime(HDC dc) {
  PlaySoundEffect(EffectItemEaten);
  GameStatus.fruitTimeLeft = MoreTimeSteps;
  AddCapped(GameStatus.score, LengthTimesStage() * MoreTimeScore);
  DrawTimeCounter(dc);
  DrawScoreBox(dc);
}

// A stage banner cut short: the strip as the banner's end would leave it,
// now and again at the next paint, which this step's clip may have left out.
void RedrawStripUnderBanner(HWND window, HDC dc) {
  DrawStripPictures(window, dc);
  DrawStripCounters(dc);
  DrawScoreBox(dc);
  RequestStripRedraw(window);
}

void EatLetter(HWND window, HDC dc) {
  PlaySoundEffect(EffectItemEaten);
  if (EventState >= EventLetter1 && EventState <= EventLetter5) {
    // The running letter counts at once; an S cut short does not complete the word.
    GameStatus.bonusLetters = EventState == EventLetter5 ? 0 : EventState;
    EventState = EventNone;
    DrawHudLetters(window, dc);
  }
  if (EventState == EventStageBanner) {
    RedrawStripUnderBanner(window, dc);
    EventState = EventNone;
  }
  if (GameStatus.bonusLetters == BonusLetterCount && EventState != EventWordComplete) {
    // A word whose animation another event replaced would block the letters for good.
    GameStatus.bonusLetters = 0;
    DrawHudLetters(window, dc);
  }
  if (GameStatus.bonusLetters >= 0 && GameStatus.bonusLetters < BonusLetterCount) {
    EventState = EventLetter1 + GameStatus.bonusLetters;
    EventCountdown = LetterFrames;
  }
  AddScore(dc, LengthTimesStage() * LetterScore);
}

void EatReduceSize(HDC dc) {
  PlaySoundEffect(EffectItemEaten);
  const std::int32_t shrink = ShrinkForLength(GameStatus.snakeLength);
  if (shrink >= 0) GameStatus.shrinkPending = shrink;
  AddScore(dc, LengthTimesStage());
}

void EatMuchPoints(HDC dc) {
  PlaySoundEffect(EffectItemEaten);
  const std::int32_t growth = GrowthForLength(GameStatus.snakeLength);
  if (growth >= 0) GameStatus.growPending = growth;
  AddScore(dc, LengthTimesStage() * MuchPointsScore);
}

void EatExtraLife(HWND window, HDC dc) {
  PlaySoundEffect(EffectExtraLife);
  ++GameStatus.lives;
  LivesChanged = LivesGained;
  // Eaten: its expiry must not later clear whatever takes the cell.
  GameStatus.extraLifeTimer = 0;
  GameStatus.extraLifeCell = 0;
  DrawHudLives(window, dc);
  AddScore(dc, LengthTimesStage());
}

}  // namespace

void EatItem(std::int32_t boardValue, HWND window, HDC dc, HDC buffer, HDC background) {
  if (boardValue < CellFruit || boardValue > CellExtraLife) return;
  HGDIOBJ previous = SelectObject(dc, FontTable[ResultFontSlot()]);
  switch (boardValue) {
    case CellFruit: EatFruit(window, dc, buffer, background); break;
    case CellMoreTime: EatMoreTime(dc); break;
    case CellLetter: EatLetter(window, dc); break;
    case CellReduceSize: EatReduceSize(dc); break;
    case CellMuchPoints: EatMuchPoints(dc); break;
    case CellExtraLife: EatExtraLife(window, dc); break;
    default: break;
  }
  SelectObject(dc, previous);
}
