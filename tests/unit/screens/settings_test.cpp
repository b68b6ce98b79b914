// The settings screen, its language combo and list, slider drags and the
// first-run language screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/bitmap_slots.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "render/render.h"
#include "screens/language_combo.h"
#include "screens/screen_table.h"
#include "screens/screens.h"
#include "tests/support/game_assets.h"
#include "tests/support/game_window.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_platform.h"

namespace {

constexpr COLORREF Blue = RGB(41, 134, 222);
constexpr COLORREF Backdrop = RGB(222, 223, 222);

class Settings : public ::testing::Test {
 protected:
  void Draw(int mode, int width, int height) {
    test::UseGameMode(mode);
    GameStatus.gameSpeed = SpeedFast;
    GameStatus.useKeys = 1;
    GameStatus.helpEnabled = 0;
    GameStatus.soundOn = 1;
    GameStatus.musicVolume = 40;
    GameStatus.effectsVolume = 100;
    ScreenState = ScreenSettings;
    canvas = std::make_unique<test::Canvas>(width, height, RGB(1, 2, 3));
    DrawSettingsScreen(nullptr, canvas->dc);
  }
  test::PlatformScope scope;
  std::unique_ptr<test::Canvas> canvas;
};

TEST_F(Settings, RowsMoveUpOnScreens240High) {
  struct Case {
    int mode, width, height, v;
  } cases[] = {{Display240x320, 240, 320, 0}, {Display240x240, 240, 240, 5}, {Display320x240, 320, 240, 5}};
  for (const Case& k : cases) {
    Draw(k.mode, k.width, k.height);
    EXPECT_EQ(LayoutY, k.v);
    EXPECT_EQ(LanguageCombo.y, 116 - 4 * k.v);
    // The fast button (second) is the chosen one: blue; the others white.
    EXPECT_EQ(canvas->At(18, 138 - 4 * k.v + 3), Blue) << k.mode;
    EXPECT_EQ(canvas->At(18, 116 - 4 * k.v + 3), RGB(255, 255, 255)) << k.mode;
    EXPECT_EQ(canvas->At(18, 160 - 4 * k.v + 3), RGB(255, 255, 255)) << k.mode;
    // The check boxes sit on their rows; the backdrop shows just above them.
    EXPECT_NE(canvas->At(139, 54 - k.v + 8), Backdrop) << "use keys box, mode " << k.mode;
    EXPECT_EQ(canvas->At(139, 54 - k.v - 3), Backdrop) << k.mode;
    EXPECT_NE(canvas->At(185, 252 - 11 * k.v + 8), Backdrop) << "mute box, mode " << k.mode;
  }
}

TEST_F(Settings, CheckBoxesShowTheSettings) {
  Draw(Display240x320, 240, 320);
  test::Canvas other(240, 320, RGB(1, 2, 3));
  GameStatus.useKeys = 0;
  GameStatus.helpEnabled = 1;
  GameStatus.soundOn = 0;
  DrawSettingsScreen(nullptr, other.dc);
  auto differs = [&](int x, int y) {
    int n = 0;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 19; ++dx) n += canvas->At(x + dx, y + dy) != other.At(x + dx, y + dy);
    return n;
  };
  EXPECT_GT(differs(130, 54), 5) << "use keys";
  EXPECT_GT(differs(15, 54), 5) << "help";
  EXPECT_GT(differs(176, 252), 5) << "mute";
}

TEST_F(Settings, SlidersFollowADrag) {
  struct Case {
    int mode;
    int x, y;  // device
    std::int32_t music, effects;
  } cases[] = {{Display240x320, 62, 235, 0, 100},    {Display240x320, 162, 235, 100, 100},
               {Display240x320, 56, 235, 0, 100},    {Display240x320, 169, 235, 100, 100},
               {Display240x320, 112, 290, 40, 50},   {Display240x320, 55, 235, 40, 100},
               {Display240x320, 170, 290, 40, 100},  {Display240x240, 100, 180, 38, 100},
               {Display240x240, 100, 230, 40, 38},   {Display480x640, 224, 470, 50, 100}};
  for (const Case& k : cases) {
    Draw(k.mode, 480, 640);
    OnPointerMove(nullptr, k.x, k.y);
    EXPECT_EQ(GameStatus.musicVolume, k.music) << k.mode << " " << k.x << "," << k.y;
    EXPECT_EQ(GameStatus.effectsVolume, k.effects) << k.mode << " " << k.x << "," << k.y;
  }
}

TEST_F(Settings, DragsElsewhereChangeNothing) {
  Draw(Display240x320, 240, 320);
  ScreenState = ScreenMenu;
  OnPointerMove(nullptr, 100, 235);
  EXPECT_EQ(GameStatus.musicVolume, 40);
  ScreenState = ScreenSettings;
  DialogState = DialogLanguageList;  // no offset removed, and the list has the stylus
  OnPointerMove(nullptr, 100, 180);
  EXPECT_EQ(GameStatus.musicVolume, 40);
}

// A slider still held when the screens' state is reset (a new run) is
// forgotten: the stylus coming up elsewhere then restarts no music.
TEST_F(Settings, AResetForgetsTheSliderHeld) {
  constexpr std::int32_t OnMusicTrack[] = {112, 235}, Elsewhere[] = {5, 5};
  Draw(Display240x320, 240, 320);
  SettingsTap(nullptr, OnMusicTrack[0], OnMusicTrack[1]);
  ResetScreensState();
  Draw(Display240x320, 240, 320);
  CurrentTrack = TrackNone;
  SettingsRelease(nullptr, Elsewhere[0], Elsewhere[1]);
  EXPECT_EQ(CurrentTrack, TrackNone);

  // Held in the same run, the slider's release does restart the intro.
  SettingsTap(nullptr, OnMusicTrack[0], OnMusicTrack[1]);
  SettingsRelease(nullptr, Elsewhere[0], Elsewhere[1]);
  EXPECT_EQ(CurrentTrack, TrackIntro);
}

TEST_F(Settings, ComboOpensOnATapAndTheListFillsA240HighScreen) {
  Draw(Display240x240, 240, 240);
  EXPECT_EQ(LanguageCombo.ready, 1);
  EXPECT_EQ(LanguageCombo.width, 84);
  OpenLanguageDropDown(nullptr, 100, 100);
  EXPECT_EQ(LanguageCombo.open, 0) << "outside the combo";
  OpenLanguageDropDown(nullptr, 135 + 50, 96);
  EXPECT_EQ(LanguageCombo.open, 1);
  EXPECT_EQ(DialogState, DialogLanguageList);
  DrawLanguageDropDown(canvas->dc);
  EXPECT_EQ(LanguageCombo.listX, 135);
  EXPECT_EQ(LanguageCombo.listY, 96);
  EXPECT_EQ(LanguageCombo.listHeight, 140);
  // The bottom edge: its white band from row 236 (fills leave their last
  // row), its corner pictures down to row 239, the last of the screen.
  EXPECT_EQ(canvas->At(160, 237), RGB(255, 255, 255));
  EXPECT_NE(canvas->At(137, 239), Backdrop);
  EXPECT_NE(canvas->At(216, 239), Backdrop);
  // The selected row (English, the first) is a blue bar.
  EXPECT_EQ(canvas->At(135 + 70, 96 + 5), Blue);
}

TEST_F(Settings, EverySelectedRowIsABlueBarWithKeyedCaps) {
  for (int selected = 0; selected < 7; ++selected) {
    Draw(Display240x320, 240, 320);
    LanguageCombo.open = 1;
    LanguageCombo.selection = selected;
    test::Canvas c(240, 320, RGB(1, 2, 3));
    DrawLanguageDropDown(c.dc);
    const int top = LanguageCombo.listY + 20 * selected;
    EXPECT_EQ(c.At(LanguageCombo.listX + 70, top + 8), Blue) << selected;
    // No pixel of the list's key colour is left anywhere.
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 240; ++x) ASSERT_NE(c.At(x, y), RGB(254, 203, 254)) << selected << " at " << x << "," << y;
  }
}

TEST(LanguagePicker, PictureAndFillPerMode) {
  struct Case {
    int mode, width, height, offsetX, offsetY, layoutX, layoutY;
  } cases[] = {{Display240x320, 240, 320, 0, 0, 20, 76}, {Display240x320, 240, 400, 0, 40, 20, 76},
               {Display320x240, 320, 240, 0, 0, 60, 36}, {Display320x240, 400, 240, 40, 0, 60, 36},
               {Display240x240, 240, 240, 0, 0, 20, 36}, {Display320x320, 320, 320, 0, 0, 60, 76},
               {Display480x640, 480, 640, 0, 0, 20, 76}};
  for (const Case& k : cases) {
    test::PlatformScope scope;
    test::UseGameMode(k.mode);
    ScreenOffsetX = k.offsetX;
    ScreenOffsetY = k.offsetY;
    test::Canvas c(k.width, k.height, RGB(1, 2, 3));
    DrawLanguagePicker(nullptr, c.dc);
    EXPECT_EQ(LayoutX, k.layoutX);
    EXPECT_EQ(LayoutY, k.layoutY);
    EXPECT_EQ(c.At(0, 0), RGB(255, 255, 204)) << k.mode << " " << k.width;
    // Fills leave their last column and row as they were.
    EXPECT_EQ(c.At(k.width - 2, k.height - 2), RGB(255, 255, 204)) << k.mode << " " << k.width;
    const int f = ScreenFactor();
    // The picture's rows are not the fill.
    int ink = 0;
    for (int y = 0; y < 168; y += 3)
      for (int x = 0; x < 200; x += 3)
        ink += c.At((k.layoutX + k.offsetX + x) * f, (k.layoutY + k.offsetY + y) * f) != RGB(255, 255, 204);
    EXPECT_GT(ink, 100) << k.mode;
  }
}

struct ScreenSize {
  int width, height;
};

class OpenLanguageList : public test::GameWindow, public ::testing::WithParamInterface<ScreenSize> {};

// The open list goes over the settings screen as it was drawn: over the
// closed combo's name, which stands above the list's top, and over whatever
// lies under it (the mute box, a slider's caption). Within the list and the
// closed combo, the window shows just what the list shows over a plain
// ground, in every language.
TEST_P(OpenLanguageList, NothingOfTheScreenUnderShowsOnOrAboveIt) {
  const ScreenSize size = GetParam();
  UseScreenWithAssets(size.width, size.height);
  for (int language = 0; language < LanguageCount; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    GameStatus.textLanguage = static_cast<std::int16_t>(language);
    LoadLanguageStrings();
    GameStatus.gameSpeed = SpeedNormal;
    GameStatus.soundOn = 0;  // the mute box checked
    GameStatus.musicVolume = GameStatus.effectsVolume = 50;
    ScreenState = ScreenSettings;
    DialogState = DialogNone;
    LanguageCombo = LanguageComboRecord{};
    LanguageCombo.itemCount = LanguageCount;
    PaintWhole();
    OpenLanguageDropDown(window, LanguageCombo.x + 30, LanguageCombo.y);
    ASSERT_EQ(DialogState, DialogLanguageList);
    PaintWhole();

    test::Canvas plain(size.width, size.height, Backdrop);
    DrawLanguageDropDown(plain.dc);
    const int f = ScreenFactor(), ox = ScreenOffsetX, oy = ScreenOffsetY;
    const int l = LanguageCombo.listX, t = LanguageCombo.listY;
    const test::PixelRect list{(l + ox) * f, (t + oy) * f, (l + LanguageCombo.width + ox) * f,
                               (t + LanguageCombo.listHeight + 4 + oy) * f};
    const test::PixelRect combo{(LanguageCombo.x + ox) * f, (LanguageCombo.y - 5 + oy) * f, (238 + ox) * f,
                                (LanguageCombo.y + 16 + oy) * f};
    int differ = 0;
    for (const test::PixelRect& r : {list, combo})
      for (int y = r.top; y < std::min(r.bottom, size.height); ++y)
        for (int x = r.left; x < r.right; ++x) differ += AtDevice(x, y) != plain.At(x, y);
    EXPECT_EQ(differ, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, OpenLanguageList,
                         ::testing::Values(ScreenSize{240, 320}, ScreenSize{320, 240}, ScreenSize{240, 240},
                                           ScreenSize{320, 320}, ScreenSize{480, 640}, ScreenSize{640, 480},
                                           ScreenSize{480, 480}, ScreenSize{800, 480}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
