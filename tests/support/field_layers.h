// The two field layers of the play screen as memory pictures, with the
// bitmap table of the screen class loaded, for tests of what the gameplay
// draws onto the field.
#pragma once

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

}  // namespace test
