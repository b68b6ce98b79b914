// The settings screen through the real game on every screen shape: each
// control by taps, the language list and the way out by keys, the sliders'
// drags, a language chosen from the list drawn on the next visit, and a
// visit that changes nothing leaving the stored record as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;
using test::Point;
using test::ScreenShape;

constexpr int MenuItemSettings = 5;
constexpr std::uint32_t SpeedChosenBlue = 0x2986DE;  // RGB(41,134,222)
constexpr std::uint32_t White = 0xFFFFFF;

std::string Label(const ScreenShape& shape, const std::string& name) { return name + "-" + shape.size; }

// A returning English player's store, and the script line that opens the
// settings from the menu.
std::string PlayerStore(const ScreenShape& shape, const std::string& name, std::int16_t language = LangEnglish) {
  const std::string store = test::FreshDir(Label(shape, name));
  GameStatusRecord status = test::ReturningPlayerStatus();
  status.textLanguage = language;
  test::WriteStoredStatus(store, status);
  return store;
}

std::string OpenSettings(const ScreenShape& shape) {
  return test::Tap(test::MenuButton(shape, MenuItemSettings));
}

// The screen's device pixel at a logical point of the settings layout.
std::uint32_t PixelAt(const test::Picture& shot, const ScreenShape& shape, Point logical) {
  const Point d = test::OnScreen(shape, logical);
  return shot.At(d.x, d.y);
}

TEST(SettingsScenario, EveryControlTakesItsTapAndTheMenuStoresTheResult) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const int v = test::SettingsRowShift(shape);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-taps");
    const std::string shot = store + "/speed.png", list = store + "/list.png";
    std::string script = OpenSettings(shape) + "dump\n";
    script += test::TapScreen(shape, at.useKeys) + "dump\n";                     // 1
    script += test::TapScreen(shape, at.help) + "dump\n";                        // 2
    script += test::TapScreen(shape, at.speed[2]) + "dump\nshot " + shot + "\n";  // 3
    script += test::TapScreen(shape, at.speed[1]) + "dump\n";                    // 4
    script += test::TapScreen(shape, at.mute) + "dump\n";                        // 5
    script += test::TapScreen(shape, at.mute) + "dump\n";                        // 6
    script += test::TapScreen(shape, {at.sliderZeroX + 30, at.musicY}) + "dump\n";  // 7
    script += test::TapScreen(shape, {at.sliderZeroX + 75, at.soundY}) + "dump\n";  // 8
    script += test::TapScreen(shape, at.combo) + "dump\nshot " + list + "\n";      // 9
    script += test::TapScreen(shape, at.listRow(LangItalian)) + "dump\n";          // 10
    script += test::TapScreen(shape, at.back) + "dump\n";                          // 11
    const test::RunResult r = test::RunScript(script, store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 12u) << r.out;

    const test::Json& entered = r.dumps[0];
    EXPECT_EQ(entered["screenState"].Int(), ScreenSettings);
    EXPECT_EQ(entered["layout"][1].Int(), v);
    EXPECT_EQ(entered["languageCombo"]["x"].Int(), 135);
    EXPECT_EQ(entered["languageCombo"]["y"].Int(), 116 - 4 * v);
    EXPECT_EQ(r.dumps[1]["status"]["useKeys"].Int(), 0);
    EXPECT_EQ(r.dumps[2]["status"]["helpEnabled"].Int(), 0);
    EXPECT_EQ(r.dumps[3]["status"]["gameSpeed"].Int(), SpeedFastest);
    EXPECT_EQ(r.dumps[4]["status"]["gameSpeed"].Int(), SpeedFast);
    EXPECT_EQ(r.dumps[5]["status"]["soundOn"].Int(), 0);
    EXPECT_EQ(r.dumps[5]["music"].Int(), TrackNone) << "mute stops the music";
    EXPECT_EQ(r.dumps[6]["status"]["soundOn"].Int(), 1);
    EXPECT_EQ(r.dumps[6]["currentTrack"].Int(), TrackIntro);
    EXPECT_EQ(r.dumps[6]["music"].Int(), TrackIntro) << "unmuting starts the intro";
    EXPECT_EQ(r.dumps[7]["status"]["musicVolume"].Int(), 30);
    EXPECT_EQ(r.dumps[7]["status"]["effectsVolume"].Int(), 100);
    EXPECT_EQ(r.dumps[8]["status"]["effectsVolume"].Int(), 75);
    EXPECT_EQ(r.dumps[8]["status"]["musicVolume"].Int(), 30);
    const test::Json& opened = r.dumps[9];
    EXPECT_EQ(opened["dialogState"].Int(), DialogLanguageList);
    EXPECT_EQ(opened["languageCombo"]["open"].Int(), 1);
    EXPECT_EQ(opened["languageCombo"]["listX"].Int(), 135);
    EXPECT_EQ(opened["languageCombo"]["listY"].Int(), 116 - 4 * v);
    EXPECT_EQ(opened["languageCombo"]["listHeight"].Int(), 140);
    const test::Json& chosen = r.dumps[10];
    EXPECT_EQ(chosen["dialogState"].Int(), DialogNone);
    EXPECT_EQ(chosen["languageCombo"]["open"].Int(), 0);
    EXPECT_EQ(chosen["languageCombo"]["selection"].Int(), LangItalian);
    EXPECT_EQ(chosen["status"]["textLanguage"].Int(), LangItalian);
    EXPECT_EQ(chosen["screenState"].Int(), ScreenSettings);
    EXPECT_EQ(r.dumps[11]["screenState"].Int(), ScreenMenu);

    // The chosen speed is the blue button; the list shows the current
    // language as the blue row and the others on white.
    test::Picture speed, opened_list;
    ASSERT_TRUE(test::ReadPng(shot, &speed));
    ASSERT_TRUE(test::ReadPng(list, &opened_list));
    EXPECT_EQ(PixelAt(speed, shape, {18, at.speed[2].y - 6}), SpeedChosenBlue);
    EXPECT_EQ(PixelAt(speed, shape, {18, at.speed[0].y - 6}), White);
    EXPECT_EQ(PixelAt(opened_list, shape, {135 + 84 - 8, at.listRow(LangEnglish).y}), SpeedChosenBlue);
    EXPECT_EQ(PixelAt(opened_list, shape, {135 + 84 - 8, at.listRow(LangFrench).y}), White);

    bool found = false;
    const GameStatusRecord saved = test::ReadStoredStatus(store, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(saved.useKeys, 0);
    EXPECT_EQ(saved.helpEnabled, 0);
    EXPECT_EQ(saved.gameSpeed, SpeedFast);
    EXPECT_EQ(saved.soundOn, 1);
    EXPECT_EQ(saved.musicVolume, 30);
    EXPECT_EQ(saved.effectsVolume, 75);
    EXPECT_EQ(saved.textLanguage, LangItalian);
  }
}

TEST(SettingsScenario, KeysMoveTheOpenListAndLeaveOnlyWhileUseKeysIsOn) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-keys");
    std::string script = OpenSettings(shape);
    script += "key up\nkey down\nkey left\nkey right\ndump\n";  // 0: the rows take no keys
    script += test::TapScreen(shape, at.combo);
    script += "key up\ndump\n";                                // 1: already on the first row
    for (int i = 0; i < 8; ++i) script += "key down\n";
    script += "dump\n";                                        // 2: stops on the last row
    script += "key up\nkey enter\ndump\n";                     // 3: Spanish, list closed
    script += test::TapScreen(shape, at.useKeys) + "key enter\ndump\n";  // 4: keys off
    script += test::TapScreen(shape, at.combo) + "key up\nkey enter\ndump\n";  // 5: the list ignores keys too
    script += test::TapScreen(shape, at.listRow(LangSpanish));
    script += test::TapScreen(shape, at.useKeys) + "key enter\ndump\n";  // 6: keys on, Enter leaves
    const test::RunResult r = test::RunScript(script, store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 7u) << r.out;

    const test::Json& rows = r.dumps[0];
    EXPECT_EQ(rows["screenState"].Int(), ScreenSettings);
    EXPECT_EQ(rows["status"]["gameSpeed"].Int(), SpeedNormal);
    EXPECT_EQ(rows["status"]["textLanguage"].Int(), LangEnglish);
    EXPECT_EQ(rows["status"]["musicVolume"].Int(), 40);
    EXPECT_EQ(r.dumps[1]["dialogState"].Int(), DialogLanguageList);
    EXPECT_EQ(r.dumps[1]["languageCombo"]["selection"].Int(), LangEnglish);
    EXPECT_EQ(r.dumps[2]["languageCombo"]["selection"].Int(), LangPortuguese);
    EXPECT_EQ(r.dumps[2]["status"]["textLanguage"].Int(), LangPortuguese);
    const test::Json& closed = r.dumps[3];
    EXPECT_EQ(closed["dialogState"].Int(), DialogNone);
    EXPECT_EQ(closed["languageCombo"]["open"].Int(), 0);
    EXPECT_EQ(closed["status"]["textLanguage"].Int(), LangSpanish);
    EXPECT_EQ(closed["screenState"].Int(), ScreenSettings) << "Enter on the list only closes it";
    EXPECT_EQ(r.dumps[4]["status"]["useKeys"].Int(), 0);
    EXPECT_EQ(r.dumps[4]["screenState"].Int(), ScreenSettings) << "Enter ignored with the keys off";
    EXPECT_EQ(r.dumps[5]["dialogState"].Int(), DialogLanguageList);
    EXPECT_EQ(r.dumps[5]["status"]["textLanguage"].Int(), LangSpanish);
    EXPECT_EQ(r.dumps[6]["status"]["useKeys"].Int(), 1);
    EXPECT_EQ(r.dumps[6]["screenState"].Int(), ScreenMenu);
    bool found = false;
    const GameStatusRecord saved = test::ReadStoredStatus(store, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(saved.textLanguage, LangSpanish);
    EXPECT_EQ(saved.useKeys, 1);
  }
}

TEST(SettingsScenario, SliderDragsClampAtTheEndsAndIgnoreRowsBesideTheTracks) {
  struct Step {
    const char* command;
    int x;       // logical, from the track's zero
    bool music;  // the music row, else the sound row
    int music_after, sound_after;
  };
  // From 40 and 100: a press sets, drags follow, past an end gives the end,
  // outside 55 < x < 170 nothing changes.
  const Step steps[] = {
      {"press", 50, true, 50, 100}, {"move", -4, true, 0, 100},   {"move", -20, true, 0, 100},
      {"move", 104, true, 100, 100}, {"move", 120, true, 100, 100}, {"release", 104, true, 100, 100},
      {"press", 10, false, 100, 10}, {"move", 150, false, 100, 10}, {"move", 106, false, 100, 100},
      {"move", -6, false, 100, 0},  {"release", -6, false, 100, 0},
  };
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-sliders");
    std::string script = OpenSettings(shape);
    for (const Step& s : steps)
      script += test::Stylus(s.command, test::OnScreen(shape, {at.sliderZeroX + s.x, s.music ? at.musicY : at.soundY})) +
                "dump\n";
    // A drag from beside the sliders along the gap between their rows.
    const int gapY = at.musicY + 20;
    script += test::Stylus("press", test::OnScreen(shape, {215, gapY}));
    for (int x : {58, 90, 130, 168}) script += test::Stylus("move", test::OnScreen(shape, {x, gapY}));
    script += test::Stylus("release", test::OnScreen(shape, {168, gapY})) + "dump\n";
    // The drag handler knows no press: a drag from beside that reaches a
    // track's row moves it.
    script += test::Stylus("press", test::OnScreen(shape, {215, gapY}));
    script += test::Stylus("move", test::OnScreen(shape, {at.sliderZeroX + 20, at.musicY})) + "dump\n";
    const test::RunResult r = test::RunScript(script, store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), std::size(steps) + 2) << r.out;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
      EXPECT_EQ(r.dumps[i]["status"]["musicVolume"].Int(), steps[i].music_after) << "step " << i;
      EXPECT_EQ(r.dumps[i]["status"]["effectsVolume"].Int(), steps[i].sound_after) << "step " << i;
    }
    const test::Json& beside = r.dumps[std::size(steps)];
    EXPECT_EQ(beside["status"]["musicVolume"].Int(), 100);
    EXPECT_EQ(beside["status"]["effectsVolume"].Int(), 0);
    EXPECT_EQ(beside["screenState"].Int(), ScreenSettings);
    EXPECT_EQ(r.dumps.back()["status"]["musicVolume"].Int(), 20);
  }
}

TEST(SettingsScenario, ALanguageFromTheListIsDrawnOnTheNextVisit) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const int v = test::SettingsRowShift(shape);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-greek");
    const std::string english = store + "/english.png", kept = store + "/kept.png", greek = store + "/greek.png";
    std::string script = OpenSettings(shape) + "shot " + english + "\n";
    script += test::TapScreen(shape, at.combo) + test::TapScreen(shape, at.listRow(LangGreek));
    script += "dump\nshot " + kept + "\n";
    script += test::TapScreen(shape, at.back) + "dump\n";
    script += OpenSettings(shape) + "dump\nshot " + greek + "\n";
    const test::RunResult r = test::RunScript(script, store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u) << r.out;
    EXPECT_EQ(r.dumps[0]["status"]["textLanguage"].Int(), LangGreek);
    EXPECT_EQ(r.dumps[1]["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(r.dumps[2]["screenState"].Int(), ScreenSettings);
    EXPECT_EQ(r.dumps[2]["status"]["textLanguage"].Int(), LangGreek);

    // What a Greek player sees on opening the settings.
    const std::string reference = PlayerStore(shape, "settings-greek-reference", LangGreek);
    const std::string known = reference + "/known.png";
    const test::RunResult k = test::RunScript(OpenSettings(shape) + "shot " + known + "\n", reference, shape.size);
    ASSERT_EQ(k.status, 0) << k.err;

    test::Picture en, same, gr, ref;
    ASSERT_TRUE(test::ReadPng(english, &en) && test::ReadPng(kept, &same));
    ASSERT_TRUE(test::ReadPng(greek, &gr) && test::ReadPng(known, &ref));
    const test::PixelRect title = test::OnScreen(shape, 0, 6, 214, 24);
    const test::PixelRect speed = test::OnScreen(shape, 15, 116 - 4 * v, 115, 180 - 4 * v);
    EXPECT_TRUE(test::SameInside(en, same, title)) << "texts change only when the screen is left";
    EXPECT_TRUE(test::SameInside(en, same, speed));
    EXPECT_TRUE(test::SameInside(gr, ref, title)) << "the title in Greek";
    EXPECT_TRUE(test::SameInside(gr, ref, speed)) << "the speed buttons in Greek";
    EXPECT_FALSE(test::SameInside(gr, en, title));
    EXPECT_FALSE(test::SameInside(gr, en, speed));
  }
}

TEST(SettingsScenario, AVisitThatChangesNothingStoresTheSameBytes) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-unchanged");
    test::Child game({test::BinPath("tamberlin-script"), "--screen", shape.size, "--store", store, "-"});
    game.Send("dump\n");
    ASSERT_NE(game.ReadLine(), "") << "the menu was shown and saved";
    const std::string before = test::ReadStoredBytes(store, "GameStatus");
    ASSERT_EQ(before.size(), sizeof(GameStatusRecord));

    // Every control touched and put back; the list opened twice and closed
    // on the current row and beside the rows.
    std::string script = OpenSettings(shape);
    for (Point p : {at.useKeys, at.useKeys, at.help, at.help, at.speed[2], at.speed[0], at.mute, at.mute})
      script += test::TapScreen(shape, p);
    script += test::TapScreen(shape, {at.sliderZeroX + 40, at.musicY});
    script += test::TapScreen(shape, {at.sliderZeroX + 100, at.soundY});
    script += test::TapScreen(shape, at.combo) + test::TapScreen(shape, at.listRow(LangEnglish));
    script += test::TapScreen(shape, at.combo) + test::TapScreen(shape, {30, at.soundY});
    script += test::TapScreen(shape, at.back) + "dump\n";
    game.Send(script);
    const test::Json after = test::Json::Parse(game.ReadLine());
    EXPECT_EQ(after["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(after["screenInitialised"].Int(), 1) << "the menu's first paint has saved";
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_TRUE(test::ReadStoredBytes(store, "GameStatus") == before);
  }
}

TEST(SettingsScenario, TheOpenListClosesUnchangedOnReactivationAndOnAScreenChange) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-list-closes", LangFrench);
    const std::string openList = test::TapScreen(shape, at.combo) + "key down\n";
    const std::string sameScreen =
        "screen " + std::to_string(shape.width) + " " + std::to_string(shape.height) + "\n";
    const test::RunResult r = test::RunScript(OpenSettings(shape) + openList + "deactivate\ndump\nactivate\ndump\n" +
                                                  openList + sameScreen + "dump\n",
                                              store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u) << r.out;
    EXPECT_EQ(r.dumps[0]["dialogState"].Int(), DialogLanguageList) << "still open while away";
    for (std::size_t i : {1u, 2u}) {
      EXPECT_EQ(r.dumps[i]["dialogState"].Int(), DialogNone) << i;
      EXPECT_EQ(r.dumps[i]["languageCombo"]["open"].Int(), 0) << i;
      EXPECT_EQ(r.dumps[i]["screenState"].Int(), ScreenSettings) << i;
    }
    // The row reached by the key stays chosen.
    EXPECT_EQ(r.dumps[1]["status"]["textLanguage"].Int(), LangSpanish);
    EXPECT_EQ(r.dumps[2]["status"]["textLanguage"].Int(), LangPortuguese);
  }
}

TEST(SettingsScenario, TheScreenCoversItsEdgesAndBandsLeavingNothingOfTheMenu) {
  constexpr std::uint32_t BorderGrey = 0x393839, Black = 0x000000;
  const char* const sizes[] = {"240x320", "320x240", "480x640", "640x480", "240x240", "480x480",
                               "320x320", "240x400", "800x480", "400x240", "480x800"};
  for (const char* size : sizes) {
    const ScreenShape shape = test::ShapeOf(size);
    SCOPED_TRACE(size);
    const std::string store = PlayerStore(shape, "settings-edges");
    // By keys: five downs reach OPTIONS on every screen.
    const test::RunResult r =
        test::RunScript("key down\nkey down\nkey down\nkey down\nkey down\nkey enter\ndump\nshot " + store +
                            "/settings.png\n",
                        store, size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << r.out;
    ASSERT_EQ(r.dumps[0]["screenState"].Int(), ScreenSettings);
    const test::Picture shot = test::LoadShot(store + "/settings.png");
    const int f = shape.factor;
    const auto expectAll = [&](test::PixelRect rect, std::uint32_t colour, const char* what) {
      rect.right = std::min(rect.right, shot.width);
      rect.bottom = std::min(rect.bottom, shot.height);
      if (rect.right <= rect.left || rect.bottom <= rect.top) return;
      EXPECT_EQ(test::CountColour(shot, rect, colour), (rect.right - rect.left) * (rect.bottom - rect.top)) << what;
    };
    // The panel's last column and row, between its corner pictures. The
    // wide screens draw black beside the panel instead.
    const int right = (240 + shape.offsetX) * f, bottom = (320 + shape.offsetY) * f;
    if (shape.mode != Display320x240 && shape.mode != Display640x480)
      expectAll({right - 1, (4 + shape.offsetY) * f, right, (316 + shape.offsetY) * f}, BorderGrey, "right edge");
    expectAll({(4 + shape.offsetX) * f, bottom - 1, (236 + shape.offsetX) * f, bottom}, BorderGrey, "bottom edge");
    if (shape.mode == Display320x320) {
      expectAll({319, 0, 320, 320}, Black, "the black beside the panel, its last column");
      expectAll({240, 319, 320, 320}, Black, "the black beside the panel, its last row");
    }
    // The bands of the screens longer than the layout.
    if (shape.offsetX > 0) {
      expectAll({0, 0, shape.offsetX * f, shot.height}, Black, "left band");
      expectAll({(320 + shape.offsetX) * f, 0, shot.width, shot.height}, Black, "right band");
    }
    if (shape.offsetY > 0) {
      expectAll({0, 0, shot.width, shape.offsetY * f}, Black, "top band");
      expectAll({0, bottom, shot.width, shot.height}, Black, "bottom band");
    }
  }
}

}  // namespace
