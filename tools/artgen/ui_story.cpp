// The two story pictures: the introduction and the ending.
#include <cmath>

#include "tools/artgen/ui_common.h"

namespace artgen::ui {
namespace {

void Parchment(cairo_t* cr) {
  Fill(cr, {20, 24, 40});
  RoundedRect(cr, 4, 4, 232, 192, 10);
  FillGradient(cr, 4, {252, 240, 206}, 196, {232, 206, 152});
  RoundedRect(cr, 4, 4, 232, 192, 10);
  SetColour(cr, {120, 80, 30});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, 9, 9, 222, 182, 7);
  SetColour(cr, {170, 120, 60});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// One closed cubic Bézier from (x0, base) to (x1, base), with both control points at height top,
// 20 % and 80 % of the way across; the curve's peak sits only three quarters of the way from base
// to top, so Hill(cr, 10, 110, 120, 188) rises to y 0.25 * 188 + 0.75 * 120 = 137.
void Hill(cairo_t* cr, double x0, double x1, double top, double base, Rgb colour) {
  cairo_move_to(cr, x0, base);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, top, x0 + (x1 - x0) * 0.8, top, x1, base);
  cairo_close_path(cr);
  FillStroke(cr, colour, {40, 90, 30}, 1);
}

// The outline is built under a translated and scaled transform, and the transform is restored
// before FillStroke: cairo keeps the path's scaled shape, but the 1.2 line width is read at stroke
// time and so stays unscaled for any s.
void Crown(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -8, 4);
  cairo_line_to(cr, -9, -5);
  cairo_line_to(cr, -4, -1);
  cairo_line_to(cr, 0, -8);
  cairo_line_to(cr, 4, -1);
  cairo_line_to(cr, 9, -5);
  cairo_line_to(cr, 8, 4);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillStroke(cr, {255, 210, 40}, kInk, 1.2);
  // The red jewel is placed without the transform, so its centre and radius are scaled by hand
  // from s.
  cairo_arc(cr, x, y - 1.5 * s, 1.6 * s, 0, 2 * M_PI);
  FillStroke(cr, {220, 40, 60}, kInk, 0.6);
}

void Intro(cairo_t* cr) {
  Parchment(cr);
  // Morning sun over the sea, then the little snake on its hill by its egg.
  cairo_rectangle(cr, 10, 118, 90, 40);
  // Sea band from y 118 to 158 across the left side.
  FillGradient(cr, 118, {120, 190, 240}, 158, {60, 140, 210});
  // Sun glow: a half-transparent disc of radius 16 under a solid disc of radius 11, both centred
  // at (50, 78).
  cairo_arc(cr, 50, 78, 16, 0, 2 * M_PI);
  SetColour(cr, {255, 236, 120}, 0.5);
  cairo_fill(cr);
  cairo_arc(cr, 50, 78, 11, 0, 2 * M_PI);
  FillStroke(cr, {255, 220, 70}, {230, 160, 40}, 1.2);
  // Eight rays at 45° steps (a = i * π / 4), each from radius 15 to 21, so they start outside the
  // solid disc; all eight segments are stroked together in one call.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    cairo_move_to(cr, 50 + 15 * std::cos(a), 78 + 15 * std::sin(a));
    cairo_line_to(cr, 50 + 21 * std::cos(a), 78 + 21 * std::sin(a));
  }
  SetColour(cr, {240, 170, 40});
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Hill(cr, 10, 110, 120, 188, {120, 190, 80});
  const double body[8] = {22, 168, 40, 186, 80, 178, 70, 134};
  CartoonSnake(cr, body, 11, -1.3, true);
  // The egg: a dome from (86, 178) to (102, 178), closed by a zigzag back along its lower edge
  // through x 99, 95 and 91.
  cairo_move_to(cr, 86, 178);
  cairo_curve_to(cr, 84, 160, 104, 160, 102, 178);
  cairo_line_to(cr, 99, 172);
  cairo_line_to(cr, 95, 178);
  cairo_line_to(cr, 91, 172);
  cairo_close_path(cr);
  FillStroke(cr, {250, 248, 236}, kInk, 1);
  SelectFont(cr, Font::SerifBold, 18);
  Text(cr, "Tamberlin", 120, 30, Align::Centre, {120, 50, 10}, 200);
  SelectFont(cr, Font::TahomaBold, 10);
  // WrapText's result is taken as the y where the second paragraph starts, 3 pixels lower; both
  // share the column from x 106, 122 wide.
  double y = WrapText(cr, "Far out at sea lies the island of Tamberlin. A little snake has just hatched, and it is hungry!",
                      106, 50, 122, 12, Align::Left, {60, 36, 12});
  y += 3;
  WrapText(cr,
           "Through forest, swamp, countryside and frozen land it must eat the fruit and beat four guardians "
           "to become master of the island.",
           106, y, 122, 12, Align::Left, {60, 36, 12});
}

void Ending(cairo_t* cr) {
  Parchment(cr);
  // Rays behind the crowned snake on the island's highest hill.
  cairo_save(cr);
  // The translate sits inside save and restore, so the hill, snake and fireworks drawn later use
  // the card's own coordinates.
  cairo_translate(cr, 120, 120);
  // Sixteen wedges of radius 110 around (120, 120), one every π / 8 and each π / 16 wide, so lit
  // and unlit wedges alternate at equal width; all are filled at once at alpha 0.45.
  for (int i = 0; i < 16; ++i) {
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 110, i * M_PI / 8, i * M_PI / 8 + M_PI / 16);
    cairo_close_path(cr);
  }
  SetColour(cr, {255, 220, 120}, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  Hill(cr, 30, 210, 120, 190, {120, 190, 80});
  const double body[8] = {70, 176, 100, 192, 150, 186, 128, 140};
  CartoonSnake(cr, body, 12, -1.4, true);
  Crown(cr, 129, 122, 1.1);
  // Fireworks of the four areas' colours.
  const Rgb colours[4] = {{70, 170, 60}, {60, 150, 150}, {240, 180, 40}, {120, 190, 240}};
  const double spots[4][2] = {{34, 120}, {206, 120}, {50, 160}, {190, 160}};
  // One burst per colour at the matching spot: eight spokes from radius 3 to 9, stroked per burst
  // so each takes its own colour.
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      cairo_move_to(cr, spots[k][0] + 3 * std::cos(a), spots[k][1] + 3 * std::sin(a));
      cairo_line_to(cr, spots[k][0] + 9 * std::cos(a), spots[k][1] + 9 * std::sin(a));
    }
    SetColour(cr, colours[k]);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  SelectFont(cr, Font::SerifBold, 19);
  Text(cr, "Congratulations!", 120, 32, Align::Centre, {160, 40, 10}, 210, 1.2, {255, 250, 220});
  SelectFont(cr, Font::TahomaBold, 11);
  const double y = WrapText(cr,
                            "You have beaten the four guardians. You are now the master of the island, and "
                            "all of Tamberlin celebrates!",
                            20, 52, 200, 13, Align::Centre, {60, 36, 12});
  SelectFont(cr, Font::SerifBold, 12);
  // "The End" goes 4 pixels below the wrapped paragraph but never above y 96, so a short paragraph
  // still leaves it at a fixed place.
  Text(cr, "The End", 120, std::max(y + 4, 96.0), Align::Centre, {120, 50, 10});
}

}  // namespace

// Both pictures are 240 by 200; the ending is appended before the introduction.
void AddStoryPictures(std::vector<Picture>& out) {
  out.push_back({1123, 1124, 240, 200, false, {}, "story: the ending, master of the island", Ending});
  out.push_back({1125, 1126, 240, 200, false, {}, "story: the introduction beside the snake", Intro});
}

}  // namespace artgen::ui
