// Widgets shared by several screens: the text button, the overlay frame,
// the two volume rows and the score box.
#include <iterator>
#include <string>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "render/render.h"

namespace {

constexpr int kOverlayTitleFont = 6;
// Narrower faces for a title too wide for the room beside the close box.
constexpr int kOverlayTitleFonts[] = {kOverlayTitleFont, ButtonFont, SmallBoldFont};

void Button(HDC dc, const WCHAR* text, int x, int y, int width, int height, int cornerWidth, int cornerHeight,
            int fillRed, int fillGreen, int fillBlue, int textRed, int textGreen, int textBlue) {
  RECT r{static_cast<LONG>(x * ScaleX), static_cast<LONG>(y * ScaleY), static_cast<LONG>((x + width) * ScaleX),
         static_cast<LONG>((y + height) * ScaleY)};
  const int cw = static_cast<int>(cornerWidth * ScaleX), ch = static_cast<int>(cornerHeight * ScaleY);
  HBRUSH brush = CreateSolidBrush(RGB(fillRed & 0xFF, fillGreen & 0xFF, fillBlue & 0xFF));
  const int penWidth = static_cast<int>(ScaleX * 2) > 0 ? static_cast<int>(ScaleX * 2) : 1;
  HPEN pen = CreatePen(PS_SOLID, penWidth, RGB(0, 0, 0));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, cw, ch);
  HGDIOBJ oldFont = SelectObject(dc, FontTable[ButtonFont]);
  SetTextColor(dc, RGB(textRed & 0xFF, textGreen & 0xFF, textBlue & 0xFF));
  SetBkMode(dc, TRANSPARENT);
  // DT_VCENTER centres only a single line: a label that stays on one line is
  // drawn as one, in the middle, clear of the border above and below it
  // (from the top its accents met the border); a wrapped one starts at the top.
  RECT measure = r;
  const int wrappedHeight = DrawTextW(dc, text, -1, &measure, DT_CALCRECT | DT_CENTER | DT_WORDBREAK);
  measure = r;
  const bool oneLine = wrappedHeight <= DrawTextW(dc, text, -1, &measure, DT_CALCRECT | DT_SINGLELINE);
  DrawTextW(dc, text, -1, &r, DT_CENTER | DT_VCENTER | (oneLine ? DT_SINGLELINE : DT_WORDBREAK));
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  if (oldFont) SelectObject(dc, oldFont);
}

void VolumeRow(HDC dc, std::int32_t volume, int y) {
  const int c = ScreenFactor();
  const int p = volume * c;
  BlitBitmapAtOrigin(dc, BitmapTable[SlotLoudspeaker], 20, VolumeRowHeight, 15, y);
  const int level = volume >= 80 ? SlotLevelHigh : volume >= 41 ? SlotLevelMiddle : SlotLevelLow;
  BlitBitmapAtOrigin(dc, BitmapTable[level], VolumeLevelWidth, VolumeRowHeight, VolumeLevelLeft, y);

  // The knob is composed onto the track off screen, then copied in one go.
  HDC track = CreateCompatibleDC(dc);
  HGDIOBJ oldTrack = SelectObject(track, BitmapTable[SlotSliderTrack]);
  HDC knob = CreateCompatibleDC(dc);
  HGDIOBJ oldKnob = SelectObject(knob, BitmapTable[SlotSliderKnob]);
  HBITMAP composed = CreateCompatibleBitmap(dc, VolumeTrackWidth * c, VolumeRowHeight * c);
  HDC canvas = CreateCompatibleDC(dc);
  HGDIOBJ oldCanvas = SelectObject(canvas, composed);
  if (oldTrack) BitBlt(canvas, 0, 0, VolumeTrackWidth * c, VolumeRowHeight * c, track, 0, 0, SRCCOPY);
  if (oldKnob) BitBlt(canvas, p, 0, 13 * c, VolumeRowHeight * c, knob, 0, 0, SRCCOPY);
  BitBlt(dc, (ScreenOffsetX + VolumeTrackLeft) * c, (ScreenOffsetY + y) * c, VolumeTrackWidth * c,
         VolumeRowHeight * c, canvas, 0, 0, SRCCOPY);
  if (oldTrack) SelectObject(track, oldTrack);
  if (oldKnob) SelectObject(knob, oldKnob);
  if (oldCanvas) SelectObject(canvas, oldCanvas);
  DeleteDC(track);
  DeleteDC(knob);
  DeleteDC(canvas);
  DeleteObject(composed);
}

}  // namespace

void DrawButton(HDC dc, const WCHAR* text, int x, int y, int width, int height, int cornerWidth, int cornerHeight,
                int fillRed, int fillGreen, int fillBlue, int textRed, int textGreen, int textBlue) {
  Button(dc, text, x, y, width, height, cornerWidth, cornerHeight, fillRed, fillGreen, fillBlue, textRed, textGreen,
         textBlue);
}

void DrawButtonAtOrigin(HDC dc, const WCHAR* text, int x, int y, int width, int height, int cornerWidth,
                        int cornerHeight, int fillRed, int fillGreen, int fillBlue, int textRed, int textGreen,
                        int textBlue) {
  Button(dc, text, x + ScreenOffsetX, y + ScreenOffsetY, width, height, cornerWidth, cornerHeight, fillRed, fillGreen,
         fillBlue, textRed, textGreen, textBlue);
}

void DrawOverlayFrame(HDC dc, const WCHAR* title, int red, int green, int blue) {
  FillSolidRect(dc, red, green, blue, 0, 0, 240, OverlayHeight);
  BlitBitmap(dc, BitmapTable[SlotFrameTitle], 240, 26, 0, 0);
  const int strips = (OverlayHeight - 36) / 30;
  for (int k = 0; k < strips; ++k) {
    BlitBitmap(dc, BitmapTable[SlotFrameLeft], 4, 30, 0, 26 + 30 * k);
    BlitBitmap(dc, BitmapTable[SlotFrameRight], 4, 30, 236, 26 + 30 * k);
  }
  // One more pair closes the gap above the bottom bar.
  BlitBitmap(dc, BitmapTable[SlotFrameLeft], 4, 30, 0, OverlayHeight - 40);
  BlitBitmap(dc, BitmapTable[SlotFrameRight], 4, 30, 236, OverlayHeight - 40);
  BlitBitmap(dc, BitmapTable[SlotFrameBottom], 240, 10, 0, OverlayHeight - 10);
  // Centred on the bar; a title that would run under the close box is
  // centred in the room left of it instead, in a narrower face if need be.
  HGDIOBJ oldFont = SelectObject(dc, FontTable[kOverlayTitleFont]);
  SIZE size{};
  const int length = title ? static_cast<int>(std::char_traits<WCHAR>::length(title)) : 0;
  GetTextExtentPoint32W(dc, title, length, &size);
  const RECT& room = OverlayTitleRoom;
  if (120 * ScreenFactor() + size.cx / 2 <= room.right * ScreenFactor()) {
    DrawTextInRect(dc, title, 255, 255, 255, 0, 0, 0, 0, room.top, 240, room.bottom, 1, DT_CENTER);
  } else {
    SelectFontThatFits(dc, title, room.right - room.left, kOverlayTitleFonts,
                       static_cast<int>(std::size(kOverlayTitleFonts)));
    DrawTextInRect(dc, title, 255, 255, 255, 0, 0, 0, room.left, room.top, room.right, room.bottom, 1, DT_CENTER);
  }
  if (oldFont) SelectObject(dc, oldFont);
}

void DrawMusicVolumeSlider(HDC dc, std::int32_t volume) { VolumeRow(dc, volume, MusicVolumeRowTop(LayoutY)); }

void DrawSoundVolumeSlider(HDC dc, std::int32_t volume) { VolumeRow(dc, volume, SoundVolumeRowTop(LayoutY)); }

void DrawScoreBox(HDC dc) {
  const int px = PlayLayout.panelX, py = PlayLayout.panelY;
  if (ScreenMode == Display320x320) {
    // The strip is drawn at field size here while these primitives are not.
    FillSolidRectAtOrigin(dc, 255, 255, 204, px + 8, py + 292, px + 86, py + 316);
    DrawNumberInRectAtOrigin(dc, GameStatus.score, 0, 0, 0, 255, 255, 204, px + 12, py + 292, px + 100, py + 334, 0, 0);
  } else {
    FillSolidRectAtOrigin(dc, 255, 255, 204, px + 4, py + 146, px + 43, py + 158);
    DrawNumberInRectAtOrigin(dc, GameStatus.score, 0, 0, 0, 255, 255, 204, px + 6, py + 146, px + 50, py + 167, 0, 0);
  }
}
