// The music generator's synthesiser: instruments rendered note by note, a
// score of notes placed on a loop of whole bars, and the loop's mix.
//
// Everything is rendered into a circular stereo buffer, so a note that rings
// past the end of the loop continues at its beginning, and the effects run
// until their state repeats: the loop point is as smooth as any other point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace musicgen {

constexpr int kRate = 44100;

// Deterministic generator (xorshift*), so every build composes the same music.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint32_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
  }
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
  float Signed() { return Unit() * 2.0f - 1.0f; }                                    // [-1, 1)
  bool Chance(float p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

enum class Instr {
  // melodic
  PulseLead, SawLead, Flute, Clarinet, Fiddle, Accordion, Marimba, Pluck, Bell, Glass,
  Celesta, Pad, MurkPad, ColdPad, Brass,
  // bass
  SynthBass, UprightBass, PluckBass, SubBass,
  // drums and noises (pitch ignored unless stated)
  Kick, Snare, Brush, HatClosed, HatOpen, Crash, Woodblock /* pitched */, Shaker, Tom /* pitched */,
  Tambourine, Rim, Tick, Bubble /* pitched */, Croak /* pitched */, Chirp /* pitched */, Wind,
};

struct Note {
  long start = 0;      // sample offset in the loop (wrapped)
  long length = 0;     // samples until release
  double midi = 60.0;  // pitch, fractional allowed
  float velocity = 1.0f;
  float pan = 0.0f;         // -1 left .. 1 right
  float reverbSend = 0.0f;  // share sent to the reverb
  float delaySend = 0.0f;   // share sent to the echo
  float tone = 0.5f;        // 0 dark .. 1 bright, instrument dependent
  Instr instr = Instr::PulseLead;
  std::uint32_t seed = 1;   // noise and detune of this note
};

// Renders one note, attack to the end of its release, as mono samples.
std::vector<float> RenderNote(const Note& note);

double MidiToHz(double midi);

struct MixSettings {
  float reverbRoom = 0.7f;     // 0..1 decay of the reverb
  float reverbDamp = 0.4f;     // 0..1 high-frequency damping
  float reverbLevel = 0.35f;   // wet return
  long delaySamples = 0;       // echo period, 0 = no echo
  float delayFeedback = 0.35f;
  float delayLevel = 0.3f;
  float peak = 0.70f;          // final peak level (-3.1 dBFS)
};

// The stereo loop and its mix.
struct Mix {
  std::vector<float> left, right;
};

// Renders every note into a loop of `length` samples and mixes it down.
Mix RenderLoop(const std::vector<Note>& notes, long length, const MixSettings& settings);

}  // namespace musicgen
