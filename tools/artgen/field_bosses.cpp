// The four landmarks that guard the boss rounds, each in three frames: at
// rest, throwing a rock and flinching when hit.
#include <string>
#include <tuple>
#include <utility>

#include "tools/artgen/field_draw.h"

namespace artgen::field {
namespace {

// The order of these values matters: AddBosses turns its loop index 0, 1, 2 into a Frame and uses
// the same index for the id pair and the kFrames label, so kRest, kThrow and kHit must stay in
// step with "at rest", "throwing" and "hit".
enum Frame { kRest, kThrow, kHit };

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{20, 14, 10};

// In the hit frame the eye is a chevron whose point is on the right, at (x + 0.2r, y), and whose
// arms run back to x - r. Callers mirror it with a negative x scale so that the two eyes point
// toward each other. In other frames `look` moves the pupil sideways by 0.4r per unit; for
// example, look 1 with r 3.5 shifts it 1.4 units right.
void Eye(cairo_t* cr, double x, double y, double r, Frame f, Rgb ink, double look = 0.0) {
  if (f == kHit) {
    // Squeezed shut.
    cairo_save(cr);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Set(cr, ink);
    cairo_move_to(cr, x - r, y - r * 0.6);
    cairo_line_to(cr, x + r * 0.2, y);
    cairo_line_to(cr, x - r, y + r * 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  Ellipse(cr, x, y, r, r * 1.15);
  Outlined(cr, kWhite, ink, 0.8);
  Circle(cr, x + look * r * 0.4, y + r * 0.2, r * 0.5);
  Set(cr, kBlack);
  cairo_fill(cr);
  // The 1x1 glint sits up-left of the pupil. Its corner is rounded to a whole unit so it covers
  // exactly one pixel at scale 1 and exactly 2x2 pixels at scale 2.
  FillRect(cr, std::round(x + look * r * 0.4 - r * 0.35), std::round(y - r * 0.2), 1, 1, kWhite);
}

void Brow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb ink) { Line(cr, x0, y0, x1, y1, ink, 1.8); }

void Star(cairo_t* cr, double x, double y, double r, Rgb c, Rgb ink) {
  // A new sub-path keeps the star from joining the current point of any path already open on the
  // context.
  cairo_new_sub_path(cr);
  // Ten vertices start at the top (-90 degrees) and step 36 degrees, alternating between the outer
  // radius and 0.45 of it. For r 4 the inner points lie at radius 1.8.
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    double px = x + rr * std::cos(a), py = y + rr * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  Outlined(cr, c, ink, 0.7);
}

void HeldRock(cairo_t* cr, double x, double y, double r, Rgb stone, Rgb ink) {
  Circle(cr, x, y, r);
  Outlined(cr, stone, ink, 1.0);
  // The highlight circle has 0.3 of the rock's radius and is offset 0.35r up and left. For r 4.5
  // that is a circle of radius 1.35 at (x - 1.575, y - 1.575).
  Circle(cr, x - r * 0.35, y - r * 0.35, r * 0.3);
  Set(cr, Light(stone, 0.45));
  cairo_fill(cr);
}

// ---- the forest: an old tree come alive

void TreeBoss(cairo_t* cr, Frame f) {
  const Rgb ink{22, 40, 16};
  const Rgb bark{116, 78, 42};
  // The hit frame pales the foliage, in the same way the other bosses lighten their fur or body
  // colour when hit.
  const Rgb leaf = f == kHit ? Rgb{120, 170, 60} : Rgb{46, 130, 48};
  // Roots over the bottom row.
  Poly(cr, {18, 50, 8, 55, 22, 53, 30, 48, 40, 54, 50, 48, 58, 53, 72, 55, 62, 50, 56, 42, 24, 42});
  Outlined(cr, Dark(bark, 0.1), ink, 1.0);
  // Branch arms.
  if (f == kThrow) {
    // When throwing, the raised right arm is finished before the rock is drawn, so the rock lies
    // over the arm's tip at (71, 6). The left arm then goes to the Outlined call after this branch
    // on its own.
    Poly(cr, {56, 30, 66, 20, 70, 6, 74, 8, 70, 22, 60, 36});
    Outlined(cr, bark, ink, 1.0);
    HeldRock(cr, 71, 6, 4.5, Rgb{150, 146, 136}, ink);
    Poly(cr, {24, 30, 12, 36, 4, 44, 8, 46, 14, 40, 24, 36});
  } else if (f == kHit) {
    Poly(cr, {56, 28, 68, 22, 76, 14, 78, 17, 70, 26, 58, 34});
    Poly(cr, {24, 28, 12, 22, 4, 14, 2, 17, 10, 26, 22, 34});
  } else {
    Poly(cr, {56, 30, 68, 36, 74, 46, 70, 47, 64, 40, 56, 36});
    Poly(cr, {24, 30, 12, 36, 6, 46, 10, 47, 16, 40, 24, 36});
  }
  Outlined(cr, bark, ink, 1.0);
  // Trunk.
  cairo_move_to(cr, 22, 50);
  cairo_curve_to(cr, 25, 40, 22, 24, 24, 14);
  cairo_line_to(cr, 56, 14);
  cairo_curve_to(cr, 58, 24, 55, 40, 58, 50);
  cairo_close_path(cr);
  Outlined(cr, bark, ink, 1.0);
  for (double x : {28.0, 50.0}) Line(cr, x, 22, x + 1, 46, Dark(bark, 0.25), 1.0);
  // Crown.
  const double puffs[][3] = {{16, 14, 10}, {30, 9, 9}, {44, 7, 9}, {58, 10, 9}, {66, 17, 8}, {40, 17, 12}};
  for (auto& p : puffs) Circle(cr, p[0], p[1], p[2]);
  Outlined(cr, leaf, ink, 1.0);
  for (auto& p : puffs) {
    Circle(cr, p[0] - p[2] * 0.35, p[1] - p[2] * 0.35, p[2] * 0.35);
    Set(cr, Light(leaf, 0.25));
    cairo_fill(cr);
  }
  // Face.
  Eye(cr, 33, 29, 3.5, f, ink, f == kThrow ? 1 : 0);
  Eye(cr, 47, 29, 3.5, f, ink, f == kThrow ? 1 : 0);
  if (f != kHit) {
    Brow(cr, 28, 23, 36, 26, ink);
    Brow(cr, 52, 23, 44, 26, ink);
  }
  // The resting mouth is a zigzag shape. The other frames use an open ellipse, 6 by 4 when
  // throwing and 4 by 3 when hit, and every mouth shares the Outlined call that follows.
  if (f == kRest) {
    Poly(cr, {33, 39, 37, 37, 40, 39, 43, 37, 47, 39, 45, 41, 35, 41});
  } else {
    Ellipse(cr, 40, 40, f == kThrow ? 6 : 4, f == kThrow ? 4 : 3);
  }
  Outlined(cr, Rgb{50, 20, 10}, ink, 0.8);
  if (f == kThrow) {
    Poly(cr, {36, 37, 38, 39.5, 40, 37});
    Poly(cr, {40, 37, 42, 39.5, 44, 37});
    Set(cr, kWhite);
    cairo_fill(cr);
  }
  if (f == kHit) {
    Star(cr, 10, 30, 4, Rgb{255, 230, 60}, ink);
    Star(cr, 70, 32, 3.5, Rgb{255, 230, 60}, ink);
    // The three small ellipses in the hit frame are leaves shaken loose, in the hit leaf colour.
    for (auto& p : {std::pair{6.0, 4.0}, {74.0, 4.0}, {4.0, 22.0}}) {
      Ellipse(cr, p.first, p.second, 2.5, 1.5);
      Outlined(cr, Rgb{120, 170, 60}, ink, 0.6);
    }
  }
}

// ---- the swamp: a great bat

void Wing(cairo_t* cr, double side, double lift) {
  // side -1 left, +1 right; lift raises the tip.
  double cx = 36;
  // X mirrors a horizontal offset about the centre line x = 36, so side -1 draws the left wing as
  // an exact reflection of the right.
  auto X = [&](double dx) { return cx + side * dx; };
  cairo_move_to(cr, X(8), 22);
  // The lift is multiplied more strongly toward the tip (1, 1.5, 1.6), so the tip moves most. With
  // lift 3 (throw) the tip y is 6 - 4.8 = 1.2, and with lift -6 (hit) it drops to 15.6.
  cairo_curve_to(cr, X(16), 14 - lift, X(26), 8 - lift * 1.5, X(34), 6 - lift * 1.6);
  cairo_line_to(cr, X(34.5), 14 - lift);
  cairo_curve_to(cr, X(33), 22 - lift * 0.6, X(30), 26 - lift * 0.4, X(33), 34 - lift * 0.2);
  cairo_curve_to(cr, X(28), 31, X(24), 32, X(22), 38);
  cairo_curve_to(cr, X(19), 34, X(14), 34, X(11), 40);
  cairo_curve_to(cr, X(10), 34, X(9), 32, X(6), 34);
  cairo_close_path(cr);
}

void BatBoss(cairo_t* cr, Frame f) {
  const Rgb ink{24, 14, 30};
  const Rgb fur = f == kHit ? Rgb{150, 110, 170} : Rgb{96, 66, 116};
  const Rgb membrane = f == kHit ? Rgb{190, 140, 200} : Rgb{140, 96, 156};
  double lift = f == kThrow ? 3 : f == kHit ? -6 : 0;
  // Both wing paths are added before one Outlined call, so the membranes are filled and outlined
  // together.
  Wing(cr, -1, lift);
  Wing(cr, 1, lift);
  Outlined(cr, membrane, ink, 1.0);
  for (double side : {-1.0, 1.0}) {
    // The first finger bone ends at the same point as Wing's tip, X(34) and 6 - lift * 1.6, so it
    // keeps following the tip as the lift changes.
    Line(cr, 36 + side * 8, 22, 36 + side * 34, 6 - lift * 1.6, Dark(membrane, 0.3), 1.0);
    Line(cr, 36 + side * 12, 22, 36 + side * 22, 38, Dark(membrane, 0.3), 1.0);
    Line(cr, 36 + side * 10, 22, 36 + side * 11, 40, Dark(membrane, 0.3), 1.0);
  }
  // Feet, body, head and ears.
  for (double side : {-1.0, 1.0}) {
    // The feet are drawn before the body so the body ellipse covers their tops.
    RoundRect(cr, 36 + side * 5 - 2, 45, 4, 8, 1.5);
    Outlined(cr, Rgb{60, 40, 70}, ink, 0.8);
  }
  Ellipse(cr, 36, 34, 11, 14);
  Outlined(cr, fur, ink, 1.0);
  Ellipse(cr, 36, 38, 7, 8);
  Set(cr, Light(fur, 0.2));
  cairo_fill(cr);
  Poly(cr, {26, 16, 27, 2, 33, 12, 39, 12, 45, 2, 46, 16});
  Outlined(cr, fur, ink, 1.0);
  Poly(cr, {28, 12, 28.5, 6, 31, 11});
  Poly(cr, {44, 12, 43.5, 6, 41, 11});
  Set(cr, Rgb{220, 140, 170});
  cairo_fill(cr);
  // The head is drawn after the ears so that it hides the ears' bases.
  Ellipse(cr, 36, 19, 10, 8);
  Outlined(cr, fur, ink, 1.0);
  if (f == kHit) {
    Eye(cr, 32, 17, 2.8, f, ink);
    // The right hit eye is drawn at the origin of a frame flipped about x = 40, so its chevron
    // points left, toward the nose.
    cairo_save(cr);
    cairo_translate(cr, 40, 17);
    cairo_scale(cr, -1, 1);
    Eye(cr, 0, 0, 2.8, f, ink);
    cairo_restore(cr);
  } else {
    for (double x : {32.0, 40.0}) {
      Ellipse(cr, x, 17, 2.8, 3.0);
      Outlined(cr, Rgb{255, 220, 40}, ink, 0.8);
      // The slit's left edge is round(x) - 0.5; for x = 32 it spans 31.5 to 32.5.
      FillRect(cr, std::round(x) - 0.5, 15.5, 1, 3, Rgb{160, 20, 20});
    }
    Brow(cr, 28, 12.5, 34, 14.5, ink);
    Brow(cr, 44, 12.5, 38, 14.5, ink);
  }
  // Mouth and fangs.
  if (f == kThrow) {
    Ellipse(cr, 36, 23.5, 4, 2.5);
    Outlined(cr, Rgb{120, 20, 30}, ink, 0.8);
  } else {
    Line(cr, 32, 22.5, 40, 22.5, ink, 1.0);
  }
  // The fangs are drawn after the mouth in every frame so they lie on top of it.
  Poly(cr, {33, 22, 34.5, 22, 33.8, 25});
  Poly(cr, {37.5, 22, 39, 22, 38.2, 25});
  Set(cr, kWhite);
  cairo_fill(cr);
  if (f == kThrow) HeldRock(cr, 36, 49, 4, Rgb{110, 104, 80}, ink);
  if (f == kHit) {
    Star(cr, 22, 8, 3.5, Rgb{255, 230, 60}, ink);
    Star(cr, 50, 8, 3.5, Rgb{255, 230, 60}, ink);
  }
}

// ---- the countryside: a scarecrow with a pumpkin head

void ScarecrowBoss(cairo_t* cr, Frame f) {
  const Rgb ink{56, 30, 12};
  const Rgb wood{130, 86, 44};
  const Rgb straw{240, 200, 80};
  const Rgb shirt = f == kHit ? Rgb{230, 120, 110} : Rgb{190, 50, 40};
  const Rgb pumpkin = f == kHit ? Rgb{255, 170, 80} : Rgb{240, 130, 20};
  double tilt = f == kHit ? 0.15 : 0.0;
  // The translate, rotate, translate sequence turns the whole figure by `tilt` radians about (32,
  // 62), near the pole's foot. The restore comes before the stars so the hit effects stay upright.
  cairo_save(cr);
  cairo_translate(cr, 32, 62);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -32, -62);
  // Pole.
  RoundRect(cr, 29.5, 30, 5, 33, 1);
  Outlined(cr, wood, ink, 1.0);
  // Arms: a cross-bar with straw hands.
  double ry = f == kThrow ? -14 : 0;
  Poly(cr, {6, 24, 32, 24, 32, 29, 6, 29});
  Outlined(cr, wood, ink, 1.0);
  Poly(cr, {32, 24, 56, 24 + ry, 58, 28 + ry, 32, 29});
  Outlined(cr, wood, ink, 1.0);
  // `dir` flips the straw hand so it fans outward. The left hand at x 4 points left and the right
  // hand points right.
  for (auto [hx, hy, dir] : {std::tuple{4.0, 26.5, -1.0}, std::tuple{59.0, 26.0 + ry, 1.0}}) {
    Poly(cr, {hx - dir * 2, hy - 3, hx + dir * 3, hy - 5, hx + dir * 4, hy, hx + dir * 3, hy + 5, hx - dir * 2, hy + 3});
    Outlined(cr, straw, ink, 0.8);
  }
  if (f == kThrow) HeldRock(cr, 60, 6, 4.5, Rgb{176, 160, 140}, ink);
  // Shirt with a patch, and straw at the waist.
  Poly(cr, {18, 24, 46, 24, 44, 46, 20, 46});
  Outlined(cr, shirt, ink, 1.0);
  // The plaid's horizontal bands fall at y 27, 32, 37 and 42, and its vertical bands at x 24, 30,
  // 36 and 42.
  for (double y = 27; y < 46; y += 5) FillRect(cr, 20, y, 25, 1, Dark(shirt, 0.25));
  for (double x = 24; x < 44; x += 6) FillRect(cr, x, 25, 1, 21, Dark(shirt, 0.25));
  RoundRect(cr, 35, 33, 6, 6, 0.5);
  Outlined(cr, Rgb{70, 110, 190}, ink, 0.6);
  Poly(cr, {20, 45, 23, 52, 26, 46, 29, 53, 32, 46, 35, 53, 38, 46, 41, 52, 44, 45});
  Outlined(cr, straw, ink, 0.8);
  // Pumpkin head and hat.
  Ellipse(cr, 27, 14, 7, 8.5);
  Ellipse(cr, 37, 14, 7, 8.5);
  Ellipse(cr, 32, 14, 8, 9);
  Outlined(cr, pumpkin, ink, 1.0);
  Line(cr, 28, 8, 28, 20, Dark(pumpkin, 0.2), 0.8);
  Line(cr, 36, 8, 36, 20, Dark(pumpkin, 0.2), 0.8);
  Rgb glow{255, 230, 90};
  Rgb hole{70, 30, 10};
  // The hit eyes use the carved-hole colour as ink and are mirrored about x = 36, in the same way
  // as the bat's eyes.
  if (f == kHit) {
    Eye(cr, 28, 12, 2.5, f, hole);
    cairo_save(cr);
    cairo_translate(cr, 36, 12);
    cairo_scale(cr, -1, 1);
    Eye(cr, 0, 0, 2.5, f, hole);
    cairo_restore(cr);
  } else {
    Poly(cr, {25, 14, 28, 9, 31, 14});
    Poly(cr, {33, 14, 36, 9, 39, 14});
    Outlined(cr, f == kThrow ? glow : Rgb{250, 200, 60}, hole, 0.6);
  }
  Poly(cr, {25, 17, 27, 19, 29, 17.5, 32, 20, 35, 17.5, 37, 19, 39, 17, 37, 21.5, 27, 21.5});
  Outlined(cr, f == kThrow ? glow : Rgb{250, 200, 60}, hole, 0.6);
  // The hat's top reaches y = -2, above the picture's top edge.
  Poly(cr, {20, 6, 44, 6, 40, 4, 37, -2, 27, -2, 24, 4});
  Outlined(cr, Rgb{150, 110, 60}, ink, 1.0);
  FillRect(cr, 25, 3, 14, 1.5, Rgb{90, 60, 40});
  cairo_restore(cr);
  if (f == kHit) {
    Star(cr, 8, 10, 4, Rgb{255, 230, 60}, ink);
    Star(cr, 54, 44, 3.5, Rgb{255, 230, 60}, ink);
    for (auto [x, y] : {std::pair{10.0, 40.0}, {52.0, 14.0}, {14.0, 52.0}}) Line(cr, x, y, x + 3, y - 2, straw, 1.0);
  }
}

// ---- the frozen land: a yeti

void YetiBoss(cairo_t* cr, Frame f) {
  const Rgb ink{24, 44, 80};
  const Rgb fur = f == kHit ? Rgb{255, 236, 236} : Rgb{238, 244, 252};
  const Rgb shade{190, 210, 232};
  const Rgb face{110, 160, 210};
  // Arms.
  if (f == kThrow) {
    for (double side : {-1.0, 1.0}) {
      Poly(cr, {32 + side * 14, 30, 32 + side * 22, 18, 32 + side * 18, 6, 32 + side * 12, 8, 32 + side * 14, 18,
                32 + side * 8, 28});
      Outlined(cr, fur, ink, 1.0);
    }
    // When throwing, both arms are raised and the rock is held overhead between them. The 2x2
    // white square adds a glint to the rock.
    HeldRock(cr, 32, 5, 6, Rgb{180, 220, 245}, ink);
    FillRect(cr, 29, 2, 2, 2, kWhite);
  } else {
    // A negative drop raises the hanging arms and their palms, so the hit frame throws both arms
    // up by 8 units.
    double drop = f == kHit ? -8 : 0;
    for (double side : {-1.0, 1.0}) {
      Poly(cr, {32 + side * 14, 30, 32 + side * 28, 40 + drop, 32 + side * 29, 52 + drop, 32 + side * 22,
                54 + drop, 32 + side * 21, 44 + drop, 32 + side * 11, 38});
      Outlined(cr, fur, ink, 1.0);
      Ellipse(cr, 32 + side * 25.5, 53 + drop, 3.5, 2.5);
      Outlined(cr, face, ink, 0.8);
    }
  }
  // Feet and body.
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, 32 + side * 9, 67, 7, 4);
    Outlined(cr, face, ink, 1.0);
  }
  cairo_move_to(cr, 14, 64);
  cairo_curve_to(cr, 8, 44, 12, 24, 32, 22);
  cairo_curve_to(cr, 52, 24, 56, 44, 50, 64);
  cairo_close_path(cr);
  Outlined(cr, fur, ink, 1.0);
  Ellipse(cr, 32, 48, 10, 12);
  Set(cr, shade);
  cairo_fill(cr);
  // Fur tufts along the sides.
  for (double y = 32; y < 62; y += 6) {
    FillRect(cr, 16, y, 3, 1, shade);
    FillRect(cr, 45, y + 3, 3, 1, shade);
  }
  // Head.
  Circle(cr, 32, 22, 12);
  Outlined(cr, fur, ink, 1.0);
  // The ears are drawn after the head circle, so they lie over its outline.
  Poly(cr, {22, 14, 24, 6, 28, 12});
  Poly(cr, {42, 14, 40, 6, 36, 12});
  Outlined(cr, fur, ink, 1.0);
  Ellipse(cr, 32, 25, 8, 7);
  Outlined(cr, face, ink, 0.8);
  Eye(cr, 28.5, 23, 2.6, f, ink, f == kThrow ? 0 : 0);
  cairo_save(cr);
  // The right eye is mirrored about x = 35.5, three units right of centre, just as the left eye
  // sits at 28.5.
  cairo_translate(cr, 35.5, 23);
  cairo_scale(cr, -1, 1);
  Eye(cr, 0, 0, 2.6, f, ink);
  cairo_restore(cr);
  if (f != kHit) {
    Brow(cr, 25, 18.5, 30.5, 20.5, ink);
    Brow(cr, 39, 18.5, 33.5, 20.5, ink);
  }
  if (f == kThrow) {
    Ellipse(cr, 32, 29, 4, 2.6);
    Outlined(cr, Rgb{140, 30, 50}, ink, 0.7);
  } else {
    Line(cr, 29, 29, 35, 29, ink, 1.0);
  }
  Poly(cr, {29.5, 28.5, 31, 28.5, 30.2, 31});
  Poly(cr, {33, 28.5, 34.5, 28.5, 33.8, 31});
  Set(cr, kWhite);
  cairo_fill(cr);
  if (f == kHit) {
    Star(cr, 10, 10, 4, Rgb{255, 230, 60}, ink);
    Star(cr, 54, 12, 3.5, Rgb{255, 230, 60}, ink);
    for (auto [x, y] : {std::pair{6.0, 30.0}, {58.0, 30.0}, {8.0, 48.0}}) {
      Circle(cr, x, y, 2);
      Outlined(cr, kWhite, ink, 0.6);
    }
  }
}

}  // namespace

void AddBosses(std::vector<Picture>& out) {
  // Each boss has three frames. ids[k] is the pair of resource ids for frame k, passed in that
  // order to Sprite.
  struct BossDef {
    int ids[3][2];
    int w, h;
    Rgb key;
    const char* what;
    void (*draw)(cairo_t*, Frame);
  };
  static const BossDef kBosses[4] = {
      {{{1442, 1440}, {1443, 1441}, {1444, 1439}}, 80, 56, kForestKey, "forest landmark, a living tree", TreeBoss},
      {{{1450, 1451}, {1452, 1453}, {1454, 1449}}, 72, 56, kSwampKey, "swamp landmark, a great bat", BatBoss},
      {{{1464, 1465}, {1466, 1467}, {1468, 1463}}, 64, 64, kCountryKey, "countryside landmark, a scarecrow",
       ScarecrowBoss},
      {{{1476, 1477}, {1478, 1479}, {1480, 1475}}, 64, 72, kFrozenKey, "frozen-land landmark, a yeti", YetiBoss},
  };
  static const char* const kFrames[3] = {"at rest", "throwing", "hit"};
  // This produces twelve pictures, grouped by boss with the frames in Frame order. Each label
  // joins the boss description and the frame name, for example "swamp landmark, a great bat, hit".
  for (const BossDef& b : kBosses) {
    for (int k = 0; k < 3; ++k) {
      // The function pointer and the frame are copied into locals and captured by value, so each
      // stored DrawFn keeps its own frame after the loop moves on.
      auto draw = b.draw;
      Frame frame = Frame(k);
      out.push_back(Sprite(b.ids[k][0], b.ids[k][1], b.w, b.h, b.key, std::string(b.what) + ", " + kFrames[k],
                           [draw, frame](cairo_t* cr) { draw(cr, frame); }));
    }
  }
}

}  // namespace artgen::field
