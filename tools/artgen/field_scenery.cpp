// The grounds of the four areas and the scenery strips framing the field.
//
// The four strips of an area are windows onto one 320x320 scene with the
// 144x128 field at (88, 88), so that they join wherever the play screen puts
// them side by side: top (40, 0) 240x88, bottom (40, 216) 240x104, left
// (0, 40) 88x240 and right (232, 40) 88x240.
#include <algorithm>
#include <string>

#include "tools/artgen/field_draw.h"

namespace artgen::field {
namespace {

// The field's rectangle inside the 320x320 scene, the same 144x128 size that DrawGround paints.
// NearHole, Border and DrawScene's clip all measure from it, so changing one value moves the hole
// for all three.
constexpr double kHoleX = 88, kHoleY = 88, kHoleW = 144, kHoleH = 128;

// ---- decorations shared by the scenes

void Tree(cairo_t* cr, double x, double y, double r, Rgb leaf, Rgb trunk, Rgb ink) {
  // The trunk is drawn first so the crown circles cover its top. (x, y) sits inside the trunk,
  // which runs from y - 0.3r down to y + 0.65r. For r = 10 the crown reaches y - 15.5, the top of
  // the 8-radius circle centred at y - 7.5.
  RoundRect(cr, x - r * 0.22, y - r * 0.3, r * 0.44, r * 0.95, r * 0.1);
  Outlined(cr, trunk, ink, 1.0);
  // The three crown circles are built into one path and handed to a single Outlined call, so they
  // are treated as one shape.
  Circle(cr, x, y - r * 0.75, r * 0.8);
  Circle(cr, x - r * 0.62, y - r * 0.3, r * 0.6);
  Circle(cr, x + r * 0.62, y - r * 0.3, r * 0.6);
  Outlined(cr, leaf, ink, 1.0);
  // Two lighter blobs at the upper left and one darker blob at the right are filled without ink,
  // so they read as shading on the crown.
  Circle(cr, x - r * 0.3, y - r * 1.0, r * 0.35);
  Circle(cr, x - r * 0.75, y - r * 0.45, r * 0.22);
  Set(cr, Light(leaf, 0.22));
  cairo_fill(cr);
  Circle(cr, x + r * 0.35, y - r * 0.2, r * 0.3);
  Set(cr, Dark(leaf, 0.15));
  cairo_fill(cr);
}

// Three triangular tiers are drawn from the bottom up, each higher and narrower. For r = 10 the
// bases sit at y - 2.5, y - 8 and y - 13.5, with half-widths 8.5, 6.5 and 4.5, and each tier is
// 8.5 tall. Drawing the bottom tier first lets each upper tier cover the tip of the one below.
void Pine(cairo_t* cr, double x, double y, double r, Rgb leaf, Rgb snow, bool snowy, Rgb ink) {
  FillRect(cr, x - r * 0.15, y - r * 0.2, r * 0.3, r * 0.5, Rgb{100, 60, 30});
  for (int i = 0; i < 3; ++i) {
    double ty = y - r * (0.25 + 0.55 * i), hw = r * (0.85 - 0.2 * i);
    Poly(cr, {x, ty - r * 0.85, x + hw, ty, x - hw, ty});
    Outlined(cr, leaf, ink, 1.0);
    // Snowy pines get a ragged cap in the snow colour on each tier. The others get a lighter
    // streak down the left side instead, so snow is ignored when snowy is false.
    if (snowy) {
      Poly(cr, {x, ty - r * 0.85, x + hw * 0.45, ty - r * 0.45, x + hw * 0.15, ty - r * 0.35, x - hw * 0.2,
                ty - r * 0.5, x - hw * 0.45, ty - r * 0.45});
      Set(cr, snow);
      cairo_fill(cr);
    } else {
      Poly(cr, {x, ty - r * 0.8, x - hw * 0.7, ty - r * 0.1, x - hw * 0.2, ty - r * 0.15});
      Set(cr, Light(leaf, 0.18));
      cairo_fill(cr);
    }
  }
}

void Bush(cairo_t* cr, double x, double y, double r, Rgb leaf, Rgb ink, Rgb berry) {
  Circle(cr, x - r * 0.5, y, r * 0.6);
  Circle(cr, x + r * 0.5, y, r * 0.6);
  Circle(cr, x, y - r * 0.4, r * 0.7);
  Outlined(cr, leaf, ink, 1.0);
  Circle(cr, x - r * 0.25, y - r * 0.6, r * 0.25);
  Set(cr, Light(leaf, 0.25));
  cairo_fill(cr);
  // Berries are drawn only when berry's red component is not negative. Their coordinates are
  // rounded so each 1x1 dot covers a whole pixel.
  if (berry.r >= 0) {
    FillRect(cr, std::round(x - r * 0.4), std::round(y - r * 0.1), 1, 1, berry);
    FillRect(cr, std::round(x + r * 0.3), std::round(y - r * 0.35), 1, 1, berry);
    FillRect(cr, std::round(x + r * 0.1), std::round(y + r * 0.2), 1, 1, berry);
  }
}

void Rock(cairo_t* cr, double x, double y, double r, Rgb stone, Rgb ink) {
  // The rock has a flat base on y and a dome built from two Bezier curves that leans slightly
  // right. The ellipse after it is a highlight on the upper left.
  cairo_move_to(cr, x - r, y);
  cairo_curve_to(cr, x - r, y - r * 0.9, x - r * 0.2, y - r * 1.1, x + r * 0.3, y - r * 0.9);
  cairo_curve_to(cr, x + r, y - r * 0.7, x + r * 1.05, y - r * 0.2, x + r, y);
  cairo_close_path(cr);
  Outlined(cr, stone, ink, 1.0);
  Ellipse(cr, x - r * 0.3, y - r * 0.6, r * 0.35, r * 0.2);
  Set(cr, Light(stone, 0.35));
  cairo_fill(cr);
}

void Flower(cairo_t* cr, double x, double y, Rgb petal) {
  // Rounding first keeps the plus-shaped petals, the stem and the centre pixel on whole pixels.
  // The flower spans x - 1 to x + 1 and y - 1 to y + 2.
  x = std::round(x);
  y = std::round(y);
  FillRect(cr, x, y + 1, 1, 2, Rgb{40, 110, 40});
  FillRect(cr, x - 1, y, 3, 1, petal);
  FillRect(cr, x, y - 1, 1, 3, petal);
  FillRect(cr, x, y, 1, 1, Rgb{255, 220, 60});
}

void Mushroom(cairo_t* cr, double x, double y, Rgb ink) {
  // The stalk is drawn first, then the cap as the upper half-disc, so the cap overlaps the stalk
  // top. Angles pi to 2 pi point up because cairo's y grows downward.
  RoundRect(cr, x - 1.2, y - 3, 2.4, 3.5, 0.8);
  Outlined(cr, Rgb{240, 230, 210}, ink, 0.8);
  cairo_arc(cr, x, y - 2.8, 3.0, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  Outlined(cr, Rgb{210, 40, 30}, ink, 0.8);
  FillRect(cr, std::round(x - 1.5), std::round(y - 5), 1, 1, Rgb{255, 255, 255});
}

void Reeds(cairo_t* cr, double x, double y, double h, Rgb ink) {
  // Three stalks stand 2.2 apart at i = -1, 0 and 1. The outer two are 2 px shorter, lean outward
  // by 0.8 and carry brown heads, while the middle one has no head.
  for (int i = -1; i <= 1; ++i) {
    double bx = x + i * 2.2, top = y - h + std::abs(i) * 2;
    Line(cr, bx, y, bx + i * 0.8, top, Rgb{90, 130, 50}, 1.0);
    if (i != 0) {
      RoundRect(cr, bx + i * 0.8 - 1.0, top, 2.0, 4.0, 1.0);
      Outlined(cr, Rgb{120, 70, 30}, ink, 0.5);
    }
  }
  Line(cr, x - 3, y, x - 5, y - h * 0.5, Rgb{110, 150, 60}, 1.0);
  Line(cr, x + 3, y, x + 5.5, y - h * 0.55, Rgb{110, 150, 60}, 1.0);
}

void LilyPad(cairo_t* cr, double x, double y, double r, Rgb ink) {
  // The path starts at the centre and arcs from 0.4 to 2 pi - 0.1 radians. Closing back to the
  // centre cuts a wedge out of the pad on the right.
  cairo_move_to(cr, x, y);
  cairo_arc(cr, x, y, r, 0.4, 2 * M_PI - 0.1);
  cairo_close_path(cr);
  Outlined(cr, Rgb{70, 150, 60}, ink, 0.8);
  Circle(cr, x - r * 0.3, y - r * 0.3, r * 0.3);
  Set(cr, Rgb{110, 185, 90});
  cairo_fill(cr);
}

void DeadTree(cairo_t* cr, double x, double y, double r, Rgb ink) {
  Rgb bark{96, 84, 62};
  // One polygon traces a trunk that splits into a left and a right branch. The flat ellipse at the
  // foot is drawn after it, so it overlaps the trunk base.
  Poly(cr, {x - r * 0.3, y, x - r * 0.15, y - r * 1.2, x - r * 0.6, y - r * 1.8, x - r * 0.45, y - r * 1.9, x,
            y - r * 1.45, x + r * 0.5, y - r * 2.0, x + r * 0.62, y - r * 1.9, x + r * 0.15, y - r * 1.25,
            x + r * 0.3, y});
  Outlined(cr, bark, ink, 1.0);
  Ellipse(cr, x, y, r * 0.55, r * 0.18);
  Outlined(cr, Dark(bark, 0.2), ink, 0.8);
}

void HayBale(cairo_t* cr, double x, double y, double r, Rgb ink) {
  Rgb hay{230, 190, 80};
  RoundRect(cr, x - r, y - r * 1.1, r * 2, r * 1.1, r * 0.35);
  Outlined(cr, hay, ink, 1.0);
  // Three vertical ties cross the bale at -0.45r, 0 and 0.45r, then a 1-pixel light line runs
  // along the top.
  for (double f : {-0.45, 0.0, 0.45}) Line(cr, x + r * f, y - r * 1.0, x + r * f, y - r * 0.1, Dark(hay, 0.2), 0.6);
  FillRect(cr, x - r * 0.8, y - r * 0.95, r * 1.6, 1, Light(hay, 0.35));
}

void Sunflower(cairo_t* cr, double x, double y, Rgb ink) {
  Line(cr, x, y, x, y - 7, Rgb{60, 130, 40}, 1.0);
  // Eight petals sit at 45-degree steps on a 2.4 ring around the head centre (x, y - 8) and are
  // outlined together. The brown disc is then drawn on top of them.
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    Circle(cr, x + 2.4 * std::cos(a), y - 8 + 2.4 * std::sin(a), 1.2);
  }
  Outlined(cr, Rgb{250, 200, 30}, ink, 0.6);
  Circle(cr, x, y - 8, 1.5);
  Set(cr, Rgb{110, 60, 20});
  cairo_fill(cr);
}

void IceRock(cairo_t* cr, double x, double y, double r, Rgb ink) {
  // A five-point ice chunk, with a pale facet laid over its upper left.
  Poly(cr, {x - r, y, x - r * 0.7, y - r * 0.8, x - r * 0.1, y - r * 1.3, x + r * 0.6, y - r * 0.9, x + r, y});
  Outlined(cr, Rgb{170, 215, 240}, ink, 1.0);
  Poly(cr, {x - r * 0.7, y - r * 0.8, x - r * 0.1, y - r * 1.3, x - r * 0.1, y - r * 0.4});
  Set(cr, Rgb{235, 248, 255});
  cairo_fill(cr);
}

void Snowman(cairo_t* cr, double x, double y, double r, Rgb ink) {
  // The body has radius r with its base on y, and the head has radius 0.7r centred at y - 2.3r.
  // The eyes and nose are rounded to single pixels.
  Circle(cr, x, y - r, r);
  Circle(cr, x, y - r * 2.3, r * 0.7);
  Outlined(cr, Rgb{248, 252, 255}, ink, 1.0);
  FillRect(cr, std::round(x - 1), std::round(y - r * 2.45), 1, 1, ink);
  FillRect(cr, std::round(x + 1), std::round(y - r * 2.45), 1, 1, ink);
  FillRect(cr, std::round(x), std::round(y - r * 2.2), 2, 1, Rgb{240, 120, 20});
}

// ---- the grounds

void Mottle(cairo_t* cr, Rng& rng, double w, double h, int n, Rgb a, Rgb b, double rmin, double rmax) {
  // Each blob takes five draws in a fixed order: x, y, radius, squash and colour. With the same
  // seed the same blobs come out, and changing n shifts every later draw the caller makes from
  // rng. Each blob is a or b with even odds at 55% opacity, so overlaps build soft patches.
  for (int i = 0; i < n; ++i) {
    double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(rmin, rmax);
    Ellipse(cr, x, y, r, r * rng.Range(0.5, 0.9));
    Set(cr, rng.Unit() < 0.5 ? a : b, 0.55);
    cairo_fill(cr);
  }
}

void Tuft(cairo_t* cr, double x, double y, Rgb c) {
  // Three pixels form a small V, rounded so they fall on whole pixels.
  x = std::round(x);
  y = std::round(y);
  FillRect(cr, x, y, 1, 1, c);
  FillRect(cr, x + 2, y, 1, 1, c);
  FillRect(cr, x + 1, y + 1, 1, 1, c);
}

}  // namespace

void DrawGround(cairo_t* cr, int area) {
  const AreaLook& a = Look(area);
  const double w = 144, h = 128;
  FillRect(cr, 0, 0, w, h, a.ground);
  // Seeding with 101 + area gives each area its own ground that comes out the same on every run.
  // DrawScene paints this same ground into its hole.
  Rng rng(101 + area);
  Mottle(cr, rng, w, h, 26, a.groundDark, a.groundLight, 8, 18);
  switch (area) {
    case 0:  // forest: grass tufts and a few flowers
      for (int i = 0; i < 70; ++i) Tuft(cr, rng.Range(0, w), rng.Range(0, h), Dark(a.ground, 0.25));
      for (int i = 0; i < 30; ++i) Tuft(cr, rng.Range(0, w), rng.Range(0, h), a.groundLight);
      // Flowers are kept 3 px from the edges because Flower reaches 1 px left, right and up from
      // its point and 2 px down.
      for (int i = 0; i < 7; ++i)
        Flower(cr, rng.Range(3, w - 3), rng.Range(3, h - 3), i % 2 ? Rgb{255, 255, 255} : Rgb{250, 230, 90});
      break;
    case 1:  // swamp: teal puddles in olive mud
      // Each puddle is drawn in three layers: a darker rim one pixel larger than the water, the
      // teal water, then a pale glint toward its upper left.
      for (int i = 0; i < 9; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(5, 11);
        Ellipse(cr, x, y, r + 1, r * 0.55 + 1);
        Set(cr, Dark(a.ground, 0.2));
        cairo_fill(cr);
        Ellipse(cr, x, y, r, r * 0.55);
        Set(cr, Rgb{72, 124, 112});
        cairo_fill(cr);
        Ellipse(cr, x - r * 0.3, y - r * 0.15, r * 0.35, r * 0.12);
        Set(cr, Rgb{110, 160, 148});
        cairo_fill(cr);
      }
      for (int i = 0; i < 60; ++i) {
        double x = std::round(rng.Range(0, w)), y = std::round(rng.Range(0, h));
        // Two specks in three are dark mud, and every third is a light one.
        FillRect(cr, x, y, 1, 1, i % 3 ? Dark(a.ground, 0.25) : a.groundLight);
      }
      for (int i = 0; i < 25; ++i) Tuft(cr, rng.Range(0, w), rng.Range(0, h), Rgb{96, 130, 56});
      break;
    case 2:  // countryside: dry earth, straw and pebbles
      // Straw is drawn as 2x1 dashes. The pebbles below are a dark pixel with a light one to its
      // right.
      for (int i = 0; i < 60; ++i) {
        double x = std::round(rng.Range(0, w)), y = std::round(rng.Range(0, h));
        FillRect(cr, x, y, 2, 1, Rgb{222, 190, 110});
      }
      for (int i = 0; i < 30; ++i) {
        double x = std::round(rng.Range(0, w)), y = std::round(rng.Range(0, h));
        FillRect(cr, x, y, 1, 1, Rgb{120, 84, 50});
        FillRect(cr, x + 1, y, 1, 1, Rgb{196, 170, 140});
      }
      for (int i = 0; i < 20; ++i) Tuft(cr, rng.Range(0, w), rng.Range(0, h), Rgb{130, 150, 60});
      break;
    default:  // frozen land: ice with drifts, cracks and sparkles
      // Drifts are flat ellipses 40% as tall as they are wide, drawn at 80% opacity.
      for (int i = 0; i < 12; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(6, 14);
        Ellipse(cr, x, y, r, r * 0.4);
        Set(cr, Rgb{200, 226, 244}, 0.8);
        cairo_fill(cr);
      }
      // Each crack is a three-segment random walk from a random start, stroked 0.8 wide. Each step
      // moves up to 6 px across and up to 5 px up or down.
      for (int i = 0; i < 10; ++i) {
        double x = rng.Range(0, w), y = rng.Range(0, h);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 3; ++k) {
          x += rng.Range(-6, 6);
          y += rng.Range(-5, 5);
          cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 0.8);
        Set(cr, Rgb{176, 212, 236});
        cairo_stroke(cr);
      }
      for (int i = 0; i < 30; ++i)
        FillRect(cr, std::round(rng.Range(0, w)), std::round(rng.Range(0, h)), 1, 1, Rgb{240, 250, 255});
      break;
  }
}

namespace {

// One scenery item placed by DrawScene. (x, y) is its foot, kind (0 to 9) picks what DrawDeco
// draws for the area, and r (9 to 14) scales it.
struct Deco {
  double x, y;
  int kind;
  double r;
};

// Returns true when the point lies strictly inside the hole grown by margin on all sides. With
// margin 4 that is x in (84, 236) and y in (84, 220).
bool NearHole(double x, double y, double margin) {
  return x > kHoleX - margin && x < kHoleX + kHoleW + margin && y > kHoleY - margin &&
         y < kHoleY + kHoleH + margin;
}

void Border(cairo_t* cr, int area) {
  // kFrame has one entry per area, so area must be 0 to 3 here, as it must for kBase in SceneBase.
  static const Rgb kFrame[4] = {{130, 86, 44}, {84, 76, 52}, {196, 150, 86}, {176, 214, 236}};
  const AreaLook& a = Look(area);
  Rgb f = kFrame[area];
  // Under the even-odd rule, an outer and an inner rectangle fill only the ring between them. This
  // first pair gives a 5-px ink ring around the hole. The pair at 300 gives the 3-px frame band
  // from 4 px out to 1 px out, leaving a 1-px ink line on each side of the band.
  cairo_rectangle(cr, kHoleX - 5, kHoleY - 5, kHoleW + 10, kHoleH + 10);
  cairo_rectangle(cr, kHoleX, kHoleY, kHoleW, kHoleH);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Set(cr, a.ink);
  cairo_fill(cr);
  cairo_rectangle(cr, kHoleX - 4, kHoleY - 4, kHoleW + 8, kHoleH + 8);
  cairo_rectangle(cr, kHoleX - 1, kHoleY - 1, kHoleW + 2, kHoleH + 2);
  Set(cr, f);
  cairo_fill(cr);
  // Top light edge and bottom shade on the frame band.
  FillRect(cr, kHoleX - 4, kHoleY - 4, kHoleW + 8, 1, Light(f, 0.35));
  FillRect(cr, kHoleX - 4, kHoleY - 4, 1, kHoleH + 8, Light(f, 0.2));
  FillRect(cr, kHoleX - 4, kHoleY + kHoleH + 3, kHoleW + 8, 1, Dark(f, 0.3));
  FillRect(cr, kHoleX + kHoleW + 3, kHoleY - 4, 1, kHoleH + 8, Dark(f, 0.25));
  // Joints along the band, as planks, logs, stones or ice blocks.
  Rgb joint = Dark(f, 0.35);
  // Joints are spaced 20 px apart, starting 10 px in. The top ones fall at x 98, 118 and so on up
  // to 218, and the bottom ones sit 10 px later so the two rows are staggered. Each joint is 3 px
  // long, spanning the band's depth.
  for (double x = kHoleX + 10; x < kHoleX + kHoleW; x += 20) {
    FillRect(cr, std::round(x), kHoleY - 4, 1, 3, joint);
    FillRect(cr, std::round(x + 10), kHoleY + kHoleH + 1, 1, 3, joint);
  }
  // The side joints follow the same pattern, with the right column shifted 10 px down from the
  // left.
  for (double y = kHoleY + 10; y < kHoleY + kHoleH; y += 20) {
    FillRect(cr, kHoleX - 4, std::round(y), 3, 1, joint);
    FillRect(cr, kHoleX + kHoleW + 1, std::round(y + 10), 3, 1, joint);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Re-inks the 1-px ring just inside the band, along the hole's edge, after the band details are
  // in place.
  cairo_rectangle(cr, kHoleX - 1, kHoleY - 1, kHoleW + 2, kHoleH + 2);
  cairo_rectangle(cr, kHoleX, kHoleY, kHoleW, kHoleH);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Set(cr, a.ink);
  cairo_fill(cr);
  // The fill rule is part of the cairo context's state. It is set back to winding so later fills
  // on this context do not treat overlapping subpaths as holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void SceneBase(cairo_t* cr, int area, Rng& rng) {
  static const Rgb kBase[4] = {{52, 110, 48}, {54, 104, 96}, {168, 150, 70}, {220, 236, 246}};
  // The area's base colour covers the whole 320x320 scene. Every random draw here comes from the
  // caller's rng, so where DrawScene places decorations afterwards depends on how many draws this
  // function makes.
  Rgb base = kBase[area];
  FillRect(cr, 0, 0, 320, 320, base);
  switch (area) {
    case 0:
      Mottle(cr, rng, 320, 320, 90, Dark(base, 0.15), Light(base, 0.1), 10, 24);
      for (int i = 0; i < 220; ++i) Tuft(cr, rng.Range(0, 320), rng.Range(0, 320), Dark(base, 0.3));
      break;
    case 1:
      // Water, with mud islands and their darker banks.
      Mottle(cr, rng, 320, 320, 40, Dark(base, 0.1), Light(base, 0.08), 10, 22);
      // Each island is drawn in three layers: a dark bank 1.5 px larger and shifted 1.5 px down,
      // the mud, then a lighter patch toward its upper left.
      for (int i = 0; i < 34; ++i) {
        double x = rng.Range(0, 320), y = rng.Range(0, 320), r = rng.Range(12, 26);
        Ellipse(cr, x, y + 1.5, r + 1.5, r * 0.6 + 1.5);
        Set(cr, Rgb{40, 62, 40});
        cairo_fill(cr);
        Ellipse(cr, x, y, r, r * 0.6);
        Set(cr, Rgb{104, 112, 58});
        cairo_fill(cr);
        Ellipse(cr, x - r * 0.2, y - r * 0.15, r * 0.6, r * 0.3);
        Set(cr, Rgb{122, 128, 70});
        cairo_fill(cr);
      }
      // Light 3x1 ripples are scattered over the water.
      for (int i = 0; i < 80; ++i) {
        double x = std::round(rng.Range(0, 320)), y = std::round(rng.Range(0, 320));
        FillRect(cr, x, y, 3, 1, Light(base, 0.2));
      }
      break;
    case 2:
      // A patchwork of wheat, ploughed earth and meadow.
      for (int gy = 0; gy < 320; gy += 40) {
        // Rows are 40 px tall and patches 56 px wide. Odd rows start at x = -20 so the patches
        // stagger like bricks; row gy = 40, for example, has patches at -20, 36 and 92. Each patch
        // fills 54x38, leaving a 1-px gap.
        for (int gx = -20 * ((gy / 40) % 2); gx < 320; gx += 56) {
          // kind indexes kPatch, so 0 is wheat, 1 ploughed earth and 2 meadow.
          int kind = rng.Int(3);
          static const Rgb kPatch[3] = {{226, 190, 86}, {160, 104, 56}, {150, 160, 66}};
          Rgb c = kPatch[kind];
          cairo_rectangle(cr, gx + 1, gy + 1, 54, 38);
          Set(cr, c);
          cairo_fill(cr);
          // Furrows run every 4 px, and ploughed earth gets the darker ones. Wheat patches also
          // get 12 light 1x2 ears.
          for (int ry = gy + 4; ry < gy + 38; ry += 4)
            FillRect(cr, gx + 2, ry, 52, 1, kind == 1 ? Dark(c, 0.25) : Dark(c, 0.1));
          if (kind == 0)
            for (int k = 0; k < 12; ++k)
              FillRect(cr, std::round(gx + rng.Range(3, 52)), std::round(gy + rng.Range(3, 36)), 1, 2, Light(c, 0.4));
        }
      }
      // Hedge lines between the patches.
      for (int gy = 0; gy < 320; gy += 40) FillRect(cr, 0, gy - 1, 320, 2, Rgb{110, 120, 50});
      break;
    default:
      // The frozen scene is built in three passes: mottled snow, then 14 frozen ponds each with a
      // glint, then 120 white sparkles.
      Mottle(cr, rng, 320, 320, 60, Rgb{200, 222, 240}, Rgb{244, 250, 255}, 10, 26);
      for (int i = 0; i < 14; ++i) {
        double x = rng.Range(0, 320), y = rng.Range(0, 320), r = rng.Range(10, 22);
        Ellipse(cr, x, y, r, r * 0.5);
        Outlined(cr, Rgb{150, 200, 232}, Rgb{120, 170, 210}, 0.5);
        Ellipse(cr, x - r * 0.3, y - r * 0.1, r * 0.4, r * 0.12);
        Set(cr, Rgb{210, 236, 250});
        cairo_fill(cr);
      }
      for (int i = 0; i < 120; ++i)
        FillRect(cr, std::round(rng.Range(0, 320)), std::round(rng.Range(0, 320)), 1, 1, Rgb{255, 255, 255});
      break;
  }
}

void DrawDeco(cairo_t* cr, int area, const Deco& d, Rng& rng) {
  // Maps kind to a decoration for each area. In the forest, kinds 0 to 5 are broadleaf trees whose
  // leaf shade alternates with kind's parity, 6 and 7 are pines, 8 is a berry bush and 9 is a
  // mushroom beside a flower. Sizes scale with d.r, except the snowman's fixed 3.5 and the
  // sunflower, mushroom and flower, which take no size.
  const Rgb ink = Look(area).ink;
  switch (area) {
    case 0:
      if (d.kind < 6)
        Tree(cr, d.x, d.y, d.r, d.kind % 2 ? Rgb{40, 120, 44} : Rgb{62, 140, 50}, Rgb{110, 70, 34}, ink);
      else if (d.kind < 8)
        Pine(cr, d.x, d.y, d.r * 0.9, Rgb{30, 96, 50}, Rgb{}, false, ink);
      else if (d.kind == 8)
        Bush(cr, d.x, d.y, d.r * 0.5, Rgb{70, 150, 56}, ink, Rgb{220, 40, 60});
      else {
        Mushroom(cr, d.x - 3, d.y, ink);
        // This is the only draw from rng while decorations are painted, so each kind-9 item's
        // colour depends on how many came before it.
        Flower(cr, d.x + 4, d.y - 2, rng.Unit() < 0.5 ? Rgb{255, 255, 255} : Rgb{250, 220, 80});
      }
      break;
    case 1:
      if (d.kind < 4)
        Reeds(cr, d.x, d.y, d.r * 0.9, ink);
      else if (d.kind < 6)
        LilyPad(cr, d.x, d.y, d.r * 0.35, ink);
      else if (d.kind < 8)
        DeadTree(cr, d.x, d.y, d.r * 0.7, ink);
      else
        Bush(cr, d.x, d.y, d.r * 0.5, Rgb{80, 120, 50}, ink, Rgb{200, 60, 40});
      break;
    case 2:
      if (d.kind < 4)
        Tree(cr, d.x, d.y, d.r, d.kind % 2 ? Rgb{120, 150, 50} : Rgb{170, 150, 50}, Rgb{120, 74, 36}, ink);
      else if (d.kind < 6)
        HayBale(cr, d.x, d.y, d.r * 0.5, ink);
      else if (d.kind < 8)
        Sunflower(cr, d.x, d.y, ink);
      else
        Bush(cr, d.x, d.y, d.r * 0.45, Rgb{110, 140, 50}, ink, Rgb{230, 60, 40});
      break;
    default:
      if (d.kind < 6)
        Pine(cr, d.x, d.y, d.r, Rgb{40, 100, 80}, Rgb{245, 250, 255}, true, ink);
      else if (d.kind < 8)
        IceRock(cr, d.x, d.y, d.r * 0.5, ink);
      else if (d.kind == 8)
        Snowman(cr, d.x, d.y, 3.5, ink);
      else
        Rock(cr, d.x, d.y, d.r * 0.4, Rgb{150, 160, 176}, ink);
      break;
  }
}

void DrawScene(cairo_t* cr, int area) {
  // The fixed seed 7001 + 17 * area makes every call paint the identical scene. That is what lets
  // the four strips, each drawn by a separate call, join up.
  Rng rng(7001 + 17 * area);
  SceneBase(cr, area, rng);
  std::vector<Deco> decos;
  // A 21-px grid from -10 to 340 gives 17 by 17 cells. Each cell holds one item jittered within
  // it, so items also straddle the scene's edges.
  const double step = 21;
  for (double gy = -10; gy < 340; gy += step) {
    for (double gx = -10; gx < 340; gx += step) {
      Deco d{gx + rng.Range(0, step), gy + rng.Range(0, step), rng.Int(10), rng.Range(9, 14)};
      // An item is dropped if its foot (y + 0.2r) lies within 4 px of the hole or its top (y -
      // 1.5r) within 2 px, so nothing stands in or hangs over the field. For example, an item with
      // r = 10 at (100, 70) has its foot at 72 and its top at 55. Both lie above 84 and 86, so the
      // item is kept.
      if (!NearHole(d.x, d.y + d.r * 0.2, 4) && !NearHole(d.x, d.y - d.r * 1.5, 2)) decos.push_back(d);
    }
  }
  // Sorting by foot y paints farther items first, so nearer ones overlap them. stable_sort keeps
  // grid order among items with equal y.
  std::stable_sort(decos.begin(), decos.end(), [](const Deco& a, const Deco& b) { return a.y < b.y; });
  for (const Deco& d : decos) DrawDeco(cr, area, d, rng);
  // The ground is drawn translated to the hole's corner and clipped to the hole. save/restore
  // drops both the translation and the clip before the frame goes on top.
  cairo_save(cr);
  cairo_translate(cr, kHoleX, kHoleY);
  cairo_rectangle(cr, 0, 0, kHoleW, kHoleH);
  cairo_clip(cr);
  DrawGround(cr, area);
  cairo_restore(cr);
  Border(cr, area);
}

void DrawBand(cairo_t* cr) {
  // A wooden sign board wreathed in leaves, the width of the field.
  Rgb ink{40, 26, 14};
  // A dark green vertical gradient fills the space behind the board. Destroying the pattern after
  // the fill releases this code's reference, while cairo keeps its own for as long as the pattern
  // is the source.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 48);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.20, 0.42, 0.20);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.30, 0.14);
  cairo_rectangle(cr, 0, 0, 144, 48);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Rgb wood{176, 120, 64};
  RoundRect(cr, 10, 9, 124, 30, 4);
  Outlined(cr, wood, ink, 1.0);
  // Plank seams run at y 17, 25 and 33. A light top edge follows, then four bolts at x 16 or 128
  // and y 13 or 35.
  for (int y = 17; y < 38; y += 8) FillRect(cr, 11, y, 122, 1, Dark(wood, 0.25));
  FillRect(cr, 12, 10, 120, 1, Light(wood, 0.35));
  for (double x : {16.0, 128.0})
    for (double y : {13.0, 35.0}) {
      Circle(cr, x, y, 1.3);
      Set(cr, Rgb{90, 90, 100});
      cairo_fill(cr);
    }
  Rng rng(4242);
  // 26 leaves spread over x 4 to 140, alternating between the top edge (y about 8) and the bottom
  // edge (about 40) with a sine wobble of 3 px. Each leaf is turned by up to 1 radian, and
  // save/restore undoes the turn before the next leaf.
  for (int i = 0; i < 26; ++i) {
    double t = i / 25.0;
    double x = 4 + t * 136, y = (i % 2 ? 8 : 40) + std::sin(t * 12) * 3;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.Range(-1, 1));
    Ellipse(cr, 0, 0, 3.5, 1.8);
    Outlined(cr, i % 3 ? Rgb{70, 150, 56} : Rgb{100, 176, 70}, Rgb{20, 60, 20}, 0.6);
    cairo_restore(cr);
  }
  // Six flowers are placed 23 px apart from x 14, alternating pink on the top edge and white on
  // the bottom.
  for (int i = 0; i < 6; ++i) Flower(cr, 14 + i * 23, i % 2 ? 6 : 42, i % 2 ? Rgb{255, 120, 160} : Rgb{255, 255, 255});
}

}  // namespace

void AddScenery(std::vector<Picture>& out, std::vector<BesideFile>& files) {
  // For each area this adds four BesideFile strips named Pista<area+1>_<side>, then that area's
  // ground picture. The band picture is added once, last.
  static const char* const kNames[4] = {"forest", "swamp", "countryside", "frozen land"};
  static const int kGround[4][2] = {{1191, 1192}, {1201, 1202}, {1211, 1212}, {1221, 1222}};
  struct Strip {
    const char* side;
    int x, y, w, h;
  };
  static const Strip kStrips[4] = {
      {"Down", 40, 216, 240, 104}, {"Left", 0, 40, 88, 240}, {"Right", 232, 40, 88, 240}, {"Up", 40, 0, 240, 88}};
  for (int area = 0; area < 4; ++area) {
    for (const Strip& s : kStrips) {
      // The strip's origin is copied into locals so the drawing callback can capture it by value.
      int sx = s.x, sy = s.y;
      files.push_back(BesideFile{"Pista" + std::to_string(area + 1) + "_" + s.side, s.w, s.h,
                                 std::string(kNames[area]) + " scenery " + s.side + " of the field",
                                 [area, sx, sy](cairo_t* cr) {
                                   // Shifting by minus the strip's origin puts that window of the
                                   // scene at the canvas origin. For example, the right strip
                                   // translates by (-232, -40), so scene x 232 to 320 lands on 0
                                   // to 88 of its 88-px-wide canvas. Each strip redraws the whole
                                   // scene and uses only its window.
                                   cairo_translate(cr, -sx, -sy);
                                   DrawScene(cr, area);
                                 }});
    }
    // The ground picture is opaque and 144x128, drawn by the same DrawGround that paints the field
    // inside the scene.
    out.push_back(Opaque(kGround[area][0], kGround[area][1], 144, 128,
                         std::string(kNames[area]) + " ground under the field",
                         [area](cairo_t* cr) { DrawGround(cr, area); }));
  }
  out.push_back(Opaque(1130, 1129, 144, 48, "a decorative band as wide as the field (not drawn by the game)", DrawBand));
}

}  // namespace artgen::field
