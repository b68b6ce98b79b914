// The snake sprite sheet (bitmap 1094, and 1093 at double size).
//
// Every sprite is a small scene of the same snake: a tube of constant
// cross-section (outline, body green, light belly) along a centre line, with
// a round head and a tapering tail. The game plays these sprites one after
// another while the snake moves a pixel at a time, so each scene is built
// from where that piece lies at that moment: the cell, the direction, the
// offset inside the cell and the animation frame. Because the cross-section
// never changes along the tube, pieces join at every cell edge whatever
// their offsets.
//
// The 480-class sheet keeps the 240-class silhouette exactly (every 240
// pixel becomes a 2x2 block, drawn or key alike), so that both classes cover
// the same field pixels; only the colours inside are drawn at full
// resolution.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/snake_atlas_data.h"
#include "tools/artgen/artgen.h"

namespace {

using artgen::Picture;
using artgen::Rgb;

// ------------------------------------------------------------------ palette

constexpr Rgb kOutline{22, 58, 26};
constexpr Rgb kBody{72, 166, 58};
constexpr Rgb kBelly{182, 226, 104};
constexpr Rgb kMark{34, 104, 38};
constexpr Rgb kEyeWhite{255, 255, 236};
constexpr Rgb kPupil{16, 18, 16};
constexpr Rgb kMouth{176, 20, 36};
constexpr Rgb kTongue{255, 88, 112};
constexpr Rgb kBruise{232, 72, 40};
constexpr Rgb kDazed{156, 178, 60};

constexpr double kPi = 3.14159265358979323846;

// ----------------------------------------------------------------- geometry

struct Vec {
  double x, y;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
double Length(Vec a) { return std::hypot(a.x, a.y); }
Vec Unit(Vec a) {
  const double l = Length(a);
  return l > 1e-9 ? a * (1.0 / l) : Vec{1, 0};
}
// A quarter turn: the lateral direction of a tube heading `a`.
Vec Perp(Vec a) { return {-a.y, a.x}; }
Vec Lerp(Vec a, Vec b, double t) { return a + (b - a) * t; }
// Drops rounding noise, so that a head turned a full quarter faces exactly
// along the axis and picks its pixels as a straight head does.
Vec Clean(Vec a) { return {std::round(a.x * 1e9) / 1e9, std::round(a.y * 1e9) / 1e9}; }
bool Same(Vec a, Vec b) { return Length(a - b) < 1e-6; }

// Directions as the game numbers them: 1 up, 2 right, 3 down, 4 left.
Vec Dir(int d) {
  switch (d) {
    case 1: return {0, -1};
    case 2: return {1, 0};
    case 3: return {0, 1};
    default: return {-1, 0};
  }
}

// Turn kinds 1 to 8: the direction the snake enters the corner cell with and
// the one it leaves it by.
struct Turn {
  int from, to;
};
constexpr Turn kTurns[9] = {{0, 0}, {1, 2}, {1, 4}, {3, 2}, {3, 4}, {2, 1}, {2, 3}, {4, 1}, {4, 3}};

// Frame A of a moving piece shows at offsets 0 to 3 and 8, frame B at 4 to 7.
bool FrameB(int offset) { return offset >= 4 && offset <= 7; }

// -------------------------------------------------------------------- scene

constexpr double kBodyRadius = 3.0;  // six pixels wide, one pixel of margin
constexpr double kHeadRadius = 4.0;  // the head fills its cell

// A tube: centre-line samples, each with the tube's radius there.
struct Tube {
  std::vector<Vec> points;
  std::vector<double> radii;
};

// Appends a straight run to a tube, sampled densely.
void AddLine(Tube& tube, Vec a, Vec b, double radius) {
  const int n = std::max(2, static_cast<int>(std::ceil(Length(b - a) / 0.05)));
  for (int i = 0; i <= n; ++i) {
    tube.points.push_back(Lerp(a, b, static_cast<double>(i) / n));
    tube.radii.push_back(radius);
  }
}

// Every corner of the snake bends on a quarter circle of radius 4 around the
// cell corner between its entry edge and its exit edge, so the tube's centre
// line meets both edges at their middles, as straight pieces do.
struct Corner {
  Vec centre;    // the cell's centre
  Vec from, to;  // unit directions
  Vec pivot;     // the cell corner the arc bends around
  Vec Entry() const { return centre - from * 4.0; }
  Vec Exit() const { return centre + to * 4.0; }
  // The point at angle phi (0 at the entry, pi/2 at the exit).
  Vec At(double phi) const { return pivot + (to * -std::cos(phi) + from * std::sin(phi)) * 4.0; }
  Vec Heading(double phi) const { return from * std::cos(phi) + to * std::sin(phi); }
};
Corner MakeCorner(Vec cellOrigin, int from, int to) {
  Corner c;
  c.centre = cellOrigin + Vec{4, 4};
  c.from = Dir(from);
  c.to = Dir(to);
  c.pivot = c.centre - c.from * 4.0 + c.to * 4.0;
  return c;
}

void AddArc(Tube& tube, const Corner& c, double phi0, double phi1, double radius) {
  const int n = std::max(2, static_cast<int>(std::ceil(std::fabs(phi1 - phi0) * 4.0 / 0.05)));
  for (int i = 0; i <= n; ++i) {
    tube.points.push_back(c.At(phi0 + (phi1 - phi0) * i / n));
    tube.radii.push_back(radius);
  }
}

enum class Mood { Calm, Open, Crashed };

struct Head {
  Vec centre;
  Vec facing;  // unit
  Vec look;    // where the pupils point (unit)
  Mood mood = Mood::Calm;
};

// A darker scale on one half of the belly stripe.
struct Mark {
  Vec at;
  Vec along;  // the tube's direction there
};

struct Scene {
  int width = 8, height = 8;
  std::vector<Tube> tubes;
  std::vector<Mark> marks;
  std::vector<Head> heads;
  // A rectangle left as key colour after drawing (the leading pixels of a
  // leaving piece).
  bool clearRect = false;
  double clearX = 0, clearY = 0, clearW = 0, clearH = 0;
};

// ----------------------------------------------------------------- drawing

void Ink(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void Disc(cairo_t* cr, Vec p, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, p.x, p.y, r, 0, 2 * kPi);
}

// The tubes grown by `inset` inwards: the union of their discs.
void FillTubes(cairo_t* cr, const Scene& s, double inset, Rgb colour) {
  cairo_new_path(cr);
  bool any = false;
  for (const Tube& t : s.tubes) {
    for (std::size_t i = 0; i < t.points.size(); ++i) {
      const double r = t.radii[i] - inset;
      if (r <= 0.02) continue;
      Disc(cr, t.points[i], r);
      any = true;
    }
  }
  if (any) {
    Ink(cr, colour);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
}

// Rounds to the pixel grid of the class: eyes and marks are placed on whole
// pixels so that they keep their shape wherever the head turns.
double Snap(double v, int scale) { return std::round(v * scale) / scale; }

void DrawEyes(cairo_t* cr, const Head& h, int scale) {
  const Vec side = Perp(h.facing);
  for (double sign : {-1.0, 1.0}) {
    const Vec c = h.centre + h.facing * 0.9 + side * (2.0 * sign);
    if (scale == 1) {
      // Two by two pixels: the white, and the pupil in the quarter nearest
      // to where the head looks.
      const Vec g{Snap(c.x, 1), Snap(c.y, 1)};
      cairo_rectangle(cr, g.x - 1, g.y - 1, 2, 2);
      Ink(cr, kEyeWhite);
      cairo_fill(cr);
      if (h.mood == Mood::Crashed) {
        // Crossed-out eyes: a dark diagonal.
        Ink(cr, kPupil);
        cairo_rectangle(cr, g.x - 1, g.y - 1, 1, 1);
        cairo_rectangle(cr, g.x, g.y, 1, 1);
        cairo_fill(cr);
      } else {
        // Calm eyes look ahead and a little outwards; a head that wants to
        // turn looks that way with both eyes.
        const Vec inward = side * (0.5 * sign);
        const Vec v = Same(h.look, h.facing) ? h.facing + inward : h.look + h.facing * 0.35;
        const double px = v.x;
        const double py = v.y;
        Ink(cr, kPupil);
        cairo_rectangle(cr, px >= 0 ? g.x : g.x - 1, py >= 0 ? g.y : g.y - 1, 1, 1);
        cairo_fill(cr);
      }
    } else {
      const Vec g{Snap(c.x, scale), Snap(c.y, scale)};
      Ink(cr, kOutline);
      Disc(cr, g, 1.3);
      cairo_fill(cr);
      Ink(cr, kEyeWhite);
      Disc(cr, g, 0.95);
      cairo_fill(cr);
      Ink(cr, kPupil);
      if (h.mood == Mood::Crashed) {
        cairo_set_line_width(cr, 0.5);
        cairo_move_to(cr, g.x - 0.75, g.y - 0.75);
        cairo_line_to(cr, g.x + 0.75, g.y + 0.75);
        cairo_move_to(cr, g.x + 0.75, g.y - 0.75);
        cairo_line_to(cr, g.x - 0.75, g.y + 0.75);
        cairo_stroke(cr);
      } else {
        const Vec p = g + Unit(h.look + h.facing * 0.35) * 0.45;
        Disc(cr, p, 0.55);
        cairo_fill(cr);
      }
    }
  }
}

// The open mouth: a wedge from the middle of the head to its front edge.
void MouthPath(cairo_t* cr, const Head& h, double grow) {
  const Vec side = Perp(h.facing);
  const Vec tip = h.centre + h.facing * 0.2;
  const Vec a = h.centre + h.facing * (kHeadRadius + 1.0) + side * (3.4 + grow);
  const Vec b = h.centre + h.facing * (kHeadRadius + 1.0) - side * (3.4 + grow);
  cairo_new_path(cr);
  cairo_move_to(cr, tip.x - h.facing.x * grow, tip.y - h.facing.y * grow);
  cairo_line_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_close_path(cr);
}

void DrawMouth(cairo_t* cr, const Head& h, int scale) {
  // Clip to the head so that the mouth never widens the silhouette.
  cairo_save(cr);
  cairo_new_path(cr);
  Disc(cr, h.centre, kHeadRadius);
  cairo_clip(cr);
  MouthPath(cr, h, 0.7);
  Ink(cr, kOutline);
  cairo_fill(cr);
  MouthPath(cr, h, 0.0);
  Ink(cr, kMouth);
  cairo_fill(cr);
  if (scale > 1) {
    // A forked tongue.
    Ink(cr, kTongue);
    cairo_set_line_width(cr, 0.5);
    const Vec side = Perp(h.facing);
    const Vec a = h.centre + h.facing * 1.6;
    const Vec b = h.centre + h.facing * 3.3;
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    const Vec f1 = b + h.facing * 0.7 + side * 0.5;
    const Vec f2 = b + h.facing * 0.7 - side * 0.5;
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, f1.x, f1.y);
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, f2.x, f2.y);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawCrashMarks(cairo_t* cr, const Head& h, int scale) {
  // A red bump on the snout that hit the obstacle.
  Ink(cr, kBruise);
  if (scale == 1) {
    // The two middle pixels of the head's front.
    const Vec front = h.centre + h.facing * (kHeadRadius - 0.5);
    const Vec side = Perp(h.facing) * 0.5;
    for (Vec p : {front + side, front - side}) cairo_rectangle(cr, std::floor(p.x), std::floor(p.y), 1, 1);
    cairo_fill(cr);
  } else {
    cairo_save(cr);
    cairo_new_path(cr);
    Disc(cr, h.centre, kHeadRadius - 0.5);
    cairo_clip(cr);
    Disc(cr, h.centre + h.facing * (kHeadRadius - 0.5), 1.2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void DrawMark(cairo_t* cr, const Mark& m, int scale) {
  Ink(cr, kMark);
  cairo_new_path(cr);
  if (scale == 1) {
    Disc(cr, m.at, 0.75);
  } else {
    // A scale drawn out along the body.
    cairo_save(cr);
    cairo_translate(cr, m.at.x, m.at.y);
    cairo_rotate(cr, std::atan2(m.along.y, m.along.x));
    cairo_scale(cr, 1.0, 0.45);
    cairo_arc(cr, 0, 0, 1.0, 0, 2 * kPi);
    cairo_restore(cr);
  }
  cairo_fill(cr);
}

// An ARGB picture of one sprite at one class scale; alpha is 0 or 255.
struct Raster {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Raster RenderScene(const Scene& s, int scale) {
  Raster out;
  out.width = s.width * scale;
  out.height = s.height * scale;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_scale(cr, scale, scale);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_tolerance(cr, 0.005);

  {
    // Outline, body and belly of everything at once, so that pieces merge
    // into one tube with no seams.
    Scene withHeads = s;
    for (const Head& h : s.heads) {
      Tube t;
      t.points.push_back(h.centre);
      t.radii.push_back(kHeadRadius);
      withHeads.tubes.push_back(t);
    }
    FillTubes(cr, withHeads, 0.0, kOutline);
    FillTubes(cr, withHeads, 1.0, kBody);
    FillTubes(cr, s, 2.0, kBelly);
    for (const Mark& m : s.marks) DrawMark(cr, m, scale);
    for (const Head& h : s.heads) {
      // The top of the head covers the belly stripe that runs into it. A
      // crashed head turns pale.
      Ink(cr, h.mood == Mood::Crashed ? kDazed : kBody);
      cairo_new_path(cr);
      Disc(cr, h.centre, kHeadRadius - 1.0);
      cairo_fill(cr);
      if (h.mood == Mood::Open) {
        DrawMouth(cr, h, scale);
      } else if (scale > 1) {
        // Nostrils at the snout.
        Ink(cr, kOutline);
        const Vec side = Perp(h.facing);
        for (double sign : {-1.0, 1.0}) {
          cairo_new_path(cr);
          Disc(cr, h.centre + h.facing * 2.9 + side * (0.75 * sign), 0.3);
          cairo_fill(cr);
        }
      }
      DrawEyes(cr, h, scale);
      if (h.mood == Mood::Crashed) DrawCrashMarks(cr, h, scale);
    }
  }
  if (s.clearRect) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, s.clearX, s.clearY, s.clearW, s.clearH);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < out.width; ++x) {
      // Hard edges only: a pixel is drawn or it is not.
      const std::uint32_t p = row[x];
      out.At(x, y) = (p >> 24) >= 128 ? (p | 0xFF000000u) : 0u;
    }
  }
  cairo_surface_destroy(surface);
  return out;
}

// ------------------------------------------------------------- the pieces

// A straight tube across the cell at `origin`, heading d, reaching past both
// edges (the cut falls on the sprite's edges).
void AddStraight(Scene& s, Vec origin, int d) {
  const Vec c = origin + Vec{4, 4};
  Tube t;
  AddLine(t, c - Dir(d) * 6.0, c + Dir(d) * 6.0, kBodyRadius);
  s.tubes.push_back(t);
}

// The scale of a straight piece: on one half of the belly stripe in frame A,
// on the other in frame B, half-way along the cell. A moving snake shows its
// scales gliding forward and swapping sides every half cell.
void AddStraightMark(Scene& s, Vec origin, bool vertical, bool frameB) {
  const double lateral = frameB ? 4.5 : 3.5;
  s.marks.push_back({vertical ? origin + Vec{lateral, 4} : origin + Vec{4, lateral}, vertical ? Vec{0, 1} : Vec{1, 0}});
}

void AddCornerMark(Scene& s, const Corner& c, bool frameB) {
  const Vec mid = Unit(c.At(kPi / 4) - c.pivot);
  s.marks.push_back({c.pivot + mid * (frameB ? 4.5 : 3.5), c.Heading(kPi / 4)});
}

Scene StraightBody(bool vertical, bool frameB, bool marked) {
  Scene s;
  AddStraight(s, {0, 0}, vertical ? 3 : 2);
  if (marked) AddStraightMark(s, {0, 0}, vertical, frameB);
  return s;
}

Scene CornerPiece(int from, int to, bool frameB) {
  Scene s;
  const Corner c = MakeCorner({0, 0}, from, to);
  Tube t;
  AddLine(t, c.Entry() - c.from * 2.0, c.Entry(), kBodyRadius);
  AddArc(t, c, 0, kPi / 2, kBodyRadius);
  AddLine(t, c.Exit(), c.Exit() + c.to * 2.0, kBodyRadius);
  s.tubes.push_back(t);
  AddCornerMark(s, c, frameB);
  return s;
}

// A head lying on the cell at `origin`, heading d. With `side` (a direction
// number, 0 for none) the face swings `turnDegrees` that way and the eyes
// look there.
Head MakeHead(Vec origin, int d, int side, double turnDegrees, Mood mood) {
  Head h;
  h.centre = origin + Vec{4, 4};
  const Vec f = Dir(d);
  if (side == 0) {
    h.facing = f;
    h.look = f;
  } else {
    const double a = turnDegrees * kPi / 180;
    h.facing = Clean(Unit(f * std::cos(a) + Dir(side) * std::sin(a)));
    h.look = Dir(side);
  }
  h.mood = mood;
  return h;
}

Scene StraightHead(int d, int side, Mood mood) {
  Scene s;
  const Vec c{4, 4};
  Tube neck;
  AddLine(neck, c - Dir(d) * 6.0, c, kBodyRadius);
  s.tubes.push_back(neck);
  s.heads.push_back(MakeHead({0, 0}, d, side, side ? 25.0 : 0.0, mood));
  return s;
}

// Tail: a tube from the joint with the body (radius 3) tapering to a point
// eight pixels further back along `centre`.
void AddTailAlong(Tube& t, const std::vector<Vec>& centre) {
  // Arc lengths.
  std::vector<double> s(centre.size(), 0.0);
  for (std::size_t i = 1; i < centre.size(); ++i) s[i] = s[i - 1] + Length(centre[i] - centre[i - 1]);
  const double total = s.back();
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const double u = std::clamp((s[i] - 1.0) / std::max(0.5, total - 1.0), 0.0, 1.0);
    t.points.push_back(centre[i]);
    t.radii.push_back(kBodyRadius - (kBodyRadius - 0.55) * u);
  }
}

// The tail's tip wags to one side in frame A and to the other in frame B.
constexpr double kWag = 0.7;

std::vector<Vec> Bezier(Vec a, Vec b, Vec c, double step = 0.05) {
  std::vector<Vec> pts;
  const double len = Length(b - a) + Length(c - b);
  const int n = std::max(4, static_cast<int>(std::ceil(len / step)));
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    pts.push_back(a * ((1 - t) * (1 - t)) + b * (2 * t * (1 - t)) + c * (t * t));
  }
  return pts;
}

Scene StraightTail(int d, bool frameB) {
  Scene s;
  const Vec c{4, 4};
  const Vec f = Dir(d);
  const Vec front = c + f * 4.0;
  // The body side reaches past the front edge.
  Tube body;
  AddLine(body, front + f * 2.0, front, kBodyRadius);
  s.tubes.push_back(body);
  const Vec side = Perp(f) * (frameB ? kWag : -kWag);
  const Vec tip = front - f * 7.5 + side;
  const Vec mid = front - f * 4.0;
  Tube tail;
  AddTailAlong(tail, Bezier(front, mid, tip));
  s.tubes.push_back(tail);
  return s;
}

// Offsets of a two-cell block: where the corner cell and the other cell lie
// inside the 16 x 8 or 8 x 16 sprite that covers a cell and its neighbour in
// direction d (the neighbour lies above or left of the cell for up and
// left).
Vec CellInBlock(int d) {
  switch (d) {
    case 1: return {0, 8};
    case 4: return {8, 0};
    default: return {0, 0};
  }
}
void BlockSize(int d, Scene& s) {
  s.width = (d == 2 || d == 4) ? 16 : 8;
  s.height = (d == 1 || d == 3) ? 16 : 8;
}

// The head turning through corner kind K, frame k (1..8) over the corner
// cell C and the next cell N. The neck slides round the corner's arc while
// the head glides from C's centre to N's centre and its face swings round.
Scene TurningHead(int kind, int k) {
  const Turn turn = kTurns[kind];
  Scene s;
  BlockSize(turn.to, s);
  const Vec cOrigin = CellInBlock(turn.to);
  const Corner c = MakeCorner(cOrigin, turn.from, turn.to);
  const double u = k / 8.0;
  const double phi = (kPi / 2) * u;
  Tube t;
  AddLine(t, c.Entry() - c.from * 3.0, c.Entry(), kBodyRadius);
  AddArc(t, c, 0, phi, kBodyRadius);
  const Vec headCentre = c.centre + c.to * static_cast<double>(k);
  AddLine(t, c.At(phi), headCentre, kBodyRadius);
  s.tubes.push_back(t);
  AddCornerMark(s, c, FrameB(k));
  Head h;
  h.centre = headCentre;
  const double swing = (20.0 + 70.0 * (1 - (1 - u) * (1 - u))) * kPi / 180;
  h.facing = Clean(Unit(c.from * std::cos(swing) + c.to * std::sin(swing)));
  h.look = c.to;
  s.heads.push_back(h);
  return s;
}

// The tail bending through corner kind K, frame k (1..8), over the tail's
// cell T and the corner cell C in front of it. The joint with the body
// slides round the arc; the tip sweeps from T's back edge to the edge of C
// opposite the exit, where the tail lies straight once the corner is done.
Scene TailCorner(int kind, int k) {
  const Turn turn = kTurns[kind];
  Scene s;
  BlockSize(turn.from, s);
  // The block covers T and its neighbour in the from direction (C).
  const Vec tOrigin = CellInBlock(turn.from);
  const Vec cOrigin = tOrigin + Dir(turn.from) * 8.0;
  const Corner c = MakeCorner(cOrigin, turn.from, turn.to);
  const double u = k / 8.0;
  const double phi = (kPi / 2) * u;
  Tube body;
  AddArc(body, c, phi, kPi / 2, kBodyRadius);
  AddLine(body, c.Exit(), c.Exit() + c.to * 3.0, kBodyRadius);
  s.tubes.push_back(body);
  if (phi < kPi / 4 - 0.2) AddCornerMark(s, c, FrameB(k));

  const Vec joint = c.At(phi);
  const Vec heading = c.Heading(phi);
  // The tip's path: from the back edge of T round to the far edge of C.
  const Vec a0 = c.centre - c.from * 11.5;
  const Vec a1 = c.centre - c.to * 2.5 - c.from * 5.5;
  const Vec a2 = c.centre - c.to * 3.5;
  Vec tip = a0 * ((1 - u) * (1 - u)) + a1 * (2 * u * (1 - u)) + a2 * (u * u);
  // The tail leaves the joint along the body and bends towards the tip; a
  // tail lying straight (the last frame) is the straight tail exactly.
  const Vec control = joint - heading * (Length(tip - joint) * (4.0 / 7.5));
  // The wag as on a straight tail pointing the way the tip lies.
  tip = tip + Perp(Unit(control - tip)) * (FrameB(k) ? kWag : -kWag);
  Tube tail;
  AddTailAlong(tail, Bezier(joint, control, tip));
  s.tubes.push_back(tail);
  return s;
}

// ------------------------------------------------------------ the sprites

// Which two sides a corner joins, as a turn kind that uses it.
int CornerKindFor(int id) {
  switch ((id - 5024) / 2) {
    case 0: return 1;  // bottom and right
    case 1: return 2;  // bottom and left
    case 2: return 3;  // top and right
    default: return 5; // top and left (right -> up enters from the left)
  }
}

constexpr int kTurnFirst[9] = {0, 5032, 5040, 5073, 5096, 5112, 5135, 5151, 5174};
constexpr int kTailCornerFirst[9] = {0, 5065, 5057, 5088, 5104, 5127, 5143, 5166, 5182};

// Leaving pieces: the straight body piece of a direction at offset k whose
// leading k pixels are left out, because the corner in front owns them.
Scene LeavingPiece(int d, int k) {
  Scene s = StraightBody(d == 1 || d == 3, FrameB(k), true);
  s.clearRect = true;
  switch (d) {
    case 1: s.clearX = 0, s.clearY = 0, s.clearW = 8, s.clearH = k; break;
    case 2: s.clearX = 8 - k, s.clearY = 0, s.clearW = k, s.clearH = 8; break;
    case 3: s.clearX = 0, s.clearY = 8 - k, s.clearW = 8, s.clearH = k; break;
    default: s.clearX = 0, s.clearY = 0, s.clearW = k, s.clearH = 8; break;
  }
  return s;
}

// The front seven pixels of a head with its mouth open, placed as on a head
// moving in direction d. The game draws it over the turning head while the
// snake eats on its way round a corner, so the snake snaps at the food with
// its face already turned the new way.
Scene MouthOverlay(int d) {
  Scene s;
  s.width = (d == 2 || d == 4) ? 7 : 8;
  s.height = (d == 2 || d == 4) ? 8 : 7;
  // The head's back pixel row or column is the one cut off.
  Vec origin{0, 0};
  if (d == 2) origin = {-1, 0};
  if (d == 3) origin = {0, -1};
  Tube neck;
  AddLine(neck, origin + Vec{4, 4} - Dir(d) * 6.0, origin + Vec{4, 4}, kBodyRadius);
  s.tubes.push_back(neck);
  s.heads.push_back(MakeHead(origin, d, 0, 0.0, Mood::Open));
  return s;
}

bool SceneFor(int id, Scene* out) {
  Scene& s = *out;
  if (id >= 5000 && id <= 5003) {
    s = StraightHead(id - 4999, 0, Mood::Calm);
  } else if (id >= 5004 && id <= 5007) {
    s = StraightBody(id <= 5005, (id & 1) != 0, true);
  } else if (id >= 5008 && id <= 5015) {
    s = StraightTail((id - 5008) / 2 + 1, (id & 1) != 0);
  } else if (id >= 5016 && id <= 5023) {
    static const int dir[] = {1, 1, 3, 3, 2, 2, 4, 4};
    static const int side[] = {4, 2, 4, 2, 1, 3, 1, 3};
    s = StraightHead(dir[id - 5016], side[id - 5016], Mood::Calm);
  } else if (id >= 5024 && id <= 5031) {
    const Turn t = kTurns[CornerKindFor(id)];
    s = CornerPiece(t.from, t.to, (id & 1) != 0);
  } else if (id >= 5190 && id <= 5193) {
    s = StraightHead(id - 5189, 0, Mood::Crashed);
  } else if (id >= 5194 && id <= 5201) {
    const Turn t = kTurns[id - 5193];
    s = StraightHead(t.from, t.to, Mood::Crashed);
  } else if (id == 5202 || id == 5203) {
    s = StraightBody(id == 5202, false, false);
  } else if (id >= 5204 && id <= 5207) {
    s = StraightHead(id - 5203, 0, Mood::Open);
  } else if (id >= 5208 && id <= 5211) {
    static const int dir[] = {2, 4, 3, 1};
    s = MouthOverlay(dir[id - 5208]);
  } else if (id >= 5050 && id <= 5056) {
    s = LeavingPiece(1, id - 5049);
  } else if (id >= 5120 && id <= 5126) {
    s = LeavingPiece(2, id - 5119);
  } else if (id >= 5081 && id <= 5087) {
    s = LeavingPiece(3, id - 5080);
  } else if (id >= 5159 && id <= 5165) {
    s = LeavingPiece(4, id - 5158);
  } else {
    for (int kind = 1; kind <= 8; ++kind) {
      if (id >= kTurnFirst[kind] && id < kTurnFirst[kind] + 8) {
        s = TurningHead(kind, id - kTurnFirst[kind] + 1);
        return true;
      }
      if (id >= kTailCornerFirst[kind] && id < kTailCornerFirst[kind] + 8) {
        s = TailCorner(kind, id - kTailCornerFirst[kind] + 1);
        return true;
      }
    }
    return false;
  }
  return true;
}

// The whole sheet at one class scale. On the 480 class the silhouette is
// the 240 one doubled; pixels that the finer drawing left empty inside it
// take the colour of the 240 pixel.
Raster RenderSheet(int scale) {
  Raster sheet;
  sheet.width = SnakeSheetWidth * scale;
  sheet.height = SnakeSheetHeight * scale;
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 0u);
  for (int id = FirstSnakeSprite; id <= LastSnakeSprite; ++id) {
    const SnakeSpriteRect& r = SnakeSpriteAtlas[id - FirstSnakeSprite];
    if (r.width == 0) continue;
    Scene scene;
    if (!SceneFor(id, &scene) || scene.width != r.width || scene.height != r.height) {
      std::fprintf(stderr, "snake sheet: no picture of the right size for sprite %d\n", id);
      std::abort();
    }
    const Raster base = RenderScene(scene, 1);
    const Raster fine = scale == 1 ? base : RenderScene(scene, scale);
    for (int y = 0; y < fine.height; ++y) {
      for (int x = 0; x < fine.width; ++x) {
        const std::uint32_t b = base.At(x / scale, y / scale);
        std::uint32_t p = 0;
        if (b != 0) p = fine.At(x, y) != 0 ? fine.At(x, y) : b;
        sheet.At(r.sourceX * scale + x, r.sourceY * scale + y) = p;
      }
    }
  }
  return sheet;
}

void DrawSheet(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const int scale = std::fabs(m.xx) < 1.5 ? 1 : 2;
  Raster sheet = RenderSheet(scale);
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(sheet.pixels.data()), CAIRO_FORMAT_ARGB32, sheet.width, sheet.height,
      sheet.width * 4);
  cairo_save(cr);
  cairo_scale(cr, 1.0 / scale, 1.0 / scale);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

}  // namespace

namespace artgen {

void AddSnakePictures(std::vector<Picture>& out) {
  Picture p;
  p.id240 = 1094;
  p.id480 = 1093;
  p.width = SnakeSheetWidth;
  p.height = SnakeSheetHeight;
  p.keyed = true;
  p.key = {255, 204, 255};
  p.role = "snake sprite sheet: heads, bodies, tails, corner frames, crashes, mouths";
  p.draw = DrawSheet;
  out.push_back(std::move(p));
}

}  // namespace artgen
