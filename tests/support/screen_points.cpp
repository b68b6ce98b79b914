#include "tests/support/screen_points.h"

#include "screens/screens.h"

namespace test {

namespace {

std::string Command(const char* command, Point device) {
  return std::string(command) + " " + std::to_string(device.x) + " " + std::to_string(device.y) + "\n";
}

constexpr int MenuTitleWidth = 199, MenuTitleHeight = 102;
constexpr int ListRowPitch = 20;

}  // namespace

int SettingsRowShift(const ScreenShape& shape) {
  switch (shape.mode) {
    case Display320x240:
    case Display640x480:
    case Display240x240:
    case Display480x480: return 5;
    default: return 0;
  }
}

Point OnScreen(const ScreenShape& shape, Point logical) {
  return {(logical.x + shape.offsetX) * shape.factor, (logical.y + shape.offsetY) * shape.factor};
}

Point OnOverlay(const ScreenShape& shape, Point logical) {
  return {logical.x * shape.factor, logical.y * shape.factor};
}

std::string TapScreen(const ScreenShape& shape, Point logical) { return Command("tap", OnScreen(shape, logical)); }

std::string TapOverlay(const ScreenShape& shape, Point logical) { return Command("tap", OnOverlay(shape, logical)); }

std::string StylusScreen(const char* command, const ScreenShape& shape, Point logical) {
  return Command(command, OnScreen(shape, logical));
}

Point MenuButton(const ScreenShape& shape, int item) {
  return {shape.menuButtons.x + MenuButtonWidth / 2,
          shape.menuButtons.y + (item - 1) * MenuButtonPitch + MenuButtonHeight / 2};
}

Point MenuTitlePicture(const ScreenShape& shape) {
  return {shape.menuTitle.x + MenuTitleWidth / 2, shape.menuTitle.y + MenuTitleHeight / 2};
}

Point LanguagePickRow(const ScreenShape& shape, int language) {
  return {shape.languagePicture.x + 100, shape.languagePicture.y + 24 * language + 12};
}

Point SettingsPoints::listRow(int row) const { return {combo.x, listTop + ListRowPitch * row + 13}; }

SettingsPoints SettingsLayout(const ScreenShape& shape) {
  const int v = SettingsRowShift(shape);
  SettingsPoints p{};
  p.back = {226, 13};
  p.useKeys = {139, 62 - v};
  p.help = {24, 62 - v};
  for (int i = 0; i < 3; ++i) p.speed[i] = {65, 126 + 22 * i - 4 * v};
  p.mute = {185, 260 - 11 * v};
  p.combo = {175, 121 - 4 * v};
  p.musicY = 237 - 11 * v;
  p.soundY = 291 - 13 * v;
  p.sliderZeroX = 62;
  p.listTop = 116 - 4 * v;
  return p;
}

}  // namespace test
