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

// At start-up, once the fonts and bitmaps are made, the combo starts closed
// and unplaced; the first combo draw sets its selection.
void ResetLanguageCombo();
