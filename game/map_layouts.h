// The built-in maps: each map's ground, ground patches, objects and music,
// and the adventure quota of each round. The data lives in
// game/map_layouts.cpp; BuildMap and SetAdventureQuota read it.
#pragma once

#include <cstdint>

#include "game/map_objects.h"

// A picture laid on the ground of both layers, keyed, at a field pixel.
struct GroundPatch {
  std::int32_t slot;
  std::int32_t width, height;
  Colour key;
  std::int32_t x, y;
};

// One PlaceMapObject call: a MapObjectType at its anchor cell.
struct PlacedObject {
  std::int32_t type;
  std::int32_t cell;
};

struct MapLayout {
  std::int32_t map;
  std::int32_t groundSlot;
  std::int32_t track;
  const GroundPatch* patches;
  std::int32_t patchCount;
  const PlacedObject* objects;  // in drawing order
  std::int32_t objectCount;
};

extern const MapLayout MapLayouts[];
extern const std::int32_t MapLayoutCount;

struct AdventureQuota {
  std::int32_t map;
  std::int32_t stages;
  std::int32_t fruitsPerStage;
};

extern const AdventureQuota AdventureQuotas[];
extern const std::int32_t AdventureQuotaCount;

// The layout of a map, or null for a map that has none.
const MapLayout* FindMapLayout(std::int32_t map);
