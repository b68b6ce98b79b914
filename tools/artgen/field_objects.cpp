// Map objects of the four areas: obstacles, decorations, ground patches and
// the rocks the landmarks throw.
#include <string>

#include "tools/artgen/field_draw.h"

namespace artgen::field {
namespace {

// Each ink is the outline colour that this area's own objects pass to Outlined and to Stone,
// Shrub, Log and Pine. ThrownRock does not use these and takes its ink from Look(area) instead.
const Rgb kFInk{22, 48, 20};    // forest
const Rgb kSInk{28, 36, 20};    // swamp
const Rgb kCInk{60, 34, 16};    // countryside
const Rgb kIInk{22, 52, 86};    // frozen land
const Rgb kWhite{255, 255, 255};

// ---- reusable shapes (all sized by their box so they fit any sprite)

void Stone(cairo_t* cr, double x, double y, double w, double h, Rgb c, Rgb ink) {
  // A rounded stone sitting on its flat base at y + h.
  cairo_move_to(cr, x, y + h);
  // The two curves run from the bottom-left corner, over a crown at y, to the bottom-right corner.
  // Control points at x - 0.02w and x + 1.02w let the sides bulge slightly past the box. For
  // ForestStone (1, 2, 6, 5) the base runs from (1, 7) to (7, 7) and the crown peaks near x 4.3 at
  // y 2.
  cairo_curve_to(cr, x - w * 0.02, y + h * 0.3, x + w * 0.25, y, x + w * 0.55, y);
  cairo_curve_to(cr, x + w * 0.9, y, x + w * 1.02, y + h * 0.45, x + w, y + h);
  cairo_close_path(cr);
  Outlined(cr, c, ink, 1.0);
  // The highlight sits up and left of centre and is painted after the body, so it lies on top. For
  // the 6x5 stone its centre is (3.28, 3.5).
  Ellipse(cr, x + w * 0.38, y + h * 0.3, w * 0.18, h * 0.12);
  Set(cr, Light(c, 0.4));
  cairo_fill(cr);
  // The shadow line sits half a pixel above the base, so a 1-wide stroke covers exactly the bottom
  // pixel row instead of straddling two rows.
  cairo_move_to(cr, x + w * 0.15, y + h - 0.5);
  cairo_line_to(cr, x + w * 0.85, y + h - 0.5);
  cairo_set_line_width(cr, 1.0);
  Set(cr, Dark(c, 0.25));
  cairo_stroke(cr);
}

void Shrub(cairo_t* cr, double x, double y, double w, double h, Rgb leaf, Rgb ink, Rgb berry, int berries) {
  // Two base lobes of radius 0.3w sit in the bottom corners. A top lobe uses the smaller of 0.36w
  // and 0.42h. For ForestBush (14 x 13.5), r is 4.2, the lobes are centred at (5.2, 10.8) and
  // (10.8, 10.8), and the top radius is min(5.04, 5.67) = 5.04.
  double r = w * 0.3;
  Circle(cr, x + r, y + h - r, r);
  Circle(cr, x + w - r, y + h - r, r);
  Circle(cr, x + w * 0.5, y + h * 0.42, std::min(w * 0.36, h * 0.42));
  // Only wide boxes get the two extra middle lobes. The brambles (22 x 13) qualify because 22 >
  // 16.9, while the 14 x 13.5 bush does not because 14 < 17.55.
  if (w > h * 1.3) {
    Circle(cr, x + w * 0.28, y + h * 0.48, h * 0.36);
    Circle(cr, x + w * 0.72, y + h * 0.48, h * 0.36);
  }
  Outlined(cr, leaf, ink, 1.0);
  Circle(cr, x + w * 0.38, y + h * 0.3, std::min(w, h) * 0.14);
  Set(cr, Light(leaf, 0.3));
  cairo_fill(cr);
  // The seed comes from the box size and the leaf green, so a sprite gets the same berry spots on
  // every run. For ForestBush it is 434 + 94.5 + 150 = 678.5, cut to 678. With berries 0 the loop
  // is skipped and the berry colour is unused, as in ForestShrub.
  Rng rng(uint32_t(w * 31 + h * 7 + leaf.g));
  for (int i = 0; i < berries; ++i) {
    // Berries are rounded to whole pixels and kept to 0.2w–0.75w across and 0.35h–0.75h down. Each
    // gets a lighter pixel directly above it as a shine.
    double bx = std::round(x + rng.Range(w * 0.2, w * 0.75)), by = std::round(y + rng.Range(h * 0.35, h * 0.75));
    FillRect(cr, bx, by, 1, 1, berry);
    FillRect(cr, bx, by - 1, 1, 1, Light(berry, 0.5));
  }
}

void Log(cairo_t* cr, double x, double y, double w, double h, Rgb bark, Rgb ink, Rgb moss, bool mossy) {
  // A corner radius of 0.35h gives the log rounded ends at any length.
  RoundRect(cr, x, y, w, h, h * 0.35);
  Outlined(cr, bark, ink, 1.0);
  // The two grain lines, at 30% and 55% of the height, stop at x + w - 0.9h, short of the cut end.
  // For ForestLog (1, 3, 22, 12) they end at 12.2, while the end ellipse, centred at 18.2 with
  // radius 3.84, starts at 14.36. The added 0.5 puts each 1-wide line on a single pixel row.
  for (double f : {0.3, 0.55})
    Line(cr, x + 2, y + h * f + 0.5, x + w - h * 0.9, y + h * f + 0.5, Dark(bark, 0.25), 1.0);
  // The cut end is a light ellipse with a smaller, darker core at the same centre.
  Ellipse(cr, x + w - h * 0.4, y + h * 0.5, h * 0.32, h * 0.45);
  Outlined(cr, Rgb{214, 170, 110}, ink, 0.5);
  Ellipse(cr, x + w - h * 0.4, y + h * 0.5, h * 0.12, h * 0.18);
  Set(cr, Rgb{170, 120, 70});
  cairo_fill(cr);
  // The moss strip hugs the top edge from the left end to 0.65w. When mossy is false the moss
  // colour is never read, which is why FrozenLog passes an empty Rgb.
  if (mossy) {
    cairo_move_to(cr, x + 1.5, y + 2);
    cairo_curve_to(cr, x + w * 0.3, y - 1, x + w * 0.5, y + 3, x + w * 0.65, y + 1);
    cairo_line_to(cr, x + w * 0.65, y + 3);
    cairo_curve_to(cr, x + w * 0.45, y + 5, x + w * 0.25, y + 2, x + 1.5, y + 4);
    cairo_close_path(cr);
    Set(cr, moss);
    cairo_fill(cr);
  }
}

void Pine(cairo_t* cr, double x, double y, double w, double h, Rgb leaf, Rgb ink, bool snowy) {
  // A pine filling the box, trunk at the bottom.
  double cx = x + w / 2;
  // The trunk fills the bottom 22% of the box and is drawn first, so the tiers cover its top.
  RoundRect(cr, cx - w * 0.1, y + h * 0.78, w * 0.2, h * 0.22, 0.5);
  Outlined(cr, Rgb{110, 70, 34}, ink, 0.8);
  for (int i = 0; i < 3; ++i) {
    // Tier i runs from y + 0.22ih down to y + (0.42 + 0.2i)h, with a half-width of (0.28 +
    // 0.11i)w. Each tier therefore starts above the previous tier's base and overlaps it. For
    // ForestPine (1, 1, 14, 14) the tiers run 1–6.88, 4.08–9.68 and 7.16–12.48, and the last
    // tier's half-width of 7 spans the whole box from 1 to 15.
    double top = y + h * (0.0 + 0.22 * i), bot = y + h * (0.42 + 0.2 * i), hw = w * (0.28 + 0.11 * i);
    Poly(cr, {cx, top, cx + hw, bot, cx - hw, bot});
    Outlined(cr, leaf, ink, 1.0);
    // Snowy tiers get a white cap over the upper half of each triangle. Plain tiers get a lighter
    // sliver along the left side instead.
    if (snowy) {
      Poly(cr, {cx, top, cx + hw * 0.5, top + (bot - top) * 0.5, cx + hw * 0.1, top + (bot - top) * 0.4,
                cx - hw * 0.3, top + (bot - top) * 0.55, cx - hw * 0.5, top + (bot - top) * 0.5});
      Set(cr, Rgb{245, 250, 255});
      cairo_fill(cr);
    } else {
      Poly(cr, {cx, top + 1, cx - hw * 0.7, bot - 0.8, cx - hw * 0.2, bot - 0.8});
      Set(cr, Light(leaf, 0.2));
      cairo_fill(cr);
    }
  }
}

void Block(cairo_t* cr, double x, double y, double w, double h, Rgb c, Rgb ink) {
  // A raised square tile with a bevel.
  RoundRect(cr, x, y, w, h, 1.5);
  Outlined(cr, c, ink, 1.0);
  // Light strips go on the top (2 px) and the left (1 px), and dark strips on the bottom (2 px)
  // and the right (1 px). The dark strips are painted last, so the bottom-left and top-right
  // corners end up dark.
  FillRect(cr, x, y, w, 2, Light(c, 0.3));
  FillRect(cr, x, y, 1, h, Light(c, 0.2));
  FillRect(cr, x, y + h - 2, w, 2, Dark(c, 0.25));
  FillRect(cr, x + w - 1, y, 1, h, Dark(c, 0.2));
}

// ---- forest

void ForestStone(cairo_t* cr) { Stone(cr, 1, 2, 6, 5, Rgb{150, 150, 140}, kFInk); }

void ForestMushroom(cairo_t* cr) {
  // The stem is drawn before the cap, so the cap's flat underside at y 4 hides the stem's top.
  RoundRect(cr, 3, 3.5, 2, 3.5, 0.8);
  Outlined(cr, Rgb{245, 235, 215}, kFInk, 1.0);
  cairo_move_to(cr, 1, 4);
  cairo_curve_to(cr, 1, 0.8, 7, 0.8, 7, 4);
  cairo_close_path(cr);
  Outlined(cr, Rgb{220, 40, 30}, kFInk, 1.0);
  FillRect(cr, 3, 2, 1, 1, kWhite);
  FillRect(cr, 5, 3, 1, 1, kWhite);
}

void ForestShrub(cairo_t* cr) { Shrub(cr, 1, 1.5, 6, 5.5, Rgb{60, 150, 50}, kFInk, Rgb{}, 0); }

void ForestStump(cairo_t* cr) {
  Rgb bark{120, 76, 38};
  RoundRect(cr, 1, 2, 6, 5, 1.0);
  Outlined(cr, bark, kFInk, 1.0);
  // The top face is an ellipse across the stump's upper edge. The lighter ring pixel and the two
  // dark cracks are placed by hand for the 8x8 sprite.
  Ellipse(cr, 4, 2.6, 3, 1.4);
  Outlined(cr, Rgb{220, 180, 120}, kFInk, 0.5);
  FillRect(cr, 3, 2, 2, 1, Rgb{180, 130, 80});
  FillRect(cr, 2, 5, 1, 2, Dark(bark, 0.3));
  FillRect(cr, 5, 4, 1, 3, Dark(bark, 0.3));
}

void ForestBush(cairo_t* cr) { Shrub(cr, 1, 1.5, 14, 13.5, Rgb{56, 150, 48}, kFInk, Rgb{220, 30, 50}, 4); }

void ForestBoulder(cairo_t* cr) {
  Stone(cr, 1, 2, 14, 13, Rgb{140, 140, 132}, kFInk);
  // The moss is a crescent over the boulder's crown, filled with no outline so it reads as lying
  // on the stone.
  cairo_move_to(cr, 3, 6);
  cairo_curve_to(cr, 5, 2.5, 10, 2.5, 12, 5);
  cairo_curve_to(cr, 9, 4.5, 6, 5, 3, 7);
  cairo_close_path(cr);
  Set(cr, Rgb{90, 150, 60});
  cairo_fill(cr);
  Line(cr, 9, 9, 11, 12, Rgb{100, 100, 96}, 1.0);
}

void ForestPine(cairo_t* cr) { Pine(cr, 1, 1, 14, 14, Rgb{34, 110, 52}, kFInk, false); }

void EarthTile(cairo_t* cr) {
  // A raised block of brown earth.
  Rgb earth{150, 100, 56};
  Block(cr, 1, 1, 14, 14, earth, kFInk);
  FillRect(cr, 4, 5, 2, 1, Dark(earth, 0.3));
  FillRect(cr, 9, 8, 3, 1, Dark(earth, 0.3));
  FillRect(cr, 6, 11, 1, 1, Rgb{200, 180, 150});
  FillRect(cr, 11, 4, 1, 1, Rgb{200, 180, 150});
  Line(cr, 6.5, 7.5, 8.5, 9.5, Dark(earth, 0.35), 0.8);
}

void ForestLog(cairo_t* cr) { Log(cr, 1, 3, 22, 12, Rgb{126, 82, 40}, kFInk, Rgb{90, 160, 60}, true); }

void ForestRocks(cairo_t* cr) {
  // The larger, lighter stone is drawn first and the smaller, darker one overlaps its right side.
  // The green strip then covers the join at the base.
  Stone(cr, 1, 4, 12, 11, Rgb{146, 146, 138}, kFInk);
  Stone(cr, 12, 7, 11, 8, Rgb{126, 126, 120}, kFInk);
  FillRect(cr, 10, 14, 4, 1, Rgb{70, 140, 50});
}

void ForestBramble(cairo_t* cr) {
  Shrub(cr, 1, 2, 22, 13, Rgb{44, 126, 46}, kFInk, Rgb{110, 30, 120}, 7);
  // Each string is one pixel row starting at the given origin, and '#' takes the pale thorn
  // colour.
  Pixels(cr, 4, 9, {"#.......#.....#"}, {{'#', Rgb{230, 230, 200}}});
}

void ForestOak(cairo_t* cr) {
  // The top-right cell stays clear: it is not part of the obstacle.
  Rgb leaf{50, 136, 50};
  // The trunk widens from 5 px at y 18 (x 9.5–14.5) to 9 px at the ground at y 31 (x 8–17).
  cairo_move_to(cr, 8, 31);
  cairo_curve_to(cr, 10, 27, 10, 22, 9.5, 18);
  cairo_line_to(cr, 14.5, 18);
  cairo_curve_to(cr, 14, 22, 14, 27, 17, 31);
  cairo_close_path(cr);
  Outlined(cr, Rgb{110, 70, 34}, kFInk, 1.0);
  // The canopy circles leave the top-right corner empty. The first circle reaches only to x 16.5,
  // and the right-hand circle spans x 9–22 but starts at y 9.
  Circle(cr, 9, 10, 7.5);
  Circle(cr, 15.5, 15.5, 6.5);
  Circle(cr, 6, 17, 5);
  Outlined(cr, leaf, kFInk, 1.0);
  // Two lighter spots and one darker spot are laid on the canopy as light and shade.
  Circle(cr, 7, 7.5, 3.2);
  Circle(cr, 4.5, 15.5, 1.8);
  Set(cr, Light(leaf, 0.25));
  cairo_fill(cr);
  Circle(cr, 16, 18, 3);
  Set(cr, Dark(leaf, 0.2));
  cairo_fill(cr);
  FillRect(cr, 11, 12, 1, 1, Rgb{220, 40, 40});
  FillRect(cr, 6, 13, 1, 1, Rgb{220, 40, 40});
}

void ForestPath(cairo_t* cr) {
  // A stretch of dirt path, soft edged, with pebbles.
  Rgb dirt{160, 120, 72};
  cairo_move_to(cr, 7, 1);
  cairo_curve_to(cr, 16, 0, 24, 2, 23, 8);
  cairo_curve_to(cr, 22, 16, 28, 22, 27, 30);
  cairo_curve_to(cr, 26, 38, 22, 44, 24, 50);
  cairo_curve_to(cr, 25, 56, 14, 58, 8, 56);
  cairo_curve_to(cr, 3, 54, 6, 46, 5, 40);
  cairo_curve_to(cr, 4, 32, 1, 26, 3, 18);
  cairo_curve_to(cr, 4, 12, 1, 3, 7, 1);
  cairo_close_path(cr);
  Outlined(cr, dirt, Dark(dirt, 0.2), 1.0);
  // The fixed seed makes the path look the same on every run. Both loops draw from this one
  // generator, so changing the first loop's count moves every stone drawn by the second.
  Rng rng(1438);
  for (int i = 0; i < 16; ++i) {
    // Specks are rounded to whole pixels within x 8–21 and y 4–52. Odd i takes the pale colour and
    // even i the dark one, eight of each.
    double x = std::round(rng.Range(8, 21)), y = std::round(rng.Range(4, 52));
    FillRect(cr, x, y, 2, 1, i % 2 ? Rgb{196, 170, 130} : Dark(dirt, 0.2));
  }
  for (int i = 0; i < 4; ++i) {
    double x = rng.Range(9, 19), y = rng.Range(8, 48);
    Ellipse(cr, x, y, 1.5, 1.0);
    Outlined(cr, Rgb{170, 170, 160}, Dark(dirt, 0.35), 0.5);
  }
}

// ---- swamp

void SwampStake(cairo_t* cr) {
  Rgb wood{100, 82, 56};
  RoundRect(cr, 2, 1, 4, 6, 1.0);
  Outlined(cr, wood, kSInk, 1.0);
  // The top two rows are repainted green as moss over the stake's head, and a dark 1-px split runs
  // down the middle.
  FillRect(cr, 2, 1, 4, 2, Rgb{100, 150, 60});
  FillRect(cr, 4, 3, 1, 3, Dark(wood, 0.3));
}

void RedPlant(cairo_t* cr) {
  // A red marsh plant with spiky leaves.
  Rgb red{200, 40, 40};
  for (int i = 0; i < 7; ++i) {
    // Seven leaves fan out from straight up in steps of 0.42 rad, with i = 3 vertical, so the fan
    // is symmetric. The leaf tips lie on an ellipse of radii 6.8 across and 11.5 up around (8,
    // 13), which puts the middle tip at (8, 1.5).
    double a = -M_PI / 2 + (i - 3) * 0.42;
    double tx = 8 + 6.8 * std::cos(a), ty = 13 + 11.5 * std::sin(a);
    // Each leaf is a triangle whose base is a short segment through (8, 13), perpendicular to the
    // leaf. For the upright leaf the base runs from (9.6, 13) to (6.4, 13).
    Poly(cr, {8 - 1.6 * std::sin(a), 13 + 1.2 * std::cos(a), tx, ty, 8 + 1.6 * std::sin(a), 13 - 1.2 * std::cos(a)});
  }
  Outlined(cr, red, kSInk, 1.0);
  // The green clump covers the leaf bases, and the yellow bud is drawn last, on the upright leaf.
  Ellipse(cr, 8, 13.5, 4.5, 1.8);
  Outlined(cr, Rgb{70, 120, 50}, kSInk, 0.8);
  Circle(cr, 8, 6.5, 1.6);
  Outlined(cr, Rgb{250, 210, 60}, kSInk, 0.5);
}

void SwampLog(cairo_t* cr) { Log(cr, 1, 3, 22, 12, Rgb{96, 80, 56}, kSInk, Rgb{110, 160, 60}, true); }

void MossRock(cairo_t* cr) {
  Stone(cr, 1, 2, 14, 13, Rgb{110, 120, 100}, kSInk);
  // This is the same moss crescent as ForestBoulder, sized to this stone's crown.
  cairo_move_to(cr, 2.5, 7);
  cairo_curve_to(cr, 4, 2, 11, 1.5, 13.5, 6);
  cairo_curve_to(cr, 10, 5, 6, 6, 2.5, 9);
  cairo_close_path(cr);
  Set(cr, Rgb{96, 150, 56});
  cairo_fill(cr);
}

void Cattails(cairo_t* cr, double w, double h) {
  Rgb stem{90, 140, 50};
  // There is one stem per 4 px of width. For the 16 px sprite n is 4, and the stems sit at 2.5,
  // 6.17, 9.83 and 13.5, spaced (16 - 5) / 3 apart. The max(1, n - 1) keeps the divisor non-zero
  // when n is 1. Below 4 px of width n is 0, and only the two grass blades are drawn.
  int n = int(w / 4);
  for (int i = 0; i < n; ++i) {
    // The heads alternate between top 1 and top 4. Each stem leans by (i - n/2) * 0.4, here -0.8,
    // -0.4, 0 and 0.4, and its head is shifted by the same amount so it sits on the stem's tip.
    double x = 2.5 + i * (w - 5) / std::max(1, n - 1), top = 1 + (i % 2) * 3;
    Line(cr, x, h - 1, x + (i - n / 2) * 0.4, top + 3, stem, 1.0);
    RoundRect(cr, x + (i - n / 2) * 0.4 - 1.2, top, 2.4, 5.5, 1.2);
    Outlined(cr, Rgb{120, 70, 30}, kSInk, 0.6);
  }
  // The two grass blades at the left and right edges are outlined together after the loop.
  Poly(cr, {1, h - 1, 3, h * 0.45, 4.5, h - 1});
  Poly(cr, {w - 4.5, h - 1, w - 2, h * 0.5, w - 1, h - 1});
  Outlined(cr, Rgb{110, 160, 60}, kSInk, 0.5);
}

void DeadStump(cairo_t* cr) {
  Rgb bark{104, 92, 70};
  // Roots spreading on the ground.
  Poly(cr, {2, 22, 7, 15, 17, 15, 22, 22, 16, 19, 12, 23, 8, 19});
  Outlined(cr, Dark(bark, 0.15), kSInk, 1.0);
  // The trunk ends in a broken, jagged top. A crack line and a dark knot hole are laid over it.
  Poly(cr, {7, 18, 8, 5, 4, 2, 7, 1.5, 10, 5, 13, 1, 16, 2, 14, 6, 16, 18});
  Outlined(cr, bark, kSInk, 1.0);
  Line(cr, 10.5, 7, 11, 16, Dark(bark, 0.3), 1.0);
  Ellipse(cr, 12, 11, 1.2, 1.8);
  Set(cr, Rgb{40, 34, 24});
  cairo_fill(cr);
  FillRect(cr, 8, 16, 3, 1, Rgb{100, 160, 60});
}

void Toadstools(cairo_t* cr) {
  struct T {
    double x, y, r;
  } ts[] = {{7, 10, 6}, {17, 8, 5.5}, {12, 17, 5}};
  for (const T& t : ts) {
    // The stem is 0.6r wide and 1.1r tall and hangs from the cap's base line at t.y. The cap is a
    // dome from t.x - r to t.x + r whose control points sit 1.1r above that line.
    RoundRect(cr, t.x - t.r * 0.3, t.y, t.r * 0.6, t.r * 1.1, 1.0);
    Outlined(cr, Rgb{230, 220, 200}, kSInk, 1.0);
    cairo_move_to(cr, t.x - t.r, t.y + 1);
    cairo_curve_to(cr, t.x - t.r, t.y - t.r * 1.1, t.x + t.r, t.y - t.r * 1.1, t.x + t.r, t.y + 1);
    cairo_close_path(cr);
    Outlined(cr, Rgb{150, 70, 170}, kSInk, 1.0);
    FillRect(cr, std::round(t.x - t.r * 0.4), std::round(t.y - t.r * 0.5), 1, 1, Rgb{230, 200, 240});
    FillRect(cr, std::round(t.x + t.r * 0.3), std::round(t.y - t.r * 0.3), 1, 1, Rgb{230, 200, 240});
  }
}

void OliveTile(cairo_t* cr) {
  Rgb olive{128, 128, 60};
  Block(cr, 1, 1, 14, 14, olive, kSInk);
  // Three dark cracks and a green fleck are placed by hand inside the bevel of the 1–15 block.
  FillRect(cr, 3, 7, 10, 1, Dark(olive, 0.3));
  FillRect(cr, 8, 3, 1, 4, Dark(olive, 0.3));
  FillRect(cr, 5, 8, 1, 5, Dark(olive, 0.3));
  FillRect(cr, 10, 10, 2, 1, Rgb{100, 150, 60});
}

void SwampRocks(cairo_t* cr) {
  // This uses the same two-stone layout as ForestRocks, with a moss strip near the larger stone's
  // crown.
  Stone(cr, 1, 3, 13, 12, Rgb{112, 118, 104}, kSInk);
  Stone(cr, 12, 6, 11, 9, Rgb{96, 104, 92}, kSInk);
  FillRect(cr, 4, 5, 4, 1, Rgb{100, 150, 56});
}

void Bramble(cairo_t* cr) {
  Shrub(cr, 1, 2, 22, 13, Rgb{80, 96, 60}, kSInk, Rgb{140, 50, 150}, 6);
  // Two rows of thorns are drawn, and '#' takes the pale colour.
  Pixels(cr, 3, 7, {"#......#......#.", "...#......#....."}, {{'#', Rgb{210, 200, 170}}});
}

void Puddle(cairo_t* cr) {
  Rgb water{70, 126, 116};
  // The water is one closed curve filling most of the 32x32 box. Two pale streaks are added as
  // reflections, and a green pad sits near the top right.
  cairo_move_to(cr, 4, 14);
  cairo_curve_to(cr, 3, 5, 14, 2, 22, 4);
  cairo_curve_to(cr, 30, 6, 31, 14, 29, 20);
  cairo_curve_to(cr, 27, 28, 18, 31, 10, 28);
  cairo_curve_to(cr, 3, 26, 5, 20, 4, 14);
  cairo_close_path(cr);
  Outlined(cr, water, Rgb{80, 84, 46}, 1.0);
  Ellipse(cr, 13, 11, 5, 1.2);
  Ellipse(cr, 20, 20, 4, 1.0);
  Set(cr, Rgb{120, 170, 160});
  cairo_fill(cr);
  Ellipse(cr, 23, 10, 3, 2.2);
  Outlined(cr, Rgb{80, 150, 60}, kSInk, 0.5);
}

void MossPatch(cairo_t* cr) {
  Rgb moss{100, 150, 56};
  cairo_move_to(cr, 3, 16);
  cairo_curve_to(cr, 2, 6, 12, 1, 20, 3);
  cairo_curve_to(cr, 29, 5, 31, 12, 30, 18);
  cairo_curve_to(cr, 29, 27, 20, 31, 12, 29);
  cairo_curve_to(cr, 4, 27, 4, 22, 3, 16);
  cairo_close_path(cr);
  Outlined(cr, moss, Dark(moss, 0.3), 1.0);
  // As in ForestPath, the fixed seed and shared generator make both loops repeat exactly across
  // runs. i % 3 is zero for i = 0, 3, 6, 9 and 12, so 5 of the 14 dots are near-white and the rest
  // are lighter moss.
  Rng rng(1447);
  for (int i = 0; i < 14; ++i) {
    double x = std::round(rng.Range(7, 25)), y = std::round(rng.Range(6, 25));
    FillRect(cr, x, y, 1, 1, i % 3 ? Light(moss, 0.3) : Rgb{250, 250, 240});
  }
  for (int i = 0; i < 10; ++i) {
    double x = std::round(rng.Range(7, 25)), y = std::round(rng.Range(6, 25));
    FillRect(cr, x, y, 2, 1, Dark(moss, 0.2));
  }
}

// ---- countryside

void FieldStone(cairo_t* cr) { Stone(cr, 1, 2, 6, 5, Rgb{170, 160, 146}, kCInk); }

void SmallSunflower(cairo_t* cr) {
  // The stem goes first and the flower head over its top. The 2x2 brown centre covers the middle
  // of the petal circle.
  Line(cr, 4, 7, 4, 4, Rgb{60, 130, 40}, 1.0);
  Circle(cr, 4, 3.5, 2.4);
  Outlined(cr, Rgb{250, 200, 30}, kCInk, 1.0);
  FillRect(cr, 3, 2.5, 2, 2, Rgb{110, 60, 20});
  FillRect(cr, 5, 6, 1, 1, Rgb{80, 160, 50});
}

void Haystack(cairo_t* cr) {
  Rgb hay{232, 190, 80};
  // The stack is a dome from (1, 23) to (23, 23) that rises to y 1.
  cairo_move_to(cr, 1, 23);
  cairo_curve_to(cr, 1, 8, 6, 1, 12, 1);
  cairo_curve_to(cr, 18, 1, 23, 8, 23, 23);
  cairo_close_path(cr);
  Outlined(cr, hay, kCInk, 1.0);
  // Five straw lines step down 3.6 px apart, from y 6 to 20.4. Each lower line starts 0.5 px
  // further right and ends 0.5 px further left, and each tilts down 1 px to the right.
  for (int i = 0; i < 5; ++i) {
    double y = 6 + i * 3.6;
    Line(cr, 5 + i * 0.5, y, 19 - i * 0.5, y + 1, Dark(hay, 0.22), 0.8);
  }
  Ellipse(cr, 9, 6, 3, 1.5);
  Set(cr, Light(hay, 0.4));
  cairo_fill(cr);
  Line(cr, 15, 2, 20, -1, Rgb{150, 100, 50}, 1.0);
}

void Barrel(cairo_t* cr) {
  Rgb wood{160, 100, 50};
  // The staves bulge out to about x 1 and 15 in the middle and narrow to 3 and 13 at the top and
  // bottom. The lid ellipse sits on the top edge.
  cairo_move_to(cr, 3, 2);
  cairo_curve_to(cr, 1, 6, 1, 10, 3, 15);
  cairo_line_to(cr, 13, 15);
  cairo_curve_to(cr, 15, 10, 15, 6, 13, 2);
  cairo_close_path(cr);
  Outlined(cr, wood, kCInk, 1.0);
  Ellipse(cr, 8, 2.5, 5, 1.5);
  Outlined(cr, Rgb{200, 150, 90}, kCInk, 0.5);
  FillRect(cr, 2, 5, 12, 1, Rgb{90, 90, 100});
  FillRect(cr, 2, 11, 12, 1, Rgb{90, 90, 100});
  FillRect(cr, 6, 4, 1, 10, Dark(wood, 0.25));
  FillRect(cr, 10, 4, 1, 10, Dark(wood, 0.25));
}

void AppleTree(cairo_t* cr) {
  // The trunk is drawn first, then the crown through Shrub, whose box bottom at y 12 overlaps the
  // trunk's top at y 10. The four berries serve as the apples.
  RoundRect(cr, 6.5, 10, 3, 5, 0.5);
  Outlined(cr, Rgb{120, 76, 36}, kCInk, 1.0);
  Shrub(cr, 1, 1, 14, 11, Rgb{100, 150, 50}, kCInk, Rgb{230, 40, 30}, 4);
}

void Crate(cairo_t* cr) {
  Rgb wood{200, 150, 80};
  Block(cr, 1, 1, 14, 14, wood, kCInk);
  // An inner panel slightly darker than the bevelled block is crossed by a diagonal brace and
  // edged with dark planks at its top and bottom.
  FillRect(cr, 3, 3, 10, 10, Dark(wood, 0.1));
  Line(cr, 3.5, 3.5, 12.5, 12.5, Dark(wood, 0.4), 1.5);
  FillRect(cr, 3, 3, 10, 1, Dark(wood, 0.35));
  FillRect(cr, 3, 12, 10, 1, Dark(wood, 0.35));
}

void Pumpkin(cairo_t* cr) {
  Rgb orange{240, 130, 20};
  // Three overlapping ellipses make the ribbed body, with the centre one the largest at 4.5 by
  // 5.5.
  Ellipse(cr, 5, 9.5, 4, 5);
  Ellipse(cr, 11, 9.5, 4, 5);
  Ellipse(cr, 8, 9.5, 4.5, 5.5);
  Outlined(cr, orange, kCInk, 1.0);
  Line(cr, 6, 6, 6, 13, Dark(orange, 0.25), 0.8);
  Line(cr, 10, 6, 10, 13, Dark(orange, 0.25), 0.8);
  RoundRect(cr, 7, 1, 2.5, 3.5, 0.8);
  Outlined(cr, Rgb{80, 120, 40}, kCInk, 0.6);
  FillRect(cr, 4, 7, 1, 2, Light(orange, 0.4));
}

void HedgeTile(cairo_t* cr) {
  Rgb green{90, 150, 60};
  Block(cr, 1, 1, 14, 14, green, kCInk);
  // Rounded positions of 3–12, with flecks 2 px wide and 1 px tall, cover at most pixels 3–13
  // across and 3–12 down, so no fleck lands on the bevel strips.
  Rng rng(1384);
  for (int i = 0; i < 14; ++i) {
    double x = std::round(rng.Range(3, 12)), y = std::round(rng.Range(3, 12));
    FillRect(cr, x, y, 2, 1, i % 2 ? Dark(green, 0.25) : Light(green, 0.3));
  }
}

void Cart(cairo_t* cr) {
  Rgb wood{170, 110, 56};
  // Hay heaped on the bed.
  cairo_move_to(cr, 3, 12);
  cairo_curve_to(cr, 4, 2, 24, 1, 27, 12);
  cairo_close_path(cr);
  Outlined(cr, Rgb{236, 196, 90}, kCInk, 1.0);
  Line(cr, 8, 8, 14, 6, Rgb{200, 160, 60}, 0.8);
  Line(cr, 16, 9, 22, 7, Rgb{200, 160, 60}, 0.8);
  RoundRect(cr, 1, 11, 28, 6, 1);
  Outlined(cr, wood, kCInk, 1.0);
  FillRect(cr, 2, 13, 26, 1, Dark(wood, 0.3));
  // This is the short shaft at the right. The wheels come last so they overlap the bed. Each is
  // centred at y 19 with radius 3.8 and reaches down to 22.8 in the 24-tall sprite.
  Line(cr, 28, 15, 31, 15, kCInk, 1.5);
  for (double x : {7.0, 23.0}) {
    Circle(cr, x, 19, 3.8);
    Outlined(cr, Rgb{120, 80, 40}, kCInk, 1.0);
    Circle(cr, x, 19, 1.2);
    Set(cr, Rgb{90, 90, 100});
    cairo_fill(cr);
  }
}

void WoodPile(cairo_t* cr) {
  Rgb end{214, 170, 110};
  // The six log ends are stacked three, two and one, in rows 4 px apart.
  const double logs[][2] = {{4, 12}, {8, 12}, {12, 12}, {6, 8}, {10, 8}, {8, 4}};
  // All six bark circles are added first and outlined in one call. The pale ends and centre dots
  // follow, log by log, so they lie on top.
  for (auto& l : logs) Circle(cr, l[0], l[1], 2.6);
  Outlined(cr, Rgb{130, 84, 40}, kCInk, 1.0);
  for (auto& l : logs) {
    Circle(cr, l[0], l[1], 1.8);
    Set(cr, end);
    cairo_fill(cr);
    FillRect(cr, l[0] - 0.5, l[1] - 0.5, 1, 1, Dark(end, 0.3));
  }
}

void Flowers(cairo_t* cr, bool fresh) {
  Rgb stem{70, 140, 50};
  if (fresh) {
    // The fresh and trampled variants share the same 8x8 grid at the origin. The trampled one
    // keeps only a few scattered blooms and darker stems.
    Pixels(cr, 0, 0, {"........", ".p...y..", "pop.yoy.", ".p.g.y..", ".g..g.p.", ".g.g.pop", "..ggg.p.", "........"},
           {{'p', Rgb{240, 90, 140}}, {'y', Rgb{250, 220, 60}}, {'o', Rgb{255, 250, 220}}, {'g', stem}});
  } else {
    Pixels(cr, 0, 0, {"........", "........", "....p...", ".g......", "..gg..y.", ".g..gg..", "..p.....", "........"},
           {{'p', Rgb{220, 110, 150}}, {'y', Rgb{230, 200, 80}}, {'g', Dark(stem, 0.15)}});
  }
}

void Wheat(cairo_t* cr, bool fresh) {
  Rgb gold{236, 196, 80};
  // The fresh wheat fills the rows with heads and stalks, while the stubble keeps only short
  // stalks in the lower rows and a single head pixel.
  if (fresh) {
    Pixels(cr, 0, 0, {".w..w..w", ".W.wW.wW", "wW.Wl.Wl", "Wl.ll.l.", ".l..l.l.", ".l..l.l.", ".l.l..l.", "........"},
           {{'w', Light(gold, 0.3)}, {'W', gold}, {'l', Dark(gold, 0.25)}});
  } else {
    Pixels(cr, 0, 0, {"........", "........", "........", "........", "...w....", ".l..l.l.", ".l.l..l.", "........"},
           {{'w', gold}, {'l', Dark(gold, 0.3)}});
  }
}

// ---- frozen land

void SnowStone(cairo_t* cr) {
  Stone(cr, 1, 2, 6, 5, Rgb{140, 150, 170}, kIInk);
  // Snow sits on the stone's crown as a 4-px row at y 2 with a 2-px row above it.
  FillRect(cr, 2, 2, 4, 1, Rgb{245, 250, 255});
  FillRect(cr, 3, 1, 2, 1, Rgb{245, 250, 255});
}

void SmallFir(cairo_t* cr) { Pine(cr, 1, 0.5, 6, 7, Rgb{40, 100, 80}, kIInk, true); }

void IceShard(cairo_t* cr) {
  Poly(cr, {3, 7, 1.5, 3, 3.5, 1, 5, 3.5, 6.5, 2, 7, 7});
  Outlined(cr, Rgb{170, 220, 245}, kIInk, 1.0);
  FillRect(cr, 3, 2, 1, 4, kWhite);
}

void Crystal(cairo_t* cr) {
  // A tall ice crystal: three prisms.
  Rgb ice{160, 214, 244};
  // The two side prisms are drawn first in a darker tone, then the taller middle prism over them.
  // Its right half (x 8–11) is refilled darker as the shaded face, and white and pale streaks mark
  // the lit edges.
  Poly(cr, {2, 23, 1.5, 12, 4, 8, 6.5, 12, 6.5, 23});
  Poly(cr, {9.5, 23, 9.5, 12, 12, 7, 14.5, 12, 14, 23});
  Outlined(cr, Dark(ice, 0.1), kIInk, 1.0);
  Poly(cr, {5, 23, 5, 7, 8, 1, 11, 7, 11, 23});
  Outlined(cr, ice, kIInk, 1.0);
  Poly(cr, {8, 1, 11, 7, 11, 23, 8, 23});
  Set(cr, Dark(ice, 0.15));
  cairo_fill(cr);
  FillRect(cr, 6, 8, 1, 12, kWhite);
  FillRect(cr, 2.5, 13, 1, 6, Light(ice, 0.6));
}

void FrozenLog(cairo_t* cr) {
  // Log is reused without moss, and a snow drift is laid along the top-left instead, filled with
  // no outline.
  Log(cr, 1, 4, 22, 11, Rgb{110, 84, 60}, kIInk, Rgb{}, false);
  cairo_move_to(cr, 1.5, 6);
  cairo_curve_to(cr, 4, 1.5, 14, 2.5, 17, 4);
  cairo_line_to(cr, 17, 6);
  cairo_curve_to(cr, 12, 4.5, 6, 5.5, 1.5, 8);
  cairo_close_path(cr);
  Set(cr, Rgb{245, 250, 255});
  cairo_fill(cr);
}

void Igloo(cairo_t* cr) {
  Rgb snow{236, 244, 252};
  // The dome runs from (1, 23) to (31, 23) and rises to y 1.
  cairo_move_to(cr, 1, 23);
  cairo_curve_to(cr, 1, 6, 8, 1, 16, 1);
  cairo_curve_to(cr, 24, 1, 31, 6, 31, 23);
  cairo_close_path(cr);
  Outlined(cr, snow, kIInk, 1.0);
  Rgb joint{170, 200, 224};
  // Horizontal joints at y 7, 12 and 17 split the wall into four courses. Vertical joints shift
  // 3.5 px on odd rows, so rows 0 and 2 place them at x 5, 12, 19 and 26, and rows 1 and 3 at 9,
  // 16, 23 and 30 once 8.5 rounds to 9 and so on.
  for (double y : {7.0, 12.0, 17.0}) FillRect(cr, 3, y, 26, 1, joint);
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 4; ++k) FillRect(cr, std::round(5 + k * 7 + (row % 2) * 3.5), 3 + row * 5, 1, 4, joint);
  // The doorway arch spans x 11 to 21 and is drawn after the joints, so it covers them.
  cairo_move_to(cr, 11, 23);
  cairo_curve_to(cr, 11, 15, 21, 15, 21, 23);
  cairo_close_path(cr);
  Outlined(cr, Rgb{40, 60, 90}, kIInk, 1.0);
}

void SnowFir(cairo_t* cr) { Pine(cr, 1, 0.5, 22, 23, Rgb{36, 96, 76}, kIInk, true); }

void IceTile(cairo_t* cr) {
  Rgb ice{130, 180, 230};
  Block(cr, 1, 1, 14, 14, ice, kIInk);
  // Three short glints of decreasing brightness are drawn across the bevelled tile.
  Line(cr, 4, 5, 7, 4, kWhite, 1.0);
  Line(cr, 4, 8, 5, 6, Light(ice, 0.5), 1.0);
  Line(cr, 9, 11, 12, 9, Light(ice, 0.3), 0.8);
}

void SnowCap(cairo_t* cr) {
  Stone(cr, 1, 2, 6, 5, Rgb{120, 126, 150}, kIInk);
  // The cap rows ".##." and "####" are placed from (2, 1), so the snow covers the stone's crown at
  // y 1–2.
  Pixels(cr, 2, 1, {".##.", "####"}, {{'#', Rgb{245, 250, 255}}});
}

void SnowPatch(cairo_t* cr, bool fresh) {
  if (fresh) {
    Pixels(cr, 0, 0, {"........", "..sss...", ".sWWss..", "sWWWWss.", "sWWWWWs.", ".sWWWss.", "..sss...", "........"},
           {{'W', Rgb{250, 252, 255}}, {'s', Rgb{210, 228, 244}}});
  } else {
    Pixels(cr, 0, 0, {"........", "........", "..s.....", ".sWs.s..", "..s.sWs.", "......s.", "........", "........"},
           {{'W', Rgb{232, 242, 252}}, {'s', Rgb{180, 206, 230}}});
  }
}

// ---- the landmarks' rocks, drawn opaque over the area's ground colour

void ThrownRock(cairo_t* cr, int area) {
  // The four colours follow the area index used in AddObjects: 0 forest, 1 swamp, 2 countryside, 3
  // frozen land, matching kRocks and kRockRoles. area must be 0–3 to stay inside this array.
  static const Rgb kStone[4] = {{150, 146, 136}, {110, 104, 80}, {176, 160, 140}, {180, 220, 245}};
  const AreaLook& a = Look(area);
  // The ground fill covers all 64 pixels first, and every later shape lies on it.
  FillRect(cr, 0, 0, 8, 8, a.ground);
  // When ClassScale is below 1.5, the rock is a hand-set 8x8 pixel map with an ink rim, a light
  // upper-left and a dark lower-right. Otherwise it is drawn as a vector circle over a flattened
  // shadow, with a highlight.
  if (ClassScale(cr) < 1.5) {
    Rgb s = kStone[area];
    Pixels(cr, 0, 0, {"..kkkk..", ".kllssk.", "klsssssk", "kssssssk", "ksssssdk", "ksssddk.", ".kkkkk..", "..dddd.."},
           {{'k', a.ink}, {'s', s}, {'l', Light(s, 0.45)}, {'d', Dark(s, 0.3)}});
    // Only the frozen-land rock gets this extra white glint.
    if (area == 3) FillRect(cr, 2, 2, 1, 2, kWhite);
  } else {
    // The shadow is drawn first at y 6.8. The stone circle, centred at (3.9, 3.8) with radius 2.8,
    // has its bottom at 6.6, resting on the shadow.
    Ellipse(cr, 4, 6.8, 3, 0.7);
    Set(cr, Dark(a.ground, 0.3));
    cairo_fill(cr);
    Circle(cr, 3.9, 3.8, 2.8);
    Outlined(cr, kStone[area], a.ink, 0.7);
    Ellipse(cr, 3, 2.8, 1.1, 0.7);
    Set(cr, Light(kStone[area], 0.45));
    cairo_fill(cr);
  }
}

}  // namespace

void AddObjects(std::vector<Picture>& out) {
  // Each add call appends one Sprite with its two ids, size, key colour, role text and draw
  // function. The size must match the coordinates the draw function uses: ForestOak draws down to
  // y 31 in its 24x32 box, and ForestPath fills 30x58.
  auto add = [&](int id240, int id480, int w, int h, Rgb key, const char* role, DrawFn f) {
    out.push_back(Sprite(id240, id480, w, h, key, role, std::move(f)));
  };
  // forest
  add(1270, 1271, 8, 8, kForestKey, "forest obstacle: a stone", ForestStone);
  add(1272, 1273, 8, 8, kForestKey, "forest obstacle: a toadstool", ForestMushroom);
  add(1274, 1275, 8, 8, kForestKey, "forest obstacle: a shrub", ForestShrub);
  add(1276, 1277, 8, 8, kForestKey, "forest obstacle: a tree stump", ForestStump);
  add(1278, 1279, 16, 16, kForestKey, "forest obstacle: a bush", ForestBush);
  add(1280, 1281, 16, 16, kForestKey, "forest obstacle: a mossy boulder", ForestBoulder);
  add(1282, 1283, 16, 16, kForestKey, "forest obstacle: a young pine", ForestPine);
  add(1284, 1285, 16, 16, kForestKey, "forest obstacle: a brown ground tile", EarthTile);
  add(1286, 1287, 24, 16, kForestKey, "forest obstacle: a fallen log", ForestLog);
  add(1288, 1289, 24, 16, kForestKey, "forest obstacle: two rocks", ForestRocks);
  add(1290, 1291, 24, 16, kForestKey, "forest obstacle: a bramble", ForestBramble);
  add(1292, 1293, 24, 32, kForestKey, "forest obstacle: an oak (top-right cell free)", ForestOak);
  // The id pairs are not always ascending or adjacent, as here and for wheat, stubble and trodden
  // snow, so each pair is used exactly as written.
  add(1438, 1437, 30, 58, kForestKey, "forest ground patch: a dirt path", ForestPath);
  // swamp
  add(1322, 1323, 8, 8, kSwampKey, "swamp obstacle: a mossy stake", SwampStake);
  add(1324, 1325, 16, 16, kSwampKey, "swamp obstacle: a red plant", RedPlant);
  add(1326, 1327, 24, 16, kSwampKey, "swamp obstacle: a rotten log", SwampLog);
  add(1328, 1329, 16, 16, kSwampKey, "swamp obstacle: a mossy rock", MossRock);
  // Cattails takes its box size as arguments, so the lambda passes the same 16x16 that is given to
  // add.
  add(1330, 1331, 16, 16, kSwampKey, "swamp obstacle: cattails", [](cairo_t* cr) { Cattails(cr, 16, 16); });
  add(1332, 1333, 24, 24, kSwampKey, "swamp obstacle: a dead stump", DeadStump);
  add(1334, 1335, 24, 24, kSwampKey, "swamp obstacle: toadstools", Toadstools);
  add(1336, 1337, 16, 16, kSwampKey, "swamp obstacle: an olive ground tile", OliveTile);
  add(1338, 1339, 24, 16, kSwampKey, "swamp obstacle: two rocks", SwampRocks);
  add(1340, 1341, 24, 16, kSwampKey, "swamp obstacle: a bramble", Bramble);
  add(1445, 1446, 32, 32, kSwampKey, "swamp ground patch: a puddle", Puddle);
  add(1447, 1448, 32, 32, kSwampKey, "swamp ground patch: moss", MossPatch);
  // countryside
  add(1370, 1371, 8, 8, kCountryKey, "countryside obstacle: a stone", FieldStone);
  add(1372, 1373, 8, 8, kCountryKey, "countryside obstacle: a sunflower", SmallSunflower);
  add(1374, 1375, 24, 24, kCountryKey, "countryside obstacle: a haystack", Haystack);
  add(1376, 1377, 16, 16, kCountryKey, "countryside obstacle: a barrel", Barrel);
  add(1378, 1379, 16, 16, kCountryKey, "countryside obstacle: an apple tree", AppleTree);
  add(1380, 1381, 16, 16, kCountryKey, "countryside obstacle: a crate", Crate);
  add(1382, 1383, 16, 16, kYellowKey, "countryside obstacle: a pumpkin", Pumpkin);
  add(1384, 1385, 16, 16, kYellowKey, "countryside obstacle: a green ground tile", HedgeTile);
  add(1386, 1387, 32, 24, kCountryKey, "countryside obstacle: a hay cart", Cart);
  add(1388, 1389, 16, 16, kCountryKey, "countryside obstacle: a wood pile", WoodPile);
  // The flower, wheat and snow patches each share one drawing function, and a lambda picks the
  // fresh or trodden variant.
  add(1456, 1457, 8, 8, kCountryKey, "countryside floor patch: flowers", [](cairo_t* cr) { Flowers(cr, true); });
  add(1458, 1459, 8, 8, kCountryKey, "countryside floor patch: trampled flowers",
      [](cairo_t* cr) { Flowers(cr, false); });
  add(1462, 1460, 8, 8, kCountryKey, "countryside floor patch: wheat", [](cairo_t* cr) { Wheat(cr, true); });
  add(1461, 1455, 8, 8, kCountryKey, "countryside floor patch: stubble", [](cairo_t* cr) { Wheat(cr, false); });
  // frozen land
  add(1226, 1227, 8, 8, kFrozenKey, "frozen-land obstacle: a snowy stone", SnowStone);
  add(1228, 1229, 8, 8, kFrozenKey, "frozen-land obstacle: a small fir", SmallFir);
  add(1230, 1231, 8, 8, kFrozenKey, "frozen-land obstacle: an ice shard", IceShard);
  add(1232, 1233, 16, 24, kFrozenKey, "frozen-land obstacle: an ice crystal", Crystal);
  add(1234, 1235, 24, 16, kFrozenKey, "frozen-land obstacle: a frozen log", FrozenLog);
  add(1236, 1237, 32, 24, kFrozenKey, "frozen-land obstacle: an igloo", Igloo);
  add(1238, 1239, 24, 24, kFrozenKey, "frozen-land obstacle: a snowy fir", SnowFir);
  add(1240, 1241, 16, 16, kRedKey, "frozen-land obstacle: a blue ground tile", IceTile);
  add(1470, 1471, 8, 8, kFrozenKey2, "frozen-land obstacle: a snow-capped stone", SnowCap);
  add(1472, 1473, 8, 8, kFrozenKey2, "frozen-land floor patch: fresh snow", [](cairo_t* cr) { SnowPatch(cr, true); });
  add(1474, 1469, 8, 8, kFrozenKey2, "frozen-land floor patch: trodden snow",
      [](cairo_t* cr) { SnowPatch(cr, false); });
  // the landmarks' rocks
  static const int kRocks[4][2] = {{1266, 1267}, {1318, 1319}, {1366, 1367}, {1414, 1415}};
  static const char* const kRockRoles[4] = {"rock thrown in the forest", "rock thrown in the swamp",
                                            "rock thrown in the countryside", "rock thrown in the frozen land"};
  // The rocks go through Opaque and carry no key colour. The lambda captures a by value, so each
  // draw function keeps its own area index after the loop ends.
  for (int a = 0; a < 4; ++a)
    out.push_back(Opaque(kRocks[a][0], kRocks[a][1], 8, 8, kRockRoles[a], [a](cairo_t* cr) { ThrownRock(cr, a); }));
}

}  // namespace artgen::field
