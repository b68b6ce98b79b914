// Shared by the sound-effect and music generators.
#pragma once

namespace dsp {

// Polynomial band-limited step: takes the worst aliasing off the edges of
// saw, square and pulse waves. t is the phase (0 to 1), dt the phase step.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace dsp
