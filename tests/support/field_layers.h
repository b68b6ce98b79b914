// The play field for the gameplay's unit tests: its layers as memory
// pictures (plain, or with pixels that tell where they came from), the
// bitmap table of the screen class, and a snake on a fresh board.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32.h"
#include "tests/support/test_platform.h"

namespace test {

// Sets the screen mode with its scale and loads the bitmap table of its
// class (kept loaded across tests while the class stays the same).
void UseModeWithBitmaps(int mode);

// FieldBufferDC and FieldBackgroundDC for the current mode, each filled
// with `fill`; the globals are cleared again on destruction while they
// still name these layers.
class FieldLayers {
 public:
  explicit FieldLayers(COLORREF fill);
  ~FieldLayers();
  int Factor() const { return factor; }
  int factor;
  Canvas buffer;
  Canvas background;
};

// A picture's pixels, read once.
struct Picture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// The picture of a bitmap table slot (empty for an empty slot).
Picture SlotPicture(int slot);
// What a memory picture holds now.
Picture CanvasPicture(const Canvas& canvas);

// Writes a memory picture as PNG; false on failure.
bool WriteCanvasPng(const Canvas& canvas, const std::string& path);

// Clears GameStatus and the gameplay globals and the played effects; the
// round runs with `stepPixels` per sub-step and plenty of lives.
void ResetSnakeWorld(std::int32_t stepPixels);

// The cells of segments 1 to snakeLength, walking from the head by each
// piece's entry direction; an empty list when the walk leaves the field.
std::vector<std::int32_t> WalkSnakeCells();

// Writes a snake: `states` head first, the head in `headCell`; marks the
// walked cells as CellSnake.
void PutSnake(std::int32_t headCell, const std::vector<std::int32_t>& states);

// The three field layers at the size of a screen mode (1: 240 class, 3:
// 480 class), with ScreenMode and the scales set for it. The background is
// a ground whose pixels encode their own position; the sheet's pixels encode
// their place on the sheet.
class SnakeLayers {
 public:
  // `keyedSheet`: every sheet pixel is the key colour, so sprites draw
  // nothing and only the restored ground shows.
  explicit SnakeLayers(int screenMode, bool keyedSheet = false);
  ~SnakeLayers();
  SnakeLayers(const SnakeLayers&) = delete;
  SnakeLayers& operator=(const SnakeLayers&) = delete;

  int factor() const { return factor_; }
  HDC buffer() const { return buffer_->dc; }
  HDC background() const { return background_->dc; }
  HDC sheet() const { return sheetDc_; }
  Canvas& bufferCanvas() { return *buffer_; }

  // Copies the whole background onto the buffer.
  void ClearBuffer();
  // Paints the whole buffer one colour.
  void FillBuffer(COLORREF colour);
  // The ground colour of device pixel (x, y).
  static COLORREF Ground(int x, int y);

  // A sprite seen on the buffer: its id and its top-left in field base pixels.
  struct Seen {
    std::int32_t id, x, y;
    bool operator==(const Seen&) const = default;
    bool operator<(const Seen& o) const { return id != o.id ? id < o.id : x != o.x ? x < o.x : y < o.y; }
  };
  // Every sprite with at least one pixel on the buffer; `strays` counts
  // pixels that are neither ground at their own place nor a sprite's.
  std::vector<Seen> SeenSprites(int* strays = nullptr) const;
  bool Shows(std::int32_t id, std::int32_t x, std::int32_t y) const;
  // Whether the base-pixel rectangle shows only its own ground.
  bool IsGround(int x, int y, int width, int height) const;

 private:
  int mode_, factor_;
  int savedMode_;
  double savedX_, savedY_;
  std::unique_ptr<Canvas> buffer_, background_;
  HBITMAP sheetBitmap_;
  HDC sheetDc_;
  HGDIOBJ sheetPrevious_;
};

std::string DescribeSprites(const std::vector<SnakeLayers::Seen>& seen);

}  // namespace test
