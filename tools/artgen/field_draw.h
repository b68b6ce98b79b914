// Drawing helpers shared by the playing-field pictures: colours, outlined
// shapes that survive the hard alpha threshold, a tiny pixel font for the
// 8-pixel sprites, fitted banner text and a deterministic scatter.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tools/artgen/artgen.h"

namespace artgen::field {

// ---- colour keys of the field pictures
inline constexpr Rgb kSpriteKey{255, 204, 255};
inline constexpr Rgb kForestKey{0, 107, 12};
inline constexpr Rgb kSwampKey{53, 105, 1};
inline constexpr Rgb kCountryKey{179, 83, 25};
inline constexpr Rgb kFrozenKey{114, 207, 205};
inline constexpr Rgb kFrozenKey2{2, 146, 139};
inline constexpr Rgb kYellowKey{255, 255, 0};
inline constexpr Rgb kRedKey{255, 0, 0};

// The light colour of the status strip, which its counters are filled with.
inline constexpr Rgb kStripFill{255, 255, 204};

inline Rgb Mix(Rgb a, Rgb b, double t) {
  return {int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
          int(std::lround(a.b + (b.b - a.b) * t))};
}
inline Rgb Dark(Rgb c, double t = 0.35) { return Mix(c, {0, 0, 0}, t); }
inline Rgb Light(Rgb c, double t = 0.35) { return Mix(c, {255, 255, 255}, t); }

inline void Set(cairo_t* cr, Rgb c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// Device pixels per 240-class unit (1 or 2).
inline double ClassScale(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  return std::fabs(m.xx) < 1.5 ? 1.0 : 2.0;
}

inline void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  cairo_rectangle(cr, x, y, w, h);
  Set(cr, c);
  cairo_fill(cr);
}

// Strokes the current path `lw` units wide outside its edge in `line` and
// fills it with `fill`: the silhouette is the path grown by lw, so thin
// outlines stay closed after the threshold, and the inner edge stays soft.
inline void Outlined(cairo_t* cr, Rgb fill, Rgb line, double lw = 1.0) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2 * lw);
  Set(cr, line);
  cairo_stroke_preserve(cr);
  Set(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

inline void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

inline void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

inline void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

inline void Poly(cairo_t* cr, std::initializer_list<double> xy) {
  auto it = xy.begin();
  cairo_move_to(cr, it[0], it[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
  cairo_close_path(cr);
}

inline void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w = 1.0) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, w);
  Set(cr, c);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Pixel art in 240-class units: each character of `rows` is one unit square,
// coloured by `pal` ("c" + colour pairs); '.' and ' ' are left transparent.
struct PixColour {
  char c;
  Rgb rgb;
};
inline void Pixels(cairo_t* cr, double x, double y, std::initializer_list<const char*> rows,
                   std::initializer_list<PixColour> pal) {
  int row = 0;
  for (const char* r : rows) {
    for (int col = 0; r[col]; ++col) {
      for (const PixColour& p : pal) {
        if (p.c == r[col]) {
          FillRect(cr, x + col, y + row, 1, 1, p.rgb);
          break;
        }
      }
    }
    ++row;
  }
}

// A 4x5 pixel font for the few characters the small sprites carry.
inline const char* const* TinyGlyph(char ch) {
  static const char* const kB[] = {"###.", "#..#", "###.", "#..#", "###."};
  static const char* const kO[] = {".##.", "#..#", "#..#", "#..#", ".##."};
  static const char* const kN[] = {"#..#", "##.#", "#.##", "#..#", "#..#"};
  static const char* const kU[] = {"#..#", "#..#", "#..#", "#..#", ".##."};
  static const char* const kS[] = {".###", "#...", ".##.", "...#", "###."};
  static const char* const k1[] = {".#..", "##..", ".#..", ".#..", "###."};
  static const char* const k2[] = {"###.", "...#", ".##.", "#...", "####"};
  static const char* const k3[] = {"###.", "...#", ".##.", "...#", "###."};
  static const char* const k4[] = {"#.#.", "#.#.", "####", "..#.", "..#."};
  static const char* const k5[] = {"####", "#...", "###.", "...#", "###."};
  static const char* const kX[] = {"....", "#..#", ".##.", ".##.", "#..#"};
  switch (ch) {
    case 'B': return kB;
    case 'O': return kO;
    case 'N': return kN;
    case 'U': return kU;
    case 'S': return kS;
    case '1': return k1;
    case '2': return k2;
    case '3': return k3;
    case '4': return k4;
    case '5': return k5;
    case 'x': return kX;
    default: return nullptr;
  }
}

inline void TinyChar(cairo_t* cr, double x, double y, char ch, Rgb c) {
  const char* const* g = TinyGlyph(ch);
  if (!g) return;
  Set(cr, c);
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 4; ++k)
      if (g[r][k] == '#') cairo_rectangle(cr, x + k, y + r, 1, 1);
  cairo_fill(cr);
}

// A character of the bold sans face centred in the box; on the 240 class,
// where the box is a handful of pixels, the pixel font is used instead so
// the glyph stays crisp.
inline void BoxChar(cairo_t* cr, double x, double y, double w, double h, char ch, Rgb c) {
  if (ClassScale(cr) < 1.5 && TinyGlyph(ch)) {
    TinyChar(cr, x + std::floor((w - 4) / 2), y + std::floor((h - 5) / 2), ch, c);
    return;
  }
  char text[2] = {ch, 0};
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, h * 1.25);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  double sx = std::min(1.0, w / e.width), sy = h / e.height;
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, sx, sy);
  cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
  cairo_text_path(cr, text);
  Set(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Words fitted into a w x h banner: a dark outline round a bright face, in
// the bold sans face, squeezed sideways when they would not fit. On the 240
// class the glyphs are hinted and drawn without smoothing, with a one-pixel
// outline, so that 8-pixel capitals stay sharp.
inline void BannerText(cairo_t* cr, double w, double h, const std::string& text, Rgb face, Rgb line,
                       Rgb shine) {
  const bool small = ClassScale(cr) < 1.5;
  const double cap = h - 3;  // a unit of outline and a unit of air above and below
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  if (small) {
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
  }
  double size = cap / 0.73;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  double sx = std::min(1.0, (w - 4) / e.width);
  cairo_matrix_t fm;
  for (int tries = 0; tries < 20; ++tries, sx -= 0.02) {
    cairo_matrix_init_scale(&fm, size * sx, size);
    cairo_set_font_matrix(cr, &fm);
    cairo_text_extents(cr, text.c_str(), &e);
    if (e.width <= w - 4) break;
  }
  double tx = std::round((w - e.width) / 2 - e.x_bearing);
  double ty = 1.5 + cap;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 1.5, 0, h - 1.5);
  cairo_pattern_add_color_stop_rgb(g, 0.0, shine.r / 255.0, shine.g / 255.0, shine.b / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 0.45, shine.r / 255.0, shine.g / 255.0, shine.b / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 0.55, face.r / 255.0, face.g / 255.0, face.b / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1.0, face.r / 255.0, face.g / 255.0, face.b / 255.0);
  if (small) {
    ty = std::round(ty);
    Set(cr, line);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        cairo_move_to(cr, tx + dx, ty + dy);
        cairo_show_text(cr, text.c_str());
      }
    cairo_set_source(cr, g);
    cairo_move_to(cr, tx, ty);
    cairo_show_text(cr, text.c_str());
  } else {
    cairo_move_to(cr, tx, ty);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.2);
    Set(cr, line);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
  }
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// A small deterministic generator, so both classes scatter the same way.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }
  double Range(double a, double b) { return a + (b - a) * Unit(); }
  int Int(int n) { return int(Next() % uint32_t(n)); }
};

inline Picture Sprite(int id240, int id480, int w, int h, Rgb key, std::string role, DrawFn draw) {
  return Picture{id240, id480, w, h, true, key, std::move(role), std::move(draw)};
}
inline Picture Opaque(int id240, int id480, int w, int h, std::string role, DrawFn draw) {
  return Picture{id240, id480, w, h, false, Rgb{0, 0, 0}, std::move(role), std::move(draw)};
}

// The four areas, 0 forest, 1 swamp, 2 countryside, 3 frozen land.
struct AreaLook {
  Rgb ground;      // base of the field ground
  Rgb groundDark;  // its darker mottling
  Rgb groundLight; // its lighter specks
  Rgb ink;         // outline colour of the area's objects
};
inline const AreaLook& Look(int area) {
  static const AreaLook kLooks[4] = {
      {{86, 150, 62}, {70, 130, 52}, {122, 176, 80}, {22, 48, 20}},
      {{112, 118, 64}, {92, 100, 52}, {138, 140, 82}, {28, 36, 20}},
      {{176, 130, 74}, {156, 112, 62}, {206, 170, 100}, {60, 34, 16}},
      {{128, 176, 210}, {110, 158, 196}, {172, 208, 232}, {22, 52, 86}},
  };
  return kLooks[area & 3];
}

// Pieces implemented in the field_*.cpp files.
void DrawGround(cairo_t* cr, int area);
void AddScenery(std::vector<Picture>& out, std::vector<BesideFile>& files);
void AddObjects(std::vector<Picture>& out);
void AddWalls(std::vector<Picture>& out);
void AddBosses(std::vector<Picture>& out);
void AddStatusPictures(std::vector<Picture>& out);
void AddItems(std::vector<Picture>& out);
void AddBanners(std::vector<Picture>& out);

}  // namespace artgen::field
