// The About overlay and the story screen, drawn with the game's pictures.
#include <gtest/gtest.h>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/screen_layout.h"
#include "render/render.h"
#include "screens/screens.h"
#include "screens/site_settings.h"
#include "tests/support/game_assets.h"
#include "tests/support/pixel_count.h"
#include "tests/support/test_platform.h"

namespace {

// Pixels of one colour in a rectangle.
int Count(const test::Canvas& c, COLORREF color, int left, int top, int right, int bottom) {
  // The rectangle is left, top, right, bottom in device pixels.
  return test::CountColour(c, {left, top, right, bottom}, color);
}

// Text drawn light on black and dark on white, anti-aliased edges included.
bool Light(COLORREF p) { return GetRValue(p) > 100 && GetGValue(p) > 100 && GetBValue(p) > 100; }
// Both tests split at 100 on each channel, so anti-aliased edge pixels count as light or dark
// depending on which side they fall.
bool Dark(COLORREF p) { return GetRValue(p) < 100 && GetGValue(p) < 100 && GetBValue(p) < 100; }
int CountLight(const test::Canvas& c, int left, int top, int right, int bottom) {
  return test::CountPixels(c, {left, top, right, bottom}, Light);
}
int CountDark(const test::Canvas& c, int left, int top, int right, int bottom) {
  return test::CountPixels(c, {left, top, right, bottom}, Dark);
}

// The colour of a picture's pixel as the game loaded it.
COLORREF PictureAt(HBITMAP bitmap, int x, int y) {
  // The picture is read through a temporary memory context, and the old object is selected back
  // before the context is deleted.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteDC(dc);
  return c;
}

TEST(AboutOverlay, NameLogoAndContactLines) {
  test::PlatformScope scope;
  test::UseGameMode(Display240x320);
  OverlayHeight = 210;
  test::Canvas c(240, 320, RGB(0, 0, 0));
  // Overlay height 210 on the 240x320 mode is the frame these regions are measured in.
  DrawAboutOverlay(nullptr, c.dc);
  EXPECT_GT(Count(c, RGB(0, 0, 0), 0, 42, 240, 62), 30) << "the name and version in black";
  // The Support labels are counted as ink of RGB(50, 0, 150) against the white background.
  EXPECT_GT(test::CountInk(c, {32, 127, 92, 160}, RGB(50, 0, 150), RGB(255, 255, 255)), 20)
      << "the two Support: labels";
  EXPECT_GT(CountDark(c, 92, 127, 240, 142), 30) << "the first contact text";
  EXPECT_GT(CountDark(c, 92, 142, 240, 160), 30) << "the second contact text";
  // The logo lies at (66,80) at its full size.
  for (int y : {0, 14, 28})
    for (int x : {0, 51, 102})
      EXPECT_EQ(c.At(66 + x, 80 + y), PictureAt(BitmapTable[SlotMakerLogo], x, y)) << x << "," << y;
}

TEST(AboutOverlay, TheContactLinesComeFromTheSettings) {
  test::PlatformScope scope;
  test::UseGameMode(Display240x320);
  OverlayHeight = 210;
  test::Canvas before(240, 320, RGB(0, 0, 0));
  DrawAboutOverlay(nullptr, before.dc);
  const char mail[] = "help@other.example.org";
  // The length excludes the terminating null of the literal.
  ASSERT_TRUE(ParseSiteText(mail, sizeof mail - 1, SiteSettings.supportMail));
  test::Canvas after(240, 320, RGB(0, 0, 0));
  DrawAboutOverlay(nullptr, after.dc);
  int webDiffers = 0, mailDiffers = 0;
  for (int y = 127; y < 160; ++y)
    for (int x = 92; x < 240; ++x) (y < 142 ? webDiffers : mailDiffers) += after.At(x, y) != before.At(x, y);
  EXPECT_EQ(webDiffers, 0) << "the web line stays";
  EXPECT_GT(mailDiffers, 50) << "the mail line shows the new address";
}

struct StoryCase {
  int mode;
  int width, height;
  int pictureX, pictureY;
  int lineTop;
};

class StoryScreen : public ::testing::TestWithParam<StoryCase> {};

TEST_P(StoryScreen, PictureAndLineWhereTheModePutsThem) {
  // Widths and heights are device pixels, while the picture position and line top are logical and
  // get multiplied by ScreenFactor.
  const StoryCase k = GetParam();
  test::PlatformScope scope;
  test::UseGameMode(k.mode);
  const int f = ScreenFactor();
  // The ending is drawn first and then the intro, with ShowEnding set before each draw.
  for (int ending : {1, 0}) {
    ShowEnding = static_cast<std::uint8_t>(ending);
    test::Canvas c(k.width, k.height, RGB(9, 9, 9));
    DrawStoryScreen(nullptr, c.dc);
    // Drawing clears ShowEnding, so the ending appears only on the first draw after it is set.
    EXPECT_EQ(ShowEnding, 0) << "the ending is shown once";
    EXPECT_EQ(c.At(0, k.height - 1), RGB(0, 0, 0)) << "the black fill reaches the corner";
    HBITMAP picture = BitmapTable[ending ? SlotStoryEnding : SlotStoryIntro];
    for (int y : {0, 100, 199})
      for (int x : {0, 120, 239})
        EXPECT_EQ(c.At((k.pictureX + x) * f, (k.pictureY + y) * f), PictureAt(picture, x * f, y * f))
            << "mode " << k.mode << " ending " << ending << " at " << x << "," << y;
    // The line band is 20 logical rows from lineTop, and more than 40 light pixels per factor are
    // required.
    EXPECT_GT(CountLight(c, 0, k.lineTop * f, k.width, (k.lineTop + 20) * f), 40 * f)
        << "the white line, mode " << k.mode;
  }
}

// On 320-wide modes the picture moves to x 40, and on 240-high modes it sits at y 10 with the line
// at 220 instead of 60 and 280.
INSTANTIATE_TEST_SUITE_P(Modes, StoryScreen,
                         ::testing::Values(StoryCase{Display240x320, 240, 320, 0, 60, 280},
                                           StoryCase{Display320x240, 320, 240, 40, 10, 220},
                                           StoryCase{Display480x640, 480, 640, 0, 60, 280},
                                           StoryCase{Display240x240, 240, 240, 0, 10, 220},
                                           StoryCase{Display320x320, 320, 320, 40, 60, 280}));

TEST(StoryScreenPictures, EndingAndIntroDiffer) {
  test::PlatformScope scope;
  test::UseGameMode(Display240x320);
  int differ = 0;
  // Sampling every seventh pixel and requiring over 100 differences makes sure the checks above
  // can tell the two pictures apart.
  for (int y = 0; y < 200; y += 7)
    for (int x = 0; x < 240; x += 7)
      differ += PictureAt(BitmapTable[SlotStoryEnding], x, y) != PictureAt(BitmapTable[SlotStoryIntro], x, y);
  EXPECT_GT(differ, 100);
}

}  // namespace
