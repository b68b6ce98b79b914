// The adventure map: the island with its four areas, the sea bands around
// it, the square frame of the 320x320 screen, the four round panels and the
// round status markers.
#include <cmath>
#include <string>

#include "tools/artgen/ui_common.h"

namespace artgen::ui {
namespace {

constexpr Rgb kSea{58, 138, 206};
constexpr Rgb kSeaDeep{40, 110, 180};
constexpr Rgb kMapFrameKey{255, 0, 0};

// The sea in map coordinates (the 240x240 map at (0,0)), so that the bands
// and the frame continue the map's waves.
void Sea(cairo_t* cr, double x0, double y0, double x1, double y1) {
  // Every caller passes map coordinates, where the 240x240 map spans 0 to 240. The lattice of
  // waves is therefore the same for every window, and neighbouring pieces line up.
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  SetColour(cr, kSea);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int j = -6; j < 22; ++j) {
    for (int i = -6; i < 18; ++i) {
      // Waves lie every 24 across and every 16 down, with alternate rows shifted by 12. For
      // negative j, C++ gives j % 2 as -1, which still counts as odd, so the stagger carries on
      // above the map. The ranges reach y -88 to 344 and x -140 to 424, which covers the widest
      // window, -40 to 280.
      const double x = i * 24 + (j % 2 ? 12 : 0) + 4, y = j * 16 + 8;
      // Waves whose start is more than 12 across or 8 down outside the window are skipped. Nearer
      // ones are still drawn and may run past the filled rectangle, since nothing clips them.
      if (x < x0 - 12 || x > x1 + 12 || y < y0 - 8 || y > y1 + 8) continue;
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 2, y - 3, x + 5, y - 3, x + 7, y);
      cairo_curve_to(cr, x + 9, y + 3, x + 12, y + 3, x + 14, y);
      SetColour(cr, {150, 200, 240});
      cairo_stroke(cr);
    }
  }
}

// The same closed outline is built three times in AreaMap: stroked wide for the beach, used as the
// clip for the area fills, and stroked again for the coastline.
void IslandPath(cairo_t* cr) {
  cairo_move_to(cr, 26, 110);
  cairo_curve_to(cr, 22, 80, 40, 58, 70, 54);
  cairo_curve_to(cr, 100, 50, 130, 44, 160, 48);
  cairo_curve_to(cr, 195, 52, 220, 72, 224, 104);
  cairo_curve_to(cr, 228, 130, 214, 148, 208, 166);
  cairo_curve_to(cr, 204, 190, 196, 206, 172, 208);
  cairo_curve_to(cr, 140, 212, 100, 214, 70, 208);
  cairo_curve_to(cr, 40, 204, 28, 184, 30, 160);
  cairo_curve_to(cr, 31, 140, 28, 126, 26, 110);
  cairo_close_path(cr);
}

void SmallTree(cairo_t* cr, double x, double y) {
  cairo_rectangle(cr, x - 1, y, 2, 3);
  SetColour(cr, {110, 70, 30});
  cairo_fill(cr);
  // The crown, radius 4, is centred 1.5 above (x, y). The trunk hangs from y to y + 3 beneath it.
  cairo_arc(cr, x, y - 1.5, 4, 0, 2 * M_PI);
  FillStroke(cr, {40, 120, 40}, {20, 60, 20}, 0.8);
  cairo_arc(cr, x - 1.2, y - 2.8, 1.2, 0, 2 * M_PI);
  SetColour(cr, {110, 190, 90});
  cairo_fill(cr);
}

void SnowyPeak(cairo_t* cr, double x, double y, double s) {
  // The peak's base is 2s wide and it stands 1.2s high. With s = 14 its tip is at y - 16.8. The
  // snow cap below reuses that tip and stays in the top third.
  cairo_move_to(cr, x - s, y);
  cairo_line_to(cr, x, y - s * 1.2);
  cairo_line_to(cr, x + s, y);
  cairo_close_path(cr);
  FillStroke(cr, {150, 190, 226}, {60, 90, 140}, 0.9);
  cairo_move_to(cr, x - s * 0.35, y - s * 0.78);
  cairo_line_to(cr, x, y - s * 1.2);
  cairo_line_to(cr, x + s * 0.35, y - s * 0.78);
  cairo_line_to(cr, x + s * 0.12, y - s * 0.66);
  cairo_line_to(cr, x - s * 0.1, y - s * 0.8);
  cairo_close_path(cr);
  SetColour(cr, kWhite);
  cairo_fill(cr);
}

void Reed(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 0.5, y - 7);
  SetColour(cr, {60, 90, 20});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x + 0.5, y - 7);
  // The vertical scale of 2.2 turns the 1.2 circle into a reed head 2.64 high each way. It is
  // limited to this arc by save and restore.
  cairo_scale(cr, 1, 2.2);
  cairo_arc(cr, 0, 0, 1.2, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColour(cr, {120, 70, 30});
  cairo_fill(cr);
}

// Four areas: frozen land at the top left, countryside at the right, forest
// at the bottom left and swamp at the bottom right; where taps find them.
void AreaMap(cairo_t* cr) {
  Sea(cr, 0, 0, 240, 240);
  // Beach and island.
  IslandPath(cr);
  SetColour(cr, {240, 222, 160});
  // The 9-wide stroke spreads 4.5 each side of the coast. The area fills, clipped to the island,
  // then cover the inner half, so only the outer 4.5 remains as sand.
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_save(cr);
  IslandPath(cr);
  cairo_clip(cr);
  struct Region {
    Rgb colour;
    // Each region holds up to 12 corners, of which only the first n are used.
    double pts[12][2];
    int n;
  };
  // The regions share the corners (164, 70), (122, 124), (128, 146), (150, 142) and (196, 152), so
  // they meet without gaps. Their outer corners reach the map's edges, and the island clip trims
  // them to the coast.
  const Region regions[] = {
      {{226, 240, 250}, {{0, 0}, {164, 0}, {164, 70}, {122, 124}, {0, 124}}, 5},
      {{232, 196, 100}, {{164, 0}, {240, 0}, {240, 152}, {196, 152}, {150, 142}, {122, 124}, {164, 70}}, 7},
      {{78, 156, 64}, {{0, 124}, {122, 124}, {128, 146}, {120, 240}, {0, 240}}, 5},
      {{122, 138, 70}, {{128, 146}, {150, 142}, {196, 152}, {240, 152}, {240, 240}, {120, 240}}, 6},
  };
  for (const Region& r : regions) {
    cairo_move_to(cr, r.pts[0][0], r.pts[0][1]);
    for (int i = 1; i < r.n; ++i) cairo_line_to(cr, r.pts[i][0], r.pts[i][1]);
    cairo_close_path(cr);
    SetColour(cr, r.colour);
    cairo_fill(cr);
  }
  // Frozen land: ice sheets and peaks.
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    // Five ice sheets run 22 apart from x 50, with every second one raised by 8. Each is a circle
    // of radius 9 flattened to 0.4, 18 wide and 7.2 high.
    cairo_translate(cr, 50 + i * 22, 100 - (i % 2) * 8);
    cairo_scale(cr, 1, 0.4);
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, {190, 226, 244});
    cairo_fill(cr);
  }
  SnowyPeak(cr, 58, 86, 14);
  SnowyPeak(cr, 84, 76, 18);
  SnowyPeak(cr, 112, 84, 13);
  SnowyPeak(cr, 150, 72, 11);
  for (int i = 0; i < 4; ++i) {
    const double x = 40 + i * 24, y = 116 - (i % 2) * 4;
    cairo_move_to(cr, x, y - 8);
    cairo_line_to(cr, x + 4, y);
    cairo_line_to(cr, x - 4, y);
    cairo_close_path(cr);
    FillStroke(cr, {60, 130, 110}, {20, 60, 50}, 0.7);
    cairo_move_to(cr, x - 1.6, y - 5);
    cairo_line_to(cr, x, y - 8);
    cairo_line_to(cr, x + 1.6, y - 5);
    SetColour(cr, kWhite);
    cairo_fill(cr);
  }
  // Countryside: fields, a farm and a windmill.
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 176 + (i % 2) * 18, 76 + i * 14);
    cairo_rotate(cr, -0.35);
    cairo_rectangle(cr, -10, -4, 20, 8);
    cairo_restore(cr);
    FillStroke(cr, i % 2 ? Rgb{246, 216, 96} : Rgb{176, 196, 80}, {150, 110, 40}, 0.7);
  }
  cairo_rectangle(cr, 150, 110, 12, 8);
  FillStroke(cr, {246, 232, 200}, kInk, 0.7);
  cairo_move_to(cr, 148, 111);
  cairo_line_to(cr, 156, 104);
  cairo_line_to(cr, 164, 111);
  cairo_close_path(cr);
  FillStroke(cr, {200, 70, 50}, kInk, 0.7);
  cairo_move_to(cr, 211, 132);
  cairo_line_to(cr, 214, 114);
  cairo_line_to(cr, 217, 132);
  cairo_close_path(cr);
  FillStroke(cr, {236, 220, 190}, kInk, 0.7);
  for (int i = 0; i < 4; ++i) {
    // The four sails start 0.4 radians past each quarter turn. They are gathered into one path and
    // stroked once after the loop.
    const double a = i * M_PI / 2 + 0.4;
    cairo_move_to(cr, 214, 116);
    cairo_line_to(cr, 214 + 8 * std::cos(a), 116 + 8 * std::sin(a));
  }
  SetColour(cr, {110, 70, 40});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Forest: many round trees, leaving the marker's place free.
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 7; ++i) {
      const double x = 40 + i * 13 + (j % 2) * 6, y = 160 + j * 11;
      // This skip only affects the first row, where y = 160. There, only i = 3 (x = 79) lies
      // strictly between 66 and 92, so a single tree is left out.
      if (x > 66 && x < 92 && y < 162) continue;
      // This keeps trees left of the border with the swamp. Even rows end at x 118, which is kept.
      // Odd rows shift by 6, so their last tree at 124 is dropped.
      if (x > 118) continue;
      SmallTree(cr, x, y);
    }
  // Swamp: teal pools and reeds.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 140 + i * 15, 160 + (i % 2) * 20);
    cairo_scale(cr, 1, 0.5);
    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
    cairo_restore(cr);
    FillStroke(cr, {50, 140, 140}, {30, 80, 80}, 0.7);
  }
  for (int i = 0; i < 9; ++i) Reed(cr, 134 + i * 7, 196 - (i % 3) * 5);
  // This restore ends the island clip begun before the area fills.
  cairo_restore(cr);
  // Borders between the areas.
  cairo_save(cr);
  IslandPath(cr);
  cairo_clip(cr);
  cairo_move_to(cr, 164, 40);
  cairo_line_to(cr, 164, 70);
  cairo_line_to(cr, 122, 124);
  cairo_line_to(cr, 10, 124);
  cairo_move_to(cr, 122, 124);
  cairo_line_to(cr, 128, 146);
  cairo_line_to(cr, 120, 230);
  cairo_move_to(cr, 128, 146);
  cairo_line_to(cr, 150, 142);
  cairo_line_to(cr, 196, 152);
  cairo_line_to(cr, 230, 152);
  const double dash[] = {3, 2};
  cairo_set_dash(cr, dash, 2, 0);
  SetColour(cr, {90, 60, 30});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Restoring here also drops the dash pattern, so the coastline drawn next is solid.
  cairo_restore(cr);
  IslandPath(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Compass rose in the south-east sea.
  cairo_save(cr);
  cairo_translate(cr, 222, 224);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 0, -11);
    cairo_line_to(cr, 3, 0);
    cairo_line_to(cr, -3, 0);
    cairo_close_path(cr);
    FillStroke(cr, i == 0 ? Rgb{220, 50, 40} : kWhite, kInk, 0.8);
    // Each turn of a quarter builds the next point relative to the previous one. The first point,
    // upward and filled red, marks north. The final restore undoes the four turns.
    cairo_rotate(cr, M_PI / 2);
  }
  cairo_restore(cr);
  // Caption scroll: the painter writes the area's name in it.
  RoundedRect(cr, 30, 24, 182, 24, 4);
  FillGradient(cr, 24, {252, 240, 204}, 48, {232, 206, 150});
  RoundedRect(cr, 30, 24, 182, 24, 4);
  SetColour(cr, {120, 80, 30});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // The rolled ends sit at x 26 and 214, just outside the scroll's body from 30 to 212. They are
  // circles of radius 13 squeezed to 0.55 across.
  for (double x : {26.0, 214.0}) {
    cairo_save(cr);
    cairo_translate(cr, x, 36);
    cairo_scale(cr, 0.55, 1);
    cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
    cairo_restore(cr);
    FillStroke(cr, {226, 196, 136}, {120, 80, 30}, 1.2);
  }
}

void Panel(cairo_t* cr, int area) {
  struct Palette {
    Rgb board, boardDark, tile, tileDark;
  };
  const Palette palettes[4] = {
      {{58, 120, 50}, {30, 70, 28}, {196, 232, 170}, {100, 170, 80}},
      {{92, 110, 50}, {48, 70, 40}, {196, 220, 190}, {70, 150, 140}},
      {{190, 120, 50}, {120, 70, 20}, {252, 232, 170}, {224, 180, 80}},
      {{90, 150, 200}, {40, 90, 140}, {236, 246, 252}, {150, 200, 230}},
  };
  // area must be 1 to 4, since it picks one of the four palettes by area - 1.
  const Palette& p = palettes[area - 1];
  RoundedRect(cr, 0.8, 0.8, 238.4, 129.4, 8);
  FillGradient(cr, 0, p.board, 131, p.boardDark);
  RoundedRect(cr, 0.8, 0.8, 238.4, 129.4, 8);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  const double x0[4] = {9, 65, 121, 177};
  const double widths[4] = {52, 51, 52, 52};
  for (int k = 0; k < 8; ++k) {
    // Eight tiles form four columns by two rows. Rows start at y 4 and 64 and are 60 high, ending
    // at 124 within the 131-high panel. Column k % 4 gives the x and width, and k / 4 gives the
    // row.
    const double x = x0[k % 4], y = 4 + (k / 4) * 60, w = widths[k % 4], h = 60;
    // Only the last tile, bottom right, is the boss tile. It gets a red gradient and a face
    // instead of a number.
    const bool boss = k == 7;
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 6);
    // Each tile's gradient runs over that tile's own height, so every tile shades the same way.
    if (boss) FillGradient(cr, y, {240, 120, 100}, y + h, {150, 30, 30});
    else FillGradient(cr, y, p.tile, y + h, p.tileDark);
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 6);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const double cx = x + w / 2;
    if (boss) {
      // A horned guardian's face.
      cairo_move_to(cr, cx - 12, y + 22);
      cairo_line_to(cr, cx - 16, y + 8);
      cairo_line_to(cr, cx - 6, y + 17);
      cairo_move_to(cr, cx + 12, y + 22);
      cairo_line_to(cr, cx + 16, y + 8);
      cairo_line_to(cr, cx + 6, y + 17);
      FillStroke(cr, {250, 240, 220}, kInk, 1);
      cairo_arc(cr, cx, y + 27, 12, 0, 2 * M_PI);
      FillStroke(cr, {120, 60, 160}, kInk, 1.2);
      for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * 5, y + 25, 3, 0, 2 * M_PI);
        FillStroke(cr, {255, 240, 80}, kInk, 0.8);
      }
      cairo_move_to(cr, cx - 6, y + 33);
      cairo_line_to(cr, cx + 6, y + 33);
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      SelectFont(cr, Font::SansBold, 12);
      Text(cr, "BOSS", cx, y + 53, Align::Centre, {255, 240, 120}, w - 8, 1.2, kInk);
    } else {
      // The area's emblem above the round number.
      const double ey = y + 20;
      switch (area) {
        case 1: SmallTree(cr, cx + 6, ey + 2); break;
        case 2:
          Reed(cr, cx + 3, ey + 4);
          Reed(cr, cx + 8, ey + 3);
          break;
        case 3:
          cairo_move_to(cr, cx + 6, ey - 6);
          cairo_line_to(cr, cx + 6, ey + 5);
          SetColour(cr, {170, 120, 40});
          cairo_set_line_width(cr, 1.2);
          cairo_stroke(cr);
          for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx + 6, ey - 5 + i * 3);
            cairo_scale(cr, 1, 1.6);
            cairo_arc(cr, -1.5, 0, 1.3, 0, 2 * M_PI);
            cairo_arc(cr, 1.5, 0, 1.3, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColour(cr, {230, 170, 40});
            cairo_fill(cr);
          }
          break;
        default:
          for (int i = 0; i < 3; ++i) {
            // Three lines through one point, each turned 60 degrees from the last, make a
            // six-pointed figure.
            const double a = i * M_PI / 3;
            cairo_move_to(cr, cx + 6 - 5 * std::cos(a), ey - 5 * std::sin(a));
            cairo_line_to(cr, cx + 6 + 5 * std::cos(a), ey + 5 * std::sin(a));
          }
          SetColour(cr, {60, 120, 200});
          cairo_set_line_width(cr, 1.6);
          cairo_stroke(cr);
          break;
      }
      // Numbering runs on across areas, seven to each. Area 1 holds 1 to 7, and area 3's first
      // tile (k = 0) shows 7 × 2 + 0 + 1 = 15. The boss tile, k = 7, takes no number.
      const int round = 7 * (area - 1) + k + 1;
      SelectFont(cr, Font::SansBold, 22);
      Text(cr, std::to_string(round), cx, y + 52, Align::Centre, kWhite, w - 8, 1.8, kInk);
    }
  }
}

}  // namespace

void AddMapPictures(std::vector<Picture>& out, std::vector<BesideFile>& files) {
  files.push_back({"map", 240, 240, "area map: the island with forest, swamp, countryside and frozen land", AreaMap});
  out.push_back({1417, 1418, 40, 240, false, {}, "sea band left of the map", [](cairo_t* cr) {
                   // The left band is 40 wide. Shifting by 40 maps map x -40 to 0 onto the
                   // picture's 0 to 40, so its waves continue those of the map.
                   cairo_translate(cr, 40, 0);
                   Sea(cr, -40, 0, 0, 240);
                 }});
  out.push_back({1419, 1420, 40, 240, false, {}, "sea band right of the map", [](cairo_t* cr) {
                   // Shifting left by 240 puts map x 240 to 280 at the picture's 0 to 40, just
                   // right of the map.
                   cairo_translate(cr, -240, 0);
                   Sea(cr, 240, 0, 280, 240);
                 }});
  out.push_back({1423, 1416, 240, 40, false, {}, "sea band above the map", [](cairo_t* cr) {
                   cairo_translate(cr, 0, 40);
                   Sea(cr, 0, -40, 240, 0);
                 }});
  out.push_back({1421, 1422, 240, 40, false, {}, "sea band below the map", [](cairo_t* cr) {
                   cairo_translate(cr, 0, -240);
                   Sea(cr, 0, 240, 240, 280);
                 }});
  // The frame is 320x320 with the map's origin placed at (40, 40). The sea is drawn from -40 to
  // 280 in map coordinates, filling the whole screen with the same waves as the bands.
  out.push_back({1424, 0, 320, 320, true, kMapFrameKey, "sea frame around the map on the 320x320 screen",
                 [](cairo_t* cr) {
                   cairo_save(cr);
                   cairo_translate(cr, 40, 40);
                   Sea(cr, -40, -40, 280, 280);
                   cairo_restore(cr);
                   // A rope border round the edge of the screen.
                   cairo_rectangle(cr, 2.5, 2.5, 315, 315);
                   SetColour(cr, {150, 104, 52});
                   cairo_set_line_width(cr, 5);
                   cairo_stroke(cr);
                   cairo_rectangle(cr, 2.5, 2.5, 315, 315);
                   const double dash[] = {3, 3};
                   cairo_set_dash(cr, dash, 2, 0);
                   SetColour(cr, {220, 180, 110});
                   cairo_set_line_width(cr, 2);
                   cairo_stroke(cr);
                   // The dash is switched off before the clear, so the clear uses a plain path.
                   cairo_set_dash(cr, nullptr, 0, 0);
                   // The map picture lies over the middle.
                   cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                   cairo_rectangle(cr, 40, 40, 240, 240);
                   cairo_fill(cr);
                 }});
  for (int area = 1; area <= 4; ++area) {
    // Each panel file is 240x131 to match the board Panel draws, which ends at 0.8 + 129.4 =
    // 130.2. The lambda copies area, so each of the four files draws its own area.
    BesideFile panel{"map2_" + std::to_string(area), 240, 131,
                     "round chooser of area " + std::to_string(area) + ": seven rounds and the boss",
                     [area](cairo_t* cr) { Panel(cr, area); }};
    // keyed and key are set after construction, since the brace form used here does not take them.
    panel.keyed = true;
    panel.key = kIconKey;
    files.push_back(panel);
  }
  out.push_back({820, 821, 13, 13, true, kIconKey, "round marker: locked (closed padlock)",
                 [](cairo_t* cr) { Padlock(cr, 1, 1, 11, false); }});
  out.push_back({822, 823, 13, 13, true, kIconKey, "round marker: open (open padlock)",
                 [](cairo_t* cr) { Padlock(cr, 1, 1, 11, true); }});
  out.push_back({824, 819, 13, 13, true, kIconKey, "round marker: completed (flag)",
                 [](cairo_t* cr) { Flag(cr, 0, 0, 13); }});
}

}  // namespace artgen::ui
