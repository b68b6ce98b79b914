// A watcher told what is drawn where: every text DrawTextW draws and every
// picture or box put onto a surface. Layout checks use it to see the
// rectangles the painters really use; nothing watches by default.
#pragma once

#include <string_view>

#include "win32.h"

namespace plat {

class DrawWatcher {
 public:
  virtual ~DrawWatcher() = default;
  // `surface` tells the drawing targets apart (a window or a memory bitmap);
  // `font` is the one selected, null when the default font draws. As laid
  // out, before any clipping: `cells` bounds the lines' character cells
  // (advance widths, line heights), `ink` the pixels of the glyphs.
  virtual void OnText(const void* surface, HFONT font, std::u16string_view text, const RECT& rect, UINT format,
                      const RECT& cells, const RECT& ink) = 0;
  // A blit, keyed blit or rounded box, by its destination in device pixels.
  virtual void OnPicture(const void* surface, const RECT& target) = 0;
  // A filled rectangle (a background, a band, a border), in device pixels.
  virtual void OnFill(const void* surface, const RECT& area) = 0;
};

// Installs the watcher (null: none). The caller keeps it alive meanwhile.
void SetDrawWatcher(DrawWatcher* watcher);
DrawWatcher* CurrentDrawWatcher();

}  // namespace plat
