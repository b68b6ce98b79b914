// The snake sprite blit.
#include "render/snake_atlas.h"

#include "app/bitmap_slots.h"
#include "app/screen_layout.h"

void DrawSnakeSprite(std::int32_t spriteId, std::int32_t x, std::int32_t y, HDC target, HDC sheet) {
  if (spriteId < FirstSnakeSprite || spriteId > LastSnakeSprite) return;
  const SnakeSpriteRect& r = SnakeSpriteAtlas[spriteId - FirstSnakeSprite];
  if (r.width == 0) return;  // 5048 and 5049

  // Positions arrive as 16-bit field coordinates.
  const std::int32_t px = static_cast<std::int16_t>(x);
  const std::int32_t py = static_cast<std::int16_t>(y);

  std::int32_t dx, dy, w, h, sx, sy;
  if (ScreenMode == Display320x320) {
    // The field and its sheet are double size on this screen, whose scale
    // factors are 1.
    dx = px * 2;
    dy = py * 2;
    w = r.width * 2;
    h = r.height * 2;
    sx = r.sourceX * 2;
    sy = r.sourceY * 2;
  } else {
    dx = static_cast<std::int32_t>(ScaleX * px);
    dy = static_cast<std::int32_t>(ScaleY * py);
    w = static_cast<std::int32_t>(ScaleX * r.width);
    h = static_cast<std::int32_t>(ScaleY * r.height);
    sx = static_cast<std::int32_t>(ScaleX * r.sourceX);
    sy = static_cast<std::int32_t>(ScaleY * r.sourceY);
  }
  TransparentImage(target, dx, dy, w, h, sheet, sx, sy, w, h, PictureKey.Ref());
}
