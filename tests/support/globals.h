// One reset of the whole game's state between tests.
#pragma once

namespace test {

// Puts every global of the shell, the rendering layer, the gameplay and the
// screens back to its value at program start. The fonts and bitmaps, made
// once per run, stay loaded. Runs before every test (tests/support/main.cpp).
void ResetAllGlobals();

}  // namespace test
