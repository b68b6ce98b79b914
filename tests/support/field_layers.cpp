/*
 * Supports the gameplay tests: it sets the screen mode and scale globals, points the field DC
 * globals at memory canvases, reads bitmaps and canvases back as pixel arrays, and writes a snake
 * straight into GameStatus. SnakeLayers paints a ground whose colours encode their own position
 * and a sheet whose colours encode sheet coordinates. After gameplay code draws into the buffer,
 * SeenSprites decodes each pixel back to the sprite and place that drew it. SnakeLayers saves
 * ScreenMode and the scales on construction and restores them on destruction.
 */
#include "tests/support/field_layers.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/bitmap_slots.h"
#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/sound.h"
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/gdi_internal.h"
#include "render/render.h"
#include "render/snake_atlas.h"
#include "tests/support/game_assets.h"

namespace test {

namespace {

// This slot's width tells which screen class the loaded bitmap table belongs to.
constexpr int ForestGroundSlot = 18;

bool LargeClass(int mode) { return mode == Display480x640 || mode == Display640x480 || mode == Display480x480; }
// The 320x320 screen shows the field doubled too.
bool IsDoubleField(int mode) { return LargeClass(mode) || mode == Display320x320; }

}  // namespace

namespace {
struct Extent {
  int cx, cy;
};
Extent SlotSize(int slot) {
  BITMAP bm{};
  if (!BitmapTable[slot] || GetObjectW(BitmapTable[slot], sizeof(BITMAP), &bm) == 0) return Extent{0, 0};
  return Extent{bm.bmWidth, bm.bmHeight};
}
}  // namespace

void UseModeWithBitmaps(int mode) {
  ScreenMode = mode;
  ScaleX = ScaleY = LargeClass(mode) ? 2.0 : 1.0;
  // The field pictures are the 480-class ones wherever the field is double.
  const int groundWidth = IsDoubleField(mode) ? 288 : 144;
  // 144 pixels wide means a single-field table and 288 a doubled one; when the probe already has
  // the wanted width, the reload is skipped.
  if (SlotSize(ForestGroundSlot).cx == groundWidth) return;
  LoadGameAssets();
}

// Both layers are 144 by 128 times the field factor and start as one fill colour.
FieldLayers::FieldLayers(COLORREF fill)
    : factor(FieldFactor()),
      buffer(144 * factor, 128 * factor, fill),
      background(144 * factor, 128 * factor, fill) {
  FieldBufferDC = buffer.dc;
  FieldBackgroundDC = background.dc;
}

FieldLayers::~FieldLayers() {
  // Clears a global only while it still names this instance's DC, leaving one set later by other
  // code untouched.
  if (FieldBufferDC == buffer.dc) FieldBufferDC = nullptr;
  if (FieldBackgroundDC == background.dc) FieldBackgroundDC = nullptr;
}

// Reads row by row into a flat array, the order Picture::At indexes by.
Picture ReadPicture(HDC dc, int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.pixels.push_back(GetPixel(dc, x, y));
  return p;
}

Picture SlotPicture(int slot) {
  const Extent size = SlotSize(slot);
  if (size.cx == 0) return Picture{};
  HDC dc = CreateCompatibleDC(nullptr);
  // The bitmap is selected into a temporary DC to be read, and the previous object is put back
  // before the DC is deleted.
  HGDIOBJ old = SelectObject(dc, BitmapTable[slot]);
  Picture p = ReadPicture(dc, size.cx, size.cy);
  SelectObject(dc, old);
  DeleteDC(dc);
  return p;
}

Picture CanvasPicture(const Canvas& canvas) { return ReadPicture(canvas.dc, canvas.width, canvas.height); }

bool WriteCanvasPng(const Canvas& canvas, const std::string& path) {
  const plat::Surface* surface = plat::DcSurface(canvas.dc);
  return surface && plat::WritePng(*surface, path);
}

void ResetSnakeWorld(std::int32_t stepPixels) {
  GameStatus = GameStatusRecord{};
  ResetGameplayState();
  StepPixels = stepPixels;
  // Speed follows the step: 4 pixels is fastest, 2 is fast, and any other value is normal.
  GameStatus.gameSpeed = stepPixels == 4 ? SpeedFastest : stepPixels == 2 ? SpeedFast : SpeedNormal;
  GameStatus.lives = 3;
  GameStatus.playState = PlayRunning;
  GameStatus.roundNumber = 1;
  GameStatus.stageNumber = 1;
  GameStatus.soundOn = 1;  // so the played effects are recorded
  // Drops the effects recorded before the test, so later calls see only the test's own.
  TakePlayedEffects();
}

std::vector<std::int32_t> WalkSnakeCells() {
  std::vector<std::int32_t> cells;
  std::int32_t cell = GameStatus.headCell;
  // Each segment's code gives the direction back to the next segment's cell, so the walk yields
  // one cell per segment from HeadIndex to snakeLength.
  for (std::int32_t i = HeadIndex; i <= GameStatus.snakeLength; ++i) {
    if (!IsFieldCell(cell)) return {};
    cells.push_back(cell);
    if (i == GameStatus.snakeLength) break;
    cell = CellBehind(cell, SegmentCode(GameStatus.snakeSegments[i]));
  }
  return cells;
}

void PutSnake(std::int32_t headCell, const std::vector<std::int32_t>& states) {
  GameStatus.headCell = headCell;
  GameStatus.snakeLength = static_cast<std::int32_t>(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) GameStatus.snakeSegments[i + 1] = states[i];
  // A zero after the last state ends the segment list; if the walk leaves the field, nothing is
  // marked on the board.
  GameStatus.snakeSegments[states.size() + 1] = 0;
  for (std::int32_t cell : WalkSnakeCells()) GameStatus.board[cell] = CellSnake;
}

namespace {
// Sheet pixels: red = x, green = low bits of y, blue = 1 + high bits of y.
COLORREF SheetColour(int x, int y) { return RGB(x & 0xFF, y & 0xFF, (y >> 8) + 1); }
constexpr int kGroundBlue = 200;
}  // namespace

// Blue is 200 plus the 256-pixel block of x and twice that of y, so ground never shares the 1 to 3
// blue of sheet pixels; for example, (300, 10) is RGB(44, 10, 201).
COLORREF SnakeLayers::Ground(int x, int y) { return RGB(x & 0xFF, y & 0xFF, kGroundBlue + (x >> 8) + 2 * (y >> 8)); }

SnakeLayers::SnakeLayers(int screenMode, bool keyedSheet) : mode_(screenMode) {
  savedMode_ = ScreenMode;
  savedX_ = ScaleX;
  savedY_ = ScaleY;
  ScreenMode = screenMode;
  ScaleX = ScaleY = LargeClass(screenMode) ? 2.0 : 1.0;
  factor_ = IsDoubleField(screenMode) ? 2 : 1;
  const int w = FieldPixelWidth * factor_, h = FieldPixelHeight * factor_;
  background_ = std::make_unique<Canvas>(w, h);
  buffer_ = std::make_unique<Canvas>(w, h);
  // The ground is painted first so that ClearBuffer copies it onto the buffer.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixel(background_->dc, x, y, Ground(x, y));
  ClearBuffer();
  sheetBitmap_ = MakeBitmap(SnakeSheetWidth * factor_, SnakeSheetHeight * factor_,
                            [keyedSheet](int x, int y) { return keyedSheet ? PictureKey.Ref() : SheetColour(x, y); });
  sheetDc_ = CreateCompatibleDC(nullptr);
  sheetPrevious_ = SelectObject(sheetDc_, sheetBitmap_);
}

SnakeLayers::~SnakeLayers() {
  // The sheet bitmap is deselected before the DC and the bitmap are freed, and then the saved mode
  // and scales come back.
  SelectObject(sheetDc_, sheetPrevious_);
  DeleteDC(sheetDc_);
  DeleteObject(sheetBitmap_);
  ScreenMode = savedMode_;
  ScaleX = savedX_;
  ScaleY = savedY_;
}

void SnakeLayers::ClearBuffer() {
  BitBlt(buffer_->dc, 0, 0, buffer_->width, buffer_->height, background_->dc, 0, 0, SRCCOPY);
}

void SnakeLayers::FillBuffer(COLORREF colour) {
  for (int y = 0; y < buffer_->height; ++y)
    for (int x = 0; x < buffer_->width; ++x) SetPixel(buffer_->dc, x, y, colour);
}

std::vector<SnakeLayers::Seen> SnakeLayers::SeenSprites(int* strays) const {
  std::set<Seen> seen;
  int stray = 0;
  const int f = factor_;
  for (int y = 0; y < buffer_->height; ++y)
    for (int x = 0; x < buffer_->width; ++x) {
      const COLORREF c = buffer_->At(x, y);
      if (c == Ground(x, y)) continue;
      // COLORREF keeps red in the low byte and blue in bits 16 to 23; blue 1 to 3 marks a sheet
      // pixel, and anything else is stray.
      const int blue = (c >> 16) & 0xFF;
      if (blue < 1 || blue > 3) {
        ++stray;
        continue;
      }
      // Sheet coordinates come back from the colour: RGB(10, 5, 2) is sheet pixel (10, 261).
      const int sx = c & 0xFF, sy = ((c >> 8) & 0xFF) + 256 * (blue - 1);
      // The sprite whose rectangle on the sheet holds this pixel.
      bool found = false;
      for (int id = FirstSnakeSprite; id <= LastSnakeSprite && !found; ++id) {
        const SnakeSpriteRect& r = SnakeSpriteAtlas[id - FirstSnakeSprite];
        if (sx < r.sourceX * f || sx >= (r.sourceX + r.width) * f || sy < r.sourceY * f ||
            sy >= (r.sourceY + r.height) * f)
          continue;
        const int left = x - (sx - r.sourceX * f), top = y - (sy - r.sourceY * f);
        // Positions on the field may be negative; keep them exact in base pixels.
        seen.insert({id, left >= 0 ? left / f : -((-left + f - 1) / f), top >= 0 ? top / f : -((-top + f - 1) / f)});
        found = true;
      }
      // Encoded pixels outside every atlas rectangle are counted as stray too.
      if (!found) ++stray;
    }
  if (strays) *strays = stray;
  // The set drops the repeats from each pixel of one sprite and sorts by id, then x, then y.
  return {seen.begin(), seen.end()};
}

bool SnakeLayers::Shows(std::int32_t id, std::int32_t x, std::int32_t y) const {
  // Rescans the whole buffer on every call.
  const std::vector<Seen> seen = SeenSprites();
  return std::find(seen.begin(), seen.end(), Seen{id, x, y}) != seen.end();
}

bool SnakeLayers::IsGround(int x, int y, int width, int height) const {
  const int f = factor_;
  for (int py = y * f; py < (y + height) * f; ++py)
    for (int px = x * f; px < (x + width) * f; ++px) {
      // Device pixels off the buffer are skipped, so a rectangle wholly off the field counts as
      // ground.
      if (px < 0 || py < 0 || px >= buffer_->width || py >= buffer_->height) continue;
      if (buffer_->At(px, py) != Ground(px, py)) return false;
    }
  return true;
}

std::string DescribeSprites(const std::vector<SnakeLayers::Seen>& seen) {
  std::string s;
  for (const auto& v : seen)
    s += std::to_string(v.id) + "@" + std::to_string(v.x) + "," + std::to_string(v.y) + " ";
  return s;
}

}  // namespace test
