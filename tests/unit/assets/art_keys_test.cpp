// The generated pictures as files: format, sizes, colour keys without
// halos, opaque pictures fully drawn, and the pictures whose geometry the
// screens rely on (keyboard keys, drop-down pieces, language rows).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/art_manifest.h"
#include "tests/support/pixel_count.h"

namespace {

using Rgb = test::ArtRgb;
using Entry = test::ArtEntry;

// Same layout as the other test's picture type: rows top first, and At unchecked.
struct Bmp {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Each char is cast to unsigned char, because a signed 0xFF byte would become -1 and set every
// higher bit of v.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Reads exactly the format the generator promises: 24-bit BI_RGB, bottom-up.
bool ReadBmp(const std::string& file, Bmp* out, std::string* why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return *why = "cannot open", false;
  std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return *why = "not a BMP", false;
  const std::uint32_t offset = Le(b, 10, 4);
  const std::int32_t width = static_cast<std::int32_t>(Le(b, 18, 4));
  const std::int32_t height = static_cast<std::int32_t>(Le(b, 22, 4));
  // Offset 14 holds the info header's size, which must be 40. Stricter than the decoder in the
  // field test.
  if (Le(b, 14, 4) != 40) return *why = "not a BITMAPINFOHEADER", false;
  if (Le(b, 28, 2) != 24) return *why = "not 24 bits", false;
  if (Le(b, 30, 4) != 0) return *why = "not BI_RGB", false;
  // A negative height means the rows are stored top-down, which this reader does not accept.
  if (width <= 0 || height <= 0) return *why = "not bottom-up or empty", false;
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (b.size() < offset + row * height) return *why = "truncated", false;
  out->width = width;
  out->height = height;
  out->pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Start of the stored row that holds image row y, counted from the bottom.
    const std::size_t at = offset + row * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::size_t p = at + static_cast<std::size_t>(x) * 3;
      out->pixels[static_cast<std::size_t>(y) * width + x] = {static_cast<unsigned char>(b[p + 2]),
                                                              static_cast<unsigned char>(b[p + 1]),
                                                              static_cast<unsigned char>(b[p])};
    }
  }
  return true;
}

// ADD_FAILURE reports the name and reason without ending the test. The caller then gets an empty
// Bmp of width 0.
Bmp Load(const std::string& name) {
  Bmp bmp;
  const Entry* e = test::FindArt(name);
  std::string why;
  if (!e || !ReadBmp(test::ArtFilePath(*e), &bmp, &why))
    ADD_FAILURE() << name << ": " << (e ? why : "not in the manifest");
  return bmp;
}

// Each channel is tested on its own, within 8. Key (255, 204, 255) against (250, 200, 255) counts
// as near.
bool NearKey(const Rgb& c, const Rgb& k) {
  return std::abs(c.r - k.r) <= 8 && std::abs(c.g - k.g) <= 8 && std::abs(c.b - k.b) <= 8;
}

// The manifest must list each name once, exactly one entry with the icon's resource path, and only
// classes 240 and 480.
TEST(ArtManifest, ListsEveryImageOfTheTwoClassesAndTheIcon) {
  ASSERT_FALSE(test::ReadArtManifest().empty()) << "run the generator: " << test::ArtResDir() << "/art-manifest.tsv";
  int icons = 0;
  std::map<std::string, int> names;
  for (const Entry& e : test::ReadArtManifest()) {
    ++names[e.name];
    if (e.path == "res:icon/133.bmp") ++icons;
    EXPECT_TRUE(e.cls == 240 || e.cls == 480) << e.name;
  }
  EXPECT_EQ(icons, 1);
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name << " listed twice";
  // The menu and screen pictures of both classes, and a map file of each.
  for (const char* name : {"1165", "1164", "1424", "1138", "1482", "1481", "map_Q.bmp", "map_V.bmp",
                           "map2_4_Q.bmp", "map2_4_V.bmp", "1123", "1126"})
    EXPECT_NE(test::FindArt(name), nullptr) << name;
}

// Checks every listed file against its manifest size. ASSERT stops the test at the first file that
// cannot be read.
TEST(ArtManifest, FilesAre24BitBottomUpAtTheListedSize) {
  for (const Entry& e : test::ReadArtManifest()) {
    Bmp bmp;
    std::string why;
    ASSERT_TRUE(ReadBmp(test::ArtFilePath(e), &bmp, &why)) << e.name << ": " << why;
    EXPECT_EQ(bmp.width, e.width) << e.name;
    EXPECT_EQ(bmp.height, e.height) << e.name;
  }
}

// Compares manifest sizes only: each larger entry must be exactly twice the smaller one in both
// directions.
TEST(ArtManifest, The480ClassIsTwiceThe240Class) {
  const std::map<std::string, std::string> pairs = {{"1165", "1164"}, {"1157", "1158"}, {"1482", "1481"},
                                                    {"1123", "1124"}, {"820", "821"},   {"map_Q.bmp", "map_V.bmp"}};
  for (const auto& [small, large] : pairs) {
    const Entry* a = test::FindArt(small);
    const Entry* b = test::FindArt(large);
    ASSERT_TRUE(a && b) << small;
    EXPECT_EQ(b->width, 2 * a->width) << large;
    EXPECT_EQ(b->height, 2 * a->height) << large;
  }
}

// Exact key pixels are skipped. Any other pixel within 8 of the key on every channel counts as
// halo, and at least one pixel must be drawn.
TEST(ArtKeys, NoDrawnPixelLiesNearTheKey) {
  for (const Entry& e : test::ReadArtManifest()) {
    if (!e.keyed) continue;
    Bmp bmp;
    std::string why;
    ASSERT_TRUE(ReadBmp(test::ArtFilePath(e), &bmp, &why)) << e.name << ": " << why;
    int halo = 0, drawn = 0;
    for (const Rgb& c : bmp.pixels) {
      if (c == e.key) continue;
      ++drawn;
      if (NearKey(c, e.key)) ++halo;
    }
    EXPECT_EQ(halo, 0) << e.name << " (" << e.role << ") has pixels within 8 of its key";
    EXPECT_GT(drawn, 0) << e.name << " is all key";
  }
}

// Unkeyed entries are searched for the exact pink, with no tolerance.
TEST(ArtKeys, OpaquePicturesHaveNoKeyHoles) {
  // An opaque picture is blitted whole; none of it may be the icons' key
  // pink, which would mean the drawing left it empty.
  const Rgb pink{255, 204, 255};
  for (const Entry& e : test::ReadArtManifest()) {
    if (e.keyed) continue;
    Bmp bmp;
    std::string why;
    ASSERT_TRUE(ReadBmp(test::ArtFilePath(e), &bmp, &why)) << e.name << ": " << why;
    const int holes = test::CountColour(bmp, {0, 0, bmp.width, bmp.height}, pink);
    EXPECT_EQ(holes, 0) << e.name << " (" << e.role << ")";
  }
}

// All requires the whole one-pixel frame to be key. Corners checks only the four corner pixels.
enum class Border { All, Corners };

TEST(ArtKeys, KeyedPicturesAreKeyedWhereTheyDoNotTouchTheEdge) {
  // Round icons and markers stand free inside their picture; rounded bars
  // and panels at least leave their corners to the background.
  const std::vector<std::pair<std::vector<std::string>, Border>> cases = {
      {{"162", "163", "764", "763", "368", "386", "255", "265", "257", "267", "716", "715"}, Border::All},
      {{"820", "821", "822", "823", "1138", "icon133", "1162", "1156"}, Border::All},
      {{"1165", "1164", "1166", "1167", "1172", "1173", "1182", "1183", "702", "701"}, Border::Corners},
      {{"map2_1_Q.bmp", "map2_2_V.bmp", "map2_3_Q.bmp", "map2_4_V.bmp", "762", "761", "1484", "1485"}, Border::Corners},
  };
  for (const auto& [names, rule] : cases) {
    for (const std::string& name : names) {
      const Entry* e = test::FindArt(name);
      ASSERT_NE(e, nullptr) << name;
      // Each listed name must exist in the manifest and be keyed, before its border is tested
      // against that key.
      ASSERT_TRUE(e->keyed) << name;
      const Bmp bmp = Load(name);
      const int w = bmp.width, h = bmp.height;
      if (rule == Border::All) {
        for (int x = 0; x < w; ++x) {
          EXPECT_EQ(bmp.At(x, 0), e->key) << name << " top edge at " << x;
          EXPECT_EQ(bmp.At(x, h - 1), e->key) << name << " bottom edge at " << x;
        }
        for (int y = 0; y < h; ++y) {
          EXPECT_EQ(bmp.At(0, y), e->key) << name << " left edge at " << y;
          EXPECT_EQ(bmp.At(w - 1, y), e->key) << name << " right edge at " << y;
        }
      } else {
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
          EXPECT_EQ(bmp.At(x, y), e->key) << name << " corner " << x << "," << y;
      }
    }
  }
}

// The map frame's key is pure red, and the key must appear exactly inside the square [40, 280) x
// [40, 280).
TEST(ArtKeys, MapFrameIsOpenWhereTheMapLies) {
  const Entry* e = test::FindArt("1424");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->key, (Rgb{255, 0, 0}));
  const Bmp bmp = Load("1424");
  ASSERT_EQ(bmp.width, 320);
  // Samples every 7th pixel, from 0 to 315 on both axes: x = 35 must be drawn and x = 42 key.
  for (int y = 0; y < 320; y += 7)
    for (int x = 0; x < 320; x += 7) {
      const bool inside = x >= 40 && x < 280 && y >= 40 && y < 280;
      EXPECT_EQ(bmp.At(x, y) == e->key, inside) << x << "," << y;
    }
}

// Keyboard pages: every key face lies inside the range where a tap finds it.
struct KeyRange {
  int row, left, right;
};
// Inclusive y bounds of each key row. Row 3 ends at 162, past the last pixel row, so readers clip
// it to 161.
const int kRowTop[4] = {7, 47, 88, 128};
const int kRowBottom[4] = {41, 81, 121, 162};

// Row 0 always has ten keys. On page 0, row 1 holds nine keys offset by 12 and row 2 has wider end
// keys. On the other page, row 1 repeats row 0 and row 2 has six keys. Row 3 is shared by both
// pages.
std::vector<KeyRange> KeysOfPage(int page) {
  std::vector<KeyRange> keys;
  const int cols[10][2] = {{0, 24},    {25, 48},   {49, 72},   {73, 96},   {97, 120},
                           {121, 144}, {145, 168}, {169, 192}, {193, 216}, {217, 240}};
  for (auto& c : cols) keys.push_back({0, c[0], c[1]});
  if (page == 0) {
    const int row2[9][2] = {{12, 36},    {37, 60},    {61, 84},    {85, 108},  {109, 132},
                            {133, 156},  {157, 180},  {181, 204},  {205, 229}};
    for (auto& c : row2) keys.push_back({1, c[0], c[1]});
    const int row3[9][2] = {{0, 32},    {36, 60},    {61, 84},    {85, 108},  {109, 132},
                            {133, 156}, {157, 180},  {181, 204},  {208, 240}};
    for (auto& c : row3) keys.push_back({2, c[0], c[1]});
  } else {
    for (auto& c : cols) keys.push_back({1, c[0], c[1]});
    const int row3[6][2] = {{36, 69}, {70, 103}, {104, 136}, {137, 170}, {171, 204}, {208, 240}};
    for (auto& c : row3) keys.push_back({2, c[0], c[1]});
  }
  keys.push_back({3, 0, 60});
  keys.push_back({3, 61, 179});   // space (61-181, shared with OK at 180-181)
  keys.push_back({3, 182, 240});  // OK, "return"
  return keys;
}

TEST(ArtKeyboard, KeysLieExactlyWhereTapsFindThem) {
  for (int page = 0; page < 2; ++page) {
    const Bmp bmp = Load(page == 0 ? "1140" : "1142");
    ASSERT_EQ(bmp.width, 240);
    ASSERT_EQ(bmp.height, 162);
    // y = 44 falls between row 0's bottom (41) and row 1's top (47), so this pixel is the
    // keyboard's background.
    const Rgb back = bmp.At(0, 44);  // between rows 1 and 2
    std::vector<std::vector<bool>> covered(162, std::vector<bool>(240, false));
    for (const KeyRange& k : KeysOfPage(page)) {
      // For the key {0, 0, 24} in row 0, cx = 12 and cy = (7 + 41) / 2 = 24.
      const int cx = (k.left + std::min(k.right, 239)) / 2;
      const int cy = (kRowTop[k.row] + std::min(kRowBottom[k.row], 161)) / 2;
      EXPECT_FALSE(bmp.At(cx, cy) == back) << "page " << page << " key at " << k.left << " row " << k.row;
      for (int y = kRowTop[k.row]; y <= std::min(kRowBottom[k.row], 161); ++y)
        for (int x = k.left; x <= std::min(k.right, 239); ++x) covered[y][x] = true;
    }
    // Outside every key's range there is only keyboard background.
    int stray = 0;
    // Rows 0-2 are exempt. Any other pixel outside all key ranges must equal the background
    // exactly.
    for (int y = 0; y < 162; ++y)
      for (int x = 0; x < 240; ++x)
        if (!covered[y][x] && !(bmp.At(x, y) == back) && y > 2) ++stray;
    EXPECT_EQ(stray, 0) << "page " << page << " draws outside the keys' ranges";
  }
}

// The lit shift is drawn at keyboard (0, 86). Lit pixel (16, 0) matches keyboard (16, 86), and lit
// (16, 36) matches (16, 122).
TEST(ArtKeyboard, LitShiftCoversTheShiftKeyOnItsBackground) {
  const Bmp keyboard = Load("1140");
  const Bmp lit = Load("1144");
  ASSERT_EQ(lit.width, 33);
  ASSERT_EQ(lit.height, 37);
  // Drawn at keyboard (0, 86): the background around the key matches.
  EXPECT_EQ(lit.At(16, 0), keyboard.At(16, 86));
  EXPECT_EQ(lit.At(16, 36), keyboard.At(16, 122));
  // The key itself looks different when lit.
  EXPECT_FALSE(lit.At(16, 20) == keyboard.At(16, 106));
}

// This key, (254, 203, 254), differs from the field pictures' pink. Each piece must start with it
// at its outer corner.
TEST(ArtDropDown, CornerPiecesContinueTheListEdges) {
  // The painter draws 2 black rows and 2 white rows on top, 3 white rows and
  // 1 black row at the bottom, 2 black columns at each side.
  const Rgb black{0, 0, 0}, white{255, 255, 255}, key{254, 203, 254};
  const Bmp tl = Load("1490"), tr = Load("1492"), bl = Load("1486"), br = Load("1488");
  EXPECT_EQ(tl.At(0, 0), key);
  EXPECT_EQ(tr.At(14, 0), key);
  EXPECT_EQ(bl.At(0, 3), key);
  EXPECT_EQ(br.At(14, 3), key);
  // Checks the top piece's rows 0-3 and the bottom piece's rows 0, 2 and 3 across x 5..12.
  for (int x = 5; x < 13; ++x) {
    EXPECT_EQ(tl.At(x, 0), black);
    EXPECT_EQ(tl.At(x, 1), black);
    EXPECT_EQ(tl.At(x, 2), white);
    EXPECT_EQ(tl.At(x, 3), white);
    EXPECT_EQ(bl.At(x, 0), white);
    EXPECT_EQ(bl.At(x, 2), white);
    EXPECT_EQ(bl.At(x, 3), black);
  }
  for (int x = 2; x < 10; ++x) {
    EXPECT_EQ(tr.At(x, 1), black);
    EXPECT_EQ(tr.At(x, 3), white);
    EXPECT_EQ(br.At(x, 3), black);
  }
  // Side borders reach the pieces' lower rows.
  EXPECT_EQ(tl.At(0, 3), black);
  EXPECT_EQ(tl.At(1, 3), black);
  EXPECT_EQ(tr.At(13, 3), black);
  EXPECT_EQ(tr.At(14, 3), black);
  EXPECT_EQ(bl.At(0, 0), black);
  EXPECT_EQ(br.At(14, 0), black);
}

// Each cap must be blue at an inner pixel and black at a pixel of its border.
TEST(ArtDropDown, HighlightCapsAreBlueInsideBlackBorders) {
  const Rgb black{0, 0, 0}, blue{41, 134, 222};
  const Bmp firstLeft = Load("1498"), firstRight = Load("1500"), lastLeft = Load("1494"), lastRight = Load("1496");
  EXPECT_EQ(firstLeft.At(3, 10), blue);
  EXPECT_EQ(firstLeft.At(0, 10), black);
  EXPECT_EQ(firstLeft.At(3, 0), black);
  EXPECT_EQ(firstRight.At(1, 10), blue);
  EXPECT_EQ(firstRight.At(4, 10), black);
  EXPECT_EQ(lastLeft.At(3, 10), blue);
  EXPECT_EQ(lastLeft.At(3, 20), black);
  EXPECT_EQ(lastRight.At(0, 19), blue);
  EXPECT_EQ(lastRight.At(1, 20), black);
}

// 168 = 7 rows x 24. Row k's gap is sampled at (100, 24k).
TEST(ArtLanguageList, SevenRowsOf24PixelsEachWithAName) {
  const Bmp bmp = Load("1482");
  ASSERT_EQ(bmp.width, 200);
  ASSERT_EQ(bmp.height, 168);
  const Rgb fill{255, 255, 204};
  for (int k = 0; k < 7; ++k) {
    // The gap between rows shows the screen's fill; the name is dark text.
    EXPECT_EQ(bmp.At(100, 24 * k), fill) << "row " << k;
    int dark = 0;
    for (int y = 24 * k + 6; y < 24 * k + 19; ++y)
      for (int x = 42; x < 190; ++x) {
        const Rgb c = bmp.At(x, y);
        // A pixel counts as dark text when r + g + b is below 300. The band covers y from 24k+6 to
        // 24k+18 and x from 42 to 189.
        dark += c.r + c.g + c.b < 300;
      }
    EXPECT_GT(dark, 20) << "row " << k << " has no name";
  }
}

// Each normal/pressed pair must have equal sizes, and more than a third of the pixels must differ
// exactly.
TEST(ArtMenu, PressedButtonsDifferFromTheirNormalPictures) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"1165", "1166"}, {"1168", "1170"}, {"1172", "1174"}, {"1176", "1178"}, {"1180", "1182"}};
  for (const auto& [normal, pressed] : pairs) {
    const Bmp a = Load(normal), b = Load(pressed);
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    int differ = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) differ += !(a.pixels[i] == b.pixels[i]);
    EXPECT_GT(differ, static_cast<int>(a.pixels.size()) / 3) << normal << " vs " << pressed;
  }
}

}  // namespace
