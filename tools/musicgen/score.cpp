/*
 * Turns written music into data: note names become MIDI numbers, melody texts become lists of
 * Written notes checked bar by bar, and chord texts become timed Chord entries that ChordAt and
 * ChordTone later turn into pitches. Any malformed input reaches Fail, which prints a message and
 * ends the process, so every parser returns only valid results. Song converts ticks to sample
 * positions, with optional swing, as notes are added, and gives each note the next seed.
 */
#include "tools/musicgen/score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace musicgen {
namespace {

// Exits with status 1 immediately, so callers never see a return.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "tamberlin-musicgen: %s\n", what.c_str());
  std::exit(1);
}

int LetterSemitone(char c) {
  switch (c) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

// Reads a root letter with its accidentals from the front of `text`.
int ReadPitchClass(const std::string& text, size_t* used) {
  if (text.empty()) return -1;
  int pc = LetterSemitone(text[0]);
  if (pc < 0) return -1;
  size_t i = 1;
  // Each '#' raises and each 'b' lowers by one semitone with no wrapping, so "B#" gives 12 and
  // "Fb" gives 4.
  while (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
    pc += text[i] == '#' ? 1 : -1;
    ++i;
  }
  *used = i;
  return pc;
}

}  // namespace

// The octave digits follow the pitch: MIDI = 12 * (octave + 1) + pitch class, so "C4" is 60, "A4"
// is 69 and "Bb3" is 12 * 4 + 10 = 58. A name with no octave, an octave outside 0 to 8, or
// anything trailing stops the run.
int NoteNumber(const std::string& name) {
  size_t used = 0;
  int pc = ReadPitchClass(name, &used);
  if (pc < 0 || used >= name.size()) Fail("bad note name '" + name + "'");
  char* end = nullptr;
  long octave = std::strtol(name.c_str() + used, &end, 10);
  if (*end != '\0' || octave < 0 || octave > 8) Fail("bad note name '" + name + "'");
  return 12 * (static_cast<int>(octave) + 1) + pc;
}

// Each word is pitch:units; the tick moves on by the rounded units * unitTicks whether or not the
// word is a rest, and only non-rests produce a Written. With unitTicks 3, "E5:2" lasts 6 ticks and
// "G5:1.5" rounds 4.5 to 5.
std::vector<Written> ParseLine(const std::string& text, int unitTicks, int barUnits, int startTick) {
  std::vector<Written> out;
  std::istringstream words(text);
  std::string word;
  int tick = startTick;
  int barStart = startTick;
  int bar = 1;
  // With barUnits 16 and unitTicks 3 each bar must span exactly 48 ticks, one 4/4 bar at 12 ticks
  // a beat; the error reports the actual length in units.
  auto closeBar = [&]() {
    if (barUnits != 0 && tick - barStart != barUnits * unitTicks) {
      Fail("bar " + std::to_string(bar) + " of \"" + text.substr(0, 40) + "...\" lasts " +
           std::to_string((tick - barStart) / static_cast<double>(unitTicks)) + " units, not " +
           std::to_string(barUnits));
    }
    barStart = tick;
    ++bar;
  };
  while (words >> word) {
    if (word == "|") {
      closeBar();
      continue;
    }
    auto colon = word.find(':');
    if (colon == std::string::npos) Fail("note without duration '" + word + "'");
    std::string pitch = word.substr(0, colon);
    char* end = nullptr;
    double units = std::strtod(word.c_str() + colon + 1, &end);
    if (*end != '\0' || units <= 0.0) Fail("bad duration in '" + word + "'");
    int ticks = static_cast<int>(std::lround(units * unitTicks));
    if (pitch != "r") out.push_back({tick, ticks, NoteNumber(pitch)});
    tick += ticks;
  }
  // A last bar without a closing "|" is still checked, while a line ending in "|" adds no empty
  // bar because tick already equals barStart.
  if (tick != barStart) closeBar();
  return out;
}

// Splits on '|' and shares each bar equally: "F G" in a 48-tick bar gives 24 ticks each, three
// chords 16 each, and five stop the run since 48 is not divisible by 5.
std::vector<Chord> ParseChords(const std::string& text, int barTicks) {
  std::vector<Chord> out;
  std::istringstream bars(text);
  std::string barText;
  int tick = 0;
  while (std::getline(bars, barText, '|')) {
    std::istringstream words(barText);
    std::vector<std::string> names;
    std::string w;
    while (words >> w) names.push_back(w);
    if (names.empty()) Fail("empty bar in chords \"" + text.substr(0, 40) + "...\"");
    if (barTicks % static_cast<int>(names.size()) != 0) Fail("bar cannot hold " + w);
    const int each = barTicks / static_cast<int>(names.size());
    for (const std::string& name : names) {
      size_t used = 0;
      int pc = ReadPitchClass(name, &used);
      if (pc < 0) Fail("bad chord '" + name + "'");
      std::string kind = name.substr(used);
      Chord c;
      // The pitch class is wrapped into 0 to 11 and placed above 48, so every root lands in octave
      // 3 (C3 = 48 to B3 = 59).
      c.root = 48 + ((pc % 12) + 12) % 12;
      if (kind.empty()) c.tones = {0, 4, 7};
      else if (kind == "m") c.tones = {0, 3, 7};
      else if (kind == "7") c.tones = {0, 4, 7, 10};
      else if (kind == "m7") c.tones = {0, 3, 7, 10};
      else if (kind == "maj7") c.tones = {0, 4, 7, 11};
      else if (kind == "m9") c.tones = {0, 3, 7, 10, 14};
      else if (kind == "sus4") c.tones = {0, 5, 7};
      else if (kind == "add9") c.tones = {0, 4, 7, 14};
      else if (kind == "madd9") c.tones = {0, 3, 7, 14};
      else if (kind == "dim") c.tones = {0, 3, 6};
      else Fail("unknown chord kind '" + name + "'");
      c.tick = tick;
      c.ticks = each;
      out.push_back(c);
      tick += each;
    }
  }
  return out;
}

// Moves the root down by octaves until it is at or below floor, then lists chord tones octave by
// octave in ascending order, keeping those at or above floor. Each row is sorted after reducing
// tones modulo 12, so a 14 (the ninth) falls between root and third. For C major, floor 60 and
// index 1: row 48, 52, 55 adds nothing, row 60, 64, 67 gives 60 then 64, so the result is 64.
int ChordTone(const Chord& chord, int index, int floor) {
  // Chord tones in every octave, ascending from the first at or above floor.
  std::vector<int> pcs;
  for (int t : chord.tones) pcs.push_back(t % 12);
  int base = chord.root;
  while (base > floor) base -= 12;
  std::vector<int> ladder;
  for (int octave = 0; ladder.size() < static_cast<size_t>(index + 1) && octave < 10; ++octave) {
    std::vector<int> row;
    for (int pc : pcs) row.push_back(base + 12 * octave + pc);
    std::sort(row.begin(), row.end());
    for (int m : row)
      if (m >= floor && (ladder.empty() || m > ladder.back())) ladder.push_back(m);
  }
  return ladder[index];
}

// A linear scan; a tick past every chord's span gets the last chord.
const Chord& ChordAt(const std::vector<Chord>& chords, int tick) {
  for (const Chord& c : chords)
    if (tick >= c.tick && tick < c.tick + c.ticks) return c;
  return chords.back();
}

// Swing stretches the first six ticks of each beat to eight and squeezes the rest, so the offbeat
// eighth lands at two thirds of the beat: at 22050 samples a beat, tick 18 maps to (1 + 8 / 12) *
// 22050 = 36750 instead of 33075.
long Song::TickToSample(double tick) const {
  double beat = std::floor(tick / kTicksPerBeat);
  double within = tick - beat * kTicksPerBeat;
  if (swing) {
    // Straight eighths of 6 + 6 ticks become 8 + 4.
    within = within < 6.0 ? within * 8.0 / 6.0 : 8.0 + (within - 6.0) * 4.0 / 6.0;
  }
  return std::lround((beat + within / kTicksPerBeat) * samplesPerBeat);
}

// The length is the difference of two swung positions, so durations follow the swing, and is at
// least one sample. The returned reference points into notes and is valid only until the next Add;
// AddLine finishes with each note before adding another.
Note& Song::Add(Instr instr, double tick, double ticks, double midi, float velocity, float pan) {
  Note n;
  n.instr = instr;
  n.start = TickToSample(tick);
  n.length = std::max(1L, TickToSample(tick + ticks) - n.start);
  n.midi = midi;
  n.velocity = velocity;
  n.pan = pan;
  n.seed = nextSeed++;
  notes.push_back(n);
  return notes.back();
}

void Song::AddLine(const std::vector<Written>& line, Instr instr, float velocity, float pan, float reverb,
                   float delay, int transpose, float tone) {
  for (const Written& w : line) {
    Note& n = Add(instr, w.tick, w.ticks, w.midi + transpose, velocity, pan);
    n.reverbSend = reverb;
    n.delaySend = delay;
    n.tone = tone;
  }
}

}  // namespace musicgen
