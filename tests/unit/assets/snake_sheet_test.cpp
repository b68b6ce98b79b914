// The generated snake sheets (1094 and 1093 at double size) against the
// sprite table: a picture in every rectangle and nothing outside them, the
// 480 class covering exactly the 240 class's pixels, leaving pieces that
// leave their leading pixels to the corner in front, pieces that join at
// every cell edge with the same cross-section, and corner animations whose
// last frame hands over to the pieces that follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/snake_atlas.h"

namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};

constexpr Rgb kKey{255, 204, 255};

struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool Drawn(int x, int y) const { return At(x, y) != kKey; }
};

std::uint32_t Le(const std::uint8_t* b, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

// The generator writes 24-bit bottom-up BI_RGB files.
Image Load(int id) {
  Image img;
  std::ifstream in(std::string(TAMBERLIN_BIN_DIR) + "/../res/bitmap/" + std::to_string(id) + ".bmp",
                   std::ios::binary);
  std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || Le(&b[28], 2) != 24 || Le(&b[30], 4) != 0) return img;
  const std::uint32_t offset = Le(&b[10], 4);
  const int w = static_cast<std::int32_t>(Le(&b[18], 4)), h = static_cast<std::int32_t>(Le(&b[22], 4));
  const std::size_t row = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  if (w <= 0 || h <= 0 || b.size() < offset + row * h) return img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = &b[offset + row * (h - 1 - y) + x * 3];
      img.pixels[static_cast<std::size_t>(y) * w + x] = {p[2], p[1], p[0]};
    }
  return img;
}

const SnakeSpriteRect& Rect(int id) { return SnakeSpriteAtlas[id - FirstSnakeSprite]; }

// A sprite cut out of a sheet of class scale s (1 or 2).
struct Sprite {
  const Image* sheet;
  int x0, y0, w, h, s;
  Rgb At(int x, int y) const { return sheet->At(x0 + x, y0 + y); }
  bool Drawn(int x, int y) const { return At(x, y) != kKey; }
};
Sprite Cut(const Image& sheet, int id, int s) {
  const SnakeSpriteRect& r = Rect(id);
  return {&sheet, r.sourceX * s, r.sourceY * s, r.width * s, r.height * s, s};
}

class SnakeSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    small = new Image(Load(1094));
    large = new Image(Load(1093));
  }
  static void TearDownTestSuite() {
    delete small;
    delete large;
    small = large = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(small->width, 80) << "bitmap 1094 missing or not 80 x 280";
    ASSERT_EQ(small->height, 280);
    ASSERT_EQ(large->width, 160) << "bitmap 1093 missing or not 160 x 560";
    ASSERT_EQ(large->height, 560);
  }
  static const Image& Sheet(int s) { return s == 1 ? *small : *large; }
  static Image* small;
  static Image* large;
};
Image* SnakeSheet::small = nullptr;
Image* SnakeSheet::large = nullptr;

TEST_F(SnakeSheet, EveryRectangleHoldsAPictureAndEverythingElseIsKey) {
  for (int s : {1, 2}) {
    const Image& sheet = Sheet(s);
    std::vector<bool> inside(static_cast<std::size_t>(sheet.width) * sheet.height, false);
    for (int id = FirstSnakeSprite; id <= LastSnakeSprite; ++id) {
      const SnakeSpriteRect& r = Rect(id);
      if (r.width == 0) continue;
      const Sprite sp = Cut(sheet, id, s);
      int drawn = 0;
      for (int y = 0; y < sp.h; ++y)
        for (int x = 0; x < sp.w; ++x) {
          drawn += sp.Drawn(x, y);
          inside[static_cast<std::size_t>(sp.y0 + y) * sheet.width + sp.x0 + x] = true;
        }
      // The thinnest picture is the last column of a leaving piece: six
      // pixels of the body's width.
      EXPECT_GE(drawn, 6 * s * s) << "sprite " << id << " class scale " << s;
    }
    int stray = 0;
    for (int y = 0; y < sheet.height; ++y)
      for (int x = 0; x < sheet.width; ++x)
        if (!inside[static_cast<std::size_t>(y) * sheet.width + x] && sheet.Drawn(x, y)) ++stray;
    EXPECT_EQ(stray, 0) << "drawn pixels outside every sprite, class scale " << s;
  }
}

// Each 2 x 2 block of the 480-class sheet is drawn exactly where the 240-class
// pixel is: both classes cover the same field pixels with every sprite.
TEST_F(SnakeSheet, TheLargeSheetCoversExactlyTheSmallSheetsPixelsDoubled) {
  int mismatched = 0;
  for (int y = 0; y < 280; ++y)
    for (int x = 0; x < 80; ++x) {
      const bool want = small->Drawn(x, y);
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
          if (large->Drawn(2 * x + i, 2 * y + j) != want) {
            if (++mismatched <= 5) ADD_FAILURE() << "block at " << x << "," << y;
          }
    }
  EXPECT_EQ(mismatched, 0);
}

// Edges of a sprite, as the game's directions name them.
enum Edge { Top, Right, Bottom, Left };

// The pixels along one edge of an 8 x 8 cell of a sprite, from the cell's
// top-left corner (cell at cx, cy in base pixels inside the sprite).
std::vector<Rgb> EdgeOf(const Sprite& sp, int cx, int cy, Edge e) {
  std::vector<Rgb> out;
  const int n = 8 * sp.s;
  for (int i = 0; i < n; ++i) {
    int x = cx * sp.s, y = cy * sp.s;
    switch (e) {
      case Top: x += i; break;
      case Bottom: x += i, y += n - 1; break;
      case Left: y += i; break;
      case Right: x += n - 1, y += i; break;
    }
    out.push_back(sp.At(x, y));
  }
  return out;
}

struct Joint {
  int id;
  int cx, cy;  // the cell inside the sprite, in base pixels
  Edge edge;
  // Only the tube's six pixels must match: the round head gliding through
  // a corner may touch the edge beside the body.
  bool tubeOnly = false;
};

// Every place where a piece meets the piece in front or behind it: the
// straight body's cross-section must be there, colour for colour, in both
// frames, so that neighbours join at whatever offset they are drawn.
std::vector<Joint> Joints() {
  std::vector<Joint> j;
  const Edge back[5] = {Top, Bottom, Left, Top, Right};   // of a piece heading 1..4
  const Edge front[5] = {Top, Top, Right, Bottom, Left};
  for (int id : {5004, 5005, 5202}) j.push_back({id, 0, 0, Top}), j.push_back({id, 0, 0, Bottom});
  for (int id : {5006, 5007, 5203}) j.push_back({id, 0, 0, Left}), j.push_back({id, 0, 0, Right});
  for (int d = 1; d <= 4; ++d) {
    for (int id : {4999 + d, 5189 + d, 5203 + d}) j.push_back({id, 0, 0, back[d]});  // heads
    j.push_back({5008 + 2 * (d - 1), 0, 0, front[d]});  // tails, both frames
    j.push_back({5009 + 2 * (d - 1), 0, 0, front[d]});
  }
  // Looking heads: up, up, down, down, right, right, left, left.
  const int lookDir[8] = {1, 1, 3, 3, 2, 2, 4, 4};
  for (int i = 0; i < 8; ++i) j.push_back({5016 + i, 0, 0, back[lookDir[i]]});
  // Crashed heads in a turn lie as heads of the turn's from direction.
  const int from[9] = {0, 1, 1, 3, 3, 2, 2, 4, 4}, to[9] = {0, 2, 4, 2, 4, 1, 3, 1, 3};
  for (int k = 1; k <= 8; ++k) j.push_back({5193 + k, 0, 0, back[from[k]]});
  // Corner pieces join the two sides they name.
  const Edge sides[4][2] = {{Bottom, Right}, {Bottom, Left}, {Top, Right}, {Top, Left}};
  for (int i = 0; i < 8; ++i)
    for (Edge e : sides[i / 2]) j.push_back({5024 + i, 0, 0, e});
  // Leaving pieces join the piece behind them at their trailing edge.
  const int leavingFirst[5] = {0, 5050, 5120, 5081, 5159};
  for (int d = 1; d <= 4; ++d)
    for (int k = 1; k <= 7; ++k) j.push_back({leavingFirst[d] + k - 1, 0, 0, back[d]});
  // Turning heads: the body enters the corner cell C where the straight
  // piece behind it ends. Tail corners: the body leaves C into the next cell.
  const int turnFirst[9] = {0, 5032, 5040, 5073, 5096, 5112, 5135, 5151, 5174};
  const int tailFirst[9] = {0, 5065, 5057, 5088, 5104, 5127, 5143, 5166, 5182};
  for (int k = 1; k <= 8; ++k) {
    // C inside the head's block: the block covers C and its neighbour in the
    // to direction, which lies first for up and left.
    const int hx = to[k] == 4 ? 8 : 0, hy = to[k] == 1 ? 8 : 0;
    // C inside the tail's block: the block covers the tail's cell and C,
    // its neighbour in the from direction.
    const int tx = from[k] == 2 ? 8 : 0, ty = from[k] == 3 ? 8 : 0;
    for (int f = 0; f < 8; ++f) {
      j.push_back({turnFirst[k] + f, hx, hy, back[from[k]], true});
      j.push_back({tailFirst[k] + f, tx, ty, front[to[k]]});
    }
  }
  return j;
}

TEST_F(SnakeSheet, PiecesJoinWithTheBodysCrossSectionAtEveryCellEdge) {
  for (int s : {1, 2}) {
    const Image& sheet = Sheet(s);
    const std::vector<Rgb> across = EdgeOf(Cut(sheet, 5006, s), 0, 0, Left);
    const std::vector<Rgb> along = EdgeOf(Cut(sheet, 5004, s), 0, 0, Top);
    // The cross-section itself: a tube six pixels wide with a pixel of key
    // on either side, symmetric so that one piece serves both directions.
    for (int i = 0; i < 8 * s; ++i) {
      const bool tube = i >= s && i < 7 * s;
      EXPECT_EQ(across[i] != kKey, tube) << i;
      EXPECT_EQ(across[i], across[8 * s - 1 - i]) << i;
      EXPECT_EQ(along[i], across[i]) << i;
    }
    for (const Joint& jt : Joints()) {
      std::vector<Rgb> edge = EdgeOf(Cut(sheet, jt.id, s), jt.cx, jt.cy, jt.edge);
      std::vector<Rgb> want = across;
      if (jt.tubeOnly) {
        edge = std::vector<Rgb>(edge.begin() + s, edge.end() - s);
        want = std::vector<Rgb>(want.begin() + s, want.end() - s);
      }
      EXPECT_EQ(edge, want) << "sprite " << jt.id << " edge " << jt.edge << " class scale " << s;
    }
  }
}

TEST_F(SnakeSheet, LeavingPiecesLeaveTheirLeadingPixelsToTheCornerInFront) {
  const int first[5] = {0, 5050, 5120, 5081, 5159};
  for (int s : {1, 2}) {
    const Image& sheet = Sheet(s);
    for (int d = 1; d <= 4; ++d) {
      for (int k = 1; k <= 7; ++k) {
        const int id = first[d] + k - 1;
        const Sprite sp = Cut(sheet, id, s);
        // The plain piece of the frame this offset shows.
        const int plainId = (d == 1 || d == 3) ? (k >= 4 ? 5005 : 5004) : (k >= 4 ? 5007 : 5006);
        const Sprite plain = Cut(sheet, plainId, s);
        for (int y = 0; y < sp.h; ++y)
          for (int x = 0; x < sp.w; ++x) {
            // Distance from the leading edge, in base pixels.
            const int lead = d == 1 ? y / s : d == 2 ? (sp.w - 1 - x) / s : d == 3 ? (sp.h - 1 - y) / s : x / s;
            if (lead < k)
              ASSERT_FALSE(sp.Drawn(x, y)) << "sprite " << id << " at " << x << "," << y << " class " << s;
            else
              ASSERT_EQ(sp.At(x, y), plain.At(x, y)) << "sprite " << id << " at " << x << "," << y;
          }
      }
    }
  }
}

TEST_F(SnakeSheet, FramesAAndBDiffer) {
  for (int s : {1, 2}) {
    const Image& sheet = Sheet(s);
    for (int a : {5004, 5006, 5008, 5010, 5012, 5014, 5024, 5026, 5028, 5030}) {
      const Sprite fa = Cut(sheet, a, s), fb = Cut(sheet, a + 1, s);
      int differing = 0;
      for (int y = 0; y < fa.h; ++y)
        for (int x = 0; x < fa.w; ++x) differing += fa.At(x, y) != fb.At(x, y);
      EXPECT_GT(differing, 0) << "sprites " << a << " and " << a + 1;
    }
  }
}

// Pixels in which cell (cx, cy) of one sprite (counted in cells) differs from
// the 8 x 8 sprite b.
int CellDifference(const Sprite& a, int cx, int cy, const Sprite& b) {
  int n = 0;
  const int c = 8 * a.s;
  for (int y = 0; y < c; ++y)
    for (int x = 0; x < c; ++x) n += a.At(cx * c + x, cy * c + y) != b.At(x, y);
  return n;
}

// The heads of one direction tell their states apart: plain, looking either
// way before a turn, mouth open, crashed straight and crashed in either of the
// turns that start from this direction.
TEST_F(SnakeSheet, EachDirectionsHeadsShowDifferentStates) {
  const std::vector<int> heads[4] = {
      {5000, 5016, 5017, 5204, 5190, 5194, 5195},  // up
      {5001, 5020, 5021, 5205, 5191, 5198, 5199},  // right
      {5002, 5018, 5019, 5206, 5192, 5196, 5197},  // down
      {5003, 5022, 5023, 5207, 5193, 5200, 5201},  // left
  };
  for (int s : {1, 2}) {
    const Image& sheet = Sheet(s);
    for (const std::vector<int>& ids : heads)
      for (std::size_t a = 0; a < ids.size(); ++a)
        for (std::size_t b = a + 1; b < ids.size(); ++b)
          EXPECT_GT(CellDifference(Cut(sheet, ids[a], s), 0, 0, Cut(sheet, ids[b], s)), 0)
              << "sprites " << ids[a] << " and " << ids[b] << " class scale " << s;
  }
}

// When a turn ends the game goes on with the plain head in the next cell and
// the corner piece (frame A) in the corner cell; when a tail corner ends, with
// the straight tail (frame A) in the corner cell. The last frames show
// exactly that, so nothing jumps.
TEST_F(SnakeSheet, LastCornerFramesHandOverToThePiecesThatFollow) {
  const int from[9] = {0, 1, 1, 3, 3, 2, 2, 4, 4}, to[9] = {0, 2, 4, 2, 4, 1, 3, 1, 3};
  const int turnFirst[9] = {0, 5032, 5040, 5073, 5096, 5112, 5135, 5151, 5174};
  const int tailFirst[9] = {0, 5065, 5057, 5088, 5104, 5127, 5143, 5166, 5182};
  // Corner piece (frame A) of each turn kind, by the sides it joins.
  const int corner[9] = {0, 5024, 5026, 5028, 5030, 5030, 5026, 5028, 5024};
  for (int s : {1, 2}) {
    const Image& sheet = Sheet(s);
    for (int k = 1; k <= 8; ++k) {
      SCOPED_TRACE("turn kind " + std::to_string(k) + " class scale " + std::to_string(s));
      const Sprite head = Cut(sheet, turnFirst[k] + 7, s);
      // C and N inside the head's block.
      const int cx = to[k] == 4 ? 1 : 0, cy = to[k] == 1 ? 1 : 0;
      const int nx = to[k] == 2 ? 1 : 0, ny = to[k] == 3 ? 1 : 0;
      EXPECT_EQ(CellDifference(head, cx, cy, Cut(sheet, corner[k], s)), 0);
      EXPECT_EQ(CellDifference(head, nx, ny, Cut(sheet, 4999 + to[k], s)), 0);

      const Sprite tail = Cut(sheet, tailFirst[k] + 7, s);
      // T and C inside the tail's block.
      const int tx = from[k] == 4 ? 1 : 0, ty = from[k] == 1 ? 1 : 0;
      const int ccx = from[k] == 2 ? 1 : 0, ccy = from[k] == 3 ? 1 : 0;
      EXPECT_EQ(CellDifference(tail, ccx, ccy, Cut(sheet, 5008 + 2 * (to[k] - 1), s)), 0);
      int drawnInT = 0;
      for (int y = 0; y < 8 * s; ++y)
        for (int x = 0; x < 8 * s; ++x) drawnInT += tail.Drawn(tx * 8 * s + x, ty * 8 * s + y);
      EXPECT_EQ(drawnInT, 0) << "the tail has left its old cell";
    }
  }
}

}  // namespace
