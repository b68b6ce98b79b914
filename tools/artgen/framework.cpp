// The picture generator's machinery (see framework.h).
#include "app/bitmap_sources.h"
#include "app/snake_atlas_data.h"
#include "tools/artgen/framework.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace artgen {

namespace {

// Each UTF-16 unit is cut down to one char, so only plain ASCII names survive intact. A null
// pointer or an empty text yields "".
std::string Narrow(const char16_t* text) {
  std::string out;
  for (const char16_t* c = text; c != nullptr && *c != 0; ++c) out += static_cast<char>(*c);
  return out;
}

// The stem of a slot's files beside the program; empty for a resource slot.
std::string FileStem(const BitmapSlotSource& s) {
  // For example, "map_Q.bmp" gives "map". A name without the suffix, including the empty name of a
  // resource slot, is returned unchanged.
  const std::string name = Narrow(s.file240), suffix = "_Q.bmp";
  if (!name.ends_with(suffix)) return name;
  return name.substr(0, name.size() - suffix.size());
}

}  // namespace

const std::vector<SlotInfo>& SlotTable() {
  // The table is built once, on the first call. Slot numbers are positions in BitmapSlotSources,
  // so they follow that table's order, and reload320 lands in mode7.
  static const std::vector<SlotInfo> table = [] {
    std::vector<SlotInfo> slots;
    int slot = 0;
    for (const BitmapSlotSource& s : BitmapSlotSources)
      slots.push_back({slot++, s.id240, s.id480, FileStem(s), Narrow(s.file480), s.width, s.height, s.reload320});
    return slots;
  }();
  return table;
}

// ------------------------------------------------------------------- fonts

namespace {

// faces is indexed by the Font value cast to int (see SelectFont), so it needs a loaded face for
// each of the five values.
struct FontFaces {
  FT_Library library = nullptr;
  cairo_font_face_t* faces[5] = {};
  cairo_font_options_t* options = nullptr;
};

// Candidate paths are tried in order, and the first one FreeType opens wins. The result is null
// when none opens.
cairo_font_face_t* LoadFace(FT_Library library, const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) continue;
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The FreeType face lives as long as the cairo face.
    static const cairo_user_data_key_t key{};
    // When cairo releases the font face, this callback closes the FreeType face it wraps.
    cairo_font_face_set_user_data(cf, &key, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return cf;
  }
  return nullptr;
}

FontFaces& Faces() {
  // The block is allocated once and never deleted, so the library, faces and options stay valid
  // for every later SelectFont call.
  static FontFaces* faces = [] {
    auto* f = new FontFaces;
    FT_Init_FreeType(&f->library);
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    const std::string wine = "/usr/share/wine/fonts/";
    f->faces[0] = LoadFace(f->library, {dejavu + "DejaVuSans.ttf"});
    f->faces[1] = LoadFace(f->library, {dejavu + "DejaVuSans-Bold.ttf"});
    // The lists after the first entry are fallbacks, tried only when the earlier path cannot be
    // opened.
    f->faces[2] = LoadFace(f->library, {dejavu + "DejaVuSerif-Bold.ttf", dejavu + "DejaVuSans-Bold.ttf"});
    f->faces[3] = LoadFace(f->library, {wine + "tahoma.ttf", dejavu + "DejaVuSans.ttf"});
    f->faces[4] = LoadFace(f->library, {wine + "tahomabd.ttf", dejavu + "DejaVuSans-Bold.ttf"});
    // If any slot is still null, the program exits with code 1 before any drawing starts.
    for (auto* face : f->faces) {
      if (!face) {
        std::fprintf(stderr, "tamberlin-artgen: cannot load the DejaVu fonts (fonts-dejavu-core)\n");
        std::exit(1);
      }
    }
    // With metric hinting off, glyph advances are not rounded to whole pixels. TextWidth therefore
    // follows the font size smoothly at both class scales.
    f->options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(f->options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(f->options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(f->options, CAIRO_ANTIALIAS_GRAY);
    return f;
  }();
  return *faces;
}

}  // namespace

// The first call loads all fonts. The face, size and options apply to every text drawn later on
// cr.
void SelectFont(cairo_t* cr, Font font, double size) {
  FontFaces& f = Faces();
  cairo_set_font_face(cr, f.faces[static_cast<int>(font)]);
  cairo_set_font_size(cr, size);
  cairo_set_font_options(cr, f.options);
}

// This is the advance, not the ink extent, so trailing spaces count and alignment matches where
// the next glyph would start.
double TextWidth(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  return e.x_advance;
}

// The "H" sits above the baseline, so its y_bearing is negative; negating it gives the cap height
// in user units at the current size.
double CapHeight(cairo_t* cr) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, "H", &e);
  return -e.y_bearing;
}

// Appends the text's outline to the current path without painting it. maxWidth <= 0 means no
// limit. For example, a width of 120 with maxWidth 100 gives sx = 0.833 and width 100; centred at
// x = 50, the text starts at 0.
void TextPath(cairo_t* cr, const std::string& utf8, double x, double baseline, Align align, double maxWidth) {
  double width = TextWidth(cr, utf8);
  double sx = 1.0;
  if (maxWidth > 0 && width > maxWidth) {
    sx = maxWidth / width;
    width = maxWidth;
  }
  double left = x;
  if (align == Align::Centre) left = x - width / 2;
  if (align == Align::Right) left = x - width;
  // cairo stores path points in device space, so the outline keeps its squeeze after restore,
  // while the translate and scale are undone for later drawing.
  cairo_save(cr);
  cairo_translate(cr, left, baseline);
  cairo_scale(cr, sx, 1.0);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, utf8.c_str());
  cairo_restore(cr);
}

void Text(cairo_t* cr, const std::string& utf8, double x, double baseline, Align align, Rgb fill, double maxWidth,
          double outline, Rgb outlineColour) {
  cairo_save(cr);
  // Dropping any pending path first makes sure only the text is stroked and filled.
  cairo_new_path(cr);
  TextPath(cr, utf8, x, baseline, align, maxWidth);
  if (outline > 0) {
    SetColour(cr, outlineColour);
    // Half of a stroke falls inside the glyph and the fill covers that half. Doubling the width
    // leaves exactly `outline` units of border visible outside.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  // Rgb channels in 0..255 are mapped to cairo's 0..1 range.
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the smaller side. For example, w=10, h=4, r=5 becomes r=2, which
  // makes the short ends full half-circles; r <= 0 falls back to a plain rectangle.
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Starting a new sub-path stops cairo from joining the previous current point to the first arc.
  // The arcs then run clockwise from the top-right corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// --------------------------------------------------------------- rendering

Image Render(const DrawFn& draw, int width, int height, int scale) {
  Image image;
  // The surface is scale times larger in device pixels, and the cairo_scale below lets draw work
  // in 240-class units. For example, 40x20 at scale 2 gives 80x40.
  image.width = width * scale;
  image.height = height * scale;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_t* cr = cairo_create(surface);
  // Painting with CLEAR zeroes every pixel to transparent. OVER is then restored so that draw
  // composites normally.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_scale(cr, scale, scale);
  if (draw) draw(cr);
  // A cairo error is only reported. The image is still read back and returned.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "tamberlin-artgen: cairo error: %s\n", cairo_status_to_string(cairo_status(cr)));
  }
  cairo_destroy(cr);
  // Flushing pushes pending drawing into memory before the raw pixels are read. The values stay
  // premultiplied ARGB32 words until FinishImage.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // The stride may be larger than width*4, so rows are copied one at a time.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    std::copy(row, row + image.width, image.pixels.begin() + static_cast<std::size_t>(y) * image.width);
  }
  cairo_surface_destroy(surface);
  return image;
}

namespace {

// Moves a colour out of the key's +-8 neighbourhood by the smallest change to
// one channel, so that no drawn pixel can be mistaken for a near-key halo.
void AvoidKey(int* c, const Rgb& key) {
  const int k[3] = {key.r, key.g, key.b};
  // A colour is left alone when any one channel is more than 8 away from the key.
  if (std::abs(c[0] - k[0]) > 8 || std::abs(c[1] - k[1]) > 8 || std::abs(c[2] - k[2]) > 8) return;
  int best = -1, bestValue = 0, bestCost = 1 << 30;
  for (int ch = 0; ch < 3; ++ch) {
    // Otherwise every channel may move to key-9 or key+9, and the in-range target nearest the
    // current value wins. For key (255,0,255) and colour (250,3,252), red to 246 costs 4 and beats
    // green to 9 (6) and blue to 246 (6), giving (246,3,252).
    for (int target : {k[ch] - 9, k[ch] + 9}) {
      if (target < 0 || target > 255) continue;
      int cost = std::abs(target - c[ch]);
      // With a strict <, the earlier channel and the lower target win ties. For a key channel in
      // 0..255, at least one of its two targets is in range, so some channel is always chosen.
      if (cost < bestCost) {
        bestCost = cost;
        best = ch;
        bestValue = target;
      }
    }
  }
  c[best] = bestValue;
}

}  // namespace

bool FinishImage(Image& image, bool keyed, Rgb key, std::string* error) {
  // The key as a fully opaque 0xAARRGGBB word, which is what every undrawn pixel becomes.
  const std::uint32_t keyPixel = 0xFF000000u | (static_cast<std::uint32_t>(key.r) << 16) |
                                 (static_cast<std::uint32_t>(key.g) << 8) | static_cast<std::uint32_t>(key.b);
  int undrawn = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t& p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      const int a = static_cast<int>(p >> 24);
      if (keyed) {
        // The threshold is hard at 50% coverage, so each antialiased edge pixel becomes either
        // fully drawn or exactly the key.
        if (a < 128) {
          p = keyPixel;
          continue;
        }
        int c[3] = {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                    static_cast<int>(p & 0xFF)};
        // This un-premultiplies with rounding. For example, v=100 and a=200 give (25500+100)/200 =
        // 128. Here a >= 128, so the division is defined, and the result is clamped to 255.
        for (int& v : c) v = std::min(255, (v * 255 + a / 2) / a);
        AvoidKey(c, key);
        p = 0xFF000000u | (static_cast<std::uint32_t>(c[0]) << 16) | (static_cast<std::uint32_t>(c[1]) << 8) |
            static_cast<std::uint32_t>(c[2]);
      } else if (a != 255) {
        if (undrawn++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
  }
  // error is written only on failure, so it must be non-null whenever a picture can fail.
  if (undrawn > 0) {
    std::ostringstream s;
    s << undrawn << " pixels of an opaque picture are not fully drawn (first at " << firstX << "," << firstY << ")";
    *error = s.str();
    return false;
  }
  return true;
}

bool WriteBmp(const std::string& path, const Image& image) {
  // BMP rows are padded to a multiple of 4 bytes. For example, width 5 needs 15 bytes and is
  // padded to 16.
  const int rowBytes = (image.width * 3 + 3) & ~3;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * image.height;
  // 54 bytes is the 14-byte file header plus the 40-byte info header. The zero fill covers every
  // field that is not set below.
  std::vector<unsigned char> out(54 + dataSize, 0);
  auto put16 = [&](std::size_t at, std::uint32_t v) {
    out[at] = v & 0xFF;
    out[at + 1] = (v >> 8) & 0xFF;
  };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(image.width));
  put32(22, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
  put16(26, 1);
  put16(28, 24);
  put32(30, 0);  // BI_RGB
  put32(34, dataSize);
  // 2835 pixels per metre is about 72 dpi, for both axes.
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < image.height; ++y) {
    // A positive height means bottom-up rows, so image row y is stored at file row height-1-y.
    unsigned char* row = out.data() + 54 + static_cast<std::size_t>(image.height - 1 - y) * rowBytes;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.At(x, y);
      // The bytes go in blue, green, red order, and the alpha byte is dropped.
      row[x * 3 + 0] = p & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = (p >> 16) & 0xFF;
    }
  }
  // Writing to a temporary file and then renaming it means path never holds a partly written
  // bitmap.
  const std::string temp = path + ".tmp";
  {
    // The inner scope closes the stream before the rename.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!f) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

// ---------------------------------------------------------- collecting

namespace {

// Each call prints its message and sets any. BuildAll can therefore report every problem in one
// run before giving up.
struct Fault {
  bool any = false;
  void operator()(const std::string& text) {
    std::fprintf(stderr, "tamberlin-artgen: %s\n", text.c_str());
    any = true;
  }
};

std::string Describe(const Picture& p) {
  std::ostringstream s;
  s << "picture " << p.id240 << "/" << p.id480 << " (" << p.role << ")";
  return s.str();
}

}  // namespace

// Results are appended to *outputs, which is not cleared.
bool BuildAll(std::vector<Output>* outputs, bool verbose) {
  Fault fault;
  std::vector<Picture> ui, field, snake;
  std::vector<BesideFile> uiFiles, fieldFiles;
  // The group order (menus and screens, then field, then snake) fixes the order of pictures and
  // therefore of the outputs.
  AddUiPictures(ui, uiFiles);
  AddFieldPictures(field, fieldFiles);
  AddSnakePictures(snake);
  if (ui.empty() && uiFiles.empty()) fault("the menu and screen group drew no pictures");
  if (field.empty() && fieldFiles.empty()) fault("the field group drew no pictures");
  if (snake.empty()) fault("the snake group drew no pictures");

  std::vector<Picture> pictures;
  // Pictures and files are moved out of their groups, which are not used again afterwards.
  for (auto* group : {&ui, &field, &snake})
    for (Picture& p : *group) pictures.push_back(std::move(p));
  std::vector<BesideFile> files;
  for (auto* group : {&uiFiles, &fieldFiles})
    for (BesideFile& f : *group) files.push_back(std::move(f));

  const auto& table = SlotTable();
  // Checks the slot table itself. A slot with a stem must name stem + "_V.bmp" as its 480 file,
  // and a resource slot must name none.
  for (const SlotInfo& s : table) {
    const std::string want480 = s.file.empty() ? "" : s.file + "_V.bmp";
    if (s.file480 != want480) fault("slot " + std::to_string(s.slot) + ": its 480-class file is not " + want480);
  }
  std::set<int> seenIds;
  std::set<std::string> seenFiles;
  // Runs parallel to pictures; it stays -1 for the icon and for any picture that matches no slot.
  std::vector<int> pictureSlot(pictures.size(), -1);

  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    if (!p.draw) fault(Describe(p) + " has no drawing");
    for (int id : {p.id240, p.id480}) {
      // Both classes share one id set, so an id may appear only once across all pictures; 0 means
      // "no image for this class". The icon's id goes in too.
      if (id != 0 && !seenIds.insert(id).second) fault("duplicate picture id " + std::to_string(id));
    }
    // The icon belongs to no slot and must be exactly IconId, 32x32, with no 480 id.
    if (p.icon) {
      if (p.id240 != IconId || p.id480 != 0 || p.width != 32 || p.height != 32)
        fault(Describe(p) + ": the icon is " + std::to_string(IconId) + ", 32x32, one class");
      continue;
    }
    if (p.id240 == 0 && p.id480 == 0) {
      fault(Describe(p) + " has no id");
      continue;
    }
    const SlotInfo* match = nullptr;
    for (const SlotInfo& s : table) {
      // A picture with MapFrameId alone matches the slot whose 320 reload is MapFrameId. Any other
      // picture needs a resource slot (empty stem, whose [0] is '\0') with both ids equal and not
      // both zero.
      if (p.id240 == MapFrameId && p.id480 == 0 && s.mode7 == MapFrameId) match = &s;
      else if (s.file[0] == 0 && s.id240 == p.id240 && s.id480 == p.id480 && (s.id240 | s.id480) != 0) match = &s;
      if (match) break;
    }
    if (!match) {
      fault(Describe(p) + ": no slot of the bitmap table has these two ids");
      continue;
    }
    pictureSlot[i] = match->slot;
    if (p.width != match->width || p.height != match->height) {
      fault(Describe(p) + ": drawn " + std::to_string(p.width) + "x" + std::to_string(p.height) + ", slot " +
            std::to_string(match->slot) + " needs " + std::to_string(match->width) + "x" +
            std::to_string(match->height));
    }
  }
  // Runs parallel to files, like pictureSlot.
  std::vector<int> fileSlot(files.size(), -1);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const BesideFile& f = files[i];
    if (!f.draw) fault("file " + f.stem + " has no drawing");
    if (!seenFiles.insert(f.stem).second) fault("duplicate file " + f.stem);
    const SlotInfo* match = nullptr;
    // A file matches by comparing its stem exactly with the slot's stem.
    for (const SlotInfo& s : table)
      if (f.stem == s.file) match = &s;
    if (!match) {
      fault("file " + f.stem + " is not one of the bitmap table's files");
      continue;
    }
    fileSlot[i] = match->slot;
    if (f.width != match->width || f.height != match->height)
      fault("file " + f.stem + ": drawn " + std::to_string(f.width) + "x" + std::to_string(f.height) + ", needs " +
            std::to_string(match->width) + "x" + std::to_string(match->height));
  }
  // The checks finish before any rendering, so an inconsistent set draws nothing.
  if (fault.any) return false;

  // Slots nobody drew yet: the game would leave them empty.
  for (const SlotInfo& s : table) {
    // Missing pictures are only warnings and do not make BuildAll fail.
    std::vector<std::string> missing;
    if (s.file[0] != 0) {
      if (!seenFiles.count(s.file)) missing.push_back(s.file);
    } else {
      if (s.id240 && !seenIds.count(s.id240)) missing.push_back(std::to_string(s.id240));
      if (s.id480 && !seenIds.count(s.id480)) missing.push_back(std::to_string(s.id480));
      if (s.mode7 == MapFrameId && !seenIds.count(MapFrameId)) missing.push_back(std::to_string(MapFrameId));
    }
    for (const std::string& m : missing)
      std::fprintf(stderr, "tamberlin-artgen: warning: slot %d has no picture %s\n", s.slot, m.c_str());
  }

  // out is taken by value, so each class gets its own copy of the shared fields. A FinishImage
  // failure counts as a fault, but the image is still appended.
  auto finish = [&](Output out, const DrawFn& draw, int w, int h, int scale) {
    out.image = Render(draw, w, h, scale);
    std::string error;
    if (!FinishImage(out.image, out.keyed, out.key, &error)) fault(out.name + " (" + out.role + "): " + error);
    if (verbose) std::fprintf(stderr, "  %s %dx%d\n", out.name.c_str(), out.image.width, out.image.height);
    outputs->push_back(std::move(out));
  };
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    Output base;
    base.slot = pictureSlot[i];
    base.keyed = p.keyed;
    // An unkeyed output records key 0,0,0, which is what the manifest then shows.
    base.key = p.keyed ? p.key : Rgb{0, 0, 0};
    base.role = p.role;
    if (p.icon) {
      base.name = "icon" + std::to_string(p.id240);
      base.path = "res:icon/" + std::to_string(p.id240) + ".bmp";
      base.cls = 240;
      finish(base, p.draw, p.width, p.height, 1);
      continue;
    }
    // Each id present renders on its own, 240 at scale 1 and 480 at scale 2, so p.draw runs once
    // per class. The snake sheet (1094/1093) is one example.
    if (p.id240) {
      Output o = base;
      o.name = std::to_string(p.id240);
      o.path = "res:bitmap/" + o.name + ".bmp";
      o.cls = 240;
      finish(o, p.draw, p.width, p.height, 1);
    }
    if (p.id480) {
      Output o = base;
      o.name = std::to_string(p.id480);
      o.path = "res:bitmap/" + o.name + ".bmp";
      o.cls = 480;
      finish(o, p.draw, p.width, p.height, 2);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const BesideFile& f = files[i];
    // A file beside the program always yields both classes, "_Q" at scale 1 and "_V" at scale 2.
    for (int scale : {1, 2}) {
      Output o;
      o.slot = fileSlot[i];
      o.keyed = f.keyed;
      o.key = f.keyed ? f.key : Rgb{0, 0, 0};
      o.role = f.role;
      o.name = f.stem + (scale == 1 ? "_Q.bmp" : "_V.bmp");
      o.path = "bin:" + o.name;
      o.cls = scale == 1 ? 240 : 480;
      finish(o, f.draw, f.width, f.height, scale);
    }
  }
  return !fault.any;
}

bool WriteOutputs(const std::vector<Output>& outputs, const std::string& resDir, const std::string& besideDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Directory errors are ignored here; they show up later as WriteBmp failures.
  fs::create_directories(fs::path(resDir) / "bitmap", ec);
  fs::create_directories(fs::path(resDir) / "icon", ec);
  fs::create_directories(besideDir, ec);
  bool ok = true;
  std::ostringstream manifest;
  manifest << "# name\tclass\twidth\theight\tkeyed\tkey_r\tkey_g\tkey_b\tslot\tpath\trole\n";
  for (const Output& o : outputs) {
    std::string file;
    // A "res:" path goes under resDir. Any other path has its first four characters stripped,
    // which is the length of "bin:", and goes under besideDir.
    if (o.path.rfind("res:", 0) == 0) file = (fs::path(resDir) / o.path.substr(4)).string();
    else file = (fs::path(besideDir) / o.path.substr(4)).string();
    if (!WriteBmp(file, o.image)) {
      std::fprintf(stderr, "tamberlin-artgen: cannot write %s\n", file.c_str());
      ok = false;
    }
    // Tabs and newlines in the role become spaces, so each output stays a single row of eleven
    // tab-separated fields.
    std::string role = o.role;
    std::replace(role.begin(), role.end(), '\t', ' ');
    std::replace(role.begin(), role.end(), '\n', ' ');
    manifest << o.name << '\t' << o.cls << '\t' << o.image.width << '\t' << o.image.height << '\t'
             << (o.keyed ? 1 : 0) << '\t' << o.key.r << '\t' << o.key.g << '\t' << o.key.b << '\t' << o.slot << '\t'
             << o.path << '\t' << role << '\n';
  }
  const std::string path = (fs::path(resDir) / "art-manifest.tsv").string();
  {
    // The manifest is written even when some bitmaps failed, using the same temporary-then-rename
    // approach as WriteBmp.
    std::ofstream f(path + ".tmp", std::ios::trunc);
    f << manifest.str();
    if (!f) ok = false;
  }
  fs::rename(path + ".tmp", path, ec);
  if (ec) ok = false;
  return ok;
}

// ---------------------------------------------------------- contact sheets

namespace {


// Finished pixels hold straight colour. Forcing alpha to 255 makes them valid premultiplied
// ARGB32. For a keyed image, key pixels become 0 (transparent) unless showKey is set. The flush
// comes before the direct writes, and mark_dirty after them.
cairo_surface_t* PreviewSurface(const Output& o, bool showKey) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, o.image.width, o.image.height);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const std::uint32_t keyPixel = 0xFF000000u | (o.key.r << 16) | (o.key.g << 8) | o.key.b;
  for (int y = 0; y < o.image.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < o.image.width; ++x) {
      std::uint32_t p = o.image.At(x, y) | 0xFF000000u;
      row[x] = (o.keyed && !showKey && p == keyPixel) ? 0 : p;
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

// The clip keeps the 6-unit cells at the right and bottom edges from spilling past the image area.
void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  const double cell = 6;
  for (int j = 0; j * cell < h; ++j)
    for (int i = 0; i * cell < w; ++i) {
      bool dark = (i + j) % 2;
      cairo_set_source_rgb(cr, dark ? 0.62 : 0.78, dark ? 0.62 : 0.78, dark ? 0.66 : 0.82);
      cairo_rectangle(cr, x + i * cell, y + j * cell, cell, cell);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

bool SheetForClass(const std::vector<const Output*>& items, int cls, const std::string& path) {
  // Pictures are laid out in rows, left to right, wrapping at the page width.
  const int pageWidth = cls == 240 ? 1800 : 2600;
  const int pad = 10, labelHeight = 40;
  struct Cell {
    const Output* o;
    int zoom, x, y, w, h;
  };
  std::vector<Cell> cells;
  // The first row starts 30 units lower to leave room for the page title.
  int x = pad, y = pad + 30, rowHeight = 0;
  for (const Output* o : items) {
    const int longest = std::max(o->image.width, o->image.height);
    // Small images are zoomed towards a longest side of 48 (240 class) or 96 (480 class), with
    // zoom between 1 and 4. A 16x16 at 240 gets zoom 3 in a cell 150 wide and 88 high; an 8x8 gets
    // zoom 4.
    int zoom = std::clamp((cls == 240 ? 48 : 96) / std::max(1, longest), 1, 4);
    int w = std::max(o->image.width * zoom, 150);
    int h = o->image.height * zoom + labelHeight;
    // The x > pad test puts an item wider than the page alone on a fresh row instead of wrapping
    // forever.
    if (x + w + pad > pageWidth && x > pad) {
      x = pad;
      y += rowHeight + pad;
      rowHeight = 0;
    }
    cells.push_back({o, zoom, x, y, w, h});
    x += w + pad;
    rowHeight = std::max(rowHeight, h);
  }
  const int pageHeight = y + rowHeight + pad;
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pageWidth, pageHeight);
  cairo_t* cr = cairo_create(page);
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
  cairo_paint(cr);
  SelectFont(cr, Font::SansBold, 16);
  Text(cr, "Tamberlin pictures, " + std::to_string(cls) + " class (" + std::to_string(items.size()) + " images)",
       pad, 24, Align::Left, {240, 240, 240});
  for (const Cell& c : cells) {
    const Output& o = *c.o;
    const double iw = o.image.width * c.zoom, ih = o.image.height * c.zoom;
    // Behind a keyed image, the checkerboard shows through its transparent key pixels.
    if (o.keyed) Checkerboard(cr, c.x, c.y, iw, ih);
    cairo_surface_t* s = PreviewSurface(o, false);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, c.zoom, c.zoom);
    cairo_set_source_surface(cr, s, 0, 0);
    // Nearest filtering keeps each source pixel a sharp zoom-by-zoom block.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    std::ostringstream l1, l2;
    if (o.slot >= 0) l1 << "slot " << o.slot << "  ";
    l1 << o.name << "  " << o.image.width << "x" << o.image.height;
    if (c.zoom > 1) l1 << " (x" << c.zoom << ")";
    if (o.keyed) l2 << "key " << o.key.r << "," << o.key.g << "," << o.key.b << "  ";
    l2 << o.role;
    SelectFont(cr, Font::SansBold, 11);
    Text(cr, l1.str(), c.x, c.y + ih + 14, Align::Left, {235, 235, 235});
    SelectFont(cr, Font::Sans, 10);
    cairo_save(cr);
    // The second label line is clipped to the cell, so a long role cannot run into the next cell.
    // The first line is not clipped.
    cairo_rectangle(cr, c.x, c.y + ih, c.w, labelHeight);
    cairo_clip(cr);
    Text(cr, l2.str(), c.x, c.y + ih + 28, Align::Left, {170, 200, 230});
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(page, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(page);
  return ok;
}

bool SnakeSheet(const Output& o, int cls, const std::string& path) {
  // f is 1 for the 240 class and 2 for the 480 class. unit = zoom*f turns atlas coordinates, which
  // are in 240 units, into page pixels; for example, 8 at the 480 class.
  const int zoom = 4, f = cls / 240;
  const int w = o.image.width * zoom, h = o.image.height * zoom;
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(page);
  // showKey keeps the key colour visible, so the sprite outlines can be checked against the gaps
  // between sprites.
  cairo_surface_t* s = PreviewSurface(o, true);
  cairo_save(cr);
  cairo_scale(cr, zoom, zoom);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
  const double unit = zoom * f;
  SelectFont(cr, Font::Sans, cls == 240 ? 8 : 11);
  // The game's own atlas, so the outlines are exactly what it draws from.
  for (int id = FirstSnakeSprite; id <= LastSnakeSprite; ++id) {
    const SnakeSpriteRect& r = SnakeSpriteAtlas[id - FirstSnakeSprite];
    // Atlas entries with zero width are skipped, the same rule RenderSheet uses.
    if (r.width == 0) continue;
    const double rx = r.sourceX * unit, ry = r.sourceY * unit;
    // The 0.5 offset and the 1-unit shrink put the one-pixel stroke on pixel centres just inside
    // each sprite's rectangle.
    cairo_rectangle(cr, rx + 0.5, ry + 0.5, r.width * unit - 1, r.height * unit - 1);
    cairo_set_source_rgb(cr, 0.0, 0.75, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Each sprite is labelled with its id minus 5000 in its top-left corner.
    Text(cr, std::to_string(id - 5000), rx + 2, ry + (cls == 240 ? 9 : 12), Align::Left, {0, 40, 120});
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(page, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(page);
  return ok;
}

}  // namespace

bool WriteContactSheets(const std::vector<Output>& outputs, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool ok = true;
  for (int cls : {240, 480}) {
    std::vector<const Output*> items;
    for (const Output& o : outputs)
      if (o.cls == cls) items.push_back(&o);
    // Outputs sort by slot, with a negative slot (the icon) treated as 1000 so it comes after the
    // table slots. The sort is stable, so build order holds within a slot.
    std::stable_sort(items.begin(), items.end(), [](const Output* a, const Output* b) {
      int sa = a->slot < 0 ? 1000 : a->slot, sb = b->slot < 0 ? 1000 : b->slot;
      return sa < sb;
    });
    const std::string path = dir + "/pictures-" + std::to_string(cls) + ".png";
    if (!SheetForClass(items, cls, path)) ok = false;
    else std::printf("%s\n", path.c_str());
  }
  for (const Output& o : outputs) {
    // The snake sheet's two outputs, 1094 at the 240 class and 1093 at the 480 class, each also
    // get a 4x sheet with the atlas outlines.
    if (o.name == "1094" || o.name == "1093") {
      const std::string path = dir + "/snake-sheet-" + o.name + "-x4.png";
      if (!SnakeSheet(o, o.cls, path)) ok = false;
      else std::printf("%s\n", path.c_str());
    }
  }
  return ok;
}

}  // namespace artgen
