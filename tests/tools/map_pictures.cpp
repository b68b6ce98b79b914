// Writes the play field of every built-in map, as the game builds it at the
// 480x640 screen, for looking at the layouts:
//
//   tamberlin-map-pictures FOLDER      writes FOLDER/map-NN.png
//
// Exit status: 0 done, 2 bad arguments, 6 a picture could not be written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_status.h"
#include "app/screen_layout.h"
#include "game/game_state.h"
#include "game/gameplay.h"
#include "game/map_layouts.h"
#include "render/render.h"
#include "tests/support/field_layers.h"

namespace {

// What the field shows where nothing was drawn.
constexpr COLORREF Unpainted = RGB(3, 1, 4);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tamberlin-map-pictures FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (std::int32_t i = 0; i < MapLayoutCount; ++i) {
    const std::int32_t map = MapLayouts[i].map;
    test::UseModeWithBitmaps(Display480x640);
    test::FieldLayers layers(Unpainted);
    GameStatus = {};
    BuildMap(map, 1, nullptr, nullptr, FieldBufferDC, FieldBackgroundDC);
    char name[32];
    std::snprintf(name, sizeof name, "/map-%02d.png", static_cast<int>(map));
    if (!test::WriteCanvasPng(layers.buffer, folder + name)) {
      std::fprintf(stderr, "tamberlin-map-pictures: cannot write %s%s\n", folder.c_str(), name);
      return 6;
    }
  }
  std::printf("%d maps in %s\n", static_cast<int>(MapLayoutCount), folder.c_str());
  return 0;
}
