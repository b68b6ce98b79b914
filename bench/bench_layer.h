// A memory picture for the benches: a device context holding a fresh w x h
// bitmap, given back on destruction.
#pragma once

#include "platform/win32.h"

namespace bench {

struct Layer {
  Layer(int w, int h) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, w, h);
    old = SelectObject(dc, bitmap);
  }
  ~Layer() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
};

}  // namespace bench
