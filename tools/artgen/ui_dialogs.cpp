// Dialog buttons, the overlay frame, the first-run language list, the
// name-entry panel with its two keyboard pages, and the language drop-down.
#include <cmath>
#include <string>

#include "tools/artgen/ui_common.h"

namespace artgen::ui {
namespace {

constexpr Rgb kBand{80, 87, 98};         // the dialog band behind the buttons
constexpr Rgb kFrameDark{24, 58, 112};   // overlay frame
constexpr Rgb kFrameLight{64, 120, 196};
constexpr Rgb kListKey{254, 203, 254};   // the drop-down's pieces
constexpr Rgb kListBlue{41, 134, 222};
constexpr Rgb kKeyboardBack{54, 60, 72};

// The band colour is painted over the whole 210 by 31 picture first, so the corners outside the
// rounded button show the dialog band. The rounded rectangle is rebuilt for the outline because
// FillGradient consumed it. A lighter band across the top gives a gloss, drawn at 0.35 when
// pressed and 0.16 when released.
void DialogButton(cairo_t* cr, bool pressed) {
  Fill(cr, kBand);
  RoundedRect(cr, 1, 1, 208, 29, 7);
  if (pressed) FillGradient(cr, 1, {110, 184, 250}, 30, {30, 110, 200});
  else FillGradient(cr, 1, {132, 138, 148}, 30, {52, 56, 64});
  RoundedRect(cr, 1, 1, 208, 29, 7);
  SetColour(cr, {20, 22, 28});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  RoundedRect(cr, 5, 3, 200, 11, 5);
  SetColour(cr, kWhite, pressed ? 0.35 : 0.16);
  cairo_fill(cr);
}

void TitleBar(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 240, 26);
  FillGradient(cr, 0, kFrameLight, 26, kFrameDark);
  cairo_rectangle(cr, 0, 0, 240, 1.5);
  SetColour(cr, {140, 190, 250});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, 2, 26);
  cairo_rectangle(cr, 238, 0, 2, 26);
  SetColour(cr, kFrameDark);
  cairo_fill(cr);
  // White line where the page begins.
  cairo_rectangle(cr, 0, 25, 240, 1);
  SetColour(cr, {16, 40, 80});
  cairo_fill(cr);
  // The close box every overlay answers at its top right.
  RoundedRect(cr, 214, 3, 17, 16, 3);
  FillGradient(cr, 3, {250, 120, 100}, 19, {200, 40, 30});
  RoundedRect(cr, 214, 3, 17, 16, 3);
  SetColour(cr, {60, 10, 10});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, 218.5, 7);
  cairo_line_to(cr, 226.5, 15);
  cairo_move_to(cr, 226.5, 7);
  cairo_line_to(cr, 218.5, 15);
  SetColour(cr, kWhite);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// On the white 4 by 30 strip, a 2-wide dark band sits on the outer edge: x 0 for the left strip, x
// 2 for the right. A 1-wide light line lies just inside it, so the two strips mirror each other.
void SideStrip(cairo_t* cr, bool left) {
  cairo_rectangle(cr, 0, 0, 4, 30);
  SetColour(cr, kWhite);
  cairo_fill(cr);
  cairo_rectangle(cr, left ? 0 : 2, 0, 2, 30);
  SetColour(cr, kFrameDark);
  cairo_fill(cr);
  cairo_rectangle(cr, left ? 2 : 1, 0, 1, 30);
  SetColour(cr, kFrameLight);
  cairo_fill(cr);
}

void BottomBar(cairo_t* cr) {
  Fill(cr, kWhite);
  cairo_rectangle(cr, 0, 0, 2, 10);
  cairo_rectangle(cr, 238, 0, 2, 10);
  cairo_rectangle(cr, 0, 4, 240, 6);
  SetColour(cr, kFrameDark);
  cairo_fill(cr);
  cairo_rectangle(cr, 2, 4, 236, 2);
  SetColour(cr, kFrameLight);
  cairo_fill(cr);
}

// Flags beside the language names, 22x14.
void LanguageFlag(cairo_t* cr, int language, double x, double y) {
  // The clip keeps every band inside the 22 by 14 box. The restore drops both the clip and the
  // translate, so the border drawn after it is stroked at x, y in the caller's coordinates and is
  // not clipped.
  const double w = 22, h = 14;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  auto band = [&](double bx, double by, double bw, double bh, Rgb c) {
    cairo_rectangle(cr, bx, by, bw, bh);
    SetColour(cr, c);
    cairo_fill(cr);
  };
  // Indices 0 to 5 pick a flag, and any other value falls to the default. LanguageList passes its
  // row number here, so the order of its names must match these cases.
  switch (language) {
    case 0:  // English
      band(0, 0, w, h, {20, 40, 120});
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, w, h);
      cairo_move_to(cr, w, 0);
      cairo_line_to(cr, 0, h);
      SetColour(cr, kWhite);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, w, h);
      cairo_move_to(cr, w, 0);
      cairo_line_to(cr, 0, h);
      SetColour(cr, {200, 20, 40});
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      band(8, 0, 6, h, kWhite);
      band(0, 4.5, w, 5, kWhite);
      band(9.5, 0, 3, h, {200, 20, 40});
      band(0, 5.5, w, 3, {200, 20, 40});
      break;
    case 1:  // Greek
      // Nine stripes of h/9 alternate, starting from blue at the top. The extra 0.1 overlaps each
      // stripe onto the next so no seam shows. The 7.8-high canton covers about five stripes (5 ×
      // 14/9 ≈ 7.78).
      for (int i = 0; i < 9; ++i) band(0, i * h / 9, w, h / 9 + 0.1, i % 2 ? kWhite : Rgb{20, 90, 190});
      band(0, 0, 8, 7.8, {20, 90, 190});
      band(3.1, 0, 1.8, 7.8, kWhite);
      band(0, 3, 8, 1.8, kWhite);
      break;
    case 2:  // German
      band(0, 0, w, h / 3, {20, 20, 20});
      band(0, h / 3, w, h / 3, {220, 20, 30});
      band(0, 2 * h / 3, w, h / 3, {255, 204, 0});
      break;
    case 3:  // Italian
      band(0, 0, w / 3, h, {0, 146, 70});
      band(w / 3, 0, w / 3, h, kWhite);
      band(2 * w / 3, 0, w / 3, h, {206, 43, 55});
      break;
    case 4:  // French
      band(0, 0, w / 3, h, {0, 50, 160});
      band(w / 3, 0, w / 3, h, kWhite);
      band(2 * w / 3, 0, w / 3, h, {237, 41, 57});
      break;
    case 5:  // Spanish
      band(0, 0, w, h, {198, 11, 30});
      band(0, h / 4, w, h / 2, {255, 196, 0});
      break;
    default:  // Portuguese
      band(0, 0, w * 0.4, h, {0, 102, 0});
      band(w * 0.4, 0, w * 0.6, h, {255, 0, 0});
      cairo_arc(cr, w * 0.4, h / 2, 3.2, 0, 2 * M_PI);
      FillStroke(cr, {255, 220, 0}, {120, 90, 0}, 0.6);
      break;
  }
  cairo_restore(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Seven rows of 24 pixels, each language named in its own words.
void LanguageList(cairo_t* cr) {
  // The 200 by 168 picture holds seven rows. Row k spans y 24k to 24k + 24. Within a row, the card
  // runs from 2 to 22.5, the flag from 5 to 19, and the name's baseline sits at 17.
  Fill(cr, {255, 255, 204});
  const char* names[7] = {"English", "Ελληνικά", "Deutsch", "Italiano", "Français", "Español", "Português"};
  for (int k = 0; k < 7; ++k) {
    const double y = 24 * k;
    RoundedRect(cr, 1.5, y + 2, 197, 20.5, 6);
    FillGradient(cr, y + 2, {255, 250, 236}, y + 23, {250, 222, 150});
    RoundedRect(cr, 1.5, y + 2, 197, 20.5, 6);
    SetColour(cr, {150, 100, 40});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    LanguageFlag(cr, k, 10, y + 5);
    SelectFont(cr, Font::SansBold, 14);
    Text(cr, names[k], 42, y + 17, Align::Left, {70, 40, 10}, 150);
  }
}

// Name entry: the top of the panel, with the name field white or selected.
void PanelTop(cairo_t* cr, bool selected) {
  // The trophy fills x 8 to 38. The title and prompt are centred at x 136 so they sit to its
  // right. The name field spans x 8.5 to 231.5 and y 45.5 to 72.5.
  cairo_rectangle(cr, 0, 0, 240, 78);
  FillGradient(cr, 0, {70, 120, 190}, 78, {30, 60, 110});
  Trophy(cr, 8, 3, 30, 38);
  SelectFont(cr, Font::SansBold, 17);
  Text(cr, "Congratulations!", 136, 19, Align::Centre, {255, 230, 90}, 186, 1.4, {20, 30, 60});
  SelectFont(cr, Font::TahomaBold, 12);
  Text(cr, "New high score! Enter your name:", 136, 37, Align::Centre, kWhite, 190);
  RoundedRect(cr, 8.5, 45.5, 223, 27, 5);
  if (selected) FillStroke(cr, {0, 0, 0}, {255, 220, 80}, 1.6);
  else FillStroke(cr, kWhite, {20, 30, 60}, 1.6);
}

// left and right are inclusive pixel columns, which DrawKey turns into a box.
struct Key {
  int left, right;  // columns, both included, as taps find them
  std::string label;
};

void DrawKey(cairo_t* cr, const Key& k, int top, int bottom, bool lit, bool dark) {
  // The box starts one column past left and ends at right + 1. right is clamped to 239 and bottom
  // to 161, so edge keys stay inside the 240 by 162 picture. A first-row key {0, 24} gets x 1,
  // width 24, y 7.5 and height 34. For {217, 240} the clamp gives width 22.
  const double x = k.left + 1, w = std::min(k.right, 239) + 1 - x;
  const double y = top + 0.5, h = std::min(bottom, 161) + 1 - y - 0.5;
  RoundedRect(cr, x + 0.6, y + 0.6, w - 1.2, h - 1.2, 4);
  if (lit) FillGradient(cr, y, {255, 240, 120}, y + h, {240, 180, 30});
  else if (dark) FillGradient(cr, y, {150, 160, 176}, y + h, {100, 110, 126});
  else FillGradient(cr, y, {255, 255, 255}, y + h, {206, 212, 222});
  RoundedRect(cr, x + 0.6, y + 0.6, w - 1.2, h - 1.2, 4);
  SetColour(cr, {16, 18, 24});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Three labels are drawn as symbols: shift, back and the space bar. Any other label is drawn as
  // text, and labels longer than one character use the smaller size 12.
  const double cx = x + w / 2, cy = y + h / 2;
  // An upward arrow with its point at cy - 8, shoulders at ±8 and a stem ±4 wide down to cy + 7.
  // The arrow turns white when the key is lit.
  if (k.label == "shift") {
    cairo_move_to(cr, cx, cy - 8);
    cairo_line_to(cr, cx + 8, cy);
    cairo_line_to(cr, cx + 4, cy);
    cairo_line_to(cr, cx + 4, cy + 7);
    cairo_line_to(cr, cx - 4, cy + 7);
    cairo_line_to(cr, cx - 4, cy);
    cairo_line_to(cr, cx - 8, cy);
    cairo_close_path(cr);
    FillStroke(cr, lit ? Rgb{255, 255, 255} : Rgb{60, 66, 80}, kInk, 1);
  } else if (k.label == "back") {
    cairo_move_to(cr, cx - 10, cy);
    cairo_line_to(cr, cx - 4, cy - 7);
    cairo_line_to(cr, cx + 10, cy - 7);
    cairo_line_to(cr, cx + 10, cy + 7);
    cairo_line_to(cr, cx - 4, cy + 7);
    cairo_close_path(cr);
    FillStroke(cr, {60, 66, 80}, kInk, 1);
    cairo_move_to(cr, cx - 1, cy - 3);
    cairo_line_to(cr, cx + 5, cy + 3);
    cairo_move_to(cr, cx + 5, cy - 3);
    cairo_line_to(cr, cx - 1, cy + 3);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else if (k.label == " ") {
    cairo_move_to(cr, cx - 24, cy + 2);
    cairo_line_to(cr, cx - 24, cy + 6);
    cairo_line_to(cr, cx + 24, cy + 6);
    cairo_line_to(cr, cx + 24, cy + 2);
    SetColour(cr, {60, 66, 80});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else {
    const bool word = k.label.size() > 1;
    SelectFont(cr, Font::SansBold, word ? 12 : 17);
    Text(cr, k.label, cx, cy + (word ? 4.5 : 6), Align::Centre, {30, 34, 46}, w - 4);
  }
}

// Row bounds are inclusive, like Key columns. The bottom 162 and the column 240 lie one past the
// picture, and DrawKey clamps them.
const int kRowTop[4] = {7, 47, 88, 128};
const int kRowBottom[4] = {41, 81, 121, 162};
const int kColumns[10][2] = {{0, 24},    {25, 48},   {49, 72},   {73, 96},   {97, 120},
                             {121, 144}, {145, 168}, {169, 192}, {193, 216}, {217, 240}};

void KeyboardPage(cairo_t* cr, int page) {
  Fill(cr, kKeyboardBack);
  cairo_rectangle(cr, 0, 0, 240, 2);
  SetColour(cr, {30, 34, 42});
  cairo_fill(cr);
  std::vector<std::vector<Key>> rows(4);
  // Both pages share the ten-key top row. The letter page then has nine letters shifted about half
  // a key right, followed by a shift key and seven letters. The digit page instead has ten symbols
  // and five wider punctuation keys. Each key ends one column before the next start, so each start
  // table holds one more entry than it has keys.
  const char* row1 = page == 0 ? "qwertyuiop" : "1234567890";
  for (int i = 0; i < 10; ++i) rows[0].push_back({kColumns[i][0], kColumns[i][1], std::string(1, row1[i])});
  if (page == 0) {
    const char* row2 = "asdfghjkl";
    const int starts[10] = {12, 37, 61, 85, 109, 133, 157, 181, 205, 230};
    for (int i = 0; i < 9; ++i) rows[1].push_back({starts[i], starts[i + 1] - 1, std::string(1, row2[i])});
    rows[1].back().right = 229;
    rows[2].push_back({0, 32, "shift"});
    const char* row3 = "zxcvbnm";
    const int starts3[8] = {36, 61, 85, 109, 133, 157, 181, 205};
    for (int i = 0; i < 7; ++i) rows[2].push_back({starts3[i], starts3[i + 1] - 1, std::string(1, row3[i])});
  } else {
    const char* row2 = "-~:;()$#@*";
    for (int i = 0; i < 10; ++i) rows[1].push_back({kColumns[i][0], kColumns[i][1], std::string(1, row2[i])});
    const char* row3 = ".,?!'";
    const int starts3[6] = {36, 70, 104, 137, 171, 205};
    for (int i = 0; i < 5; ++i) rows[2].push_back({starts3[i], starts3[i + 1] - 1, std::string(1, row3[i])});
  }
  // The back, page-switch, space and return keys appear on both pages. Only the page-switch label
  // differs between them.
  rows[2].push_back({208, 240, "back"});
  rows[3].push_back({0, 60, page == 0 ? "123" : "abc"});
  rows[3].push_back({61, 178, " "});
  rows[3].push_back({181, 240, "return"});
  for (int r = 0; r < 4; ++r)
    for (const Key& k : rows[r]) {
      // Labels longer than one character (shift, back, 123 or abc, return) get the dark grey face.
      // Letters, digits, symbols and space get the light face.
      const bool dark = k.label.size() > 1 && k.label != " ";
      DrawKey(cr, k, kRowTop[r], kRowBottom[r], false, dark);
    }
}

// The 33 by 37 picture holds only the lit shift key. Shifting up 86 moves the top of row 2 from
// 88.5 to 2.5, so the key's 1..33 by 33 box fits inside.
void ShiftLit(cairo_t* cr) {
  Fill(cr, kKeyboardBack);
  cairo_translate(cr, 0, -86);
  DrawKey(cr, {0, 32, "shift"}, kRowTop[2], kRowBottom[2], true, false);
}

// The drop-down's pieces; only the top 15x4 (corners) or the cap's own
// size is ever shown.
void ListCorner(cairo_t* cr, bool top, bool left) {
  // Only a 15 by 4 strip is drawn. A 30 by 30 black rounded square is placed so the wanted corner
  // falls in the strip. For a right corner it starts at x -15, and for a bottom corner at y -26,
  // so its lower edge lies at y 4. The white inset is moved 2 in from the left or top and leaves a
  // black rim on the outer sides.
  cairo_rectangle(cr, 0, 0, 15, 4);
  cairo_clip(cr);
  const double ox = left ? 0 : -15, oy = top ? 0 : -26;
  RoundedRect(cr, ox, oy, 30, 30, 4);
  SetColour(cr, {0, 0, 0});
  cairo_fill(cr);
  RoundedRect(cr, ox + (left ? 2 : 0), oy + (top ? 2 : 0), 28, top ? 28 : 29, 2);
  SetColour(cr, kWhite);
  cairo_fill(cr);
}

// This follows the ListCorner scheme with a 30 by 50 box filled blue. ox = w - 30 puts a right
// cap's edge at w, and oy = h - 50 puts a last-row cap's bottom at h.
void ListCap(cairo_t* cr, bool first, bool left, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  const double ox = left ? 0 : w - 30, oy = first ? 0 : h - 50;
  RoundedRect(cr, ox, oy, 30, 50, 4);
  SetColour(cr, {0, 0, 0});
  cairo_fill(cr);
  RoundedRect(cr, ox + (left ? 2 : 0), oy + (first ? 2 : 0), 28, first ? 48 : 49, 2);
  SetColour(cr, kListBlue);
  cairo_fill(cr);
}

void ComboArrow(cairo_t* cr) {
  RoundedRect(cr, 0.5, 0.5, 14, 7, 2);
  FillStroke(cr, {230, 236, 246}, {60, 66, 80}, 1);
  cairo_move_to(cr, 3.5, 2.2);
  cairo_line_to(cr, 11.5, 2.2);
  cairo_line_to(cr, 7.5, 6.2);
  cairo_close_path(cr);
  SetColour(cr, kListBlue);
  cairo_fill(cr);
}

}  // namespace

// Each entry gives two numbers, the width and height, a flag, a key colour, a description and the
// drawing function. The sizes match each function's geometry: the button's rectangle spans 1 to
// 209 in its 210-wide picture. Here the flag is true only on entries that give a key colour.
void AddDialogPictures(std::vector<Picture>& out) {
  out.push_back({1434, 1435, 210, 31, false, {}, "dialog button, pressed (blue)", [](cairo_t* cr) { DialogButton(cr, true); }});
  out.push_back({1436, 1433, 210, 31, false, {}, "dialog button, released (dark grey)",
                 [](cairo_t* cr) { DialogButton(cr, false); }});
  out.push_back({166, 170, 240, 26, false, {}, "overlay title bar with its close box", TitleBar});
  out.push_back({167, 171, 4, 30, false, {}, "overlay left border", [](cairo_t* cr) { SideStrip(cr, true); }});
  out.push_back({168, 172, 4, 30, false, {}, "overlay right border", [](cairo_t* cr) { SideStrip(cr, false); }});
  out.push_back({169, 173, 240, 10, false, {}, "overlay bottom bar", BottomBar});
  out.push_back({1482, 1481, 200, 168, false, {}, "first-run language list, seven rows", LanguageList});
  out.push_back({1146, 1147, 240, 78, false, {}, "name entry: trophy, prompt, white name field",
                 [](cairo_t* cr) { PanelTop(cr, false); }});
  out.push_back({1148, 1139, 240, 78, false, {}, "name entry: trophy, prompt, selected (black) name field",
                 [](cairo_t* cr) { PanelTop(cr, true); }});
  out.push_back({1140, 1141, 240, 162, false, {}, "keyboard, letter page", [](cairo_t* cr) { KeyboardPage(cr, 0); }});
  out.push_back({1142, 1143, 240, 162, false, {}, "keyboard, digit and symbol page",
                 [](cairo_t* cr) { KeyboardPage(cr, 1); }});
  out.push_back({1144, 1145, 33, 37, false, {}, "keyboard: shift key lit", ShiftLit});
  out.push_back({1484, 1485, 15, 8, true, kIconKey, "language combo arrow", ComboArrow});
  out.push_back({1490, 1491, 15, 7, true, kListKey, "drop-down corner, top left",
                 [](cairo_t* cr) { ListCorner(cr, true, true); }});
  out.push_back({1492, 1483, 16, 7, true, kListKey, "drop-down corner, top right",
                 [](cairo_t* cr) { ListCorner(cr, true, false); }});
  out.push_back({1486, 1487, 16, 7, true, kListKey, "drop-down corner, bottom left",
                 [](cairo_t* cr) { ListCorner(cr, false, true); }});
  out.push_back({1488, 1489, 16, 7, true, kListKey, "drop-down corner, bottom right",
                 [](cairo_t* cr) { ListCorner(cr, false, false); }});
  // The w and h passed to ListCap repeat the picture's own size, because ListCap clips to exactly
  // that box.
  out.push_back({1498, 1499, 4, 23, true, kListKey, "highlight cap, first row, left",
                 [](cairo_t* cr) { ListCap(cr, true, true, 4, 23); }});
  out.push_back({1500, 1493, 5, 23, true, kListKey, "highlight cap, first row, right",
                 [](cairo_t* cr) { ListCap(cr, true, false, 5, 23); }});
  out.push_back({1494, 1495, 4, 21, true, kListKey, "highlight cap, last row, left",
                 [](cairo_t* cr) { ListCap(cr, false, true, 4, 21); }});
  out.push_back({1496, 1497, 5, 21, true, kListKey, "highlight cap, last row, right",
                 [](cairo_t* cr) { ListCap(cr, false, false, 5, 21); }});
}

}  // namespace artgen::ui
