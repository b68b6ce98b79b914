// Drawing helpers shared by the menu and screen pictures.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/artgen/artgen.h"

namespace artgen::ui {

constexpr Rgb kIconKey{255, 204, 255};
constexpr Rgb kInk{28, 30, 36};         // outline of every cartoon shape
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSnakeGreen{88, 178, 52};
constexpr Rgb kSnakeDark{36, 104, 30};
constexpr Rgb kSnakeBelly{214, 232, 120};

// Fills the current path, then strokes it in `line`; keeps nothing.
void FillStroke(cairo_t* cr, Rgb fill, Rgb line, double width);

// Fills the whole picture with one colour.
void Fill(cairo_t* cr, Rgb c);

// A vertical gradient over the current path from `top` at y0 to `bottom` at y1.
void FillGradient(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom);

// Word-wrapped lines in the selected font, each `lineHeight` below the last,
// the first baseline at y. Returns the baseline after the last line.
double WrapText(cairo_t* cr, const std::string& utf8, double x, double y, double width, double lineHeight,
                Align align, Rgb colour, double outline = 0, Rgb outlineColour = kInk);

// A cartoon snake along a cubic path (p0, c1, c2, p3), tail at p0 and head at
// p3, `thickness` wide, outlined in ink, with a light belly line, eyes and a
// tongue. `headAngle` is the direction the head looks, in radians.
void CartoonSnake(cairo_t* cr, const double (&path)[8], double thickness, double headAngle, bool tongue = true);

// A round-headed close cross, a padlock, a trophy and similar small symbols
// used by several pictures.
void Trophy(cairo_t* cr, double x, double y, double w, double h);
void Padlock(cairo_t* cr, double x, double y, double size, bool open);
void Flag(cairo_t* cr, double x, double y, double size);

// Picture groups of this developer.
void AddMenuPictures(std::vector<Picture>& out);
void AddMapPictures(std::vector<Picture>& out, std::vector<BesideFile>& files);
void AddDialogPictures(std::vector<Picture>& out);
void AddIconPictures(std::vector<Picture>& out);
void AddStoryPictures(std::vector<Picture>& out);

}  // namespace artgen::ui
