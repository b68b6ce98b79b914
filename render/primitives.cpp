// The drawing primitives: each takes logical coordinates, applies the
// coordinate rule with its own choice of offset and factor, and makes one
// graphics call, creating and releasing its temporary objects around it.
#include <string>

#include "app/font_bitmap_tables.h"
#include "app/screen_layout.h"
#include "render/render.h"

namespace {

// Each channel is masked to its low byte before packing, so 256 becomes 0 and -1 becomes 255, and
// no value spills into the neighbouring channel.
COLORREF Color(Colour c) { return RGB(c.red & 0xFF, c.green & 0xFF, c.blue & 0xFF); }

// A bitmap selected into a temporary memory context for one blit.
struct SelectedBitmap {
  // The memory context made for one blit; Release deletes it.
  HDC memory;
  // What SelectObject returned: the context's original bitmap, or null when the bitmap could not
  // be selected, which Transfer takes as nothing to draw.
  HGDIOBJ previous;
};

// Every result must go to Release once, whether or not the selection worked, so that its context
// is deleted.
SelectedBitmap SelectIntoMemory(HDC dc, HBITMAP bitmap) {
  HDC memory = CreateCompatibleDC(dc);
  return SelectedBitmap{memory, SelectObject(memory, bitmap)};
}

// The original bitmap goes back in before the context is deleted, so the drawn bitmap is no longer
// held by a context that is gone.
void Release(const SelectedBitmap& s) {
  if (s.previous) SelectObject(s.memory, s.previous);
  DeleteDC(s.memory);
}

// `reach`: device pixels added past the right and bottom edges.
void Fill(HDC dc, Colour colour, int left, int top, int right, int bottom, bool offset, int reach) {
  // The target factor is used for both position and size; `offset` picks the AtOrigin form by
  // adding the screen offset in logical pixels before scaling.
  const int f = ScreenFactor();
  const int ox = offset ? ScreenOffsetX : 0, oy = offset ? ScreenOffsetY : 0;
  const COLORREF color = Color(colour);
  HBRUSH brush = CreateSolidBrush(color);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  // The null pen draws no border, so only the brush colours the rectangle; its width and colour
  // have no effect.
  LOGPEN nullPen{PS_NULL, POINT{1, 0}, color};
  HPEN pen = CreatePenIndirect(&nullPen);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // With f = 2, no offset and left 10, right 20, the edges become 20 and 40 and the null pen fills
  // through 39; a reach of 1 makes the right edge 41, filled through 40.
  Rectangle(dc, (left + ox) * f, (top + oy) * f, (right + ox) * f + reach, (bottom + oy) * f + reach);
  // The old brush and pen go back in before each is deleted, so the context never holds a deleted
  // object.
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

// Whole-bitmap and part-of-sheet blits, plain, stretched or keyed.
enum class Blit { Copy, Stretch, Keyed };

// How a blit's logical coordinates become device ones: the target's factor
// and the picture's (they differ where a picture of the other class is
// shrunk), the screen offset, and a shift down in device pixels.
struct Scaling {
  // `f` scales the destination and `sourceF` scales the source position and size, so two different
  // values stretch or shrink the picture.
  int f, sourceF;
  // Logical offsets, added before the factor.
  int ox, oy;
  // Device pixels, added after scaling, to the destination's top only.
  int shiftY;
};
// Same factor on both sides and no offset: the picture is drawn at its own size.
Scaling Plain(int f) { return {f, f, 0, 0, 0}; }
// The screen's factor on both sides, plus the centring offset.
Scaling AtOrigin() {
  const int f = ScreenFactor();
  return {f, f, ScreenOffsetX, ScreenOffsetY, 0};
}

// Only the destination uses the offsets and shiftY. A copy reads its source at the destination's
// size, so srcWidth and srcHeight matter only to the stretched and keyed kinds, and `key` only to
// the keyed one.
void Transfer(HDC dc, HBITMAP bitmap, Blit kind, const Scaling& s, int srcX, int srcY, int srcWidth, int srcHeight,
              int x, int y, int width, int height, COLORREF key) {
  SelectedBitmap selected = SelectIntoMemory(dc, bitmap);
  if (selected.previous) {  // an empty slot draws nothing
    const int f = s.f, sf = s.sourceF;
    // For example, x = 10 with ox = 40 and f = 2 gives dx = 100.
    const int dx = (x + s.ox) * f, dy = (y + s.oy) * f + s.shiftY;
    switch (kind) {
      case Blit::Copy:
        // The source is read at width * f by height * f from (srcX * sf, srcY * sf).
        BitBlt(dc, dx, dy, width * f, height * f, selected.memory, srcX * sf, srcY * sf, SRCCOPY);
        break;
      case Blit::Stretch:
        // The source rectangle, scaled by sf, is stretched to fill the destination.
        StretchBlt(dc, dx, dy, width * f, height * f, selected.memory, srcX * sf, srcY * sf, srcWidth * sf,
                   srcHeight * sf, SRCCOPY);
        break;
      case Blit::Keyed:
        // Pixels of the key colour in the source are left out, so the target shows through them.
        TransparentImage(dc, dx, dy, width * f, height * f, selected.memory, srcX * sf, srcY * sf, srcWidth * sf,
                         srcHeight * sf, key);
        break;
    }
  }
  // Runs on both paths, so the memory context is deleted even when nothing was drawn.
  Release(selected);
}

// Draws in whatever font the caller selected into dc. It leaves the device rectangle in the shared
// TextRect.
void Text(HDC dc, const WCHAR* text, int tr, int tg, int tb, int br, int bg, int bb, int left, int top, int right,
          int bottom, std::uint8_t transparent, std::uint16_t format, bool offset) {
  const int f = ScreenFactor();
  const int ox = offset ? ScreenOffsetX : 0, oy = offset ? ScreenOffsetY : 0;
  TextRect = RECT{(left + ox) * f, (top + oy) * f, (right + ox) * f, (bottom + oy) * f};
  SetTextColor(dc, Color({tr, tg, tb}));
  // With `transparent` nonzero the background colour is set but not painted.
  SetBkMode(dc, transparent ? TRANSPARENT : OPAQUE);
  SetBkColor(dc, Color({br, bg, bb}));
  // A length of -1 has DrawTextW measure a null-terminated text; DT_WORDBREAK is always added to
  // the caller's format.
  DrawTextW(dc, text, -1, &TextRect, format | DT_WORDBREAK);
}

}  // namespace

void FillSolidRect(HDC dc, int red, int green, int blue, int left, int top, int right, int bottom) {
  Fill(dc, {red, green, blue}, left, top, right, bottom, false, 0);
}

void FillSolidRectAtOrigin(HDC dc, int red, int green, int blue, int left, int top, int right, int bottom) {
  Fill(dc, {red, green, blue}, left, top, right, bottom, true, 0);
}

// The reach of 1 device pixel covers the row and column the null pen leaves.
void FillToEdge(HDC dc, Colour colour, int left, int top, int right, int bottom) {
  Fill(dc, colour, left, top, right, bottom, false, 1);
}

void FillToEdgeAtOrigin(HDC dc, Colour colour, int left, int top, int right, int bottom) {
  Fill(dc, colour, left, top, right, bottom, true, 1);
}

// The whole bitmap from its top-left corner, width by height logical pixels, copied at the screen
// factor with no offset.
void BlitBitmap(HDC dc, HBITMAP bitmap, int width, int height, int x, int y) {
  Transfer(dc, bitmap, Blit::Copy, Plain(ScreenFactor()), 0, 0, width, height, x, y, width, height, 0);
}

void BlitBitmapAtOrigin(HDC dc, HBITMAP bitmap, int width, int height, int x, int y) {
  Transfer(dc, bitmap, Blit::Copy, AtOrigin(), 0, 0, width, height, x, y, width, height, 0);
}

// srcX and srcY pick the part of the sheet in logical pixels, scaled by the same factor as the
// destination.
void BlitBitmapPartAtOrigin(HDC dc, HBITMAP sheet, int width, int height, int srcX, int srcY, int x, int y) {
  Transfer(dc, sheet, Blit::Copy, AtOrigin(), srcX, srcY, width, height, x, y, width, height, 0);
}

void StretchBitmap(HDC dc, HBITMAP bitmap, int srcWidth, int srcHeight, int x, int y, int width, int height) {
  Transfer(dc, bitmap, Blit::Stretch, Plain(ScreenFactor()), 0, 0, srcWidth, srcHeight, x, y, width, height, 0);
}

void StretchBitmapAtOrigin(HDC dc, HBITMAP bitmap, int srcWidth, int srcHeight, int x, int y, int width, int height) {
  Transfer(dc, bitmap, Blit::Stretch, AtOrigin(), 0, 0, srcWidth, srcHeight, x, y, width, height, 0);
}

void StretchBitmapKeyedAtOrigin(HDC dc, HBITMAP bitmap, int srcWidth, int srcHeight, int x, int y, int width,
                                int height, Colour key) {
  Transfer(dc, bitmap, Blit::Keyed, AtOrigin(), 0, 0, srcWidth, srcHeight, x, y, width, height, Color(key));
}

void BlitBitmapKeyed(HDC dc, HBITMAP bitmap, int width, int height, int x, int y, Colour key) {
  Transfer(dc, bitmap, Blit::Keyed, Plain(ScreenFactor()), 0, 0, width, height, x, y, width, height, Color(key));
}

void BlitBitmapKeyedAtOrigin(HDC dc, HBITMAP bitmap, int width, int height, int x, int y, Colour key) {
  Transfer(dc, bitmap, Blit::Keyed, AtOrigin(), 0, 0, width, height, x, y, width, height, Color(key));
}

// FieldFactor on both sides, so on the 320 x 320 screen, where ScreenFactor is 1, the sprite and
// its position are still doubled.
void BlitFieldSpriteKeyed(HDC dc, HBITMAP bitmap, int width, int height, int x, int y, Colour key) {
  Transfer(dc, bitmap, Blit::Keyed, Plain(FieldFactor()), 0, 0, width, height, x, y, width, height, Color(key));
}

void BlitFieldPictureOnScreenKeyed(HDC dc, HBITMAP bitmap, int width, int height, int x, int y, int shiftY,
                                   Colour key) {
  // On the 320 x 320 screen this is {1, 2}: a 20-pixel-wide picture is read as 40 source pixels
  // and drawn in 20.
  const Scaling s{ScreenFactor(), FieldFactor(), 0, 0, shiftY};
  Transfer(dc, bitmap, Blit::Keyed, s, 0, 0, width, height, x, y, width, height, Color(key));
}

HGDIOBJ SelectFontThatFits(HDC dc, const WCHAR* text, int width, const int* slots, int count) {
  // Stays null when count is 0: then nothing is selected and null is returned.
  HGDIOBJ previous = nullptr;
  for (int i = 0; i < count; ++i) {
    HGDIOBJ before = SelectObject(dc, FontTable[slots[i]]);
    // Only the first selection returns the caller's font; later ones return the previous slot's
    // font.
    if (i == 0) previous = before;
    SIZE size{};
    // The loop stops at the first font whose extent fits, or at once on a null text or a failed
    // measure. If it never stops, the last slot stays selected. Example: width 144 with
    // ScreenFactor 2 accepts up to 288 device pixels.
    if (text == nullptr || !GetTextExtentPoint32W(dc, text, static_cast<int>(std::char_traits<WCHAR>::length(text)), &size) || size.cx <= width * ScreenFactor()) break;
  }
  return previous;
}

void DrawTextInRect(HDC dc, const WCHAR* text, int textRed, int textGreen, int textBlue, int backRed, int backGreen,
                    int backBlue, int left, int top, int right, int bottom, std::uint8_t transparent,
                    std::uint16_t format) {
  Text(dc, text, textRed, textGreen, textBlue, backRed, backGreen, backBlue, left, top, right, bottom, transparent,
       format, false);
}

void DrawTextInRectAtOrigin(HDC dc, const WCHAR* text, int textRed, int textGreen, int textBlue, int backRed,
                            int backGreen, int backBlue, int left, int top, int right, int bottom,
                            std::uint8_t transparent, std::uint16_t format) {
  Text(dc, text, textRed, textGreen, textBlue, backRed, backGreen, backBlue, left, top, right, bottom, transparent,
       format, true);
}

void DrawNumberInRect(HDC dc, std::int32_t value, int textRed, int textGreen, int textBlue, int backRed, int backGreen,
                      int backBlue, int left, int top, int right, int bottom, std::uint8_t transparent,
                      std::uint16_t format) {
  // NumberText is a shared buffer, overwritten on each call; the longest 32-bit value,
  // -2147483648, needs 11 characters plus the terminator out of 16.
  wsprintfW(NumberText, u"%d", value);
  Text(dc, NumberText, textRed, textGreen, textBlue, backRed, backGreen, backBlue, left, top, right, bottom,
       transparent, format, false);
}

void DrawNumberInRectAtOrigin(HDC dc, std::int32_t value, int textRed, int textGreen, int textBlue, int backRed,
                              int backGreen, int backBlue, int left, int top, int right, int bottom,
                              std::uint8_t transparent, std::uint16_t format) {
  wsprintfW(NumberText, u"%d", value);
  Text(dc, NumberText, textRed, textGreen, textBlue, backRed, backGreen, backBlue, left, top, right, bottom,
       transparent, format, true);
}

void DrawLineAtOrigin(HDC dc, int red, int green, int blue, int x1, int y1, int x2, int y2) {
  const int f = ScreenFactor();
  // Both ends get the offset and then the factor, like the AtOrigin fills.
  POINT points[2] = {{(x1 + ScreenOffsetX) * f, (y1 + ScreenOffsetY) * f},
                     {(x2 + ScreenOffsetX) * f, (y2 + ScreenOffsetY) * f}};
  // A pen width of f keeps the line one logical pixel thick at either scale.
  HPEN pen = CreatePen(PS_SOLID, f, Color({red, green, blue}));
  HGDIOBJ previous = SelectObject(dc, pen);
  Polyline(dc, points, 2);
  // The old pen goes back in before the new one is deleted.
  SelectObject(dc, previous);
  DeleteObject(pen);
}

void CopyFieldRect(HDC source, HDC target, std::int32_t srcX, std::int32_t srcY, std::int16_t width,
                   std::int16_t height, std::int16_t targetX, std::int16_t targetY) {
  // Both layers live for the whole run: no temporary context on this hot path.
  const int f = FieldFactor();
  // Source and target both use FieldFactor and no offset: with factor 2, a 10 by 10 copy from (5,
  // 5) reads a 20 by 20 square at (10, 10).
  BitBlt(target, targetX * f, targetY * f, width * f, height * f, source, srcX * f, srcY * f, SRCCOPY);
}
