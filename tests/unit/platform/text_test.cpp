// DrawTextW through FreeType: cell-height sizing, alignment, word breaks,
// clipping and the background modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "platform/win32.h"
#include "tests/support/test_platform.h"

namespace {

// Canvases start black, so kBlack is what InkBounds and Count treat as "no ink".
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

HFONT Tahoma(int height, int weight = FW_NORMAL) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  // Seven units are copied so the face name's terminator comes along.
  std::copy_n(u"Tahoma", 7, lf.lfFaceName);
  return CreateFontIndirectW(&lf);
}

// Text is drawn white in transparent mode, so only pixels a glyph covers leave black.
struct TextCanvas : test::Canvas {
  TextCanvas(int w, int h, HFONT font) : Canvas(w, h) {
    old = SelectObject(dc, font);
    SetTextColor(dc, kWhite);
    SetBkMode(dc, TRANSPARENT);
  }
  // Runs before the base Canvas is destroyed, so the font is deselected while the DC still exists.
  ~TextCanvas() { SelectObject(dc, old); }
  HGDIOBJ old;
};

TEST(Text, PositiveHeightIsTheCellHeight) {
  // Each pair of height and weight must give a positive lfHeight equal to the cell height. That
  // means tmHeight, ascent plus descent, and the height of a measured extent all equal the
  // request.
  for (int height : {12, 14, 15, 16, 18, 20, 24, 27, 29, 31, 35, 39}) {
    for (int weight : {400, 700, 900}) {
      HFONT font = Tahoma(height, weight);
      ASSERT_NE(font, nullptr);
      test::Canvas c(4, 4);
      HGDIOBJ old = SelectObject(c.dc, font);
      TEXTMETRICW tm{};
      ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
      EXPECT_EQ(tm.tmHeight, height);
      EXPECT_EQ(tm.tmAscent + tm.tmDescent, height);
      EXPECT_GT(tm.tmAscent, tm.tmDescent);
      SIZE size{};
      GetTextExtentPoint32W(c.dc, u"Hg", 2, &size);
      EXPECT_EQ(size.cy, height);
      // Glyphs stay inside their cell.
      RECT r{0, 0, 200, height};
      TextCanvas t(200, height + 10, font);
      // The descenders of g and j and the ring above Å test both edges of the cell. One pixel of
      // slack is allowed below.
      DrawTextW(t.dc, u"HgjÅ", -1, &r, DT_NOCLIP);
      RECT ink = t.InkBounds(kBlack);
      EXPECT_GE(ink.top, 0);
      EXPECT_LE(ink.bottom, height + 1) << height << " " << weight;
      SelectObject(c.dc, old);
      DeleteObject(font);
    }
  }
}

TEST(Text, HeavierWeightsDrawMoreInk) {
  int ink[3];
  int i = 0;
  for (int weight : {400, 700, 900}) {
    HFONT font = Tahoma(15, weight);
    TextCanvas t(200, 20, font);
    RECT r{0, 0, 200, 20};
    DrawTextW(t.dc, u"Game Settings", -1, &r, 0);
    // Lit pixels are the canvas area less the pixels still black.
    ink[i++] = 200 * 20 - t.Count(kBlack);
    DeleteObject(font);
  }
  EXPECT_LT(ink[0], ink[1]);
  EXPECT_LT(ink[1], ink[2]);
}

TEST(Text, AlignmentPlacesTheLineInItsRectangle) {
  HFONT font = Tahoma(14);
  struct Case {
    UINT format;
  };
  for (Case k : {Case{DT_LEFT}, Case{DT_CENTER}, Case{DT_RIGHT}}) {
    TextCanvas t(120, 20, font);
    SIZE extent{};
    GetTextExtentPoint32W(t.dc, u"Hello", 5, &extent);
    RECT r{10, 0, 110, 20};
    DrawTextW(t.dc, u"Hello", -1, &r, k.format);
    RECT ink = t.InkBounds(kBlack);
    // The expected start of the line uses integer division when centring. For example, an extent
    // of 31 gives 10 + 69/2 = 44.
    int start = k.format == DT_LEFT ? 10 : k.format == DT_RIGHT ? 110 - extent.cx : 10 + (100 - extent.cx) / 2;
    // Ink may start up to two pixels after the line's start because of side bearings. Its right
    // edge may fall two pixels short of the extent or reach one pixel past it.
    EXPECT_GE(ink.left, start) << k.format;
    EXPECT_LE(ink.left, start + 2) << k.format;
    EXPECT_LE(ink.right, start + extent.cx + 1) << k.format;
    EXPECT_GE(ink.right, start + extent.cx - 2) << k.format;
  }
  DeleteObject(font);
}

TEST(Text, WordBreaksAtSpacesAndNeverSplitsAWord) {
  HFONT font = Tahoma(14);
  TextCanvas t(300, 100, font);
  SIZE one{}, two{};
  GetTextExtentPoint32W(t.dc, u"alpha", 5, &one);
  GetTextExtentPoint32W(t.dc, u"alpha beta", 10, &two);
  struct Case {
    const char16_t* text;
    int width;
    int lines;
  };
  // The widths are measured extents, so two.cx fits exactly "alpha beta" and one.cx fits one word
  // per line.
  const Case cases[] = {
      {u"alpha beta gamma", static_cast<int>(two.cx), 2},  // two words fit, the third wraps
      {u"alpha beta gamma", static_cast<int>(one.cx), 3},
      {u"alpha", 5, 1},                                     // too long: stays whole on one line
      {u"alpha\nbeta", 300, 2},                             // a line break always breaks
      {u"alpha\n\nbeta", 300, 3},
  };
  for (const Case& k : cases) {
    RECT r{0, 0, k.width, 0};
    // DT_CALCRECT draws nothing. Both the returned height and r.bottom are 14 per line at this
    // cell height, and the empty line between two breaks counts as a line.
    int height = DrawTextW(t.dc, k.text, -1, &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(height, 14 * k.lines) << k.width;
    EXPECT_EQ(r.bottom, 14 * k.lines);
  }
  // A word longer than the line widens the measured rectangle instead of splitting.
  RECT narrow{0, 0, 5, 0};
  DrawTextW(t.dc, u"alpha", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(narrow.right, one.cx);
  DeleteObject(font);
}

TEST(Text, DrawnTextIsClippedToItsRectangleUnlessNoClip) {
  HFONT font = Tahoma(16);
  TextCanvas clipped(200, 40, font), free(200, 40, font);
  RECT r{20, 10, 50, 20};
  // The text is wider than 30 px and its 16-pixel cell is taller than the 10-pixel rectangle.
  // Without DT_NOCLIP its ink must still stay inside the rectangle.
  DrawTextW(clipped.dc, u"Wide text here", -1, &r, DT_SINGLELINE);
  RECT ink = clipped.InkBounds(kBlack);
  EXPECT_GE(ink.left, 20);
  EXPECT_LE(ink.right, 50);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.bottom, 20);
  RECT r2 = r;
  DrawTextW(free.dc, u"Wide text here", -1, &r2, DT_SINGLELINE | DT_NOCLIP);
  RECT ink2 = free.InkBounds(kBlack);
  EXPECT_GT(ink2.right, 50);
  EXPECT_GT(ink2.bottom, 20);
  DeleteObject(font);
}

TEST(Text, VerticalCentringOnlyForSingleLines) {
  HFONT font = Tahoma(14);
  TextCanvas single(100, 60, font), multi(100, 60, font);
  RECT r{0, 0, 100, 60};
  DrawTextW(single.dc, u"ok", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RECT a = single.InkBounds(kBlack);
  // A 14-pixel cell centred in 60 rows starts at (60 - 14) / 2 = 23 and ends at 37.
  EXPECT_GE(a.top, 23);
  EXPECT_LE(a.bottom, 37);
  RECT r2{0, 0, 100, 60};
  DrawTextW(multi.dc, u"ok", -1, &r2, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
  RECT b = multi.InkBounds(kBlack);
  EXPECT_LT(b.top, 14) << "DT_VCENTER without DT_SINGLELINE keeps the text at the top";
  DeleteObject(font);
}

TEST(Text, OpaqueModeFillsEachLinesCellAndTransparentLeavesTheBackground) {
  HFONT font = Tahoma(15);
  test::Canvas c(200, 60);
  HGDIOBJ old = SelectObject(c.dc, font);
  SetTextColor(c.dc, kWhite);
  SetBkColor(c.dc, RGB(0, 0, 200));
  SetBkMode(c.dc, OPAQUE);
  SIZE extent{};
  GetTextExtentPoint32W(c.dc, u"Score", 5, &extent);
  RECT r{10, 5, 190, 55};
  DrawTextW(c.dc, u"Score", -1, &r, DT_LEFT);
  RECT ink = c.InkBounds(kBlack);
  // In OPAQUE mode the background colour fills the line's cell. The non-black bounds therefore
  // start exactly at the rectangle's corner and span exactly the 15 rows of the cell.
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.top, 5);
  EXPECT_EQ(ink.bottom, 5 + 15);
  // The cell's top row, which no glyph reaches, ends with the text's extent
  // (the last glyph's ink may reach a pixel past it).
  EXPECT_EQ(c.At(10, 5), RGB(0, 0, 200));
  EXPECT_EQ(c.At(10 + extent.cx - 1, 5), RGB(0, 0, 200));
  // The fill stops at the extent: the first pixel past it stays black.
  EXPECT_EQ(c.At(10 + extent.cx, 5), kBlack);
  EXPECT_LE(ink.right, 10 + extent.cx + 1);
  SetBkMode(c.dc, TRANSPARENT);
  RECT r2{10, 30, 190, 55};
  DrawTextW(c.dc, u"Score", -1, &r2, DT_LEFT);
  // In TRANSPARENT mode the same cell corner is left black.
  EXPECT_EQ(c.At(10, 30), kBlack);
  SelectObject(c.dc, old);
  DeleteObject(font);
}

TEST(Text, GreekAndAccentedLettersHaveGlyphs) {
  HFONT regular = Tahoma(14), bold = Tahoma(14, 700);
  for (HFONT font : {regular, bold}) {
    for (char32_t c : {U'Ω', U'ύ', U'ξ', U'ß', U'ã', U'ç', U'é', U'ñ', U'ü', U'ò'}) {
      EXPECT_TRUE(plat::FontHasGlyph(font, c)) << static_cast<unsigned>(c);
    }
    TextCanvas t(100, 20, font);
    RECT r{0, 0, 100, 20};
    DrawTextW(t.dc, u"Ρυθμίσεις", -1, &r, 0);
    // More than 20 lit pixels show that the Greek word drew glyphs at all.
    EXPECT_GT(100 * 20 - t.Count(kBlack), 20);
  }
  // A null font reports no glyphs.
  EXPECT_FALSE(plat::FontHasGlyph(nullptr, U'A'));
  DeleteObject(regular);
  DeleteObject(bold);
}

// The grey-scale ink of `text` drawn white on black, in whole pixels.
int InkOf(HFONT font, std::u16string_view text) {
  TextCanvas t(120, 50, font);
  RECT r{0, 0, 120, 50};
  // White text makes the red channel equal to coverage. The sum divided by 255 is the ink in whole
  // pixels, truncated.
  DrawTextW(t.dc, text.data(), static_cast<int>(text.size()), &r, DT_SINGLELINE);
  int sum = 0;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x) sum += GetRValue(t.At(x, y));
  return sum / 255;
}

// Greek comes from the fallback face, in the weight asked for: a bold Greek
// word is bold throughout, its pi (which Tahoma also has) and the marks after
// its letters included, not thin glyphs of a face without a true bold.
TEST(Text, ABoldGreekWordIsBoldThroughout) {
  const char16_t* const marks[] = {u"π", u".", u",", u":", u"!", u";"};
  for (int height : {12, 14, 15, 16, 18, 24, 27, 29, 31, 35}) {
    HFONT regular = Tahoma(height), bold = Tahoma(height, FW_BOLD), heavy = Tahoma(height, FW_HEAVY);
    for (const char16_t* mark : marks) {
      // Each word is αβ followed by pi or by one punctuation mark.
      const std::u16string word = std::u16string(u"αβ") + mark;
      // The mark's own ink: the word with it less the word without it.
      const int thin = InkOf(regular, word) - InkOf(regular, u"αβ");
      for (HFONT font : {bold, heavy}) {
        const int ink = InkOf(font, word) - InkOf(font, u"αβ");
        // The check is kept in integers and requires the bold or heavy mark to have at least 1.25
        // times the regular ink. For example, a thin count of 8 needs at least 10.
        EXPECT_GE(4 * ink, 5 * thin) << "height " << height << ", after a Greek word: U+" << std::hex
                                     << static_cast<int>(mark[0]);
      }
    }
    DeleteObject(regular);
    DeleteObject(bold);
    DeleteObject(heavy);
  }
}

}  // namespace
