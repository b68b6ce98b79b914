// The game's six music tracks, written down as songs.
#pragma once

#include <vector>

#include "tools/musicgen/score.h"

namespace musicgen {

// Intro, forest, swamp, countryside, frozen land and boss, in that order.
std::vector<Song> ComposeAll();

}  // namespace musicgen
