/*
 * Measures reference ink by rendering text unhinted with FreeType from a Tahoma file found on
 * disk. UnhintedInk sizes the face so its Windows ascent plus descent fills the cell height, moves
 * a 26.6 pen by each glyph's unrounded advance, renders each glyph at the pen's fraction of a
 * pixel and sums its coverage down each column. InkCentre reduces one such profile to a single
 * ink-weighted position.
 */
#include "tests/support/unhinted_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace test {
namespace {

// The same files the game looks for, in the same order.
FT_Face OpenTahoma(FT_Library library, bool bold) {
  const std::string name = bold ? "tahomabd.ttf" : "tahoma.ttf";
  std::vector<std::string> paths;
  // TAMBERLIN_FONT_DIR, when set, is tried before the fixed folders; the first file FreeType opens
  // wins, and null means none opened.
  if (const char* dir = std::getenv("TAMBERLIN_FONT_DIR")) paths.push_back(std::string(dir) + "/" + name);
  paths.push_back("/usr/share/wine/fonts/" + name);
  paths.push_back("/usr/share/fonts/truetype/wine/" + name);
  for (const std::string& path : paths) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) == 0) return face;
  }
  return nullptr;
}

// Pixels per em for a cell height: the cell is the face's Windows ascent
// plus descent, rounded to whole pixels per em.
FT_UInt PixelsPerEm(FT_Face face, int cellHeight) {
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // The face's ascender minus descender is used when the OS/2 table is missing or its Windows
  // extent is zero. E.g. a cell of 13 with 2048 units per em and an extent of 2472 gives
  // round(10.77) = 11 pixels per em.
  const double extent = os2 && os2->usWinAscent + os2->usWinDescent > 0 ? os2->usWinAscent + os2->usWinDescent
                                                                         : face->ascender - face->descender;
  return static_cast<FT_UInt>(std::max(1.0, std::round(cellHeight * face->units_per_EM / extent)));
}

}  // namespace

bool InkCentre(const InkProfile& ink, double* centre) {
  double total = 0, moment = 0;
  for (std::size_t i = 0; i < ink.columns.size(); ++i) {
    total += ink.columns[i];
    // Column i covers [first + i, first + i + 1), so its centre is at + 0.5; columns {255, 255}
    // from first 4 give (4.5 + 5.5) / 2 = 5.0.
    moment += ink.columns[i] * (ink.first + static_cast<double>(i) + 0.5);
  }
  if (total <= 0) return false;
  *centre = moment / total;
  return true;
}

std::vector<InkProfile> UnhintedInk(std::u16string_view text, int cellHeight, bool bold) {
  std::vector<InkProfile> ink;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return ink;
  FT_Face face = OpenTahoma(library, bold);
  if (face != nullptr && FT_Set_Pixel_Sizes(face, 0, PixelsPerEm(face, cellHeight)) == 0) {
    FT_Pos pen = 0;  // 26.6
    for (char16_t c : text) {
      InkProfile profile;
      const FT_UInt index = FT_Get_Char_Index(face, c);
      if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        FT_GlyphSlot slot = face->glyph;
        // Drawn where the pen stands, to the 64th of a pixel.
        FT_Outline_Translate(&slot->outline, pen & 63, 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
          const FT_Bitmap& bm = slot->bitmap;
          profile.first = static_cast<int>(pen >> 6) + slot->bitmap_left;
          for (unsigned x = 0; x < bm.width; ++x) {
            int sum = 0;
            for (unsigned y = 0; y < bm.rows; ++y) sum += bm.buffer[y * bm.pitch + x];
            profile.columns.push_back(sum);
          }
        }
        // Adding 512 before the shift rounds to the nearest 64th instead of down.
        pen += (slot->linearHoriAdvance + 512) >> 10;  // 16.16 to 26.6
      }
      // A glyph that fails to load or render still gets an empty profile, so the result keeps one
      // entry per unit of `text`.
      ink.push_back(profile);
    }
  }
  if (face != nullptr) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return ink;
}

}  // namespace test
