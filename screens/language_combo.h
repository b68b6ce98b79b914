// The language combo box of the settings screen and its drop-down list.
#pragma once

#include <cstdint>

struct LanguageComboRecord {
  std::uint8_t ready;       // initialised by its first draw after start-up
  std::uint8_t open;        // the drop-down list is open
  std::int32_t itemCount;   // rows of the list
  std::int32_t x, y;        // the closed combo, logical
  std::int32_t listX, listY, listHeight;  // the open list, set by its painter
  std::int32_t width;
  std::int32_t selection;   // highlighted row = language index
};

extern LanguageComboRecord LanguageCombo;

// The open list's rows, logical: one every LanguageListRowPitch pixels from
// the list's top; a row's band, where the painter puts its highlight and a
// tap picks it, runs from 3 to 23 pixels into its pitch, both ends included.
constexpr std::int32_t LanguageListRowPitch = 20;
constexpr std::int32_t LanguageListRowTop = 3;
constexpr std::int32_t LanguageListRowBottom = 23;

struct LanguageListRowBand {
  std::int32_t left, top, right, bottom;
};

inline LanguageListRowBand LanguageListRow(std::int32_t row) {
  const std::int32_t pitchTop = LanguageCombo.listY + LanguageListRowPitch * row;
  return {LanguageCombo.listX, pitchTop + LanguageListRowTop, LanguageCombo.listX + LanguageCombo.width,
          pitchTop + LanguageListRowBottom};
}

// At start-up, once the fonts and bitmaps are made, the combo starts closed
// and unplaced; the first combo draw sets its selection.
void ResetLanguageCombo();
