// The software GDI's pixel rules, the ones the game's pictures rely on.
#include <gtest/gtest.h>

#include "platform/gdi_internal.h"
#include "platform/win32.h"
#include "tests/support/test_platform.h"

namespace {

// The tests use black as the untouched background, since a Canvas made without a colour reads
// black wherever nothing was drawn, so InkBounds(kBlack) gives the box of everything drawn.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// The transparency colour handed to TransparentImage: source pixels equal to it leave the
// destination as it was.
constexpr COLORREF kKey = RGB(255, 204, 255);

// A rectangle with a null pen fills one pixel less on the right and bottom.
TEST(GdiRectangle, NullPenFillStopsShortOfRightAndBottom) {
  test::Canvas c(20, 20);
  HBRUSH brush = CreateSolidBrush(kRed);
  HGDIOBJ oldBrush = SelectObject(c.dc, brush);
  HGDIOBJ oldPen = SelectObject(c.dc, GetStockObject(NULL_PEN));
  // Worked numbers: the fill covers x 2..10 and y 3..7, so InkBounds reports the exclusive edges
  // 11 and 8, and 9 columns by 5 rows make 45 red pixels.
  Rectangle(c.dc, 2, 3, 12, 9);
  RECT ink = c.InkBounds(kBlack);
  EXPECT_EQ(ink.left, 2);
  EXPECT_EQ(ink.top, 3);
  EXPECT_EQ(ink.right, 11);
  EXPECT_EQ(ink.bottom, 8);
  EXPECT_EQ(c.Count(kRed), 9 * 5);
  // Both old objects go back before the delete, because a brush still selected into a DC is not
  // deleted (see GdiObjects below), and then DeleteObject would return false.
  SelectObject(c.dc, oldBrush);
  SelectObject(c.dc, oldPen);
  EXPECT_TRUE(DeleteObject(brush));
}

TEST(GdiRectangle, VisiblePenOutlineLiesInsideTheRectangle) {
  struct Case {
    int penWidth;
  };
  for (Case k : {Case{1}, Case{2}, Case{4}}) {
    test::Canvas c(40, 40);
    HBRUSH brush = CreateSolidBrush(kBlue);
    HPEN pen = CreatePen(PS_SOLID, k.penWidth, kRed);
    SelectObject(c.dc, brush);
    SelectObject(c.dc, pen);
    // Unlike the null-pen case, the ink reaches the full exclusive edges 25 and 20 for every
    // width, so a wider pen grows inward and never outward.
    Rectangle(c.dc, 5, 6, 25, 20);
    RECT ink = c.InkBounds(kBlack);
    EXPECT_EQ(ink.left, 5);
    EXPECT_EQ(ink.top, 6);
    EXPECT_EQ(ink.right, 25) << "pen " << k.penWidth;
    EXPECT_EQ(ink.bottom, 20);
    // Border of exactly the pen's width on each side, brush inside.
    EXPECT_EQ(c.At(5 + k.penWidth - 1, 12), kRed);
    EXPECT_EQ(c.At(5 + k.penWidth, 12), kBlue);
    EXPECT_EQ(c.At(24 - k.penWidth + 1, 12), kRed);
    EXPECT_EQ(c.At(24 - k.penWidth, 12), kBlue);
    EXPECT_EQ(c.At(15, 6 + k.penWidth - 1), kRed);
    EXPECT_EQ(c.At(15, 6 + k.penWidth), kBlue);
    // Stock objects replace the created ones so that the brush and pen are no longer selected when
    // they are deleted.
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
    DeleteObject(pen);
  }
}

TEST(GdiRoundRect, SquareCornersMatchRectangleAndRoundCornersCutTheCorner) {
  // Both canvases start blue, so any pixel that reads blue was not touched by the shape.
  test::Canvas square(40, 40, kBlue), round(40, 40, kBlue);
  HPEN pen = CreatePen(PS_SOLID, 2, kRed);
  for (test::Canvas* c : {&square, &round}) {
    SelectObject(c->dc, GetStockObject(WHITE_BRUSH));
    SelectObject(c->dc, pen);
  }
  // Zero corner sizes draw a plain rectangle: the outline covers (4,4) through (35,29), the last
  // pixel inside the exclusive corner (36,30).
  RoundRect(square.dc, 4, 4, 36, 30, 0, 0);
  EXPECT_EQ(square.At(4, 4), kRed);
  EXPECT_EQ(square.At(35, 29), kRed);
  EXPECT_EQ(square.At(36, 30), kBlue);
  EXPECT_EQ(square.At(20, 15), RGB(255, 255, 255));
  // A 12 by 12 corner ellipse rounds off all four corners, so the outermost corner pixels stay at
  // the background colour.
  RoundRect(round.dc, 4, 4, 36, 30, 12, 12);
  EXPECT_EQ(round.At(4, 4), kBlue) << "the corner is cut off";
  EXPECT_EQ(round.At(35, 29), kBlue);
  EXPECT_EQ(round.At(20, 4), kRed) << "straight edges keep their outline";
  EXPECT_EQ(round.At(4, 17), kRed);
  EXPECT_EQ(round.At(20, 15), RGB(255, 255, 255));
  // The pen is deselected from both DCs before it is deleted.
  for (test::Canvas* c : {&square, &round}) SelectObject(c->dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(GdiBlit, KeyedBlitSkipsExactlyTheKeyColour) {
  // Source: key, a colour one step off the key, red.
  HBITMAP sprite = test::MakeBitmap(3, 1, [](int x, int) {
    // Only the blue channel of the middle pixel differs from the key, and by one, so seeing it
    // drawn shows that the key match is exact equality.
    return x == 0 ? kKey : x == 1 ? RGB(255, 204, 254) : kRed;
  });
  test::Canvas c(3, 1, kBlue);
  // Here the source is given as the bitmap handle itself; the next test passes a memory DC with
  // the bitmap selected into it.
  TransparentImage(c.dc, 0, 0, 3, 1, sprite, 0, 0, 3, 1, kKey);
  EXPECT_EQ(c.At(0, 0), kBlue);
  EXPECT_EQ(c.At(1, 0), RGB(255, 204, 254));
  EXPECT_EQ(c.At(2, 0), kRed);
  DeleteObject(sprite);
}

TEST(GdiBlit, KeyedStretchDoublesEachPixelAndStillSkipsTheKey) {
  // A 2 by 2 checkerboard with red at (0,0) and (1,1) and the key at (1,0) and (0,1).
  HBITMAP sprite = test::MakeBitmap(2, 2, [](int x, int y) { return (x + y) % 2 ? kKey : kRed; });
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(source, sprite);
  test::Canvas c(4, 4, kBlue);
  TransparentImage(c.dc, 0, 0, 4, 4, source, 0, 0, 2, 2, kKey);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(c.At(x, y), ((x / 2 + y / 2) % 2) ? kBlue : kRed) << x << "," << y;
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(sprite);
}

TEST(GdiBlit, StretchBltIsNearestNeighbour) {
  HBITMAP picture = test::MakeBitmap(2, 1, [](int x, int) { return x ? kBlue : kRed; });
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(source, picture);
  test::Canvas c(6, 2);
  // Two source columns spread over six, so each one covers three destination columns. The change
  // from red to blue falls between x 2 and 3 with no blended colour in between.
  StretchBlt(c.dc, 0, 0, 6, 2, source, 0, 0, 2, 1, SRCCOPY);
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(c.At(x, 0), x < 3 ? kRed : kBlue) << x;
    EXPECT_EQ(c.At(x, 1), x < 3 ? kRed : kBlue) << x;
  }
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(picture);
}

TEST(GdiBlit, NegativeCoordinatesClipAtTheEdge) {
  // Each pixel's colour records its source position as RGB(10x, 10y, 7), so the colour read back
  // shows which source pixel landed there.
  HBITMAP picture = test::MakeBitmap(4, 4, [](int x, int y) { return RGB(x * 10, y * 10, 7); });
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(source, picture);
  test::Canvas c(4, 4);
  // Destination (0,0) takes source (2,1), which is RGB(20,10,7), and (1,2) takes source (3,3).
  // Destination (2,0) would need source column 4, which lies outside the 4-wide bitmap.
  BitBlt(c.dc, -2, -1, 4, 4, source, 0, 0, SRCCOPY);
  EXPECT_EQ(c.At(0, 0), RGB(20, 10, 7));
  EXPECT_EQ(c.At(1, 2), RGB(30, 30, 7));
  EXPECT_EQ(c.At(2, 0), kBlack) << "beyond the source: untouched";
  EXPECT_EQ(c.At(0, 3), kBlack);
  // A keyed sprite partly off the top-left edge.
  test::Canvas k(4, 4, kBlue);
  // Destination (0,0) takes source (3,3). Destination (1,1) would need source (4,4), which is out
  // of range, so it stays blue. No source pixel has the key colour, so nothing in range is
  // skipped.
  TransparentImage(k.dc, -3, -3, 4, 4, source, 0, 0, 4, 4, kKey);
  EXPECT_EQ(k.At(0, 0), RGB(30, 30, 7));
  EXPECT_EQ(k.At(1, 1), kBlue);
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(picture);
}

TEST(GdiObjects, SelectReturnsPreviousAndNullHandlesAreHarmless) {
  test::Canvas c(4, 4);
  HBRUSH a = CreateSolidBrush(kRed);
  HBRUSH b = CreateSolidBrush(kBlue);
  // The first selection returns the DC's own default brush, which is put back before a and b are
  // deleted.
  HGDIOBJ original = SelectObject(c.dc, a);
  EXPECT_NE(original, nullptr);
  EXPECT_EQ(SelectObject(c.dc, b), a);
  // b is selected at this point, so the delete is refused and b stays valid.
  EXPECT_FALSE(DeleteObject(b)) << "a selected object is not deleted";
  EXPECT_EQ(SelectObject(c.dc, original), b);
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_FALSE(DeleteObject(b)) << "a deleted handle is no longer known";
  // A null object or a null DC gives a null result instead of failing hard, and so do the
  // null-handle drawing calls below.
  EXPECT_EQ(SelectObject(c.dc, nullptr), nullptr);
  EXPECT_EQ(SelectObject(nullptr, a), nullptr);
  EXPECT_FALSE(BitBlt(c.dc, 0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(TransparentImage(nullptr, 0, 0, 1, 1, nullptr, 0, 0, 1, 1, 0));
  EXPECT_FALSE(Rectangle(nullptr, 0, 0, 1, 1));
  RECT r{0, 0, 10, 10};
  EXPECT_EQ(DrawTextW(nullptr, u"x", -1, &r, 0), 0);
  // Valid columns on the 4-wide canvas are 0..3, so -1 and 4 are both outside it.
  EXPECT_EQ(GetPixel(c.dc, -1, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(c.dc, 4, 0), CLR_INVALID);
}

TEST(GdiObjects, BitmapsAndTheirSizes) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(dc, 37, 11);
  BITMAP info{};
  // GetObjectW reports how many bytes of the BITMAP it filled, which must be the whole struct.
  ASSERT_EQ(GetObjectW(b, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 37);
  EXPECT_EQ(info.bmHeight, 11);
  // A zero dimension is refused, and so is a very large bitmap.
  EXPECT_EQ(CreateCompatibleBitmap(dc, 0, 5), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(dc, 100000, 100000), nullptr);
  // A bitmap can be in one memory DC at a time.
  HDC other = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, b);
  // While b is selected into dc, other cannot take it and gets null.
  EXPECT_EQ(SelectObject(other, b), nullptr);
  SelectObject(dc, old);
  // After the previous object goes back into dc, b is free and other accepts it.
  EXPECT_NE(SelectObject(other, b), nullptr);
  DeleteDC(other);
  DeleteDC(dc);
  // other still holds b when it is deleted, and b is deletable afterwards.
  EXPECT_TRUE(DeleteObject(b)) << "deleting the DC deselects its bitmap";
}

TEST(GdiPolyline, OnePixelPenLeavesOutTheLastPoint) {
  test::Canvas c(10, 10);
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  SelectObject(c.dc, pen);
  POINT line[2] = {{1, 5}, {6, 5}};
  // The line runs from x 1 to x 6, the end point is left out, and so x 1..5 give five red pixels.
  Polyline(c.dc, line, 2);
  EXPECT_EQ(c.Count(kRed), 5);
  EXPECT_EQ(c.At(1, 5), kRed);
  EXPECT_EQ(c.At(5, 5), kRed);
  EXPECT_EQ(c.At(6, 5), kBlack);
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

}  // namespace

// A picture copied again onto the same place moves only what was drawn on it
// since; anything drawn over the copy makes the next copy whole again. (A
// pixel set behind the GDI's back shows which pixels a copy rewrote.)
TEST(GdiCopy, RepeatedCopyMovesOnlyWhatChangedSinceTheLastOne) {
  constexpr COLORREF kGreen = RGB(0, 255, 0);
  test::Canvas picture(40, 40, kBlue), screen(60, 60, kBlack);
  // Writes green straight into the screen surface's row, so the GDI does not record the change. If
  // a later copy restores blue there, that copy rewrote the pixel.
  auto setBehindTheGdi = [&](int x, int y) { plat::DcSurface(screen.dc)->Row(y)[x] = plat::PixelFromColor(kGreen); };
  auto fill = [](HDC dc, int left, int top, int right, int bottom) {
    HBRUSH brush = CreateSolidBrush(kRed);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    // The +1 makes the filled area match the span of an outlined Rectangle: fill(20, 20, 25, 25)
    // paints x and y 20..24.
    Rectangle(dc, left, top, right + 1, bottom + 1);  // a null pen fills one short
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
  };
  // Picture pixel (p, q) lands on screen at (p + 10, q + 10), and the copy always uses the same
  // place and size.
  auto copy = [&] { ASSERT_TRUE(BitBlt(screen.dc, 10, 10, 40, 40, picture.dc, 0, 0, SRCCOPY)); };

  // The first copy is whole, and it also sets the base that later copies compare against.
  copy();
  setBehindTheGdi(15, 15);
  fill(picture.dc, 20, 20, 25, 25);
  copy();
  // The picture's 20..24 square arrives at screen 30..34, and 35 lies outside it, so it stays
  // blue.
  EXPECT_EQ(screen.At(30, 30), kRed) << "what was drawn on the picture arrives";
  EXPECT_EQ(screen.At(34, 34), kRed);
  EXPECT_EQ(screen.At(35, 35), kBlue);
  // Screen (15,15) is picture (5,5), which did not change, so the green set behind the GDI
  // survives the copy.
  EXPECT_EQ(screen.At(15, 15), kGreen) << "what did not change is not copied again";

  fill(screen.dc, 40, 40, 45, 45);  // drawn over the copy
  copy();
  // Screen (42,42) shows picture (32,32), which is blue, so the red drawn over the copy is
  // replaced.
  EXPECT_EQ(screen.At(42, 42), kBlue) << "the next copy is whole";
  // The whole copy also rewrote the green pixel from the earlier step.
  EXPECT_EQ(screen.At(15, 15), kBlue);

  setBehindTheGdi(15, 15);
  // A destination one column to the right does not match the previous copy, so everything is
  // copied.
  ASSERT_TRUE(BitBlt(screen.dc, 11, 10, 40, 40, picture.dc, 0, 0, SRCCOPY));  // elsewhere: whole
  // Screen (15,15) now shows picture (4,5), which is blue, and screen (31,30) shows picture
  // (20,20), which is red.
  EXPECT_EQ(screen.At(15, 15), kBlue);
  EXPECT_EQ(screen.At(31, 30), kRed);
}
