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
};

// A bitmap file placed beside the program: "<stem>_Q.bmp" at scale 1 and
// "<stem>_V.bmp" at scale 2.
struct BesideFile {
  std::string stem;   // e.g. "map", "Pista1_Down"
  int width, height;  // 240-class size
  std::string role;
  DrawFn draw;
};

// Each group of art adds its pictures here.
void AddUiPictures(std::vector<Picture>& out, std::vector<BesideFile>& files);
void AddFieldPictures(std::vector<Picture>& out, std::vector<BesideFile>& files);
void AddSnakePictures(std::vector<Picture>& out);

}  // namespace artgen
