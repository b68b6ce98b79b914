// Long random use of the whole game on every screen mode: from the menu of a
// returning player or a first run, random keys (single, held, Escape with
// either answer) and random taps anywhere, most of them on the controls of
// the screen that is up, so the menus, help, area map, rounds, boxes, name
// keyboard and settings all get their share. When the game quits, it starts
// again on the same store. Every dump is checked: the states and counters
// are among their legal values, a running round keeps the snake and the
// board in step, the stored values keep their sizes, and the game never
// fails or stops answering. TAMBERLIN_SOAK_TICKS sets the ticks per screen
// mode (200,000 by default), TAMBERLIN_SOAK_SEED the first screen mode's
// seed (101 by default; the others follow it).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_state.h"
#include "driver/autopilot.h"
#include "driver/process.h"
#include "driver/stored_records.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "screens/screens.h"

namespace {

// Counted in game ticks, added up from each action's returned wait rather than wall time; because
// the batch loop checks the total only before each action, a run can pass the total by up to one
// action's wait, at most 629 ticks.
constexpr long DefaultSoakTicks = 200000;
// Despite the name, this spaces the store-size checks inside a run: a check runs at a dump once at
// least this many ticks have passed since the last one.
constexpr long DumpEveryTicks = 2000;
// A batch holds 1 + rng() % 6 actions, so one to six inputs separate two dumps.
constexpr int ActionsPerBatch = 6;  // inputs sent between two dumps at most
// The trimmed history includes the "dump" lines sent before each batch, so fewer than 60 inputs
// may show.
constexpr int KeptCommands = 60;    // shown when something fails
// The limit passed both to waiting for one dump line and to waiting for the program to finish.
constexpr int AnswerSeconds = 60;

// atol gives 0 for text that is not a number, so unset, zero, negative or unreadable values all
// fall back to 101; with TAMBERLIN_SOAK_SEED=7 the seven screen modes get seeds 7 to 13.
unsigned SoakSeed() {
  const char* text = std::getenv("TAMBERLIN_SOAK_SEED");
  return text && std::atol(text) > 0 ? static_cast<unsigned>(std::atol(text)) : 101;
}

// The same fallback as the seed: only a positive number replaces the default.
long SoakTicks() {
  const char* text = std::getenv("TAMBERLIN_SOAK_TICKS");
  return text && std::atol(text) > 0 ? std::atol(text) : DefaultSoakTicks;
}

// The legal values of the dump's enumerated members.
bool OneOf(std::int64_t v, std::initializer_list<std::int64_t> values) {
  for (std::int64_t x : values)
    if (v == x) return true;
  return false;
}
// Inclusive at both ends: Between(100, 0, 100) holds, Between(101, 0, 100) does not.
bool Between(std::int64_t v, std::int64_t low, std::int64_t high) { return v >= low && v <= high; }

struct Point {
  int x, y;
};

// The state of one screen mode's soak; each worker thread takes distinct indices, so every SoakRun
// is written by one thread only.
struct SoakRun {
  std::string screen;
  unsigned seed = 0;
  int width = 0, height = 0;
  long ticks = 0;
  // runs counts program starts, freshStores counts PrepareStore calls, roundsChecked the dumps
  // whose snake was checked.
  int runs = 0, dumps = 0, inputs = 0, roundsChecked = 0, freshStores = 0;
  std::map<std::int64_t, int> screensSeen;  // screenState -> dumps showing it
  std::map<std::int64_t, int> overlaysSeen, dialogsSeen;
  // Keyed by playState * 10 + pauseState, so one map covers both states.
  std::map<std::int64_t, int> playStatesSeen;  // on the play screen
  // Empty means no failure so far; Fail keeps only the first message.
  std::string failure;
  std::deque<std::string> lastCommands;
  // Cleared at the start of each program run and written to failed-run.txt by Report.
  std::string transcript;  // the current run's commands, to play it again
};

// ---- stores

void CheckStoreSizes(const std::string& store, std::string* failure) {
  // Each stored file must be exactly the size of the record it holds; a missing file or one whose
  // size cannot be read is skipped, and a later mismatch overwrites an earlier message.
  static const std::pair<const char*, std::uintmax_t> values[] = {
      {"Prefs", sizeof(HighScoreTable)},
      {"GameStatus", sizeof(GameStatusRecord)},
      {"PrefsHard", sizeof(HighScoreTable)},
      {"PrefsAdventure", sizeof(HighScoreTable)},
  };
  for (const auto& [name, size] : values) {
    const std::filesystem::path path = test::StoreKeyFolder(store) / name;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) continue;
    const std::uintmax_t found = std::filesystem::file_size(path, error);
    if (!error && found != size)
      *failure = std::string("stored ") + name + " is " + std::to_string(found) + " bytes, not " + std::to_string(size);
  }
}

// Zero to five filled entries; the rest stay zero from the value-initialisation.
HighScoreTable SomeScores(std::mt19937& rng) {
  HighScoreTable table{};
  const int count = static_cast<int>(rng() % 6);
  // Each entry subtracts 0 to 999 from the previous score, so scores never rise and stay at least
  // 5000 - 5 * 999 = 5; ties are possible.
  std::int32_t score = 5000;
  for (int i = 0; i < count; ++i) {
    const char16_t* names[] = {u"Ann", u"Bartholomew", u"Zed", u"Q"};
    std::u16string name = names[rng() % 4];
    // Caps the name at ten units: "Bartholomew" has eleven and is stored as "Bartholome"; no
    // terminator is copied, the zeroed entry supplies it.
    name.resize(std::min<std::size_t>(name.size(), 10));
    std::copy(name.begin(), name.end(), table.entries[i].name);
    score -= static_cast<std::int32_t>(rng() % 1000);
    table.entries[i].score = score;
  }
  // A random filled index, or 4 when the table is empty, so lastInserted always stays within the 0
  // to 4 that CheckDump accepts.
  table.lastInserted = count > 0 ? static_cast<std::int32_t>(rng() % static_cast<unsigned>(count)) : 4;
  return table;
}

// A new store: empty (the first-run language choice), a returning player
// with random settings and adventure progress, or a saved round to resume.
void PrepareStore(const std::string& store, std::mt19937& rng, SoakRun& run) {
  // Whatever the previous runs saved is dropped before the new store is written.
  std::filesystem::remove_all(store);
  std::filesystem::create_directories(store);
  ++run.freshStores;
  // One store in five each: a first run (nothing written), a returning player (kinds 1 and 2), a
  // saved round (3) or an adventure round near its end (4).
  const unsigned kind = rng() % 5;
  if (kind == 0) return;  // first run
  GameStatusRecord s = test::ReturningPlayerStatus();
  if (kind == 3) {
    test::SavedGameSpec spec;
    // ModeEasy or the mode value right after it.
    spec.mode = static_cast<std::int32_t>(ModeEasy + rng() % 2);
    spec.gameSpeed = static_cast<std::int32_t>(SpeedNormal + rng() % 3);
    s = test::BuildSavedGame(spec);
  }
  if (kind == 4) {
    // An adventure round one fruit from its end, the fruit just ahead: the
    // round-complete sequence, the next round and, after the last boss, the
    // story's ending.
    static const std::int32_t rounds[] = {1, 5, 7, 10, 14, 30, 31, 32, 33};
    test::SavedGameSpec spec;
    spec.mode = ModeAdventure;
    spec.round = rounds[rng() % std::size(rounds)];
    // Boss rounds (30 and up) put the fruit two board rows above the boss start head cell; other
    // rounds two cells ahead of the normal start head.
    spec.fruitCell = spec.round >= 30 ? BossStartHeadCell - 2 * BoardColumns : StartHeadCell + 2;
    s = test::BuildSavedGame(spec);
    // One fruit and one stage left, so eating that fruit ends the round.
    s.fruitsLeft = 1;
    s.stagesLeft = 1;
    s.fruitsPerStage = 10;
  }
  // Keys are on three times in four; help, sound and the rest are coin flips.
  s.useKeys = rng() % 4 != 0;
  s.helpEnabled = rng() % 2;
  s.soundOn = rng() % 2;
  s.gameSpeed = static_cast<std::int32_t>(SpeedNormal + rng() % 3);
  // Languages 0 to 6, the range CheckDump requires.
  s.textLanguage = static_cast<std::int16_t>(rng() % 7);
  s.musicVolume = static_cast<std::int32_t>(rng() % 101);
  s.effectsVolume = static_cast<std::int32_t>(rng() % 101);
  // Adventure progress: some areas done, the next rounds open.
  const int done = static_cast<int>(rng() % 30);
  for (int r = 0; r < 33; ++r) s.roundProgress[r] = r < done ? RoundCompleted : (r < done + 3 ? RoundOpen : RoundLocked);
  // The three score tables are drawn separately from the generator.
  test::StoreSavedGame(store, s, SomeScores(rng), SomeScores(rng), SomeScores(rng));
}

// ---- input

// Where the controls of the screen shown in `d` are, as device points.
class Aim {
 public:
  // Widths of 480 and above double every logical point; the offsets come from the dump, so each
  // Aim fits only the dump it was built from.
  Aim(const test::Json& d, const SoakRun& run, std::mt19937& rng) : d_(d), run_(run), rng_(rng) {
    factor_ = run.width >= 480 ? 2 : 1;
    offX_ = static_cast<int>(d["offsetX"].Int());
    offY_ = static_cast<int>(d["offsetY"].Int());
  }

  // A point near the logical (x, y) of the screen (with its offset).
  Point Screen(int x, int y, int jitter = 3) const {
    // Jitter first, then offset, then scale: x = 100 with no jitter, offX 40 and factor 2 gives
    // 280.
    return {(Jitter(x, jitter) + offX_) * factor_, (Jitter(y, jitter) + offY_) * factor_};
  }
  // Overlays and the name keyboard lie at the window's own origin.
  Point Window(int x, int y, int jitter = 3) const { return {Jitter(x, jitter) * factor_, Jitter(y, jitter) * factor_}; }
  // The play screen's taps are halved once more on the 320x320 screen.
  Point Play(int x, int y, int jitter = 3) const {
    // On 320x320 the logical point is doubled before the offset: x = 10, offX 0, factor 1 gives
    // 20.
    const int p = run_.screen == "320x320" ? 2 : 1;
    return {(Jitter(x, jitter) * p + offX_) * factor_, (Jitter(y, jitter) * p + offY_) * factor_};
  }
  // Up to eleven pixels past the right and bottom edges, so some taps land outside the window;
  // never negative.
  Point Anywhere() const {
    return {static_cast<int>(rng_() % static_cast<unsigned>(run_.width + 12)),
            static_cast<int>(rng_() % static_cast<unsigned>(run_.height + 12))};
  }

  // A control of what is up now, or anywhere now and then.
  Point Control() const {
    // A dialog wins over an overlay, and an overlay over the screen beneath.
    const std::int64_t dialog = d_["dialogState"].Int(), overlay = d_["overlayState"].Int();
    const std::int64_t screen = d_["screenState"].Int();
    if (dialog == DialogOk || dialog == DialogYesNo) {
      const int left = static_cast<int>(d_["dialogButtonLeft"].Int()), top = static_cast<int>(d_["dialogButtonTop"].Int());
      // Half the Yes/No taps move down by DialogNoButtonShift to the second button.
      const int below = dialog == DialogYesNo && rng_() % 2 ? DialogNoButtonShift : 0;
      // A jitter of 40 lets many taps miss the button.
      return Screen(left + DialogButtonWidth / 2, top + below + DialogButtonHeight / 2, 40);
    }
    if (dialog == DialogKeyboard) {
      const int kx = static_cast<int>(d_["keyboard"][0].Int()), ky = static_cast<int>(d_["keyboard"][1].Int());
      // One tap in eight goes to the fixed point labelled OK, the others anywhere in a 241 by 163
      // box from the keyboard origin with no jitter.
      if (rng_() % 8 == 0) return Window(kx + 210, ky + 145, 8);  // OK
      return Window(kx + static_cast<int>(rng_() % 241), ky + static_cast<int>(rng_() % 163), 0);
    }
    if (dialog == DialogLanguageList) {
      const test::Json& c = d_["languageCombo"];
      // Eight rows 20 pixels apart, 13 below the list's top.
      const int row = static_cast<int>(rng_() % 8);
      return Screen(static_cast<int>(c["listX"].Int()) + 30, static_cast<int>(c["listY"].Int()) + 20 * row + 13, 6);
    }
    if (overlay != OverlayNone) {
      // Two points appear twice among the six, so they are chosen twice as often.
      static const Point help[] = {{222, 9}, {203, 191}, {19, 190}, {120, 100}, {203, 191}, {120, 100}};
      if (overlay == OverlayHelp) return Pick(help, 6, true);
      return rng_() % 2 ? Window(222, 9) : Anywhere();
    }
    switch (screen) {
      case ScreenMenu: {
        const int bx = static_cast<int>(d_["menuButtons"][0].Int()), by = static_cast<int>(d_["menuButtons"][1].Int());
        // Exit icon 1 in 20, title 1 in 20, a menu button the other 18 in 20.
        const unsigned pick = rng_() % 20;
        if (pick == 0) return Screen(static_cast<int>(d_["exitIcon"][0].Int()) + 9, static_cast<int>(d_["exitIcon"][1].Int()) + 9);
        if (pick == 1)
          return Screen(static_cast<int>(d_["menuTitle"][0].Int()) + 100, static_cast<int>(d_["menuTitle"][1].Int()) + 50, 40);
        const int item = static_cast<int>(rng_() % MenuButtonCount);
        return Screen(bx + MenuButtonWidth / 2, by + item * MenuButtonPitch + MenuButtonHeight / 2, 30);
      }
      case ScreenPlay: {
        const int ex = static_cast<int>(d_["exitIcon"][0].Int()), ey = static_cast<int>(d_["exitIcon"][1].Int());
        // Each of the three icons 1 in 24; they lie 18 pixels apart leftwards from the exit icon.
        const unsigned pick = rng_() % 24;
        if (pick == 0) return Play(ex + 8, ey + 8);        // save and exit
        if (pick == 1) return Play(ex - 18 + 8, ey + 8);   // abandon
        if (pick == 2) return Play(ex - 36 + 8, ey + 8);   // sound
        const test::Json& layout = d_["playLayout"];
        // The other 21 in 24 fall in a 220 by 200 area of the touch field, without jitter.
        return Play(static_cast<int>(layout["touchFieldX"].Int()) + static_cast<int>(rng_() % 220),
                    static_cast<int>(layout["touchFieldY"].Int()) + 10 + static_cast<int>(rng_() % 200), 0);
      }
      case ScreenHighScores: {
        // Picks 0-3 hit a tab, 4 export, 5 reset, 6 and 7 anywhere.
        const unsigned pick = rng_() % 8;
        const test::Json& tabs = d_["highScoreTabPos"];
        if (pick < 4) {
          const int m = static_cast<int>(rng_() % 3);
          // The tab positions are flattened x, y pairs, one pair per mode.
          return Screen(static_cast<int>(tabs[2 * m].Int()) + 8, static_cast<int>(tabs[2 * m + 1].Int()) + 8);
        }
        const int lx = static_cast<int>(d_["layout"][0].Int()), ly = static_cast<int>(d_["layout"][1].Int());
        if (pick == 4) return Screen(lx + 18, 262 - ly, 6);  // export
        if (pick == 5) return run_.screen == "320x320" ? Screen(55, 33) : Screen(25, 8);  // reset
        return Anywhere();
      }
      case ScreenAreaMap: {
        const int mx = static_cast<int>(d_["areaMap"][0].Int()), my = static_cast<int>(d_["areaMap"][1].Int());
        if (rng_() % 16 == 0) {
          const bool wide = run_.width > run_.height || run_.screen == "320x320";
          return Screen((wide ? 303 : 223) + 8, 8);
        }
        // At round level five taps in six pick a round cell in a four-column grid of 56 by 60:
        // cell 5 is column 1, row 1, so +91 and +94 from the panel.
        if (d_["mapLevel"].Int() == MapPickRound && rng_() % 6 != 0) {
          const int cell = static_cast<int>(rng_() % RoundCellCount);
          return Screen(static_cast<int>(d_["roundPanel"][0].Int()) + 35 + 56 * (cell % 4),
                        static_cast<int>(d_["roundPanel"][1].Int()) + 34 + 60 * (cell / 4), 12);
        }
        static const Point areas[] = {{80, 172}, {152, 168}, {106, 86}, {160, 114}};
        const Point a = areas[rng_() % 4];
        return Screen(mx + a.x, my + a.y, 10);
      }
      case ScreenLanguagePick: {
        const int lx = static_cast<int>(d_["layout"][0].Int()), ly = static_cast<int>(d_["layout"][1].Int());
        if (rng_() % 20 == 0) return Anywhere();  // off the rows quits
        // Seven rows 24 pixels apart, one per text language 0 to 6, aimed at each row's middle.
        return Screen(lx + 100, ly + 24 * static_cast<int>(rng_() % 7) + 12, 8);
      }
      case ScreenSettings: return SettingsControl();
      default: return Anywhere();
    }
  }

  // A settings row; slider drags are made by the caller from this.
  Point SettingsControl() const {
    // Every row's y depends on this layout value, each with its own multiple.
    const int v = static_cast<int>(d_["layout"][1].Int());
    const test::Json& c = d_["languageCombo"];
    // Nine equally likely choices; the last falls anywhere.
    switch (rng_() % 9) {
      case 0: return Screen(226, 13);                                      // back
      case 1: return Screen(139, 62 - v);                                  // use keys
      case 2: return Screen(24, 62 - v);                                   // help
      case 3: return Screen(65, 126 + 22 * static_cast<int>(rng_() % 3) - 4 * v);  // speed
      case 4: return Screen(185, 260 - 11 * v);                            // sound
      case 5: return Screen(56 + static_cast<int>(rng_() % 114), 237 - 11 * v, 0);  // music
      case 6: return Screen(56 + static_cast<int>(rng_() % 114), 291 - 13 * v, 0);  // effects
      case 7: return Screen(static_cast<int>(c["x"].Int()) + 20, static_cast<int>(c["y"].Int()) + 5);
      default: return Anywhere();
    }
  }

  // A slider's row on the settings screen, or -1.
  int SliderRow() const {
    // -1 outside the settings screen or with a dialog up, which makes AddAction skip the slider
    // drag.
    if (d_["screenState"].Int() != ScreenSettings || d_["dialogState"].Int() != DialogNone) return -1;
    const int v = static_cast<int>(d_["layout"][1].Int());
    // Either the music row or the effects row, the same as SettingsControl's cases 5 and 6.
    return rng_() % 2 ? 237 - 11 * v : 291 - 13 * v;
  }

 private:
  // Uniform in [v - by, v + by]: v = 100, by = 3 gives 97 to 103; by = 0 leaves v exact.
  int Jitter(int v, int by) const {
    return by == 0 ? v : v + static_cast<int>(rng_() % static_cast<unsigned>(2 * by + 1)) - by;
  }
  Point Pick(const Point* points, int count, bool window) const {
    const Point p = points[rng_() % static_cast<unsigned>(count)];
    return window ? Window(p.x, p.y) : Screen(p.x, p.y);
  }

  // References only: an Aim must not outlive the dump, run or generator it was built with.
  const test::Json& d_;
  const SoakRun& run_;
  std::mt19937& rng_;
  int factor_ = 1, offX_ = 0, offY_ = 0;
};

// Raises negative coordinates to 0 only; points past the right or bottom edges stay as they are.
std::string Clamp(Point p) {
  return std::to_string(std::max(0, p.x)) + " " + std::to_string(std::max(0, p.y));
}

const char* const ArrowKeys[] = {"up", "down", "left", "right"};

// One input and the time after it; returns the ticks it lets pass.
int AddAction(std::string& batch, const test::Json& d, SoakRun& run, std::mt19937& rng) {
  // kind picks the action: 0-27 a key, 28-30 Escape with an answer, 31-35 a held key, 36-45 a tap
  // anywhere, 46-51 press and release, 52-57 a slider drag when one is available, the rest a tap
  // on a control.
  const Aim aim(d, run, rng);
  const unsigned kind = rng() % 100;
  auto line = [&](const std::string& command) { batch += command + "\n"; };
  if (kind < 28) {
    // An arrow two times in three, Enter otherwise.
    line(std::string("key ") + (rng() % 3 ? ArrowKeys[rng() % 4] : "enter"));
  } else if (kind < 31) {
    // The answer is sent before the Escape it goes with; "no" two times in three.
    line(std::string("answer ") + (rng() % 3 ? "no" : "yes"));
    line("key escape");
  } else if (kind < 36) {
    // A held key: repeats while it is down, then up.
    const char* key = rng() % 4 ? ArrowKeys[rng() % 4] : "enter";
    line(std::string("keydown ") + key);
    // Zero to three repeats, each after an even wait of 2 to 80; these waits are not added to the
    // returned ticks.
    for (int r = static_cast<int>(rng() % 4); r > 0; --r) {
      line("wait " + std::to_string(2 * (1 + rng() % 40)));
      line(std::string("keydown ") + key);
    }
    line(std::string("keyup ") + key);
  } else if (kind < 46) {
    line("tap " + Clamp(aim.Anywhere()));
  } else if (kind < 52) {
    // Press on one control, maybe move, release elsewhere or on it.
    const Point from = aim.Control();
    line("press " + Clamp(from));
    if (rng() % 2) line("move " + Clamp(aim.Control()));
    line("release " + Clamp(rng() % 2 ? from : aim.Control()));
  } else if (const int row = aim.SliderRow(); row >= 0 && kind < 58) {
    // A slider drag.
    line("press " + Clamp(aim.Screen(56 + static_cast<int>(rng() % 114), row, 0)));
    // Up to four moves over a wider span than the press, 40 to 189.
    for (int m = static_cast<int>(rng() % 5); m > 0; --m)
      line("move " + Clamp(aim.Screen(40 + static_cast<int>(rng() % 150), row, 6)));
    line("release " + Clamp(aim.Screen(56 + static_cast<int>(rng() % 114), row, 3)));
  } else {
    line("tap " + Clamp(aim.Control()));
  }
  ++run.inputs;
  // Mostly quick inputs, now and then a long stretch of play.
  const int wait = rng() % 10 < 7 ? 1 + static_cast<int>(rng() % 30) : 30 + static_cast<int>(rng() % 600);
  // The command takes milliseconds, so the tick count is scaled by GameTickMs.
  line("wait " + std::to_string(static_cast<int>(GameTickMs) * wait));
  return wait;
}

// ---- checks

std::string CheckDump(const test::Json& d) {
  // Returns the first broken rule as text, or an empty string when the dump is consistent.
  auto bad = [](const char* what, std::int64_t v) { return std::string(what) + " is " + std::to_string(v); };
  const test::Json& s = d["status"];
  const std::int64_t screen = d["screenState"].Int();
  if (!OneOf(screen, {ScreenMenu, ScreenPlay, ScreenHighScores, ScreenNameEntry, ScreenAreaMap, ScreenStory,
                      ScreenLanguagePick, ScreenSettings}))
    return bad("screenState", screen);
  if (!OneOf(d["overlayState"].Int(), {OverlayNone, OverlayAbout, OverlayExport, OverlayHelp}))
    return bad("overlayState", d["overlayState"].Int());
  if (!OneOf(d["dialogState"].Int(), {DialogNone, DialogKeyboard, DialogLanguageList, DialogOk, DialogYesNo}))
    return bad("dialogState", d["dialogState"].Int());
  if (!OneOf(d["playState"].Int(),
             {PlayStart, PlayRunning, PlayLifeLost, PlayGameOver, PlayStopping, PlayRoundComplete, PlayAbandoned}))
    return bad("playState", d["playState"].Int());
  if (!Between(d["pauseState"].Int(), PauseNone, PausePaused)) return bad("pauseState", d["pauseState"].Int());
  // The upper bound is RoundCellCount itself, inclusive.
  if (!Between(d["keyFocus"].Int(), 0, RoundCellCount)) return bad("keyFocus", d["keyFocus"].Int());
  if (!Between(d["helpPage"].Int(), 0, EasyHelpLastPage)) return bad("helpPage", d["helpPage"].Int());
  if (!OneOf(d["mapLevel"].Int(), {MapPickArea, MapPickRound})) return bad("mapLevel", d["mapLevel"].Int());
  if (!Between(d["highScoreMode"].Int(), ModeEasy, ModeAdventure)) return bad("highScoreMode", d["highScoreMode"].Int());
  if (!Between(d["chosenMode"].Int(), ModeNone, ModeAdventure)) return bad("chosenMode", d["chosenMode"].Int());
  if (!Between(d["chosenArea"].Int(), NoArea, AreaFrozen)) return bad("chosenArea", d["chosenArea"].Int());
  if (!Between(d["pressedMenuItem"].Int(), 0, MenuButtonCount)) return bad("pressedMenuItem", d["pressedMenuItem"].Int());
  if (!Between(d["dialogButtonPressed"].Int(), DialogButtonNone, DialogButtonNo))
    return bad("dialogButtonPressed", d["dialogButtonPressed"].Int());
  const std::int64_t nameLength = d["nameLength"].Int();
  if (!Between(nameLength, 0, 10)) return bad("nameLength", nameLength);
  if (!Between(d["keyboardPage"].Int(), 0, 1)) return bad("keyboardPage", d["keyboardPage"].Int());
  // The buffer's string length must match nameLength exactly.
  if (d["nameBuffer"].string.size() != static_cast<std::size_t>(nameLength))
    return "the name \"" + d["nameBuffer"].string + "\" is not " + std::to_string(nameLength) + " long";
  // The keys reach only the controls of the screen that is up.
  if (d["overlayState"].Int() == OverlayNone && d["dialogState"].Int() == DialogNone) {
    if (screen == ScreenMenu && d["keyFocus"].Int() > MenuItemExit) return bad("keyFocus on the menu", d["keyFocus"].Int());
    if (screen == ScreenAreaMap && d["mapLevel"].Int() == MapPickArea && d["keyFocus"].Int() > AreaBackIconFocus)
      return bad("keyFocus among the areas", d["keyFocus"].Int());
  }
  for (const char* mode : {"easy", "hard", "adventure"}) {
    const test::Json& table = d["highScores"][mode];
    if (!Between(table["lastInserted"].Int(), 0, 4)) return bad("lastInserted", table["lastInserted"].Int());
    for (const test::Json& entry : table["entries"].array)
      if (entry["name"].string.size() > 10 * 3) return std::string("a high-score name is too long: ") + entry["name"].string;
  }
  const test::Json& combo = d["languageCombo"];
  // An itemCount of 0 fails any selection, since the range becomes 0 to -1.
  if (!Between(combo["selection"].Int(), 0, combo["itemCount"].Int() - 1))
    return bad("languageCombo.selection", combo["selection"].Int());
  if (!Between(s["textLanguage"].Int(), 0, 6)) return bad("textLanguage", s["textLanguage"].Int());
  if (!Between(s["musicVolume"].Int(), 0, 100)) return bad("musicVolume", s["musicVolume"].Int());
  if (!Between(s["effectsVolume"].Int(), 0, 100)) return bad("effectsVolume", s["effectsVolume"].Int());
  if (!Between(s["gameSpeed"].Int(), SpeedNormal, SpeedFastest)) return bad("gameSpeed", s["gameSpeed"].Int());
  if (!Between(s["gameMode"].Int(), ModeNone, ModeAdventure)) return bad("gameMode", s["gameMode"].Int());
  for (const char* flag : {"helpEnabled", "useKeys", "soundOn"})
    if (!Between(s[flag].Int(), 0, 1)) return bad(flag, s[flag].Int());
  return {};
}

// ---- the soak

class WholeGameSoak {
 public:
  // The generator is seeded from the run's seed, so the same seed repeats the same inputs as long
  // as the game answers alike.
  WholeGameSoak(SoakRun& run, long total) : run_(run), total_(total), rng_(run.seed) {
    dir_ = test::FreshDir("whole-soak-" + run.screen);
    store_ = dir_ + "/store";
  }

  void Go() {
    // The first store is prepared once; later runs reuse it unless replaced below.
    PrepareStore(store_, rng_, run_);
    while (run_.ticks < total_ && run_.failure.empty()) {
      OneRun();
      if (!run_.failure.empty()) break;
      // After each program run the files it left are measured again.
      CheckStoreSizes(store_, &run_.failure);
      // One run in five starts on a new store, the others on what the game saved.
      if (rng_() % 5 == 0) PrepareStore(store_, rng_, run_);
    }
    if (!run_.failure.empty()) Report();
  }

 private:
  // Appends to the transcript and pushes each complete line into the bounded history; commands
  // always end with a newline, so no text is lost.
  void Keep(const std::string& commands) {
    run_.transcript += commands;
    std::size_t start = 0;
    for (std::size_t nl; (nl = commands.find('\n', start)) != std::string::npos; start = nl + 1) {
      run_.lastCommands.push_back(commands.substr(start, nl - start));
      if (run_.lastCommands.size() > KeptCommands) run_.lastCommands.pop_front();
    }
  }

  // Only the first failure is kept, tagged with the run number.
  void Fail(const std::string& what) {
    if (run_.failure.empty()) run_.failure = what + " (run " + std::to_string(run_.runs) + ")";
  }

  // One start of the program until it quits or the ticks are spent.
  void OneRun() {
    ++run_.runs;
    run_.transcript.clear();
    // The trailing "-" has the program read its commands from standard input.
    test::Child game({test::BinPath("tamberlin-script"), "--screen", run_.screen, "--store", store_, "-"});
    // Starts at the limit so the first dump of every run checks the store.
    long sinceDump = DumpEveryTicks;
    for (;;) {
      Keep("dump\n");
      game.Send("dump\n");
      const std::string line = game.ReadLine(AnswerSeconds);
      std::string error;
      const test::Json d = test::Json::Parse(line, &error);
      // An empty line or one that is not JSON counts as a hang or crash.
      if (line.empty() || !error.empty()) return Fail("the game stopped answering");
      // A dump with an exited value and no screen state means the game quit; its exit status must
      // be 0.
      if (!d["exited"].IsNull() && d["screenState"].IsNull()) {
        const int status = game.Finish(AnswerSeconds);
        if (status != 0) Fail("the game exited with " + std::to_string(status));
        return;
      }
      ++run_.dumps;
      ++run_.screensSeen[d["screenState"].Int()];
      ++run_.overlaysSeen[d["overlayState"].Int()];
      ++run_.dialogsSeen[d["dialogState"].Int()];
      if (d["screenState"].Int() == ScreenPlay) ++run_.playStatesSeen[d["playState"].Int() * 10 + d["pauseState"].Int()];
      if (std::string broken = CheckDump(d); !broken.empty()) return Fail(broken);
      // Snake and board are compared only in a running round whose start is not pending.
      if (d["screenState"].Int() == ScreenPlay && d["playState"].Int() == PlayRunning &&
          d["roundStartPending"].Int() == 0) {
        ++run_.roundsChecked;
        if (std::string broken = test::CheckSnakeInvariants(test::ReadRoundView(d)); !broken.empty())
          return Fail(broken);
      }
      if (sinceDump >= DumpEveryTicks) {
        CheckStoreSizes(store_, &run_.failure);
        // Fail leaves the message as CheckStoreSizes wrote it, since failure is no longer empty.
        if (!run_.failure.empty()) return Fail(run_.failure);
        sinceDump = 0;
      }
      // Once the ticks are spent the program is closed and must exit with status 0.
      if (run_.ticks >= total_) {
        const int status = game.Finish(AnswerSeconds);
        if (status != 0) Fail("the game exited with " + std::to_string(status) + " at the end");
        return;
      }
      std::string batch;
      // The loop stops early once the total is reached, so the last batch can be shorter.
      const int actions = 1 + static_cast<int>(rng_() % ActionsPerBatch);
      for (int i = 0; i < actions && run_.ticks < total_; ++i) {
        const int wait = AddAction(batch, d, run_, rng_);
        run_.ticks += wait;
        sinceDump += wait;
      }
      // The batch is recorded before it is sent, so a hang still shows the inputs that caused it.
      Keep(batch);
      game.Send(batch);
    }
  }

  // The whole run's transcript goes to a file, the last commands to standard error.
  void Report() {
    const std::string file = dir_ + "/failed-run.txt";
    std::ofstream(file) << run_.transcript;
    std::string last;
    for (const std::string& c : run_.lastCommands) last += "    " + c + "\n";
    std::fprintf(stderr, "[ soak ] %s seed %u failed: %s\n  the run's commands: %s\n  the last commands:\n%s",
                 run_.screen.c_str(), run_.seed, run_.failure.c_str(), file.c_str(), last.c_str());
  }

  SoakRun& run_;
  long total_;
  std::mt19937 rng_;
  std::string dir_, store_;
};

// std::map iterates by ascending key: {3: 5, 1: 2} prints " 1:2 3:5".
std::string Counts(const std::map<std::int64_t, int>& counts) {
  std::string out;
  for (const auto& [value, n] : counts) out += " " + std::to_string(value) + ":" + std::to_string(n);
  return out;
}

TEST(WholeGameSoak, RandomKeysAndTapsOnEveryScreenModeKeepTheGameConsistent) {
  const long total = SoakTicks();
  std::vector<SoakRun> runs;
  unsigned seed = SoakSeed();
  // Seven screen modes with consecutive seeds from SoakSeed.
  for (const char* screen : {"240x320", "320x240", "480x640", "640x480", "240x240", "480x480", "320x320"}) {
    SoakRun run;
    run.screen = screen;
    run.seed = seed++;
    // "640x480" gives width 640 and height 480.
    std::sscanf(screen, "%dx%d", &run.width, &run.height);
    runs.push_back(run);
  }
  // Two games at a time: the runs are independent processes.
  std::atomic<std::size_t> next{0};
  // The atomic counter hands each index to exactly one thread; a thread stops once its index
  // passes the end.
  auto worker = [&] {
    for (std::size_t i = next++; i < runs.size(); i = next++) WholeGameSoak(runs[i], total).Go();
  };
  std::thread a(worker), b(worker);
  a.join();
  b.join();
  // Every run's summary is printed, failing or not.
  for (const SoakRun& run : runs) {
    std::printf("[ soak ] %s seed %u: %ld ticks, %d runs, %d fresh stores, %d inputs, %d dumps, %d running rounds\n"
                "         screens%s; overlays%s; dialogs%s; play and pause states%s\n",
                run.screen.c_str(), run.seed, run.ticks, run.runs, run.freshStores, run.inputs, run.dumps,
                run.roundsChecked, Counts(run.screensSeen).c_str(), Counts(run.overlaysSeen).c_str(),
                Counts(run.dialogsSeen).c_str(), Counts(run.playStatesSeen).c_str());
    EXPECT_EQ(run.failure, "") << run.screen << " seed " << run.seed;
    // Fails too when a run stopped early on a failure.
    EXPECT_GE(run.ticks, total) << run.screen;
    // The random input reaches the play screen and a running round.
    EXPECT_GT(run.screensSeen.count(ScreenPlay), 0u) << run.screen;
    // At least one running round must have had its snake checked.
    EXPECT_GT(run.roundsChecked, 0) << run.screen;
  }
}

}  // namespace
