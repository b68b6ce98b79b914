// The six tunes. Each is written as chords and melodies; the bass, the
// accompaniment and the drums are laid out bar by bar from the chords.
#include "tools/musicgen/tracks.h"

#include <algorithm>
#include <cmath>

namespace musicgen {
namespace {

float Humanise(Rng& rng, float velocity, float spread = 0.08f) {
  return velocity * (1.0f + spread * rng.Signed());
}

// Chord tones 0..count-1 held for each chord.
void AddChords(Song& s, const std::vector<Chord>& chords, Instr instr, int count, int floor, float velocity,
               float reverb, float tone, float spread) {
  for (const Chord& c : chords) {
    for (int i = 0; i < count; ++i) {
      // Spreads the chord tones evenly across [-spread, spread]. With count 3 and spread 0.5 the
      // pans are -0.5, 0 and 0.5. A single tone sits in the centre, which also keeps the divisor
      // count - 1 from being zero.
      float pan = count > 1 ? spread * (2.0f * i / (count - 1) - 1.0f) : 0.0f;
      Note& n = s.Add(instr, c.tick, c.ticks, ChordTone(c, i, floor), velocity, pan);
      n.reverbSend = reverb;
      n.tone = tone;
    }
  }
}

// Keeps the written notes whose start tick lies in the half-open range [fromTick, toTick), in
// their original order. A note starting exactly at toTick is left out.
std::vector<Written> Between(const std::vector<Written>& line, int fromTick, int toTick) {
  std::vector<Written> out;
  for (const Written& w : line)
    if (w.tick >= fromTick && w.tick < toTick) out.push_back(w);
  return out;
}

// The root in the bass register: the octave of `low` .. `low` + 11.
int BassRoot(const Chord& c, int low) {
  // Folds the root by octaves into [low, low + 11]. For example, a root of 57 with low 36 becomes
  // 45, and a root of 30 becomes 42.
  int r = c.root;
  while (r < low) r += 12;
  while (r >= low + 12) r -= 12;
  return r;
}

// ---- Intro: an inviting title theme in C major, a pop shuffle of pulse lead,
// plucked arpeggios and a syncopated bass.
Song Intro() {
  Song s;
  s.file = "Intro.ogg";
  s.title = "Tamberlin";
  // 44100 * 60 / 112 = 23625 samples, so a beat is an exact whole number of samples.
  s.samplesPerBeat = 23625;  // 112 beats a minute
  s.beatsPerBar = 4;
  s.bars = 16;
  s.mix.reverbRoom = 0.6f;
  s.mix.reverbLevel = 0.3f;
  // A dotted-eighth echo: 23625 * 3 / 4 truncates to 17718 samples.
  s.mix.delaySamples = s.samplesPerBeat * 3 / 4;
  s.mix.delayFeedback = 0.3f;
  s.mix.delayLevel = 0.25f;
  // Each song owns a generator with its own fixed seed, so adding or removing draws in one song
  // leaves the others unchanged. Within a song, any extra draw shifts every later random value.
  Rng rng(1001);
  const int bar = s.BarTicks();
  const int e = kTicksPerBeat / 2;

  // Sixteen bars. Entries like "F G" put two chords in one bar, so there are more chords than
  // bars.
  auto chords = ParseChords("C | Am | F | G | C | Am | F G | C | F | G | Em Am | Dm G | C | Am | F G | C G", bar);
  auto melody = ParseLine(
      "E5:2 G5:2 C6:3 B5:1 | A5:2 E5:2 A5:3 G5:1 | F5:2 A5:2 C6:2 A5:2 | G5:6 r:2 | "
      "E5:2 G5:2 C6:3 D6:1 | E6:2 C6:2 A5:3 B5:1 | C6:2 A5:2 B5:2 D6:2 | C6:6 r:2 | "
      "A5:1 G5:1 F5:2 A5:2 C6:2 | B5:1 A5:1 G5:2 B5:2 D6:2 | E6:2 D6:1 B5:1 C6:2 A5:2 | F5:2 A5:2 G5:4 | "
      "E5:2 G5:2 C6:3 B5:1 | A5:2 C6:2 E6:3 D6:1 | C6:2 A5:2 D6:2 B5:2 | C6:4 G5:2 B5:2",
      e, 8);
  s.AddLine(melody, Instr::PulseLead, 0.6f, 0.0f, 0.2f, 0.25f, -12, 0.5f);
  // The second half: a bell doubles the tune an octave up.
  s.AddLine(Between(melody, 8 * bar, 16 * bar), Instr::Bell, 0.16f, -0.3f, 0.35f, 0.2f);

  AddChords(s, chords, Instr::Pad, 3, 55, 0.16f, 0.4f, 0.3f, 0.5f);

  // Arpeggio in sixteenths, up and down the chord.
  static constexpr int kArp[8] = {0, 1, 2, 3, 2, 1, 2, 1};
  // One note every 3 ticks across the whole loop. The chord is looked up at each step, so the
  // arpeggio follows mid-bar chord changes.
  for (int t = 0; t < s.TotalTicks(); t += 3) {
    const Chord& c = ChordAt(chords, t);
    // The step counter indexes the eight-step pattern. Odd steps are softer and panned right, even
    // steps louder and panned left. Each note lasts 6 ticks, so it overlaps the next one.
    int step = t / 3;
    Note& n = s.Add(Instr::Pluck, t, 6, ChordTone(c, kArp[step % 8], 60), Humanise(rng, step % 2 ? 0.18f : 0.24f),
                    step % 2 ? 0.35f : -0.35f);
    n.reverbSend = 0.25f;
    n.tone = 0.6f;
  }

  // Bass: dotted eighths pushing into the beat.
  struct Hit {
    double eighth, length;
    int interval;
  };
  // Positions and lengths are in eighths, in ascending order. Intervals are semitones above the
  // root: 7 is the fifth and 12 the octave.
  static constexpr Hit kBass[7] = {{0, 1.5, 0}, {1.5, 1.5, 0}, {3, 1, 7}, {4, 1.5, 0}, {5.5, 0.5, 0}, {6, 1, 12}, {7, 1, 7}};
  for (const Chord& c : chords) {
    const int root = BassRoot(c, 36);
    for (const Hit& h : kBass) {
      double tick = c.tick + h.eighth * e;
      // Because the hits are sorted, stopping at the first one past the chord's end is enough. A
      // chord four eighths long keeps the hits at 0, 1.5 and 3 and stops at 4.
      if (tick >= c.tick + c.ticks) break;
      // Each note sounds for 90% of its written length, which leaves a short gap before the next
      // hit. The downbeat hit is played louder than the others.
      Note& n = s.Add(Instr::SynthBass, tick, h.length * e * 0.9, root + h.interval,
                      Humanise(rng, h.eighth == 0 ? 0.75f : 0.6f));
      n.tone = 0.35f;
    }
  }

  for (int b = 0; b < s.bars; ++b) {
    const int t0 = b * bar;
    // The kick falls on eighths 0, 3 and 4, with the syncopated hit on eighth 3 played softer.
    for (int k : {0, 3, 4}) s.Add(Instr::Kick, t0 + k * e, e, 36, Humanise(rng, k == 3 ? 0.4f : 0.55f));
    for (int k : {2, 6}) s.Add(Instr::Snare, t0 + k * e, e, 60, Humanise(rng, 0.6f), 0.05f).reverbSend = 0.15f;
    for (int k = 0; k < 8; ++k) {
      // An open hat replaces the closed one on the last eighth of every second bar.
      bool open = k == 7 && b % 2 == 1;
      s.Add(open ? Instr::HatOpen : Instr::HatClosed, t0 + k * e, e, 60, Humanise(rng, k % 2 ? 0.2f : 0.28f), 0.3f);
    }
    // A crash a full bar long marks the start of each eight-bar half.
    if (b == 0 || b == 8) s.Add(Instr::Crash, t0, bar, 60, 0.22f, -0.3f).reverbSend = 0.2f;
    // At the end of each half, four snare hits 3 ticks apart start at tick 36 of the bar, rising
    // in velocity from 0.2 to 0.44. At bar 15 this leads across the loop point into bar 0.
    if (b == 7 || b == 15)
      for (int k = 0; k < 4; ++k) s.Add(Instr::Snare, t0 + 36 + 3 * k, 3, 60, 0.2f + 0.08f * k, 0.05f);
  }
  return s;
}

// ---- Forest: light and woody, G major pentatonic; marimba, flute, woodblocks,
// a plucked upright bass and the odd bird.
Song Forest() {
  Song s;
  s.file = "Dasos.ogg";
  s.title = "Forest";
  // 44100 * 60 / 100 = 26460 samples per beat.
  s.samplesPerBeat = 26460;  // 100 beats a minute
  s.beatsPerBar = 4;
  s.bars = 16;
  s.mix.reverbRoom = 0.65f;
  s.mix.reverbLevel = 0.3f;
  s.mix.delaySamples = s.samplesPerBeat * 3 / 4;
  s.mix.delayFeedback = 0.3f;
  s.mix.delayLevel = 0.25f;
  Rng rng(2002);
  const int bar = s.BarTicks();
  const int e = kTicksPerBeat / 2;

  auto chords = ParseChords("G | Em | C | D | G | Em | C | D | C | D | Bm | Em | C | D | G | D", bar);
  auto tune = ParseLine(
      "D5:1 E5:1 G5:2 A5:1 G5:1 E5:2 | D5:1 E5:1 B4:2 D5:4 | E5:1 G5:1 A5:2 B5:1 A5:1 G5:2 | "
      "A5:2 E5:1 D5:1 E5:4 | D5:1 E5:1 G5:2 A5:1 B5:1 D6:2 | B5:1 A5:1 G5:2 E5:4 | "
      "G5:1 A5:1 B5:1 A5:1 G5:2 E5:2 | E5:2 G5:1 E5:1 D5:4",
      e, 8);
  // The last argument starts this line at bar 8, so the flute enters only in the second half.
  auto song = ParseLine(
      "E5:3 G5:1 A5:4 | A5:2 B5:2 A5:2 D5:2 | D6:3 B5:1 A5:2 B5:2 | G5:6 E5:2 | "
      "E5:2 G5:2 A5:2 B5:2 | D6:3 B5:1 A5:4 | B5:2 A5:2 G5:2 E5:2 | D5:4 r:4",
      e, 8, 8 * bar);
  s.AddLine(tune, Instr::Marimba, 0.7f, 0.1f, 0.25f, 0.15f);
  s.AddLine(song, Instr::Flute, 0.5f, -0.1f, 0.35f, 0.3f);

  // Second half: the marimba turns to broken chords under the flute.
  static constexpr int kBroken[8] = {0, 2, 1, 3, 2, 1, 3, 2};
  // One marimba note per eighth over bars 8 to 15. The pattern index comes from the absolute
  // eighth count, so it cycles every bar.
  for (int t = 8 * bar; t < 16 * bar; t += e) {
    const Chord& c = ChordAt(chords, t);
    s.Add(Instr::Marimba, t, e, ChordTone(c, kBroken[(t / e) % 8], 62), Humanise(rng, 0.3f), 0.3f).reverbSend = 0.2f;
  }
  // First half: offbeat dyads on a bright pluck, like a kalimba.
  for (int t = e; t < 8 * bar; t += 2 * e) {
    const Chord& c = ChordAt(chords, t);
    for (int i = 1; i <= 2; ++i) {
      Note& n = s.Add(Instr::Pluck, t, e, ChordTone(c, i, 62), Humanise(rng, 0.13f), -0.35f);
      n.tone = 0.8f;
      n.reverbSend = 0.2f;
    }
  }
  AddChords(s, chords, Instr::Pad, 3, 55, 0.07f, 0.4f, 0.2f, 0.6f);

  for (const Chord& c : chords) {
    // Four bass notes per chord: the root for three eighths, the fifth at eighth 4, the octave at
    // 6 and the fifth again at 7. The offsets assume a chord lasting a full bar, which every chord
    // in this song does.
    const int root = BassRoot(c, 40);
    s.Add(Instr::UprightBass, c.tick, 3 * e, root, Humanise(rng, 0.65f));
    s.Add(Instr::UprightBass, c.tick + 4 * e, 2 * e, root + 7, Humanise(rng, 0.65f));
    s.Add(Instr::UprightBass, c.tick + 6 * e, e, root + 12, Humanise(rng, 0.5f));
    s.Add(Instr::UprightBass, c.tick + 7 * e, e, root + 7, Humanise(rng, 0.55f));
  }

  for (int b = 0; b < s.bars; ++b) {
    const int t0 = b * bar;
    for (int k : {0, 4}) s.Add(Instr::Kick, t0 + k * e, e, 36, Humanise(rng, 0.45f)).tone = 0.0f;
    // Woodblocks in a three-three-two pattern.
    s.Add(Instr::Woodblock, t0, e, 83, Humanise(rng, 0.32f), -0.25f);
    s.Add(Instr::Woodblock, t0 + 3 * e, e, 76, Humanise(rng, 0.28f), -0.25f);
    s.Add(Instr::Woodblock, t0 + 6 * e, e, 83, Humanise(rng, 0.26f), -0.25f);
    // Sixteen shaker hits 3 ticks apart, with the odd ones louder and a wider random spread of
    // 0.2.
    for (int k = 0; k < 16; ++k)
      s.Add(Instr::Shaker, t0 + 3 * k, 3, 60, Humanise(rng, k % 2 ? 0.14f : 0.09f, 0.2f), 0.4f);
    if (b >= 8)
      for (int k : {2, 6}) s.Add(Instr::Rim, t0 + k * e, e, 60, Humanise(rng, 0.18f), 0.1f).reverbSend = 0.2f;
    // Birds in the canopy.
    if (b == 1 || b == 4 || b == 10 || b == 13) {
      // Random draws happen only in the bird bars. Each flock starts between eighths 2 and 6 of
      // the bar, has 2 or 3 calls at a pitch between 100 and 103, and each call is a semitone
      // lower and 1.2 ticks later than the one before.
      double at = t0 + (2 + rng.Next() % 5) * e;
      float pan = rng.Signed() * 0.7f;
      int calls = 2 + static_cast<int>(rng.Next() % 2);
      int pitch = 100 + static_cast<int>(rng.Next() % 4);
      for (int k = 0; k < calls; ++k) {
        Note& n = s.Add(Instr::Chirp, at + k * 1.2, 1.0, pitch - k, 0.07f, pan);
        n.reverbSend = 0.5f;
      }
    }
  }
  return s;
}

// ---- Swamp: murky, a slow swung minor blues; clarinet over a dark pad, a
// loping bass, brushes, bubbles and frogs.
Song Swamp() {
  Song s;
  s.file = "Valtos.ogg";
  s.title = "Swamp";
  // 44100 * 60 / 72 = 36750 samples per beat.
  s.samplesPerBeat = 36750;  // 72 beats a minute
  s.beatsPerBar = 4;
  s.bars = 12;
  s.swing = true;
  s.mix.reverbRoom = 0.8f;
  s.mix.reverbDamp = 0.6f;
  s.mix.reverbLevel = 0.4f;
  // Two thirds of a beat, 24500 samples, a triplet echo matching the swing.
  s.mix.delaySamples = s.samplesPerBeat * 2 / 3;
  s.mix.delayFeedback = 0.35f;
  s.mix.delayLevel = 0.2f;
  Rng rng(3003);
  const int bar = s.BarTicks();
  const int e = kTicksPerBeat / 2;

  auto chords = ParseChords("Dm | Dm | Dm | Dm | Gm | Gm | Dm | Dm | Bb7 | A7 | Dm | A7", bar);
  auto melody = ParseLine(
      "A4:3 C5:1 D5:2 F5:2 | E5:1 D5:1 C5:2 A4:4 | D5:2 F5:1 G5:1 Ab5:1 G5:1 F5:2 | D5:6 r:2 | "
      "G5:3 Bb5:1 A5:2 G5:2 | F5:1 G5:1 D5:2 Bb4:4 | A4:2 C5:1 D5:1 F5:2 E5:1 D5:1 | D5:4 r:2 A4:1 C5:1 | "
      "D5:2 F5:2 Ab5:2 F5:2 | E5:2 C#5:2 A4:2 G5:2 | F5:1 E5:1 D5:2 A4:2 F4:2 | E4:2 G4:2 A4:2 C#5:2",
      e, 8);
  s.AddLine(melody, Instr::Clarinet, 0.55f, 0.1f, 0.35f, 0.2f);
  AddChords(s, chords, Instr::MurkPad, 3, 45, 0.3f, 0.3f, 0.4f, 0.5f);

  // Loping bass: root, a late fifth, the seventh, then a step into the next chord.
  const int total = s.TotalTicks();
  for (int b = 0; b < s.bars; ++b) {
    const int t0 = b * bar;
    const Chord& c = ChordAt(chords, t0);
    // The modulo wraps bar 11 back to the chord of bar 0, so the walk into the loop point leads to
    // the first chord.
    const Chord& next = ChordAt(chords, (t0 + bar) % total);
    const int root = BassRoot(c, 36);
    int target = BassRoot(next, 36);
    // Moves the next root by an octave so it lies within six semitones of this one. For example,
    // root 45 and target 38 differ by 7, so the target becomes 50.
    if (target - root > 6) target -= 12;
    if (root - target > 6) target += 12;
    // When the chord does not change, the fourth note is the root plus three semitones. Otherwise
    // it approaches the next bass root from a semitone below.
    const int approach = next.root == c.root ? root + 3 : target - 1;
    // The four notes start at ticks 0, 18, 24 and 36 and play the root, fifth, minor seventh and
    // the approach note.
    s.Add(Instr::UprightBass, t0, 16, root, Humanise(rng, 0.85f));
    s.Add(Instr::UprightBass, t0 + 18, 6, root + 7, Humanise(rng, 0.6f));
    s.Add(Instr::UprightBass, t0 + 24, 12, root + 10, Humanise(rng, 0.7f));
    s.Add(Instr::UprightBass, t0 + 36, 12, approach, Humanise(rng, 0.65f));
    // Muted comping on the swung offbeats of two and four.
    for (int k : {18, 42})
      for (int i = 1; i <= 2; ++i) {
        Note& n = s.Add(Instr::Pluck, t0 + k, 4, ChordTone(c, i, 57), Humanise(rng, 0.12f), 0.3f);
        n.tone = 0.2f;
        n.reverbSend = 0.3f;
      }
    // Brushes: a swirl on every beat, a slap on two and four.
    for (int k = 0; k < 4; ++k) {
      s.Add(Instr::Brush, t0 + k * kTicksPerBeat, kTicksPerBeat, 60, Humanise(rng, 0.16f), -0.2f).tone = 0.2f;
      // Beats two and four get a second, one-tick brush hit on top of the swirl.
      if (k % 2 == 1) s.Add(Instr::Brush, t0 + k * kTicksPerBeat, 1, 60, Humanise(rng, 0.4f), 0.1f).reverbSend = 0.2f;
      s.Add(Instr::HatClosed, t0 + k * kTicksPerBeat + e, e, 60, Humanise(rng, 0.07f), 0.35f).tone = 0.0f;
    }
    s.Add(Instr::Kick, t0, e, 36, Humanise(rng, 0.5f)).tone = 0.0f;
    s.Add(Instr::Kick, t0 + 42, e, 36, Humanise(rng, 0.3f)).tone = 0.0f;
    if (b % 2 == 1) s.Add(Instr::Rim, t0 + 36, e, 60, 0.15f, -0.1f).reverbSend = 0.3f;
    // Bubbles rising through the mud.
    int bubbles = 2 + static_cast<int>(rng.Next() % 2);
    for (int k = 0; k < bubbles; ++k) {
      // Each bubble lands at a random tick in the bar, lasts between 1 and 2 ticks and has a pitch
      // from 72 to 87.
      int at = t0 + static_cast<int>(rng.Next() % bar);
      Note& n = s.Add(Instr::Bubble, at, 1 + rng.Unit(), 72 + static_cast<int>(rng.Next() % 16),
                      Humanise(rng, 0.15f, 0.3f), rng.Signed() * 0.8f);
      n.reverbSend = 0.5f;
    }
    // Frogs croak in five of the twelve bars, starting between ticks 39 and 42, with a pitch from
    // 43 to 46. Bars 0 and 8 place them left, the other bars right.
    if (b == 0 || b == 2 || b == 5 || b == 8 || b == 10) {
      Note& n = s.Add(Instr::Croak, t0 + 39 + static_cast<int>(rng.Next() % 4), 3, 43 + static_cast<int>(rng.Next() % 4),
                      0.16f, b % 4 == 0 ? -0.6f : 0.6f);
      n.reverbSend = 0.3f;
    }
  }
  return s;
}

// ---- Countryside: a warm folk dance, a jig in 6/8 in G; fiddle and accordion
// over a boom-chick guitar, bodhran and tambourine.
Song Countryside() {
  Song s;
  s.file = "Village.ogg";
  s.title = "Countryside";
  s.samplesPerBeat = 26460;  // 100 dotted quarters a minute
  // Two dotted-quarter beats per bar. Each beat is three eighths, so a bar is six e.
  s.beatsPerBar = 2;
  s.bars = 32;
  s.mix.reverbRoom = 0.55f;
  s.mix.reverbLevel = 0.25f;
  Rng rng(4004);
  const int bar = s.BarTicks();
  const int e = kTicksPerBeat / 3;  // an eighth of the compound beat

  const std::string partA = "G | G | C | D | G | G | C D | G";
  const std::string partB = "Em | C | G | D | Em | C | D | G";
  // Each part has nine chords because "C D" splits one bar, so the four parts give 36 chords over
  // 32 bars.
  auto chords = ParseChords(partA + " | " + partA + " | " + partB + " | " + partB, bar);
  const std::string aBody =
      "B4:2 D5:1 G5:2 B5:1 | A5:1 G5:1 F#5:1 G5:2 D5:1 | E5:2 G5:1 C5:2 E5:1 | D5:1 E5:1 F#5:1 A5:2 F#5:1 | "
      "G5:2 B5:1 D6:2 B5:1 | C6:1 B5:1 A5:1 B5:2 G5:1 | E5:1 G5:1 E5:1 F#5:1 A5:1 F#5:1 | ";
  const std::string bBody =
      "E6:2 D6:1 B5:2 G5:1 | C6:2 B5:1 A5:1 G5:1 E5:1 | D5:1 G5:1 B5:1 D6:2 B5:1 | A5:1 B5:1 A5:1 F#5:2 D5:1 | "
      "E5:1 G5:1 B5:1 E6:2 D6:1 | C6:1 E6:1 C6:1 B5:1 A5:1 G5:1 | F#5:1 A5:1 D6:1 C6:1 A5:1 F#5:1 | ";
  // Each repeat shares the same body of seven bars but has its own final bar, and starts at bar 0,
  // 8, 16 or 24.
  auto a1 = ParseLine(aBody + "G5:3 G5:2 D5:1", e, 6, 0);
  auto a2 = ParseLine(aBody + "G5:3 r:2 D6:1", e, 6, 8 * bar);
  auto b1 = ParseLine(bBody + "G5:3 r:2 D6:1", e, 6, 16 * bar);
  auto b2 = ParseLine(bBody + "G5:3 D5:2 A4:1", e, 6, 24 * bar);
  for (const auto* line : {&a1, &a2, &b1, &b2}) s.AddLine(*line, Instr::Fiddle, 0.5f, 0.15f, 0.2f, 0.0f, 0, 0.6f);
  // On the repeats the accordion joins an octave below.
  s.AddLine(a2, Instr::Accordion, 0.42f, -0.25f, 0.15f, 0.0f, -12, 0.5f);
  s.AddLine(b2, Instr::Accordion, 0.42f, -0.25f, 0.15f, 0.0f, -12, 0.5f);
  // and holds the chords under the first B part.
  AddChords(s, std::vector<Chord>(chords.begin() + 18, chords.begin() + 26), Instr::Accordion, 3, 60, 0.1f, 0.2f,
            0.3f, 0.4f);

  // Boom-chick: a bass note on each beat, a strum on its last eighth.
  for (const Chord& c : chords) {
    const int root = BassRoot(c, 43);
    // A full-bar chord gets two beats; a half-bar chord like the C or D in "C D" gets one.
    for (int beat = 0; beat * kTicksPerBeat < c.ticks; ++beat) {
      const int t = c.tick + beat * kTicksPerBeat;
      const bool second = (t % bar) != 0;
      // On the second beat of a full-bar chord the bass drops to the fifth below, root - 5. A
      // half-bar chord on the second beat keeps its root, because its length is not a bar.
      Note& bass = s.Add(Instr::PluckBass, t, 2 * e, second && c.ticks == bar ? root - 5 : root, Humanise(rng, 0.6f));
      bass.tone = 0.3f;
      for (int i = 0; i < 3; ++i) {
        // The strum starts on the beat's last eighth, with the three chord tones 0.2 ticks apart.
        Note& n = s.Add(Instr::Pluck, t + 2 * e + 0.2 * i, e, ChordTone(c, i, 55), Humanise(rng, 0.16f), -0.2f);
        n.tone = 0.5f;
        n.reverbSend = 0.2f;
      }
    }
  }

  for (int b = 0; b < s.bars; ++b) {
    const int t0 = b * bar;
    static constexpr float kBodhran[6] = {0.38f, 0.0f, 0.17f, 0.32f, 0.0f, 0.17f};
    for (int k = 0; k < 6; ++k)
      if (kBodhran[k] > 0.0f) s.Add(Instr::Tom, t0 + k * e, e, 45, Humanise(rng, kBodhran[k]), -0.05f).tone = 0.15f;
    if (b % 4 == 3)  // a roll into the next phrase
      for (int k = 0; k < 3; ++k) s.Add(Instr::Tom, t0 + 5 * e + k * e / 3.0, e / 3.0, 47, 0.18f + 0.04f * k).tone = 0.2f;
    for (int k : {2, 5}) s.Add(Instr::Tambourine, t0 + k * e, e, 60, Humanise(rng, 0.16f), 0.4f);
    // From bar 16, in the B parts, the tambourine fills the remaining eighths softly.
    if (b >= 16)
      for (int k : {0, 1, 3, 4}) s.Add(Instr::Tambourine, t0 + k * e, e, 60, Humanise(rng, 0.06f), 0.4f);
  }
  return s;
}

// ---- Frozen land: glassy, sparse and cold, E minor; glass bells over a slow
// pad and a deep hum, with crystals and wind.
Song Frozen() {
  Song s;
  s.file = "Pagos.ogg";
  s.title = "Frozen Land";
  // 44100 * 60 / 70 = 37800 samples per beat.
  s.samplesPerBeat = 37800;  // 70 beats a minute
  s.beatsPerBar = 4;
  s.bars = 12;
  s.mix.reverbRoom = 0.88f;
  s.mix.reverbDamp = 0.2f;
  s.mix.reverbLevel = 0.5f;
  s.mix.delaySamples = s.samplesPerBeat * 3 / 4;
  s.mix.delayFeedback = 0.45f;
  s.mix.delayLevel = 0.3f;
  Rng rng(5005);
  const int bar = s.BarTicks();
  const int e = kTicksPerBeat / 2;

  auto chords = ParseChords("Em9 | Cmaj7 | G | Bsus4 B | Em9 | Cmaj7 | Am9 | Bsus4 | Cmaj7 | G | Am9 | B", bar);
  auto melody = ParseLine(
      "B5:2 r:2 F#5:2 G5:2 | E5:6 r:2 | D6:2 B5:2 A5:2 G5:2 | F#5:6 r:2 | "
      "B5:2 r:1 E6:1 D6:2 B5:2 | G5:4 r:2 B5:1 C6:1 | B5:2 A5:2 E5:4 | F#5:4 r:4 | "
      "E6:3 D6:1 B5:4 | D6:2 B5:2 G5:4 | C6:2 B5:2 A5:2 E5:2 | D#5:4 F#5:4",
      e, 8);
  s.AddLine(melody, Instr::Glass, 0.5f, -0.1f, 0.6f, 0.35f);

  for (const Chord& c : chords) {
    // Each chord gets its root low at 40, chord tones 1 to 3 panned -0.4, 0 and 0.4, and a sub
    // bass root an octave zone lower.
    Note& low = s.Add(Instr::ColdPad, c.tick, c.ticks, BassRoot(c, 40), 0.16f, 0.0f);
    low.reverbSend = 0.4f;
    for (int i = 1; i <= 3; ++i) {
      Note& n = s.Add(Instr::ColdPad, c.tick, c.ticks, ChordTone(c, i, 60), 0.12f, 0.4f * (i - 2));
      n.reverbSend = 0.5f;
    }
    s.Add(Instr::SubBass, c.tick, c.ticks, BassRoot(c, 36), 0.18f);
  }
  // A celesta touching chord tones, now and then.
  for (int t = 0; t < s.TotalTicks(); t += kTicksPerBeat) {
    // About 55% of beats get a celesta note, 30% of those pushed to the offbeat. The note plays
    // chord tones 2 to 5 from 76 upward.
    if (!rng.Chance(0.55f)) continue;
    const Chord& c = ChordAt(chords, t);
    Note& n = s.Add(Instr::Celesta, t + (rng.Chance(0.3f) ? e : 0), e, ChordTone(c, 2 + rng.Next() % 4, 76),
                    Humanise(rng, 0.17f, 0.25f), rng.Signed() * 0.6f);
    n.reverbSend = 0.6f;
    n.delaySend = 0.3f;
  }
  // Wind: gusts four bars long, two bars apart, so they add up evenly.
  for (int b = 0; b < s.bars; b += 2) {
    // Gusts start at even bars and last four bars, so every point is covered by two gusts. The
    // gust from bar 10 runs past bar 12 and, in the circular loop, covers bars 0 and 1. Gusts
    // starting at bars 0, 4 and 8 pan left; those at 2, 6 and 10 pan right.
    Note& n = s.Add(Instr::Wind, b * bar, 4 * bar, 60, 0.1f, b % 4 == 0 ? -0.5f : 0.5f);
    n.reverbSend = 0.2f;
  }
  static constexpr int kCrystals[5] = {95, 98, 100, 102, 103};
  for (int b = 0; b < s.bars; ++b) {
    const int t0 = b * bar;
    // Two soft ticks per bar, at ticks 12 and 36, panned to opposite sides.
    s.Add(Instr::Tick, t0 + 12, e, 60, 0.07f, 0.3f).reverbSend = 0.5f;
    s.Add(Instr::Tick, t0 + 36, e, 60, 0.06f, -0.3f).reverbSend = 0.5f;
    if (b % 2 == 0) s.Add(Instr::Kick, t0, e, 36, 0.25f).tone = 0.0f;
    // Roughly six bars in ten get one crystal, at a random tick and with a pitch from the five
    // listed.
    if (rng.Chance(0.6f)) {
      Note& n = s.Add(Instr::Glass, t0 + static_cast<int>(rng.Next() % bar), e, kCrystals[rng.Next() % 5], 0.06f,
                      rng.Signed() * 0.8f);
      n.reverbSend = 0.7f;
    }
  }
  return s;
}

// ---- Boss: driving and tense, A minor at 150; saw lead, pumping bass, brass
// stabs and a full kit with fills.
Song Boss() {
  Song s;
  s.file = "Boss.ogg";
  s.title = "Boss";
  // 44100 * 60 / 150 = 17640 samples per beat.
  s.samplesPerBeat = 17640;  // 150 beats a minute
  s.beatsPerBar = 4;
  s.bars = 24;
  s.mix.reverbRoom = 0.5f;
  s.mix.reverbLevel = 0.2f;
  s.mix.delaySamples = s.samplesPerBeat * 3 / 4;
  s.mix.delayFeedback = 0.25f;
  s.mix.delayLevel = 0.15f;
  Rng rng(6006);
  const int bar = s.BarTicks();
  const int e = kTicksPerBeat / 2;

  auto chords = ParseChords(
      "Am | Am | F | E | Am | Am | Dm | E | F | G | Am | Am | F | G | E | E | Am | Bb | Am | Bb | Dm | E | Am | E", bar);
  auto melody = ParseLine(
      "E5:3 E5:1 F5:2 E5:2 | D5:1 C5:1 B4:2 C5:2 A4:2 | A4:1 C5:1 F5:2 E5:2 C5:2 | B4:2 G#4:2 E4:4 | "
      "E5:3 E5:1 F5:2 E5:2 | A5:2 G5:1 F5:1 E5:2 C5:2 | D5:1 E5:1 F5:2 A5:2 F5:2 | G#5:4 B5:2 G#5:2 | "
      "C6:3 A5:1 F5:4 | D6:3 B5:1 G5:4 | E6:2 D6:1 C6:1 B5:2 A5:2 | C6:2 B5:2 A5:4 | "
      "A5:1 C6:1 F6:2 E6:2 C6:2 | B5:1 D6:1 G6:2 F6:2 D6:2 | E6:2 D6:1 C6:1 B5:2 G#5:2 | E5:4 r:4 | "
      "A5:1 r:1 A5:1 r:1 C6:2 A5:2 | Bb5:1 r:1 Bb5:1 r:1 D6:2 Bb5:2 | A5:1 r:1 A5:1 r:1 E6:2 C6:2 | "
      "D6:2 C6:2 Bb5:2 F5:2 | F5:2 A5:2 D6:3 C6:1 | B5:2 G#5:2 E5:2 F5:2 | E5:2 C5:2 A4:4 | G#4:2 B4:2 D5:2 E5:2",
      e, 8);
  s.AddLine(melody, Instr::SawLead, 0.55f, 0.0f, 0.15f, 0.18f, -12, 0.6f);

  // One bass note per eighth: the root, with the octave on steps 2 and 5 and the fifth on step 7.
  // Each note is held for 80% of the eighth.
  static constexpr int kPump[8] = {0, 0, 12, 0, 0, 12, 0, 7};
  for (int t = 0; t < s.TotalTicks(); t += e) {
    const Chord& c = ChordAt(chords, t);
    const int k = (t / e) % 8;
    Note& n = s.Add(Instr::SynthBass, t, e * 0.8, BassRoot(c, 36) + kPump[k], Humanise(rng, k % 2 ? 0.55f : 0.7f));
    n.tone = 0.55f;
  }
  // First section: a dark sustained pad; then brass stabs push against the beat.
  AddChords(s, std::vector<Chord>(chords.begin(), chords.begin() + 8), Instr::Pad, 3, 57, 0.11f, 0.3f, 0.25f, 0.5f);
  for (size_t i = 8; i < chords.size(); ++i) {
    const Chord& c = chords[i];
    for (int at : {0, 3, 6})
      for (int j = 0; j < 3; ++j) {
        // Stabs fall on eighths 0, 3 and 6 of each chord in a three-three-two pattern, with the
        // first one two eighths long. The three tones pan -0.35, 0 and 0.35.
        Note& n = s.Add(Instr::Brass, c.tick + at * e, at == 0 ? 2 * e : e, ChordTone(c, j, 57),
                        Humanise(rng, at == 0 ? 0.17f : 0.13f), 0.35f * (j - 1));
        n.reverbSend = 0.2f;
        n.tone = 0.6f;
      }
  }

  for (int b = 0; b < s.bars; ++b) {
    const int t0 = b * bar;
    // Every eighth bar (7, 15, 23) is a fill. It drops the extra kick and the snare on eighth 6 so
    // the tom run can take the end of the bar.
    const bool fill = b % 8 == 7;
    for (int k = 0; k < 4; ++k) s.Add(Instr::Kick, t0 + k * kTicksPerBeat, e, 36, Humanise(rng, 0.6f)).tone = 0.6f;
    if (b % 2 == 1 && !fill) s.Add(Instr::Kick, t0 + 7 * e, e, 36, Humanise(rng, 0.5f));
    for (int k : {2, 6})
      if (!(fill && k == 6)) s.Add(Instr::Snare, t0 + k * e, e, 60, Humanise(rng, 0.6f), 0.05f).reverbSend = 0.15f;
    // Bars 8 to 15 swap the offbeat closed hats for open ones.
    const bool openHats = b >= 8 && b < 16;
    for (int k = 0; k < 8; ++k) {
      if (openHats && k % 2 == 1)
        s.Add(Instr::HatOpen, t0 + k * e, e, 60, Humanise(rng, 0.11f), 0.3f);
      else
        s.Add(Instr::HatClosed, t0 + k * e, e, 60, Humanise(rng, k % 2 ? 0.18f : 0.26f), 0.3f);
    }
    if (b % 8 == 0) s.Add(Instr::Crash, t0, bar, 60, 0.3f, -0.3f).reverbSend = 0.2f;
    if (fill) {
      static constexpr int kToms[8] = {57, 57, 52, 52, 47, 47, 43, 40};
      for (int k = 0; k < 8; ++k)
        s.Add(Instr::Tom, t0 + 24 + 3 * k, 3, kToms[k], 0.25f + 0.02f * k, 0.5f - 0.14f * k).tone = 0.6f;
    }
  }
  return s;
}

}  // namespace

// The songs are returned in this fixed order: Intro, Forest, Swamp, Countryside, Frozen Land,
// Boss.
std::vector<Song> ComposeAll() { return {Intro(), Forest(), Swamp(), Countryside(), Frozen(), Boss()}; }

}  // namespace musicgen
