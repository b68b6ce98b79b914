// Event animations: each one's length in frames, what it shows on which
// frame, and what it changes when it ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "tests/support/test_platform.h"

namespace {

// Each test runs on a 240 × 320 display at scale 1 with the default layout, sound on, multiplier 1
// and the fonts and bitmaps loaded.
class EventAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenMode = Display240x320;
    ScaleX = ScaleY = 1.0;
    PlayLayout = PlayLayoutRecord{};
    GameStatus.soundOn = 1;
    GameStatus.scoreMultiplier = 1;
    LoadFontsAndBitmaps();
    // Drains effects played during setup, so each test's effect list holds only its own.
    TakePlayedEffects();
  }
  // Runs frames until the animation ends (or a limit); returns their count.
  int RunToEnd(std::int32_t event) {
    // The count includes the frame on which the event ends. The limit of 1000 stops a test from
    // hanging on an event that never ends.
    int frames = 0;
    while (EventState == event && frames < 1000) {
      AnimateEvent(event, nullptr, strip.dc, field.dc, ground.dc);
      ++frames;
    }
    return frames;
  }
  // Whether letter k's slot on the strip shows the letter's picture.
  bool ShowsLetter(std::int32_t k, bool red) {
    // The slot's picture is drawn keyed onto an 8 × 8 marker-filled canvas. Every pixel the
    // picture covers must match the strip at x = 95 + 8(k − 1), y = 146, so letter 3 starts at x
    // 111. Grey slots sit five after the red ones.
    test::Canvas reference(8, 8, RGB(1, 2, 3));
    const std::int32_t slot = (red ? SlotBonusLetters : SlotBonusLetters + 5) + k - 1;
    BlitBitmapKeyed(reference.dc, BitmapTable[slot], 8, 8, 0, 0, PictureKey);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const COLORREF want = reference.At(x, y);
        if (want != RGB(1, 2, 3) && strip.At(95 + 8 * (k - 1) + x, 146 + y) != want) return false;
      }
    return true;
  }

  test::PlatformScope scope;
  test::Canvas strip{240, 320, RGB(1, 2, 3)};
  // The field and ground canvases match the 144 × 128 playfield.
  test::Canvas field{144, 128}, ground{144, 128, RGB(0, 90, 0)};
};

TEST_F(EventAnimation, ALetterBlinksFor41FramesThenCounts) {
  // Letters 1 to 4 are red on the first frame and grey after 21 frames. They are counted on the
  // last of 1 + 20 + 20 = 41 frames, one more than the countdown of LetterFrames.
  for (std::int32_t k = EventLetter1; k < EventLetter5; ++k) {
    SCOPED_TRACE(k);
    GameStatus.bonusLetters = k - 1;
    EventState = k;
    EventCountdown = LetterFrames;
    AnimateEvent(k, nullptr, strip.dc, field.dc, ground.dc);
    EXPECT_TRUE(ShowsLetter(k, true)) << "red first";
    for (int i = 0; i < 20; ++i) AnimateEvent(k, nullptr, strip.dc, field.dc, ground.dc);
    EXPECT_TRUE(ShowsLetter(k, false)) << "grey at 20";
    EXPECT_EQ(GameStatus.bonusLetters, k - 1) << "it counts only at the end";
    EXPECT_EQ(RunToEnd(k), 20);
    EXPECT_EQ(GameStatus.bonusLetters, k);
    EXPECT_EQ(EventState, EventNone);
  }
}

// The fifth letter reverses the colours, grey first and red later, and its end hands over to the
// word animation with the word's sound.
TEST_F(EventAnimation, TheLastLetterShowsGreyThenRedAndStartsTheWord) {
  GameStatus.bonusLetters = 4;
  EventState = EventLetter5;
  EventCountdown = LetterFrames;
  AnimateEvent(EventLetter5, nullptr, strip.dc, field.dc, ground.dc);
  EXPECT_TRUE(ShowsLetter(5, false));
  for (int i = 0; i < 20; ++i) AnimateEvent(EventLetter5, nullptr, strip.dc, field.dc, ground.dc);
  EXPECT_TRUE(ShowsLetter(5, true));
  EXPECT_EQ(RunToEnd(EventLetter5), 20);
  EXPECT_EQ(EventState, EventWordComplete);
  EXPECT_EQ(EventCountdown, WordCompleteFrames) << "the word starts at its full length";
  EXPECT_EQ(GameStatus.bonusLetters, 5);
  EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectBonusWord});
}

TEST_F(EventAnimation, ACompletedWordScores16TimesLengthByStageAndRaisesTheMultiplier) {
  // Worked: 100 + 16 × length 10 × stage 3 = 580. The multiplier rises 1 to 2 and 4 to 5, but
  // stays at 5.
  for (std::int32_t multiplier : {1, 4, 5}) {
    SCOPED_TRACE(multiplier);
    GameStatus.snakeLength = 10;
    GameStatus.stageNumber = 3;
    GameStatus.score = 100;
    GameStatus.bonusLetters = 5;
    GameStatus.scoreMultiplier = multiplier;
    EventState = EventWordComplete;
    EventCountdown = WordCompleteFrames;
    EXPECT_EQ(RunToEnd(EventWordComplete), WordCompleteFrames + 1);
    EXPECT_EQ(GameStatus.score, 100 + 16 * 10 * 3);
    EXPECT_EQ(GameStatus.scoreMultiplier, multiplier == 5 ? 5 : multiplier + 1);
    EXPECT_EQ(GameStatus.bonusLetters, 0);
  }
}

TEST_F(EventAnimation, ACompletedWordStopsAtTheLargestScore) {
  GameStatus.snakeLength = 10;
  GameStatus.stageNumber = 3;
  // 480 points on top of INT32_MAX − 1 would overflow, so the score stops at INT32_MAX.
  GameStatus.score = INT32_MAX - 1;
  GameStatus.bonusLetters = 5;
  EventState = EventWordComplete;
  EventCountdown = WordCompleteFrames;
  RunToEnd(EventWordComplete);
  EXPECT_EQ(GameStatus.score, INT32_MAX);
}

TEST_F(EventAnimation, TheWordsWaveGoesGreyFromSThenRedFromB) {
  GameStatus.bonusLetters = 5;
  EventState = EventWordComplete;
  EventCountdown = WordCompleteFrames;
  // Frames 140 to 100 turn S, U, N, O and B grey, one every ten frames.
  for (int frame = 140; frame >= 100; --frame) {
    AnimateEvent(EventWordComplete, nullptr, strip.dc, field.dc, ground.dc);
    if (frame % 10 == 0) {
      EXPECT_TRUE(ShowsLetter((frame - 90) / 10, false)) << frame;
    }
  }
  // Frames 90 to 50 turn them red again from B to S.
  for (int frame = 99; frame >= 50; --frame) {
    AnimateEvent(EventWordComplete, nullptr, strip.dc, field.dc, ground.dc);
    if (frame <= 90 && frame % 10 == 0) {
      // On the way back, frame 90 turns letter (100 − 90) / 10 = 1 red and frame 50 turns letter 5
      // red.
      EXPECT_TRUE(ShowsLetter((100 - frame) / 10, true)) << frame;
    }
  }
}

TEST_F(EventAnimation, TheStageBannerRuns51FramesWithItsSoundFirst) {
  EventState = EventStageBanner;
  EventCountdown = StageBannerFrames;
  // The banner runs one frame beyond its countdown, plays its sound once and leaves the countdown
  // at 0.
  EXPECT_EQ(RunToEnd(EventStageBanner), StageBannerFrames + 1);
  EXPECT_EQ(TakePlayedEffects(), std::vector<int>{EffectStageBanner});
  EXPECT_EQ(EventCountdown, 0);
}

TEST_F(EventAnimation, TheBossThrowsIn11FramesAndFlinchesIn21) {
  for (std::int32_t boss = 0; boss < 4; ++boss) {
    SCOPED_TRACE(boss);
    // Each boss's throw and hit events lie two apart, so boss k uses EventBossThrow1 + 2k and
    // EventBossHit1 + 2k.
    EventState = EventBossThrow1 + 2 * boss;
    EventCountdown = BossThrowFrames;
    EXPECT_EQ(RunToEnd(EventBossThrow1 + 2 * boss), BossThrowFrames + 1);
    EventState = EventBossHit1 + 2 * boss;
    EventCountdown = BossHitFrames;
    EXPECT_EQ(RunToEnd(EventBossHit1 + 2 * boss), BossHitFrames + 1);
    // The throw puts a rock on the field with its sound; the hit has its own.
    EXPECT_EQ(TakePlayedEffects(), (std::vector<int>{EffectBigItemPlaced, EffectBossHit}));
  }
}

TEST_F(EventAnimation, OtherEventValuesDoNothing) {
  // Values that are not events are ignored: neither the countdown nor the state moves.
  for (std::int32_t event : {0, 8, 9, 18, -1}) {
    SCOPED_TRACE(event);
    EventState = event;
    EventCountdown = 30;
    AnimateEvent(event, nullptr, strip.dc, field.dc, ground.dc);
    EXPECT_EQ(EventCountdown, 30);
    EXPECT_EQ(EventState, event);
  }
}

}  // namespace
