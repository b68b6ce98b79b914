// Text through FreeType: the Tahoma-metric faces of fonts-wine stand in for
// Tahoma, DejaVu Sans draws what they lack (Greek), in the same weight. A
// Greek word is drawn from DejaVu whole: the few Greek letters Tahoma has
// (pi) and the marks between and after its letters too. A font's positive height
// is its cell height (ascent + descent), as on Windows. Glyphs are grey-scale
// anti-aliased, blended onto the target and cached per font. The pen moves by
// the face's own unhinted advances, kept to the 64th of a pixel, and each
// glyph is drawn at the quarter pixel nearest the pen: hinting only lines the
// glyphs up vertically, so the letters of a word stand evenly spaced.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw_watch.h"
#include "gdi_internal.h"
#include "text.h"
#include "util.h"

namespace plat {
namespace {

struct FaceFile {
  const char* const* candidates;
  FT_Face face = nullptr;
  bool tried = false;
};

const char* const kTahoma[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/fonts/truetype/wine/tahoma.ttf", nullptr};
const char* const kTahomaBold[] = {"/usr/share/wine/fonts/tahomabd.ttf", "/usr/share/fonts/truetype/wine/tahomabd.ttf",
                                   nullptr};
const char* const kDejaVu[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr};
const char* const kDejaVuBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr};

struct Library {
  FT_Library ft = nullptr;
  FaceFile tahoma{kTahoma}, tahomaBold{kTahomaBold}, dejavu{kDejaVu}, dejavuBold{kDejaVuBold};
  Library() {
    if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
  }
  FT_Face Get(FaceFile& file) {
    if (!file.tried && ft) {
      file.tried = true;
      // TAMBERLIN_FONT_DIR lets tests and packagers point at other copies.
      std::vector<std::string> paths;
      if (const char* dir = std::getenv("TAMBERLIN_FONT_DIR")) {
        std::string base = file.candidates[0];
        paths.push_back(std::string(dir) + "/" + base.substr(base.rfind('/') + 1));
      }
      for (const char* const* c = file.candidates; *c; ++c) paths.push_back(*c);
      for (const std::string& path : paths) {
        if (FT_New_Face(ft, path.c_str(), 0, &file.face) == 0) break;
        file.face = nullptr;
      }
    }
    return file.face;
  }
};

Library& Fonts() {
  static auto* library = new Library();  // faces stay loaded for the whole run
  return *library;
}

// Letters of the scripts the game's languages write, roughly, and digits,
// which Tahoma has: what is neither (spaces, punctuation) takes the face of
// the letters before it.
bool IsLetter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) ||
         (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x4FF) || (c >= 0x1F00 && c <= 0x1FFF);
}

// Greek letters come from the face that has the whole alphabet.
bool IsGreek(char32_t c) { return (c >= 0x370 && c <= 0x3FF) || (c >= 0x1F00 && c <= 0x1FFF); }

// The vertical extent Windows uses for a face: the OS/2 "win" metrics.
void FaceExtent(FT_Face face, double* ascent, double* descent) {
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
    *ascent = os2->usWinAscent;
    *descent = os2->usWinDescent;
  } else {
    *ascent = face->ascender;
    *descent = -face->descender;
  }
  if (*ascent + *descent <= 0) {
    *ascent = face->units_per_EM * 0.8;
    *descent = face->units_per_EM * 0.2;
  }
}

}  // namespace

class FontInstance {
 public:
  struct Glyph {
    int advance = 0;  // 64ths of a pixel
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
    bool present = false;
    bool fromFallback = false;
  };

  bool Init(const LOGFONTW& lf) {
    Library& lib = Fonts();
    const bool bold = lf.lfWeight >= 600;
    heavy_ = lf.lfWeight >= 800;
    FT_Face primary = bold ? lib.Get(lib.tahomaBold) : lib.Get(lib.tahoma);
    if (!primary && bold) {
      primary = lib.Get(lib.tahoma);
      heavy_ = true;  // no bold face: embolden the regular one
    }
    FT_Face fallback = bold ? lib.Get(lib.dejavuBold) : lib.Get(lib.dejavu);
    if (!fallback) fallback = lib.Get(lib.dejavu);
    if (!primary) {
      primary = fallback;
      fallback = nullptr;
    }
    if (!primary) return false;

    double winAscent, winDescent;
    FaceExtent(primary, &winAscent, &winDescent);
    const double upem = primary->units_per_EM;
    double ppem;
    if (lf.lfHeight > 0) {
      height_ = lf.lfHeight;
      ppem = lf.lfHeight * upem / (winAscent + winDescent);
    } else {
      ppem = lf.lfHeight < 0 ? -lf.lfHeight : 12;
      height_ = static_cast<int>(std::lround(ppem * (winAscent + winDescent) / upem));
    }
    height_ = std::clamp(height_, 1, 1024);
    ppem = std::clamp(std::round(ppem), 1.0, 1024.0);  // whole pixels per em hint best
    ascent_ = static_cast<int>(std::lround(height_ * winAscent / (winAscent + winDescent)));
    descent_ = height_ - ascent_;
    ppem_ = static_cast<int>(ppem);

    faces_[0] = primary;
    faces_[1] = fallback;
    for (int i = 0; i < 2; ++i) {
      if (!faces_[i]) continue;
      if (FT_New_Size(faces_[i], &sizes_[i]) != 0) {
        faces_[i] = nullptr;
        continue;
      }
      FT_Activate_Size(sizes_[i]);
      FT_Set_Pixel_Sizes(faces_[i], 0, static_cast<FT_UInt>(ppem_));
    }
    return faces_[0] != nullptr;
  }

  ~FontInstance() {
    for (FT_Size size : sizes_)
      if (size) FT_Done_Size(size);
  }

  int Height() const { return height_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }

  bool Has(char32_t c) {
    for (FT_Face face : faces_)
      if (face && FT_Get_Char_Index(face, c) != 0) return true;
    return false;
  }

  // The glyph of c from the primary face, or from the fallback when the
  // primary lacks it or `fallbackFirst` asks for the fallback where it has c,
  // drawn `phase` quarters of a pixel right of its origin.
  const Glyph& Get(char32_t c, bool fallbackFirst = false, int phase = 0) {
    const char32_t key = (fallbackFirst ? (c | kFallbackFirstKey) : c) | (static_cast<char32_t>(phase) << kPhaseShift);
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    Glyph& glyph = cache_[key];
    if (c < 0x20 || c == 0x7F) return glyph;  // control characters take no room
    int which = 0;
    FT_UInt index = faces_[0] ? FT_Get_Char_Index(faces_[0], c) : 0;
    if ((index == 0 || fallbackFirst) && faces_[1]) {
      FT_UInt other = FT_Get_Char_Index(faces_[1], c);
      if (other) {
        which = 1;
        index = other;
      }
    }
    FT_Face face = faces_[which];
    if (!face) return glyph;
    FT_Activate_Size(sizes_[which]);
    // The faces' embedded bitmap strikes come out garbled in grey-scale:
    // always render the outlines. Hinted across, the outlines of these faces
    // (they carry no hints of their own) change width and side bearings
    // letter by letter, so the spacing of a word goes uneven: hint lightly,
    // up and down only.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    FT_Pos extra = 0;
    if (heavy_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      extra = std::max<FT_Pos>(64, FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24);
      FT_Outline_EmboldenXY(&slot->outline, extra, 0);
    }
    glyph.advance = static_cast<int>(((slot->linearHoriAdvance + 512) >> 10) + extra);  // 16.16 to 26.6
    glyph.fromFallback = which == 1;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Translate(&slot->outline, phase * kPhaseStep, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.num_grays != 256) return glyph;  // only 8-bit coverage is blended
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bm.width);
    glyph.height = static_cast<int>(bm.rows);
    glyph.coverage.resize(std::size_t(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      std::copy(row, row + glyph.width, glyph.coverage.begin() + std::ptrdiff_t(y) * glyph.width);
    }
    glyph.present = true;
    return glyph;
  }

  // The advance of c, whole pixels.
  int Advance(char32_t c) { return PixelsOf(Get(c).advance); }

  // The glyph of c within a text: a letter takes the face of its script and
  // sets `fallbackRun` to it; anything else takes the face of the letters
  // before it, so a Greek word and its punctuation are all of one face.
  const Glyph& InText(char32_t c, bool& fallbackRun, int phase = 0) {
    if (!IsLetter(c)) return Get(c, fallbackRun, phase);
    const Glyph& glyph = Get(c, IsGreek(c), phase);
    fallbackRun = glyph.fromFallback;
    return glyph;
  }

  // The glyphs are drawn at this many places within a pixel.
  static constexpr int kPhases = 4;
  static constexpr int kPhaseStep = 64 / kPhases;  // 64ths of a pixel

  static int PixelsOf(long long pen) { return static_cast<int>((pen + 32) >> 6); }

 private:
  static constexpr char32_t kFallbackFirstKey = 0x80000000;  // above every code point
  static constexpr int kPhaseShift = 24;                     // above every code point, below the fallback bit

  FT_Face faces_[2] = {nullptr, nullptr};
  FT_Size sizes_[2] = {nullptr, nullptr};
  bool heavy_ = false;
  int height_ = 0, ascent_ = 0, descent_ = 0, ppem_ = 0;
  std::unordered_map<char32_t, Glyph> cache_;
};

namespace {

struct Line {
  std::size_t start = 0, end = 0;  // code units of the text
  int width = 0;
};

bool IsBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

// Whether the last letter before `pos` came from the fallback face: where a
// line or a measured piece starts, its marks continue that letter's face.
bool FallbackRunAt(FontInstance& font, std::u16string_view text, std::size_t pos) {
  bool run = false;
  for (std::size_t i = pos; i > 0; --i) {
    const char32_t c = text[i - 1];  // the scripts with letters lie in the basic plane
    if (!IsLetter(c)) continue;
    font.InText(c, run);
    break;
  }
  return run;
}

// The width of [start, end) in whole pixels: where the pen ends, rounded.
int Width(FontInstance& font, std::u16string_view text, std::size_t start, std::size_t end) {
  long long pen = 0;
  bool run = FallbackRunAt(font, text, start);
  for (std::size_t i = start; i < end;) pen += font.InText(NextCodePoint(text, i), run).advance;
  return FontInstance::PixelsOf(pen);
}

// Breaks one paragraph [start, end) into lines no wider than maxWidth at
// spaces; a word wider than the line stands alone and is not split.
void WrapParagraph(FontInstance& font, std::u16string_view text, std::size_t start, std::size_t end, int maxWidth,
                   std::vector<Line>& lines) {
  std::size_t pos = start;
  for (;;) {
    std::size_t j = pos;
    while (j < end && text[j] == u' ') ++j;
    while (j < end && text[j] != u' ') ++j;
    std::size_t lineEnd = j;
    while (lineEnd < end) {
      std::size_t s = lineEnd;
      while (s < end && text[s] == u' ') ++s;
      if (s >= end) break;
      std::size_t e = s;
      while (e < end && text[e] != u' ') ++e;
      if (Width(font, text, pos, e) > maxWidth) break;
      lineEnd = e;
    }
    lines.push_back(Line{pos, lineEnd, Width(font, text, pos, lineEnd)});
    pos = lineEnd;
    while (pos < end && text[pos] == u' ') ++pos;
    if (pos >= end) break;
  }
}

std::vector<Line> Layout(FontInstance& font, std::u16string_view text, int maxWidth, UINT format) {
  std::vector<Line> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back(Line{0, text.size(), Width(font, text, 0, text.size())});  // breaks take no room
    return lines;
  }
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    if (format & DT_WORDBREAK) {
      WrapParagraph(font, text, start, end, maxWidth, lines);
    } else {
      lines.push_back(Line{start, end, Width(font, text, start, end)});
    }
    if (end >= text.size()) break;
    start = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
  }
  return lines;
}

inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
  if (a == 255) return src;
  const std::uint32_t inv = 255 - a;
  std::uint32_t r = (((dst >> 16) & 0xFF) * inv + ((src >> 16) & 0xFF) * a + 127) / 255;
  std::uint32_t g = (((dst >> 8) & 0xFF) * inv + ((src >> 8) & 0xFF) * a + 127) / 255;
  std::uint32_t b = ((dst & 0xFF) * inv + (src & 0xFF) * a + 127) / 255;
  return (r << 16) | (g << 8) | b;
}

}  // namespace

std::shared_ptr<FontInstance> CreateFontInstance(const LOGFONTW& lf) {
  auto font = std::make_shared<FontInstance>();
  if (!font->Init(lf)) return nullptr;
  return font;
}

std::shared_ptr<FontInstance> DefaultFontInstance() {
  static std::shared_ptr<FontInstance> font = [] {
    LOGFONTW lf{};
    lf.lfHeight = 16;
    lf.lfWeight = FW_BOLD;
    return CreateFontInstance(lf);
  }();
  return font;
}

TextMetrics MetricsOf(FontInstance& font) {
  TextMetrics m{font.Height(), font.Ascent(), font.Descent(), font.Advance(U'x'), 0};
  for (char32_t c : {U'W', U'M', U'@'}) m.maxWidth = std::max(m.maxWidth, font.Advance(c));
  return m;
}

int MeasureText(FontInstance& font, std::u16string_view text) { return Width(font, text, 0, text.size()); }

int DrawTextOn(HDC dc, Surface& target, FontInstance& font, std::u16string_view text, RECT* rect, UINT format) {
  const int rectWidth = rect->right - rect->left;
  std::vector<Line> lines = Layout(font, text, rectWidth, format);
  const int lineHeight = font.Height();
  const int total = lineHeight * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    if ((format & DT_SINGLELINE) || !(format & DT_WORDBREAK) || widest > rectWidth) rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return total;
  }

  int y = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
  }
  auto lineLeft = [&](const Line& line) {
    if (format & DT_CENTER) return rect->left + (rectWidth - line.width) / 2;
    if (format & DT_RIGHT) return rect->right - line.width;
    return static_cast<int>(rect->left);
  };
  const RECT limit = (format & DT_NOCLIP) ? RECT{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2} : *rect;
  const std::uint32_t ink = PixelFromColor(dc->textColor);
  const std::uint32_t paper = PixelFromColor(dc->bkColor);
  const int top = y;
  // The glyphs' own pixels, unclipped, for a watcher of layouts.
  RECT inked{INT32_MAX / 2, INT32_MAX / 2, INT32_MIN / 2, INT32_MIN / 2};
  RECT cells{INT32_MAX / 2, y, INT32_MIN / 2, y + lineHeight * static_cast<int>(lines.size())};

  for (const Line& line : lines) {
    int x = lineLeft(line);
    cells.left = std::min(cells.left, x);
    cells.right = std::max(cells.right, x + line.width);
    if (dc->bkMode == OPAQUE && line.width > 0) {
      RECT cell{x, y, x + line.width, y + lineHeight};
      RECT r{std::max(cell.left, limit.left), std::max(cell.top, limit.top), std::min(cell.right, limit.right),
             std::min(cell.bottom, limit.bottom)};
      ForEachClip(dc, target, r, [&](const RECT& c) {
        for (int row = c.top; row < c.bottom; ++row) std::fill(target.Row(row) + c.left, target.Row(row) + c.right, paper);
      });
    }
    const int baseline = y + font.Ascent();
    bool run = FallbackRunAt(font, text, line.start);
    long long pen = 0;  // 64ths of a pixel from x
    for (std::size_t i = line.start; i < line.end;) {
      char32_t c = NextCodePoint(text, i);
      if (IsBreak(static_cast<char16_t>(c))) continue;
      // The quarter pixel nearest the pen.
      const long long step = (pen + FontInstance::kPhaseStep / 2) / FontInstance::kPhaseStep;
      const int phase = static_cast<int>(step % FontInstance::kPhases);
      const int penX = x + static_cast<int>(step / FontInstance::kPhases);
      const FontInstance::Glyph& g = font.InText(c, run, phase);
      if (g.present && g.width > 0) {
        const int gx = penX + g.left, gy = baseline - g.top;
        RECT box{gx, gy, gx + g.width, gy + g.height};
        inked = RECT{std::min(inked.left, box.left), std::min(inked.top, box.top), std::max(inked.right, box.right),
                     std::max(inked.bottom, box.bottom)};
        RECT r{std::max(box.left, limit.left), std::max(box.top, limit.top), std::min(box.right, limit.right),
               std::min(box.bottom, limit.bottom)};
        ForEachClip(dc, target, r, [&](const RECT& clip) {
          for (int row = clip.top; row < clip.bottom; ++row) {
            const std::uint8_t* cov = g.coverage.data() + std::size_t(row - gy) * g.width;
            std::uint32_t* out = target.Row(row);
            for (int col = clip.left; col < clip.right; ++col) {
              std::uint32_t a = cov[col - gx];
              if (a) out[col] = Blend(out[col], ink, a);
            }
          }
        });
      }
      pen += g.advance;
    }
    y += lineHeight;
  }
  if (DrawWatcher* watcher = CurrentDrawWatcher()) {
    if (inked.left > inked.right) inked = RECT{rect->left, top, rect->left, top};  // nothing visible
    if (cells.left > cells.right) cells.left = cells.right = rect->left;
    watcher->OnText(&target, dc->font && dc->font->font ? dc->font : nullptr, text, *rect, format, cells, inked);
  }
  return (format & DT_SINGLELINE) ? (y - top) + (top - rect->top) : total;
}

bool FontHasGlyph(HFONT font, char32_t c) {
  FontObject* object = AsFont(font);
  if (!object || !object->font) return false;
  return object->font->Has(c);
}

}  // namespace plat
