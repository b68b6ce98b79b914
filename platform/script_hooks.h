// What the scripted driver asks of the game: its state for `dump`.
#pragma once

#include "json.h"

// Defined by the game: writes its members of a dump line (the driver adds
// the platform's own: timer, clock, boxes, exited).
void WriteScriptDump(plat::JsonWriter& json);
