/*
 * Turns a list of Note entries into a stereo loop. RenderNote renders each note on its own: it
 * seeds an Rng from the note's seed, so a rerun gives identical samples, and builds the instrument
 * from oscillators, filters and a per-sample wave passed to Enveloped, Struck or Karplus, which
 * decide the buffer's length and its ends. RenderLoop adds every note into left, right,
 * reverb-send and delay-send buffers, wrapping anything past the end to the start, runs reverb and
 * a ping-pong echo through WarmThenRun so their tails cross the loop seam, then removes offset and
 * scales the peak. Sin1, FastExp2 and FastExp stand in for library calls in the inner loops.
 */
#include "tools/musicgen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/dsp/poly_blep.h"

namespace musicgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kDt = 1.0 / kRate;

// Sine of a phase counted in whole turns, from a table with linear
// interpolation (error below 1e-6): the synthesiser needs hundreds of
// millions of them.
std::vector<float> MakeSineTable() {
  // 4096 steps cover one turn; the entries past 4096 let Sin1 read i + 1 without wrapping the
  // index.
  std::vector<float> table(4098);
  for (int i = 0; i < 4098; ++i) table[i] = static_cast<float>(std::sin(kTwoPi * i / 4096.0));
  return table;
}
const std::vector<float> kSineTable = MakeSineTable();

inline double Sin1(double x) {
  // A floor built from truncation plus a correction, so negative phases wrap too: x = -0.25 gives
  // whole -1 and reads the table at 0.75 turn, which is -1 as sin(-π / 2) is.
  double whole = static_cast<double>(static_cast<long long>(x));
  if (whole > x) whole -= 1.0;
  double p = (x - whole) * 4096.0;
  int i = static_cast<int>(p);
  double f = p - i;
  return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * f;
}

// 2^x from its integer part and a short series about the nearest integer.
inline double FastExp2(double x) {
  // Rounds x to the nearest integer n and evaluates 2^(x - n) as e^f with f = (x - n) * ln 2 and a
  // series up to f^7, then multiplies by 2^n placed straight into the exponent bits. For x = 1.3:
  // n = 1, the series gives about 1.231, and the result about 2.462. The clamp keeps n + 1023
  // within the exponent field, and anything below 2^-1022 becomes 0.
  x = std::clamp(x, -1000.0, 1000.0);
  double n = static_cast<double>(static_cast<long long>(x + (x < 0 ? -0.5 : 0.5)));
  double f = (x - n) * 0.6931471805599453;
  double p = 1.0 + f * (1.0 + f * (1.0 / 2 + f * (1.0 / 6 + f * (1.0 / 24 + f * (1.0 / 120 + f * (1.0 / 720 + f / 5040))))));
  if (n < -1022.0) return 0.0;
  std::uint64_t bits = static_cast<std::uint64_t>(static_cast<long long>(n) + 1023) << 52;
  double scale;
  std::memcpy(&scale, &bits, sizeof scale);
  return p * scale;
}

// e^x as 2^(x * log2 e).
inline double FastExp(double x) { return FastExp2(x * 1.4426950408889634); }

using dsp::PolyBlep;

// A ramp 2 * phase - 1 with the PolyBlep correction taken off around the wrap at phase 0; phase
// stays in 0 to 1.
struct Saw {
  double phase = 0.0;
  double Next(double inc) {
    double v = 2.0 * phase - 1.0 - PolyBlep(phase, inc);
    phase += inc;
    if (phase >= 1.0) phase -= 1.0;
    return v;
  }
};

// High while phase is below duty. One PolyBlep correction smooths the rise at phase 0; the fall at
// duty is corrected by measuring phase from duty, so with duty 0.32 a phase of 0.33 gives fall
// 0.01, right after that edge.
struct Pulse {
  double phase = 0.0;
  double Next(double inc, double duty) {
    double v = phase < duty ? 1.0 : -1.0;
    v += PolyBlep(phase, inc);
    double fall = phase - duty;
    if (fall < 0.0) fall += 1.0;
    v -= PolyBlep(fall, inc);
    phase += inc;
    if (phase >= 1.0) phase -= 1.0;
    return v;
  }
};

struct Sine {
  double phase = 0.0;
  double Next(double inc) {
    double v = Sin1(phase);
    phase += inc;
    if (phase >= 1.0) phase -= 1.0;
    return v;
  }
};

// Trapezoidal state-variable filter: stays stable while its cutoff moves.
struct Svf {
  double ic1 = 0.0, ic2 = 0.0;
  double a1 = 0.0, a2 = 0.0, a3 = 0.0, k = 1.0;
  double lp = 0.0, bp = 0.0, hp = 0.0;
  // The cutoff is clamped to 10 Hz to 0.45 * kRate so tan stays finite, with g = tan(π * cutoff /
  // kRate) and k = 1 / q as the damping.
  void Set(double cutoff, double q) {
    cutoff = std::clamp(cutoff, 10.0, 0.45 * kRate);
    double g = std::tan(kPi * cutoff / kRate);
    k = 1.0 / q;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // One sample through both integrators: lp and bp come from their states, and hp is whatever of
  // the input is left after k * bp and lp are removed.
  void Run(double v0) {
    double v3 = v0 - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    lp = v2;
    bp = v1;
    hp = v0 - k * v1 - v2;
  }
  // For a moving cutoff: the coefficients follow every 16 samples.
  int countdown = 0;
  // The first call always sets the coefficients, since countdown starts at 0; afterwards cutoff
  // changes are taken up only on every 16th call.
  void Track(double cutoff, double q) {
    if (countdown-- > 0) return;
    countdown = 15;
    Set(cutoff, q);
  }
};

struct Adsr {
  double attack, decay, sustain, release;
};

// An envelope stepped sample by sample: linear attack, exponential decay to
// the sustain level, exponential release from wherever the note was let go.
class Envelope {
 public:
  // Attack is a fixed step a sample, at least one sample long: 0.008 s at 44100 Hz is 352.8
  // samples, a step of about 0.00283. The decay and release factors shrink a level by e every
  // decay or release seconds.
  Envelope(const Adsr& e, double held)
      : e_(e),
        attackStep_(1.0 / std::max(1.0, e.attack * kRate)),
        decayFactor_(FastExp(-kDt / e.decay)),
        releaseFactor_(FastExp(-kDt / e.release)),
        heldSamples_(static_cast<long>(held * kRate)) {}
  // Release has priority: at the first sample past the held length it starts from the last level
  // given, so a note shorter than its attack releases from partway up. During decay decay_ falls
  // from 1 and the level falls from 1 towards sustain.
  double Next() {
    double level;
    if (i_ >= heldSamples_) {
      if (i_ == heldSamples_) release_ = last_;
      release_ *= releaseFactor_;
      level = release_;
    } else if (attack_ < 1.0) {
      attack_ = std::min(1.0, attack_ + attackStep_);
      level = attack_;
    } else {
      decay_ *= decayFactor_;
      level = e_.sustain + (1.0 - e_.sustain) * decay_;
    }
    ++i_;
    last_ = level;
    return level;
  }

 private:
  Adsr e_;
  double attackStep_, decayFactor_, releaseFactor_;
  long heldSamples_;
  long i_ = 0;
  double attack_ = 0.0, decay_ = 1.0, release_ = 0.0, last_ = 0.0;
};

// Vibrato in semitones, faded in after `delay`.
double Vibrato(double t, double delay, double rate, double depth) {
  if (t < delay) return 0.0;
  double ramp = std::min(1.0, (t - delay) / 0.3);
  return depth * ramp * Sin1(rate * (t - delay));
}

// A pitch ratio from cents, 1200 to the octave: Cents(6) is about 1.00347.
double Cents(double c) { return FastExp2(c / 1200.0); }

// Renders an enveloped tone: `tone(t, freq)` produces the raw wave, the
// envelope shapes it, and the buffer ends when the release has died away.
template <typename Wave>
std::vector<float> Enveloped(const Note& n, const Adsr& env, Wave&& wave) {
  // The buffer lasts the held time plus six release time constants, by which the release is near
  // 0.25 % of its start, and its last kRate / 200 samples (220 at 44100 Hz) fade to zero. A 0.5 s
  // note with release 0.1 gives 1.1 s, 48511 samples.
  const double held = static_cast<double>(n.length) * kDt;
  const double total = held + env.release * 6.0;
  const long count = static_cast<long>(total * kRate) + 1;
  std::vector<float> out(count);
  const long fade = std::min<long>(count, kRate / 200);
  Envelope envelope(env, held);
  for (long i = 0; i < count; ++i) {
    double t = i * kDt;
    double v = wave(t) * envelope.Next();
    if (i >= count - fade) v *= static_cast<double>(count - i) / fade;
    out[i] = static_cast<float>(v * n.velocity);
  }
  return out;
}

// A struck or plucked sound that decays by itself: `wave(t)` already holds
// its decay; the note's length only cuts it short with a quick damp.
template <typename Wave>
std::vector<float> Struck(const Note& n, double ring, double damp, Wave&& wave) {
  // Held time is at least 20 ms; the buffer lasts held plus six damp constants but never past
  // ring. Marimba (ring 1.5, damp 0.08) on a 0.25 s note lasts min(1.5, 0.73) = 0.73 s.
  const double held = std::max(static_cast<double>(n.length) * kDt, 0.02);
  const double total = std::min(ring, held + damp * 6.0);
  const long count = static_cast<long>(total * kRate) + 1;
  std::vector<float> out(count);
  const long fade = std::min<long>(count, kRate / 200);
  for (long i = 0; i < count; ++i) {
    double t = i * kDt;
    double v = wave(t);
    if (t > held) v *= FastExp(-(t - held) / damp);
    if (i < 22) v *= i / 22.0;  // half a millisecond of attack: no click
    if (i >= count - fade) v *= static_cast<double>(count - i) / fade;
    out[i] = static_cast<float>(v * n.velocity);
  }
  return out;
}

// The delay line holds kRate / freq - 0.5 samples, the half sample making up for the two-point
// average in the loop. Its size is the next power of two at least 4 above that, so indexes wrap
// with a mask: 220 Hz needs 199.95 samples and gets 256.
std::vector<float> Karplus(const Note& n, double freq, double t60, double damp, double ring, Rng& rng) {
  const double delay = kRate / freq - 0.5;
  int size = 1;
  while (size < delay + 4) size <<= 1;
  const int mask = size - 1;
  std::vector<double> line(size, 0.0);
  // The excitation: a burst of noise, darker for a low tone.
  const int burst = static_cast<int>(delay);
  double lp = 0.0;
  // A one-pole lowpass whose coefficient rises with n.tone shapes the noise burst, one period
  // long.
  const double brightness = 0.15 + 0.8 * n.tone;
  for (int i = 0; i < burst; ++i) {
    lp += brightness * (rng.Signed() - lp);
    line[i & mask] = lp;
  }
  // Remove the burst's offset so the string swings about zero.
  double mean = 0.0;
  for (int i = 0; i < burst; ++i) mean += line[i & mask];
  mean /= std::max(1, burst);
  for (int i = 0; i < burst; ++i) line[i & mask] -= mean;

  // Loss a pass such that the string falls 60 dB (a factor of 10^-3) in t60 seconds at freq passes
  // a second: t60 1.6 at 110 Hz gives about 0.9615 a pass. dampLoss takes over once the note is
  // released.
  const double loss = std::pow(10.0, -3.0 / (t60 * freq));
  const double dampLoss = std::pow(10.0, -3.0 / (damp * freq));
  const double held = static_cast<double>(n.length) * kDt;
  const double total = std::min(ring, held + damp);
  const long count = static_cast<long>(total * kRate) + 1;
  const int whole = static_cast<int>(delay);
  const double frac = delay - whole;
  std::vector<float> out(count);
  int w = burst;
  double last = 0.0;
  const long fade = std::min<long>(count, kRate / 200);
  // Reads the fractional delay by linear interpolation between whole and whole + 1 samples behind
  // the writer, averages with the previous read as the loop's lowpass, applies the loss, and
  // writes back; w starts just past the burst.
  for (long i = 0; i < count; ++i) {
    double a = line[(w - whole) & mask];
    double b = line[(w - whole - 1) & mask];
    double y = a + (b - a) * frac;
    double g = (i * kDt < held) ? loss : dampLoss;
    double s = 0.5 * (y + last) * g;
    last = y;
    line[w & mask] = s;
    ++w;
    double v = s;
    if (i >= count - fade) v *= static_cast<double>(count - i) / fade;
    out[i] = static_cast<float>(v * n.velocity * 1.6);
  }
  return out;
}

// Rough metallic noise: six detuned square waves, as cymbals are often made.
struct Metal {
  // Six square waves at fixed frequencies multiplied by scale; dividing the sum by 6 keeps the
  // result in -1 to 1.
  double phases[6] = {0, 0, 0, 0, 0, 0};
  double Next(double scale) {
    static constexpr double kFreqs[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    double v = 0.0;
    for (int i = 0; i < 6; ++i) {
      phases[i] += kFreqs[i] * scale * kDt;
      if (phases[i] >= 1.0) phases[i] -= 1.0;
      v += phases[i] < 0.5 ? 1.0 : -1.0;
    }
    return v / 6.0;
  }
};

}  // namespace

// MIDI 69 is 440 Hz and each semitone multiplies by 2^(1/12), so MIDI 60 is about 261.6 Hz.
double MidiToHz(double midi) { return 440.0 * FastExp2((midi - 69.0) / 12.0); }

std::vector<float> RenderNote(const Note& n) {
  // The note's seed is scrambled by a multiply and mixed with a fixed constant, so neighbouring
  // seeds give unrelated noise.
  Rng rng(0x51ED270B27A3ull ^ (static_cast<std::uint64_t>(n.seed) * 0x9E3779B97F4A7C15ull));
  const double f = MidiToHz(n.midi);
  switch (n.instr) {
    case Instr::PulseLead: {
      Pulse osc;
      Svf filter;
      // Cutoff between 3 and 8 times the pitch as tone rises, capped at 8 kHz; the duty sweeps
      // between 0.20 and 0.44 at 0.7 Hz.
      filter.Set(std::min(8000.0, f * (3.0 + 5.0 * n.tone)), 0.7);
      return Enveloped(n, {0.008, 0.35, 0.6, 0.12}, [&](double t) {
        double fr = f * FastExp2(Vibrato(t, 0.25, 5.5, 0.15) / 12.0);
        double duty = 0.32 + 0.12 * Sin1(0.7 * t);
        filter.Run(osc.Next(fr * kDt, duty));
        return 0.5 * filter.lp;
      });
    }
    case Instr::SawLead: {
      // Two saws 6 cents either side of the pitch plus a square an octave below; the filter opens
      // by up to 3000 Hz at the start and closes with a 0.25 s time constant towards 800 Hz plus
      // twice the pitch.
      const double up = Cents(6), down = Cents(-6);
      Saw a, b;
      Pulse sub;
      a.phase = rng.Unit();
      b.phase = rng.Unit();
      Svf filter;
      return Enveloped(n, {0.005, 0.25, 0.7, 0.1}, [&](double t) {
        double fr = f * FastExp2(Vibrato(t, 0.3, 6.0, 0.12) / 12.0);
        double v = a.Next(fr * up * kDt) + b.Next(fr * down * kDt) +
                   0.4 * sub.Next(0.5 * fr * kDt, 0.5);
        filter.Track(800.0 + fr * 2.0 + 3000.0 * n.tone * FastExp(-t / 0.25), 1.2);
        filter.Run(v);
        return 0.3 * filter.lp;
      });
    }
    case Instr::Flute: {
      Sine s1, s2, s3;
      Svf breath;
      breath.Set(f * 2.0, 2.0);
      return Enveloped(n, {0.06, 0.5, 0.8, 0.15}, [&](double t) {
        double fr = f * FastExp2(Vibrato(t, 0.2, 5.0, 0.18) / 12.0);
        double v = s1.Next(fr * kDt) + 0.15 * s2.Next(2 * fr * kDt) + 0.05 * s3.Next(3 * fr * kDt);
        breath.Run(rng.Signed());
        // The breath noise starts near 0.7 and settles to 0.1 with a 40 ms time constant, giving
        // the attack its chiff.
        double chiff = 0.1 + 0.6 * FastExp(-t / 0.04);
        return 0.6 * v + chiff * breath.bp;
      });
    }
    case Instr::Clarinet: {
      Pulse osc;
      Svf filter, breath;
      filter.Set(f * 3.0 + 400.0, 0.8);
      breath.Set(f * 3.0, 1.5);
      return Enveloped(n, {0.04, 0.4, 0.75, 0.12}, [&](double t) {
        double fr = f * FastExp2(Vibrato(t, 0.35, 4.5, 0.1) / 12.0);
        filter.Run(osc.Next(fr * kDt, 0.5));
        breath.Run(rng.Signed());
        return 0.55 * filter.lp + 0.05 * breath.bp;
      });
    }
    case Instr::Fiddle: {
      Saw osc;
      Svf bright, body;
      bright.Set(1500.0 + 4500.0 * n.tone, 0.7);
      body.Set(900.0, 1.5);
      return Enveloped(n, {0.03, 0.3, 0.8, 0.08}, [&](double t) {
        double fr = f * FastExp2(Vibrato(t, 0.12, 6.0, 0.22) / 12.0);
        double v = osc.Next(fr * kDt) + 0.03 * rng.Signed();
        bright.Run(v);
        body.Run(bright.lp);
        return 0.35 * bright.lp + 0.35 * body.bp;
      });
    }
    case Instr::Accordion: {
      // The increments are computed once, so the accordion has no vibrato; the 5.5 Hz sine moves
      // its level by 8 %.
      const double up = f * Cents(8) * kDt, down = f * Cents(-8) * kDt;
      Pulse a, b, c;
      a.phase = rng.Unit();
      b.phase = rng.Unit();
      Svf filter;
      filter.Set(2200.0 + 1500.0 * n.tone, 0.7);
      return Enveloped(n, {0.02, 0.5, 0.85, 0.08}, [&](double t) {
        double v = a.Next(up, 0.4) + b.Next(down, 0.4) +
                   0.4 * c.Next(0.5 * f * kDt, 0.45);
        filter.Run(v * (1.0 + 0.08 * Sin1(5.5 * t)));
        return 0.22 * filter.lp;
      });
    }
    case Instr::Marimba: {
      // Lower notes ring longer, with 1/sqrt(f): 0.35 s at 440 Hz, about 0.49 s at 220 Hz.
      const double decay = 0.35 * std::sqrt(440.0 / f);
      return Struck(n, 1.5, 0.08, [&](double t) {
        double v = Sin1(f * t) * FastExp(-t / decay) +
                   0.3 * Sin1(4.0 * f * t) * FastExp(-t / 0.05) +
                   0.1 * Sin1(9.8 * f * t) * FastExp(-t / 0.012);
        return 0.7 * v;
      });
    }
    case Instr::Pluck:
      // t60 grows for lower notes: 1.0 s at 880 Hz, 1.7 s at 220 Hz.
      return Karplus(n, f, 1.4 * std::sqrt(220.0 / f) + 0.3, 0.08, 3.0, rng);
    case Instr::PluckBass:
      return Karplus(n, f, 1.6, 0.12, 3.0, rng);
    case Instr::Bell: {
      return Struck(n, 3.0, 0.5, [&](double t) {
        // Frequency modulation at 3.5 times the pitch; the index, in radians, is divided by 2π
        // because Sin1 counts phase in turns, and falls from 2.9 towards 0.4 and then away.
        double index = 2.5 * FastExp(-t / 0.15) + 0.4 * FastExp(-t / 1.0);
        double mod = index / kTwoPi * Sin1(3.5 * f * t);
        return 0.5 * Sin1(f * t + mod) * FastExp(-t / 1.2);
      });
    }
    case Instr::Glass: {
      // The second partial is detuned by up to 0.2 % so it beats against the first.
      const double d = 1.0 + rng.Unit() * 0.002;
      return Struck(n, 4.0, 0.8, [&](double t) {
        double v = Sin1(f * t) * FastExp(-t / 1.8) +
                   0.5 * Sin1(f * d * t) * FastExp(-t / 1.4) +
                   0.35 * Sin1(2.76 * f * t) * FastExp(-t / 0.6) +
                   0.2 * Sin1(5.40 * f * t) * FastExp(-t / 0.25) +
                   0.1 * Sin1(8.93 * f * t) * FastExp(-t / 0.08);
        return 0.4 * v;
      });
    }
    case Instr::Celesta: {
      return Struck(n, 2.0, 0.3, [&](double t) {
        double v = Sin1(f * t) * FastExp(-t / 0.8) +
                   0.25 * Sin1(4.0 * f * t) * FastExp(-t / 0.1) +
                   0.1 * Sin1(3.0 * f * t) * FastExp(-t / 0.3);
        return 0.5 * v;
      });
    }
    case Instr::Pad: {
      Saw s[4];
      for (auto& o : s) o.phase = rng.Unit();
      // Four saws from -14 to 13 cents; the 0.15 Hz filter sweep starts at a random phase so
      // stacked pad notes do not move together.
      static constexpr double kDetune[4] = {-14, -5, 6, 13};
      double inc[4];
      for (int i = 0; i < 4; ++i) inc[i] = f * Cents(kDetune[i]) * kDt;
      Svf filter;
      const double lfoPhase = rng.Unit();
      return Enveloped(n, {0.4, 1.0, 0.8, 0.8}, [&](double t) {
        double v = 0.0;
        for (int i = 0; i < 4; ++i) v += s[i].Next(inc[i]);
        filter.Track(900.0 + 1400.0 * n.tone + 300.0 * Sin1((0.15 * t + lfoPhase)), 0.7);
        filter.Run(v);
        return 0.15 * filter.lp;
      });
    }
    case Instr::MurkPad: {
      const double up = f * Cents(9) * kDt, down = f * Cents(-9) * kDt;
      Saw a, b;
      a.phase = rng.Unit();
      b.phase = rng.Unit();
      Svf filter;
      const double lfoPhase = rng.Unit();
      return Enveloped(n, {0.6, 1.5, 0.8, 1.0}, [&](double t) {
        double v = a.Next(down) + b.Next(up);
        filter.Track(330.0 + 300.0 * n.tone + 140.0 * Sin1((0.2 * t + lfoPhase)), 1.8);
        filter.Run(v);
        return 0.3 * filter.lp;
      });
    }
    case Instr::ColdPad: {
      double p[3] = {rng.Unit(), rng.Unit(), rng.Unit()};
      static constexpr double kDetune[3] = {-9, 0, 9};
      double inc[3];
      for (int i = 0; i < 3; ++i) inc[i] = f * Cents(kDetune[i]) * kDt;
      Sine octave;
      const double lfoPhase = rng.Unit();
      return Enveloped(n, {1.2, 2.0, 0.85, 1.8}, [&](double t) {
        double v = 0.0;
        for (int i = 0; i < 3; ++i) {
          p[i] += inc[i];
          p[i] -= std::floor(p[i]);
          // 1 - 4|p - 0.5| gives -1 at phase 0 and 1 at phase 0.5.
          v += 1.0 - 4.0 * std::fabs(p[i] - 0.5);  // triangle
        }
        v += 0.3 * octave.Next(2.0 * f * kDt);
        return 0.22 * v * (1.0 + 0.15 * Sin1((0.3 * t + lfoPhase)));
      });
    }
    case Instr::Brass: {
      Saw s[3];
      for (auto& o : s) o.phase = rng.Unit();
      static constexpr double kDetune[3] = {-7, 0, 7};
      double inc[3];
      for (int i = 0; i < 3; ++i) inc[i] = f * Cents(kDetune[i]) * kDt;
      Svf filter;
      return Enveloped(n, {0.015, 0.15, 0.6, 0.1}, [&](double t) {
        double v = 0.0;
        for (int i = 0; i < 3; ++i) v += s[i].Next(inc[i]);
        filter.Track(600.0 + f + 2500.0 * n.tone * FastExp(-t / 0.12), 0.9);
        filter.Run(v);
        return 0.22 * filter.lp;
      });
    }
    case Instr::SynthBass: {
      Saw saw;
      Pulse sq;
      Svf filter;
      return Enveloped(n, {0.003, 0.25, 0.5, 0.05}, [&](double t) {
        double v = saw.Next(f * kDt) + 0.5 * sq.Next(f * kDt, 0.5);
        filter.Track(150.0 + f + 1500.0 * n.tone * FastExp(-t / 0.09), 2.5);
        filter.Run(v);
        // Soft saturation scaled so a filter output of 1 comes out at exactly 0.6.
        return std::tanh(1.5 * filter.lp) / std::tanh(1.5) * 0.6;
      });
    }
    case Instr::UprightBass: {
      double phase = 0.0;
      return Enveloped(n, {0.004, 0.5, 0.15, 0.08}, [&](double t) {
        // The pitch starts 0.3 semitone sharp and falls back within about 30 ms; phase is
        // accumulated because the frequency moves.
        double fr = f * FastExp2(0.3 * FastExp(-t / 0.03) / 12.0);
        phase += fr * kDt;
        phase -= std::floor(phase);
        double tri = 1.0 - 4.0 * std::fabs(phase - 0.5);
        double v = Sin1(phase) + 0.45 * Sin1(2.0 * phase) * FastExp(-t / 0.3) +
                   0.25 * tri;
        return 0.6 * v;
      });
    }
    case Instr::SubBass: {
      Sine a, b;
      return Enveloped(n, {0.02, 1.0, 1.0, 0.2}, [&](double) {
        return 0.7 * (a.Next(f * kDt) + 0.12 * b.Next(2.0 * f * kDt));
      });
    }
    case Instr::Kick: {
      double phase = 0.0;
      return Struck(n, 0.5, 0.1, [&](double t) {
        // The pitch falls from 155 Hz towards 45 Hz with a 35 ms time constant; accumulating phase
        // keeps the sweep free of jumps.
        double fr = 45.0 + 110.0 * FastExp(-t / 0.035);
        phase += fr * kDt;
        double v = Sin1(phase) * FastExp(-t / 0.28);
        v += (0.15 + 0.3 * n.tone) * rng.Signed() * FastExp(-t / 0.002);
        return v;
      });
    }
    case Instr::Snare: {
      Svf noise;
      noise.Set(6000.0, 0.6);
      return Struck(n, 0.4, 0.1, [&](double t) {
        noise.Run(rng.Signed());
        double body = 0.5 * Sin1(185.0 * t) * FastExp(-t / 0.06) +
                      0.3 * Sin1(330.0 * t) * FastExp(-t / 0.04);
        return body + (0.6 + 0.4 * n.tone) * noise.bp * FastExp(-t / 0.12) * 1.5;
      });
    }
    case Instr::Brush: {
      Svf noise;
      noise.Set(3000.0 + 2000.0 * n.tone, 0.6);
      // The brush lasts at least 30 ms, and its attack is 40 ms or 30 % of the note, whichever is
      // shorter.
      const double held = std::max(0.03, static_cast<double>(n.length) * kDt);
      const double attack = std::min(0.04, held * 0.3);
      return Struck(n, held + 0.5, 0.08, [&](double t) {
        noise.Run(rng.Signed());
        double env = t < attack ? t / attack : FastExp(-(t - attack) / 0.12);
        return 0.8 * noise.bp * env;
      });
    }
    case Instr::HatClosed:
    case Instr::HatOpen:
    case Instr::Crash: {
      Metal metal;
      Svf high;
      high.Set(n.instr == Instr::Crash ? 4000.0 : 7000.0, 0.7);
      // Decay constants are 0.04 s closed, 0.3 s open and 1.2 s crash; the hats ring for six
      // decays and the crash for 3 s. damp equals ring, so a short note barely shortens them.
      const double decay = n.instr == Instr::HatClosed ? 0.04 : n.instr == Instr::HatOpen ? 0.3 : 1.2;
      const double ring = n.instr == Instr::Crash ? 3.0 : decay * 6.0;
      const double scale = 1.0 + 0.6 * n.tone;
      return Struck(n, ring, ring, [&](double t) {
        high.Run(0.6 * metal.Next(scale) + 0.7 * rng.Signed());
        return 0.6 * high.hp * FastExp(-t / decay);
      });
    }
    case Instr::Woodblock: {
      return Struck(n, 0.15, 0.05, [&](double t) {
        double v = Sin1(f * t) * FastExp(-t / 0.025) +
                   0.3 * Sin1(2.7 * f * t) * FastExp(-t / 0.008) +
                   0.2 * rng.Signed() * FastExp(-t / 0.0015);
        return 0.7 * v;
      });
    }
    case Instr::Shaker: {
      Svf noise;
      noise.Set(6000.0, 1.0);
      return Struck(n, 0.15, 0.05, [&](double t) {
        noise.Run(rng.Signed());
        double env = t < 0.008 ? t / 0.008 : FastExp(-(t - 0.008) / 0.05);
        return 0.7 * noise.bp * env;
      });
    }
    case Instr::Tom: {
      double phase = 0.0;
      Svf thud;
      thud.Set(400.0 + 1600.0 * n.tone, 0.7);
      return Struck(n, 0.8, 0.15, [&](double t) {
        phase += f * (1.0 + 0.6 * FastExp(-t / 0.04)) * kDt;
        thud.Run(rng.Signed());
        return Sin1(phase) * FastExp(-t / 0.22) + 0.5 * thud.lp * FastExp(-t / 0.015);
      });
    }
    case Instr::Tambourine: {
      Svf high;
      high.Set(7000.0, 0.8);
      const double p1 = rng.Unit(), p2 = rng.Unit(), p3 = rng.Unit();
      return Struck(n, 0.35, 0.1, [&](double t) {
        high.Run(rng.Signed());
        double env = FastExp(-t / 0.05) + (t > 0.012 ? 0.5 * FastExp(-(t - 0.012) / 0.04) : 0.0);
        double jingle = Sin1((5200.0 * t + p1)) + Sin1((6700.0 * t + p2)) +
                        Sin1((8100.0 * t + p3));
        return 0.5 * high.hp * env + 0.08 * jingle * FastExp(-t / 0.1);
      });
    }
    case Instr::Rim: {
      Svf noise;
      noise.Set(4000.0, 1.2);
      return Struck(n, 0.1, 0.03, [&](double t) {
        noise.Run(rng.Signed());
        return 0.6 * Sin1(1700.0 * t) * FastExp(-t / 0.008) + 0.5 * noise.bp * FastExp(-t / 0.004);
      });
    }
    case Instr::Tick: {
      return Struck(n, 0.04, 0.01, [&](double t) {
        return 0.6 * Sin1(3500.0 * t) * FastExp(-t / 0.004) +
               0.1 * rng.Signed() * FastExp(-t / 0.001);
      });
    }
    case Instr::Bubble: {
      const double len = std::max(0.04, static_cast<double>(n.length) * kDt);
      double phase = 0.0;
      return Struck(n, len + 0.02, 0.01, [&](double t) {
        // The frequency climbs steadily to 2.8 times the pitch by the note's end, while the level
        // falls with a time constant of half the length.
        phase += f * (1.0 + 1.8 * t / len) * kDt;
        double env = (t < 0.003 ? t / 0.003 : 1.0) * FastExp(-t / (0.5 * len));
        return 0.6 * Sin1(phase) * env;
      });
    }
    case Instr::Croak: {
      Pulse osc;
      Svf filter;
      filter.Set(900.0, 1.5);
      const double len = std::max(0.1, static_cast<double>(n.length) * kDt);
      return Struck(n, len + 0.05, 0.02, [&](double t) {
        double fr = f * (1.0 - 0.08 * t / len);
        filter.Run(osc.Next(fr * kDt, 0.3));
        // |s| * s * s is never negative and peaks twice per cycle, so the croak pulses 26 times a
        // second under a half-sine envelope across its length.
        double pulses = std::fabs(Sin1(13.0 * t)) * Sin1(13.0 * t) * Sin1(13.0 * t);
        double env = Sin1(0.5 * std::min(1.0, t / len));
        return 0.6 * filter.lp * pulses * env;
      });
    }
    case Instr::Chirp: {
      const double len = std::max(0.03, static_cast<double>(n.length) * kDt);
      double phase = 0.0;
      return Struck(n, len + 0.01, 0.005, [&](double t) {
        double x = std::min(1.0, t / len);
        // The pitch falls from 1.25 to 0.9 times f over the note, with a 30 Hz warble of 6 %.
        double fr = f * (1.25 - 0.35 * x) * (1.0 + 0.06 * Sin1(30.0 * t));
        phase += fr * kDt;
        double env = Sin1(0.5 * x);
        return 0.5 * Sin1(phase) * env * env;
      });
    }
    case Instr::Wind: {
      // Sized exactly by the note: a sin^2 window, so overlapping gusts add up evenly.
      const long count = std::max<long>(n.length, 2);
      std::vector<float> out(count);
      Svf band;
      const double phase = rng.Unit();
      for (long i = 0; i < count; ++i) {
        double t = i * kDt;
        double x = static_cast<double>(i) / count;
        // The band's centre wanders between 150 and 850 Hz at 0.13 Hz from a random starting
        // phase.
        band.Track(500.0 + 350.0 * Sin1((0.13 * t + phase)), 1.4);
        band.Run(rng.Signed());
        double w = Sin1(0.5 * x);
        out[i] = static_cast<float>(band.bp * w * w * n.velocity);
      }
      return out;
    }
  }
  return {};
}

namespace {

// A comb and an all-pass per line, as in the well-known Schroeder-Moorer
// reverberators; the sizes are mutually prime-ish so the echoes do not line up.
struct Comb {
  std::vector<float> buf;
  size_t pos = 0;
  float store = 0.0f;
  // A feedback comb with a one-pole lowpass in its loop: damp weights the previous stored value,
  // so a higher damp dulls each repeat more; the buffer length sets the delay.
  float Run(float in, float feedback, float damp) {
    float out = buf[pos];
    store = out * (1.0f - damp) + store * damp;
    buf[pos] = in + store * feedback;
    if (++pos == buf.size()) pos = 0;
    return out;
  }
};

struct Allpass {
  std::vector<float> buf;
  size_t pos = 0;
  // An all-pass with a fixed coefficient of 0.5, spreading the combs' echoes without changing
  // their overall spectrum much.
  float Run(float in) {
    float delayed = buf[pos];
    float out = delayed - in;
    buf[pos] = in + delayed * 0.5f;
    if (++pos == buf.size()) pos = 0;
    return out;
  }
};

struct ReverbLine {
  std::vector<Comb> combs;
  std::vector<Allpass> allpasses;
  // Every buffer is lengthened by spread samples, so the right line (spread 23) decorrelates from
  // the left.
  explicit ReverbLine(int spread) {
    static constexpr int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int kAllpasses[4] = {556, 441, 341, 225};
    for (int c : kCombs) combs.push_back(Comb{std::vector<float>(c + spread, 0.0f)});
    for (int a : kAllpasses) allpasses.push_back(Allpass{std::vector<float>(a + spread, 0.0f)});
  }
  float Run(float in, float feedback, float damp) {
    float out = 0.0f;
    for (auto& c : combs) out += c.Run(in, feedback, damp);
    for (auto& a : allpasses) out = a.Run(out);
    return out;
  }
};

// Runs a stateful effect over the loop's last seconds to warm it up, then
// over the whole loop, keeping that pass: its state at the start is then what
// the loop's own end leaves, so the effect repeats seamlessly. Ten seconds is
// far longer than any tail here takes to fall below the 16-bit floor.
template <typename Step>
void WarmThenRun(long length, Step&& step) {
  // A loop shorter than ten seconds is warmed over its whole length; during warm-up step gets keep
  // false and only changes state.
  const long warm = std::min<long>(length, 10L * kRate);
  for (long i = length - warm; i < length; ++i) step(i, false);
  for (long i = 0; i < length; ++i) step(i, true);
}

}  // namespace

Mix RenderLoop(const std::vector<Note>& notes, long length, const MixSettings& s) {
  Mix mix;
  mix.left.assign(length, 0.0f);
  mix.right.assign(length, 0.0f);
  std::vector<float> reverbIn(length, 0.0f), delayIn(length, 0.0f);

  for (const Note& n : notes) {
    std::vector<float> wave = RenderNote(n);
    // Equal-power panning: pan -1 to 1 maps to an angle of 0 to π/2, so the centre gives both
    // sides cos(π/4), about 0.707, and pan -1 is fully left.
    const double angle = (std::clamp(n.pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    const float gl = static_cast<float>(std::cos(angle)), gr = static_cast<float>(std::sin(angle));
    // The start is wrapped into 0 to length even when negative, and the tail wraps past the end to
    // the start, which is what lets the loop repeat without a cut.
    long pos = ((n.start % length) + length) % length;
    for (float v : wave) {
      mix.left[pos] += v * gl;
      mix.right[pos] += v * gr;
      reverbIn[pos] += v * n.reverbSend;
      delayIn[pos] += v * n.delaySend;
      if (++pos == length) pos = 0;
    }
  }

  // Reverb: two lines, the right one slightly larger for width.
  {
    ReverbLine l(0), r(23);
    // reverbRoom 1 gives feedback 0.98, damp is at most 0.4 for reverbDamp 1, and the input gain
    // is 0.045 * reverbLevel.
    const float feedback = s.reverbRoom * 0.28f + 0.7f;
    const float damp = s.reverbDamp * 0.4f;
    const float gain = 0.015f * s.reverbLevel * 3.0f;
    WarmThenRun(length, [&](long i, bool keep) {
      float in = reverbIn[i] * gain;
      float ol = l.Run(in, feedback, damp), orr = r.Run(in, feedback, damp);
      if (keep) {
        mix.left[i] += ol;
        mix.right[i] += orr;
      }
    });
  }

  // Echo: ping-pong between the sides, a little darker on every repeat.
  if (s.delaySamples > 0) {
    // Left takes the send plus right's filtered echo, right takes only left's, so repeats
    // alternate sides; dl and dr move halfway to each new sample, a lowpass that darkens each
    // pass.
    std::vector<float> bl(s.delaySamples, 0.0f), br(s.delaySamples, 0.0f);
    long pos = 0;
    float dl = 0.0f, dr = 0.0f;
    WarmThenRun(length, [&](long i, bool keep) {
      float outL = bl[pos], outR = br[pos];
      dl += 0.5f * (outL - dl);
      dr += 0.5f * (outR - dr);
      bl[pos] = delayIn[i] + s.delayFeedback * dr;
      br[pos] = s.delayFeedback * dl;
      if (++pos == s.delaySamples) pos = 0;
      if (keep) {
        mix.left[i] += outL * s.delayLevel;
        mix.right[i] += outR * s.delayLevel;
      }
    });
  }

  // No offset, then the peak at the wanted level.
  double sumL = 0.0, sumR = 0.0;
  // The per-channel mean over the whole loop is the offset removed below.
  for (long i = 0; i < length; ++i) {
    sumL += mix.left[i];
    sumR += mix.right[i];
  }
  const float meanL = static_cast<float>(sumL / length), meanR = static_cast<float>(sumR / length);
  // Starting the peak at 1e-9 keeps the division finite for a silent mix; the scale then makes the
  // largest absolute sample equal s.peak.
  float peak = 1e-9f;
  for (long i = 0; i < length; ++i) {
    mix.left[i] -= meanL;
    mix.right[i] -= meanR;
    peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
  }
  const float scale = s.peak / peak;
  for (long i = 0; i < length; ++i) {
    mix.left[i] *= scale;
    mix.right[i] *= scale;
  }
  return mix;
}

}  // namespace musicgen
