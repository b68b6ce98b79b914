// Drawing in logical coordinates: the coordinate rule, invalidation, the
// drawing primitives and the shared widgets.
#pragma once

#include <cstdint>

#include "app/colour.h"
#include "platform/win32.h"

// Set by the screens that use them, read by the widgets.
extern std::int32_t OverlayHeight;  // height of the overlay frame (210 or 150)
extern std::int32_t LayoutX;        // the high-score and language screens' x origin
extern std::int32_t LayoutY;        // the settings screen's row shift (0 or 5), the high-score band's shift

extern RECT TextRect;
extern WCHAR NumberText[16];
void ResetRenderState();

// 2 on the 480-class modes 3, 4 and 6, else 1.
int ScreenFactor();
// 2 where the field layers are double size: modes 3, 4, 6 and 7.
int FieldFactor();

void InvalidateLogicalRect(HWND window, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
// The same rectangle left for the next paint, which also draws it: a painter
// uses it for a part of the window its own paint's clip may leave out.
void InvalidateLogicalRectLater(HWND window, std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom);
void InvalidateTopBand(HWND window, std::int32_t height);
std::int32_t ScaleForMode7(std::int32_t value);

void FillSolidRect(HDC dc, int red, int green, int blue, int left, int top, int right, int bottom);
// "AtOrigin": the logical coordinates are measured from the emulated screen's
// origin, so the screen offset (the centring on a longer screen) is added
// before scaling; the plain forms scale the coordinates without that offset.
void FillSolidRectAtOrigin(HDC dc, int red, int green, int blue, int left, int top, int right, int bottom);
// A fill leaves its last device row and column as they were (the null pen's
// rule). These reach one device pixel further, for a fill that must meet the
// window's edge or what is drawn beside it, leaving nothing of the screen
// before there.
void FillToEdge(HDC dc, Colour colour, int left, int top, int right, int bottom);
void FillToEdgeAtOrigin(HDC dc, Colour colour, int left, int top, int right, int bottom);
void BlitBitmap(HDC dc, HBITMAP bitmap, int width, int height, int x, int y);
void BlitBitmapAtOrigin(HDC dc, HBITMAP bitmap, int width, int height, int x, int y);
void BlitBitmapPartAtOrigin(HDC dc, HBITMAP sheet, int width, int height, int srcX, int srcY, int x, int y);
void StretchBitmap(HDC dc, HBITMAP bitmap, int srcWidth, int srcHeight, int x, int y, int width, int height);
void StretchBitmapAtOrigin(HDC dc, HBITMAP bitmap, int srcWidth, int srcHeight, int x, int y, int width, int height);
void StretchBitmapKeyedAtOrigin(HDC dc, HBITMAP bitmap, int srcWidth, int srcHeight, int x, int y, int width,
                                int height, Colour key);
void BlitBitmapKeyed(HDC dc, HBITMAP bitmap, int width, int height, int x, int y, Colour key);
void BlitBitmapKeyedAtOrigin(HDC dc, HBITMAP bitmap, int width, int height, int x, int y, Colour key);
void BlitFieldSpriteKeyed(HDC dc, HBITMAP bitmap, int width, int height, int x, int y, Colour key);
// A picture of the field's class drawn at its logical size on the screen
// (shrunk on the 320 x 320 screen, whose field pictures are 480-class),
// `shiftY` device pixels below its place.
void BlitFieldPictureOnScreenKeyed(HDC dc, HBITMAP bitmap, int width, int height, int x, int y, int shiftY,
                                   Colour key);
// Selects into dc the first font of `slots` (FontTable slots, largest first)
// that draws `text` on one line within `width` logical pixels; the last one
// when none does. A text with no room to wrap, such as an address or a code,
// stays whole this way. Returns the font selected before.
HGDIOBJ SelectFontThatFits(HDC dc, const WCHAR* text, int width, const int* slots, int count);
void DrawTextInRect(HDC dc, const WCHAR* text, int textRed, int textGreen, int textBlue, int backRed, int backGreen,
                    int backBlue, int left, int top, int right, int bottom, std::uint8_t transparent,
                    std::uint16_t format);
void DrawTextInRectAtOrigin(HDC dc, const WCHAR* text, int textRed, int textGreen, int textBlue, int backRed,
                            int backGreen, int backBlue, int left, int top, int right, int bottom,
                            std::uint8_t transparent, std::uint16_t format);
void DrawNumberInRect(HDC dc, std::int32_t value, int textRed, int textGreen, int textBlue, int backRed, int backGreen,
                      int backBlue, int left, int top, int right, int bottom, std::uint8_t transparent,
                      std::uint16_t format);
void DrawNumberInRectAtOrigin(HDC dc, std::int32_t value, int textRed, int textGreen, int textBlue, int backRed,
                              int backGreen, int backBlue, int left, int top, int right, int bottom,
                              std::uint8_t transparent, std::uint16_t format);
void DrawLineAtOrigin(HDC dc, int red, int green, int blue, int x1, int y1, int x2, int y2);
void CopyFieldRect(HDC source, HDC target, std::int32_t srcX, std::int32_t srcY, std::int16_t width,
                   std::int16_t height, std::int16_t targetX, std::int16_t targetY);

// Widgets.
void DrawButton(HDC dc, const WCHAR* text, int x, int y, int width, int height, int cornerWidth, int cornerHeight,
                int fillRed, int fillGreen, int fillBlue, int textRed, int textGreen, int textBlue);
void DrawButtonAtOrigin(HDC dc, const WCHAR* text, int x, int y, int width, int height, int cornerWidth,
                        int cornerHeight, int fillRed, int fillGreen, int fillBlue, int textRed, int textGreen,
                        int textBlue);
void DrawOverlayFrame(HDC dc, const WCHAR* title, int red, int green, int blue);
// The close box at the right of an overlay's title bar (logical, at the
// window's top left; both ends count).
constexpr std::int32_t OverlayCloseLeft = 212, OverlayCloseRight = 232;
constexpr std::int32_t OverlayCloseTop = 0, OverlayCloseBottom = 19;
// Where an overlay's title may stand: inside the frame's side strip and left
// of the close box.
constexpr RECT OverlayTitleRoom = {4, 6, OverlayCloseLeft, 25};
void DrawMusicVolumeSlider(HDC dc, std::int32_t volume);
void DrawSoundVolumeSlider(HDC dc, std::int32_t volume);
// The volume rows, logical: the level icon and the slider's track side by
// side; a row's top moves up with the settings row shift. The settings
// screen's hit tests use the same places.
constexpr std::int32_t VolumeLevelLeft = 35;
constexpr std::int32_t VolumeLevelWidth = 12;
constexpr std::int32_t VolumeTrackLeft = 56;
constexpr std::int32_t VolumeTrackWidth = 113;
constexpr std::int32_t VolumeRowHeight = 23;
constexpr std::int32_t MusicVolumeRowTop(std::int32_t rowShift) { return 226 - 11 * rowShift; }
constexpr std::int32_t SoundVolumeRowTop(std::int32_t rowShift) { return 280 - 13 * rowShift; }
void DrawScoreBox(HDC dc);
