// Shared helpers of the menu and screen pictures, and the group's entry.
#include "tools/artgen/ui_common.h"

#include <cmath>
#include <sstream>

namespace artgen {

// Each group appends to out, so the pictures follow the order of these five calls. Only the map
// group receives files.
void AddUiPictures(std::vector<Picture>& out, std::vector<BesideFile>& files) {
  ui::AddMenuPictures(out);
  ui::AddMapPictures(out, files);
  ui::AddDialogPictures(out);
  ui::AddIconPictures(out);
  ui::AddStoryPictures(out);
}

namespace ui {

// fill_preserve keeps the path so the stroke can trace the same outline. The stroke then consumes
// it, so callers must rebuild a path before drawing it again. The round line join stays set on the
// context afterwards.
void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double width) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, line);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Fill(cairo_t* cr, Rgb c) {
  SetColour(cr, c);
  cairo_paint(cr);
}

// The pattern varies along y only, with stops at y0 and y1, and the end colours hold beyond them.
// Channels are scaled from 0..255 to cairo's 0..1. The fill consumes the path, and the pattern is
// released once the fill is done.
void FillGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Words are split on whitespace, so repeated spaces and line breaks collapse. A word joins the
// current line unless the widened line would exceed width. The first word of a line is always
// taken, so an over-wide word gets a line of its own. Example: y 100, lineHeight 16 and two lines
// of text draw baselines at 100 and 116 and return 132. Empty text draws nothing and returns y
// unchanged.
double WrapText(cairo_t* cr, const std::string& utf8, double x, double y, double width, double lineHeight,
                Align align, Rgb colour, double outline, Rgb outlineColour) {
  std::istringstream words(utf8);
  std::string word, line;
  auto flush = [&] {
    if (line.empty()) return;
    double at = align == Align::Centre ? x + width / 2 : align == Align::Right ? x + width : x;
    Text(cr, line, at, y, align, colour, width, outline, outlineColour);
    y += lineHeight;
    line.clear();
  };
  while (words >> word) {
    std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidth(cr, candidate) > width) {
      flush();
      line = word;
    } else {
      line = candidate;
    }
  }
  flush();
  return y;
}

namespace {

// Evaluates the cubic Bezier at t in [0, 1], with the four points stored as x,y pairs in p. t 0
// gives (p[0], p[1]) and t 1 gives (p[6], p[7]).
void Bezier(const double (&p)[8], double t, double* x, double* y) {
  const double u = 1 - t;
  *x = u * u * u * p[0] + 3 * u * u * t * p[2] + 3 * u * t * t * p[4] + t * t * t * p[6];
  *y = u * u * u * p[1] + 3 * u * u * t * p[3] + 3 * u * t * t * p[5] + t * t * t * p[7];
}

}  // namespace

void CartoonSnake(cairo_t* cr, const double (&p)[8], double thickness, double headAngle, bool tongue) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Body: a tapering tube drawn as round segments of growing width.
  const int steps = 48;
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = 0; i < steps; ++i) {
      double x0, y0, x1, y1;
      Bezier(p, static_cast<double>(i) / steps, &x0, &y0);
      Bezier(p, static_cast<double>(i + 1) / steps, &x1, &y1);
      const double t = (i + 0.5) / steps;
      // Width grows from the tail. At the first segment t is 0.5/48, so w is about 0.37 ×
      // thickness. It reaches full thickness once 2.2t reaches 1, near t 0.45.
      const double w = thickness * (0.35 + 0.65 * std::min(1.0, t * 2.2));
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
      if (pass == 0) {
        SetColour(cr, kInk);
        cairo_set_line_width(cr, w + thickness * 0.28);
      } else if (pass == 1) {
        SetColour(cr, kSnakeGreen);
        cairo_set_line_width(cr, w);
      } else {
        SetColour(cr, kSnakeBelly);
        cairo_set_line_width(cr, w * 0.3);
      }
      cairo_stroke(cr);
    }
  }
  // Spots along the back.
  for (int i = 6; i < steps - 4; i += 7) {
    double x, y;
    Bezier(p, static_cast<double>(i) / steps, &x, &y);
    const double t = static_cast<double>(i) / steps;
    const double w = thickness * (0.35 + 0.65 * std::min(1.0, t * 2.2));
    cairo_arc(cr, x, y - w * 0.22, w * 0.14, 0, 2 * M_PI);
    SetColour(cr, kSnakeDark);
    cairo_fill(cr);
  }
  // Head.
  double hx, hy;
  // Drawing from here on uses a frame centred on the head, with +x along headAngle. The tongue is
  // drawn first and starts at 0.9r, inside the ellipse that reaches 1.25r along x, so the head
  // hides its root.
  Bezier(p, 1.0, &hx, &hy);
  const double r = thickness * 0.85;
  cairo_translate(cr, hx, hy);
  cairo_rotate(cr, headAngle);
  if (tongue) {
    cairo_move_to(cr, r * 0.9, 0);
    cairo_line_to(cr, r * 1.7, 0);
    cairo_line_to(cr, r * 2.0, -r * 0.3);
    cairo_move_to(cr, r * 1.7, 0);
    cairo_line_to(cr, r * 2.0, r * 0.3);
    SetColour(cr, {220, 30, 40});
    cairo_set_line_width(cr, std::max(1.0, thickness * 0.16));
    cairo_stroke(cr);
  }
  // Restoring the matrix before FillStroke keeps the stretched ellipse path but stops the 1.25
  // scale from stretching the outline width.
  cairo_save(cr);
  cairo_scale(cr, 1.25, 1.0);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_restore(cr);
  FillStroke(cr, kSnakeGreen, kInk, thickness * 0.14);
  // Eyes look ahead, one on each side of the head's centre line.
  for (int side : {-1, 1}) {
    cairo_arc(cr, r * 0.35, side * r * 0.45, r * 0.36, 0, 2 * M_PI);
    FillStroke(cr, kWhite, kInk, thickness * 0.08);
    cairo_arc(cr, r * 0.48, side * r * 0.42, r * 0.17, 0, 2 * M_PI);
    SetColour(cr, kInk);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Every number below is on a 32 by 40 grid scaled to w by h, so unequal proportions stretch the
// shapes and line widths alike.
void Trophy(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 32.0, h / 40.0);
  const Rgb gold{250, 196, 40}, goldDark{196, 128, 20};
  // Handles.
  cairo_set_line_width(cr, 3.2);
  SetColour(cr, kInk);
  cairo_arc(cr, 6, 12, 5, M_PI / 2, 3 * M_PI / 2);
  cairo_stroke(cr);
  cairo_arc_negative(cr, 26, 12, 5, M_PI / 2, -M_PI / 2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, gold);
  cairo_arc(cr, 6, 12, 5, M_PI / 2, 3 * M_PI / 2);
  cairo_stroke(cr);
  cairo_arc_negative(cr, 26, 12, 5, M_PI / 2, -M_PI / 2);
  cairo_stroke(cr);
  // Cup.
  cairo_move_to(cr, 5, 3);
  cairo_line_to(cr, 27, 3);
  cairo_curve_to(cr, 27, 18, 22, 25, 16, 25);
  cairo_curve_to(cr, 10, 25, 5, 18, 5, 3);
  cairo_close_path(cr);
  FillStroke(cr, gold, kInk, 1.4);
  cairo_move_to(cr, 10, 6);
  cairo_curve_to(cr, 10, 14, 12, 18, 14, 20);
  SetColour(cr, {255, 240, 170});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Stem and base.
  cairo_rectangle(cr, 13.5, 25, 5, 7);
  FillStroke(cr, goldDark, kInk, 1.2);
  RoundedRect(cr, 7, 31.5, 18, 7, 1.5);
  FillStroke(cr, goldDark, kInk, 1.4);
  // A star on the cup.
  cairo_move_to(cr, 16, 8);
  // The path starts at (16, 8), the top outer point at radius 5 around (16, 13). Odd i step in to
  // radius 2.2 and even i step back out to 5, each 36 degrees further on. i 10 returns to the top,
  // giving a five-pointed star.
  for (int i = 1; i <= 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = (i % 2) ? 2.2 : 5.0;
    cairo_line_to(cr, 16 + rr * std::cos(a), 13 + rr * std::sin(a));
  }
  cairo_close_path(cr);
  SetColour(cr, {255, 255, 230});
  cairo_fill(cr);
  cairo_restore(cr);
}

void Padlock(cairo_t* cr, double x, double y, double size, bool open) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 13.0, size / 13.0);
  // Shackle: ink under a steel line; an open lock swings it up to the right.
  auto shackle = [&] {
    if (open) {
      cairo_move_to(cr, 3.8, 6.5);
      cairo_line_to(cr, 3.8, 3.6);
      cairo_arc(cr, 6.5, 3.6, 2.7, M_PI, 2 * M_PI);
      cairo_line_to(cr, 9.2, 4.2);
    } else {
      cairo_move_to(cr, 3.8, 7);
      cairo_line_to(cr, 3.8, 4.3);
      cairo_arc(cr, 6.5, 4.3, 2.7, M_PI, 2 * M_PI);
      cairo_line_to(cr, 9.2, 7);
    }
  };
  if (open) {
    cairo_translate(cr, 0, 0);
  }
  // The shackle path is built twice because each stroke consumes it. The open shackle's right leg
  // ends at y 4.2, above the body top at 6, which leaves a gap. The closed legs reach into the
  // body, and the body is drawn afterwards over their ends.
  shackle();
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2.8);
  cairo_stroke(cr);
  shackle();
  SetColour(cr, open ? Rgb{170, 230, 150} : Rgb{200, 205, 215});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Body.
  RoundedRect(cr, 1.5, 6, 10, 6.5, 1.2);
  FillStroke(cr, open ? Rgb{70, 180, 60} : Rgb{214, 150, 30}, kInk, 1.1);
  cairo_arc(cr, 6.5, 8.6, 1.0, 0, 2 * M_PI);
  cairo_rectangle(cr, 6.1, 8.8, 0.8, 2.2);
  SetColour(cr, kInk);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Flag(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 13.0, size / 13.0);
  // Pole.
  cairo_rectangle(cr, 1.5, 0.5, 2, 12.2);
  FillStroke(cr, {150, 100, 50}, kInk, 0.9);
  // Checkered pennant of a finished round.
  cairo_move_to(cr, 3.5, 1);
  cairo_curve_to(cr, 7, -0.2, 8.5, 2.4, 12.2, 1.2);
  cairo_line_to(cr, 12.2, 7.4);
  cairo_curve_to(cr, 8.5, 8.6, 7, 6, 3.5, 7.2);
  cairo_close_path(cr);
  FillStroke(cr, {230, 40, 40}, kInk, 1.0);
  cairo_restore(cr);
}

}  // namespace ui
}  // namespace artgen
