// The settings screen with its language combo and drop-down list, its taps,
// slider drags and keys, and the first-run language screen with its tap.
#include <iterator>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/language.h"
#include "app/screen_layout.h"
#include "app/screen_state.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "render/render.h"
#include "screens/hit_test.h"
#include "screens/language_combo.h"
#include "screens/screen_table.h"
#include "screens/screens.h"

namespace {

// Indices into FontTable: the title face, the face of the labels, combo and list, and the smaller
// face of the music and sound captions on screens 240 logical pixels high.
constexpr int TitleFont = 6;
constexpr int LabelFont = ButtonFont;
constexpr int WideCaptionFont = 1;
// A mute word wider than the room left of the screen's border takes the
// regular face, so that it is neither cut nor drawn over the border.
constexpr int MuteFonts[] = {LabelFont, 4};
// The right border fills x 238 to 240, so the mute word has 238 - 196 = 42 pixels. The combo's
// ground fill in the open list also stops here, so that the border is not painted over.
constexpr int BorderLeft = 238;
constexpr int MuteLeft = 196;
constexpr int ComboWidth = 84;
// DrawLanguageDropDown fills down to t + h + 4 so that the white and black rows of the bottom edge
// lie on fresh ground.
constexpr int ListEdgeHeight = 4;  // the open list's bottom edge, below its last row
constexpr int CheckWidth = 19, CheckHeight = 16;
constexpr int SpeedButtonWidth = 100, SpeedButtonHeight = 20;
// The colour left out when the list's corner and cap bitmaps are blitted keyed, so the ground
// shows through their rounded corners.
constexpr Colour ListKey = {254, 203, 254};
constexpr Colour Ground = {222, 223, 222};
constexpr Colour Grey = {115, 117, 115};
constexpr Colour BorderColour = {57, 56, 57};
constexpr Colour Black = {0, 0, 0};
constexpr std::uint16_t LeftLine = DT_LEFT;
constexpr std::uint16_t CentredLine = DT_CENTER;
constexpr std::int32_t SettingsComboX = 135;

// A control's place, logical, for its painter and its hit test alike: its
// top moves up by `shift` times the row shift.
struct ControlPlace {
  // Example: UseKeysBox on a screen with row shift 5 has its top at 54 - 1 * 5 = 49, while MuteBox
  // has its top at 252 - 11 * 5 = 197.
  std::int32_t left, top, width, height, shift;
};
// Right and bottom are left + width and top + height. Hits counts both ends, so a tap on those
// edges still lands on the control.
struct ControlRect {
  std::int32_t left, top, right, bottom;
};
constexpr ControlPlace UseKeysBox{130, 54, CheckWidth, CheckHeight, 1};
constexpr ControlPlace HelpBox{15, 54, CheckWidth, CheckHeight, 1};
constexpr ControlPlace MuteBox{176, 252, CheckWidth, CheckHeight, 11};
constexpr ControlPlace FirstSpeedButton{15, 116, SpeedButtonWidth, SpeedButtonHeight, 4};
constexpr std::int32_t SpeedButtonPitch = 22;
constexpr std::int32_t SpeedButtonCount = 3;
constexpr ControlPlace BackIcon{218, 5, 17, 17, 0};

// The one place a control's rectangle is derived. The painters and SettingsRowsTap both call it
// with the same row shift, so what is drawn and what is hit stay together.
ControlRect PlaceAt(const ControlPlace& c, std::int32_t rowShift) {
  const std::int32_t top = c.top - c.shift * rowShift;
  return {c.left, top, c.left + c.width, top + c.height};
}

// The speed buttons one below the other, `index` 0 the first.
ControlRect SpeedButtonAt(std::int32_t index, std::int32_t rowShift) {
  // Example: button 2 at row shift 5 has its top at 116 - 4 * 5 + 22 * 2 = 140 and its bottom at
  // 160. The 2-pixel pitch beyond the height leaves a gap between buttons.
  ControlRect r = PlaceAt(FirstSpeedButton, rowShift);
  r.top += SpeedButtonPitch * index;
  r.bottom += SpeedButtonPitch * index;
  return r;
}

// The row's height comes from VolumeRowHeight whatever slider it is. The row tops come from
// MusicVolumeRowTop or SoundVolumeRowTop, given the row shift.
ControlRect VolumeTrackAt(std::int32_t top) {
  return {VolumeTrackLeft, top, VolumeTrackLeft + VolumeTrackWidth, top + VolumeRowHeight};
}
// The first-run language picture: seven rows, one language each; its
// painter and its tap test alike.
constexpr std::int32_t LanguageRows = 7;
constexpr std::int32_t LanguageRowHeight = 24;
constexpr std::int32_t LanguagePickWidth = 200;

// The closed combo: the arrow and the selected language's name beside it,
// for its painter and its tap test alike.
ControlRect ComboRect() {
  // With x 135 and width 84 the box spans 135 to 239 across, five pixels above y to 16 below. The
  // name is drawn 20 pixels right of x, past the 15-pixel arrow.
  const std::int32_t x = LanguageCombo.x, y = LanguageCombo.y;
  return {x, y - 5, x + LanguageCombo.width + 20, y + 16};
}

// The row shift of screens 240 logical pixels high.
std::int32_t RowShift() {
  // The four screen modes 240 logical pixels high shift rows up by 5 per step; every other mode,
  // and any unknown one, by 0. Each row multiplies this: 1, 3, 4 or 11 steps, growing further down
  // the screen.
  switch (ScreenMode) {
    case Display320x240:
    case Display640x480:
    case Display240x240:
    case Display480x480: return 5;
    default: return 0;
  }
}

// On the shorter screens the music and sound captions move right of the sliders in a smaller face,
// and their separator lines are left out.
bool WideCaptions() { return RowShift() != 0; }

void GreyText(HDC dc, const WCHAR* text, int left, int top, int right, int bottom) {
  DrawTextInRectAtOrigin(dc, text, Grey.red, Grey.green, Grey.blue, 0, 0, 0, left, top, right, bottom, 1, LeftLine);
}

void BlackText(HDC dc, const WCHAR* text, int left, int top, int right, int bottom) {
  DrawTextInRectAtOrigin(dc, text, 0, 0, 0, 0, 0, 0, left, top, right, bottom, 1, LeftLine);
}

// A horizontal line from x1 to x2 on row y.
void GreyLine(HDC dc, int x1, int y, int x2) { DrawLineAtOrigin(dc, Grey.red, Grey.green, Grey.blue, x1, y, x2, y); }

// The wide screens put black beside the panel, over its last column.
bool BlackBesidePanel() { return ScreenMode == Display320x240 || ScreenMode == Display640x480; }

// Both box pictures are 19 by 16 and are blitted keyed on PictureKey. The picture shows the
// checked state of the value passed, so for the mute box it is passed "sound off".
void DrawCheckBox(HDC dc, bool checked, int x, int y) {
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[checked ? SlotCheckBoxChecked : SlotCheckBox], CheckWidth, CheckHeight, x, y,
                          PictureKey);
}

// Paints in the 240 by 320 logical frame. The layers go in order: ground, the title band, the
// borders, then the four 4-by-4 corner pictures over the borders. The separator under the title
// and the one left of the back icon at x 214 follow, then the icon and the title. The title is
// centred in 0 to 218, left of the icon.
void DrawFrameAndTitle(HDC dc) {
  FillSolidRectAtOrigin(dc, Ground.red, Ground.green, Ground.blue, 0, 0, 240, 320);
  FillSolidRectAtOrigin(dc, 198, 199, 198, 0, 0, 240, 25);
  FillSolidRectAtOrigin(dc, 57, 56, 57, 0, 0, 240, 2);
  FillToEdgeAtOrigin(dc, BorderColour, 0, 318, 240, 320);
  FillSolidRectAtOrigin(dc, 57, 56, 57, 0, 0, 2, 320);
  if (BlackBesidePanel())
    FillSolidRectAtOrigin(dc, 57, 56, 57, 238, 0, 240, 320);
  else
    FillToEdgeAtOrigin(dc, BorderColour, 238, 0, 240, 320);
  // On the square 320 screen the 80 columns right of the panel are blacked out, since the panel
  // covers only 240.
  if (ScreenMode == Display320x320) FillToEdgeAtOrigin(dc, Black, 240, 0, 320, 320);
  BlitBitmapAtOrigin(dc, BitmapTable[SlotScreenCorners], 4, 4, 0, 0);
  BlitBitmapAtOrigin(dc, BitmapTable[SlotScreenCorners + 1], 4, 4, 236, 0);
  BlitBitmapAtOrigin(dc, BitmapTable[SlotScreenCorners + 2], 4, 4, 0, 316);
  BlitBitmapAtOrigin(dc, BitmapTable[SlotScreenCorners + 3], 4, 4, 236, 316);
  FillSolidRectAtOrigin(dc, Grey.red, Grey.green, Grey.blue, 2, 25, 238, 26);
  FillSolidRectAtOrigin(dc, Grey.red, Grey.green, Grey.blue, 214, 2, 215, 25);
  BlitBitmapAtOrigin(dc, BitmapTable[SlotCloseIcon], BackIcon.width, BackIcon.height, BackIcon.left, BackIcon.top);
  HGDIOBJ previous = SelectObject(dc, FontTable[TitleFont]);
  DrawTextInRectAtOrigin(dc, LanguageStrings.settingsTitle, Grey.red, Grey.green, Grey.blue, 0, 0, 0, 0, 6, 218, 24, 1,
                         CentredLine);
  SelectObject(dc, previous);
}

// Takes the row shift, as the speed buttons' tops move up 4 steps with it. The chosen speed's
// button is drawn in the same blue as the open list's selected row; the others in white and black.
void DrawSpeedButtons(HDC dc, std::int32_t v) {
  // A speed outside Normal to Fastest draws none of the three buttons, not even the unchosen ones.
  if (GameStatus.gameSpeed < SpeedNormal || GameStatus.gameSpeed > SpeedFastest) return;
  const WCHAR* labels[3] = {LanguageStrings.speedNormal, LanguageStrings.speedFast, LanguageStrings.speedFastest};
  for (int i = 0; i < SpeedButtonCount; ++i) {
    const bool chosen = GameStatus.gameSpeed == SpeedNormal + i;
    const ControlRect r = SpeedButtonAt(i, v);
    if (chosen)
      DrawButtonAtOrigin(dc, labels[i], r.left, r.top, SpeedButtonWidth, SpeedButtonHeight, 0, 0, 41, 134, 222, 255,
                         255, 255);
    else
      DrawButtonAtOrigin(dc, labels[i], r.left, r.top, SpeedButtonWidth, SpeedButtonHeight, 0, 0, 255, 255, 255, 0, 0,
                         0);
  }
}

// Section lines and captions lie at fixed logical rows moved up by 1, 3 or 11 row shifts. With
// shift 5 the speed line goes from 101 to 86, and the mute text from 252 to 197.
void DrawLabels(HDC dc, std::int32_t v) {
  HGDIOBJ previous = SelectObject(dc, FontTable[LabelFont]);
  GreyLine(dc, 4, 48 - v, 236);
  GreyText(dc, LanguageStrings.help, 10, 32 - v, 150, 48 - v);
  GreyText(dc, LanguageStrings.control, 125, 32 - v, 240, 48 - v);
  BlackText(dc, LanguageStrings.enableHelp, 38, 54 - v, 150, 70 - v);
  BlackText(dc, LanguageStrings.useKeys, 153, 54 - v, 240, 70 - v);
  GreyLine(dc, 4, 101 - 3 * v, 236);
  GreyText(dc, LanguageStrings.gameSpeed, 10, 85 - 3 * v, 150, 101 - 3 * v);
  GreyText(dc, u"Text Language", 125, 85 - 3 * v, 240, 101 - 3 * v);
  // The caption face is chosen for these two lines only, then the label face goes back for the
  // mute word.
  if (WideCaptions()) {
    SelectObject(dc, FontTable[WideCaptionFont]);
    GreyText(dc, LanguageStrings.musicSettings, 176, 170, 235, 240);
    GreyText(dc, LanguageStrings.soundSettings, 176, 214, 235, 240);
    SelectObject(dc, FontTable[LabelFont]);
  } else {
    GreyLine(dc, 4, 218 - 11 * v, 170);
    GreyLine(dc, 4, 272 - 11 * v, 170);
    GreyText(dc, LanguageStrings.musicSettings, 10, 202 - 11 * v, 150, 228 - 11 * v);
    GreyText(dc, LanguageStrings.soundSettings, 10, 256 - 11 * v, 150, 272 - 11 * v);
  }
  // The first face in MuteFonts whose width for the word fits the 42 pixels is selected. The face
  // it replaced is restored before the label face's own previous one, so the selections unwind in
  // reverse order.
  HGDIOBJ label = SelectFontThatFits(dc, LanguageStrings.mute, BorderLeft - MuteLeft, MuteFonts,
                                     static_cast<int>(std::size(MuteFonts)));
  BlackText(dc, LanguageStrings.mute, MuteLeft, 252 - 11 * v, 240, 272 - 11 * v);
  SelectObject(dc, label);
  SelectObject(dc, previous);
}

// When the logical area sits 40 pixels in from the device's edge, the 40-pixel bands on both sides
// of it are filled black, left and right or above and below. Any other offset leaves the outside
// alone.
void DrawOutsideBands(HDC dc) {
  if (ScreenOffsetX == 40 && ScreenOffsetY == 0) {
    FillToEdgeAtOrigin(dc, Black, -40, 0, 0, 240);
    FillToEdgeAtOrigin(dc, Black, 320, 0, 400, 240);
  } else if (ScreenOffsetX == 0 && ScreenOffsetY == 40) {
    FillToEdgeAtOrigin(dc, Black, 0, -40, 240, 0);
    FillToEdgeAtOrigin(dc, Black, 0, 320, 240, 400);
  }
}

// The blue bar of the selected row of the open list.
void DrawSelectedRow(HDC dc, int row, int l, int t, int w) {
  // The first and last rows end in cap bitmaps that follow the list's rounded corners; the middle
  // rows are plain blue fills across the row's band. The name is written white over the same blue.
  const LanguageListRowBand band = LanguageListRow(row);
  const int top = band.top - LanguageListRowTop;
  if (row == 0) {
    BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotListFirstCapLeft], 4, 23, l, t, ListKey);
    FillSolidRectAtOrigin(dc, 41, 134, 222, l + 4, t + 2, l + w - 5, t + 23);
    BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotListFirstCapRight], 5, 23, l + w - 5, t, ListKey);
  } else if (row == LanguageCombo.itemCount - 1) {
    BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotListLastCapLeft], 4, 21, l, top + 3, ListKey);
    FillSolidRectAtOrigin(dc, 41, 134, 222, l + 4, band.top, l + w - 5, band.bottom);
    // Keyed like its twin on the left: unkeyed, its corner would show the key colour.
    BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotListLastCapRight], 5, 21, l + w - 5, top + 3, ListKey);
  } else {
    FillSolidRectAtOrigin(dc, 41, 134, 222, l + 2, band.top, l + w - 5, band.bottom);
    FillSolidRectAtOrigin(dc, 41, 134, 222, l + w - 5, band.top, l + w - 2, band.bottom);
  }
  DrawTextInRectAtOrigin(dc, LanguageNames[row], 255, 255, 255, 41, 134, 222, l + 5, top + 4, l + w - 5, top + 24, 0,
                         LeftLine);
}

// Both the slider's track and its level readout are repainted, for the row's height only.
void RepaintSliderRows(HWND window, std::int32_t top, std::int32_t bottom) {
  InvalidateLogicalRect(window, VolumeTrackLeft, top, VolumeTrackLeft + VolumeTrackWidth, bottom);
  InvalidateLogicalRect(window, VolumeLevelLeft, top, VolumeLevelLeft + VolumeLevelWidth, bottom);
}

// The top left of the first-run language picture, which is also where LanguagePickTap measures its
// rows from.
struct PickerLayout {
  std::int32_t x, y;
};

// By ScreenMode; element 0 stands for modes outside the table.
constexpr PickerLayout PickerLayouts[8] = {{0, 0},   {20, 76}, {60, 36}, {20, 76},
                                           {60, 36}, {20, 36}, {20, 36}, {60, 76}};

}  // namespace

// The row shift is stored in LayoutY here, and the taps read it back, so hit tests use the layout
// of the last paint. The combo's position is also written on each paint, before DrawLanguageCombo
// and any OpenLanguageDropDown read it.
void DrawSettingsScreen(HWND, HDC dc) {
  if (BlackBesidePanel()) FillSolidRectAtOrigin(dc, 0, 0, 0, 239, 0, 324, 320);
  const std::int32_t v = RowShift();
  LayoutX = 0;
  LayoutY = v;
  DrawFrameAndTitle(dc);
  const ControlRect useKeys = PlaceAt(UseKeysBox, v), help = PlaceAt(HelpBox, v), mute = PlaceAt(MuteBox, v);
  DrawCheckBox(dc, GameStatus.useKeys != 0, useKeys.left, useKeys.top);
  DrawCheckBox(dc, GameStatus.helpEnabled != 0, help.left, help.top);
  DrawSpeedButtons(dc, v);
  DrawCheckBox(dc, GameStatus.soundOn == 0, mute.left, mute.top);
  DrawMusicVolumeSlider(dc, GameStatus.musicVolume);
  DrawSoundVolumeSlider(dc, GameStatus.effectsVolume);
  DrawLabels(dc, v);
  // Its top, 116 - 4 * shift, matches the first speed button's, so the combo lines up with the
  // speed row.
  LanguageCombo.x = SettingsComboX;
  LanguageCombo.y = 116 - 4 * v;
  DrawLanguageCombo(dc, 0, GameStatus.textLanguage);
  DrawOutsideBands(dc);
}

// Once the combo is ready, later paints keep the selection the list has set and ignore `language`.
// A selection outside the known languages leaves only the arrow drawn.
void DrawLanguageCombo(HDC dc, std::int32_t hidden, std::int32_t language) {
  if (hidden != 0) return;
  if (!LanguageCombo.ready) {
    LanguageCombo.ready = 1;
    LanguageCombo.open = 0;
    LanguageCombo.selection = language;
    LanguageCombo.width = ComboWidth;
  }
  const ControlRect combo = ComboRect();
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotComboArrow], 15, 8, LanguageCombo.x, LanguageCombo.y, PictureKey);
  if (LanguageCombo.selection < 0 || LanguageCombo.selection >= LanguageCount) return;
  HGDIOBJ previous = SelectObject(dc, FontTable[LabelFont]);
  BlackText(dc, LanguageNames[LanguageCombo.selection], combo.left + 20, combo.top, combo.right, combo.bottom);
  SelectObject(dc, previous);
}

// This only opens a list that is ready and closed. A point outside the combo's box, both ends
// counting, leaves the list as it is. Setting DialogState records the open list, and the whole
// window is repainted.
void OpenLanguageDropDown(HWND window, std::int32_t x, std::int32_t y) {
  if (LanguageCombo.ready != 1 || LanguageCombo.open != 0) return;
  const ControlRect combo = ComboRect();
  if (x < combo.left || x > combo.right || y < combo.top || y > combo.bottom) return;
  LanguageCombo.open = 1;
  DialogState = DialogLanguageList;
  RepaintWholeWindow(window);
}

// The list opens at the combo's x unless that would take it past x 240; then it is pulled left to
// end at the border. With x 135 and width 84, 135 + 84 = 219, so it stays at 135. Its height is
// the item count times the row pitch, and its place and height are written on each draw.
void DrawLanguageDropDown(HDC dc) {
  if (!LanguageCombo.ready || !LanguageCombo.open) return;
  const int w = LanguageCombo.width;
  LanguageCombo.listX = LanguageCombo.x + w < 241 ? LanguageCombo.x : 238 - w;
  LanguageCombo.listY = LanguageCombo.y;
  LanguageCombo.listHeight = LanguageCombo.itemCount * LanguageListRowPitch;
  const int l = LanguageCombo.listX, t = LanguageCombo.listY, h = LanguageCombo.listHeight;
  // The list goes over the screen as it was last drawn: first its ground
  // over the closed combo, whose name stands above the list's top, and over
  // all the list covers, which its keyed corners and its edges (a fill
  // leaves its last row and column) would otherwise let show through.
  const ControlRect combo = ComboRect();
  // The combo's right edge, 239 with the default width, is clipped to 238 so that the border's
  // column is kept.
  FillToEdgeAtOrigin(dc, Ground, combo.left, combo.top, combo.right < BorderLeft ? combo.right : BorderLeft,
                     combo.bottom);
  FillToEdgeAtOrigin(dc, Ground, l, t, l + w, t + h + ListEdgeHeight);
  // The frame goes on as fills and keyed corner bitmaps. The top edge is a black 2-pixel line over
  // 2 white rows, the bottom 3 white rows over 1 black, and the sides are 2-pixel black columns
  // around the white body.
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotListTopLeft], 15, 4, l, t, ListKey);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotListTopRight], 15, 4, l + w - 15, t, ListKey);
  FillSolidRectAtOrigin(dc, 0, 0, 0, l + 15, t, l + w - 15, t + 2);
  FillSolidRectAtOrigin(dc, 255, 255, 255, l + 15, t + 2, l + w - 15, t + 4);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotListBottomLeft], 15, 4, l, t + h, ListKey);
  BlitBitmapKeyedAtOrigin(dc, BitmapTable[SlotListBottomRight], 15, 4, l + w - 15, t + h, ListKey);
  FillSolidRectAtOrigin(dc, 0, 0, 0, l + 15, t + h + 3, l + w - 15, t + h + 4);
  FillSolidRectAtOrigin(dc, 255, 255, 255, l + 15, t + h, l + w - 15, t + h + 3);
  FillSolidRectAtOrigin(dc, 0, 0, 0, l, t + 4, l + 2, t + h);
  FillSolidRectAtOrigin(dc, 255, 255, 255, l + 2, t + 4, l + w - 2, t + h);
  FillSolidRectAtOrigin(dc, 0, 0, 0, l + w - 2, t + 4, l + w, t + h);
  HGDIOBJ previous = SelectObject(dc, FontTable[LabelFont]);
  // Rows stop at whichever is smaller, the combo's item count or LanguageCount, so LanguageNames
  // is never read past its languages.
  for (int row = 0; row < LanguageCombo.itemCount && row < LanguageCount; ++row) {
    if (row == LanguageCombo.selection) DrawSelectedRow(dc, row, l, t, w);
    else
      BlackText(dc, LanguageNames[row], l + 5, t + LanguageListRowPitch * row + 4, l + w + 5,
                t + LanguageListRowPitch * row + 24);
  }
  SelectObject(dc, previous);
}

// A drag on either slider sets its volume.
void SettingsMove(HWND window, std::int32_t x, std::int32_t y) {
  // A point left or right of the track is ignored, not clamped to an end. Inside, x - 62 is
  // clamped to 0 to 100: for x 112 the volume is 50. The track rows come from the current screen
  // mode's shift. Any move over a row sets that slider, whichever slider the stylus went down on.
  if (x < VolumeTrackLeft || x > VolumeTrackLeft + VolumeTrackWidth) return;
  std::int32_t value = x - 62;
  if (value < 0) value = 0;
  if (value > 100) value = 100;
  const std::int32_t v = RowShift();
  const ControlRect music = VolumeTrackAt(MusicVolumeRowTop(v)), sound = VolumeTrackAt(SoundVolumeRowTop(v));
  if (y >= music.top && y <= music.bottom) {
    GameStatus.musicVolume = value;
    RepaintSliderRows(window, music.top, music.bottom);
  } else if (y >= sound.top && y <= sound.bottom) {
    GameStatus.effectsVolume = value;
    RepaintSliderRows(window, sound.top, sound.bottom);
  }
}

// Modes outside the table's range take element 0 and then return before anything is drawn. LayoutX
// and LayoutY are still set, so LanguagePickTap measures from them. The pale yellow ground reaches
// into the outside bands when the panel sits 40 pixels in.
void DrawLanguagePicker(HWND, HDC dc) {
  const bool known = ScreenMode >= Display240x320 && ScreenMode <= Display320x320;
  const PickerLayout& at = PickerLayouts[known ? ScreenMode : 0];
  LayoutX = at.x;
  LayoutY = at.y;
  switch (ScreenMode) {
    case Display240x320:
    case Display480x640:
      if (ScreenOffsetX == 0 && ScreenOffsetY == 40) FillSolidRectAtOrigin(dc, 255, 255, 204, 0, -40, 240, 400);
      else FillSolidRectAtOrigin(dc, 255, 255, 204, 0, 0, 240, 320);
      break;
    case Display320x240:
    case Display640x480:
      if (ScreenOffsetX == 40 && ScreenOffsetY == 0) FillSolidRectAtOrigin(dc, 255, 255, 204, -40, 0, 400, 240);
      else FillSolidRectAtOrigin(dc, 255, 255, 204, 0, 0, 320, 240);
      break;
    case Display240x240:
    case Display480x480: FillSolidRectAtOrigin(dc, 255, 255, 204, 0, 0, 240, 240); break;
    case Display320x320: FillSolidRectAtOrigin(dc, 255, 255, 204, 0, 0, 320, 320); break;
    default: return;
  }
  BlitBitmapAtOrigin(dc, BitmapTable[SlotLanguagePick], LanguagePickWidth, LanguageRows * LanguageRowHeight, at.x,
                     at.y);
}

// ---- taps, releases and keys

namespace {

// The track's ends for repaints, and the x taken as volume 0. Volumes run in whole percent from 0
// to 100.
constexpr std::int32_t SliderLeft = VolumeTrackLeft;
constexpr std::int32_t SliderRight = VolumeTrackLeft + VolumeTrackWidth;
constexpr std::int32_t SliderZero = 62;  // the track's x of volume 0
constexpr std::int32_t MaxVolumePercent = 100;

// Example: x 40 gives 0, x 100 gives 38, and x 200 is clamped to 100.
std::int32_t SliderVolume(std::int32_t x) {
  const std::int32_t v = x - SliderZero;
  return v < 0 ? 0 : (v > MaxVolumePercent ? MaxVolumePercent : v);
}

// Both ends of a control's rectangle count.
bool Hits(const ControlRect& r, std::int32_t x, std::int32_t y) {
  return Within(x, r.left, r.right) && Within(y, r.top, r.bottom);
}

// These use LayoutY, the row shift the last settings paint stored, so they match the sliders as
// they were drawn.
bool OnMusicSlider(std::int32_t x, std::int32_t y) { return Hits(VolumeTrackAt(MusicVolumeRowTop(LayoutY)), x, y); }
bool OnSoundSlider(std::int32_t x, std::int32_t y) { return Hits(VolumeTrackAt(SoundVolumeRowTop(LayoutY)), x, y); }

// Only the stored percentage changes here and its row is repainted. The new level is applied by
// SettingsRelease or LeaveSettingsScreen.
void SetSliderVolume(HWND window, std::int32_t* volume, std::int32_t x, std::int32_t top, std::int32_t bottom) {
  *volume = SliderVolume(x);
  InvalidateLogicalRect(window, SliderLeft, top, SliderRight, bottom);
  InvalidateLogicalRect(window, VolumeLevelLeft, top, VolumeLevelLeft + VolumeLevelWidth, bottom);
}

// Turning sound on starts the intro track, the settings screen's own music. Turning it off stops
// what plays and clears the current track.
void ToggleSoundFromSettings() {
  if (GameStatus.soundOn == 0) {
    CurrentTrack = TrackIntro;
    GameStatus.soundOn = 1;
    PlayMusicTrack(TrackIntro);
  } else {
    CurrentTrack = TrackNone;
    GameStatus.soundOn = 0;
    SoundSpeaker.stopSounds();
  }
}

// The controls are tried in order, and the first hit ends the tap: use keys, help, the speed
// buttons, mute, then the music and sound sliders. Both ends of each rectangle count. A tap in a
// speed button's column but in the gap between two buttons falls through to the later checks.
void SettingsRowsTap(HWND window, std::int32_t x, std::int32_t y) {
  const std::int32_t v = LayoutY;
  const ControlRect useKeys = PlaceAt(UseKeysBox, v), help = PlaceAt(HelpBox, v), mute = PlaceAt(MuteBox, v);
  if (Hits(useKeys, x, y)) {
    GameStatus.useKeys = GameStatus.useKeys ? 0 : 1;
    InvalidateLogicalRect(window, useKeys.left, useKeys.top, useKeys.right, useKeys.bottom);
    return;
  }
  if (Hits(help, x, y)) {
    GameStatus.helpEnabled = GameStatus.helpEnabled ? 0 : 1;
    InvalidateLogicalRect(window, help.left, help.top, help.right, help.bottom);
    return;
  }
  const ControlRect first = SpeedButtonAt(0, v), last = SpeedButtonAt(SpeedButtonCount - 1, v);
  if (Within(x, first.left, first.right)) {
    for (std::int32_t speed = SpeedNormal; speed <= SpeedFastest; ++speed) {
      const ControlRect button = SpeedButtonAt(speed - SpeedNormal, v);
      if (!Within(y, button.top, button.bottom)) continue;
      GameStatus.gameSpeed = speed;
      // The whole column of buttons is repainted, because the button chosen before loses its
      // highlight.
      InvalidateLogicalRect(window, first.left, first.top, last.right, last.bottom);
      return;
    }
  }
  if (Hits(mute, x, y)) {
    ToggleSoundFromSettings();
    InvalidateLogicalRect(window, mute.left, mute.top, mute.right, mute.bottom);
    return;
  }
  const ControlRect music = VolumeTrackAt(MusicVolumeRowTop(v)), sound = VolumeTrackAt(SoundVolumeRowTop(v));
  if (OnMusicSlider(x, y)) {
    SetSliderVolume(window, &GameStatus.musicVolume, x, music.top, music.bottom);
    return;
  }
  if (Hits(sound, x, y)) SetSliderVolume(window, &GameStatus.effectsVolume, x, sound.top, sound.bottom);
}

}  // namespace

// The slider under the stylus is recorded before anything else, so SettingsRelease knows which
// volume to apply. The drop-down is tried last, against the combo as it was placed by the last
// paint.
void SettingsTap(HWND window, std::int32_t x, std::int32_t y) {
  PressedSlider = OnMusicSlider(x, y) ? Slider::Music : OnSoundSlider(x, y) ? Slider::Sound : Slider::None;
  // The back icon leaves, and the rows below still see the same tap.
  if (Hits(PlaceAt(BackIcon, 0), x, y)) LeaveSettingsScreen(window);
  SettingsRowsTap(window, x, y);
  OpenLanguageDropDown(window, x, y);
}

// The held slider is cleared first, so a release with no slider held does nothing for sound. The
// music level is applied when the music slider was held or when the stylus comes up over it. Then
// whatever plays is stopped and the intro started again.
void SettingsRelease(HWND, std::int32_t x, std::int32_t y) {
  const Slider held = PressedSlider;
  PressedSlider = Slider::None;
  if (held == Slider::Sound) SetSoundVolume(GameStatus.effectsVolume * VolumePercentScale);
  if (held != Slider::Music && !OnMusicSlider(x, y)) return;
  // Letting go of the music slider plays the intro at the level it shows;
  // at the quietest levels that stops the music.
  SetMusicVolume(GameStatus.musicVolume * VolumePercentScale);
  SoundSpeaker.stopSounds();
  CurrentTrack = TrackIntro;
  PlayMusicTrack(TrackIntro);
}

// Applies both volumes, which sliders only store, and reloads the language strings, so the menu
// painted next is in the chosen language. ScreenInitialised is cleared so that the menu's first
// paint does its entry work.
void LeaveSettingsScreen(HWND window) {
  PressedSlider = Slider::None;
  SetSoundVolume(GameStatus.effectsVolume * VolumePercentScale);
  SetMusicVolume(GameStatus.musicVolume * VolumePercentScale);
  LoadLanguageStrings();
  ScreenInitialised = 0;
  ScreenState = ScreenMenu;
  RepaintWholeWindow(window);
}

// Enter leaves with the same work as the back icon; other keys do nothing here.
void SettingsKey(HWND window, WPARAM, std::int32_t navKey) {
  if (navKey == NavEnter) LeaveSettingsScreen(window);
}

// Rows start at LayoutY and are 24 high. With LayoutY 76, a tap at y 110 falls in 100 to 124 and
// picks language 1, while x must lie within LayoutX to LayoutX + 200. The choice marks the game as
// set up and goes to the menu.
void LanguagePickTap(HWND window, std::int32_t x, std::int32_t y) {
  for (std::int32_t k = 0; k < LanguageRows; ++k) {
    const std::int32_t top = LayoutY + LanguageRowHeight * k;
    if (Within(x, LayoutX, LayoutX + LanguagePickWidth) && WithinOpen(y, top, top + LanguageRowHeight)) {
      GameStatus.textLanguage = static_cast<std::int16_t>(k);
      GameStatus.initialised = 1;
      ScreenState = ScreenMenu;
      ScreenInitialised = 0;
      RepaintWholeWindow(window);
      return;
    }
  }
  // Any tap that misses all seven rows, including one on the picture's margins, ends the program.
  PostQuitMessage(0);  // nothing is saved
}
