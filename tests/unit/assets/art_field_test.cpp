// The playing-field pictures as the game gets them: compiled into the
// program (and the frame strips beside it), at the sizes and with the colour
// keys their painters use, and with the shapes the rules rely on: wall
// footprints, the free corner of the oak, letters red or grey, three
// different frames per landmark, strips that join.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "tests/support/pixel_count.h"

namespace {

// Channel triple compared exactly, with no tolerance; the tests that must forgive the rounding of
// smoothed edges use Apart or a threshold instead.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// Pixels are stored row-major with the top row first. At has no bounds check, and a picture that
// failed to load keeps width 0 and no pixels, so the tests assert a size before they read pixels.
struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Builds a little-endian integer by walking from the highest byte down to the lowest: the bytes
// {0x36, 0, 0, 0} give 54, and {0x18, 0} gives 24.
std::uint32_t Le(const std::uint8_t* b, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

// 24-bit bottom-up BI_RGB, the format the generator writes.
bool Decode(const std::uint8_t* b, std::size_t size, Image* out) {
  // The 54 bytes are the file header plus the info header. Offset 28 holds the bits per pixel and
  // offset 30 the compression, which must be 0 (uncompressed).
  if (size < 54 || b[0] != 'B' || b[1] != 'M' || Le(b + 28, 2) != 24 || Le(b + 30, 4) != 0) return false;
  const std::uint32_t offset = Le(b + 10, 4);
  // Width and height are read as signed values. A negative height would mean top-down rows, and
  // the next check rejects it along with empty pictures.
  const int w = static_cast<std::int32_t>(Le(b + 18, 4)), h = static_cast<std::int32_t>(Le(b + 22, 4));
  if (w <= 0 || h <= 0) return false;
  // Each stored row is padded to a multiple of 4 bytes: a width of 9 gives 27 bytes, rounded up to
  // 28.
  const std::size_t row = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  // The whole pixel array must lie inside the buffer. Decode returns before it touches out, so a
  // rejected buffer leaves the Image empty.
  if (size < offset + row * h) return false;
  out->width = w;
  out->height = h;
  out->pixels.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stored bottom-up, so image row y lies at stored row h-1-y. Each pixel is stored
      // as blue, green, red, which is why the bytes are taken in reverse.
      const std::uint8_t* p = b + offset + row * (h - 1 - y) + x * 3;
      out->pixels[static_cast<std::size_t>(y) * w + x] = {p[2], p[1], p[0]};
    }
  return true;
}

// Looks the bitmap up among the resources compiled into the program. A missing or undecodable id
// yields an empty Image, so the size assertions fail cleanly instead of indexing nothing.
Image Resource(int id) {
  Image img;
  auto bytes = plat::FindResource(plat::ResourceType::Bitmap, id);
  if (!bytes.empty()) Decode(bytes.data(), bytes.size(), &img);
  return img;
}

// Reads a loose file from the build's binary directory. A missing file gives an empty buffer,
// which Decode rejects on its size check before it reads any byte, so the result is an empty
// Image.
Image Beside(const std::string& name) {
  Image img;
  std::ifstream in(std::string(TAMBERLIN_BIN_DIR) + "/" + name, std::ios::binary);
  std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Decode(b.data(), b.size(), &img);
  return img;
}

// Pixels of the rectangle [x0, x1) x [y0, y1) that are not the key.
int Drawn(const Image& img, Rgb key, int x0, int y0, int x1, int y1) {
  // A pixel counts as drawn only when it differs from the key exactly, so a pixel one step off the
  // key is drawn.
  return test::CountPixels(img, {x0, y0, x1, y1}, [key](Rgb c) { return c != key; });
}

// Colours that differ visibly, not by the rounding of a smoothed edge.
bool Apart(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24; }

// Counts exact mismatches by flat index over the shorter pixel list. It assumes both pictures have
// the same width, and an empty picture gives 0.
int Differing(const Image& a, const Image& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

// Colour keys as the painters pass them. The pink key serves every sprite and strip piece, and a
// few countryside and frozen pictures use the yellow or red key instead of their area's own.
const Rgb kSprite{255, 204, 255}, kForest{0, 107, 12}, kSwamp{53, 105, 1}, kCountry{179, 83, 25},
    kFrozen{114, 207, 205}, kFrozen2{2, 146, 139}, kYellow{255, 255, 0}, kRed{255, 0, 0};

// id240 and id480 are the two classes of one picture. w and h are the 240-class size, and the 480
// picture must measure exactly 2w by 2h.
struct Keyed {
  int id240, id480, w, h;
  Rgb key;
};

// Every keyed field picture with the key its painter passes.
const std::vector<Keyed>& KeyedPictures() {
  // Built once on first use as a function-local static. Each entry's ids and key come in pairs,
  // and later tests take the same 240-class ids from this list.
  static const std::vector<Keyed> list = {
      // forest objects, path patch, walls and landmark
      {1270, 1271, 8, 8, kForest}, {1272, 1273, 8, 8, kForest}, {1274, 1275, 8, 8, kForest},
      {1276, 1277, 8, 8, kForest}, {1278, 1279, 16, 16, kForest}, {1280, 1281, 16, 16, kForest},
      {1282, 1283, 16, 16, kForest}, {1284, 1285, 16, 16, kForest}, {1286, 1287, 24, 16, kForest},
      {1288, 1289, 24, 16, kForest}, {1290, 1291, 24, 16, kForest}, {1292, 1293, 24, 32, kForest},
      {1438, 1437, 30, 58, kForest}, {1302, 1303, 16, 48, kForest}, {1304, 1305, 16, 48, kForest},
      {1312, 1313, 48, 16, kForest}, {1306, 1307, 48, 16, kForest}, {1314, 1315, 48, 48, kForest},
      {1316, 1317, 48, 48, kForest}, {1308, 1309, 48, 48, kForest}, {1310, 1311, 48, 48, kForest},
      {1442, 1440, 80, 56, kForest}, {1443, 1441, 80, 56, kForest}, {1444, 1439, 80, 56, kForest},
      // swamp
      {1322, 1323, 8, 8, kSwamp}, {1324, 1325, 16, 16, kSwamp}, {1326, 1327, 24, 16, kSwamp},
      {1328, 1329, 16, 16, kSwamp}, {1330, 1331, 16, 16, kSwamp}, {1332, 1333, 24, 24, kSwamp},
      {1334, 1335, 24, 24, kSwamp}, {1336, 1337, 16, 16, kSwamp}, {1338, 1339, 24, 16, kSwamp},
      {1340, 1341, 24, 16, kSwamp}, {1445, 1446, 32, 32, kSwamp}, {1447, 1448, 32, 32, kSwamp},
      {1350, 1351, 16, 48, kSwamp}, {1352, 1353, 16, 48, kSwamp}, {1360, 1361, 48, 16, kSwamp},
      {1354, 1355, 48, 16, kSwamp}, {1362, 1363, 48, 48, kSwamp}, {1364, 1365, 48, 48, kSwamp},
      {1356, 1357, 48, 48, kSwamp}, {1358, 1359, 48, 48, kSwamp}, {1450, 1451, 72, 56, kSwamp},
      {1452, 1453, 72, 56, kSwamp}, {1454, 1449, 72, 56, kSwamp},
      // countryside
      {1370, 1371, 8, 8, kCountry}, {1372, 1373, 8, 8, kCountry}, {1374, 1375, 24, 24, kCountry},
      {1376, 1377, 16, 16, kCountry}, {1378, 1379, 16, 16, kCountry}, {1380, 1381, 16, 16, kCountry},
      {1382, 1383, 16, 16, kYellow}, {1384, 1385, 16, 16, kYellow}, {1386, 1387, 32, 24, kCountry},
      {1388, 1389, 16, 16, kCountry}, {1456, 1457, 8, 8, kCountry}, {1458, 1459, 8, 8, kCountry},
      {1462, 1460, 8, 8, kCountry}, {1461, 1455, 8, 8, kCountry}, {1398, 1399, 16, 48, kCountry},
      {1400, 1401, 16, 48, kCountry}, {1408, 1409, 48, 16, kCountry}, {1402, 1403, 48, 16, kCountry},
      {1410, 1411, 48, 48, kCountry}, {1412, 1413, 48, 48, kCountry}, {1404, 1405, 48, 48, kCountry},
      {1406, 1407, 48, 48, kCountry}, {1464, 1465, 64, 64, kCountry}, {1466, 1467, 64, 64, kCountry},
      {1468, 1463, 64, 64, kCountry},
      // frozen land
      {1226, 1227, 8, 8, kFrozen}, {1228, 1229, 8, 8, kFrozen}, {1230, 1231, 8, 8, kFrozen},
      {1232, 1233, 16, 24, kFrozen}, {1234, 1235, 24, 16, kFrozen}, {1236, 1237, 32, 24, kFrozen},
      {1238, 1239, 24, 24, kFrozen}, {1240, 1241, 16, 16, kRed}, {1470, 1471, 8, 8, kFrozen2},
      {1472, 1473, 8, 8, kFrozen2}, {1474, 1469, 8, 8, kFrozen2}, {1250, 1251, 16, 48, kFrozen2},
      {1252, 1253, 16, 48, kFrozen2}, {1260, 1261, 48, 16, kFrozen2}, {1254, 1255, 48, 16, kFrozen2},
      {1262, 1263, 48, 48, kFrozen2}, {1264, 1265, 48, 48, kFrozen2}, {1256, 1257, 48, 48, kFrozen2},
      {1258, 1259, 48, 48, kFrozen2}, {1476, 1477, 64, 72, kFrozen}, {1478, 1479, 64, 72, kFrozen},
      {1480, 1475, 64, 72, kFrozen},
      // fruits, items, letters, lives and the strip pieces
      {1011, 1012, 8, 8, kSprite}, {1009, 1010, 9, 8, kSprite}, {1013, 1014, 9, 8, kSprite},
      {987, 988, 8, 8, kSprite}, {991, 992, 8, 8, kSprite}, {993, 994, 8, 8, kSprite}, {989, 990, 8, 8, kSprite},
      {995, 996, 8, 8, kSprite}, {997, 998, 8, 8, kSprite}, {999, 1000, 8, 8, kSprite},
      {1003, 1004, 8, 8, kSprite}, {1001, 1002, 8, 8, kSprite}, {1007, 1008, 8, 8, kSprite},
      {1005, 1006, 8, 8, kSprite}, {1018, 1015, 4, 4, kSprite}, {1017, 1016, 4, 4, kSprite},
      {1036, 1037, 8, 8, kSprite}, {1032, 1033, 8, 8, kSprite}, {1028, 1029, 8, 8, kSprite},
      {1024, 1025, 8, 8, kSprite}, {1020, 1021, 8, 8, kSprite}, {1038, 1019, 8, 8, kSprite},
      {1034, 1035, 8, 8, kSprite}, {1030, 1031, 8, 8, kSprite}, {1026, 1027, 8, 8, kSprite},
      {1022, 1023, 8, 8, kSprite}, {986, 985, 154, 19, kSprite}, {1107, 1108, 8, 8, kSprite},
      {1109, 1110, 8, 8, kSprite}, {1111, 1112, 8, 8, kSprite}, {1113, 1114, 8, 8, kSprite},
      {1119, 1120, 107, 11, kSprite}, {700, 699, 72, 11, kSprite}, {698, 697, 84, 11, kSprite},
      {1115, 1116, 84, 11, kSprite}, {1127, 1128, 123, 12, kSprite}, {1105, 1106, 11, 23, kSprite},
  };
  return list;
}

// Pictures blitted without a key, so only their sizes are checked.
struct Opaque {
  int id240, id480, w, h;
};
const std::vector<Opaque>& OpaquePictures() {
  static const std::vector<Opaque> list = {
      {1191, 1192, 144, 128}, {1201, 1202, 144, 128}, {1211, 1212, 144, 128}, {1221, 1222, 144, 128},
      {1266, 1267, 8, 8},     {1318, 1319, 8, 8},     {1366, 1367, 8, 8},     {1414, 1415, 8, 8},
      {1048, 1039, 14, 10},   {1046, 1047, 14, 10},   {1044, 1045, 14, 10},   {1042, 1043, 14, 10},
      {1040, 1041, 14, 10},   {1130, 1129, 144, 48},
  };
  return list;
}

// cls is the scale factor: 1 picks the 240 id and 2 picks the 480 id, and the expected size is
// multiplied by it.
TEST(ArtField, KeyedPicturesAreInTheProgramWithTheirPaintersKeyAroundAVisibleShape) {
  for (const Keyed& k : KeyedPictures()) {
    for (int cls : {1, 2}) {
      const int id = cls == 1 ? k.id240 : k.id480;
      SCOPED_TRACE("picture " + std::to_string(id));
      Image img = Resource(id);
      // ASSERT ends the whole test on the first wrong size. SCOPED_TRACE names the picture in that
      // failure.
      ASSERT_EQ(img.width, k.w * cls);
      ASSERT_EQ(img.height, k.h * cls);
      const int all = img.width * img.height;
      const int drawn = Drawn(img, k.key, 0, 0, img.width, img.height);
      // Something transparent around the shape, and a shape that is there
      // (a crossed floor patch keeps only a few stalks or petals).
      EXPECT_LT(drawn, all);
      // For an 8x8 picture of 64 pixels, drawn must be at least 7 (70 > 64) and at most 63. This
      // leaves at least one key pixel and more than a tenth drawn.
      EXPECT_GT(drawn * 10, all) << drawn << " of " << all;
    }
  }
}

// Only the sizes are checked, in both classes, because these pictures carry no key whose footprint
// could be tested.
TEST(ArtField, OpaquePicturesHaveBothClasses) {
  for (const Opaque& o : OpaquePictures()) {
    for (int cls : {1, 2}) {
      const int id = cls == 1 ? o.id240 : o.id480;
      SCOPED_TRACE("picture " + std::to_string(id));
      Image img = Resource(id);
      ASSERT_EQ(img.width, o.w * cls);
      ASSERT_EQ(img.height, o.h * cls);
    }
  }
}

// Cells a wall blocks are drawn, the cells it leaves free are pure key, so
// the picture shows exactly what the snake crashes into.
TEST(ArtField, WallPicturesCoverTheirFootprintAndNothingElse) {
  // Wall pictures are laid out in 8-pixel cells. A 48x48 corner is 6x6 = 36 cells, and its free
  // 32x32 square is 4x4 = 16 of them.
  struct Case {
    int id;
    Rgb key;
    int freeX, freeY;  // the 32x32 free square of a corner, -1 for straight walls
  };
  const Case cases[] = {
      {1302, kForest, -1, -1},   {1312, kForest, -1, -1},   {1314, kForest, 16, 16},  {1316, kForest, 0, 16},
      {1308, kForest, 16, 0},    {1310, kForest, 0, 0},     {1352, kSwamp, -1, -1},   {1354, kSwamp, -1, -1},
      {1362, kSwamp, 16, 16},    {1358, kSwamp, 0, 0},      {1400, kCountry, -1, -1}, {1408, kCountry, -1, -1},
      {1412, kCountry, 0, 16},   {1404, kCountry, 16, 0},   {1250, kFrozen2, -1, -1}, {1254, kFrozen2, -1, -1},
      {1262, kFrozen2, 16, 16},  {1258, kFrozen2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wall " + std::to_string(c.id));
    Image img = Resource(c.id);
    ASSERT_GT(img.width, 0);
    const int all = img.width * img.height;
    const int drawn = Drawn(img, c.key, 0, 0, img.width, img.height);
    // Straight walls are 16x48 or 48x16, 768 pixels. More than 768*85/100 = 652 must be drawn,
    // which tolerates a softened edge.
    if (c.freeX < 0) {
      EXPECT_GT(drawn, all * 85 / 100);
    } else {
      // The free square is shrunk by one pixel on each side, so smoothing where the wall meets it
      // does not count. The remaining 30x30 must be pure key.
      EXPECT_EQ(Drawn(img, c.key, c.freeX + 1, c.freeY + 1, c.freeX + 31, c.freeY + 31), 0);
      // The L of 20 blocked cells out of 36.
      EXPECT_GT(drawn, all * 20 / 36 * 85 / 100);
    }
  }
}

// The oak is 24x32, a 3x4 grid of 8-pixel cells. Its top-right cell (16..24, 0..8) may hold at
// most 6 drawn pixels.
TEST(ArtField, TheOakLeavesItsFreeTopRightCellMostlyClear) {
  Image oak = Resource(1292);
  ASSERT_EQ(oak.width, 24);
  EXPECT_LE(Drawn(oak, kForest, 16, 0, 24, 8), 6);
  // The rows below the top cell span 24x24 = 576 pixels. More than 576*6/10 = 345 of them must be
  // drawn.
  EXPECT_GT(Drawn(oak, kForest, 0, 8, 24, 32), 24 * 24 * 6 / 10);
}

// (200, 100, 100) counts as reddish, since 200 exceeds 100 + 80. (200, 130, 0) does not, since 200
// falls short of 130 + 80.
bool Reddish(Rgb c) { return c.r > 150 && c.r > c.g + 80 && c.r > c.b + 80; }
// Only neighbouring channels are compared, so (100, 119, 138) passes even though red and blue
// differ by 38.
bool Greyish(Rgb c) { return std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 20; }

TEST(ArtField, BonusLettersAreRedWhenCollectedAndGreyOtherwise) {
  // red[i] and grey[i] are the same letter in its two states. Indexes 0-4 are the 240-class ids
  // and 5-9 the matching 480-class ids from KeyedPictures.
  const int red[] = {1036, 1032, 1028, 1024, 1020, 1037, 1033, 1029, 1025, 1021};
  const int grey[] = {1038, 1034, 1030, 1026, 1022, 1019, 1035, 1031, 1027, 1023};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE("letter pair " + std::to_string(red[i]) + "/" + std::to_string(grey[i]));
    Image r = Resource(red[i]), g = Resource(grey[i]);
    ASSERT_GT(r.width, 0);
    ASSERT_GT(g.width, 0);
    // Reds are counted among the non-key pixels but must exceed a third of all pixels: for 8x8, at
    // least 22 of 64.
    const int reds = test::CountPixels(r, {0, 0, r.width, r.height}, [](Rgb p) { return p != kSprite && Reddish(p); });
    int greys = 0, greyColoured = 0;
    // Every non-key pixel of the grey picture must be greyish. Greys must also exceed half of all
    // pixels, at least 33 of 64 for 8x8.
    for (const Rgb& p : g.pixels) {
      if (p == kSprite) continue;
      greys += Greyish(p);
      greyColoured += !Greyish(p);
    }
    EXPECT_GT(reds, static_cast<int>(r.pixels.size()) / 3);
    EXPECT_GT(greys, static_cast<int>(g.pixels.size()) / 2);
    EXPECT_EQ(greyColoured, 0);
  }
  // Five different letters in each state.
  for (const int* set : {red, grey}) {
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b) EXPECT_GT(Differing(Resource(set[a]), Resource(set[b])), 3);
  }
}

TEST(ArtField, EachLandmarkHasThreeDifferentFrames) {
  // Each row holds the three 240-class frames of one area's landmark from KeyedPictures. rest,
  // thrown and hit are just the names the test gives them.
  const int frames[4][3] = {{1442, 1443, 1444}, {1450, 1452, 1454}, {1464, 1466, 1468}, {1476, 1478, 1480}};
  for (const auto& f : frames) {
    Image rest = Resource(f[0]), thrown = Resource(f[1]), hit = Resource(f[2]);
    ASSERT_GT(rest.width, 0);
    const int size = rest.width * rest.height;
    SCOPED_TRACE("landmark " + std::to_string(f[0]));
    // Every pair must differ by more than 5 percent of the pixels: for 80x56 = 4480 pixels, at
    // least 225.
    EXPECT_GT(Differing(rest, thrown), size / 20);
    EXPECT_GT(Differing(rest, hit), size / 20);
    EXPECT_GT(Differing(thrown, hit), size / 20);
  }
}

// fresh has to show strictly more than crossed, and crossed must still show something, so that
// erasing never leaves a bare key square.
TEST(ArtField, FloorPatchesShowLessOnceCrossed) {
  // What the buffer shows first, and what erasing restores once crossed.
  const struct {
    int fresh, crossed;
    Rgb key;
  } pairs[] = {{1456, 1458, kCountry}, {1462, 1461, kCountry}, {1472, 1474, kFrozen2}};
  for (const auto& p : pairs) {
    SCOPED_TRACE("patch " + std::to_string(p.fresh));
    Image a = Resource(p.fresh), b = Resource(p.crossed);
    ASSERT_EQ(a.width, 8);
    ASSERT_EQ(b.width, 8);
    EXPECT_GT(Drawn(a, p.key, 0, 0, 8, 8), Drawn(b, p.key, 0, 0, 8, 8));
    EXPECT_GT(Drawn(b, p.key, 0, 0, 8, 8), 0);
  }
}

TEST(ArtField, CountersAndMultiplierSitOnTheStripsOwnFill) {
  // The strip and the five multiplier pictures must share this fill exactly.
  const Rgb fill{255, 255, 204};
  Image strip = Resource(986);
  ASSERT_EQ(strip.width, 154);
  // Score, fruits-left and time-left counters are filled with the same colour.
  for (auto [x, y] : {std::pair{10, 12}, {30, 10}, {58, 8}, {84, 8}, {110, 4}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    EXPECT_EQ(strip.At(x, y), fill);
  }
  std::set<std::vector<int>> looks;
  for (int id : {1048, 1046, 1044, 1042, 1040}) {
    Image m = Resource(id);
    ASSERT_EQ(m.width, 14);
    EXPECT_EQ(m.At(0, 0), fill);
    EXPECT_EQ(m.At(13, 9), fill);
    std::vector<int> flat;
    // Each picture is packed into 0xRRGGBB integers so the set can compare whole pictures. A size
    // of 5 means no two multiplier pictures are identical.
    for (const Rgb& p : m.pixels) flat.push_back(p.r << 16 | p.g << 8 | p.b);
    looks.insert(flat);
  }
  EXPECT_EQ(looks.size(), 5u);
}

// The four strips are windows onto one scene round the field, so where two
// of them overlap (the 320x320 screen draws all four) they agree, up to the
// rounding of smoothed edges.
TEST(ArtField, FrameStripsOfAnAreaJoinWhereTheyOverlap) {
  // _Q strips use scale 1 and _V strips scale 2. suffix[1] is the letter right after the
  // underscore.
  for (int area = 1; area <= 4; ++area) {
    for (const char* suffix : {"_Q.bmp", "_V.bmp"}) {
      const int s = suffix[1] == 'Q' ? 1 : 2;
      const std::string stem = "Pista" + std::to_string(area);
      SCOPED_TRACE(stem + suffix);
      Image up = Beside(stem + "_Up" + suffix), down = Beside(stem + "_Down" + suffix);
      Image left = Beside(stem + "_Left" + suffix), right = Beside(stem + "_Right" + suffix);
      // Only the dimensions the overlap loops read from are asserted, so both loops stay in range.
      ASSERT_EQ(up.width, 240 * s);
      ASSERT_EQ(up.height, 88 * s);
      ASSERT_EQ(down.height, 104 * s);
      ASSERT_EQ(left.width, 88 * s);
      ASSERT_EQ(right.height, 240 * s);
      int mismatches = 0;
      // Scene (40..88, 40..88): top strip at (0..48, 40..88), left at (40..88, 0..48).
      for (int y = 40 * s; y < 88 * s; ++y)
        for (int x = 0; x < 48 * s; ++x) mismatches += Apart(up.At(x, y), left.At(x + 40 * s, y - 40 * s));
      // Scene (232..280, 216..280): bottom at (192..240, 0..64), right at (0..48, 176..240).
      for (int y = 0; y < 64 * s; ++y)
        for (int x = 192 * s; x < 240 * s; ++x)
          mismatches += Apart(down.At(x, y), right.At(x - 192 * s, y + 176 * s));
      EXPECT_EQ(mismatches, 0);
    }
  }
}

// Takes the mean colour of each area's 240-class ground picture, truncated by integer division.
TEST(ArtField, EachAreaHasItsOwnGround) {
  std::vector<Rgb> means;
  for (int id : {1191, 1201, 1211, 1221}) {
    Image g = Resource(id);
    ASSERT_EQ(g.width, 144);
    // The sums are kept as long. A 144x128 picture has 18432 pixels, each up to 255 per channel.
    long r = 0, gg = 0, b = 0;
    for (const Rgb& p : g.pixels) {
      r += p.r;
      gg += p.g;
      b += p.b;
    }
    const long n = static_cast<long>(g.pixels.size());
    means.push_back({int(r / n), int(gg / n), int(b / n)});
  }
  // Checks all six pairs of the four means. Their summed channel distance must exceed 40.
  for (std::size_t a = 0; a < means.size(); ++a)
    for (std::size_t b = a + 1; b < means.size(); ++b) {
      const int d = std::abs(means[a].r - means[b].r) + std::abs(means[a].g - means[b].g) +
                    std::abs(means[a].b - means[b].b);
      EXPECT_GT(d, 40) << "grounds " << a << " and " << b;
    }
}

}  // namespace
