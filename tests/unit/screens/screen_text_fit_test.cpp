// Every text every screen draws, in every language and on every screen size:
// each character has a glyph in the font the painter selected, the text fits
// the rectangle the painter gives it (nothing clipped), no two texts of a
// paint run into each other, no text runs partly onto a picture or button
// drawn beside it, a button's label stands clear of its border and an
// overlay's title clear of the close box. The rectangles are the painters'
// own: the paints are watched as they draw. Then what depends on a text's
// lines: the help's bonus pictures beside their items, and a new help page
// that leaves nothing of the page before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "app/font_bitmap_tables.h"
#include "app/board.h"
#include "app/game_status.h"
#include "app/game_timer_id.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/strip_pictures.h"
#include "platform/backend.h"
#include "platform/draw_watch.h"
#include "platform/text.h"
#include "platform/util.h"
#include "render/render.h"
#include "app/high_score_tables.h"
#include "screens/language_combo.h"
#include "screens/screens.h"
#include "screens/site_settings.h"
#include "tests/support/game_window.h"
#include "tests/support/globals.h"
#include "tests/support/test_platform.h"

namespace {

std::string Show(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%d,%d)-(%d,%d)", static_cast<int>(r.left), static_cast<int>(r.top),
                static_cast<int>(r.right), static_cast<int>(r.bottom));
  return text;
}

// Text and place for a failure message.
std::string Quoted(std::u16string_view text, const char* where, const RECT& r) {
  std::string out = "\"";
  out += plat::ToUtf8(text);
  out += "\" ";
  out += where;
  out += " ";
  out += Show(r);
  return out;
}

bool Meet(const RECT& a, const RECT& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

bool Holds(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// What one paint drew, in order.
struct Drawn {
  enum Kind { Text, Picture, Fill } kind;
  const void* surface;
  RECT rect;
  HFONT font = nullptr;
  std::u16string text;
  UINT format = 0;
  RECT cells{};  // the text's character cells as laid out, unclipped
  RECT ink{};    // the pixels of its glyphs
};

class Recorder : public plat::DrawWatcher {
 public:
  void OnText(const void* surface, HFONT font, std::u16string_view text, const RECT& rect, UINT format,
              const RECT& cells, const RECT& ink) override {
    drawn.push_back(Drawn{Drawn::Text, surface, rect, font, std::u16string(text), format, cells, ink});
  }
  void OnPicture(const void* surface, const RECT& target) override {
    drawn.push_back(Drawn{Drawn::Picture, surface, target, nullptr, {}, 0, {}, {}});
  }
  void OnFill(const void* surface, const RECT& area) override { drawn.push_back(Drawn{Drawn::Fill, surface, area, nullptr, {}, 0, {}, {}}); }
  std::vector<Drawn> drawn;
};

// One of the game's own layouts, which is not ours to move, runs a pixel past
// its room: the tail of the About overlay's "by" reaches the top row of the
// maker's logo. It may pass by this much (logical pixels), no more.
struct GivenOverflow {
  const char16_t* text;
  int pixels;
};
const GivenOverflow GivenOverflows[] = {{u"by", 1}};

int AllowedOverflow(std::u16string_view text) {
  for (const GivenOverflow& given : GivenOverflows)
    if (text == given.text) return given.pixels * ScreenFactor();
  return 0;
}

RECT Grown(const RECT& r, int by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A logical rectangle at the window's top left, in device pixels.
RECT OnDevice(const RECT& r) {
  const int f = ScreenFactor();
  return RECT{r.left * f, r.top * f, r.right * f, r.bottom * f};
}

// The languages by TextLanguage.
const char* const LanguageLabel[LanguageCount] = {"English", "Greek",   "German",    "Italian",
                                                  "French",  "Spanish", "Portuguese"};

struct ScreenSize {
  int width, height;
};
// The seven modes, then over-size screens of both orientations and classes,
// which centre the layout with an offset.
const ScreenSize ScreenSizes[] = {{240, 320}, {320, 240}, {480, 640}, {640, 480}, {240, 240}, {480, 480},
                                  {320, 320}, {240, 400}, {400, 240}, {480, 800}, {800, 480}};

std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A text a scene must show, so that a scene that never reaches its painter
// fails; `font` is the FontTable slot it must be drawn in. Scenes list their
// texts after painting, when the layout of the screen is known.
struct Expected {
  std::function<std::u16string()> text;
  int font;
  // Other fonts it may be shrunk to when it has no room in `font`.
  std::vector<int> narrower = {};
  // Between which sides its glyphs must stand (the left and right of this
  // logical rectangle at the window's top left), if fixed.
  const RECT* within = nullptr;
  // Where its glyphs must lie, device pixels, when a picture drawn before
  // bounds it; none when null.
  std::function<RECT()> inside = nullptr;
};

Expected Slot(const WCHAR* LanguageStringsRecord::*slot, int font) {
  return Expected{[slot] { return std::u16string(LanguageStrings.*slot); }, font};
}
Expected Literal(const char16_t* text, int font) {
  return Expected{[text] { return std::u16string(text); }, font};
}

using L = LanguageStringsRecord;

// The button words the boxes choose by language, as a player reads them.
const char16_t* const YesWords[LanguageCount] = {u"yes", u"ναι", u"ja", u"sì", u"oui", u"sí", u"sim"};
const char16_t* const NoWords[LanguageCount] = {u"no", u"όχι", u"nein", u"no", u"non", u"no", u"não"};
const char16_t* const OkWords[LanguageCount] = {u"ok", u"εντάξει", u"ok", u"ok", u"ok", u"ok", u"ok"};

struct Scene {
  const char* name;
  // Sets the state for one paint; some scenes paint more than once.
  std::function<void()> setUp;
  std::function<std::vector<Expected>(int language)> expected;
  int paints = 1;
  std::function<void(int paint)> beforePaint = nullptr;
};

constexpr int OverlayTitleFont = 6;
constexpr int HelpTextFont = 2;
constexpr int HelpBoldFont = 3;
constexpr int HelpSmallBoldFont = 1;
constexpr int CaptionFont = 8;
constexpr int DialogWordFont = 10;
constexpr int ExportTextFont = 3;
constexpr int StoryFont = 2;
constexpr int PlayedFont = 8;
constexpr int LoadingFont = 8;
constexpr int PointsFont = 4;
constexpr int NameFont = 13;
constexpr int AboutTitleFont = 10;
constexpr int AboutByFont = 4;
constexpr int ExportCodeFont = 11;
constexpr int WideCaptionFont = 1;  // the volume captions on screens 240 high

// An overlay's title: left of the close box, in a narrower face if need be.
Expected OverlayTitle(std::function<std::u16string()> text) {
  return Expected{std::move(text), OverlayTitleFont, {ButtonFont, HelpSmallBoldFont}, &OverlayTitleRoom};
}
Expected OverlayTitle(const WCHAR* LanguageStringsRecord::*slot) {
  return OverlayTitle([slot] { return std::u16string(LanguageStrings.*slot); });
}

std::vector<Expected> None(int) { return {}; }

void OpenHelp(std::int32_t mode, std::int32_t page) {
  ScreenState = ScreenMenu;
  ScreenInitialised = 1;
  OverlayState = OverlayHelp;
  OverlayHeight = HelpOverlayHeight;
  OverlayTimerArmed = 1;
  HelpMode = mode;
  HelpPage = page;
  GameStatus.helpEnabled = 1;
}

// The inside of the wooden frame around the field, device pixels, less a
// pixel's room beside the wood: the field's own rectangle, which mode 7
// draws at double size.
RECT InsideFieldFrame() {
  const int f = FieldFactor();
  const int ox = ScreenMode == Display320x320 ? 0 : ScreenOffsetX, oy = ScreenMode == Display320x320 ? 0 : ScreenOffsetY;
  const RECT field{(PlayLayout.fieldX + ox) * f, (PlayLayout.fieldY + oy) * f,
                   (PlayLayout.fieldX + ox + FieldPixelWidth) * f, (PlayLayout.fieldY + oy + FieldPixelHeight) * f};
  return Grown(field, -ScreenFactor());
}

void ShowHighScores(std::int32_t mode) {
  ScreenState = ScreenHighScores;
  ScreenInitialised = 1;
  HighScoreMode = mode;
  GameStatus.frameRound = 1;
  GameStatus.gamesPlayed = 99999;  // the longest count a player reaches
}

void AskQuestion(const WCHAR* LanguageStringsRecord::*slot) {
  ShowHighScores(ModeEasy);
  DialogState = DialogYesNo;
  DialogText = LanguageStrings.*slot;
}

std::vector<Expected> QuestionTexts(const WCHAR* LanguageStringsRecord::*slot, int language) {
  return {Slot(slot, ButtonFont), Literal(YesWords[language], DialogWordFont),
          Literal(NoWords[language], DialogWordFont)};
}

void ShowSettings(std::int32_t speed) {
  ScreenState = ScreenSettings;
  ScreenInitialised = 1;
  GameStatus.gameSpeed = speed;
  GameStatus.useKeys = 1;
  GameStatus.helpEnabled = 1;
}

std::vector<Expected> SettingsTexts(int language) {
  return {Slot(&L::settingsTitle, OverlayTitleFont),
          Slot(&L::help, ButtonFont),
          Slot(&L::control, ButtonFont),
          Slot(&L::enableHelp, ButtonFont),
          Slot(&L::useKeys, ButtonFont),
          Slot(&L::gameSpeed, ButtonFont),
          Literal(u"Text Language", ButtonFont),
          Slot(&L::speedNormal, ButtonFont),
          Slot(&L::speedFast, ButtonFont),
          Slot(&L::speedFastest, ButtonFont),
          Slot(&L::soundSettings, LayoutY != 0 ? WideCaptionFont : ButtonFont),
          Slot(&L::musicSettings, LayoutY != 0 ? WideCaptionFont : ButtonFont),
          Expected{[] { return std::u16string(LanguageStrings.mute); }, ButtonFont, {AboutByFont}},
          Literal(LanguageNames[language], ButtonFont)};
}

void OpenLanguageList(int selection) {
  ShowSettings(SpeedNormal);
  DialogState = DialogLanguageList;
  LanguageCombo.ready = 1;
  LanguageCombo.open = 1;
  LanguageCombo.x = 135;
  LanguageCombo.y = 116;
  LanguageCombo.width = 84;
  LanguageCombo.itemCount = LanguageCount;
  LanguageCombo.selection = selection;
}

std::vector<Expected> LanguageListTexts(int) {
  std::vector<Expected> all;
  for (int row = 0; row < LanguageCount; ++row) all.push_back(Literal(LanguageNames[row], ButtonFont));
  return all;
}

void ShowExport(std::int32_t mode, bool beaten) {
  ShowHighScores(mode);
  OverlayState = OverlayExport;
  OverlayHeight = 150;
  // A long-standing player's code: four-digit games played, a six-digit score.
  if (beaten) HighScoreTableForMode(mode)->entries[0].score = 999999;
  GameStatus.gamesPlayed = 9999;
}

const WCHAR* LanguageStringsRecord::*const HintSlots[3] = {&L::exportHintEasy, &L::exportHintHard,
                                                           &L::exportHintAdventure};

// A paint of the whole window before the paint a scene watches.
void PaintGameWindow() {
  HWND window = plat::MainWindow();
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

void StartRound() {
  ScreenState = ScreenPlay;
  ScreenInitialised = 1;
  ComputeScreenLayout();
  GameStatus.soundOn = 1;
  GameStatus.gameMode = ModeEasy;
  GameStatus.roundNumber = 1;
  GameStatus.ticksPerStep = 8;
  GameStatus.playState = PlayRunning;
  RoundStartPending = 1;
}

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = [] {
    std::vector<Scene> s;
    s.push_back({"main menu", [] { ScreenState = ScreenMenu; }, None});
    s.push_back({"first-run language choice", [] { ScreenState = ScreenLanguagePick; }, None});
    s.push_back({"area map, choose an area",
                 [] {
                   ScreenState = ScreenAreaMap;
                   ScreenInitialised = 1;
                   MapLevel = MapPickArea;
                   ChosenMode = ModeEasy;
                 },
                 [](int) { return std::vector<Expected>{Slot(&L::chooseArea, CaptionFont)}; }});
    const WCHAR* LanguageStringsRecord::*areaNames[4] = {&L::areaForest, &L::areaSwamp, &L::areaCountryside,
                                                         &L::areaFrozen};
    for (std::int16_t area = AreaForest; area <= AreaFrozen; ++area) {
      auto name = areaNames[area - 1];
      s.push_back({"area map, a round of an area",
                   [area] {
                     ScreenState = ScreenAreaMap;
                     ScreenInitialised = 1;
                     MapLevel = MapPickRound;
                     ChosenMode = ModeAdventure;
                     ChosenArea = area;
                   },
                   [name](int) { return std::vector<Expected>{Slot(name, CaptionFont)}; }});
    }
    auto helpCommon = [](const WCHAR* LanguageStringsRecord::*title) {
      return std::vector<Expected>{OverlayTitle(title), Slot(&L::showAgain, HelpTextFont),
                                   Literal(u"ok", ButtonFont)};
    };
    s.push_back({"easy help, first page", [] { OpenHelp(ModeEasy, 0); }, [helpCommon](int) {
                   auto e = helpCommon(&L::titleEasy);
                   for (Expected x : {Slot(&L::helpIntro, HelpTextFont), Slot(&L::helpGoal, HelpBoldFont),
                                      Slot(&L::helpRemember, HelpBoldFont), Slot(&L::helpFruitsLeft, HelpTextFont),
                                      Slot(&L::helpTimeLeft, HelpTextFont), Literal(u"1)", HelpTextFont),
                                      Literal(u"2)", HelpTextFont)})
                     e.push_back(x);
                   return e;
                 }});
    s.push_back({"easy help, controls", [] { OpenHelp(ModeEasy, 1); }, [helpCommon](int) {
                   auto e = helpCommon(&L::titleEasy);
                   e.push_back(Slot(&L::helpControls, HelpBoldFont));
                   return e;
                 }});
    s.push_back({"easy help, bonus items", [] { OpenHelp(ModeEasy, EasyHelpLastPage); }, [helpCommon](int) {
                   auto e = helpCommon(&L::titleEasy);
                   e.push_back(Slot(&L::extras, HelpBoldFont));
                   e.push_back(Slot(&L::helpBonusList, HelpBoldFont));
                   e.push_back(Literal(u"-Click for Replay-", HelpBoldFont));
                   return e;
                 }});
    s.push_back({"hard help", [] { OpenHelp(ModeHard, 0); }, [helpCommon](int) {
                   auto e = helpCommon(&L::titleHard);
                   e.push_back(Slot(&L::helpHard, HelpBoldFont));
                   return e;
                 }});
    s.push_back({"adventure help", [] { OpenHelp(ModeAdventure, 0); }, [helpCommon](int) {
                   auto e = helpCommon(&L::titleAdventure);
                   e.push_back(Slot(&L::helpAdventureTitle, HelpBoldFont));
                   e.push_back(Slot(&L::helpAdventure, HelpSmallBoldFont));
                   return e;
                 }});
    for (auto question : {&L::askSaveExit, &L::askAbandon, &L::askResetScores}) {
      s.push_back({"question", [question] { AskQuestion(question); },
                   [question](int language) { return QuestionTexts(question, language); }});
    }
    s.push_back({"message",
                 [] {
                   ShowHighScores(ModeEasy);
                   DialogState = DialogOk;
                   DialogText = LanguageStrings.scoresReset;
                 },
                 [](int language) {
                   return std::vector<Expected>{Slot(&L::scoresReset, ButtonFont),
                                                Literal(OkWords[language], DialogWordFont)};
                 }});
    for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) {
      s.push_back({"high scores", [mode] { ShowHighScores(mode); }, [](int) {
                     Expected points = Literal(u"Pt.", PointsFont);
                     points.inside = InsideFieldFrame;
                     return std::vector<Expected>{Expected{[] { return std::u16string(PlayedText); }, PlayedFont},
                                                  points};
                   }});
    }
    s.push_back({"high scores of no round played",
                 [] {
                   ShowHighScores(ModeEasy);
                   GameStatus.frameRound = 0;
                 },
                 None});
    for (std::uint8_t selected : {0, 1}) {
      s.push_back({"name entry",
                   [selected] {
                     ShowHighScores(ModeEasy);
                     ScreenState = ScreenNameEntry;
                     DialogState = DialogKeyboard;
                     // The widest name the field takes.
                     std::u16string widest(HighScoreNameLength, u'W');
                     std::copy(widest.begin(), widest.end(), NameBuffer);
                     NameBuffer[widest.size()] = 0;
                     NameLength = HighScoreNameLength;
                     NameFieldSelected = selected;
                     PlaceNamePanel();
                   },
                   [](int) {
                     return std::vector<Expected>{Literal(u"WWWWWWWWWW", NameFont)};
                   }});
    }
    for (std::int32_t speed = SpeedNormal; speed <= SpeedFastest; ++speed)
      s.push_back({"settings", [speed] { ShowSettings(speed); }, SettingsTexts});
    for (int selection = 0; selection < LanguageCount; ++selection)
      s.push_back({"language list", [selection] { OpenLanguageList(selection); }, LanguageListTexts});
    s.push_back({"about",
                 [] {
                   ScreenState = ScreenMenu;
                   ScreenInitialised = 1;
                   OverlayState = OverlayAbout;
                   OverlayHeight = 210;
                 },
                 [](int) {
                   return std::vector<Expected>{OverlayTitle([] { return std::u16string(u"About..."); }),
                                                Literal(u"Tamberlin 2.1", AboutTitleFont),
                                                Literal(u"by", AboutByFont), Literal(u"Support:", ButtonFont),
                                                Expected{[] { return std::u16string(SiteSettings.supportWeb); },
                                                         ButtonFont, {AboutByFont, HelpTextFont, HelpSmallBoldFont}},
                                                Expected{[] { return std::u16string(SiteSettings.supportMail); },
                                                         ButtonFont, {AboutByFont, HelpTextFont, HelpSmallBoldFont}}};
                 }});
    for (std::uint8_t ending : {0, 1}) {
      s.push_back({"story",
                   [ending] {
                     ScreenState = ScreenStory;
                     ScreenInitialised = 1;
                     ShowEnding = ending;
                   },
                   [ending](int) {
                     return std::vector<Expected>{
                         Literal(ending ? u"-- click to end game --" : u"-- click to continue --", StoryFont)};
                   }});
    }
    for (std::int32_t mode = ModeEasy; mode <= ModeAdventure; ++mode) {
      auto hint = HintSlots[mode - ModeEasy];
      s.push_back({"export explanation", [mode] { ShowExport(mode, false); }, [hint](int) {
                     return std::vector<Expected>{OverlayTitle(&L::exportTitle),
                                                  Slot(&L::exportInfo, ExportTextFont), Slot(hint, ExportTextFont)};
                   }});
      s.push_back({"export code", [mode] { ShowExport(mode, true); }, [](int) {
                     return std::vector<Expected>{
                         OverlayTitle(&L::exportTitle), Slot(&L::wellDone, ExportTextFont),
                         Slot(&L::exportInstruction, ExportTextFont),
                         Expected{[] { return std::u16string(SiteSettings.exportSite); }, HelpTextFont, {HelpSmallBoldFont}},
                         Expected{[] { return std::u16string(ExportCodeText); }, ExportCodeFont, {AboutTitleFont, ExportTextFont}}};
                   }});
    }
    s.push_back({"round start", StartRound, [](int) {
                   return std::vector<Expected>{Literal(u" Loading...", LoadingFont)};
                 }});
    s.push_back({"paused round",
                 [] {
                   StartRound();
                   GameStatus.score = 999999;
                 },
                 [](int) {
                   return std::vector<Expected>{Literal(u"Paused", ResultFontSlot()),
                                                Literal(u"999999", ResultFontSlot())};
                 },
                 2,
                 [](int paint) {
                   if (paint == 1) PauseState = PauseRequested;
                 }});
    // A round held by a question and drawn whole again (as a paused one is
    // after the question is answered): its counters are drawn as they
    // stand, in the strip's font.
    s.push_back({"round drawn again under a question",
                 [] {
                   StartRound();
                   GameStatus.score = 999999;
                   PaintGameWindow();
                   DialogState = DialogYesNo;
                   QuestionId = QuestionAbandon;
                   DialogText = LanguageStrings.askAbandon;
                   PlayRedraw = 1;
                 },
                 [](int language) {
                   auto e = QuestionTexts(&L::askAbandon, language);
                   e.push_back(Literal(u"999999", ResultFontSlot()));
                   return e;
                 }});
    s.push_back({"game over result", StartRound,
                 [](int) {
                   return std::vector<Expected>{Literal(u"You scored:", ResultFontSlot()),
                                                Literal(u"999999", ResultFontSlot())};
                 },
                 2,
                 [](int paint) {
                   if (paint != 1) return;
                   GameStatus.score = 999999;
                   GameStatus.playState = PlayGameOver;
                   SequenceCountdown = GameOverResultTick;
                   GameOverRequest = 1;
                 }});
    s.push_back({"round complete result", StartRound,
                 [](int) {
                   return std::vector<Expected>{Literal(u"Total score:", ResultFontSlot()),
                                                Literal(u"999999", ResultFontSlot())};
                 },
                 2,
                 [](int paint) {
                   if (paint != 1) return;
                   GameStatus.score = 999999;
                   GameStatus.gameMode = ModeAdventure;
                   GameStatus.playState = PlayRoundComplete;
                   SequenceCountdown = RoundCompleteResultTick;
                   RoundCompleteRequest = 1;
                 }});
    return s;
  }();
  return scenes;
}

class ScreenTextFit : public test::GameWindow, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    test::GameWindow::SetUp();
    plat::SetDrawWatcher(&recorder_);
  }
  void TearDown() override {
    plat::SetDrawWatcher(nullptr);
    test::GameWindow::TearDown();
  }

  // Back to a fresh game on the same screen.
  void Fresh(int language) {
    const std::int32_t mode = ScreenMode, width = ScreenWidth, height = ScreenHeight, offsetX = ScreenOffsetX,
                       offsetY = ScreenOffsetY, top = WindowTopOffset;
    const double scaleX = ScaleX, scaleY = ScaleY;
    test::ResetAllGlobals();
    ScreenMode = mode;
    ScreenWidth = width;
    ScreenHeight = height;
    ScreenOffsetX = offsetX;
    ScreenOffsetY = offsetY;
    WindowTopOffset = top;
    ScaleX = scaleX;
    ScaleY = scaleY;
    ComputeScreenLayout();
    ApplyDefaultSiteSettings();
    ResetHighScoresToDefaults();
    GameStatus.textLanguage = static_cast<std::int16_t>(language);
    GameStatus.musicVolume = GameStatus.effectsVolume = 50;
    LoadLanguageStrings();
  }

  int SlotOf(HFONT font) const {
    for (int slot = 0; slot < FontTableSize; ++slot)
      if (FontTable[slot] == font) return slot;
    return -1;
  }

  void CheckPaint(const std::vector<Drawn>& drawn) {
    std::vector<RECT> inks(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const Drawn& d = drawn[i];
      if (d.kind != Drawn::Text) continue;
      SCOPED_TRACE(Quoted(d.text, "in", d.rect) + ", font slot " + std::to_string(SlotOf(d.font)));
      ASSERT_NE(d.font, nullptr) << "no font selected";
      for (char16_t c : d.text) {
        if (c == u'\n') continue;
        EXPECT_TRUE(plat::FontHasGlyph(d.font, c)) << "no glyph for U+" << std::hex << static_cast<int>(c);
      }
      // What shows is clipped to the rectangle.
      inks[i] = RECT{std::max(d.ink.left, d.rect.left), std::max(d.ink.top, d.rect.top),
                     std::min(d.ink.right, d.rect.right), std::min(d.ink.bottom, d.rect.bottom)};
      // The cells, not the glyphs: a letter's side bearing may reach a pixel
      // past its cell, as the font draws it anywhere.
      EXPECT_TRUE(Holds(Grown(d.rect, AllowedOverflow(d.text)), d.cells))
          << "clipped: its lines stand at " << Show(d.cells);
      // A button: its box drawn just before it, over the same rectangle. A
      // label whose lines the box has room for inside its border keeps a
      // pixel's room from the border on every side.
      const int border = std::max(1, static_cast<int>(ScaleX * 2));
      if (i > 0 && drawn[i - 1].kind == Drawn::Picture && drawn[i - 1].surface == d.surface &&
          SameRect(drawn[i - 1].rect, d.rect) && d.cells.bottom - d.cells.top + 2 * border <= d.rect.bottom - d.rect.top) {
        EXPECT_TRUE(Holds(Grown(d.rect, -(border + 1)), d.ink))
            << "a button's label at " << Show(d.ink) << " meets its border";
      }
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const Drawn& d = drawn[i];
      if (d.kind != Drawn::Text || d.text.empty()) continue;
      const RECT& ink = inks[i];
      SCOPED_TRACE(Quoted(d.text, "drawn at", ink));
      // The text's layer: from its ground, the last fill or picture before
      // it that holds it whole (what lies under it is hidden), to the first
      // later fill over it (a box or band of a layer above).
      std::size_t from = 0;
      for (std::size_t j = 0; j < i; ++j)
        if (drawn[j].kind != Drawn::Text && drawn[j].surface == d.surface && Holds(drawn[j].rect, ink)) from = j + 1;
      std::size_t to = drawn.size();
      for (std::size_t j = i + 1; j < drawn.size(); ++j)
        if (drawn[j].kind == Drawn::Fill && drawn[j].surface == d.surface && Meet(drawn[j].rect, ink)) {
          to = j;
          break;
        }
      for (std::size_t j = from; j < to; ++j) {
        const Drawn& o = drawn[j];
        if (j == i || o.surface != d.surface) continue;
        if (o.kind == Drawn::Text && j > i && !o.text.empty()) {
          // The same text again in the same place only draws over itself.
          const bool again = o.text == d.text && o.rect.left == d.rect.left && o.rect.top == d.rect.top;
          EXPECT_FALSE(!again && Meet(ink, inks[j])) << "runs into " << Quoted(o.text, "at", inks[j]);
        } else if (o.kind == Drawn::Picture) {
          // A picture larger than the text's rectangle both ways is scenery
          // it may lie on; smaller ones (icons, buttons, boxes, sprites) are
          // its neighbours, which it must not run onto.
          const bool scenery = o.rect.right - o.rect.left >= d.rect.right - d.rect.left &&
                               o.rect.bottom - o.rect.top >= d.rect.bottom - d.rect.top;
          const RECT room = Grown(ink, -AllowedOverflow(d.text));
          EXPECT_FALSE(!scenery && Meet(o.rect, room) && !Holds(o.rect, ink))
              << "runs partly onto the picture at " << Show(o.rect);
        } else if (o.kind == Drawn::Fill && j < i) {
          // A fill two pixels thick or less is a border or a rule line.
          const int thin = 2 * ScreenFactor();
          const bool rule = o.rect.right - o.rect.left <= thin || o.rect.bottom - o.rect.top <= thin;
          EXPECT_FALSE(rule && Meet(o.rect, ink)) << "runs onto the line at " << Show(o.rect);
        }
      }
    }
  }

  // The help overlay's pixels, at the window's top left.
  std::vector<COLORREF> HelpOverlayPixels() const {
    const int f = ScreenFactor();
    std::vector<COLORREF> pixels;
    for (int y = 0; y < HelpOverlayHeight * f; ++y)
      for (int x = 0; x < 240 * f; ++x) pixels.push_back(AtDevice(x, y));
    return pixels;
  }

  Recorder recorder_;
};

TEST_P(ScreenTextFit, EveryTextOfEveryLanguageFitsWhereItsPainterDrawsIt) {
  UseScreenWithAssets(GetParam().width, GetParam().height);
  int textsChecked = 0;
  for (int language = 0; language < LanguageCount; ++language) {
    for (const Scene& scene : Scenes()) {
      SCOPED_TRACE(std::string(LanguageLabel[language]) + ", " + scene.name);
      Fresh(language);
      scene.setUp();
      std::vector<Drawn> all;
      for (int paint = 0; paint < scene.paints; ++paint) {
        if (scene.beforePaint) scene.beforePaint(paint);
        recorder_.drawn.clear();
        PaintWhole();
        CheckPaint(recorder_.drawn);
        all.insert(all.end(), recorder_.drawn.begin(), recorder_.drawn.end());
      }
      for (const Expected& want : scene.expected(language)) {
        const std::u16string text = want.text();
        auto found = std::find_if(all.begin(), all.end(),
                                  [&](const Drawn& d) { return d.kind == Drawn::Text && d.text == text; });
        EXPECT_NE(found, all.end()) << "\"" << plat::ToUtf8(text) << "\" was not drawn";
        if (found == all.end()) continue;
        ++textsChecked;
        if (want.inside) {
          const RECT inside = want.inside();
          for (const Drawn& d : all) {
            if (d.kind != Drawn::Text || d.text != text) continue;
            EXPECT_TRUE(Holds(inside, d.ink)) << Quoted(text, "drawn at", d.ink) << " leaves " << Show(inside);
          }
        }
        const int slot = SlotOf(found->font);
        const bool narrower = std::find(want.narrower.begin(), want.narrower.end(), slot) != want.narrower.end();
        EXPECT_TRUE(slot == want.font || narrower) << plat::ToUtf8(text) << " in font slot " << slot;
        if (want.within) {
          const RECT room = OnDevice(*want.within);
          EXPECT_TRUE(found->ink.left >= room.left && found->ink.right <= room.right)
              << plat::ToUtf8(text) << " drawn at " << Show(found->ink) << ", out of " << Show(room);
        }
      }
    }
  }
  EXPECT_GT(textsChecked, 0);
}

// Where the items of the bonus list start: each line starts one, and a
// sentence ending inside a line (the Italian list joins its last two items)
// starts the next.
std::vector<std::size_t> BonusItemStarts(const std::u16string& list) {
  std::vector<std::size_t> starts = {0};
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i] == u'\n') starts.push_back(i + 1);
    else if (list[i] == u'.' && list[i + 1] == u' ') starts.push_back(i + 2);
  }
  return starts;
}

// Each bonus picture stands beside the line its item starts on, however the
// items before it wrap.
TEST_P(ScreenTextFit, EachBonusPictureStandsBesideItsOwnItem) {
  UseScreenWithAssets(GetParam().width, GetParam().height);
  const int f = ScreenFactor();
  constexpr int BonusItems = 5, PictureLeft = 12, PictureSize = 8;
  for (int language = 0; language < LanguageCount; ++language) {
    SCOPED_TRACE(LanguageLabel[language]);
    Fresh(language);
    OpenHelp(ModeEasy, EasyHelpLastPage);
    recorder_.drawn.clear();
    PaintWhole();
    const std::u16string list = LanguageStrings.helpBonusList;
    auto text = std::find_if(recorder_.drawn.begin(), recorder_.drawn.end(),
                             [&](const Drawn& d) { return d.kind == Drawn::Text && d.text == list; });
    ASSERT_NE(text, recorder_.drawn.end()) << "no bonus list";
    std::vector<RECT> pictures;
    for (auto d = text; d != recorder_.drawn.end(); ++d)
      if (d->kind == Drawn::Picture && d->rect.left == PictureLeft * f && d->rect.right - d->rect.left == PictureSize * f)
        pictures.push_back(d->rect);
    ASSERT_EQ(pictures.size(), static_cast<std::size_t>(BonusItems));
    const std::vector<std::size_t> starts = BonusItemStarts(list);
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(BonusItems)) << plat::ToUtf8(list);

    // The line an item's first word stands on: the last line of the list up
    // to that word, laid out as one text in the list's font and width.
    test::Canvas measure(4, 4);
    HGDIOBJ old = SelectObject(measure.dc, text->font);
    const int width = text->rect.right - text->rect.left;
    RECT one{0, 0, width, 0};
    const int lineHeight = DrawTextW(measure.dc, u"x", 1, &one, DT_CALCRECT | DT_WORDBREAK);
    for (int item = 0; item < BonusItems; ++item) {
      const std::size_t wordEnd = list.find_first_of(u" \n", starts[item]);
      const int length = static_cast<int>(wordEnd == std::u16string::npos ? list.size() : wordEnd);
      RECT upTo{0, 0, width, 0};
      const int lines = DrawTextW(measure.dc, list.data(), length, &upTo, DT_CALCRECT | DT_WORDBREAK);
      const int lineTop = text->rect.top + lines - lineHeight;
      const int middle = (pictures[item].top + pictures[item].bottom) / 2;
      EXPECT_TRUE(middle >= lineTop && middle < lineTop + lineHeight)
          << "item " << item << " (\"" << plat::ToUtf8(list.substr(starts[item], length - starts[item]))
          << "\")'s picture at " << Show(pictures[item]) << ", its first line at " << lineTop << "-"
          << lineTop + lineHeight;
    }
    SelectObject(measure.dc, old);
  }
}

// A new help page, by the page tick or by a tap on the last page, shows just
// what a whole paint of that page shows: nothing of the page before stays.
TEST_P(ScreenTextFit, ANewHelpPageLeavesNothingOfThePageBefore) {
  UseScreenWithAssets(GetParam().width, GetParam().height);
  const int f = ScreenFactor();
  for (int language = 0; language < LanguageCount; ++language) {
    Fresh(language);
    OpenHelp(ModeEasy, 0);
    PaintWhole();
    // Pages 1 to 3 by the tick, then the first page again by a tap.
    for (int turn = 0; turn <= EasyHelpLastPage; ++turn) {
      const bool tap = turn == EasyHelpLastPage;
      const std::int32_t page = tap ? 0 : HelpPage;
      SCOPED_TRACE(std::string(LanguageLabel[language]) + ", page " + std::to_string(page) + (tap ? " by a tap" : ""));
      if (tap) Tap(120 * f, 100 * f);
      else SendMessageW(window, WM_TIMER, GameTimerId, 0);
      UpdateWindow(window);
      const std::int32_t next = HelpPage;
      const std::vector<COLORREF> shown = HelpOverlayPixels();
      HelpPage = page;
      PaintWhole();
      const std::vector<COLORREF> whole = HelpOverlayPixels();
      HelpPage = next;
      int differing = 0, first = -1;
      for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != whole[i]) {
          if (first < 0) first = static_cast<int>(i);
          ++differing;
        }
      EXPECT_EQ(differing, 0) << "first at device (" << (first % (240 * f)) << "," << (first / (240 * f)) << ")";
    }
  }
}

// The result box's score follows its caption after the same gap on every
// screen, in field pixels; the 480-class text primitives place in whole
// logical pixels, so there it may be one device pixel wider.
TEST_P(ScreenTextFit, TheResultScoreStandsTheSameGapAfterItsCaption) {
  UseScreenWithAssets(GetParam().width, GetParam().height);
  constexpr int GapFieldPixels = 5;
  constexpr int ResultBoxRight = 19 + 110;  // the box picture's right edge on the field
  const struct {
    const char16_t* caption;
    std::int32_t state, mode, tick;
  } results[] = {{u"You scored:", PlayGameOver, ModeEasy, GameOverResultTick},
                 {u"Total score:", PlayRoundComplete, ModeAdventure, RoundCompleteResultTick}};
  for (int language = 0; language < LanguageCount; ++language) {
    for (const auto& result : results) {
      for (std::int32_t score : {0, 5012, 99999}) {
        SCOPED_TRACE(std::string(LanguageLabel[language]) + ", " + plat::ToUtf8(result.caption) + " " +
                     std::to_string(score));
        Fresh(language);
        StartRound();
        PaintWhole();
        GameStatus.score = score;
        GameStatus.gameMode = result.mode;
        GameStatus.playState = result.state;
        SequenceCountdown = result.tick;
        (result.state == PlayGameOver ? GameOverRequest : RoundCompleteRequest) = 1;
        recorder_.drawn.clear();
        PaintWhole();
        const std::u16string number = plat::FromUtf8(std::to_string(score));
        const Drawn *caption = nullptr, *shown = nullptr;
        for (const Drawn& d : recorder_.drawn) {
          if (d.kind != Drawn::Text) continue;
          if (d.text == result.caption) caption = &d;
          if (caption && !shown && d.text == number) shown = &d;
        }
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(shown, nullptr);
        const int gap = static_cast<int>(shown->cells.left - caption->cells.right);
        const int least = GapFieldPixels * FieldFactor();
        EXPECT_GE(gap, least) << "the score at " << Show(shown->cells) << ", its caption at " << Show(caption->cells);
        EXPECT_LT(gap, least + ScreenFactor()) << "the score at " << Show(shown->cells);
        EXPECT_LE(shown->cells.right, ResultBoxRight * FieldFactor()) << "a five-digit score stays in the box";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenTextFit, ::testing::ValuesIn(ScreenSizes), SizeName);

}  // namespace
