// Icons of the screens: speaker, back, close, export, reset, check boxes,
// the maker's logo, the result box, the settings corners, the volume slider
// pieces and the high-score titles.
#include <cmath>
#include <string>

#include "tools/artgen/ui_common.h"

namespace artgen::ui {
namespace {

constexpr Rgb kSettingsBack{222, 223, 222};
constexpr Rgb kSettingsTitle{198, 199, 198};
constexpr Rgb kSettingsBorder{57, 56, 57};
constexpr Rgb kTitleKey{51, 102, 51};
constexpr Rgb kSliderGrey{70, 74, 82};

// Builds the speaker outline in a local frame where (x, y) is the middle of its flat left side and
// s scales it. The shape spans 0 to 6 across and -5.5 to 5.5 down, times s. The transform is
// undone before FillStroke, so the outline keeps the width given there rather than one multiplied
// by s.
void SpeakerShape(cairo_t* cr, double x, double y, double s, Rgb fill) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 0, -2.2);
  cairo_line_to(cr, 2.6, -2.2);
  cairo_line_to(cr, 6, -5.5);
  cairo_line_to(cr, 6, 5.5);
  cairo_line_to(cr, 2.6, 2.2);
  cairo_line_to(cr, 0, 2.2);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillStroke(cr, fill, kInk, 0.9);
}

void PlaySpeaker(cairo_t* cr, bool on) {
  // A button tile: drawn opaque on the frame above the field.
  cairo_rectangle(cr, 0, 0, 17, 17);
  FillGradient(cr, 0, {70, 96, 140}, 17, {30, 44, 74});
  RoundedRect(cr, 0.5, 0.5, 16, 16, 2.5);
  SetColour(cr, {14, 20, 36});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // At x 2.5 the speaker's flared end reaches x 8.5. The waves from x 9 and the cross from x 10.5
  // therefore start just right of it.
  SpeakerShape(cr, 2.5, 8.5, 1.0, kWhite);
  if (on) {
    for (int i = 1; i <= 2; ++i) {
      // The stroke inside the loop clears the path, so each arc starts afresh and no line joins
      // the two. They have radii 2.2 and 4.4 and sweep 0.9 radians either side of the horizontal.
      cairo_arc(cr, 9, 8.5, 2.2 * i, -0.9, 0.9);
      SetColour(cr, {140, 230, 120});
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
  } else {
    cairo_move_to(cr, 10.5, 6);
    cairo_line_to(cr, 15, 11);
    cairo_move_to(cr, 15, 6);
    cairo_line_to(cr, 10.5, 11);
    SetColour(cr, {255, 90, 80});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

// The badge fits the 17x17 tile: a circle of radius 7.2 round the centre 8.5. Its gradient runs
// from 8.5 - 7.2 = 1.3 to 8.5 + 7.2 = 15.7, the circle's exact top and bottom.
void RoundBadge(cairo_t* cr, Rgb top, Rgb bottom) {
  cairo_arc(cr, 8.5, 8.5, 7.2, 0, 2 * M_PI);
  FillGradient(cr, 1.3, top, 15.7, bottom);
  cairo_arc(cr, 8.5, 8.5, 7.2, 0, 2 * M_PI);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void CloseIcon(cairo_t* cr) {
  RoundBadge(cr, {250, 110, 90}, {190, 30, 24});
  // The two strokes run from 5.5 to 11.5 on each axis, 3 either side of the badge centre 8.5, so
  // the cross sits centred.
  cairo_move_to(cr, 5.5, 5.5);
  cairo_line_to(cr, 11.5, 11.5);
  cairo_move_to(cr, 11.5, 5.5);
  cairo_line_to(cr, 5.5, 11.5);
  SetColour(cr, kWhite);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void BackIcon(cairo_t* cr) {
  RoundBadge(cr, {255, 200, 80}, {226, 120, 20});
  // The half circle has radius 3.6 round (8.5, 9.2). From -π/2 it turns clockwise through the
  // right side, so it starts at the top (8.5, 5.6) and ends at the bottom (8.5, 12.8). From there
  // the line runs left to 5.5 at the same height.
  cairo_arc(cr, 8.5, 9.2, 3.6, -M_PI / 2, M_PI / 2);
  cairo_line_to(cr, 5.5, 12.8);
  SetColour(cr, kWhite);
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The arrowhead's tip (3.6, 5.6) is level with the top of the arc. Its base at x 8.6 runs from
  // 2.4 to 8.8, centred on that same 5.6.
  cairo_move_to(cr, 3.6, 5.6);
  cairo_line_to(cr, 8.6, 2.4);
  cairo_line_to(cr, 8.6, 8.8);
  cairo_close_path(cr);
  SetColour(cr, kWhite);
  cairo_fill(cr);
}

void ExportIcon(cairo_t* cr) {
  // Globe.
  cairo_arc(cr, 13, 18, 11.5, 0, 2 * M_PI);
  FillGradient(cr, 6, {120, 190, 250}, 30, {30, 100, 190});
  cairo_save(cr);
  cairo_arc(cr, 13, 18, 11.5, 0, 2 * M_PI);
  // Clipping to the globe keeps the land shapes inside the circle. The save and restore round it
  // lift the clip again before the outline and the arrow.
  cairo_clip(cr);
  cairo_move_to(cr, 4, 12);
  cairo_curve_to(cr, 8, 9, 12, 12, 11, 16);
  cairo_curve_to(cr, 10, 20, 6, 19, 5, 24);
  cairo_curve_to(cr, 2, 22, 2, 15, 4, 12);
  cairo_close_path(cr);
  cairo_move_to(cr, 15, 20);
  cairo_curve_to(cr, 19, 18, 24, 20, 23, 25);
  cairo_curve_to(cr, 21, 28, 16, 29, 15, 26);
  cairo_close_path(cr);
  FillStroke(cr, {90, 180, 70}, {30, 90, 30}, 0.8);
  cairo_restore(cr);
  // The outline is stroked after the land so that no land covers the globe's edge.
  cairo_arc(cr, 13, 18, 11.5, 0, 2 * M_PI);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Red arrow out of it, up to the right.
  cairo_move_to(cr, 13, 17);
  cairo_line_to(cr, 21, 9);
  cairo_line_to(cr, 18.5, 6.5);
  cairo_line_to(cr, 28.5, 1.5);
  cairo_line_to(cr, 23.5, 11.5);
  cairo_line_to(cr, 21, 9);
  cairo_move_to(cr, 13, 17);
  cairo_line_to(cr, 16, 20);
  cairo_line_to(cr, 23.5, 11.5);
  cairo_line_to(cr, 21, 9);
  cairo_close_path(cr);
  FillStroke(cr, {230, 40, 30}, kInk, 1);
}

void CheckBox(cairo_t* cr, bool checked, bool enabled) {
  // The box spans 1.5 to 14.5. The check mark below runs on to (17, 1.5), past the box's right
  // edge into the extra width of the 19-wide picture.
  RoundedRect(cr, 1.5, 1.5, 13, 13, 2.5);
  if (enabled) FillGradient(cr, 1, {255, 255, 255}, 15, {214, 220, 230});
  else FillGradient(cr, 1, {226, 226, 226}, 15, {190, 190, 190});
  RoundedRect(cr, 1.5, 1.5, 13, 13, 2.5);
  SetColour(cr, enabled ? Rgb{40, 50, 70} : Rgb{130, 130, 130});
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  if (checked) {
    cairo_move_to(cr, 4, 8);
    cairo_line_to(cr, 7.5, 12);
    cairo_line_to(cr, 17, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 3.6);
    // The mark is stroked twice along the same kept path: 3.6 wide in ink, then 2 wide in green or
    // grey. That leaves a dark rim (3.6 - 2) / 2 = 0.8 wide on each side.
    cairo_stroke_preserve(cr);
    SetColour(cr, enabled ? Rgb{40, 180, 50} : Rgb{150, 150, 150});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void MakerLogo(cairo_t* cr) {
  Fill(cr, kWhite);
  // A leaf emblem and the maker's name.
  cairo_move_to(cr, 4, 24);
  cairo_curve_to(cr, 2, 12, 10, 4, 24, 4);
  cairo_curve_to(cr, 24, 18, 16, 26, 4, 24);
  cairo_close_path(cr);
  FillStroke(cr, {70, 170, 60}, {20, 80, 20}, 1.2);
  cairo_move_to(cr, 5, 23);
  cairo_curve_to(cr, 10, 16, 14, 12, 21, 7);
  SetColour(cr, {20, 80, 20});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SelectFont(cr, Font::SerifBold, 17);
  // The text starts at x 28 and is limited to 73. It ends by 101, inside the 103-wide picture.
  Text(cr, "Farrowdel", 28, 19, Align::Left, {40, 60, 120}, 73);
  SelectFont(cr, Font::Sans, 6.5);
  Text(cr, "G  A  M  E  S", 28, 26.5, Align::Left, {110, 120, 140}, 73);
}

void ResultBox(cairo_t* cr) {
  // With a 2-wide line the border reaches 1 beyond the rectangle on each side, so x 0 to 110 and y
  // 0 to 20. That exactly fills the 110x20 picture.
  RoundedRect(cr, 1, 1, 108, 18, 4);
  FillGradient(cr, 1, {255, 255, 214}, 19, {255, 236, 150});
  RoundedRect(cr, 1, 1, 108, 18, 4);
  SetColour(cr, {200, 120, 20});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void ResetIcon(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 50, 17);
  FillGradient(cr, 0, {255, 252, 240}, 17, {230, 222, 200});
  // The inset of 0.5 with a 1-wide line puts the frame on whole pixels at the picture's edge.
  cairo_rectangle(cr, 0.5, 0.5, 49, 16);
  SetColour(cr, {90, 70, 50});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Two arrows chasing round a circle.
  for (int i = 0; i < 2; ++i) {
    // Each arc leaves a gap of 0.7 radians before the next. For i = 0 it runs from 0.3 to π - 0.4
    // ≈ 2.74. For i = 1 it runs the same span turned by π.
    const double a0 = i * M_PI + 0.3, a1 = a0 + M_PI - 0.7;
    cairo_arc(cr, 8.5, 8.5, 5, a0, a1);
    SetColour(cr, {210, 30, 30});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double ax = 8.5 + 5 * std::cos(a1), ay = 8.5 + 5 * std::sin(a1);
    // (tx, ty) is the unit tangent in the direction the arc turns at its end. The head's tip lies
    // 3 along it. The two base corners lie 2.6 inward and 2.6 outward along the radius, so the
    // head straddles the ring. The fill reuses the red already set for the arc.
    const double tx = -std::sin(a1), ty = std::cos(a1);
    cairo_move_to(cr, ax + tx * 3, ay + ty * 3);
    cairo_line_to(cr, ax - ty * 2.6, ay + tx * 2.6);
    cairo_line_to(cr, ax + ty * 2.6, ay - tx * 2.6);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  SelectFont(cr, Font::SansBold, 11);
  // The word starts at 16.5, right of the circle, which ends at 13.5. Its limit of 31 keeps it
  // within 47.5 of the 50-wide button.
  Text(cr, "reset", 16.5, 12.5, Align::Left, {160, 20, 20}, 31);
}

void SettingsCorner(cairo_t* cr, bool top, bool left) {
  // Black outside the rounded screen corner, the border arc, then the
  // title bar or the page inside.
  Fill(cr, {0, 0, 0});
  // The circle is centred on the corner of the 4x4 tile that faces into the screen. For top left
  // that is (4, 4), for bottom right (0, 0). Only a quarter of each disc falls inside the tile.
  // The outermost corner, more than 4 from the centre, keeps the black fill.
  const double cx = left ? 4 : 0, cy = top ? 4 : 0;
  cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
  SetColour(cr, kSettingsBorder);
  cairo_fill(cr);
  // The inner disc of radius 2 leaves a 2-wide border ring. It takes the title colour for top
  // corners and the page colour for bottom corners.
  cairo_arc(cr, cx, cy, 2, 0, 2 * M_PI);
  SetColour(cr, top ? kSettingsTitle : kSettingsBack);
  cairo_fill(cr);
}

void SettingsClose(cairo_t* cr) {
  // The title colour goes under the badge so that the badge's corners blend into the settings
  // title bar.
  Fill(cr, kSettingsTitle);
  CloseIcon(cr);
}

void SliderTrack(cairo_t* cr) {
  Fill(cr, kSettingsBack);
  for (int i = 0; i <= 10; ++i) {
    // Ticks fall every 10 pixels from 6.5 to 106.5. Those at i = 0, 5 and 10 reach 21 instead of
    // 19, marking the ends and the middle. The half-pixel x keeps 1-wide lines crisp.
    const double x = 6.5 + i * 10;
    cairo_move_to(cr, x, 16.5);
    cairo_line_to(cr, x, i % 5 == 0 ? 21 : 19);
  }
  SetColour(cr, {150, 152, 156});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  RoundedRect(cr, 3, 9, 107, 5, 2.5);
  FillGradient(cr, 9, {110, 112, 118}, 14, {190, 192, 196});
  RoundedRect(cr, 3, 9, 107, 5, 2.5);
  SetColour(cr, {70, 72, 78});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void SliderKnob(cairo_t* cr) {
  Fill(cr, kSettingsBack);
  RoundedRect(cr, 1.5, 1.5, 10, 20, 3);
  FillGradient(cr, 1, {120, 190, 250}, 22, {30, 100, 190});
  RoundedRect(cr, 1.5, 1.5, 10, 20, 3);
  SetColour(cr, {16, 40, 80});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // The three grip lines at y 8.5, 11.5 and 14.5 sit near the knob's vertical middle. The knob
    // runs from 1.5 to 21.5.
    cairo_move_to(cr, 4, 8.5 + i * 3);
    cairo_line_to(cr, 9, 8.5 + i * 3);
  }
  SetColour(cr, {200, 230, 255});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void LevelIcon(cairo_t* cr, int waves) {
  Fill(cr, kSettingsBack);
  for (int i = 1; i <= 3; ++i) {
    // The arcs are centred on the picture's left edge, with radii 3.3, 6.6 and 9.9, so the largest
    // still fits in the 12-wide picture. Arcs up to the waves count are dark and the rest light:
    // waves 2 draws two dark arcs and one light one.
    cairo_arc(cr, 0, 11.5, 3.3 * i, -0.95, 0.95);
    SetColour(cr, i <= waves ? kSliderGrey : Rgb{196, 198, 200});
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

void VolumeSpeaker(cairo_t* cr) {
  Fill(cr, kSettingsBack);
  cairo_move_to(cr, 3, 8);
  cairo_line_to(cr, 8, 8);
  cairo_line_to(cr, 15, 3);
  cairo_line_to(cr, 15, 20);
  cairo_line_to(cr, 8, 15);
  cairo_line_to(cr, 3, 15);
  cairo_close_path(cr);
  FillStroke(cr, kSliderGrey, {30, 32, 36}, 1);
}

void ScoreTitle(cairo_t* cr, const char* words, double width) {
  SelectFont(cr, Font::SansBold, 11.5);
  // The title is centred at half the given width, and its limit of width - 3 leaves 1.5 free on
  // each side. The width passed in each entry matches that picture's width.
  Text(cr, words, width / 2, 10.3, Align::Centre, {255, 236, 90}, width - 3, 1.3, {40, 20, 0});
}

void NewTag(cairo_t* cr) {
  // The point on the left is at (1, 6), midway between the top and bottom edges at 1 and 11. The
  // word is centred at 14, the middle of the rectangular body from 5 to 23.
  cairo_move_to(cr, 1, 6);
  cairo_line_to(cr, 5, 1);
  cairo_line_to(cr, 23, 1);
  cairo_line_to(cr, 23, 11);
  cairo_line_to(cr, 5, 11);
  cairo_close_path(cr);
  FillStroke(cr, {230, 40, 40}, kInk, 1);
  SelectFont(cr, Font::SansBold, 8);
  Text(cr, "NEW", 14, 9, Align::Centre, kWhite, 16);
}

}  // namespace

void AddIconPictures(std::vector<Picture>& out) {
  // Lambdas without captures turn the drawers that take arguments into the one-argument drawing
  // callback each entry needs. Each variant, such as sound on or off, gets its own entry.
  out.push_back({768, 765, 17, 17, false, {}, "play screen: sound off", [](cairo_t* cr) { PlaySpeaker(cr, false); }});
  out.push_back({766, 767, 17, 17, false, {}, "play screen: sound on", [](cairo_t* cr) { PlaySpeaker(cr, true); }});
  // Entries passing true with kIconKey use the shared key colour. Entries passing false leave the
  // key empty with {}.
  out.push_back({368, 386, 30, 32, true, kIconKey, "export icon: globe with a red arrow", ExportIcon});
  out.push_back({255, 265, 19, 16, true, kIconKey, "check box, unchecked", [](cairo_t* cr) { CheckBox(cr, false, true); }});
  out.push_back({256, 266, 19, 16, true, kIconKey, "check box, checked", [](cairo_t* cr) { CheckBox(cr, true, true); }});
  out.push_back({257, 267, 19, 16, true, kIconKey, "check box, unchecked, disabled",
                 [](cairo_t* cr) { CheckBox(cr, false, false); }});
  out.push_back({258, 268, 19, 16, true, kIconKey, "check box, checked, disabled",
                 [](cairo_t* cr) { CheckBox(cr, true, false); }});
  out.push_back({165, 164, 103, 29, false, {}, "the maker's logo (About)", MakerLogo});
  out.push_back({716, 715, 62, 75, true, kIconKey, "trophy", [](cairo_t* cr) { Trophy(cr, 4, 4, 54, 67); }});
  out.push_back({162, 163, 17, 17, true, kIconKey, "close / save and exit icon", CloseIcon});
  out.push_back({762, 761, 24, 12, true, kIconKey, "NEW tag", NewTag});
  out.push_back({702, 701, 110, 20, true, kIconKey, "result box, yellow framed", ResultBox});
  out.push_back({764, 763, 17, 17, true, kIconKey, "back / abandon icon", BackIcon});
  out.push_back({375, 385, 50, 17, false, {}, "reset button: red circle of arrows and the word reset", ResetIcon});
  out.push_back({275, 280, 4, 4, false, {}, "settings corner, top left", [](cairo_t* cr) { SettingsCorner(cr, true, true); }});
  out.push_back({276, 281, 4, 4, false, {}, "settings corner, top right", [](cairo_t* cr) { SettingsCorner(cr, true, false); }});
  out.push_back({277, 282, 4, 4, false, {}, "settings corner, bottom left",
                 [](cairo_t* cr) { SettingsCorner(cr, false, true); }});
  out.push_back({278, 283, 4, 4, false, {}, "settings corner, bottom right",
                 [](cairo_t* cr) { SettingsCorner(cr, false, false); }});
  out.push_back({279, 284, 17, 17, false, {}, "settings close icon", SettingsClose});
  out.push_back({260, 269, 113, 23, false, {}, "volume slider track", SliderTrack});
  out.push_back({261, 270, 13, 23, false, {}, "volume slider knob", SliderKnob});
  out.push_back({262, 271, 12, 23, false, {}, "volume level: high", [](cairo_t* cr) { LevelIcon(cr, 3); }});
  out.push_back({263, 272, 12, 23, false, {}, "volume level: middle", [](cairo_t* cr) { LevelIcon(cr, 2); }});
  out.push_back({264, 273, 12, 23, false, {}, "volume level: low", [](cairo_t* cr) { LevelIcon(cr, 1); }});
  out.push_back({259, 274, 20, 23, false, {}, "volume row loudspeaker", VolumeSpeaker});
  // These titles use this file's own kTitleKey. The anonymous namespace keeps it apart from the
  // differently valued kTitleKey in the menu file.
  out.push_back({1092, 1087, 83, 12, true, kTitleKey, "high-score title EASY SCORES",
                 [](cairo_t* cr) { ScoreTitle(cr, "EASY SCORES", 83); }});
  out.push_back({1090, 1091, 88, 12, true, kTitleKey, "high-score title HARD SCORES",
                 [](cairo_t* cr) { ScoreTitle(cr, "HARD SCORES", 88); }});
  out.push_back({1088, 1089, 76, 12, true, kTitleKey, "high-score title ADVENTURE",
                 [](cairo_t* cr) { ScoreTitle(cr, "ADVENTURE", 76); }});
}

}  // namespace artgen::ui
