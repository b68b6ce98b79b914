// Event animations that run alongside the play, one frame per animation
// request: a BONUS letter blinking before it counts, the wave over the
// completed word, the WELL DONE! banner of a new stage, and the boss
// throwing a rock or flinching.
#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/map_objects.h"
#include "game/strip_pictures.h"
#include "render/render.h"

namespace {

constexpr std::int32_t LetterSize = 8;
constexpr std::int32_t SlotStageBanner = SlotMessageImages + 3;  // WELL DONE!

struct BossScene {
  std::int16_t x, y, width, height;  // the boss's area on the field
  std::int32_t cell, throwObject, hitObject, restObject;
};
constexpr BossScene BossScenes[4] = {
    {32, 24, 80, 56, TreeBossCell, ObjectTreeBossThrow, ObjectTreeBossHit, ObjectTreeBossRest},
    {72, 32, 72, 56, BatBossCell, ObjectBatBossThrow, ObjectBatBossHit, ObjectBatBossRest},
    {40, 32, 64, 64, ScarecrowBossCell, ObjectScarecrowBossThrow, ObjectScarecrowBossHit, ObjectScarecrowBossRest},
    {40, 0, 64, 72, YetiBossCell, ObjectYetiBossThrow, ObjectYetiBossHit, ObjectYetiBossRest},
};

bool IsScreen320() { return ScreenMode == Display320x320; }

// Letter k (1 to 5) of BONUS in its strip slot, red or grey.
void DrawLetter(HDC dc, std::int32_t k, bool red) {
  const std::int32_t slot = (red ? SlotRedLetterB : SlotGreyLetterB) + k - 1;
  const std::int32_t x = 95 + LetterSize * (k - 1), y = 146;
  if (IsScreen320())
    BlitBitmapKeyedAtOrigin(dc, BitmapTable[slot], 2 * LetterSize, 2 * LetterSize, PlayLayout.panelX + 2 * x,
                            PlayLayout.panelY + 2 * y, PictureKey);
  else
    BlitBitmapKeyedAtOrigin(dc, BitmapTable[slot], LetterSize, LetterSize, PlayLayout.panelX + x,
                            PlayLayout.panelY + y, PictureKey);
}

void SetLetters(HWND window, HDC dc, std::int32_t count) {
  GameStatus.bonusLetters = count;
  DrawHudLetters(window, dc);
}

// Returns whether the countdown is to be decremented after this frame.
bool LetterFrame(std::int32_t k, HWND window, HDC dc) {
  const std::int32_t c = EventCountdown;
  // S shows grey first and red second; the others the other way round.
  const bool last = k == EventLetter5;
  if (c == LetterFrames) DrawLetter(dc, k, !last);
  if (c == LetterFrames / 2) DrawLetter(dc, k, last);
  if (c != 0) return true;
  if (!last) {
    GameStatus.bonusLetters = k;
    EventState = EventNone;
    DrawHudLetters(window, dc);
    return true;
  }
  GameStatus.bonusLetters = BonusLetterCount;
  PlaySoundEffect(EffectBonusWord);
  EventState = EventWordComplete;
  EventCountdown = WordCompleteFrames;
  return false;  // the next frame is the word's first
}

// The word counts: the letters start again and the multiplier rises.
void CountWord() {
  EventState = EventNone;
  GameStatus.bonusLetters = 0;
  if (GameStatus.scoreMultiplier != MaxScoreMultiplier) ++GameStatus.scoreMultiplier;
}

void CreditWordFrame(HDC dc) {
  AddCapped(GameStatus.score, GameStatus.snakeLength * GameStatus.stageNumber);
  DrawScoreBox(dc);
}

void WordFrame(HWND window, HDC dc) {
  const std::int32_t c = EventCountdown;
  if (c >= 100 && c <= 140 && c % 10 == 0) {
    // The wave goes grey from S back to B ...
    DrawLetter(dc, (c - 90) / 10, false);
    CreditWordFrame(dc);
  } else if (c >= 50 && c <= 90 && c % 10 == 0) {
    // ... and red again from B to S.
    DrawLetter(dc, (100 - c) / 10, true);
    CreditWordFrame(dc);
  } else if (c == 44 || c == 32 || c == 20) {
    SetLetters(window, dc, 0);
    CreditWordFrame(dc);
  } else if (c == 38 || c == 26 || c == 14) {
    SetLetters(window, dc, BonusLetterCount);
    CreditWordFrame(dc);
  } else if (c == 0) {
    CountWord();
    DrawHudLetters(window, dc);
    DrawHudMultiplier(window, dc);
  }
}

void StageBannerFrame(HWND window, HDC dc) {
  const std::int32_t c = EventCountdown;
  const std::int32_t x = PlayLayout.panelX, y = PlayLayout.panelY;
  if (c == StageBannerFrames) {
    PlaySoundEffect(EffectStageBanner);
  } else if (c > 0) {
    if (IsScreen320())
      BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotStageBanner], 168, 22, x + 80, y + 288, PictureKey);
    else
      BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotStageBanner], 84, 11, x + 40, y + 144, PictureKey);
  } else {
    DrawStripPictures(window, dc);
    DrawStatusCounters(dc);
    EventState = EventNone;
  }
}

void ShowBoss(const BossScene& boss, std::int32_t object, HDC buffer, HDC background) {
  CopyFieldRect(background, buffer, boss.x, boss.y, boss.width, boss.height, boss.x, boss.y);
  PlaceMapObject(object, boss.cell);
}

void BossFrame(std::int32_t event, HDC buffer, HDC background) {
  const std::int32_t b = (event - EventBossThrow1) / 2;  // 0 to 3
  const BossScene& boss = BossScenes[b];
  const bool hit = (event - EventBossThrow1) % 2 == 1;
  const std::int32_t c = EventCountdown;
  if (!hit && c == BossThrowFrames) {
    PlaceItemAtRandomCell(ItemRock1 + b, buffer);
    ShowBoss(boss, boss.throwObject, buffer, background);
  } else if (hit && c == BossHitFrames) {
    PlaySoundEffect(EffectBossHit);
    ShowBoss(boss, boss.hitObject, buffer, background);
  } else if (c == 0) {
    ShowBoss(boss, boss.restObject, buffer, background);
    EventState = EventNone;
  }
}

}  // namespace

void CreditCutShortWord(HWND window) {
  if (EventState != EventWordComplete) return;
  CountWord();
  EventCountdown = 0;
  RequestStripRedraw(window);
}

void StopEventAnimation() {
  EventState = EventNone;
  EventCountdown = 0;
  EventRequest = 0;
}

void AnimateEvent(std::int32_t event, HWND window, HDC dc, HDC buffer, HDC background) {
  bool decrement = true;
  if (event >= EventLetter1 && event <= EventLetter5) {
    decrement = LetterFrame(event, window, dc);
  } else if (event == EventWordComplete) {
    WordFrame(window, dc);
  } else if (event == EventStageBanner) {
    StageBannerFrame(window, dc);
  } else if (event >= EventBossThrow1 && event <= EventBossHit4) {
    BossFrame(event, buffer, background);
  } else {
    return;
  }
  if (decrement && EventCountdown > 0) --EventCountdown;
}
