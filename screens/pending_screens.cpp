// Screens, overlays, dialogs and input handlers that have not landed yet:
// until then they draw nothing and ignore input. Remove a function from here
// when its real definition lands.
#include "app/shell.h"
#include "game/gameplay.h"
#include "screens/screens.h"

