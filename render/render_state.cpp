// The rendering layer's globals.
#include "render/render.h"

std::int32_t OverlayHeight;
std::int32_t LayoutX;
std::int32_t LayoutY;
RECT TextRect;
WCHAR NumberText[16];

// Sets every render global back to zero; NumberText becomes an empty string.
void ResetRenderState() {
  OverlayHeight = 0;
  LayoutX = 0;
  LayoutY = 0;
  TextRect = {};
  NumberText[0] = 0;
}
