// Building a round's map onto the field layers, and the adventure quota of
// a round.
#include "app/board.h"
#include "app/font_bitmap_tables.h"
#include "app/game_status.h"
#include "app/screen_layout.h"
#include "app/sound.h"
#include "game/gameplay.h"
#include "game/map_layouts.h"
#include "render/render.h"

// Searches the table by map number, and the first matching row wins. Map 29 has no row, so it
// gives nullptr.
const MapLayout* FindMapLayout(std::int32_t map) {
  for (std::int32_t i = 0; i < MapLayoutCount; ++i)
    if (MapLayouts[i].map == map) return &MapLayouts[i];
  return nullptr;
}

namespace {

// The ground bitmap is drawn from the layer's origin at the field's full size, before any patch
// goes over it.
void DrawGround(HDC layer, const MapLayout& layout) {
  // The 320x320 screen draws the double-size ground at factor 1.
  const bool doubled = ScreenMode == Display320x320;
  BlitBitmap(layer, BitmapTable[layout.groundSlot], doubled ? FieldPixelWidth * 2 : FieldPixelWidth,
             doubled ? FieldPixelHeight * 2 : FieldPixelHeight, 0, 0);
}

// Patches go over the ground in table order, each keyed with its own key, so a later patch covers
// an earlier one where they overlap.
void DrawPatches(HDC layer, const MapLayout& layout) {
  for (std::int32_t i = 0; i < layout.patchCount; ++i) {
    const GroundPatch& p = layout.patches[i];
    BlitFieldSpriteKeyed(layer, BitmapTable[p.slot], p.width, p.height, p.x, p.y, p.key);
  }
}

}  // namespace

// Ground and patches go into both the shown buffer and the clean background, so erasing a moving
// thing restores them. An unknown map returns before anything is drawn or placed.
void BuildMap(std::int32_t map, std::int32_t, HWND, HDC, HDC buffer, HDC background) {
  const MapLayout* layout = FindMapLayout(map);
  if (!layout) return;
  DrawGround(buffer, *layout);
  DrawGround(background, *layout);
  DrawPatches(buffer, *layout);
  DrawPatches(background, *layout);
  for (std::int32_t i = 0; i < layout->objectCount; ++i)
    PlaceMapObject(layout->objects[i].type, layout->objects[i].cell);
  // The track restarts only when it differs, so the maps of one area keep one piece of music
  // playing across rounds.
  if (CurrentTrack != layout->track) {
    CurrentTrack = layout->track;
    PlayMusicTrack(layout->track);
  }
}

// A map with no quota row leaves stagesLeft and fruitsPerStage as they were.
void SetAdventureQuota(std::int32_t map) {
  for (std::int32_t i = 0; i < AdventureQuotaCount; ++i)
    if (AdventureQuotas[i].map == map) {
      GameStatus.stagesLeft = AdventureQuotas[i].stages;
      GameStatus.fruitsPerStage = AdventureQuotas[i].fruitsPerStage;
      return;
    }
}
