// The main menu: the island backdrop in two halves, the mascot, the title,
// the five buttons in two states, the focus arrow, the icon.
#include <cmath>

#include "tools/artgen/ui_common.h"

namespace artgen::ui {
namespace {

constexpr Rgb kMascotKey{16, 65, 11};
constexpr Rgb kTitleKey{0, 16, 8};
constexpr Rgb kButtonKey{9, 51, 7};

void Tree(cairo_t* cr, double x, double y, double s, Rgb leaf) {
  cairo_rectangle(cr, x - s * 0.12, y - s * 0.2, s * 0.24, s * 0.5);
  FillStroke(cr, {120, 80, 40}, kInk, 0.8);
  cairo_arc(cr, x, y - s * 0.55, s * 0.45, 0, 2 * M_PI);
  FillStroke(cr, leaf, kInk, 0.8);
  cairo_arc(cr, x - s * 0.15, y - s * 0.7, s * 0.13, 0, 2 * M_PI);
  // Each channel is lightened and capped at 255. With the forest leaf {52, 138, 48}, the highlight
  // is {102, 188, 78}.
  SetColour(cr, {std::min(255, leaf.r + 50), std::min(255, leaf.g + 50), std::min(255, leaf.b + 30)});
  cairo_fill(cr);
}

void Pine(cairo_t* cr, double x, double y, double s, Rgb leaf) {
  cairo_move_to(cr, x, y - s);
  cairo_line_to(cr, x + s * 0.42, y);
  cairo_line_to(cr, x - s * 0.42, y);
  cairo_close_path(cr);
  FillStroke(cr, leaf, kInk, 0.8);
}

void Cloud(cairo_t* cr, double x, double y, double s) {
  // new_path clears any leftover path. The new_sub_path calls stop each arc from being joined to
  // the end of the previous one by a line.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, s * 0.5, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + s * 0.55, y - s * 0.2, s * 0.6, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + s * 1.15, y, s * 0.45, 0, 2 * M_PI);
  // The three circles are filled as one path, so where they overlap the 0.92 alpha is applied once
  // and not built up.
  SetColour(cr, {255, 255, 255}, 0.92);
  cairo_fill(cr);
}

// The whole 320x320 island scene; the two menu backgrounds are its halves.
void MenuScene(cairo_t* cr) {
  // Sky.
  cairo_rectangle(cr, 0, 0, 320, 170);
  FillGradient(cr, 0, {92, 170, 236}, 170, {206, 236, 252});
  cairo_arc(cr, 262, 52, 20, 0, 2 * M_PI);
  SetColour(cr, {255, 236, 120}, 0.5);
  cairo_fill(cr);
  cairo_arc(cr, 262, 52, 14, 0, 2 * M_PI);
  FillStroke(cr, {255, 220, 70}, {240, 170, 40}, 1.2);
  Cloud(cr, 30, 40, 22);
  Cloud(cr, 170, 26, 16);
  Cloud(cr, 215, 88, 14);
  // Frozen mountains far away.
  cairo_move_to(cr, 0, 150);
  const double peaks[][2] = {{20, 104}, {52, 128}, {88, 86}, {126, 124}, {160, 98}, {196, 130}, {236, 94},
                             {270, 122}, {300, 100}, {320, 112}};
  // Peaks alternate high and low. The even entries are the tops, with the smaller y values.
  for (const auto& p : peaks) cairo_line_to(cr, p[0], p[1]);
  cairo_line_to(cr, 320, 160);
  cairo_line_to(cr, 0, 160);
  cairo_close_path(cr);
  FillStroke(cr, {176, 206, 232}, {70, 100, 140}, 1.0);
  // Snow caps go on the even entries except the first, so on (88, 86), (160, 98), (236, 94) and
  // (300, 100). Each cap hangs down 14 from its peak.
  for (int i = 0; i < 10; i += 2) {
    const double x = peaks[i][0], y = peaks[i][1];
    if (i == 0) continue;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 10, y + 12);
    cairo_line_to(cr, x + 4, y + 9);
    cairo_line_to(cr, x, y + 14);
    cairo_line_to(cr, x - 5, y + 9);
    cairo_line_to(cr, x - 10, y + 12);
    cairo_close_path(cr);
    SetColour(cr, {250, 252, 255});
    cairo_fill(cr);
  }
  // Countryside hills, warm fields.
  cairo_move_to(cr, 0, 160);
  cairo_curve_to(cr, 60, 128, 120, 150, 170, 146);
  cairo_curve_to(cr, 230, 140, 280, 128, 320, 144);
  cairo_line_to(cr, 320, 200);
  cairo_line_to(cr, 0, 200);
  cairo_close_path(cr);
  FillStroke(cr, {226, 190, 92}, {150, 110, 40}, 1.0);
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 150 + i * 30, 150 - i * 1.5);
    cairo_curve_to(cr, 170 + i * 30, 160, 180 + i * 30, 175, 200 + i * 32, 190);
    SetColour(cr, {196, 150, 60}, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // A little farmhouse.
  cairo_rectangle(cr, 250, 140, 18, 12);
  FillStroke(cr, {246, 232, 200}, kInk, 0.8);
  cairo_move_to(cr, 247, 141);
  cairo_line_to(cr, 259, 131);
  cairo_line_to(cr, 271, 141);
  cairo_close_path(cr);
  FillStroke(cr, {200, 70, 50}, kInk, 0.8);
  // Forest belt.
  cairo_move_to(cr, 0, 176);
  cairo_curve_to(cr, 80, 160, 150, 188, 220, 176);
  cairo_curve_to(cr, 270, 170, 300, 176, 320, 172);
  cairo_line_to(cr, 320, 220);
  cairo_line_to(cr, 0, 220);
  cairo_close_path(cr);
  FillStroke(cr, {66, 140, 58}, {30, 80, 30}, 1.0);
  for (int i = 0; i < 14; ++i) {
    const double x = 6 + i * 23 + (i % 3) * 4;
    const double y = 186 + (i % 2) * 6;
    // Every third tree is a pine, so i = 0, 3, 6, 9 and 12 give five pines among the fourteen.
    if (i % 3 == 0) Pine(cr, x, y, 18, {36, 110, 52});
    else Tree(cr, x, y, 16, {52, 138, 48});
  }
  // Meadow.
  cairo_move_to(cr, 0, 204);
  cairo_curve_to(cr, 100, 194, 220, 206, 320, 198);
  cairo_line_to(cr, 320, 320);
  cairo_line_to(cr, 0, 320);
  cairo_close_path(cr);
  FillGradient(cr, 196, {124, 196, 72}, 320, {70, 150, 50});
  // Swamp pond in the lower left, where the mascot sits.
  cairo_save(cr);
  cairo_translate(cr, 80, 300);
  cairo_scale(cr, 1.0, 0.32);
  cairo_arc(cr, 0, 0, 70, 0, 2 * M_PI);
  cairo_restore(cr);
  FillStroke(cr, {60, 150, 150}, {30, 90, 90}, 1.2);
  for (int i = 0; i < 5; ++i) {
    const double x = 20 + i * 26;
    cairo_move_to(cr, x, 294);
    cairo_curve_to(cr, x - 2, 282, x + 1, 276, x + 3, 270);
    SetColour(cr, {90, 110, 30});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x + 3, 270);
    cairo_scale(cr, 1, 2.4);
    cairo_arc(cr, 0, 0, 1.8, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, {120, 70, 30});
    cairo_fill(cr);
  }
  // A winding path up to the hills.
  cairo_move_to(cr, 170, 320);
  cairo_curve_to(cr, 150, 280, 230, 250, 200, 210);
  cairo_curve_to(cr, 190, 196, 196, 180, 210, 170);
  SetColour(cr, {214, 178, 110});
  cairo_set_line_width(cr, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Flowers and grass tufts.
  for (int i = 0; i < 26; ++i) {
    // The fmod steps scatter points over x 0 to 320 and y 222 to 314 without any random source.
    // Both backdrop halves redraw the whole scene, so every call must place them alike. For
    // example, i = 1 gives (47.3, 251.7), a yellow flower.
    const double x = std::fmod(i * 47.3, 320.0), y = 222 + std::fmod(i * 29.7, 92.0);
    // Odd i gives flowers, yellow when i % 4 == 1 and pink when i % 4 == 3. Even i gives grass
    // tufts.
    if (i % 2) {
      cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
      SetColour(cr, i % 4 == 1 ? Rgb{255, 240, 90} : Rgb{250, 120, 160});
      cairo_fill(cr);
    } else {
      cairo_move_to(cr, x - 2, y + 2);
      cairo_line_to(cr, x, y - 3);
      cairo_line_to(cr, x + 2, y + 2);
      SetColour(cr, {50, 120, 40});
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
}

void Mascot(cairo_t* cr) {
  // Coiled in the grass, head raised, looking at the buttons.
  cairo_save(cr);
  cairo_save(cr);
  cairo_translate(cr, 66, 92);
  // The shadow is a circle of radius 56 squashed to 0.3, 112 wide and about 34 high, under the
  // coiled body.
  cairo_scale(cr, 1.0, 0.3);
  cairo_arc(cr, 0, 0, 56, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColour(cr, {84, 150, 60});
  cairo_fill(cr);
  const double body[8] = {10, 94, 120, 114, 160, 56, 108, 30};
  CartoonSnake(cr, body, 16, -0.5, true);
  cairo_restore(cr);
}

void Title(cairo_t* cr) {
  // A snake underlines the name.
  const double under[8] = {14, 84, 60, 104, 130, 66, 186, 82};
  CartoonSnake(cr, under, 9, 0.3, true);
  SelectFont(cr, Font::SansBold, 44);
  // new_path clears the path so that only the glyph outlines from TextPath are stroked and filled.
  cairo_new_path(cr);
  TextPath(cr, "Tamberlin", 99, 58, Align::Centre, 190);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The 6-wide ink stroke is kept and then covered by the gradient fill. Only its outer 3 pixels
  // show, as an outline round the letters.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 24, 0, 58);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.55, 0.1);
  // The gradient runs from y 24, near the tops of the 44-size letters, down to the baseline at 58.
  // The pattern is released only after the fill has used it.
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Shine on the letters.
  SelectFont(cr, Font::SansBold, 44);
  cairo_save(cr);
  // The clip keeps only the band from y 20 to 34. The pale repeat of the word lightens just the
  // upper part of each letter.
  cairo_rectangle(cr, 0, 20, 199, 14);
  cairo_clip(cr);
  Text(cr, "Tamberlin", 99, 58, Align::Centre, {255, 250, 200}, 190);
  cairo_restore(cr);
  // "2" badge.
  cairo_arc(cr, 182, 18, 13, 0, 2 * M_PI);
  FillStroke(cr, {60, 160, 60}, kInk, 2);
  SelectFont(cr, Font::SansBold, 18);
  Text(cr, "2", 182, 24.5, Align::Centre, kWhite);
}

void MenuButton(cairo_t* cr, const char* word, bool pressed) {
  // The button spans 1 to 83 across and 1 to 18 down in the 84x19 picture. Its 1.6-wide stroke
  // stays within the edges.
  RoundedRect(cr, 1, 1, 82, 17, 8);
  if (pressed) FillGradient(cr, 1, {255, 226, 90}, 18, {246, 150, 20});
  else FillGradient(cr, 1, {120, 204, 84}, 18, {44, 128, 40});
  RoundedRect(cr, 1, 1, 82, 17, 8);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Gloss.
  RoundedRect(cr, 5, 3, 74, 5, 2.5);
  SetColour(cr, kWhite, pressed ? 0.45 : 0.3);
  cairo_fill(cr);
  SelectFont(cr, Font::TahomaBold, 12);
  // Pressed buttons use dark text on the orange face. Normal ones use white text with a dark green
  // edge on the green face.
  if (pressed) Text(cr, word, 42, 14, Align::Centre, {90, 30, 0}, 74);
  else Text(cr, word, 42, 14, Align::Centre, kWhite, 74, 1.3, {20, 70, 20});
}

void FocusArrow(cairo_t* cr) {
  // The triangle fills the whole 4x7 picture, pointing right with its tip at (4, 3.5).
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 4, 3.5);
  cairo_line_to(cr, 0, 7);
  cairo_close_path(cr);
  SetColour(cr, {236, 60, 20});
  cairo_fill(cr);
}

void SnakeBadge(cairo_t* cr, double size) {
  cairo_save(cr);
  // The badge is drawn in a 32-unit square and scaled by size / 32: 0.75 for the 24-pixel badge
  // and 1 for the 32-pixel icon. The save and restore keep the scale from reaching later drawing.
  cairo_scale(cr, size / 32.0, size / 32.0);
  cairo_arc(cr, 16, 16, 14.5, 0, 2 * M_PI);
  FillGradient(cr, 1, {255, 230, 110}, 31, {240, 150, 30});
  cairo_arc(cr, 16, 16, 14.5, 0, 2 * M_PI);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double body[8] = {6, 24, 10, 30, 26, 28, 20, 13};
  CartoonSnake(cr, body, 6, -1.2, true);
  cairo_restore(cr);
}

}  // namespace

void AddMenuPictures(std::vector<Picture>& out) {
  out.push_back({1162, 1156, 153, 111, true, kMascotKey, "menu mascot: the snake coiled in the grass", Mascot});
  out.push_back({1157, 1158, 320, 160, false, {}, "menu backdrop, upper half: sky, frozen peaks, fields", MenuScene});
  out.push_back({1159, 1160, 320, 160, false, {}, "menu backdrop, lower half: forest, meadow, pond",
                 [](cairo_t* cr) {
                   // The scene is 320 high. Moving it up by 160 puts its lower half in this
                   // 160-high picture, and everything above falls outside.
                   cairo_translate(cr, 0, -160);
                   MenuScene(cr);
                 }});
  out.push_back({1163, 1161, 199, 102, true, kTitleKey, "title: Tamberlin 2 (opens About)", Title});
  struct ButtonIds {
    int normal240, normal480, pressed240, pressed480;
    const char* word;
  };
  const ButtonIds buttons[] = {
      {1165, 1164, 1166, 1167, "EASY"},     {1168, 1169, 1170, 1171, "HARD"},
      {1172, 1173, 1174, 1175, "ADVENTURE"}, {1176, 1177, 1178, 1179, "Hi-Scores"},
      {1180, 1181, 1182, 1183, "OPTIONS"},
  };
  for (const ButtonIds& b : buttons) {
    // Each lambda copies its own string, so the text it draws is kept with the lambda itself.
    const std::string word = b.word;
    out.push_back({b.normal240, b.normal480, 84, 19, true, kButtonKey, "menu button " + word,
                   [word](cairo_t* cr) { MenuButton(cr, word.c_str(), false); }});
    out.push_back({b.pressed240, b.pressed480, 84, 19, true, kButtonKey, "menu button " + word + ", pressed",
                   [word](cairo_t* cr) { MenuButton(cr, word.c_str(), true); }});
  }
  out.push_back({1131, 1132, 4, 7, true, kIconKey, "focus arrow", FocusArrow});
  out.push_back({1138, 0, 24, 24, true, kIconKey, "small snake badge", [](cairo_t* cr) { SnakeBadge(cr, 24); }});
  Picture icon{133, 0, 32, 32, true, kIconKey, "program icon", [](cairo_t* cr) { SnakeBadge(cr, 32); }};
  // icon is set after construction, since the brace form used here does not take it.
  icon.icon = true;
  out.push_back(icon);
}

}  // namespace artgen::ui
