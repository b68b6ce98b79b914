// Fruits, bonus items and the pictures of the status strip under the field.
#include <string>

#include "tools/artgen/field_draw.h"

namespace artgen::field {
namespace {

// Shared colours of this file. kInk is the usual outline, while the gem, the reduce-size badge and
// the letter item pass their own darker outline colours to Outlined instead.
const Rgb kInk{40, 20, 16};
const Rgb kWhite{255, 255, 255};
const Rgb kLeaf{60, 170, 50};
const Rgb kStem{110, 70, 30};

// Outline width of the 8-pixel sprites: one pixel on the 240 class, a
// slightly finer line on the 480 class.
double Ink(cairo_t* cr) { return ClassScale(cr) < 1.5 ? 1.0 : 0.75; }

// On the 240 class the 8-pixel sprites are drawn pixel by pixel; the shapes
// below them are the 480-class drawing.
bool Small(cairo_t* cr) { return ClassScale(cr) < 1.5; }

// A one-unit white square. It is a single pixel on the 240 class and a 2x2 block on the 480 class,
// where one unit is two device pixels.
void Highlight(cairo_t* cr, double x, double y) { FillRect(cr, x, y, 1, 1, kWhite); }

// Adds a closed leaf path from (x, y) to the tip (x+dx, y+dy). The first curve bows one unit above
// the tip's height and the return curve 0.6 below it. The caller then fills or outlines the path.
void Leaf(cairo_t* cr, double x, double y, double dx, double dy) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + dx * 0.3, y + dy - 1.0, x + dx - 0.6, y + dy - 0.4, x + dx, y + dy);
  cairo_curve_to(cr, x + dx - 0.6, y + dy + 0.6, x + dx * 0.3, y + dy + 0.6, x, y);
  cairo_close_path(cr);
}

// On the 240 class the 8x8 rows are painted directly and the function returns early. With sparkle,
// a pale pixel then goes at (0, 0), a corner the rows leave transparent.
void Apple(cairo_t* cr, Rgb body, bool sparkle) {
  if (Small(cr)) {
    Rgb d = Dark(body, 0.3);
    Pixels(cr, 0, 0, {"....sgg.", ".kkkskk.", "krwrrrrk", "krrrrrrk", "krrrrrdk", "krrrrddk", ".krrddk.", "..kkkk.."},
           {{'k', kInk}, {'s', kStem}, {'g', kLeaf}, {'r', body}, {'d', d}, {'w', kWhite}});
    if (sparkle) FillRect(cr, 0, 0, 1, 1, Rgb{255, 250, 200});
    return;
  }
  double k = Ink(cr);
  // The stem is drawn before the body, so the body's outline covers its lower end and only the tip
  // above the apple shows.
  Line(cr, 4.2, 3.2, 4.9, 1.3, kStem, 1.0);
  Leaf(cr, 4.6, 2.0, 2.0, -0.6);
  Outlined(cr, kLeaf, kInk, k * 0.5);
  // Both circles sit on one path, so Outlined strokes both and then fills their union. The fill
  // covers the inner part of the stroke where the circles overlap, leaving one outline with no
  // seam down the middle.
  Circle(cr, 3.1, 4.9, 2.1);
  Circle(cr, 4.9, 4.9, 2.1);
  Outlined(cr, body, kInk, k);
  Ellipse(cr, 4.9, 5.6, 1.3, 1.0);
  Set(cr, Dark(body, 0.18));
  cairo_fill(cr);
  Highlight(cr, 2, 4);
  if (sparkle) FillRect(cr, 2, 5, 1, 1, Light(body, 0.6));
}

void Cherries(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {"....ggg.", "...g.g..", "..g.kkk.", ".kkkrwrk", "krwrkrrk", "krrrkrdk", "krdrkkk.", ".kkk...."},
           {{'k', kInk}, {'g', Rgb{70, 130, 30}}, {'r', Rgb{210, 20, 40}}, {'d', Rgb{140, 10, 25}}, {'w', kWhite}});
    return;
  }
  Rgb red{210, 20, 40};
  // The stems get their own save/restore so the 0.9 line width does not carry into later calls.
  // Both curves end at (5.8, 1.2), so the stems meet at one point, and the cherries drawn
  // afterwards cover their lower ends.
  cairo_save(cr);
  cairo_set_line_width(cr, 0.9);
  Set(cr, Rgb{60, 120, 30});
  cairo_move_to(cr, 2.5, 5.0);
  cairo_curve_to(cr, 3.0, 3.0, 4.5, 1.5, 5.8, 1.2);
  cairo_move_to(cr, 5.4, 5.2);
  cairo_curve_to(cr, 5.2, 3.5, 5.5, 2.0, 5.8, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  double k = Ink(cr);
  // Each cherry is outlined on its own, so the second outline is drawn over the first where they
  // touch. The centres are 2.9 apart with radius 1.5, so the bodies overlap by 0.1 unit.
  Circle(cr, 2.5, 5.4, 1.5);
  Outlined(cr, red, kInk, k);
  Circle(cr, 5.4, 5.5, 1.5);
  Outlined(cr, red, kInk, k);
  Highlight(cr, 2, 5);
  Highlight(cr, 5, 5);
}

void Pear(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {"....s...", "...kk...", "..kppk..", "..kwpk..", ".kppppk.", "kpppppdk", "kpppdddk", ".kkkkkk."},
           {{'k', kInk}, {'s', kStem}, {'p', Rgb{190, 210, 60}}, {'d', Rgb{140, 160, 40}}, {'w', kWhite}});
    return;
  }
  Rgb body{190, 210, 60};
  double k = Ink(cr);
  Line(cr, 4.0, 2.4, 4.6, 1.0, kStem, 1.0);
  // The body is four curves traced from the top centre (4.0, 1.9) down the right side, across the
  // bottom at y 7.0 and back up the left. The stem starts at y 2.4, inside the body, so its base
  // is hidden.
  cairo_move_to(cr, 4.0, 1.9);
  cairo_curve_to(cr, 5.0, 1.9, 5.0, 3.6, 5.5, 4.3);
  cairo_curve_to(cr, 6.6, 5.6, 5.8, 7.0, 4.0, 7.0);
  cairo_curve_to(cr, 2.2, 7.0, 1.4, 5.6, 2.5, 4.3);
  cairo_curve_to(cr, 3.0, 3.6, 3.0, 1.9, 4.0, 1.9);
  cairo_close_path(cr);
  Outlined(cr, body, kInk, k);
  Ellipse(cr, 4.7, 5.8, 1.0, 0.8);
  Set(cr, Dark(body, 0.15));
  cairo_fill(cr);
  Highlight(cr, 3, 4);
}

void Strawberry(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {".g.gg.g.", ".kgggGk.", "krrgGrrk", "krwrryrk", "kryrrrrk", ".krryrk.", "..krrk..", "...kk..."},
           {{'k', kInk}, {'g', kLeaf}, {'G', Rgb{30, 110, 30}}, {'r', Rgb{225, 40, 50}}, {'y', Rgb{255, 230, 120}},
            {'w', kWhite}});
    return;
  }
  Rgb red{225, 40, 50};
  double k = Ink(cr);
  cairo_move_to(cr, 1.2, 3.2);
  cairo_curve_to(cr, 2.5, 2.2, 5.5, 2.2, 6.8, 3.2);
  cairo_curve_to(cr, 6.8, 5.0, 5.0, 6.8, 4.0, 7.0);
  cairo_curve_to(cr, 3.0, 6.8, 1.2, 5.0, 1.2, 3.2);
  cairo_close_path(cr);
  Outlined(cr, red, kInk, k);
  // The six-point crown is outlined at half the ink width, a thinner line than the body's, and
  // lies over the top of the body.
  Poly(cr, {1.8, 2.6, 3.0, 1.2, 4.0, 2.2, 5.0, 1.2, 6.2, 2.6, 4.0, 3.4});
  Outlined(cr, kLeaf, kInk, k * 0.5);
  Rgb seed{255, 230, 120};
  FillRect(cr, 2, 4, 1, 1, seed);
  FillRect(cr, 5, 4, 1, 1, seed);
  FillRect(cr, 4, 5, 1, 1, seed);
  // Half-unit squares are one device pixel on the 480 class, adding two finer seeds between the
  // three one-unit ones.
  if (ClassScale(cr) > 1.5) {
    FillRect(cr, 3, 5.5, 0.5, 0.5, seed);
    FillRect(cr, 3.5, 3.5, 0.5, 0.5, seed);
  }
}

void Orange(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {"....sgg.", "..kkskk.", ".kwoook.", "kwoooook", "koooooOk", "kooOoOOk", ".kooOOk.", "..kkkk.."},
           {{'k', kInk}, {'s', kStem}, {'g', kLeaf}, {'o', Rgb{250, 150, 20}}, {'O', Rgb{205, 105, 10}},
            {'w', Rgb{255, 220, 160}}});
    return;
  }
  Rgb body{250, 150, 20};
  double k = Ink(cr);
  Circle(cr, 4.0, 4.4, 2.6);
  Outlined(cr, body, kInk, k);
  // The leaf is drawn after the body, so it lies over the orange's outline at the top.
  Leaf(cr, 4.0, 1.9, 2.2, -0.4);
  Outlined(cr, kLeaf, kInk, k * 0.5);
  Highlight(cr, 2, 3);
  FillRect(cr, 3, 3, 1, 1, Light(body, 0.4));
  // A 3x2 grid of half-unit dimples, one device pixel each: x 3.2, 4.8 and 5.4 by y 4.6 and 5.6.
  if (ClassScale(cr) > 1.5) {
    Rgb dot = Dark(body, 0.12);
    for (double x : {3.2, 4.8, 5.4})
      for (double y : {4.6, 5.6}) FillRect(cr, x, y, 0.5, 0.5, dot);
  }
}

void Banana(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {"......s.", ".....kyk", ".....kyk", "....kyYk", "...kyyYk", ".kkyyYk.", "kyyYYk..", ".kkkk..."},
           {{'k', kInk}, {'s', kStem}, {'y', Rgb{250, 220, 50}}, {'Y', Rgb{200, 160, 20}}});
    return;
  }
  Rgb body{250, 220, 50};
  double k = Ink(cr);
  // The outer curve sweeps from the stem end (5.8, 1.4) out towards x 7 and round to the tip (1.4,
  // 6.6). The inner curve returns nearer the centre, so the closed path is a thin curved band.
  cairo_move_to(cr, 5.8, 1.4);
  cairo_curve_to(cr, 7.2, 3.8, 6.0, 6.8, 1.4, 6.6);
  cairo_curve_to(cr, 4.2, 5.6, 5.6, 4.0, 5.0, 1.6);
  cairo_close_path(cr);
  Outlined(cr, body, kInk, k);
  FillRect(cr, 5, 1, 1, 1, kStem);
  Line(cr, 2.6, 6.2, 5.6, 4.4, Dark(body, 0.15), 0.6);
}

void Grapes(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {"...sgg..", ".kkskkk.", "kPpPpPpk", "kppdppdk", ".kPpPpk.", ".kpdppk.", "..kPpk..", "...kk..."},
           {{'k', kInk}, {'s', kStem}, {'g', kLeaf}, {'p', Rgb{130, 50, 170}}, {'P', Rgb{190, 120, 220}},
            {'d', Rgb{70, 20, 100}}});
    return;
  }
  Rgb body{130, 50, 170};
  double k = Ink(cr);
  Line(cr, 4.0, 2.4, 4.4, 1.0, kStem, 1.0);
  Leaf(cr, 4.3, 1.6, 2.2, 0.0);
  Outlined(cr, kLeaf, kInk, k * 0.5);
  // All six berries share one path, so a single Outlined gives the bunch one outer outline and the
  // fill hides the inner strokes. Neighbours in a row are 1.4 apart with radius 1.05, so they
  // overlap by 0.7.
  const double pts[][2] = {{2.6, 3.4}, {4.0, 3.4}, {5.4, 3.4}, {3.3, 4.8}, {4.7, 4.8}, {4.0, 6.1}};
  for (auto& p : pts) Circle(cr, p[0], p[1], 1.05);
  Outlined(cr, body, kInk, k);
  // Each berry gets a lighter spot 0.3 up and left of its centre. Each spot is filled at once,
  // because Circle only adds to the path.
  for (auto& p : pts) {
    Circle(cr, p[0] - 0.3, p[1] - 0.3, 0.35);
    Set(cr, Light(body, 0.45));
    cairo_fill(cr);
  }
}

void Lemon(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {"........", "..kkkk..", ".kwyyyk.", "kyyyyyYk", "kyyyyYYk", ".kyyYYk.", "..kkkk..", "........"},
           {{'k', kInk}, {'y', Rgb{255, 235, 60}}, {'Y', Rgb{210, 180, 30}}, {'w', kWhite}});
    return;
  }
  Rgb body{255, 235, 60};
  double k = Ink(cr);
  // Two mirrored curves join the pointed ends at x 1.1 and 6.9 on y 4.4. The shade ellipse after
  // them sits below and right of centre.
  cairo_move_to(cr, 1.1, 4.4);
  cairo_curve_to(cr, 1.8, 2.2, 6.2, 2.2, 6.9, 4.4);
  cairo_curve_to(cr, 6.2, 6.6, 1.8, 6.6, 1.1, 4.4);
  cairo_close_path(cr);
  Outlined(cr, body, kInk, k);
  Ellipse(cr, 4.6, 5.0, 1.6, 0.7);
  Set(cr, Dark(body, 0.12));
  cairo_fill(cr);
  Highlight(cr, 3, 3);
}

void Plum(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {".....s..", "..kkksk.", ".kMmmmk.", "kMwmdmmk", "kmmmdmmk", "kmmmdmdk", ".kmmmdk.", "..kkkk.."},
           {{'k', kInk}, {'s', kStem}, {'m', Rgb{110, 40, 120}}, {'M', Rgb{160, 90, 170}}, {'d', Rgb{70, 20, 80}},
            {'w', kWhite}});
    return;
  }
  Rgb body{110, 40, 120};
  double k = Ink(cr);
  // The stem comes first so the body covers its base. The crease line runs from near the stem down
  // through the body.
  Line(cr, 4.0, 2.4, 4.8, 1.0, kStem, 1.0);
  Ellipse(cr, 4.0, 4.7, 2.5, 2.3);
  Outlined(cr, body, kInk, k);
  Line(cr, 4.1, 2.8, 4.6, 6.4, Dark(body, 0.25), 0.6);
  Highlight(cr, 2, 4);
  FillRect(cr, 2, 5, 1, 1, Light(body, 0.35));
}

void Melon(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {"........", "kkkkkkkk", "krrbrrbk", "krrrrrrk", "klrrbrlk", ".kGllGk.", "..kGGk..", "...kk..."},
           {{'k', kInk}, {'r', Rgb{240, 60, 70}}, {'b', Rgb{30, 20, 20}}, {'l', Rgb{150, 210, 110}},
            {'G', Rgb{40, 140, 40}}});
    return;
  }
  Rgb rind{40, 140, 40};
  Rgb flesh{240, 60, 70};
  double k = Ink(cr);
  // The rind path starts with the flat top edge from (1.0, 2.6) to (7.0, 2.6). The arc then runs
  // from angle 0 to π; with y pointing down it sweeps through (4.0, 5.6), giving a half disc with
  // its flat side up.
  cairo_move_to(cr, 1.0, 2.6);
  cairo_line_to(cr, 7.0, 2.6);
  cairo_arc(cr, 4.0, 2.6, 3.0, 0, M_PI);
  cairo_close_path(cr);
  Outlined(cr, rind, kInk, k);
  // This is the same half disc with radius 2.2, filled without an outline. It leaves a 0.8-unit
  // band of rind below and at both sides.
  cairo_move_to(cr, 1.8, 2.6);
  cairo_line_to(cr, 6.2, 2.6);
  cairo_arc(cr, 4.0, 2.6, 2.2, 0, M_PI);
  cairo_close_path(cr);
  Set(cr, flesh);
  cairo_fill(cr);
  Rgb pip{30, 20, 20};
  FillRect(cr, 3, 3, 1, 1, pip);
  FillRect(cr, 5, 3, 1, 1, pip);
  FillRect(cr, 4, 4, 1, 1, pip);
}

// ---- bonus items

void Clock(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {".yy..yy.", "yykkkkyy", ".kwwkwk.", "kwwwkwwk", "kwwwkrrk", "kwwwwwwk", ".kwwwwk.", "..kkkk.."},
           {{'k', kInk}, {'y', Rgb{230, 180, 40}}, {'w', kWhite}, {'r', Rgb{200, 20, 20}}});
    return;
  }
  double k = Ink(cr);
  Rgb bell{230, 180, 40};
  // The two bells are outlined together at half ink width before the face, so the face drawn next
  // covers their inner sides.
  Circle(cr, 1.9, 1.9, 1.1);
  Circle(cr, 6.1, 1.9, 1.1);
  Outlined(cr, bell, kInk, k * 0.5);
  Circle(cr, 4.0, 4.3, 2.7);
  Outlined(cr, kWhite, kInk, k);
  // The hour hand is a 0.8-wide bar from y 2.6 down to the face centre. The red minute hand is a
  // 0.8-tall bar from (4, 4) to the right.
  FillRect(cr, 4, 2.6, 0.8, 2.0, kInk);
  FillRect(cr, 4, 4, 1.8, 0.8, Rgb{200, 20, 20});
  if (ClassScale(cr) > 1.5) {
    for (int i = 0; i < 4; ++i) {
      // Four ticks at quarter turns round (4.15, 4.3) at radius 2.2, each a half-unit square
      // centred on its point. For i = 0 the square starts at (6.1, 4.05), at three o'clock; i = 1
      // is at the bottom, since y points down.
      double a = i * M_PI / 2;
      FillRect(cr, 4.15 + 2.2 * std::cos(a) - 0.25, 4.3 + 2.2 * std::sin(a) - 0.25, 0.5, 0.5, kInk);
    }
  }
}

void Heart(cairo_t* cr) {
  if (Small(cr)) {
    // The pixel heart is seven rows placed from y 1, so the sprite's top row stays empty.
    Pixels(cr, 0, 1, {".kk..kk.", "krwkkrrk", "kwrrrrrk", "krrrrrdk", ".krrrdk.", "..krdk..", "...kk..."},
           {{'k', kInk}, {'r', Rgb{235, 30, 60}}, {'d', Rgb{160, 10, 40}}, {'w', kWhite}});
    return;
  }
  Rgb red{235, 30, 60};
  double k = Ink(cr);
  // The outline starts at the bottom point (4.0, 7.0), climbs the left lobe to the notch at (4.0,
  // 2.6), then runs down the right lobe. Both lobes are one closed path.
  cairo_move_to(cr, 4.0, 7.0);
  cairo_curve_to(cr, 2.2, 5.6, 1.0, 4.6, 1.0, 3.1);
  cairo_curve_to(cr, 1.0, 1.2, 3.4, 0.9, 4.0, 2.6);
  cairo_curve_to(cr, 4.6, 0.9, 7.0, 1.2, 7.0, 3.1);
  cairo_curve_to(cr, 7.0, 4.6, 5.8, 5.6, 4.0, 7.0);
  cairo_close_path(cr);
  Outlined(cr, red, kInk, k);
  Highlight(cr, 2, 2);
  FillRect(cr, 2, 3, 1, 1, Light(red, 0.5));
}

void Gem(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 1, {".kkkkkk.", "kCwCCcCk", "kcccdddk", ".kccddk.", "..kcdk..", "...kk..."},
           {{'k', Rgb{10, 40, 90}}, {'c', Rgb{60, 200, 240}}, {'C', Rgb{170, 235, 250}}, {'d', Rgb{30, 120, 180}},
            {'w', kWhite}});
    return;
  }
  Rgb body{60, 200, 240};
  double k = Ink(cr);
  // The pentagon has a flat top from x 2 to 6 at y 1.4 and is widest at y 3.0, with its point at
  // (4.0, 7.0). A lighter crown above y 3.0 and a darker triangle right of the point are filled
  // over it.
  Poly(cr, {2.0, 1.4, 6.0, 1.4, 7.0, 3.0, 4.0, 7.0, 1.0, 3.0});
  Outlined(cr, body, Rgb{10, 40, 90}, k);
  Poly(cr, {2.0, 1.4, 6.0, 1.4, 7.0, 3.0, 1.0, 3.0});
  Set(cr, Light(body, 0.45));
  cairo_fill(cr);
  Poly(cr, {4.0, 3.0, 5.6, 3.0, 4.0, 7.0});
  Set(cr, Dark(body, 0.25));
  cairo_fill(cr);
  Highlight(cr, 2, 2);
}

void ReduceSize(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {"..kkkk..", ".kbbbbk.", "kwbbbbwk", "kwwbbwwk", "kwbbbbwk", "kbbbbbdk", ".kbbddk.", "..kkkk.."},
           {{'k', Rgb{40, 10, 60}}, {'b', Rgb{150, 60, 200}}, {'d', Rgb{100, 30, 150}}, {'w', kWhite}});
    return;
  }
  // A purple badge with two arrows pressing inwards.
  Rgb badge{150, 60, 200};
  double k = Ink(cr);
  Circle(cr, 4.0, 4.0, 3.0);
  Outlined(cr, badge, Rgb{40, 10, 60}, k);
  if (ClassScale(cr) < 1.5) {
    Pixels(cr, 1, 3, {"#....#", "##..##", "#....#"}, {{'#', kWhite}});
  } else {
    // The two triangles point inwards to tips at x 3.5 and 4.5 on y 4.0, leaving a one-unit gap at
    // the centre. Both are white in one fill.
    Poly(cr, {1.2, 2.6, 3.5, 4.0, 1.2, 5.4});
    Poly(cr, {6.8, 2.6, 4.5, 4.0, 6.8, 5.4});
    Set(cr, kWhite);
    cairo_fill(cr);
  }
}

void LetterItem(cairo_t* cr) {
  if (Small(cr)) {
    Pixels(cr, 0, 0, {".eeeeee.", "etrrrtte", "etrttrte", "etrrrtte", "etrttrte", "etrrrtte", "eTTTTTTe", ".eeeeee."},
           {{'e', Rgb{170, 20, 20}}, {'t', Rgb{255, 235, 170}}, {'T', Rgb{230, 200, 130}}, {'r', Rgb{200, 20, 20}}});
    return;
  }
  // A letter tile: the next letter of the word is hidden under a "B".
  Rgb tile{255, 235, 170};
  // On the 480 class ClassScale is 2, so BoxChar sets the bold sans 'B' in the 4x4.5 box above the
  // tile's bottom edge.
  RoundRect(cr, 1.0, 1.0, 6.0, 6.0, 1.0);
  Outlined(cr, tile, Rgb{170, 20, 20}, Ink(cr));
  BoxChar(cr, 2, 1.5, 4, 4.5, 'B', Rgb{200, 20, 20});
}

// ---- status strip

void LetterTile(cairo_t* cr, char ch, bool red) {
  // Both classes share this drawing. Pixels paints an 8x8 edge block with cut corners, the face
  // covers the inner 6x6, and its bottom row is darkened. The 4x5 box matches TinyGlyph exactly,
  // so on the 240 class the offsets floor((4-4)/2) and floor((5-5)/2) are both 0. The glyph lands
  // at (2, 1), and its rows end above the darkened row.
  Rgb face = red ? Rgb{215, 30, 30} : Rgb{170, 170, 170};
  Rgb edge = red ? Rgb{110, 0, 0} : Rgb{100, 100, 100};
  Rgb glyph = red ? kWhite : Rgb{225, 225, 225};
  Pixels(cr, 0, 0, {".######.", "########", "########", "########", "########", "########", "########",
                    ".######."},
         {{'#', edge}});
  FillRect(cr, 1, 1, 6, 6, face);
  FillRect(cr, 1, 6, 6, 1, Dark(face, 0.2));
  BoxChar(cr, 2, 1, 4, 5, ch, glyph);
}

void LifeDot(cairo_t* cr, bool alive) {
  Rgb c = alive ? Rgb{230, 30, 30} : Rgb{160, 160, 160};
  Rgb d = alive ? Rgb{120, 0, 0} : Rgb{96, 96, 96};
  if (ClassScale(cr) < 1.5) {
    Pixels(cr, 0, 0, {".##.", "#o##", "####", ".dd."}, {{'#', c}, {'o', Light(c, 0.6)}, {'d', d}});
  } else {
    // Radius 1.5 plus the 0.5 outline grows to radius 2.0 round (2, 2), exactly filling the 4x4
    // sprite.
    Circle(cr, 2.0, 2.0, 1.5);
    Outlined(cr, c, d, 0.5);
    FillRect(cr, 1.0, 1.0, 0.5, 0.5, Light(c, 0.7));
  }
}

void Multiplier(cairo_t* cr, int n) {
  // One badge colour per multiplier. n must be 1 to 5, because kBadge[n - 1] and kDigits[n - 1]
  // are indexed directly.
  static const Rgb kBadge[5] = {{150, 120, 90}, {60, 160, 60}, {40, 120, 220}, {160, 60, 200}, {230, 60, 30}};
  // The picture has no colour key, so the whole 14x10 area is first filled with the strip colour.
  // Whatever the badge leaves uncovered then matches the strip around it.
  FillRect(cr, 0, 0, 14, 10, kStripFill);
  Rgb b = kBadge[n - 1];
  char digit = char('0' + n);
  if (ClassScale(cr) < 1.5) {
    // A 3x5 digit after a small x, inside a badge kept off the corners.
    static const char* const kDigits[5][5] = {{".#.", "##.", ".#.", ".#.", "###"},
                                              {"##.", "..#", ".#.", "#..", "###"},
                                              {"##.", "..#", ".#.", "..#", "##."},
                                              {"#.#", "#.#", "###", "..#", "..#"},
                                              {"###", "#..", "##.", "..#", "##."}};
    // The 12x8 rows start at (1, 1), covering x 1..12 and y 1..8 and leaving a one-pixel margin.
    // 'o' is the dark rim, 'h' a light top row and 'd' a shaded bottom row. The white x (3x3 at
    // (4, 4)) and digit (3x5 at (8, 2)) go over it.
    Pixels(cr, 1, 1, {".oooooooooo.", "ohhhhhhhhhho", "obbbbbbbbbbo", "obbbbbbbbbbo", "obbbbbbbbbbo",
                      "obbbbbbbbbbo", "oddddddddddo", ".oooooooooo."},
           {{'o', Dark(b, 0.55)}, {'h', Light(b, 0.35)}, {'b', b}, {'d', Dark(b, 0.15)}});
    Pixels(cr, 4, 4, {"#.#", ".#.", "#.#"}, {{'#', kWhite}});
    const char* const* g = kDigits[n - 1];
    // The five rows of the chosen digit are passed one by one, because Pixels takes a list of row
    // strings.
    Pixels(cr, 8, 2, {g[0], g[1], g[2], g[3], g[4]}, {{'#', kWhite}});
    return;
  }
  // Kept clear of the corners, which stay the strip's own colour.
  RoundRect(cr, 2.0, 2.0, 10.0, 6.0, 1.5);
  // The one-unit outline grows the 10x6 box at (2, 2) to cover x 1..13 and y 1..9, the same
  // footprint as the pixel badge.
  Outlined(cr, b, Dark(b, 0.55), 1.0);
  FillRect(cr, 2, 2, 10, 1, Light(b, 0.35));
  // Here BoxChar always uses the font, since this branch runs only when ClassScale is not below
  // 1.5.
  BoxChar(cr, 2.5, 4.0, 3.5, 3.5, 'x', kWhite);
  BoxChar(cr, 6.5, 2.0, 4.5, 6.0, digit, kWhite);
}

void StatusBar(cairo_t* cr) {
  Rgb edge{120, 70, 20};
  // The box at 0.5 with a 0.5 outline grows to exactly 0..154 by 0..19, the sprite's size. The 3.0
  // corner radius leaves the corners to the colour key.
  RoundRect(cr, 0.5, 0.5, 153.0, 18.0, 3.0);
  Outlined(cr, kStripFill, edge, 0.5);
  // A soft shade along the bottom and separators between the groups.
  FillRect(cr, 3, 17, 148, 1, Rgb{236, 228, 170});
  // The lines at x 41 and 134 split the strip into parts 41, 92 and 19 units wide.
  FillRect(cr, 41, 2, 1, 15, Rgb{214, 196, 140});
  FillRect(cr, 134, 2, 1, 15, Rgb{214, 196, 140});
}

void FruitLabel(cairo_t* cr) {
  // A little basket: the fruits still to eat.
  Rgb wicker{200, 140, 60};
  // The handle is the upper half of a circle, since π to 2π runs over the top when y points down.
  // The basket drawn next covers its ends at y 4.0.
  cairo_save(cr);
  cairo_set_line_width(cr, 0.9);
  Set(cr, Rgb{110, 60, 20});
  cairo_arc(cr, 4.5, 4.0, 2.6, M_PI, 2 * M_PI);
  cairo_stroke(cr);
  cairo_restore(cr);
  Poly(cr, {1.0, 4.0, 8.0, 4.0, 7.0, 7.0, 2.0, 7.0});
  Outlined(cr, wicker, Rgb{90, 50, 10}, 0.5);
  FillRect(cr, 2, 5, 5, 1, Dark(wicker, 0.2));
  // The red fruit, drawn last, sits half above the basket rim.
  Circle(cr, 3.2, 3.4, 0.9);
  Set(cr, Rgb{220, 30, 30});
  cairo_fill(cr);
}

void TimeLabel(cairo_t* cr) {
  // A little hourglass: the time left for the fruit.
  Rgb frame{120, 70, 20};
  FillRect(cr, 2, 0, 5, 1, frame);
  FillRect(cr, 2, 7, 5, 1, frame);
  // A hexagon pinched to a 0.8-unit waist at y 4.0 between the bars at y 0 and 7. The sand is a
  // triangle in the lower bulb plus one grain at (4, 2) in the upper.
  Poly(cr, {2.5, 1.0, 6.5, 1.0, 4.9, 4.0, 6.5, 7.0, 2.5, 7.0, 4.1, 4.0});
  Outlined(cr, Rgb{230, 245, 255}, Rgb{60, 60, 90}, 0.4);
  Poly(cr, {3.0, 7.0, 6.0, 7.0, 4.5, 5.2});
  Set(cr, Rgb{230, 180, 60});
  cairo_fill(cr);
  FillRect(cr, 4, 2, 1, 1, Rgb{230, 180, 60});
}

void Gauge(cairo_t* cr) {
  // A small thermometer-like gauge, a third full.
  Rgb glass{235, 245, 250};
  Rgb ink{40, 40, 60};
  // Tube and bulb share one path, so Outlined gives them one joined outline. The bulb at (5.5,
  // 18.5) with radius 3.2 plus the outline spans x 1.3..9.7 and y 14.3..22.7, inside the 11x23
  // sprite.
  RoundRect(cr, 3.0, 1.0, 5.0, 16.0, 2.5);
  Circle(cr, 5.5, 18.5, 3.2);
  Outlined(cr, glass, ink, 1.0);
  // The inner circle is still on the path when FillRect adds the column, so FillRect's fill paints
  // both red together. The column runs from y 9 into the bulb.
  Circle(cr, 5.5, 18.5, 2.0);
  FillRect(cr, 4.5, 9.0, 2.0, 9.0, Rgb{220, 30, 30});
  Set(cr, Rgb{220, 30, 30});
  cairo_fill(cr);
  // Five ink ticks at y 3, 6, 9, 12 and 15 on the left edge, then a white shine stripe on the
  // right.
  for (int y = 3; y <= 15; y += 3) FillRect(cr, 3, y, 1.5, 0.8, ink);
  FillRect(cr, 6.5, 2.5, 0.8, 5.0, kWhite);
}

// One fruit picture: its two ids, role text and a plain function pointer. The apple entries use
// captureless lambdas, which convert to such pointers.
struct FruitDef {
  int id240, id480;
  const char* role;
  void (*draw)(cairo_t*);
};

}  // namespace

void AddItems(std::vector<Picture>& out) {
  // Each fruit and item below is an 8x8 sprite keyed by kSpriteKey. The first id goes to Sprite's
  // id240 parameter and the second to id480.
  const FruitDef fruits[] = {
      {1005, 1006, "fruit of stage 1: a red apple", [](cairo_t* cr) { Apple(cr, {220, 30, 30}, false); }},
      {1003, 1004, "fruit of stage 2: cherries", Cherries},
      {1001, 1002, "fruit of stage 3: a pear", Pear},
      {999, 1000, "fruit of stage 4: a strawberry", Strawberry},
      {997, 998, "fruit of stage 5: an orange", Orange},
      {995, 996, "fruit of stage 6: a banana", Banana},
      {993, 994, "fruit of stage 7: grapes", Grapes},
      {991, 992, "fruit of stage 8: a lemon", Lemon},
      {989, 990, "fruit of stage 9: a plum", Plum},
      {987, 988, "fruit of stage 10: a melon slice", Melon},
      {1011, 1012, "fruit of the boss rounds: a golden apple",
       [](cairo_t* cr) { Apple(cr, {245, 190, 30}, true); }},
  };
  for (const FruitDef& f : fruits) out.push_back(Sprite(f.id240, f.id480, 8, 8, kSpriteKey, f.role, f.draw));
  out.push_back(Sprite(1007, 1008, 8, 8, kSpriteKey, "more-time item: an alarm clock", Clock));
  out.push_back(Sprite(1107, 1108, 8, 8, kSpriteKey, "extra-life item: a heart", Heart));
  out.push_back(Sprite(1109, 1110, 8, 8, kSpriteKey, "much-points item: a gem", Gem));
  out.push_back(Sprite(1111, 1112, 8, 8, kSpriteKey, "reduce-size item: arrows pressing inwards", ReduceSize));
  out.push_back(Sprite(1113, 1114, 8, 8, kSpriteKey, "letter item: a letter tile", LetterItem));
}

void AddStatusPictures(std::vector<Picture>& out) {
  out.push_back(Sprite(986, 985, 154, 19, kSpriteKey, "status strip: a light box", StatusBar));
  out.push_back(Sprite(1013, 1014, 9, 8, kSpriteKey, "fruit counter label: a basket", FruitLabel));
  out.push_back(Sprite(1009, 1010, 9, 8, kSpriteKey, "time counter label: an hourglass", TimeLabel));
  out.push_back(Sprite(1018, 1015, 4, 4, kSpriteKey, "lives dot: a life", [](cairo_t* cr) { LifeDot(cr, true); }));
  out.push_back(Sprite(1017, 1016, 4, 4, kSpriteKey, "lives dot: no life", [](cairo_t* cr) { LifeDot(cr, false); }));
  // The letters and both id tables share the index k, so red[k] and grey[k] must follow the order
  // of "BONUS". Each letter yields a red and a grey tile.
  const char letters[] = "BONUS";
  const int red[5][2] = {{1036, 1037}, {1032, 1033}, {1028, 1029}, {1024, 1025}, {1020, 1021}};
  const int grey[5][2] = {{1038, 1019}, {1034, 1035}, {1030, 1031}, {1026, 1027}, {1022, 1023}};
  for (int k = 0; k < 5; ++k) {
    char ch = letters[k];
    // ch is captured by value, so each stored lambda keeps its own letter after the loop moves on.
    out.push_back(Sprite(red[k][0], red[k][1], 8, 8, kSpriteKey, std::string("letter ") + ch + ", collected (red)",
                         [ch](cairo_t* cr) { LetterTile(cr, ch, true); }));
    out.push_back(Sprite(grey[k][0], grey[k][1], 8, 8, kSpriteKey,
                         std::string("letter ") + ch + ", not collected (grey)",
                         [ch](cairo_t* cr) { LetterTile(cr, ch, false); }));
  }
  // mult[n - 1] holds the ids of multiplier n. They use Opaque because Multiplier paints every
  // pixel of its 14x10 area.
  const int mult[5][2] = {{1048, 1039}, {1046, 1047}, {1044, 1045}, {1042, 1043}, {1040, 1041}};
  for (int n = 1; n <= 5; ++n)
    out.push_back(Opaque(mult[n - 1][0], mult[n - 1][1], 14, 10, "score multiplier x" + std::to_string(n),
                         [n](cairo_t* cr) { Multiplier(cr, n); }));
  out.push_back(Sprite(1105, 1106, 11, 23, kSpriteKey, "a small gauge (not drawn by the game)", Gauge));
}

void AddBanners(std::vector<Picture>& out) {
  struct BannerDef {
    int id240, id480, w, h;
    const char* text;
    Rgb face, shine;
    const char* role;
  };
  // One dark outline shared by all banners. Each entry gives its own face and lighter shine, which
  // BannerText grades from top to bottom.
  const Rgb line{50, 16, 10};
  const BannerDef banners[] = {
      {1119, 1120, 107, 11, "ARE YOU READY?", {250, 200, 20}, {255, 245, 150}, "banner after a lost life"},
      {700, 699, 72, 11, "TIME'S UP!", {240, 110, 20}, {255, 200, 110}, "banner when the time runs out"},
      {698, 697, 84, 11, "Game Over", {220, 30, 30}, {255, 140, 120}, "banner at the end of the game"},
      {1115, 1116, 84, 11, "WELL DONE!", {40, 170, 40}, {170, 240, 120}, "banner of a new stage"},
      {1127, 1128, 123, 12, "LEVEL COMPLETED!", {250, 190, 20}, {255, 250, 180}, "banner of a completed round"},
  };
  for (const BannerDef& b : banners) {
    std::string text = b.text;
    Rgb face = b.face, shine = b.shine;
    int w = b.w, h = b.h;
    // Each stored lambda owns copies of its text and colours rather than pointing into the local
    // banners array. With h 11, BannerText takes cap 8 and a font size of about 10.96, then
    // squeezes the text to fit w - 4, for example 103 units for "ARE YOU READY?".
    out.push_back(Sprite(b.id240, b.id480, w, h, kSpriteKey, std::string(b.role) + ": \"" + text + "\"",
                         [=](cairo_t* cr) { BannerText(cr, w, h, text, face, line, shine); }));
  }
}

}  // namespace artgen::field
