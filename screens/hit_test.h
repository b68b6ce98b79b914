// Hit tests of the screens' controls, in logical pixels.
#pragma once

#include <cstdint>

// Both ends included unless said.
inline bool Within(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }
// [low, high): the far end excluded.
inline bool WithinOpen(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v < high; }

