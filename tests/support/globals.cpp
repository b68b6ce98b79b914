/*
 * Calls each layer's own reset in turn: shell, rendering, gameplay, then screens.
 */
#include "tests/support/globals.h"

#include "app/shell_state.h"
#include "game/game_state.h"
#include "render/render.h"
#include "screens/screens.h"

namespace test {

void ResetAllGlobals() {
  ResetShellState();
  ResetRenderState();
  ResetGameplayState();
  ResetScreensState();
}

}  // namespace test
