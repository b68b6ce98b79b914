// Gameplay operations whose Parts have not landed yet: each does nothing
// until its own file replaces it. Remove a function from here when its real
// definition lands.
#include "app/shell.h"
#include "game/game_state.h"
#include "game/gameplay.h"

