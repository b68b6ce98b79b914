// A whole game through the real window, as a player has it: the program under
// Xvfb, driven by the keyboard and the mouse, watched through its pictures
// (each screen must match the script driver's picture of the same screen) and
// judged by what it leaves in the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "driver/json.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "screens/screens.h"
#include "tests/support/png_read.h"
#include "tests/support/screen_points.h"
#include "tests/support/x_display.h"

namespace {

constexpr int kDeviceWidth = 240, kDeviceHeight = 320;
constexpr const char* kScreen = "240x320";
constexpr int kWaitSeconds = 30;  // for any one screen; a loaded machine needs far less

// Play-screen places that are not in `dump`: the abandon icon is the 18-pixel
// place left of the save-and-exit icon, the 17-pixel high strip from its top;
// "Paused" is written in the box (6, 146)-(50, 167) from the status panel's corner.
constexpr int kPlayIconPitch = 18;
constexpr int kPlayIconHeight = 17;
constexpr int kPausedLeft = 6, kPausedTop = 146, kPausedRight = 50, kPausedBottom = 167;
// The dialog's buttons are 210 x 31.
constexpr int kDialogButtonWidth = 210, kDialogButtonHeight = 31;
// The exit question is the system's box: a caption bar of this colour over
// the frame dimmed to half.
constexpr std::uint32_t kBoxCaption = 0x003399;

// A returning player reading French, with the help shown before a mode.
GameStatusRecord Player() {
  GameStatusRecord s = test::ReturningPlayerStatus();
  s.textLanguage = LangFrench;
  s.helpEnabled = 1;
  s.gamesPlayed = 7;
  return s;
}

struct Point {
  int x = 0, y = 0;
};

// The height of the picture in a window: from its first row with anything
// but black to its last.
int PictureHeight(const test::Picture& p) {
  int top = -1, bottom = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if ((p.At(x, y) & 0xFFFFFFu) != 0) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

// Device pixels whose colour a step changes, between two pictures of it.
std::vector<Point> Changed(const test::Picture& before, const test::Picture& after, int left, int top, int right,
                           int bottom) {
  std::vector<Point> changed;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (before.At(x, y) != after.At(x, y)) changed.push_back({x, y});
  return changed;
}

// Whether the window shows the device picture's colour at every given place.
bool ShowsAt(const test::Picture& window, const test::Picture& device, const std::vector<Point>& places) {
  if (window.pixels.empty()) return false;
  const test::DeviceView view = test::ViewOfDevice(window.width, window.height, device.width, device.height);
  for (const Point& p : places) {
    const test::WindowPoint w = test::WindowPointOf(view, device.width, device.height, p.x, p.y);
    if (window.At(w.x, w.y) != device.At(p.x, p.y)) return false;
  }
  return true;
}

// SDL's disk audio driver writes what the game's speaker plays to a file, at
// the pace of a sound card: 44100 frames of two 16-bit samples a second.
// Whether its newest quarter of a second sounds tells whether the speaker
// plays or is suspended.
constexpr std::uintmax_t kQuarterSecondOfSound = 44100 * 4 / 4;
enum class Speaker { Sounding, Silent };

bool SpeakerIs(const std::string& path, Speaker wanted) {
  std::error_code ignored;
  const std::uintmax_t size = std::filesystem::file_size(path, ignored);
  if (ignored || size < kQuarterSecondOfSound) return false;
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(size - kQuarterSecondOfSound));
  std::vector<char> newest(kQuarterSecondOfSound);
  in.read(newest.data(), static_cast<std::streamsize>(newest.size()));
  if (in.gcount() != static_cast<std::streamsize>(newest.size())) return false;
  const bool silent = std::all_of(newest.begin(), newest.end(), [](char b) { return b == 0; });
  return silent == (wanted == Speaker::Silent);
}

bool WaitForSpeaker(const std::string& path, Speaker wanted, int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (!SpeakerIs(path, wanted)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The script driver playing the same path on a copy of the store: its
// pictures are what the window must show, its dumps give the places to click.
class Reference {
 public:
  explicit Reference(const std::string& dir)
      : dir_(dir), driver_({test::BinPath("tamberlin-script"), "--screen", kScreen, "--store", dir + "/store", "-"}) {}

  // Runs commands, then photographs the screen as `name`.
  test::Picture Shot(const std::string& commands, const std::string& name) {
    const std::string path = dir_ + "/" + name + ".png";
    Dump(commands + "shot " + path + "\n");  // the dump comes once the picture is written
    test::Picture picture;
    EXPECT_TRUE(test::ReadPng(path, &picture)) << "the script driver drew no " << name;
    return picture;
  }
  test::Json Dump(const std::string& commands) {
    driver_.Send(commands + "dump\n");
    std::string error;
    test::Json dump = test::Json::Parse(driver_.ReadLine(60), &error);
    EXPECT_TRUE(error.empty()) << "no dump from the script driver: " << error;
    return dump;
  }
  int Finish() { return driver_.Finish(60); }

 private:
  std::string dir_;
  test::Child driver_;
};

class RealWindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(x.Start(&error)) << error;
    home = test::FreshDir("real-game-home");
    store = home + "/tamberlin";
  }
  void TearDown() override { EXPECT_EQ(x.Stop(), 0) << "Xvfb did not end cleanly"; }

  std::vector<std::string> Env() {
    return {"DISPLAY=" + x.name(), "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + home,
            std::string("TAMBERLIN_SCREEN=") + kScreen};
  }

  // Keys go to the focused window as from a keyboard; xdotool may also sleep
  // between them (the player's pace while steering).
  void Keys(const std::vector<std::string>& keysAndSleeps) {
    std::vector<std::string> args;
    for (const std::string& k : keysAndSleeps) {
      if (k.rfind("sleep ", 0) == 0) {
        args.insert(args.end(), {"sleep", k.substr(6)});
      } else {
        args.insert(args.end(), {"key", k});
      }
    }
    const test::RunResult sent = x.Xdotool(args);
    ASSERT_EQ(sent.status, 0) << "xdotool could not send the keys: " << sent.err;
  }

  // A click of the left button on device pixel (x, y), placed through the
  // window's scaling as the last picture shows it.
  void Click(const test::Picture& shown, int deviceX, int deviceY) {
    const test::DeviceView view = test::ViewOfDevice(shown.width, shown.height, kDeviceWidth, kDeviceHeight);
    const test::WindowPoint p = test::WindowPointOf(view, kDeviceWidth, kDeviceHeight, deviceX, deviceY);
    const test::RunResult clicked =
        x.Xdotool({"mousemove", "--sync", "--window", window, std::to_string(p.x), std::to_string(p.y), "click", "1"});
    ASSERT_EQ(clicked.status, 0) << "xdotool could not click: " << clicked.err;
  }

  // Photographs the window until `ready` holds, failing the test otherwise.
  test::Picture WaitFor(const std::string& what, const std::function<bool(const test::Picture&)>& ready) {
    test::Picture shown;
    std::string error;
    EXPECT_TRUE(x.ShootUntil(window, what, ready, kWaitSeconds, &shown, &error)) << error;
    return shown;
  }
  test::Picture WaitForScreen(const std::string& what, const test::Picture& expected) {
    return WaitFor(what, [&](const test::Picture& p) { return test::DeviceMismatches(p, expected) == 0; });
  }

  test::XDisplay x;
  std::string home, store, window;
};

TEST_F(RealWindowGame, KeysPlayARoundClicksAbandonItAndTheExitQuestionEndsTheProgram) {
  const auto started = std::chrono::steady_clock::now();
  const GameStatusRecord before = Player();

  // The path through the script driver first.
  const std::string dir = test::FreshDir("real-game-reference");
  test::WriteStoredStatus(dir + "/store", before);
  Reference reference(dir);
  const test::Picture menu = reference.Shot("", "menu");
  const test::Picture easyFocused = reference.Shot("key down\n", "easy-focused");
  const test::Picture help = reference.Shot("key enter\n", "help");
  const test::Picture areas = reference.Shot("key enter\n", "areas");
  const test::Picture forestFocused = reference.Shot("key up\n", "forest-focused");
  const test::Picture rounds = reference.Shot("key enter\n", "rounds");
  const test::Picture running = reference.Shot("key enter\n", "running");
  const test::Picture paused = reference.Shot("key enter\nwait 20\n", "paused");
  const test::Json atPause = reference.Dump("");
  ASSERT_EQ(atPause["screenState"].Int(), ScreenPlay);
  ASSERT_EQ(atPause["pauseState"].Int(), PausePaused);
  ASSERT_EQ(atPause["playTapsEnabled"].Int(), 1) << "the first pause lets taps work the play screen";
  const std::vector<long long> exitIcon = atPause["exitIcon"].Ints();
  ASSERT_EQ(exitIcon.size(), 2u);
  const Point abandon{int(exitIcon[0]) - kPlayIconPitch / 2, int(exitIcon[1]) + kPlayIconHeight / 2};
  const int fieldX = int(atPause["playLayout"]["fieldX"].Int()), fieldY = int(atPause["playLayout"]["fieldY"].Int());
  const int panelX = int(atPause["playLayout"]["panelX"].Int()), panelY = int(atPause["playLayout"]["panelY"].Int());
  const test::Picture question =
      reference.Shot("tap " + std::to_string(abandon.x) + " " + std::to_string(abandon.y) + "\n", "question");
  const test::Json asked = reference.Dump("");
  ASSERT_EQ(asked["dialogState"].Int(), DialogYesNo);
  ASSERT_EQ(asked["questionId"].Int(), QuestionAbandon);
  const Point yes{int(asked["dialogButtonLeft"].Int()) + kDialogButtonWidth / 2,
                  int(asked["dialogButtonTop"].Int()) + kDialogButtonHeight / 2};
  const test::Picture menuAgain =
      reference.Shot("tap " + std::to_string(yes.x) + " " + std::to_string(yes.y) + "\n", "menu-again");
  const test::Json back = reference.Dump("");
  ASSERT_EQ(back["screenState"].Int(), ScreenMenu);
  ASSERT_EQ(back["status"]["headCell"].Int(), atPause["status"]["headCell"].Int())
      << "the stored head cell tells where the abandoned round's snake was";
  const std::int32_t startCell = std::int32_t(atPause["status"]["headCell"].Int());
  EXPECT_EQ(reference.Finish(), 0);

  // What tells the screens of a round apart: the backdrop above the field,
  // which no round changes, and "Paused" where it replaces the score.
  const std::vector<Point> aboveField = Changed(rounds, running, 0, 0, kDeviceWidth, fieldY);
  const std::vector<Point> pausedWord = Changed(running, paused, panelX + kPausedLeft, panelY + kPausedTop,
                                                panelX + kPausedRight, panelY + kPausedBottom);
  ASSERT_GT(aboveField.size(), 1000u);
  ASSERT_GT(pausedWord.size(), 50u);
  auto showsPaused = [&](const test::Picture& p) {
    return ShowsAt(p, running, aboveField) && ShowsAt(p, paused, pausedWord);
  };
  const std::vector<Point> questionBand = Changed(paused, question, 0, 0, kDeviceWidth, kDeviceHeight);
  ASSERT_GT(questionBand.size(), 5000u);

  // The same path in the real window.
  test::WriteStoredStatus(store, before);
  test::Child game({test::BinPath("tamberlin")}, Env());
  std::string error;
  window = x.FindWindow("Tamberlin", kWaitSeconds * 1000, &error);
  ASSERT_FALSE(window.empty()) << error;
  ASSERT_TRUE(x.Focus(window, &error)) << error;

  WaitForScreen("the menu", menu);
  Keys({"Down"});
  WaitForScreen("the focus on EASY", easyFocused);
  Keys({"Return"});
  WaitForScreen("the help of EASY", help);
  Keys({"Return"});
  WaitForScreen("the area map", areas);
  Keys({"Up"});
  WaitForScreen("the focus on the forest", forestFocused);
  Keys({"Return"});
  WaitForScreen("the forest's rounds", rounds);
  // The first round, paused at once: the first pause lets clicks work the
  // play screen.
  Keys({"Return", "Return"});
  const test::Picture firstPause = WaitFor("the round paused", showsPaused);
  ASSERT_TRUE(showsPaused(firstPause));

  // Steering in short runs: each direction key resumes the round, Enter a
  // tenth of a second later pauses it again, and the next run waits for the
  // pause. A loaded machine slows the game by an unknown amount, so no run
  // counts on the snake's speed: a run moves it a cell at most, and a turn
  // asked too early (a refused reversal) is asked again by the next run. The
  // snake goes on right, turns down and then left along the open rows below
  // its start: clear of the bushes and never across its own way.
  struct Run {
    const char* key;
    int times;
  };
  test::Picture secondPause = firstPause;
  for (const Run& run : {Run{"Right", 3}, Run{"Down", 1}, Run{"Left", 8}}) {
    for (int i = 0; i < run.times; ++i) {
      Keys({run.key, "sleep 0.1", "Return"});
      secondPause = WaitFor(std::string("the round paused after ") + run.key, showsPaused);
      ASSERT_TRUE(showsPaused(secondPause));
    }
  }
  EXPECT_GT(test::DeviceMismatches(secondPause, paused, fieldX, fieldY, fieldX + BoardColumns * CellPixels,
                                   fieldY + BoardRows * CellPixels),
            20)
      << "the snake has moved on the field";

  // The abandon icon, then Yes.
  Click(secondPause, abandon.x, abandon.y);
  const test::Picture asking =
      WaitFor("the abandon question", [&](const test::Picture& p) { return ShowsAt(p, question, questionBand); });
  Click(asking, yes.x, yes.y);
  const test::Picture shownMenu = WaitForScreen("the menu after the abandoned round", menuAgain);
  EXPECT_EQ(shownMenu.width, 2 * kDeviceWidth);
  EXPECT_EQ(shownMenu.height, 2 * kDeviceHeight);
  EXPECT_EQ(test::DeviceMismatches(shownMenu, menuAgain), 0);
  for (const Point& corner : {Point{0, 0}, Point{2 * kDeviceWidth - 1, 2 * kDeviceHeight - 1}})
    EXPECT_EQ(shownMenu.At(corner.x, corner.y), menuAgain.At(corner.x / 2, corner.y / 2)) << "whole 2x2 blocks";

  // Escape asks "Exit the Game?" over the dimmed menu; Enter answers Yes.
  Keys({"Escape"});
  WaitFor("the exit question", [&](const test::Picture& p) {
    if (p.width != shownMenu.width || p.height != shownMenu.height) return false;
    int dimmed = 0, caption = 0;
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
      dimmed += p.pixels[i] == ((shownMenu.pixels[i] >> 1) & 0x7F7F7F);
      caption += p.pixels[i] == kBoxCaption;
    }
    return dimmed > int(p.pixels.size()) / 2 && caption > 1000;
  });
  Keys({"Return"});
  EXPECT_EQ(game.Finish(kWaitSeconds), 0) << "Yes to the exit question ends the program with status 0";

  // The store: one more game played, no game in progress, the settings kept,
  // as the script driver left them after the same path.
  bool found = false;
  const GameStatusRecord after = test::ReadStoredStatus(store, &found);
  ASSERT_TRUE(found);
  EXPECT_EQ(after.gamesPlayed, before.gamesPlayed + 1);
  EXPECT_EQ(after.gamesPlayed, back["status"]["gamesPlayed"].Int());
  EXPECT_EQ(after.gameMode, ModeNone);
  EXPECT_EQ(after.pausedGameMode, ModeNone);
  EXPECT_EQ(after.playState, back["status"]["playState"].Int());
  EXPECT_EQ(after.playState, PlayStart);
  for (int cell = 0; cell < BoardArraySize; ++cell) ASSERT_EQ(after.board[cell], CellEmpty) << cell;
  for (int i = 0; i < SegmentArraySize; ++i) ASSERT_EQ(after.snakeSegments[i], 0) << i;
  EXPECT_NE(after.headCell, startCell) << "the snake was steered away from its start";
  EXPECT_EQ(after.textLanguage, LangFrench);
  EXPECT_EQ(after.helpEnabled, 1);
  EXPECT_EQ(after.useKeys, 1);
  // And the next start shows the menu, with no round to resume.
  test::RunResult next = test::RunScript("dump\n", store);
  ASSERT_EQ(next.status, 0) << next.err;
  ASSERT_EQ(next.dumps.size(), 1u);
  EXPECT_EQ(next.dumps[0]["screenState"].Int(), ScreenMenu);

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  RecordProperty("seconds", std::to_string(seconds));
}

// Another program takes the focus while a saved round waits paused, and the
// game's window is then clicked on its field: the click activates the window
// before it resumes the round, whenever the display server's word of the
// focus comes, so the round's time runs at its own pace. (A round resumed in
// a window still taken for inactive lost a second at every paint.)
TEST_F(RealWindowGame, AClickAfterAnotherProgramTookTheFocusResumesTheRoundWithoutSpendingItsTime) {
  const GameStatusRecord saved = test::BuildSavedGame();
  const std::string dir = test::FreshDir("focus-click-reference");
  test::StoreSavedGame(dir + "/store", saved);
  Reference reference(dir);
  const test::Picture paused = reference.Shot("", "saved-round-paused");
  const test::Json atPause = reference.Dump("");
  ASSERT_EQ(atPause["pauseState"].Int(), PausePaused);
  const std::vector<long long> exitIcon = atPause["exitIcon"].Ints();
  ASSERT_EQ(exitIcon.size(), 2u);
  const Point field{kDeviceWidth / 2, kDeviceHeight / 2};
  const Point saveExit{int(exitIcon[0]) + kPlayIconHeight / 2, int(exitIcon[1]) + kPlayIconHeight / 2};
  const test::Picture resumed =
      reference.Shot("tap " + std::to_string(field.x) + " " + std::to_string(field.y) + "\n", "resumed");
  const test::Picture question =
      reference.Shot("tap " + std::to_string(saveExit.x) + " " + std::to_string(saveExit.y) + "\n", "question");
  const test::Json asked = reference.Dump("");
  ASSERT_EQ(asked["dialogState"].Int(), DialogYesNo);
  ASSERT_EQ(asked["questionId"].Int(), QuestionSaveExit);
  const Point yes{int(asked["dialogButtonLeft"].Int()) + kDialogButtonWidth / 2,
                  int(asked["dialogButtonTop"].Int()) + kDialogButtonHeight / 2};
  EXPECT_EQ(reference.Finish(), 0);
  // The question's box, whatever the round under it shows.
  const std::vector<Point> questionBand = Changed(resumed, question, 0, 0, kDeviceWidth, kDeviceHeight);
  ASSERT_GT(questionBand.size(), 5000u);

  test::StoreSavedGame(store, saved);
  const std::string sound = home + "/speaker.raw";
  std::vector<std::string> env = Env();
  std::replace(env.begin(), env.end(), std::string("SDL_AUDIODRIVER=dummy"), std::string("SDL_AUDIODRIVER=disk"));
  env.push_back("SDL_DISKAUDIOFILE=" + sound);
  test::Child game({test::BinPath("tamberlin")}, env);
  std::string error;
  window = x.FindWindow("Tamberlin", kWaitSeconds * 1000, &error);
  ASSERT_FALSE(window.empty()) << error;
  ASSERT_TRUE(x.Focus(window, &error)) << error;
  const test::Picture shown = WaitForScreen("the saved round paused", paused);
  ASSERT_TRUE(WaitForSpeaker(sound, Speaker::Sounding, kWaitSeconds)) << "the area's music plays while it waits";

  // The game knows it lost the focus once its speaker falls silent.
  const std::unique_ptr<test::Child> other = x.OtherProgramWithFocus(&error);
  ASSERT_TRUE(other) << error;
  ASSERT_TRUE(WaitForSpeaker(sound, Speaker::Silent, kWaitSeconds)) << "the speaker is suspended";

  Click(shown, field.x, field.y);
  EXPECT_TRUE(WaitForSpeaker(sound, Speaker::Sounding, kWaitSeconds)) << "the click gave the window the focus back";
  // Save and exit: the store tells how much of the round's time went.
  Click(shown, saveExit.x, saveExit.y);
  const test::Picture asking =
      WaitFor("the save-and-exit question", [&](const test::Picture& p) { return ShowsAt(p, question, questionBand); });
  Click(asking, yes.x, yes.y);
  EXPECT_EQ(game.Finish(kWaitSeconds), 0);
  EXPECT_EQ(other->Finish(kWaitSeconds), 0);

  bool found = false;
  const GameStatusRecord after = test::ReadStoredStatus(store, &found);
  ASSERT_TRUE(found);
  EXPECT_EQ(after.gameMode, ModeEasy) << "the round was saved";
  // The snake ran into the field's edge or the question stopped it, a second
  // or two after the click at most: a status step every 400 ticks.
  EXPECT_GE(after.fruitTimeLeft, saved.fruitTimeLeft - 3) << "the round's time was not spent";
}

// A window wider than the screen's shape and too low for twice its size:
// the screen fills the window's height in even in-between steps instead of
// sitting small at its own size, and a click lands on the button under it.
TEST_F(RealWindowGame, WideWindowShowsTheScreenAtFullHeightAndClicksLandOnTheirButton) {
  constexpr int kWindowWidth = 900, kWindowHeight = 600;
  const std::string dir = test::FreshDir("wide-window-reference");
  test::WriteStoredStatus(dir + "/store", Player());
  Reference reference(dir);
  const test::Picture menu = reference.Shot("", "menu");
  constexpr int kOptionsItem = 5;  // the menu's buttons count from EASY (1) to OPTIONS
  const test::Point options = test::MenuButton(test::ShapeOf(kScreen), kOptionsItem);
  const test::Picture settings =
      reference.Shot("tap " + std::to_string(options.x) + " " + std::to_string(options.y) + "\n", "settings");
  ASSERT_EQ(reference.Dump("")["screenState"].Int(), ScreenSettings);
  EXPECT_EQ(reference.Finish(), 0);

  test::WriteStoredStatus(store, Player());
  test::Child game({test::BinPath("tamberlin")}, Env());
  std::string error;
  window = x.FindWindow("Tamberlin", kWaitSeconds * 1000, &error);
  ASSERT_FALSE(window.empty()) << error;
  const test::RunResult resized = x.Xwin({"resize", window, std::to_string(kWindowWidth), std::to_string(kWindowHeight)});
  ASSERT_EQ(resized.status, 0) << resized.err;
  const test::Picture shown = WaitFor("the menu filling the window's height", [&](const test::Picture& p) {
    return p.width == kWindowWidth && p.height == kWindowHeight && test::DeviceMismatches(p, menu) == 0;
  });
  ASSERT_EQ(shown.height, kWindowHeight);
  EXPECT_GE(PictureHeight(shown) * 10, kWindowHeight * 9) << "the screen fills at least 90% of the window's height";
  EXPECT_EQ(test::DeviceMismatches(shown, menu), 0);

  Click(shown, options.x, options.y);
  WaitForScreen("the settings after a click on OPTIONS", settings);
  const test::RunResult closed = x.Xwin({"close", window});
  ASSERT_EQ(closed.status, 0) << closed.err;
  EXPECT_EQ(game.Finish(kWaitSeconds), 0);
}

// The window's close button and the desktop session's end (SIGTERM) keep
// what the player changed in OPTIONS: the close leaves through the save the
// main menu makes.
TEST_F(RealWindowGame, ClosingTheWindowOrEndingTheSessionKeepsTheOptions) {
  const test::ScreenShape shape = test::ShapeOf(kScreen);
  const test::Point options = test::MenuButton(shape, 5);  // OPTIONS, counting from EASY (1)
  const test::Point fastest = test::OnScreen(shape, test::SettingsLayout(shape).speed[2]);
  const std::string dir = test::FreshDir("close-options-reference");
  test::WriteStoredStatus(dir + "/store", Player());
  Reference reference(dir);
  const test::Picture menu = reference.Shot("", "menu");
  const test::Picture settings = reference.Shot(test::Tap(options), "settings");
  const test::Picture chosen = reference.Shot(test::Tap(fastest), "fastest");
  ASSERT_EQ(reference.Dump("")["status"]["gameSpeed"].Int(), SpeedFastest);
  EXPECT_EQ(reference.Finish(), 0);

  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal ? "SIGTERM" : "the close button");
    std::filesystem::remove_all(store);
    test::WriteStoredStatus(store, Player());
    test::Child game({test::BinPath("tamberlin")}, Env());
    std::string error;
    window = x.FindWindow("Tamberlin", kWaitSeconds * 1000, &error);
    ASSERT_FALSE(window.empty()) << error;
    const test::Picture shown = WaitForScreen("the menu", menu);
    Click(shown, options.x, options.y);
    WaitForScreen("the settings", settings);
    Click(shown, fastest.x, fastest.y);
    WaitForScreen("Fastest chosen", chosen);
    if (bySignal) {
      ASSERT_EQ(::kill(game.pid(), SIGTERM), 0);
    } else {
      const test::RunResult closed = x.Xwin({"close", window});
      ASSERT_EQ(closed.status, 0) << closed.err;
    }
    EXPECT_EQ(game.Finish(kWaitSeconds), 0);
    bool found = false;
    const GameStatusRecord after = test::ReadStoredStatus(store, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(after.gameSpeed, SpeedFastest) << "the change made in OPTIONS was saved";
    EXPECT_EQ(after.gamesPlayed, Player().gamesPlayed);
  }
}

}  // namespace
