// The software GDI: objects, device contexts, blits and shapes, with the
// exact pixel rules the game's pictures rely on.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_set>

#include "draw_watch.h"
#include "gdi_internal.h"

namespace plat {
namespace {

// The installed watcher, or null. SetDrawWatcher sets it, and the drawing calls below check it
// before reporting.
DrawWatcher* Watcher = nullptr;

// The destination is reported as asked, before clipping.
void WatchPicture(HDC dc, int left, int top, int right, int bottom) {
  if (Watcher) Watcher->OnPicture(DcSurface(dc), RECT{left, top, right, bottom});
}

// The registries live as long as the process (never destroyed), so objects
// the game keeps to the end are still known at exit.
std::unordered_set<HGDIOBJ__*>& LiveObjects() {
  static auto* objects = new std::unordered_set<HGDIOBJ__*>();
  return *objects;
}

std::unordered_set<HDC__*>& LiveDcs() {
  static auto* dcs = new std::unordered_set<HDC__*>();
  return *dcs;
}

// Handles from the game are checked here: one that was deleted or never registered yields null, so
// the casts that follow only see registered objects.
HGDIOBJ__* Live(HGDIOBJ object) {
  if (!object) return nullptr;
  return LiveObjects().count(object) ? object : nullptr;
}

// Stock objects are flagged so DeleteObject leaves them alone and the stock bitmap may sit in
// several DCs at once.
template <typename T>
T* MakeStock() {
  T* object = new T();
  object->stock = true;
  RegisterObject(object);
  return object;
}

struct Stock {
  BrushObject* white;
  BrushObject* ltgray;
  BrushObject* gray;
  BrushObject* dkgray;
  BrushObject* black;
  BrushObject* hollow;
  PenObject* whitePen;
  PenObject* blackPen;
  PenObject* nullPen;
  FontObject* systemFont;
  BitmapObject* defaultBitmap;  // what a new memory DC holds: one black pixel
};

const Stock& Stocks() {
  // Built once, on the first call, through a function-local static. NewDc, CreateCompatibleDC and
  // GetStockObject all call it, so the stocks exist before any DC holds them.
  static const Stock stock = [] {
    Stock s;
    auto brush = [](COLORREF c, bool hollow) {
      auto* b = MakeStock<BrushObject>();
      b->color = c;
      b->hollow = hollow;
      return b;
    };
    auto pen = [](COLORREF c, int style) {
      auto* p = MakeStock<PenObject>();
      p->color = c;
      p->style = style;
      return p;
    };
    s.white = brush(RGB(255, 255, 255), false);
    s.ltgray = brush(RGB(192, 192, 192), false);
    s.gray = brush(RGB(128, 128, 128), false);
    s.dkgray = brush(RGB(64, 64, 64), false);
    s.black = brush(RGB(0, 0, 0), false);
    s.hollow = brush(0, true);
    s.whitePen = pen(RGB(255, 255, 255), PS_SOLID);
    s.blackPen = pen(RGB(0, 0, 0), PS_SOLID);
    s.nullPen = pen(0, PS_NULL);
    s.systemFont = MakeStock<FontObject>();
    s.systemFont->font = DefaultFontInstance();
    s.defaultBitmap = MakeStock<BitmapObject>();
    s.defaultBitmap->surface = Surface(1, 1, 0);
    return s;
  }();
  return stock;
}

// selections counts how many DC slots hold an object; DeleteObject refuses to free an object while
// its count is above zero.
void Select(HGDIOBJ__*& slot, HGDIOBJ__* object) {
  if (slot) --slot->selections;
  slot = object;
  if (slot) ++slot->selections;
}

// Puts `object` into the DC's slot of its kind; gives back what was there.
template <typename T>
HGDIOBJ__* SelectInto(T*& held, HGDIOBJ__* object) {
  // A local slot of the base type lets Select keep the counts; the result is then cast back into
  // the typed field.
  HGDIOBJ__* previous = held;
  HGDIOBJ__* slot = held;
  Select(slot, object);
  held = static_cast<T*>(slot);
  return previous;
}

HDC__* NewDc() {
  // A new DC holds the white brush, the black pen and the system font, each counted as selected,
  // and has neither a window nor a bitmap; its caller sets one.
  HDC__* dc = new HDC__();
  const Stock& s = Stocks();
  dc->brush = s.white;
  dc->pen = s.blackPen;
  dc->font = s.systemFont;
  ++dc->brush->selections;
  ++dc->pen->selections;
  ++dc->font->selections;
  LiveDcs().insert(dc);
  return dc;
}

void FillSpan(Surface& target, int y, int x0, int x1, std::uint32_t pixel) {
  std::uint32_t* row = target.Row(y);
  std::fill(row + x0, row + x1, pixel);
}

// Fills r (device pixels, right and bottom exclusive) within the DC's clip.
void FillRectClipped(HDC dc, Surface& target, RECT r, std::uint32_t pixel) {
  // Only the pieces ForEachClip hands back are filled, so the clip decides what r may touch.
  ForEachClip(dc, target, r, [&](const RECT& c) {
    for (int y = c.top; y < c.bottom; ++y) FillSpan(target, y, c.left, c.right, pixel);
  });
}

void PlotClipped(HDC dc, Surface& target, int x, int y, int size, std::uint32_t pixel) {
  // The square is centred on (x, y): size 3 at x = 10 covers 9..11, while size 4 covers 8..11, so
  // even sizes lean up and left.
  int x0 = x - size / 2;
  int y0 = y - size / 2;
  FillRectClipped(dc, target, RECT{x0, y0, x0 + size, y0 + size}, pixel);
}

// Source picture of a blit: a DC's target or a bitmap handle.
const Surface* SourceSurface(HANDLE src) {
  // A DC is tried first, and the cast pointer is used only once LiveDcs confirms it. Anything else
  // must be a registered bitmap.
  auto* asDc = static_cast<HDC__*>(src);
  if (asDc && LiveDcs().count(asDc)) return DcSurface(asDc);
  if (BitmapObject* bitmap = AsBitmap(static_cast<HGDIOBJ>(src))) {
    EnsurePixels(bitmap);
    return &bitmap->surface;
  }
  return nullptr;
}

bool Meets(const RECT& a, const RECT& b) {
  // The tests are strict: rectangles that only share an edge do not meet.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT Meet(const RECT& a, const RECT& b) {
  // The result may be empty, with left >= right or top >= bottom; callers check for that.
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

RECT Join(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Subtracting the offset turns a source rectangle into target coordinates, because the copy reads
// target point p from source point p + (dx, dy).
RECT Shifted(const RECT& r, int dx, int dy) { return RECT{r.left - dx, r.top - dy, r.right - dx, r.bottom - dy}; }

// Copies rows of `src` (at an offset of dx, dy) into `c` of `target`.
void CopyRect(Surface& target, const Surface& src, const RECT& c, int dx, int dy, bool reverse) {
  // memmove keeps a copy within one row correct when the ranges overlap, and `reverse` walks
  // upward for rows that overlap.
  const int count = c.right - c.left;
  for (int i = 0; i < c.bottom - c.top; ++i) {
    const int row = reverse ? c.bottom - 1 - i : c.top + i;
    std::memmove(target.Row(row) + c.left, src.Row(row + dy) + c.left + dx, std::size_t(count) * sizeof(std::uint32_t));
  }
}

// A plain copy onto a surface that mirrors this source at this offset: only
// the source's changes inside `c` move. The changes stay noted, since parts
// of them may lie outside this paint's clip.
void CopyChanged(Surface& target, const Surface& src, const RECT& c, int dx, int dy) {
  // Each noted change is moved into target coordinates and cut to c; anything outside c is left
  // for a later paint.
  for (int i = 0; i < src.changes.count; ++i) {
    const RECT r = Meet(Shifted(src.changes.rects[i], dx, dy), c);
    if (r.left < r.right && r.top < r.bottom) {
      target.changes.Add(r);  // for a surface that mirrors this one in turn
      CopyRect(target, src, r, dx, dy, false);
    }
  }
}

// A plain copy between two surfaces: a target that mirrors the source at
// this offset takes only what changed.
void CopyPlain(HDC dest, Surface& target, const Surface& src, const RECT& limit, int dx, int dy) {
  Mirror& mirror = target.mirror;
  // The target may take only the changes when it was last made equal to this very source (same
  // stamp) at this offset, and the source's change log was kept for this target rather than
  // cleared for another one.
  const bool mirrored = mirror.valid && mirror.sourceStamp == src.stamp && mirror.dx == dx && mirror.dy == dy &&
                        src.changes.forTarget == target.stamp;
  RECT whole{};
  long long covered = 0;
  bool first = true;
  VisitClip(dest, target, limit, [&](const RECT& c) {
    whole = first ? c : Join(whole, c);
    first = false;
    covered += static_cast<long long>(c.right - c.left) * (c.bottom - c.top);
    // A piece wholly inside the mirrored area already matches the source except where it changed.
    // Any other piece is copied whole and noted as written, which also drops a mirror it touches.
    if (mirrored && Inside(c, mirror.area)) {
      CopyChanged(target, src, c, dx, dy);
      return;
    }
    MarkWritten(target, c);
    CopyRect(target, src, c, dx, dy, false);
  });
  // No clip piece at all means nothing was copied and nothing is recorded.
  if (first) return;
  // Clips that fill their bounding box leave the target equal to the source
  // all over it; a partial paint keeps the mirror as it was, and the changes.
  if (covered != static_cast<long long>(whole.right - whole.left) * (whole.bottom - whole.top)) return;
  // The log is then emptied and bound to this target's stamp, so only this target may rely on what
  // is noted in it from now on.
  mirror = Mirror{true, src.stamp, dx, dy, whole};
  src.changes.Clear();
  src.changes.forTarget = target.stamp;
}

// Copies the source rectangle onto the destination rectangle, nearest-neighbour
// when the sizes differ, skipping key-coloured source pixels when keyed.
bool Transfer(HDC dest, int x, int y, int width, int height, const Surface& src, int srcX, int srcY, int srcWidth,
              int srcHeight, bool keyed, std::uint32_t key) {
  Surface* target = DcSurface(dest);
  // A dead DC or an empty size gives FALSE before the watcher hears anything. An empty source
  // counts as success with nothing drawn.
  if (!target || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return FALSE;
  WatchPicture(dest, x, y, x + width, y + height);
  if (src.width == 0 || src.height == 0) return TRUE;
  const bool stretch = width != srcWidth || height != srcHeight;
  RECT limit{x, y, x + width, y + height};
  if (!stretch) {
    // Only where the source exists.
    limit.left = std::max(limit.left, x - srcX);
    limit.top = std::max(limit.top, y - srcY);
    limit.right = std::min<LONG>(limit.right, x - srcX + src.width);
    limit.bottom = std::min<LONG>(limit.bottom, y - srcY + src.height);
  }
  const bool sameSurface = target == &src;
  // Plain copies between different surfaces go through CopyPlain, so change tracking can skip
  // unchanged pixels. Keyed, stretched or same-surface copies are done piece by piece here.
  if (!stretch && !keyed && !sameSurface) {
    CopyPlain(dest, *target, src, limit, srcX - x, srcY - y);
    return TRUE;
  }
  ForEachClip(dest, *target, limit, [&](const RECT& c) {
    if (!stretch) {
      const int count = c.right - c.left;
      const int dx = srcX - x;
      const int dy = srcY - y;
      // Copy bottom-up when moving a picture down within itself.
      const bool reverse = sameSurface && dy < 0;
      for (int i = 0; i < c.bottom - c.top; ++i) {
        const int row = reverse ? c.bottom - 1 - i : c.top + i;
        std::uint32_t* out = target->Row(row) + c.left;
        const std::uint32_t* in = src.Row(row + dy) + c.left + dx;
        if (!keyed) {
          std::memmove(out, in, std::size_t(count) * sizeof(std::uint32_t));
        } else {
          // A select rather than a skipped store, so the loop vectorises.
          for (int k = 0; k < count; ++k) out[k] = (in[k] & 0xFFFFFFu) != key ? in[k] : out[k];
        }
      }
      return;
    }
    // Nearest source pixel of each destination pixel's centre.
    std::vector<int> columns(std::size_t(c.right - c.left));
    for (int dx = c.left; dx < c.right; ++dx) {
      // Centres map as (2i + 1) * srcWidth / (2 * width). Width 4 from srcWidth 2 gives columns 0,
      // 0, 1, 1; width 2 from srcWidth 5 gives columns 1 and 3.
      long long offset = (2ll * (dx - x) + 1) * srcWidth / (2ll * width);
      columns[std::size_t(dx - c.left)] = srcX + static_cast<int>(offset);
    }
    for (int dy = c.top; dy < c.bottom; ++dy) {
      int sy = srcY + static_cast<int>((2ll * (dy - y) + 1) * srcHeight / (2ll * height));
      // Rows and columns that land outside the source are skipped, and the destination pixel keeps
      // its value.
      if (sy < 0 || sy >= src.height) continue;
      const std::uint32_t* in = src.Row(sy);
      std::uint32_t* out = target->Row(dy);
      for (int dx = c.left; dx < c.right; ++dx) {
        int sx = columns[std::size_t(dx - c.left)];
        if (sx < 0 || sx >= src.width) continue;
        std::uint32_t p = in[sx];
        if (keyed && (p & 0xFFFFFFu) == key) continue;
        out[dx] = p;
      }
    }
  });
  return TRUE;
}

// Horizontal inset of a rounded corner at pixel row `row` of a shape
// spanning [top, bottom) with corner radii rx, ry.
int CornerInset(int row, int top, int bottom, double rx, double ry) {
  // A zero radius means a square corner.
  if (rx <= 0 || ry <= 0) return 0;
  // The row is measured at its centre. With rx = ry = 4 and top 0, row 0 lies 3.5 into the corner,
  // so t = 0.875 and the inset is round(4 - 4 * 0.484) = 2; row 3 gives t = 0.125 and inset 0.
  double py = row + 0.5;
  double d = 0;
  if (py < top + ry) d = top + ry - py;
  else if (py > bottom - ry) d = py - (bottom - ry);
  else return 0;
  double t = d / ry;
  // Past the end of the ellipse the inset is the full radius.
  if (t >= 1) return static_cast<int>(std::lround(rx));
  return static_cast<int>(std::lround(rx - rx * std::sqrt(1 - t * t)));
}

// Draws a (rounded) rectangle: the pen's outline lies inside [l, r) x [t, b),
// the brush fills what is inside the outline.
void DrawBox(HDC dc, int l, int t, int r, int b, int cornerW, int cornerH) {
  Surface* target = DcSurface(dc);
  if (!target) return;
  // Reversed corners are put in order, so the box comes out the same either way round.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  const PenObject* pen = dc->pen;
  const BrushObject* brush = dc->brush;
  const bool outline = pen && pen->style != PS_NULL;
  if (!outline) {
    // Without an outline the fill stops one pixel short on the right and bottom.
    --r;
    --b;
  }
  if (r <= l || b <= t) return;
  // The outline is the pen's width thick, at least 1. Each radius is at most half the box, so
  // corners never pass the middle.
  const int w = outline ? std::max(1, pen->width) : 0;
  const double rx = std::min(cornerW, r - l) / 2.0;
  const double ry = std::min(cornerH, b - t) / 2.0;
  const std::uint32_t penPixel = outline ? PixelFromColor(pen->color) : 0;
  const std::uint32_t brushPixel = brush ? PixelFromColor(brush->color) : 0;
  const bool fill = brush && !brush->hollow;
  // The inner box and its radii sit one pen width inside the outer ones; the brush fills only the
  // inner span.
  const int il = l + w, it = t + w, ir = r - w, ib = b - w;
  const double irx = std::max(0.0, rx - w), iry = std::max(0.0, ry - w);
  ForEachClip(dc, *target, RECT{l, t, r, b}, [&](const RECT& c) {
    for (int y = c.top; y < c.bottom; ++y) {
      int inset = CornerInset(y, t, b, rx, ry);
      int x0 = l + inset, x1 = r - inset;
      // Rows outside the inner box keep f0 = f1 = x1, an empty inner span, so the pen covers them
      // whole; these rows are the top and bottom edges.
      int f0 = x1, f1 = x1;  // inner span
      if (y >= it && y < ib && il < ir) {
        int innerInset = CornerInset(y, it, ib, irx, iry);
        f0 = il + innerInset;
        f1 = ir - innerInset;
        if (f0 > f1) f0 = f1;
      }
      auto span = [&](int a, int e, std::uint32_t p) {
        a = std::max<int>(a, c.left);
        e = std::min<int>(e, c.right);
        if (a < e) FillSpan(*target, y, a, e, p);
      };
      if (!outline) {
        if (fill) span(x0, x1, brushPixel);
        continue;
      }
      // Rectangle(0, 0, 10, 10) with a 1-pixel pen puts pen on rows 0 and 9. Rows 1..8 get pen at
      // x 0, brush at 1..8 and pen at x 9. Without a pen, r and b drop to 9, so the brush covers
      // 0..8 each way.
      if (f0 >= f1) {
        span(x0, x1, penPixel);
      } else {
        span(x0, f0, penPixel);
        if (fill) span(f0, f1, brushPixel);
        span(f1, x1, penPixel);
      }
    }
  });
}

}  // namespace

namespace testing {
// Stock objects count too, once anything has made them.
std::size_t LiveGdiObjectCount() { return LiveObjects().size() + LiveDcs().size(); }
}  // namespace testing

void RegisterObject(HGDIOBJ__* object) { LiveObjects().insert(object); }

// Each call returns a new stamp, starting from 1, so the stamp comparisons in CopyPlain tell
// surfaces apart.
std::uint64_t NewSurfaceStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

void ChangeLog::Add(const RECT& r) {
  // A rectangle inside a noted one adds nothing, and one that overlaps is joined into the first it
  // meets. Because Meets is strict, touching rectangles stay separate.
  for (int i = 0; i < count; ++i) {
    if (Inside(r, rects[i])) return;
    if (Meets(r, rects[i])) {
      rects[i] = Join(rects[i], r);
      return;
    }
  }
  if (count < MostRects) {
    rects[count++] = r;
    return;
  }
  // When all MostRects slots are taken, they collapse with r into one bounding box, so the log
  // loses precision but never area.
  for (int i = 1; i < count; ++i) rects[0] = Join(rects[0], rects[i]);
  rects[0] = Join(rects[0], r);
  count = 1;
}

void MarkWritten(const Surface& target, const RECT& r) {
  target.changes.Add(r);
  // Any write into the mirrored area means the target no longer equals its source there. The
  // mirror is dropped, so the next plain copy copies everything.
  if (target.mirror.valid && Meets(r, target.mirror.area)) target.mirror.valid = false;
}

HBITMAP AdoptSurface(Surface&& surface) {
  // The new bitmap takes over the surface and is registered, so DeleteObject can free it later.
  auto* bitmap = new BitmapObject();
  bitmap->surface = std::move(surface);
  RegisterObject(bitmap);
  return bitmap;
}

namespace {
// Pictures waiting to be decoded, oldest first; a deleted one is skipped.
std::deque<std::weak_ptr<WaitingPixels>>& WaitingQueue() {
  // Entries are weak_ptrs: deleting a bitmap drops its shared WaitingPixels, its entry expires,
  // and DecodeWaitingBitmap skips it.
  static std::deque<std::weak_ptr<WaitingPixels>> queue;
  return queue;
}
}  // namespace

HBITMAP AdoptLaterSurface(int width, int height, std::function<Surface()> decode, bool ahead) {
  auto* bitmap = new BitmapObject();
  // The size is kept beside the decoder so GetObjectW can answer without decoding. Only pictures
  // made with `ahead` are queued for DecodeWaitingBitmap.
  bitmap->waiting = std::make_shared<WaitingPixels>();
  bitmap->waiting->width = width;
  bitmap->waiting->height = height;
  bitmap->waiting->decode = std::move(decode);
  if (ahead) WaitingQueue().push_back(bitmap->waiting);
  RegisterObject(bitmap);
  return bitmap;
}

bool DecodeWaitingBitmap() {
  auto& queue = WaitingQueue();
  // At most one picture is decoded per call. Expired or already decoded entries are popped on the
  // way, and false means the queue ran dry.
  while (!queue.empty()) {
    std::shared_ptr<WaitingPixels> next = queue.front().lock();
    queue.pop_front();
    if (next && !next->done) {
      next->Decode();
      return true;
    }
  }
  return false;
}

BitmapObject* AsBitmap(HGDIOBJ object) {
  HGDIOBJ__* o = Live(object);
  // Both liveness and kind are checked, so a brush handle passed as a bitmap yields null.
  return o && o->kind == HGDIOBJ__::Kind::Bitmap ? static_cast<BitmapObject*>(o) : nullptr;
}

FontObject* AsFont(HGDIOBJ object) {
  HGDIOBJ__* o = Live(object);
  return o && o->kind == HGDIOBJ__::Kind::Font ? static_cast<FontObject*>(o) : nullptr;
}

bool IsLiveDc(HDC dc) { return dc && LiveDcs().count(dc); }

Surface* DcSurface(HDC dc) {
  // A window DC draws on its window's surface, while a memory DC draws on its selected bitmap,
  // with EnsurePixels called first. A dead DC gives null.
  if (!IsLiveDc(dc)) return nullptr;
  if (dc->window) return WindowSurface(dc->window);
  if (!dc->bitmap) return nullptr;
  EnsurePixels(dc->bitmap);
  return &dc->bitmap->surface;
}

// Window DCs are made by BeginPaint (window.cpp) through these two.
HDC CreateWindowDc(HWND window, std::vector<RECT> clip) {
  // Unlike memory DCs, a window DC is marked clipped and keeps the given rectangles as its clip.
  HDC__* dc = NewDc();
  dc->window = window;
  dc->clipped = true;
  dc->clip = std::move(clip);
  return dc;
}

}  // namespace plat

using namespace plat;

HGDIOBJ GetStockObject(int index) {
  const Stock& s = Stocks();
  // Each index returns the same object every time; an unknown index returns null.
  switch (index) {
    case WHITE_BRUSH: return s.white;
    case LTGRAY_BRUSH: return s.ltgray;
    case GRAY_BRUSH: return s.gray;
    case DKGRAY_BRUSH: return s.dkgray;
    case BLACK_BRUSH: return s.black;
    case NULL_BRUSH: return s.hollow;
    case WHITE_PEN: return s.whitePen;
    case BLACK_PEN: return s.blackPen;
    case NULL_PEN: return s.nullPen;
    case SYSTEM_FONT: return s.systemFont;
    default: return nullptr;
  }
}

HDC CreateCompatibleDC(HDC) {
  // The argument is ignored. The DC starts on the 1x1 stock bitmap, so drawing before a bitmap is
  // selected touches that one pixel.
  HDC__* dc = NewDc();
  dc->bitmap = Stocks().defaultBitmap;
  ++dc->bitmap->selections;
  return dc;
}

BOOL DeleteDC(HDC dc) {
  if (!IsLiveDc(dc)) return FALSE;
  // Held objects are released, not deleted: their selection counts drop so DeleteObject may free
  // them afterwards. A window DC holds no bitmap, hence the null check.
  for (HGDIOBJ__* o : {static_cast<HGDIOBJ__*>(dc->bitmap), static_cast<HGDIOBJ__*>(dc->brush),
                       static_cast<HGDIOBJ__*>(dc->pen), static_cast<HGDIOBJ__*>(dc->font)})
    if (o) --o->selections;
  LiveDcs().erase(dc);
  delete dc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  HGDIOBJ__* o = Live(object);
  // Dead DCs and unregistered objects give null, the same as a refused selection.
  if (!IsLiveDc(dc) || !o) return nullptr;
  switch (o->kind) {
    case HGDIOBJ__::Kind::Bitmap:
      if (dc->window) return nullptr;  // only memory DCs hold bitmaps
      // A bitmap can be selected into one memory DC at a time.
      if (o->selections > 0 && o != dc->bitmap && !o->stock) return nullptr;
      return SelectInto(dc->bitmap, o);
    case HGDIOBJ__::Kind::Brush: return SelectInto(dc->brush, o);
    case HGDIOBJ__::Kind::Pen: return SelectInto(dc->pen, o);
    case HGDIOBJ__::Kind::Font: return SelectInto(dc->font, o);
  }
  return nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
  HGDIOBJ__* o = Live(object);
  if (!o) return FALSE;
  // Stock objects report success but stay alive.
  if (o->stock) return TRUE;
  if (o->selections > 0) return FALSE;  // still selected into a DC
  LiveObjects().erase(o);
  delete o;
  return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  // Always a colour bitmap, whatever the DC holds.
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
      std::int64_t(width) * height > kMaxSurfacePixels)
    return nullptr;
  // Sizes beyond the limits return null; the new pixels start at 0.
  return AdoptSurface(Surface(width, height, 0));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto* brush = new BrushObject();
  // Colours are masked to 24 bits here, as they are for pens and DC colours, so any flag byte in a
  // COLORREF is dropped.
  brush->color = color & 0xFFFFFF;
  RegisterObject(brush);
  return brush;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto* pen = new PenObject();
  // Every style but PS_NULL draws solid, and the width is clamped to 1..64, so width 0 draws one
  // pixel wide.
  pen->style = style == PS_NULL ? PS_NULL : PS_SOLID;
  pen->width = std::clamp(width, 1, 64);
  pen->color = color & 0xFFFFFF;
  RegisterObject(pen);
  return pen;
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return nullptr;
  // Only lopnWidth.x is used as the width.
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

int GetObjectW(HGDIOBJ object, int size, void* out) {
  BitmapObject* bitmap = AsBitmap(object);
  // Only bitmaps are described. Any other handle, a null buffer or one smaller than BITMAP gives
  // 0.
  if (!bitmap || !out || size < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP info{};
  // A bitmap still waiting for its decode reports the size it was made with, so asking for it does
  // not decode it.
  const int width = bitmap->waiting ? bitmap->waiting->width : bitmap->surface.width;
  const int height = bitmap->waiting ? bitmap->waiting->height : bitmap->surface.height;
  info.bmWidth = width;
  info.bmHeight = height;
  // Rows use 32 bits per pixel with no padding, 4 bytes per pixel.
  info.bmWidthBytes = width * 4;
  info.bmPlanes = 1;
  info.bmBitsPixel = 32;
  std::memcpy(out, &info, sizeof info);
  return sizeof info;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD) {
  const Surface* source = IsLiveDc(src) ? DcSurface(src) : nullptr;
  if (!source) return FALSE;
  // The raster-operation argument is ignored: every BitBlt is a plain copy of the same size.
  return Transfer(dest, x, y, width, height, *source, srcX, srcY, width, height, false, 0);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD) {
  const Surface* source = IsLiveDc(src) ? DcSurface(src) : nullptr;
  if (!source) return FALSE;
  return Transfer(dest, x, y, width, height, *source, srcX, srcY, srcWidth, srcHeight, false, 0);
}

BOOL TransparentImage(HDC dest, LONG x, LONG y, LONG width, LONG height, HANDLE src, LONG srcX, LONG srcY,
                      LONG srcWidth, LONG srcHeight, COLORREF key) {
  // Unlike the blits, this source may also be a bitmap handle.
  const Surface* source = SourceSurface(src);
  if (!source) return FALSE;
  return Transfer(dest, x, y, width, height, *source, srcX, srcY, srcWidth, srcHeight, true, PixelFromColor(key));
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!IsLiveDc(dc)) return FALSE;
  // A plain rectangle is reported as a fill and a rounded one as a picture, both as passed, before
  // the corners are put in order.
  if (Watcher) Watcher->OnFill(DcSurface(dc), RECT{left, top, right, bottom});
  DrawBox(dc, left, top, right, bottom, 0, 0);
  return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  if (!IsLiveDc(dc)) return FALSE;
  WatchPicture(dc, left, top, right, bottom);
  DrawBox(dc, left, top, right, bottom, std::max(0, cornerWidth), std::max(0, cornerHeight));
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  Surface* target = DcSurface(dc);
  // Fewer than two points is a failure; a null pen succeeds without drawing.
  if (!target || !points || count < 2) return FALSE;
  const PenObject* pen = dc->pen;
  if (!pen || pen->style == PS_NULL) return TRUE;
  const std::uint32_t pixel = PixelFromColor(pen->color);
  const int size = std::max(1, pen->width);
  for (int i = 0; i + 1 < count; ++i) {
    int x0 = points[i].x, y0 = points[i].y, x1 = points[i + 1].x, y1 = points[i + 1].y;
    // Bresenham's line, with dy kept negative. From (0,0) to (3,1) it plots (0,0), (1,0) and
    // (2,1), then stops at (3,1). The next segment starts there, so with a one-pixel pen only the
    // polyline's final point is left out.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      // A one-pixel pen leaves out the last point, as a line to it does;
      // wider pens cover it.
      const bool last = x0 == x1 && y0 == y1;
      if (!last || size > 1) PlotClipped(dc, *target, x0, y0, size, pixel);
      if (last) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  return TRUE;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  Surface* target = DcSurface(dc);
  if (!target) return CLR_INVALID;
  COLORREF result = CLR_INVALID;
  // The pixel is read only if the clip lets it through; otherwise the result stays CLR_INVALID.
  VisitClip(dc, *target, RECT{x, y, x + 1, y + 1},
            [&](const RECT&) { result = ColorFromPixel(target->Row(y)[x]); });
  return result;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  Surface* target = DcSurface(dc);
  if (!target) return CLR_INVALID;
  COLORREF result = CLR_INVALID;
  ForEachClip(dc, *target, RECT{x, y, x + 1, y + 1}, [&](const RECT&) {
    target->Row(y)[x] = PixelFromColor(color);
    // The return value is the colour asked for, masked to 24 bits, or CLR_INVALID if the clip kept
    // the pixel out.
    result = color & 0xFFFFFF;
  });
  return result;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
  if (!IsLiveDc(dc)) return CLR_INVALID;
  COLORREF previous = dc->textColor;
  dc->textColor = color & 0xFFFFFF;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  if (!IsLiveDc(dc)) return CLR_INVALID;
  COLORREF previous = dc->bkColor;
  dc->bkColor = color & 0xFFFFFF;
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  // Modes other than TRANSPARENT and OPAQUE are refused with 0 and leave the DC unchanged.
  if (!IsLiveDc(dc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int previous = dc->bkMode;
  dc->bkMode = mode;
  return previous;
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  auto instance = CreateFontInstance(*font);
  // A font the font layer cannot make gives null and registers nothing.
  if (!instance) return nullptr;
  auto* object = new FontObject();
  object->font = std::move(instance);
  RegisterObject(object);
  return object;
}

void plat::SetDrawWatcher(DrawWatcher* watcher) { Watcher = watcher; }
plat::DrawWatcher* plat::CurrentDrawWatcher() { return Watcher; }

int DrawTextW(HDC dc, LPCWSTR text, int length, RECT* rect, UINT format) {
  Surface* target = DcSurface(dc);
  if (!target || !text || !rect) return 0;
  std::size_t n = 0;
  // A negative length means the text runs to its terminating zero.
  if (length < 0) {
    while (text[n]) ++n;
  } else {
    n = static_cast<std::size_t>(length);
  }
  // A DC font object without an instance falls back to the default font. DrawTextOn does the
  // layout and drawing, and its result is returned.
  FontInstance* font = dc->font && dc->font->font ? dc->font->font.get() : DefaultFontInstance().get();
  if (!font) return 0;
  return DrawTextOn(dc, *target, *font, std::u16string_view(text, n), rect, format);
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
  if (!IsLiveDc(dc) || !metrics) return FALSE;
  FontInstance* font = dc->font && dc->font->font ? dc->font->font.get() : DefaultFontInstance().get();
  if (!font) return FALSE;
  TextMetrics m = MetricsOf(*font);
  *metrics = TEXTMETRICW{};
  metrics->tmHeight = m.height;
  metrics->tmAscent = m.ascent;
  metrics->tmDescent = m.descent;
  metrics->tmAveCharWidth = m.averageWidth;
  metrics->tmMaxCharWidth = m.maxWidth;
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int length, SIZE* size) {
  if (!IsLiveDc(dc) || !size || (!text && length > 0)) return FALSE;
  FontInstance* font = dc->font && dc->font->font ? dc->font->font.get() : DefaultFontInstance().get();
  if (!font) return FALSE;
  std::size_t n = 0;
  if (length < 0) {
    while (text[n]) ++n;
  } else {
    n = static_cast<std::size_t>(length);
  }
  // A null text is accepted with length 0 and measures an empty string. The height is always the
  // font's line height, whatever the text.
  size->cx = MeasureText(*font, std::u16string_view(text ? text : u"", n));
  size->cy = MetricsOf(*font).height;
  return TRUE;
}
