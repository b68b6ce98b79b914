// The coordinate rule on every mode, the primitives' factor rules and the
// widgets, checked on the pixels they land on.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "render/render.h"
#include "tests/support/test_platform.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// Sprite pixels of this colour are left out by the keyed blits when PictureKey is passed, so a
// picture drawn with it shows the canvas through those pixels.
constexpr COLORREF kKey = RGB(255, 204, 255);

// Sets the mode, its scale and the offsets as start-up and re-detection would.
void UseMode(int mode, int offsetX = 0, int offsetY = 0) {
  ScreenMode = mode;
  // Only modes 3, 4 and 6 get a scale of 2; mode 7 keeps 1 even though its field factor is 2,
  // which is the split the factor tests below rely on.
  ScaleX = ScaleY = (mode == 3 || mode == 4 || mode == 6) ? 2.0 : 1.0;
  ScreenOffsetX = offsetX;
  ScreenOffsetY = offsetY;
}

// Holds the update rectangle of each WM_PAINT that the recording window receives; Only() expects
// exactly one entry per invalidation and empties it.
std::vector<RECT> painted;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint validates the update region, so the next invalidation reports its own rectangle
    // rather than a union with earlier ones.
    BeginPaint(window, &ps);
    painted.push_back(ps.rcPaint);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class Invalidation : public ::testing::Test {
 protected:
  void SetUp() override {
    // An 800x800 backend leaves room for the largest device rectangle checked here (480x300 on the
    // doubled modes).
    scope.backend.width = 800;
    scope.backend.height = 800;
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"Recording";
    RegisterClassW(&wc);
    window = CreateWindowExW(0, u"Recording", u"", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr,
                             nullptr, nullptr);
    // Flushes the paint from creating the window, and the clear below drops its rectangle, so the
    // tests see only their own invalidations.
    UpdateWindow(window);
    painted.clear();
    // Overlay and dialog state decide whether the screen offset is added to an invalidated
    // rectangle, so each test starts from none.
    OverlayState = OverlayNone;
    DialogState = DialogNone;
  }
  // The mode, overlay and dialog are shared globals, so they go back to mode 1 with nothing open
  // for the tests that follow.
  void TearDown() override {
    OverlayState = OverlayNone;
    DialogState = DialogNone;
    UseMode(1);
  }
  RECT Only() {
    EXPECT_EQ(painted.size(), 1u) << "the paint runs inside the call";
    // On no paint an empty RECT is returned, so ExpectRect then fails on its fields instead of
    // reading past the vector.
    RECT r = painted.empty() ? RECT{} : painted[0];
    painted.clear();
    return r;
  }
  test::PlatformScope scope;
  HWND window = nullptr;
};

void ExpectRect(const RECT& r, int l, int t, int rt, int b) {
  EXPECT_EQ(r.left, l);
  EXPECT_EQ(r.top, t);
  EXPECT_EQ(r.right, rt);
  EXPECT_EQ(r.bottom, b);
}

TEST_F(Invalidation, LogicalRectanglesBecomeDeviceRectangles) {
  UseMode(3);
  // Mode 3 doubles every coordinate: (3, 140, 157, 159) becomes (6, 280, 314, 318).
  InvalidateLogicalRect(window, 3, 140, 157, 159);
  ExpectRect(Only(), 6, 280, 314, 318);

  UseMode(1, 0, 40);  // 240x400
  // With a plain dialog the vertical offset applies: 140 + 40 = 180 and 240 + 40 = 280.
  DialogState = DialogOk;
  InvalidateLogicalRect(window, 0, 140, 240, 240);
  ExpectRect(Only(), 0, 180, 240, 280);
  // The About overlay and the keyboard dialog both suppress the offset, so the same rectangle
  // stays at 140..240.
  OverlayState = OverlayAbout;
  InvalidateLogicalRect(window, 0, 140, 240, 240);
  ExpectRect(Only(), 0, 140, 240, 240);
  OverlayState = OverlayNone;
  DialogState = DialogKeyboard;
  InvalidateLogicalRect(window, 0, 140, 240, 240);
  ExpectRect(Only(), 0, 140, 240, 240);

  UseMode(2, 40, 0);  // 400x240
  DialogState = DialogYesNo;
  // The horizontal offset moves a rectangle starting at logical x -40 to device x 0 and its right
  // edge 360 to 400.
  InvalidateLogicalRect(window, -40, 140, 360, 240);
  ExpectRect(Only(), 0, 140, 400, 240);

  UseMode(7);
  DialogState = DialogNone;
  // Mode 7 has scale 1 and no offset here, so the logical rectangle is the device rectangle.
  InvalidateLogicalRect(window, 16, 16, 304, 272);
  ExpectRect(Only(), 16, 16, 304, 272);
}

TEST_F(Invalidation, TopBandIsNeverOffset) {
  struct Case {
    int mode, right, bottom;
  };
  for (Case k : {Case{1, 240, 150}, Case{2, 240, 150}, Case{5, 240, 150}, Case{7, 240, 150}, Case{3, 480, 300},
                 Case{4, 480, 300}, Case{6, 480, 300}}) {
    // The offset of 40 is set on every mode to show the top band ignores it.
    UseMode(k.mode, 40, 0);
    InvalidateTopBand(window, 150);
    // The band is 240 logical pixels wide by the given height, times the scale: 240x150 on scale
    // 1, 480x300 on modes 3, 4 and 6.
    ExpectRect(Only(), 0, 0, k.right, k.bottom);
  }
}

TEST(Render, ScaleForMode7DoublesOnlyOnTheSquareScreen) {
  for (int mode = 1; mode <= 7; ++mode) {
    UseMode(mode);
    // ScaleForMode7 doubles only on mode 7; FieldFactor is 2 on modes 3, 4, 6 and 7; ScreenFactor
    // is 2 only on 3, 4 and 6.
    EXPECT_EQ(ScaleForMode7(8), mode == 7 ? 16 : 8) << mode;
    EXPECT_EQ(FieldFactor(), (mode == 3 || mode == 4 || mode == 6 || mode == 7) ? 2 : 1);
    EXPECT_EQ(ScreenFactor(), (mode == 3 || mode == 4 || mode == 6) ? 2 : 1);
  }
  UseMode(1);
}

TEST(Render, FillsTakeColourComponentsModulo256AndFollowTheFillRule) {
  UseMode(1);
  test::Canvas c(20, 20, RGB(9, 9, 9));
  FillSolidRect(c.dc, 256, 0, 0, 2, 2, 6, 6);
  EXPECT_EQ(c.At(2, 2), kBlack) << "red 256 draws as red 0";
  FillSolidRect(c.dc, 255, 0, 0, 10, 10, 14, 14);
  EXPECT_EQ(c.At(12, 12), RGB(255, 0, 0));
  // The pixels covered run from left up to one short of right, and likewise for rows, so the fill
  // of 10..14 leaves column and row 13 untouched.
  EXPECT_EQ(c.At(13, 12), RGB(9, 9, 9)) << "the last column stays as it was";
  EXPECT_EQ(c.At(12, 13), RGB(9, 9, 9)) << "the last row stays as it was";

  UseMode(2, 40, 0);  // 400x240
  test::Canvas wide(400, 240, RGB(9, 9, 9));
  // AtOrigin adds the screen offset: logical x -40 plus 40 lands at device x 0, and the right edge
  // 0 becomes 40.
  FillSolidRectAtOrigin(wide.dc, 0, 0, 0, -40, 0, 0, 240);
  EXPECT_EQ(wide.At(0, 0), kBlack);
  EXPECT_EQ(wide.At(38, 238), kBlack);
  EXPECT_EQ(wide.At(39, 100), RGB(9, 9, 9)) << "a fill stops one short of its right edge";
  EXPECT_EQ(wide.At(41, 10), RGB(9, 9, 9));

  UseMode(3);
  test::Canvas big(100, 100, RGB(9, 9, 9));
  // On mode 3 the rectangle (10, 10, 20, 15) is doubled, so its ink starts at device x 20.
  FillSolidRectAtOrigin(big.dc, 0, 0, 255, 10, 10, 20, 15);
  EXPECT_EQ(big.InkBounds(RGB(9, 9, 9)).left, 20);
  EXPECT_EQ(big.InkBounds(RGB(9, 9, 9)).right, 39);
  EXPECT_EQ(big.InkBounds(RGB(9, 9, 9)).bottom, 29);
  UseMode(1);
}

TEST(Render, SpritesOnTheSquareScreenUseScreenOrFieldFactor) {
  UseMode(7);
  HBITMAP sprite = test::MakeBitmap(16, 16, [](int, int) { return RGB(0, 128, 0); });
  test::Canvas screen(60, 60), field(60, 60);
  // On mode 7 a screen blit uses ScreenFactor 1: the 8x8 sprite lands at (10, 10)-(18, 18).
  BlitBitmapKeyed(screen.dc, sprite, 8, 8, 10, 10, PictureKey);
  RECT a = screen.InkBounds(kBlack);
  ExpectRect(a, 10, 10, 18, 18);
  // The field blit uses FieldFactor 2 instead, doubling both position and size to (20, 20)-(36,
  // 36).
  BlitFieldSpriteKeyed(field.dc, sprite, 8, 8, 10, 10, PictureKey);
  RECT b = field.InkBounds(kBlack);
  ExpectRect(b, 20, 20, 36, 36);
  DeleteObject(sprite);
  UseMode(1);
}

TEST(Render, StretchOnMode3ScalesSourceAndTarget) {
  UseMode(3);
  // A 32x32 picture (the 480-class image of a 16x16 one): left half red, right half blue.
  HBITMAP image = test::MakeBitmap(32, 32, [](int x, int) { return x < 16 ? RGB(255, 0, 0) : RGB(0, 0, 255); });
  test::Canvas c(100, 200);
  // On mode 3 both the source size and the target are doubled: 16x16 reads the whole 32x32
  // picture, and (12, 73, 8, 8) lands at (24, 146) as 16x16, so red ends up left and blue right.
  StretchBitmap(c.dc, image, 16, 16, 12, 73, 8, 8);
  ExpectRect(c.InkBounds(kBlack), 24, 146, 40, 162);
  EXPECT_EQ(c.At(24, 150), RGB(255, 0, 0));
  EXPECT_EQ(c.At(39, 150), RGB(0, 0, 255));
  DeleteObject(image);
  UseMode(1);
}

TEST(Render, KeyedBlitsLeaveTheKeyOutAndEmptySlotsDrawNothing) {
  UseMode(1);
  HBITMAP sprite = test::MakeBitmap(4, 4, [](int x, int y) { return (x == y) ? RGB(255, 0, 0) : kKey; });
  test::Canvas c(10, 10, RGB(0, 0, 99));
  // Only the four diagonal pixels are not the key, so only they reach the canvas.
  BlitBitmapKeyedAtOrigin(c.dc, sprite, 4, 4, 2, 2, PictureKey);
  EXPECT_EQ(c.At(2, 2), RGB(255, 0, 0));
  EXPECT_EQ(c.At(3, 2), RGB(0, 0, 99));
  EXPECT_EQ(c.Count(RGB(255, 0, 0)), 4);
  test::Canvas empty(10, 10, RGB(0, 0, 99));
  // A null bitmap draws nothing with any of the three blits; all 100 pixels keep the canvas
  // colour.
  BlitBitmap(empty.dc, nullptr, 4, 4, 0, 0);
  BlitBitmapKeyed(empty.dc, nullptr, 4, 4, 0, 0, PictureKey);
  StretchBitmap(empty.dc, nullptr, 4, 4, 0, 0, 8, 8);
  EXPECT_EQ(empty.Count(RGB(0, 0, 99)), 100);
  DeleteObject(sprite);
}

TEST(Render, NumbersPrintInDecimalWithTheirSign) {
  UseMode(1);
  test::Canvas c(50, 20);
  DrawNumberInRectAtOrigin(c.dc, -5, 255, 255, 255, 0, 0, 0, 0, 0, 50, 20, 1, 0);
  // NumberText holds the last number printed, in decimal with a leading minus for negatives,
  // whether or not the origin variant is used.
  EXPECT_EQ(std::u16string(NumberText), u"-5");
  DrawNumberInRect(c.dc, 0, 255, 255, 255, 0, 0, 0, 0, 0, 50, 20, 1, 0);
  EXPECT_EQ(std::u16string(NumberText), u"0");
  DrawNumberInRect(c.dc, 123456, 255, 255, 255, 0, 0, 0, 0, 0, 50, 20, 1, 0);
  EXPECT_EQ(std::u16string(NumberText), u"123456");
}

TEST(Render, OpaqueTextStandsOnItsBackgroundAndTransparentShowsThrough) {
  UseMode(1);
  test::Canvas opaque(100, 30, RGB(0, 0, 99)), clear(100, 30, RGB(0, 0, 99));
  // The flag after the rectangle picks opaque (0) or transparent (1); opaque fills the whole
  // rectangle with the background, so the corner shows 255, 255, 204.
  DrawTextInRect(opaque.dc, u"Score", 255, 255, 255, 255, 255, 204, 0, 0, 100, 30, 0, 0);
  DrawTextInRect(clear.dc, u"Score", 255, 255, 255, 255, 255, 204, 0, 0, 100, 30, 1, 0);
  EXPECT_EQ(opaque.At(0, 0), RGB(255, 255, 204));
  EXPECT_EQ(clear.At(0, 0), RGB(0, 0, 99));
  // TextRect keeps the rectangle of the last text drawn.
  EXPECT_EQ(TextRect.right, 100);
}

TEST(Render, LineKeepsTheCallersPenAndDoublesOnTheLargeScreens) {
  UseMode(3);
  test::Canvas c(100, 100);
  HPEN mine = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HGDIOBJ original = SelectObject(c.dc, mine);
  DrawLineAtOrigin(c.dc, 255, 0, 0, 5, 10, 25, 10);
  // Reselecting the original returns the caller's pen, which shows the call put it back after
  // drawing.
  EXPECT_EQ(SelectObject(c.dc, original), mine) << "the caller's pen is selected again";
  RECT ink = c.InkBounds(kBlack);
  // The line at logical y 10 is doubled to device row 20 with a two-pixel pen; its ink starts at x
  // 9, one left of the doubled start 10.
  EXPECT_EQ(ink.bottom - ink.top, 2) << "two pixels wide on the large screens";
  EXPECT_EQ(ink.left, 9);
  DeleteObject(mine);
  UseMode(1);
}

TEST(Render, FieldCopyOnMode4UsesTheFieldFactor) {
  UseMode(4);
  test::Canvas background(288, 256, RGB(0, 200, 0)), buffer(288, 256, kBlack);
  // Mode 4 field factor 2: the logical source and target at (36, 58), 72x12, become device (72,
  // 116), 144x24, giving the ink bounds checked below.
  CopyFieldRect(background.dc, buffer.dc, 36, 58, 72, 12, 36, 58);
  ExpectRect(buffer.InkBounds(kBlack), 72, 116, 216, 140);
  UseMode(1);
}

TEST(Widgets, ButtonOnTheLargeScreenHasAFourPixelBorder) {
  UseMode(3);
  test::Canvas c(300, 300, RGB(0, 0, 99));
  // Logical (15, 116, 100, 20) doubles to device (30, 232)-(230, 272); the border is four black
  // columns, 30..33 on the left and 226..229 on the right.
  DrawButtonAtOrigin(c.dc, u"Fast", 15, 116, 100, 20, 0, 0, 255, 255, 255, 0, 0, 0);
  ExpectRect(c.InkBounds(RGB(0, 0, 99)), 30, 232, 230, 272);
  EXPECT_EQ(c.At(33, 250), kBlack);
  EXPECT_EQ(c.At(34, 250), RGB(255, 255, 255));
  EXPECT_EQ(c.At(226, 250), kBlack);
  EXPECT_EQ(c.At(225, 250), RGB(255, 255, 255));
  UseMode(1);
}

TEST(Widgets, AButtonLabelWiderThanTheButtonWraps) {
  UseMode(1);
  test::Canvas narrow(100, 60, RGB(0, 0, 99));
  DrawButton(narrow.dc, u"Very Fastest", 0, 0, 50, 60, 0, 0, 255, 255, 255, 0, 0, 0);
  // Count the rows of text inside the border.
  int rows = 0, firstRow = -1;
  bool inText = false;
  // Scans inside a two-pixel margin and counts a row each time a line with non-white ink follows
  // one without.
  for (int y = 2; y < 58; ++y) {
    bool any = false;
    for (int x = 2; x < 48; ++x) any = any || narrow.At(x, y) != RGB(255, 255, 255);
    if (any && !inText) {
      ++rows;
      if (firstRow < 0) firstRow = y;
    }
    inText = any;
  }
  EXPECT_EQ(rows, 2) << "the label breaks between its words";
  // A label centred in a 60-pixel-high button would start lower than 15, so this shows wrapped
  // text is placed from the top.
  EXPECT_LT(firstRow, 15) << "a wrapped label is not centred vertically";
}

// Frame pieces in distinct colours so each piece can be found on the canvas.
class FramePieces : public ::testing::Test {
 protected:
  void SetUp() override {
    UseMode(1);
    // The whole table is saved so TearDown can restore the original handles after the test bitmaps
    // are deleted.
    saved.assign(BitmapTable, BitmapTable + BitmapTableSize);
    BitmapTable[SlotFrameBottom] = test::MakeBitmap(240, 10, [](int, int) { return RGB(10, 0, 0); });   // bottom
    BitmapTable[SlotFrameLeft] = test::MakeBitmap(4, 30, [](int, int) { return RGB(20, 0, 0); });     // left
    BitmapTable[SlotFrameRight] = test::MakeBitmap(4, 30, [](int, int) { return RGB(30, 0, 0); });     // right
    BitmapTable[SlotFrameTitle] = test::MakeBitmap(240, 26, [](int, int) { return RGB(40, 0, 0); });   // title
    BitmapTable[SlotSliderTrack] = test::MakeBitmap(113, 23, [](int, int) { return RGB(50, 0, 0); });   // track
    BitmapTable[SlotSliderKnob] = test::MakeBitmap(13, 23, [](int, int) { return RGB(60, 0, 0); });    // knob
    BitmapTable[SlotLevelHigh] = test::MakeBitmap(12, 23, [](int, int) { return RGB(70, 0, 0); });    // high
    BitmapTable[SlotLevelMiddle] = test::MakeBitmap(12, 23, [](int, int) { return RGB(80, 0, 0); });    // middle
    BitmapTable[SlotLevelLow] = test::MakeBitmap(12, 23, [](int, int) { return RGB(90, 0, 0); });    // low
    BitmapTable[SlotLoudspeaker] = test::MakeBitmap(20, 23, [](int, int) { return RGB(100, 0, 0); });   // loudspeaker
  }
  void TearDown() override {
    for (int slot = 178; slot <= 187; ++slot) DeleteObject(BitmapTable[slot]);
    std::copy(saved.begin(), saved.end(), BitmapTable);
    // The sound slider test moves LayoutY, which other tests read.
    LayoutY = 0;
  }
  std::vector<HBITMAP> saved;
};

TEST_F(FramePieces, OverlayFrameStripsFollowItsHeight) {
  struct Case {
    int height;
    std::vector<int> strips;
    int bottom;
  };
  // Side strips are 30 high and tile down from below the 26-high title; the last one sits flush on
  // the bottom bar at height - 10, e.g. 200 - 30 = 170 for height 210, and 140 - 30 = 110 for
  // height 150.
  const Case cases[] = {{210, {26, 56, 86, 116, 146, 170}, 200}, {150, {26, 56, 86, 110}, 140}};
  for (const Case& k : cases) {
    OverlayHeight = k.height;
    test::Canvas c(240, 320, RGB(0, 0, 99));
    DrawOverlayFrame(c.dc, u"Help", 255, 255, 255);
    EXPECT_EQ(c.At(100, 2), RGB(40, 0, 0)) << "title bar";
    for (int y : k.strips) {
      EXPECT_EQ(c.At(0, y), RGB(20, 0, 0)) << k.height << " strip at " << y;
      EXPECT_EQ(c.At(236, y), RGB(30, 0, 0)) << k.height << " strip at " << y;
    }
    EXPECT_EQ(c.At(100, k.bottom), RGB(10, 0, 0));
    EXPECT_EQ(c.At(100, k.bottom - 1), RGB(255, 255, 255)) << "white background above the bottom bar";
    // The frame ends at the overlay height; the row at height keeps the canvas colour.
    EXPECT_EQ(c.At(100, k.height), RGB(0, 0, 99)) << "nothing below the frame";
  }
}

TEST_F(FramePieces, VolumeRowPlacesTheKnobAndPicksTheLevelIcon) {
  struct Case {
    int volume;
    COLORREF icon;
  };
  // The level icon is the high one from 80 up, the middle one for 41..79 and the low one for 40
  // and below.
  for (Case k : {Case{100, RGB(70, 0, 0)}, Case{80, RGB(70, 0, 0)}, Case{79, RGB(80, 0, 0)}, Case{41, RGB(80, 0, 0)},
                 Case{40, RGB(90, 0, 0)}, Case{0, RGB(90, 0, 0)}}) {
    test::Canvas c(240, 320, RGB(0, 0, 99));
    DrawMusicVolumeSlider(c.dc, k.volume);
    const int y = 226;
    EXPECT_EQ(c.At(15, y), RGB(100, 0, 0)) << "loudspeaker";
    EXPECT_EQ(c.At(35, y), k.icon) << k.volume;
    // The 13-wide knob starts at x 56 + volume, so it spans 56 + volume through 56 + volume + 12;
    // the 113-wide track is 100 plus the knob width.
    EXPECT_EQ(c.At(56 + k.volume, y + 5), RGB(60, 0, 0)) << "knob starts at the volume";
    EXPECT_EQ(c.At(56 + k.volume + 12, y + 5), RGB(60, 0, 0));
    if (k.volume > 0) {
      EXPECT_EQ(c.At(56 + k.volume - 1, y + 5), RGB(50, 0, 0)) << "track before the knob";
    }
    if (k.volume < 100) {
      EXPECT_EQ(c.At(56 + k.volume + 13, y + 5), RGB(50, 0, 0)) << "track after the knob";
    }
  }
  LayoutY = 5;
  test::Canvas c(240, 320, RGB(0, 0, 99));
  DrawSoundVolumeSlider(c.dc, 50);
  // With LayoutY 5 the sound row sits at 280 - 13 × 5 = 215.
  EXPECT_EQ(c.At(15, 280 - 65), RGB(100, 0, 0)) << "the sound row moves up 13 per unit of the row shift";
}

TEST(Widgets, ScoreBoxOnMode1) {
  UseMode(1);
  PlayLayout.panelX = 40;
  PlayLayout.panelY = 83;
  GameStatus.score = 7;
  test::Canvas c(240, 320, RGB(0, 0, 99));
  DrawScoreBox(c.dc);
  // The box is the fill of (44, 229)-(83, 241): its last column and row stay out.
  EXPECT_EQ(c.At(44, 229), RGB(255, 255, 204));
  // The fill of (44, 229)-(83, 241) covers up to x 81 and y 239, one short of its right and bottom
  // edges, as FillSolidRect does above.
  EXPECT_EQ(c.At(81, 239), RGB(255, 255, 204));
  EXPECT_EQ(c.At(43, 235), RGB(0, 0, 99));
  EXPECT_EQ(c.At(82, 235), RGB(0, 0, 99));
  EXPECT_EQ(TextRect.left, 46) << "the score is printed from x 46";
  EXPECT_EQ(TextRect.top, 229);
  GameStatus.score = 0;
}

}  // namespace

namespace {

// Three faces, widest first, in the slots the export overlay shrinks its code
// through; the slots are put back as they were.
class FittingFont : public ::testing::Test {
 protected:
  // Tried in this order: the 18-high weight 900 face, then 18-high weight 700, then 14-high weight
  // 700, which the first test asserts measure widest to narrowest.
  static constexpr int kSlots[3] = {11, 10, 3};
  void SetUp() override {
    const int heights[3] = {18, 18, 14}, weights[3] = {900, 700, 700};
    for (int i = 0; i < 3; ++i) {
      saved_[i] = FontTable[kSlots[i]];
      LOGFONTW spec{};
      spec.lfHeight = heights[i];
      spec.lfWeight = weights[i];
      const char16_t face[] = u"Tahoma";
      // Copies the terminator too, so lfFaceName ends in a null.
      std::copy(std::begin(face), std::end(face), spec.lfFaceName);
      FontTable[kSlots[i]] = CreateFontIndirectW(&spec);
    }
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      DeleteObject(FontTable[kSlots[i]]);
      FontTable[kSlots[i]] = saved_[i];
    }
    UseMode(1);
  }
  // The text's width in a slot's font, in device pixels.
  int Width(HDC dc, const char16_t* text, int slot) {
    // Selects the slot's font only for the measurement and restores the previous object, leaving
    // the context as it was.
    HGDIOBJ before = SelectObject(dc, FontTable[slot]);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, static_cast<int>(std::u16string_view(text).size()), &size);
    SelectObject(dc, before);
    return size.cx;
  }
  HFONT saved_[3] = {};
  // A height-12, weight-400 font selected before each call, so the test can check that the call
  // hands it back.
  static constexpr LOGFONTW kCallersFont = {12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma"};
};

TEST_F(FittingFont, TheFirstFontWithRoomIsSelectedAndTheCallersFontIsReturned) {
  const char16_t* code = u"9999!KQETB!000F423F99";
  UseMode(1);
  test::Canvas c(10, 10);
  const int wide = Width(c.dc, code, 11), middle = Width(c.dc, code, 10), narrow = Width(c.dc, code, 3);
  ASSERT_GT(wide, middle);
  ASSERT_GT(middle, narrow);
  struct Case {
    int room;
    int slot;
  };
  // A font is chosen when its width is at most the room: room equal to its width picks it, one
  // less moves on, and if none fits the last slot is used anyway.
  const Case cases[] = {
      {wide, 11},       // just room in the first font
      {wide - 1, 10},   // a pixel short: the next one
      {middle, 10},     //
      {middle - 1, 3},  //
      {narrow, 3},      //
      {narrow / 2, 3},  // no room at all: the last one all the same
  };
  HFONT mine = CreateFontIndirectW(&kCallersFont);
  for (const Case& k : cases) {
    // Reselecting the caller's font before each case makes every call start from the same state.
    SelectObject(c.dc, mine);
    EXPECT_EQ(SelectFontThatFits(c.dc, code, k.room, FittingFont::kSlots, 3), mine) << "room " << k.room;
    // Swapping the caller's font back in returns whatever the call left selected, which must be
    // the expected slot.
    EXPECT_EQ(SelectObject(c.dc, mine), FontTable[k.slot]) << "room " << k.room;
  }
  DeleteObject(mine);
}

TEST_F(FittingFont, TheRoomIsInLogicalPixelsAndDoublesOnTheLargeScreens) {
  const char16_t* code = u"9999!KQETB!000F423F99";
  test::Canvas c(10, 10);
  const int wide = Width(c.dc, code, 11);
  UseMode(3);
  // On mode 3 the room is doubled before comparing: if the width is 151, room 76 gives 152 and
  // fits slot 11, while 75 gives 150 and does not.
  const int room = (wide + 1) / 2;  // the fewest logical pixels that hold it doubled
  HGDIOBJ before = SelectFontThatFits(c.dc, code, room, FittingFont::kSlots, 3);
  EXPECT_EQ(SelectObject(c.dc, before), FontTable[11]);
  before = SelectFontThatFits(c.dc, code, room - 1, FittingFont::kSlots, 3);
  EXPECT_NE(SelectObject(c.dc, before), FontTable[11]);
}

}  // namespace
