// The picture generator's shared interface.
//
// Every picture is designed once at its 240-class size and drawn with Cairo
// at scale 1 (240 class) and scale 2 (480 class). The framework turns what
// the drawing leaves transparent into the picture's colour key, thresholding
// edges so that every pixel is either fully drawn or exactly the key.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Rgb {
  int r, g, b;
};

// Draws the picture in 240-class units; the framework has already applied
// the class scale to the context and cleared the surface to transparent.
using DrawFn = std::function<void(cairo_t* cr)>;

struct Picture {
  int id240;          // resource id of the 240-class image, 0 when the class has none
  int id480;          // resource id of the 480-class image, 0 when the class has none
  int width, height;  // 240-class size in pixels
  bool keyed;         // transparent areas become `key`; otherwise the picture must be fully opaque
  Rgb key;
  std::string role;   // what the picture shows, for the contact sheet
  DrawFn draw;
  bool icon = false;  // the program's icon (written as icon/<id240>.bmp), not a bitmap
};

// A bitmap file placed beside the program: "<stem>_Q.bmp" at scale 1 and
// "<stem>_V.bmp" at scale 2.
struct BesideFile {
  std::string stem;   // e.g. "map", "Pista1_Down"
  int width, height;  // 240-class size
  std::string role;
  DrawFn draw;
  bool keyed = false;  // drawn keyed by its painter: transparent areas become `key`
  Rgb key = {0, 0, 0};
};

// Each group of art adds its pictures here.
void AddUiPictures(std::vector<Picture>& out, std::vector<BesideFile>& files);
void AddFieldPictures(std::vector<Picture>& out, std::vector<BesideFile>& files);
void AddSnakePictures(std::vector<Picture>& out);

// ---- shared drawing helpers (tools/artgen/framework.cpp)

enum class Font {
  Sans,        // DejaVu Sans
  SansBold,    // DejaVu Sans Bold
  SerifBold,   // DejaVu Serif Bold
  Tahoma,      // the Tahoma-metric face of the game's own texts (DejaVu Sans if absent)
  TahomaBold,
};

enum class Align { Left, Centre, Right };

// Selects a face at `size` pixels (the em size in 240-class units). Glyph
// metrics are unhinted, so a layout at scale 2 is exactly twice scale 1.
void SelectFont(cairo_t* cr, Font font, double size);

// Advance width of a UTF-8 text in the selected font, in user units.
double TextWidth(cairo_t* cr, const std::string& utf8);

// Height of a capital letter above the baseline in the selected font.
double CapHeight(cairo_t* cr);

// Adds one line of text to the current path with its baseline at y, aligned
// on x. When maxWidth > 0 and the text is wider, it is condensed
// horizontally to fit. Fill it, or stroke then fill for an outlined look.
void TextPath(cairo_t* cr, const std::string& utf8, double x, double baseline, Align align,
              double maxWidth = 0);

// Fills one line of text in `fill`; with outline > 0 first strokes it that
// wide in `outlineColour` (round joins), so words stay readable on any
// background and survive the keyed threshold.
void Text(cairo_t* cr, const std::string& utf8, double x, double baseline, Align align, Rgb fill,
          double maxWidth = 0, double outline = 0, Rgb outlineColour = {0, 0, 0});

// Sets the source colour from 0-255 components.
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Adds a rounded rectangle to the path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace artgen
