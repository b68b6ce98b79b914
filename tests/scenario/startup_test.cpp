// Start-up, screen modes, single instance and key handling, driven through
// the real game by tamberlin-script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"

namespace {

namespace fs = std::filesystem;

// Each size lies outside the table of supported sizes in the next test. Start-up must end with
// code 0 after one warning box, and it must not create the store folder. That is why the store
// path sits one level below the fresh directory, so fs::exists can only be true if the game made
// it.
TEST(Startup, UnsupportedScreensShowTheWarningAndTouchNothing) {
  // 640x640 and 240x300 are square or near-square sizes that are not supported, unlike 240x240,
  // 480x480 and 320x320 below.
  for (const char* size : {"320x480", "800x600", "640x640", "240x300"}) {
    const std::string store = test::FreshDir(std::string("unsupported-") + size) + "/store";
    test::RunResult r = test::RunScript("dump\n", store, size);
    EXPECT_EQ(r.status, 0) << size << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << size << r.out;
    const test::Json& end = r.dumps[0];
    EXPECT_EQ(end["exited"].Int(), 0);
    ASSERT_EQ(end["boxes"].array.size(), 1u);
    EXPECT_EQ(end["boxes"][0]["text"].string, "This screen is not supported.");
    EXPECT_EQ(end["boxes"][0]["caption"].string, "Warning!");
    EXPECT_FALSE(fs::exists(store)) << size << ": nothing is created in the store";
  }
}

// Each supported size maps to a mode number and a scale. The scale is 1 for the 240-class sizes
// and 2 for the 480-class sizes, and the window top offset doubles with the scale, from 26+3 to
// 52+6. 320x320 is the one case with 26+4.
TEST(Startup, EverySupportedSizeGetsItsModeScaleAndOffsets) {
  struct Case {
    const char* size;
    int mode;
    double scale;
    int offsetX, offsetY;
    int windowTopOffset;
  };
  // An offset of 40 appears on whichever side exceeds the base size, whatever the surplus. For
  // example, 400x240, 480x240 and 640x240 all expect offsetX 40, and 480x800 expects offsetY 40.
  const Case cases[] = {
      {"240x320", 1, 1.0, 0, 0, 26 + 3},  {"240x400", 1, 1.0, 0, 40, 26 + 3},  {"320x240", 2, 1.0, 0, 0, 26 + 3},
      {"400x240", 2, 1.0, 40, 0, 26 + 3}, {"480x240", 2, 1.0, 40, 0, 26 + 3},  {"640x240", 2, 1.0, 40, 0, 26 + 3},
      {"480x640", 3, 2.0, 0, 0, 52 + 6},  {"480x800", 3, 2.0, 0, 40, 52 + 6},  {"640x480", 4, 2.0, 0, 0, 52 + 6},
      {"800x480", 4, 2.0, 40, 0, 52 + 6}, {"240x240", 5, 1.0, 0, 0, 26 + 3},   {"480x480", 6, 2.0, 0, 0, 52 + 6},
      {"320x320", 7, 1.0, 0, 0, 26 + 4},
  };
  // Every size gets its own fresh store, so each run is a first run.
  for (const Case& k : cases) {
    const std::string store = test::FreshDir(std::string("mode-") + k.size);
    test::RunResult r = test::RunScript("dump\n", store, k.size);
    ASSERT_EQ(r.status, 0) << k.size << r.err;
    ASSERT_EQ(r.dumps.size(), 1u) << k.size;
    const test::Json& d = r.dumps[0];
    EXPECT_EQ(d["screenMode"].Int(), k.mode) << k.size;
    EXPECT_EQ(d["scale"].number, k.scale) << k.size;
    EXPECT_EQ(d["offsetX"].Int(), k.offsetX) << k.size;
    EXPECT_EQ(d["offsetY"].Int(), k.offsetY) << k.size;
    EXPECT_EQ(d["windowTopOffset"].Int(), k.windowTopOffset) << k.size;
    // A null "exited" means the game is still running after the script, unlike the unsupported
    // sizes where it is 0.
    EXPECT_TRUE(d["exited"].IsNull());
    // A first run goes to the language choice with nothing stored yet.
    EXPECT_EQ(d["screenState"].Int(), ScreenLanguagePick) << k.size;
    // Nothing has been stored yet because no language has been picked.
    EXPECT_FALSE(fs::exists(test::StoreKeyFolder(store) / "GameStatus"));
  }
}

// A stored easy game sends start-up straight to the play screen. The field and panel positions are
// equal for 240x320 and 480x640, so the layout is checked in base units, not device pixels.
// Portrait sizes put the field at 48,88, landscape at 88,48 and the square sizes at 48,48, while
// 320x320 has its own layout with the exit icon at 303,-1.
TEST(Startup, AResumedGameIsLaidOutForItsScreen) {
  struct Case {
    const char* size;
    int fieldX, fieldY, panelX, panelY, exitX, exitY;
  };
  const Case cases[] = {
      {"240x320", 48, 88, 40, 83, 223, 1}, {"480x640", 48, 88, 40, 83, 223, 1}, {"240x400", 48, 88, 40, 83, 223, 1},
      {"320x240", 88, 48, 80, 43, 223, 1}, {"640x480", 88, 48, 80, 43, 223, 1}, {"800x480", 88, 48, 80, 43, 223, 1},
      {"240x240", 48, 48, 40, 43, 223, 1}, {"480x480", 48, 48, 40, 43, 223, 1}, {"320x320", 8, 8, 0, 0, 303, -1},
  };
  for (const Case& k : cases) {
    const std::string store = test::FreshDir(std::string("layout-") + k.size);
    // The record is written before the game starts, so start-up finds it and resumes.
    test::WriteStoredStatus(store, test::SavedEasyGame());
    test::RunResult r = test::RunScript("dump\n", store, k.size);
    ASSERT_EQ(r.status, 0) << k.size << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    const test::Json& d = r.dumps[0];
    EXPECT_EQ(d["screenState"].Int(), ScreenPlay) << "the play screen";
    EXPECT_EQ(d["pauseState"].Int(), PausePaused) << "paused by its first paint";
    // 120 is the score in SavedEasyGame, which shows the stored record was actually read.
    EXPECT_EQ(d["status"]["score"].Int(), 120);
    const test::Json& l = d["playLayout"];
    EXPECT_EQ(l["fieldX"].Int(), k.fieldX) << k.size;
    EXPECT_EQ(l["fieldY"].Int(), k.fieldY) << k.size;
    // The touch field must line up with the drawn field on every size.
    EXPECT_EQ(l["touchFieldX"].Int(), k.fieldX) << k.size;
    EXPECT_EQ(l["touchFieldY"].Int(), k.fieldY) << k.size;
    EXPECT_EQ(l["panelX"].Int(), k.panelX) << k.size;
    EXPECT_EQ(l["panelY"].Int(), k.panelY) << k.size;
    EXPECT_EQ(d["exitIcon"].Ints(), (std::vector<long long>{k.exitX, k.exitY})) << k.size;
  }
}

// A single run changes the screen size between dumps. 300x300 is not a supported size, so meeting
// it mid-rotation keeps mode 2 and its offsetX of 40. Going back to 240x400 then restores mode 1
// with offsetX 0 and offsetY 40, which shows the offsets are set again for each mode rather than
// carried over.
TEST(Startup, RotationFollowsTheScreenAndKeepsTheLastModeOnOddSizes) {
  const std::string store = test::FreshDir("rotation");
  test::RunResult r = test::RunScript(
      "dump\nscreen 400 240\ndump\nscreen 300 300\ndump\nscreen 240 400\ndump\n", store, "240x400");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u);
  EXPECT_EQ(r.dumps[0]["screenMode"].Int(), 1);
  EXPECT_EQ(r.dumps[0]["offsetY"].Int(), 40);
  EXPECT_EQ(r.dumps[1]["screenMode"].Int(), 2);
  EXPECT_EQ(r.dumps[1]["offsetX"].Int(), 40);
  EXPECT_EQ(r.dumps[1]["offsetY"].Int(), 0);
  EXPECT_EQ(r.dumps[2]["screenMode"].Int(), 2) << "a size met mid-rotation keeps the last mode";
  EXPECT_EQ(r.dumps[2]["offsetX"].Int(), 40);
  EXPECT_EQ(r.dumps[3]["screenMode"].Int(), 1);
  EXPECT_EQ(r.dumps[3]["offsetX"].Int(), 0);
  EXPECT_EQ(r.dumps[3]["offsetY"].Int(), 40);

  // Rotating 240x320 to 320x240 gives mode 2 with no offsets, matching the 320x240 row of the size
  // table.
  test::RunResult plain = test::RunScript("screen 320 240\ndump\n", test::FreshDir("rotation-plain"), "240x320");
  ASSERT_EQ(plain.dumps.size(), 1u);
  EXPECT_EQ(plain.dumps[0]["screenMode"].Int(), 2);
  EXPECT_EQ(plain.dumps[0]["offsetX"].Int(), 0);
  EXPECT_EQ(plain.dumps[0]["offsetY"].Int(), 0);
}

// The first copy is kept running on the store and made to lose focus, so its "suspended" flag is
// true. A second copy on the same store then ends with code 0 before its script runs and shows no
// box. The first copy's next dump shows it was activated.
TEST(Startup, ASecondStartOnTheSameStoreActivatesTheFirstAndLeaves) {
  const std::string store = test::FreshDir("instance");
  test::Child first({test::BinPath("tamberlin-script"), "--screen", "240x320", "--store", store, "-"});
  first.Send("deactivate\ndump\n");
  // Each dump arrives as one line of JSON on the child's output.
  test::Json before = test::Json::Parse(first.ReadLine());
  ASSERT_TRUE(before["suspended"].boolean) << "the first copy runs and has lost the focus";

  test::RunResult second = test::RunScript("dump\n", store, "240x320");
  EXPECT_EQ(second.status, 0) << second.err;
  ASSERT_EQ(second.dumps.size(), 1u) << second.out;
  EXPECT_EQ(second.dumps[0]["exited"].Int(), 0) << "the second copy ends before its script runs";
  EXPECT_TRUE(second.dumps[0]["boxes"].array.empty());

  // The same child is asked again after the second copy has ended.
  first.Send("dump\n");
  test::Json after = test::Json::Parse(first.ReadLine());
  EXPECT_FALSE(after["suspended"].boolean) << "the first copy was activated";
  EXPECT_EQ(first.Finish(), 0);

  // A different store is a different game: both run.
  test::Child a({test::BinPath("tamberlin-script"), "--store", test::FreshDir("instance-a"), "-"});
  // Reading a dump first ensures copy a is up before copy b starts. Copy a has no --screen option.
  a.Send("dump\n");
  ASSERT_FALSE(a.ReadLine().empty());
  test::RunResult b = test::RunScript("dump\n", test::FreshDir("instance-b"), "240x320");
  ASSERT_EQ(b.dumps.size(), 1u);
  // Null "exited" shows copy b ran its script instead of leaving, because its store differs from
  // copy a's.
  EXPECT_TRUE(b.dumps[0]["exited"].IsNull());
  EXPECT_EQ(a.Finish(), 0);
}

// Ctrl+A and Ctrl+Q must leave the screen, overlay, dialog and pause states and the text language
// as they were. A second keydown without a keyup stands for auto-repeat: keyHeld stays true
// through it and clears only on keyup.
TEST(Startup, ControlChordsChangeNothingAndAHeldKeyActsOnce) {
  const std::string store = test::FreshDir("keys");
  test::RunResult r = test::RunScript(
      "dump\nkey ctrl+a\nkey ctrl+q\ndump\nkeydown down\ndump\nkeydown down\ndump\nkeyup down\ndump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 5u);
  // Dump 0 is taken before the chords and dump 1 after them.
  for (const char* field : {"screenState", "overlayState", "dialogState", "pauseState"})
    EXPECT_EQ(r.dumps[0][field].Int(), r.dumps[1][field].Int()) << field;
  EXPECT_EQ(r.dumps[0]["status"]["textLanguage"].Int(), r.dumps[1]["status"]["textLanguage"].Int());
  EXPECT_FALSE(r.dumps[1]["keyHeld"].boolean) << "the chords never reach the key handling";
  EXPECT_TRUE(r.dumps[2]["keyHeld"].boolean);
  EXPECT_TRUE(r.dumps[3]["keyHeld"].boolean) << "auto-repeat does not re-arm the key";
  EXPECT_FALSE(r.dumps[4]["keyHeld"].boolean);
}

// A plain file is put where the key folder should be, so the store cannot be opened. The game
// shows "Cannot read values" and then carries on as a first run with default settings, such as an
// effects volume of 100.
TEST(Startup, AStoreThatCannotBeOpenedShowsCannotReadValuesAndGoesOn) {
  const std::string store = test::FreshDir("unopenable");
  fs::create_directories(fs::path(store) / "registry" / "Software");
  std::ofstream(fs::path(store) / "registry" / "Software" / "Farrowdel") << "not a folder";
  test::RunResult r = test::RunScript("dump\n", store);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 1u);
  const test::Json& d = r.dumps[0];
  ASSERT_EQ(d["boxes"].array.size(), 1u);
  EXPECT_EQ(d["boxes"][0]["text"].string, "Cannot read values");
  EXPECT_EQ(d["screenState"].Int(), ScreenLanguagePick) << "a first run follows";
  EXPECT_EQ(d["status"]["effectsVolume"].Int(), 100);
}

TEST(Startup, ScriptMistakesAreReportedWithStatusTwo) {
  struct Case {
    const char* script;
    const char* says;
  };
  const Case cases[] = {
      {"jump\n", "unknown command 'jump'"},
      {"key space\n", "unknown key 'space'"},
      {"wait soon\n", "usage: wait MS"},
      {"tap 10\n", "usage: tap X Y"},
      {"answer maybe\n", "usage: answer yes|no|ok"},
  };
  for (const Case& k : cases) {
    test::RunResult r = test::RunScript(k.script, test::FreshDir("mistake"));
    EXPECT_EQ(r.status, 2) << k.script;
    EXPECT_NE(r.err.find(k.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(":1:"), std::string::npos) << "the line is named: " << r.err;
  }
  test::RunResult bad = test::Run({test::BinPath("tamberlin-script"), "--screen", "big", "-"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("usage"), std::string::npos);
}

// The PNG header is an 8-byte signature followed by the IHDR chunk's length and type. This puts
// the width at byte 16 and the height at byte 20, both big-endian, and they must equal the 320x240
// screen.
TEST(Startup, ShotWritesTheScreenAsPng) {
  const std::string dir = test::FreshDir("shot");
  test::RunResult r = test::RunScript("shot " + dir + "/screen.png\n", dir + "/store", "320x240");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir + "/screen.png", std::ios::binary);
  std::string header(24, '\0');
  in.read(header.data(), 24);
  ASSERT_EQ(header.substr(1, 3), "PNG");
  // Casting each byte to unsigned char stops a byte above 127 from sign-extending into the higher
  // bits.
  auto be32 = [&](int at) {
    return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(be32(16), 320);
  EXPECT_EQ(be32(20), 240);
}

}  // namespace

namespace {

// The program finds the files beside it whatever it is called.
TEST(Startup, AProgramUnderAnotherNameStillFindsItsFiles) {
  // A copy of the binary under another name, with no .bmp files beside it, gives a baseline bitmap
  // count. The .bmp files from the build folder are then copied beside it. A fresh store2 keeps
  // the second run a first run like the first.
  const fs::path dir = test::FreshDir("renamed");
  const fs::path bin = fs::path(test::BinPath("tamberlin-script")).parent_path();
  fs::copy_file(bin / "tamberlin-script", dir / "my-snake-game");
  test::RunResult bare = test::Run({(dir / "my-snake-game").string(), "--store", (dir / "store").string(), "-"},
                                   "dump\n");
  ASSERT_EQ(bare.dumps.size(), 1u) << bare.err;
  const long long withoutFiles = bare.dumps[0]["bitmapsLoaded"].Int();
  // Only files with the .bmp extension are copied.
  for (const auto& entry : fs::directory_iterator(bin))
    if (entry.path().extension() == ".bmp") fs::copy_file(entry.path(), dir / entry.path().filename());
  test::RunResult r = test::Run({(dir / "my-snake-game").string(), "--store", (dir / "store2").string(), "-"},
                                "dump\n");
  ASSERT_EQ(r.dumps.size(), 1u) << r.err;
  // The count must rise by exactly the number of files copied, so every file was found beside the
  // renamed program.
  EXPECT_EQ(r.dumps[0]["bitmapsLoaded"].Int(), withoutFiles + 21) << "the 21 bitmap files beside the program";
  EXPECT_EQ(r.dumps[0]["bitmapsLoaded"].Int(), 240) << "every 480-class slot but the 320x320 map and slot 241";
}

}  // namespace

namespace {

// "sound 0.25" pulls a quarter second from the mixer. At 44100 Hz that is 11025 frames, each 4
// bytes for two 16-bit channels, after a 44-byte header.
TEST(Startup, SoundPullsTheMixersOutputIntoAWaveFile) {
  const std::string dir = test::FreshDir("sound");
  test::RunResult r = test::RunScript("sound 0.25 " + dir + "/out.wav\ndump\n", dir + "/store");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(dir + "/out.wav", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), 44u + 11025u * 4u) << "a quarter second of 16-bit stereo at 44100 Hz";
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  // Byte 22 of a WAV header holds the channel count, and bytes 24 and 25 are the low half of the
  // little-endian sample rate.
  EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 2) << "stereo";
  // 44100 is below 65536, so masking leaves it unchanged and only the low two bytes need checking.
  EXPECT_EQ(static_cast<unsigned char>(bytes[24]) | (static_cast<unsigned char>(bytes[25]) << 8), 44100 & 0xFFFF);
  // Every sample after the header must be zero, because no sound is playing.
  EXPECT_EQ(bytes.find_first_not_of('\0', 44), std::string::npos) << "nothing plays on the first screen";
  ASSERT_EQ(r.dumps.size(), 1u);
  EXPECT_TRUE(r.dumps[0]["effects"].array.empty());
  EXPECT_EQ(r.dumps[0]["music"].Int(), TrackNone);
}

}  // namespace

namespace {

// The clock starts at 5000 from --clock. Start-up adds 50, a dump adds nothing and "wait 100" adds
// 100. "ticks 3" with no armed timer leaves the clock alone and reports the fact on stderr without
// failing the run.
TEST(Startup, TheClockMovesOnlyWhenTheScriptMovesIt) {
  test::RunResult r = test::RunScript("dump\ndump\nwait 100\ndump\nticks 3\ndump\n", test::FreshDir("clock"), "240x320",
                                      {"--clock", "5000"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.dumps.size(), 4u);
  EXPECT_EQ(r.dumps[0]["clock"].Int(), 5050) << "start-up waits 50 ms before showing the window";
  EXPECT_EQ(r.dumps[1]["clock"].Int(), 5050);
  EXPECT_EQ(r.dumps[2]["clock"].Int(), 5150);
  EXPECT_FALSE(r.dumps[2]["timer"]["armed"].boolean);
  EXPECT_EQ(r.dumps[3]["clock"].Int(), 5150) << "no timer, no ticks";
  EXPECT_NE(r.err.find("the timer is not armed"), std::string::npos) << r.err;
}

}  // namespace
