// The score export code of a mode's best score, and its overlay over the
// high-score screen.
#include <iterator>

#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_state.h"
#include "render/render.h"
#include "app/high_score_tables.h"
#include "screens/screens.h"
#include "screens/site_settings.h"

namespace {

// The code is offered from one more than the mode's top default score.
constexpr std::int32_t ExportThresholds[4] = {0, 7123, 5143, 2659};
constexpr int ExportTextFont = 3;
constexpr int ExportCodeFont = 11;
constexpr int SiteFont = 2;         // the plain face of the text's size
constexpr int SiteSmallerFont = 1;
// A long code or address has no space to wrap at: narrower fonts keep it
// whole within its line. The address takes the plain face: the bold one
// sets its slashes so wide apart that they read as spaces.
constexpr int CodeFonts[] = {ExportCodeFont, 10, ExportTextFont};
constexpr int SiteFonts[] = {SiteFont, SiteSmallerFont};
constexpr std::uint16_t WrappedLeft = DT_LEFT | DT_WORDBREAK;
constexpr std::uint16_t OneLineLeft = DT_LEFT | DT_SINGLELINE;

const WCHAR* HintOfMode(std::int32_t mode) {
  switch (mode) {
    case ModeEasy: return LanguageStrings.exportHintEasy;
    case ModeHard: return LanguageStrings.exportHintHard;
    default: return LanguageStrings.exportHintAdventure;
  }
}

// The score's leading digits, as the site shows them beside the code.
std::int32_t ShortScore(std::int32_t score) {
  if (score < 10000) return score / 100;
  if (score < 100000) return score / 1000;
  if (score < 1000000) return score / 10000;
  return score;
}

void ApplySwaps(WCHAR* text, const ScrambleSwaps& swaps) {
  for (std::int32_t i = 0; i < swaps.count; ++i) {
    const WCHAR kept = text[swaps.first[i]];
    text[swaps.first[i]] = text[swaps.second[i]];
    text[swaps.second[i]] = kept;
  }
}

void DrawExportExplanation(HDC dc, std::int32_t mode) {
  DrawTextInRect(dc, LanguageStrings.exportInfo, 0, 0, 0, 0, 0, 0, 12, 38, 228, 82, 1, WrappedLeft);
  DrawTextInRect(dc, HintOfMode(mode), 255, 0, 0, 0, 0, 0, 12, 88, 228, 140, 1, WrappedLeft);
}

void DrawExportCode(HDC dc, std::int32_t mode, std::int32_t best) {
  DrawTextInRect(dc, LanguageStrings.wellDone, 0, 0, 0, 0, 0, 0, 12, 38, 236, 58, 1, WrappedLeft);
  DrawTextInRect(dc, LanguageStrings.exportInstruction, 0, 0, 0, 0, 0, 0, 12, 58, 236, 90, 1, WrappedLeft);
  HGDIOBJ previous = SelectFontThatFits(dc, SiteSettings.exportSite, 228 - 12, SiteFonts, static_cast<int>(std::size(SiteFonts)));
  DrawTextInRect(dc, SiteSettings.exportSite, 0, 0, 255, 0, 0, 0, 12, 92, 228, 114, 1, OneLineLeft);
  const WCHAR* code = BuildScoreExportCode(best, SiteSettings.modeTags[mode - ModeEasy], SiteSettings.commonTag);
  SelectFontThatFits(dc, code, 228 - 12, CodeFonts, static_cast<int>(std::size(CodeFonts)));
  DrawTextInRect(dc, code, 255, 0, 0, 0, 0, 0, 12, 114, 228, 134, 1, WrappedLeft);
  SelectObject(dc, previous);
}

}  // namespace

const WCHAR* BuildScoreExportCode(std::int32_t score, const WCHAR* modeTag, const WCHAR* commonTag) {
  WCHAR tagged[ExportCodeLength];
  wsprintfW(tagged, u"%s%s!%08X%d", modeTag, commonTag, static_cast<unsigned>(score), ShortScore(score));
  ApplySwaps(tagged, SiteSettings.firstScramble);
  wsprintfW(ExportCodeText, u"%d!%s", GameStatus.gamesPlayed, tagged);
  ApplySwaps(ExportCodeText, SiteSettings.secondScramble);
  return ExportCodeText;
}

void DrawExportOverlay(HWND, HDC dc) {
  DrawOverlayFrame(dc, LanguageStrings.exportTitle, 255, 255, 255);
  HGDIOBJ previous = SelectObject(dc, FontTable[ExportTextFont]);
  const HighScoreTable* table = HighScoreTableForMode(HighScoreMode);
  if (table) {
    const std::int32_t best = table->entries[0].score;
    if (best < ExportThresholds[HighScoreMode]) DrawExportExplanation(dc, HighScoreMode);
    else DrawExportCode(dc, HighScoreMode, best);
  }
  SelectObject(dc, previous);
}

void CloseExportOverlay(HWND window) {
  // The high scores under it stay.
  OverlayTimerArmed = 0;
  OverlayState = OverlayNone;
  InvalidateTopBand(window, OverlayHeight);
}
