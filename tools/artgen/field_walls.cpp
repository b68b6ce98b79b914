// The wall pieces of the four areas: two straight walls each way and four
// corners, sixteen pixels thick, built from the same bars so they join up.
#include <algorithm>
#include <string>

#include "tools/artgen/field_draw.h"

namespace artgen::field {
namespace {

// A rectangle in picture pixels. A wall piece is one bar, or two overlapping bars for a corner.
struct Bar {
  double x, y, w, h;
};

enum Shape { kHorizontal, kVertical, kTopLeft, kTopRight, kBottomLeft, kBottomRight };

// Straight pieces are a single 46x14 or 14x46 bar inset by 1. Corners join a vertical and a
// horizontal bar that overlap in a 14x14 square; top-right, for example, puts the vertical bar at
// x 33 to 47 against the top bar. The default case is kBottomRight.
std::vector<Bar> Bars(Shape s) {
  // Each bar keeps a unit inside the picture for the outline.
  switch (s) {
    case kHorizontal: return {{1, 1, 46, 14}};
    case kVertical: return {{1, 1, 14, 46}};
    case kTopLeft: return {{1, 1, 14, 46}, {1, 1, 46, 14}};
    case kTopRight: return {{33, 1, 14, 46}, {1, 1, 46, 14}};
    case kBottomLeft: return {{1, 1, 14, 46}, {1, 33, 46, 14}};
    default: return {{33, 1, 14, 46}, {1, 33, 46, 14}};
  }
}

// grow widens every bar and its corner radius by the same amount. Each bar is its own subpath, so
// under the winding rule their overlap fills as one shape.
void BarsPath(cairo_t* cr, const std::vector<Bar>& bars, double grow = 0) {
  for (const Bar& b : bars) RoundRect(cr, b.x - grow, b.y - grow, b.w + 2 * grow, b.h + 2 * grow, 2.5 + grow);
}

// Stones laid in courses along the bar, mortar between them.
void Stones(cairo_t* cr, const Bar& b, Rgb stone, Rgb mortar, uint32_t seed) {
  // The bar is first filled with mortar so the 1-px gaps between stones show it.
  Rng rng(seed);
  FillRect(cr, b.x, b.y, b.w, b.h, mortar);
  // along is true when the bar's long side is horizontal; a square bar counts as along. Three
  // courses split the depth, 14/3 each for a 14-px bar.
  bool along = b.w >= b.h;
  double len = along ? b.w : b.h, depth = along ? b.h : b.w;
  int courses = 3;
  double cd = depth / courses;
  for (int c = 0; c < courses; ++c) {
    // Odd courses start 4 px before the bar, so their joints fall between those of the course
    // above. Each stone is 6 to 10 long, trimmed to the bar's end, inset 0.5 px on all sides and
    // kept at least 1 px long. Any part outside the bar is cut by Wall's clip.
    double pos = -(c % 2) * 4.0;
    while (pos < len) {
      double sl = rng.Range(6, 10);
      double s0 = pos + 0.5, s1 = std::min(len, pos + sl) - 0.5;
      double d0 = c * cd + 0.5, d1 = (c + 1) * cd - 0.5;
      // Each stone takes a random blend toward a lighter or darker shade, then gets a 1-px light
      // edge along its top or left side.
      Rgb col = Mix(stone, rng.Unit() < 0.5 ? Light(stone, 0.2) : Dark(stone, 0.12), rng.Unit());
      if (along)
        RoundRect(cr, b.x + s0, b.y + d0, std::max(1.0, s1 - s0), d1 - d0, 1.2);
      else
        RoundRect(cr, b.x + d0, b.y + s0, d1 - d0, std::max(1.0, s1 - s0), 1.2);
      Set(cr, col);
      cairo_fill(cr);
      if (along)
        FillRect(cr, b.x + s0 + 1, b.y + d0, std::max(1.0, s1 - s0 - 2), 1, Light(col, 0.3));
      else
        FillRect(cr, b.x + d0, b.y + s0 + 1, 1, std::max(1.0, s1 - s0 - 2), Light(col, 0.3));
      pos += sl;
    }
  }
}

// Planks or stakes: strips across (stakes) or along (planks) the bar.
void Strips(cairo_t* cr, const Bar& b, Rgb wood, bool across, double width, bool pointed) {
  bool along = b.w >= b.h;
  // Strips run up and down when they go across a horizontal bar or along a vertical one.
  bool vertical = along == across;  // the strips run up and down
  double len = vertical ? b.w : b.h;
  for (double p = 0; p < len; p += width) {
    // Strips alternate by index between the wood colour and a lighter one, each starting with a
    // dark seam and a light line. The last strip may overrun the bar and is trimmed by Wall's
    // clip.
    Rgb c = (int(p / width) % 2) ? wood : Light(wood, 0.1);
    if (vertical) {
      FillRect(cr, b.x + p, b.y, width, b.h, c);
      FillRect(cr, b.x + p, b.y, 1, b.h, Dark(wood, 0.4));
      FillRect(cr, b.x + p + 1, b.y, 1, b.h, Light(wood, 0.25));
    } else {
      FillRect(cr, b.x, b.y + p, b.w, width, c);
      FillRect(cr, b.x, b.y + p, b.w, 1, Dark(wood, 0.4));
      FillRect(cr, b.x, b.y + p + 1, b.w, 1, Light(wood, 0.25));
    }
  }
  if (pointed) {
    // Nails across the middle of each plank.
    Rng rng(uint32_t(b.x * 13 + b.y * 7));
    for (double p = width / 2; p < len; p += width) {
      double q = 3 + rng.Int(2);
      if (vertical)
        FillRect(cr, std::floor(b.x + p), b.y + q, 1, 1, Rgb{70, 70, 80});
      else
        FillRect(cr, b.x + q, std::floor(b.y + p), 1, 1, Rgb{70, 70, 80});
    }
  }
}

void Leaves(cairo_t* cr, const Bar& b, Rgb leaf, uint32_t seed, Rgb flower, int flowers) {
  Rng rng(seed);
  // A dark base goes down first. Overlapping 2.6-px leaf circles then cover it on a 4-px grid,
  // jittered by up to 0.6 px and running 2 px past the bar so the edges stay covered. Rows whose
  // int(y) is not a multiple of 8 shift 2 px right.
  FillRect(cr, b.x, b.y, b.w, b.h, Dark(leaf, 0.2));
  for (double y = b.y + 2; y < b.y + b.h + 2; y += 4) {
    for (double x = b.x + 2 + (int(y) % 8 ? 2 : 0); x < b.x + b.w + 2; x += 4) {
      Circle(cr, x + rng.Range(-0.6, 0.6), y + rng.Range(-0.6, 0.6), 2.6);
      Set(cr, Mix(leaf, Light(leaf, 0.25), rng.Unit()));
      cairo_fill(cr);
      FillRect(cr, std::round(x - 1), std::round(y - 1.5), 1, 1, Light(leaf, 0.4));
    }
  }
  // Flowers are 2x2 dots, placed from 2 px in to 3 px before the far edges.
  for (int i = 0; i < flowers; ++i) {
    double x = std::round(b.x + rng.Range(2, b.w - 3)), y = std::round(b.y + rng.Range(2, b.h - 3));
    FillRect(cr, x, y, 2, 1, flower);
    FillRect(cr, x, y + 1, 2, 1, Dark(flower, 0.2));
  }
}

void IceBlocks(cairo_t* cr, const Bar& b, bool snowbank) {
  // The snowbank variant returns early after drawing (w + h) / 5 drifts. That is 12 for a 48x16
  // bar, since 64 / 5 truncates to 12.
  if (snowbank) {
    FillRect(cr, b.x, b.y, b.w, b.h, Rgb{236, 244, 252});
    Rng rng(uint32_t(b.x + b.y * 3 + 5));
    for (int i = 0; i < int((b.w + b.h) / 5); ++i) {
      double x = b.x + rng.Range(0, b.w), y = b.y + rng.Range(0, b.h);
      Ellipse(cr, x, y, 3.5, 1.6);
      Set(cr, Rgb{200, 222, 242});
      cairo_fill(cr);
      Ellipse(cr, x - 0.5, y - 0.8, 2.5, 0.9);
      Set(cr, Rgb{252, 254, 255});
      cairo_fill(cr);
    }
    return;
  }
  Rgb ice{150, 200, 236};
  // The blue base shows through as joints between the blocks. Two rows, each half the bar's depth
  // (7 px for 14), hold 8-px blocks, with the second row offset by 4 px. max keeps the first block
  // of that row from starting before the bar.
  FillRect(cr, b.x, b.y, b.w, b.h, Rgb{96, 150, 200});
  bool along = b.w >= b.h;
  double bl = 8, bd = b.h >= b.w ? b.w / 2 : b.h / 2;
  double len = along ? b.w : b.h;
  for (int row = 0; row < 2; ++row) {
    for (double p = -(row % 2) * 4.0; p < len; p += bl) {
      double s0 = std::max(0.0, p) + 0.5, s1 = std::min(len, p + bl) - 0.5, d0 = row * bd + 0.5,
             d1 = (row + 1) * bd - 0.5;
      double x = along ? b.x + s0 : b.x + d0, y = along ? b.y + d0 : b.y + s0;
      double w = along ? s1 - s0 : d1 - d0, h = along ? d1 - d0 : s1 - s0;
      cairo_rectangle(cr, x, y, w, h);
      Set(cr, ice);
      cairo_fill(cr);
      FillRect(cr, x, y, w, 1, Rgb{235, 248, 255});
      FillRect(cr, x, y, 1, h, Rgb{210, 236, 252});
      FillRect(cr, x + w - 1, y + 1, 1, h - 1, Dark(ice, 0.15));
    }
  }
}

void Wall(cairo_t* cr, int area, int variant, Shape shape) {
  const AreaLook& look = Look(area);
  std::vector<Bar> bars = Bars(shape);
  // The gray fill with its ink outline is laid first. The same path is then set as the clip, so
  // every texture stays inside the wall's shape.
  BarsPath(cr, bars);
  Outlined(cr, Rgb{128, 128, 128}, look.ink, 1.0);
  cairo_save(cr);
  BarsPath(cr, bars);
  cairo_clip(cr);
  // Horizontal bars last, so corners read as one continuous wall.
  std::vector<Bar> order = bars;
  // Sorting by width puts the 14-wide vertical bar before the 46-wide horizontal one, so the
  // horizontal texture covers the shared corner square.
  std::stable_sort(order.begin(), order.end(), [](const Bar& a, const Bar& b) { return a.w < b.w; });
  // For example, area 2, variant 1, kHorizontal gives a seed of 210. The seed becomes seed * 7 + 3
  // after each bar, so the second bar of a corner gets a different seed.
  uint32_t seed = uint32_t(area * 100 + variant * 10 + shape);
  for (const Bar& b : order) {
    switch (area) {
      case 0:
        Leaves(cr, b, variant ? Rgb{56, 136, 52} : Rgb{44, 122, 46}, seed, variant ? Rgb{250, 250, 250} : Rgb{220, 40, 60},
               variant ? 7 : 4);
        break;
      case 1:
        if (variant)
          Stones(cr, b, Rgb{116, 124, 100}, Rgb{60, 70, 44}, seed);
        else
          Strips(cr, b, Rgb{104, 86, 58}, true, 4, false);
        break;
      case 2:
        if (variant)
          Strips(cr, b, Rgb{176, 118, 62}, false, 5, true);
        else
          Stones(cr, b, Rgb{206, 176, 126}, Rgb{130, 100, 64}, seed);
        break;
      default:
        IceBlocks(cr, b, variant == 1);
        break;
    }
    seed = seed * 7 + 3;
  }
  // Moss on the swamp's walls, a light top edge and a shaded foot on all.
  for (const Bar& b : bars) {
    if (area == 1) {
      // Moss is seeded from the seed left after the texture loop plus the bar's x. Each bar gets
      // (w + h) / 6 patches, placed only in its upper half.
      Rng rng(seed + uint32_t(b.x));
      for (int i = 0; i < int((b.w + b.h) / 6); ++i) {
        double x = b.x + rng.Range(0, b.w), y = b.y + rng.Range(0, b.h * 0.5);
        Ellipse(cr, x, y, 2.2, 1.2);
        Set(cr, Rgb{100, 150, 56});
        cairo_fill(cr);
      }
    }
    // A 25% black band covers the bottom 2 px of each bar.
    cairo_rectangle(cr, b.x, b.y + b.h - 2, b.w, 2);
    Set(cr, Rgb{0, 0, 0}, 0.25);
    cairo_fill(cr);
  }
  // Restoring drops the clip set above.
  cairo_restore(cr);
}

}  // namespace

void AddWalls(std::vector<Picture>& out) {
  // For each area, the key colour passed to Sprite and the name used in each description.
  static const Rgb kKeys[4] = {kForestKey, kSwampKey, kCountryKey, kFrozenKey2};
  static const char* const kNames[4] = {"forest", "swamp", "countryside", "frozen-land"};
  // Per area, in slot order: two vertical walls, two horizontal walls, then
  // the corners top-left, top-right, bottom-left, bottom-right.
  static const int kIds[4][8][2] = {
      {{1302, 1303}, {1304, 1305}, {1312, 1313}, {1306, 1307}, {1314, 1315}, {1316, 1317}, {1308, 1309}, {1310, 1311}},
      {{1350, 1351}, {1352, 1353}, {1360, 1361}, {1354, 1355}, {1362, 1363}, {1364, 1365}, {1356, 1357}, {1358, 1359}},
      {{1398, 1399}, {1400, 1401}, {1408, 1409}, {1402, 1403}, {1410, 1411}, {1412, 1413}, {1404, 1405}, {1406, 1407}},
      {{1250, 1251}, {1252, 1253}, {1260, 1261}, {1254, 1255}, {1262, 1263}, {1264, 1265}, {1256, 1257}, {1258, 1259}},
  };
  struct Piece {
    Shape shape;
    int variant, w, h;
    const char* what;
  };
  static const Piece kPieces[8] = {
      {kVertical, 0, 16, 48, "vertical wall"},          {kVertical, 1, 16, 48, "vertical wall, second kind"},
      {kHorizontal, 0, 48, 16, "horizontal wall"},      {kHorizontal, 1, 48, 16, "horizontal wall, second kind"},
      {kTopLeft, 0, 48, 48, "top-left corner wall"},    {kTopRight, 0, 48, 48, "top-right corner wall"},
      {kBottomLeft, 0, 48, 48, "bottom-left corner wall"}, {kBottomRight, 0, 48, 48, "bottom-right corner wall"},
  };
  // kPieces follows the same slot order as the rows of kIds, so index k picks both the piece and
  // its ids; all four corners use variant 0. The callback captures the area and a copy of the
  // piece.
  for (int a = 0; a < 4; ++a) {
    for (int k = 0; k < 8; ++k) {
      const Piece p = kPieces[k];
      out.push_back(Sprite(kIds[a][k][0], kIds[a][k][1], p.w, p.h, kKeys[a],
                           std::string(kNames[a]) + " " + p.what,
                           [a, p](cairo_t* cr) { Wall(cr, a, p.variant, p.shape); }));
    }
  }
}

}  // namespace artgen::field
