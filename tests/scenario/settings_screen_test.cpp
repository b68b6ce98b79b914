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
#include <vector>

#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "render/render.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"

namespace {

namespace fs = std::filesystem;
using test::Point;
using test::ScreenShape;

// The menu item index passed to MenuButton to locate the settings button.
constexpr int MenuItemSettings = 5;
constexpr std::uint32_t SpeedChosenBlue = 0x2986DE;  // RGB(41,134,222)
constexpr std::uint32_t White = 0xFFFFFF;

// For example, Label(ShapeOf("240x320"), "settings-taps") gives "settings-taps-240x320". Each
// shape therefore gets its own folder.
std::string Label(const ScreenShape& shape, const std::string& name) { return name + "-" + shape.size; }

// A returning English player's store, and the script line that opens the
// settings from the menu.
std::string PlayerStore(const ScreenShape& shape, const std::string& name, std::int16_t language = LangEnglish) {
  // A fresh folder per shape and name, so runs on different shapes never share a stored record.
  const std::string store = test::FreshDir(Label(shape, name));
  GameStatusRecord status = test::ReturningPlayerStatus();
  // Only the text language is changed from the returning player's record; every other setting
  // stays as that record has it.
  status.textLanguage = language;
  test::WriteStoredStatus(store, status);
  return store;
}

std::string OpenSettings(const ScreenShape& shape) {
  // Returns script text, not a result: callers append further lines to it before running.
  return test::Tap(test::MenuButton(shape, MenuItemSettings));
}

// The screen's device pixel at a logical point of the settings layout.
std::uint32_t PixelAt(const test::Picture& shot, const ScreenShape& shape, Point logical) {
  // OnScreen turns the logical layout point into device pixels for this shape's scale and offset.
  const Point d = test::OnScreen(shape, logical);
  return shot.At(d.x, d.y);
}

TEST(SettingsScenario, EveryControlTakesItsTapAndTheMenuStoresTheResult) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    // The settings rows move by this shift on some shapes. Positions expected below, such as the
    // combo's y of 116 - 4 * v, depend on it.
    const int v = test::SettingsRowShift(shape);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-taps");
    const std::string shot = store + "/speed.png", list = store + "/list.png";
    // Dump 0 is taken on entry. Each numbered step below adds one dump, giving 12 in all.
    std::string script = OpenSettings(shape) + "dump\n";
    script += test::TapScreen(shape, at.useKeys) + "dump\n";                     // 1
    script += test::TapScreen(shape, at.help) + "dump\n";                        // 2
    script += test::TapScreen(shape, at.speed[2]) + "dump\nshot " + shot + "\n";  // 3
    script += test::TapScreen(shape, at.speed[1]) + "dump\n";                    // 4
    script += test::TapScreen(shape, at.mute) + "dump\n";                        // 5
    script += test::TapScreen(shape, at.mute) + "dump\n";                        // 6
    // A tap 30 logical pixels right of the track's zero sets the music level to 30. The next tap,
    // 75 right of zero on the sound row, sets 75, one level per logical pixel.
    script += test::TapScreen(shape, {at.sliderZeroX + 30, at.musicY}) + "dump\n";  // 7
    script += test::TapScreen(shape, {at.sliderZeroX + 75, at.soundY}) + "dump\n";  // 8
    // The shot is taken with the language list open, so its rows can be checked below.
    script += test::TapScreen(shape, at.combo) + "dump\nshot " + list + "\n";      // 9
    script += test::TapScreen(shape, at.listRow(LangItalian)) + "dump\n";          // 10
    script += test::TapScreen(shape, at.back) + "dump\n";                          // 11
    const test::RunResult r = test::RunScript(script, store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 12u) << r.out;

    const test::Json& entered = r.dumps[0];
    EXPECT_EQ(entered["screenState"].Int(), ScreenSettings);
    // The dump's layout array carries the same row shift the test derived from the shape.
    EXPECT_EQ(entered["layout"][1].Int(), v);
    EXPECT_EQ(entered["languageCombo"]["x"].Int(), 135);
    EXPECT_EQ(entered["languageCombo"]["y"].Int(), 116 - 4 * v);
    EXPECT_EQ(r.dumps[1]["status"]["useKeys"].Int(), 0);
    EXPECT_EQ(r.dumps[2]["status"]["helpEnabled"].Int(), 0);
    EXPECT_EQ(r.dumps[3]["status"]["gameSpeed"].Int(), SpeedFastest);
    EXPECT_EQ(r.dumps[4]["status"]["gameSpeed"].Int(), SpeedFast);
    EXPECT_EQ(r.dumps[5]["status"]["soundOn"].Int(), 0);
    // Muting stops the music outright, and unmuting at step 6 starts the intro again.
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
    // The open list is placed at the combo's own position.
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
    // Each probe is 6 logical pixels above a speed button's centre, inside the button: the chosen
    // one is blue, an unchosen one is white.
    EXPECT_EQ(PixelAt(speed, shape, {18, at.speed[2].y - 6}), SpeedChosenBlue);
    EXPECT_EQ(PixelAt(speed, shape, {18, at.speed[0].y - 6}), White);
    // The probe x is the same inside the list for both rows. English is blue because the list was
    // opened while English was current, before Italian was chosen.
    EXPECT_EQ(PixelAt(opened_list, shape, {135 + 84 - 8, at.listRow(LangEnglish).y}), SpeedChosenBlue);
    EXPECT_EQ(PixelAt(opened_list, shape, {135 + 84 - 8, at.listRow(LangFrench).y}), White);

    bool found = false;
    // The stored record after leaving holds the last value of every control: speed Fast from step
    // 4, and sound on because the two mute taps cancel.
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
    // Arrow keys before the list is open change nothing. Dump 0 therefore shows the stored
    // settings: Normal speed, English and music at 40.
    script += "key up\nkey down\nkey left\nkey right\ndump\n";  // 0: the rows take no keys
    script += test::TapScreen(shape, at.combo);
    script += "key up\ndump\n";                                // 1: already on the first row
    // Eight downs are more than the rows below English, so the selection stops on the last row,
    // Portuguese.
    for (int i = 0; i < 8; ++i) script += "key down\n";
    script += "dump\n";                                        // 2: stops on the last row
    // One up from the last row is Spanish. Enter then closes the list without leaving the screen.
    script += "key up\nkey enter\ndump\n";                     // 3: Spanish, list closed
    // Tapping the keys control turns keys off, so the following Enter must not leave the screen.
    script += test::TapScreen(shape, at.useKeys) + "key enter\ndump\n";  // 4: keys off
    // With keys off, the open list also ignores up and Enter, so Spanish stays chosen and the list
    // stays open.
    script += test::TapScreen(shape, at.combo) + "key up\nkey enter\ndump\n";  // 5: the list ignores keys too
    // Tapping the Spanish row closes the list so the keys control can be tapped again.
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
    // Moving through the open list already changes the text language in the status, not only the
    // list's selection.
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
    // This drag starts at x 215, beside the sliders, and runs along the gap between the two rows.
    // Both levels must stay at 100 and 0, where the steps left them.
    script += test::Stylus("press", test::OnScreen(shape, {215, gapY}));
    for (int x : {58, 90, 130, 168}) script += test::Stylus("move", test::OnScreen(shape, {x, gapY}));
    script += test::Stylus("release", test::OnScreen(shape, {168, gapY})) + "dump\n";
    // The drag handler knows no press: a drag from beside that reaches a
    // track's row moves it.
    script += test::Stylus("press", test::OnScreen(shape, {215, gapY}));
    // This move reaches the music row 20 pixels right of zero, which sets music to 20 even though
    // the press began beside the track.
    script += test::Stylus("move", test::OnScreen(shape, {at.sliderZeroX + 20, at.musicY})) + "dump\n";
    const test::RunResult r = test::RunScript(script, store, shape.size);
    ASSERT_EQ(r.status, 0) << r.err;
    // One dump per step, plus one after the gap drag and one after the final move.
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

// The samples of a WAVE file the driver's `sound` wrote (after its 44-byte
// header), or none when it cannot be read.
std::vector<std::int16_t> HeardSamples(const std::string& path) {
  // A missing file gives an empty byte string, so the loop adds nothing and the result is empty.
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  constexpr std::size_t Header = 44;
  std::vector<std::int16_t> samples;
  // Samples are 16-bit little-endian, e.g. bytes 0x34, 0x12 give 0x1234. The i + 1 bound drops a
  // trailing odd byte.
  for (std::size_t i = Header; i + 1 < bytes.size(); i += 2)
    samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                static_cast<unsigned char>(bytes[i + 1]) << 8));
  return samples;
}

// What one visit leaves: the dumps (after the drag, on the menu, in the
// round), the slider rows' picture and the mixer's output on the settings
// screen and on coming back to it.
struct SliderVisit {
  // Three dumps in order: after the slider gesture, on the menu after Back, and in the round after
  // the key sequence.
  test::RunResult run;
  test::Picture shot;
  // Heard is recorded during the first visit, and heardAgain after reopening the settings.
  std::vector<std::int16_t> heard, heardAgain;
};

SliderVisit VisitSettings(const ScreenShape& shape, const std::string& name, const std::string& slider) {
  GameStatusRecord status = test::ReturningPlayerStatus();
  status.helpEnabled = 0;
  const std::string store = test::FreshDir(Label(shape, name));
  test::WriteStoredStatus(store, status);
  // The shot, the first sound and the second sound are written into the store folder, so each
  // visit keeps its own files.
  const std::string shot = store + "/rows.png", heard = store + "/heard.wav", again = store + "/again.wav";
  const test::SettingsPoints at = test::SettingsLayout(shape);
  // The slider text is applied first. The dump, the shot and 0.3 seconds of sound all capture the
  // level it left.
  std::string script = OpenSettings(shape) + slider + "dump\nshot " + shot + "\nsound 0.3 " + heard + "\n";
  script += test::TapScreen(shape, at.back) + "dump\n";
  // Back in: the menu's accept sound plays at the effects' level.
  script += OpenSettings(shape) + "sound 0.3 " + again + "\n";
  // After Back, the key sequence and one tick lead from the menu into a round. The last dump is
  // the round's, where the music track is checked.
  script += test::TapScreen(shape, at.back) + "key down\nkey enter\nkey up\nkey enter\nkey enter\nticks 1\ndump\n";
  // The run happens here. The picture and both sound files are read afterwards, because they only
  // exist once it ends.
  SliderVisit visit{test::RunScript(script, store, shape.size), {}, {}, {}};
  EXPECT_TRUE(test::ReadPng(shot, &visit.shot)) << name;
  visit.heard = HeardSamples(heard);
  visit.heardAgain = HeardSamples(again);
  return visit;
}

TEST(SettingsScenario, ASliderLetGoAnywhereAppliesTheLevelItShows) {
  struct Case {
    const char* name;
    bool music;      // the music slider, else the effects one
    int edgeX;       // logical x on the track at its end
    Point away;      // from there to where the stylus comes up
    int level;
  };
  const Case cases[] = {
      {"music-past-left", true, 58, {-40, 0}, 0},    {"music-past-right", true, 166, {50, 0}, 100},
      {"music-off-track", true, 58, {0, 14}, 0},     {"sound-past-left", false, 58, {-40, 0}, 0},
      {"sound-past-right", false, 166, {50, 0}, 100}, {"sound-off-track", false, 58, {0, -14}, 0},
  };
  for (const ScreenShape& shape : {test::ShapeOf("240x320"), test::ShapeOf("800x480")}) {
    const int v = test::SettingsRowShift(shape);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    for (const Case& c : cases) {
      SCOPED_TRACE(Label(shape, c.name));
      const int y = c.music ? at.musicY : at.soundY;
      // The thumb starts where the stored level puts it: 40 for music and 100 for effects.
      const int thumb = at.sliderZeroX + (c.music ? 40 : 100);
      const Point edge = test::OnScreen(shape, {c.edgeX, y});
      // The stylus goes up off the edge by the case's offset: past the left or right end, or above
      // or below the track.
      const Point away = test::OnScreen(shape, {c.edgeX + c.away.x, y + c.away.y});
      const std::string drag = test::Stylus("press", test::OnScreen(shape, {thumb, y})) +
                               test::Stylus("move", edge) + test::Stylus("move", away) +
                               test::Stylus("release", away);
      // The drag visit is compared with a visit that taps the same edge point and lets go there.
      // Both must end at the same level, picture and sound.
      const SliderVisit dragged = VisitSettings(shape, std::string(c.name) + "-drag", drag);
      // The same level set by a tap on the track, let go on it.
      const SliderVisit tapped = VisitSettings(shape, std::string(c.name) + "-tap", test::Tap(edge));
      ASSERT_EQ(dragged.run.status, 0) << dragged.run.err;
      ASSERT_EQ(tapped.run.status, 0) << tapped.run.err;
      ASSERT_EQ(dragged.run.dumps.size(), 3u) << dragged.run.out;

      const test::Json& settings = dragged.run.dumps[0];
      EXPECT_EQ(settings["status"][c.music ? "musicVolume" : "effectsVolume"].Int(), c.level);
      // The other slider keeps its stored level.
      EXPECT_EQ(settings["status"][c.music ? "effectsVolume" : "musicVolume"].Int(), c.music ? 100 : 40);
      const int top = c.music ? MusicVolumeRowTop(v) : SoundVolumeRowTop(v);
      // The compared rectangle spans from the level text to the track's right end on the slider's
      // row.
      const test::PixelRect rows =
          test::OnScreen(shape, VolumeLevelLeft, top, VolumeTrackLeft + VolumeTrackWidth, top + VolumeRowHeight);
      EXPECT_TRUE(test::SameInside(dragged.shot, tapped.shot, rows)) << "the slider shows the level";
      ASSERT_FALSE(dragged.heard.empty());
      EXPECT_TRUE(dragged.heard == tapped.heard) << "the mixer plays what a tap on the track gives";
      EXPECT_TRUE(dragged.heardAgain == tapped.heardAgain);

      // Only the music at level 0 makes the settings screen fully silent. Every other case must
      // produce at least one non-zero sample.
      const bool silent = c.music && c.level == 0;
      EXPECT_EQ(std::count(dragged.heard.begin(), dragged.heard.end(), 0) == std::ssize(dragged.heard), silent);
      EXPECT_EQ(dragged.run.dumps[1]["music"].Int(), silent ? TrackNone : TrackIntro) << "on the menu";
      EXPECT_EQ(dragged.run.dumps[2]["screenState"].Int(), ScreenPlay);
      EXPECT_EQ(dragged.run.dumps[2]["music"].Int(), silent ? TrackNone : TrackForest) << "in the round";
    }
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
    // Greek is chosen from the list on the first visit. The shot after it must still show the
    // English texts.
    script += test::TapScreen(shape, at.combo) + test::TapScreen(shape, at.listRow(LangGreek));
    script += "dump\nshot " + kept + "\n";
    script += test::TapScreen(shape, at.back) + "dump\n";
    // Leaving and reopening the screen is what redraws the texts in the chosen language.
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
    // The speed buttons' area moves by the row shift, like the combo's position.
    const test::PixelRect speed = test::OnScreen(shape, 15, 116 - 4 * v, 115, 180 - 4 * v);
    EXPECT_TRUE(test::SameInside(en, same, title)) << "texts change only when the screen is left";
    EXPECT_TRUE(test::SameInside(en, same, speed));
    EXPECT_TRUE(test::SameInside(gr, ref, title)) << "the title in Greek";
    EXPECT_TRUE(test::SameInside(gr, ref, speed)) << "the speed buttons in Greek";
    // The reference comparisons only mean something if the Greek picture differs from the English
    // one.
    EXPECT_FALSE(test::SameInside(gr, en, title));
    EXPECT_FALSE(test::SameInside(gr, en, speed));
  }
}

TEST(SettingsScenario, AVisitThatChangesNothingStoresTheSameBytes) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-unchanged");
    // A live child is used so the stored bytes can be read between the menu's first save and the
    // settings visit.
    test::Child game({test::BinPath("tamberlin-script"), "--screen", shape.size, "--store", store, "-"});
    game.Send("dump\n");
    ASSERT_NE(game.ReadLine(), "") << "the menu was shown and saved";
    const std::string before = test::ReadStoredBytes(store, "GameStatus");
    // The stored GameStatus is the record's raw bytes, so its size must equal the struct's.
    ASSERT_EQ(before.size(), sizeof(GameStatusRecord));

    // Every control touched and put back; the list opened twice and closed
    // on the current row and beside the rows.
    std::string script = OpenSettings(shape);
    // Each toggle is tapped twice. The speed goes to speed[2] and back to speed[0], which restores
    // the stored Normal speed the keys test saw.
    for (Point p : {at.useKeys, at.useKeys, at.help, at.help, at.speed[2], at.speed[0], at.mute, at.mute})
      script += test::TapScreen(shape, p);
    // Taps at 40 and 100 right of the zero set the levels the store already holds.
    script += test::TapScreen(shape, {at.sliderZeroX + 40, at.musicY});
    script += test::TapScreen(shape, {at.sliderZeroX + 100, at.soundY});
    script += test::TapScreen(shape, at.combo) + test::TapScreen(shape, at.listRow(LangEnglish));
    // The second open is closed by a tap at x 30 on the sound row, beside the list's rows, which
    // must change nothing.
    script += test::TapScreen(shape, at.combo) + test::TapScreen(shape, {30, at.soundY});
    script += test::TapScreen(shape, at.back) + "dump\n";
    game.Send(script);
    const test::Json after = test::Json::Parse(game.ReadLine());
    EXPECT_EQ(after["screenState"].Int(), ScreenMenu);
    EXPECT_EQ(after["screenInitialised"].Int(), 1) << "the menu's first paint has saved";
    EXPECT_EQ(game.Finish(), 0);
    // The file must be byte for byte what it was, even though the menu saved again after leaving
    // the settings.
    EXPECT_TRUE(test::ReadStoredBytes(store, "GameStatus") == before);
  }
}

TEST(SettingsScenario, TheOpenListClosesUnchangedOnReactivationAndOnAScreenChange) {
  for (const ScreenShape& shape : test::ExactAndWideScreens()) {
    SCOPED_TRACE(shape.size);
    const test::SettingsPoints at = test::SettingsLayout(shape);
    const std::string store = PlayerStore(shape, "settings-list-closes", LangFrench);
    // The store starts in French, so the first open-and-down reaches Spanish. The second, starting
    // from Spanish, reaches Portuguese.
    const std::string openList = test::TapScreen(shape, at.combo) + "key down\n";
    const std::string sameScreen =
        "screen " + std::to_string(shape.width) + " " + std::to_string(shape.height) + "\n";
    // Deactivate leaves the list open (dump 0). Activate, and later the screen command, each close
    // it (dumps 1 and 2).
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
    // The rectangle is clipped to the shot, and an empty result checks nothing. Otherwise every
    // pixel inside must be the given colour.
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
    // The bottom edge runs from x 4 to 236, between the corner pictures.
    expectAll({(4 + shape.offsetX) * f, bottom - 1, (236 + shape.offsetX) * f, bottom}, BorderGrey, "bottom edge");
    if (shape.mode == Display320x320) {
      // On 320x320, the last column and the last row right of the panel, x 240 to 319, must be
      // black.
      expectAll({319, 0, 320, 320}, Black, "the black beside the panel, its last column");
      expectAll({240, 319, 320, 320}, Black, "the black beside the panel, its last row");
    }
    // The bands of the screens longer than the layout.
    if (shape.offsetX > 0) {
      // The left band is offsetX wide, and the right band starts at 320 + offsetX, both in logical
      // pixels scaled by f.
      expectAll({0, 0, shape.offsetX * f, shot.height}, Black, "left band");
      expectAll({(320 + shape.offsetX) * f, 0, shot.width, shot.height}, Black, "right band");
    }
    if (shape.offsetY > 0) {
      expectAll({0, 0, shot.width, shape.offsetY * f}, Black, "top band");
      // The bottom band starts where the panel's bottom edge ends.
      expectAll({0, bottom, shot.width, shot.height}, Black, "bottom band");
    }
  }
}

}  // namespace
