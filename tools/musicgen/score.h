// Writing music down: a song is a loop of whole bars measured in ticks (12 to
// a beat, so both sixteenths and triplets fall on ticks), melodies are short
// texts of notes and durations, and chords are named as musicians name them.
#pragma once

#include <string>
#include <vector>

#include "tools/musicgen/synth.h"

namespace musicgen {

constexpr int kTicksPerBeat = 12;

// One note of a written line: start and length in ticks, pitch in MIDI numbers.
struct Written {
  int tick;
  int ticks;
  int midi;
};

// Parses "E5:2 G5:2 C6:3 B5:1 | A5:2 r:6 | ..." where each duration counts
// `unitTicks` ticks and "r" is a rest. When `barUnits` is not 0 every bar
// between bars lines must last exactly that many units; a mistake stops the
// generator with a message, so a tune cannot drift off its beat silently.
std::vector<Written> ParseLine(const std::string& text, int unitTicks, int barUnits, int startTick = 0);

// A chord: its root as a MIDI number in octave 3 and its tones above the root.
struct Chord {
  int root;
  std::vector<int> tones;  // semitones above the root, ascending, root included
  int tick, ticks;         // where it sounds
};

// Parses "C | Am | F G | C": one entry per bar; several chords in a bar share
// it equally. Known kinds: "", m, 7, m7, maj7, m9, sus4, add9, madd9, dim.
std::vector<Chord> ParseChords(const std::string& text, int barTicks);

// Parses a note name such as "C#4" or "Bb3" into its MIDI number.
int NoteNumber(const std::string& name);

struct Song {
  std::string file;   // e.g. "Intro.ogg"
  std::string title;
  int samplesPerBeat = 22050;
  int beatsPerBar = 4;
  int bars = 16;
  bool swing = false;  // offbeat eighths played late (2:1)
  MixSettings mix;
  std::vector<Note> notes;
  std::uint32_t nextSeed = 1;

  int BarTicks() const { return beatsPerBar * kTicksPerBeat; }
  int TotalTicks() const { return bars * BarTicks(); }
  long BarSamples() const { return static_cast<long>(samplesPerBeat) * beatsPerBar; }
  long Length() const { return BarSamples() * bars; }
  // Where a tick falls in samples, with swing applied.
  long TickToSample(double tick) const;
  // Adds a note lasting `ticks`; `tick` may be fractional for a grace note.
  Note& Add(Instr instr, double tick, double ticks, double midi, float velocity, float pan = 0.0f);
  // Adds every written note of a line.
  void AddLine(const std::vector<Written>& line, Instr instr, float velocity, float pan, float reverb,
               float delay, int transpose = 0, float tone = 0.5f);
};

// The pitch of chord tone `index` (wrapping into higher octaves) at or above `floor`.
int ChordTone(const Chord& chord, int index, int floor);

// The chord that sounds at `tick`.
const Chord& ChordAt(const std::vector<Chord>& chords, int tick);

}  // namespace musicgen
