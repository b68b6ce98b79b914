// tamberlin-sfxgen RESDIR
//
// Synthesises the game's sound effects and writes RESDIR/wave/<id>.wav for
// the WAVE resources 2000 to 2015 (there is no 2006): 8-bit mono 22050 Hz
// PCM. Each sound is built in floating point, given its own peak level,
// freed of any offset, faded at both ends to the 8-bit silence of 128 and
// then rounded to bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dsp/poly_blep.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kDt = 1.0 / kRate;

using Buffer = std::vector<double>;

class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed) {}
  double Signed() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

using dsp::PolyBlep;

enum class Wave { Sine, Triangle, Square, Pulse, Buzz };

// One oscillator voice, its pitch gliding exponentially from f0 to f1.
struct Voice {
  Wave wave = Wave::Sine;
  double start = 0.0;     // seconds
  double length = 0.1;    // seconds until the release
  double f0 = 440.0, f1 = 440.0;
  double amp = 1.0;
  double attack = 0.003;  // seconds, linear
  double decay = 0.0;     // time constant of an exponential fall while held, 0 = none
  double release = 0.01;  // seconds, linear fade after `length`
  double vibratoRate = 0.0, vibratoDepth = 0.0;  // Hz, semitones
};

void Play(Buffer& out, const Voice& v) {
  const long first = static_cast<long>(v.start * kRate);
  const long held = static_cast<long>(v.length * kRate);
  const long tail = static_cast<long>(v.release * kRate);
  double phase = 0.0;
  for (long i = 0; i < held + tail; ++i) {
    const long at = first + i;
    if (at >= static_cast<long>(out.size())) break;
    const double t = i * kDt;
    const double x = std::min(1.0, t / v.length);
    double f = v.f0 * std::pow(v.f1 / v.f0, x);
    if (v.vibratoDepth > 0.0) f *= std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t) / 12.0);
    const double inc = f * kDt;
    double s = 0.0;
    switch (v.wave) {
      case Wave::Sine: s = std::sin(kTwoPi * phase); break;
      case Wave::Triangle: s = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
      case Wave::Square:
      case Wave::Pulse: {
        const double duty = v.wave == Wave::Square ? 0.5 : 0.25;
        s = phase < duty ? 1.0 : -1.0;
        s += PolyBlep(phase, inc);
        double fall = phase - duty;
        if (fall < 0.0) fall += 1.0;
        s -= PolyBlep(fall, inc);
        if (v.wave == Wave::Pulse) s += 0.5;  // a 25% pulse sits 0.5 off centre
        break;
      }
      case Wave::Buzz: s = 2.0 * phase - 1.0 - PolyBlep(phase, inc); break;
    }
    phase += inc;
    phase -= std::floor(phase);
    double env = t < v.attack ? t / v.attack : 1.0;
    if (v.decay > 0.0) env *= std::exp(-std::max(0.0, t - v.attack) / v.decay);
    if (i >= held) env *= 1.0 - static_cast<double>(i - held) / std::max<long>(1, tail);
    out[at] += v.amp * env * s;
  }
}

// A struck bell: a few inharmonic partials, each dying at its own rate.
void Bell(Buffer& out, double start, double freq, double amp, double ring) {
  static constexpr double kRatio[4] = {1.0, 2.0, 2.76, 5.4};
  static constexpr double kLevel[4] = {1.0, 0.45, 0.3, 0.12};
  static constexpr double kLife[4] = {1.0, 0.6, 0.35, 0.15};
  const long first = static_cast<long>(start * kRate);
  const long count = static_cast<long>(ring * 5.0 * kRate);
  for (long i = 0; i < count && first + i < static_cast<long>(out.size()); ++i) {
    const double t = i * kDt;
    double s = 0.0;
    for (int p = 0; p < 4; ++p) {
      const double f = freq * kRatio[p];
      if (f > 0.45 * kRate) continue;
      s += kLevel[p] * std::sin(kTwoPi * f * t) * std::exp(-t / (ring * kLife[p]));
    }
    const double attack = std::min(1.0, t / 0.002);
    out[first + i] += amp * attack * s;
  }
}

// Noise through a one-pole low-pass whose cutoff glides from c0 to c1 Hz.
void Noise(Buffer& out, double start, double length, double c0, double c1, double amp, double decay, Rng& rng) {
  const long first = static_cast<long>(start * kRate);
  const long count = static_cast<long>(length * kRate);
  double lp = 0.0;
  for (long i = 0; i < count && first + i < static_cast<long>(out.size()); ++i) {
    const double t = i * kDt;
    const double c = c0 * std::pow(c1 / c0, static_cast<double>(i) / count);
    const double a = 1.0 - std::exp(-kTwoPi * c * kDt);
    lp += a * (rng.Signed() - lp);
    double env = std::min(1.0, t / 0.001) * std::exp(-t / decay);
    if (i > count - kRate / 200) env *= static_cast<double>(count - i) / (kRate / 200);
    out[first + i] += amp * env * lp;
  }
}

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0); }

// ---- the sounds -----------------------------------------------------------

// The head's step and the stage banner: heard many times a second, so a
// short, soft wooden tick.
Buffer Step() {
  Buffer b = Silence(0.03);
  Play(b, {.wave = Wave::Sine, .length = 0.02, .f0 = 1900, .f1 = 1100, .amp = 1.0, .attack = 0.0005, .decay = 0.005,
           .release = 0.008});
  Rng rng(2000);
  Noise(b, 0.0, 0.008, 6000, 3000, 0.25, 0.0015, rng);
  return b;
}

// A fruit eaten: a quick rising gulp and a bright blip.
Buffer Fruit() {
  Buffer b = Silence(0.17);
  Play(b, {.wave = Wave::Triangle, .length = 0.08, .f0 = 420, .f1 = 1250, .amp = 0.9, .attack = 0.002, .release = 0.01});
  Play(b, {.wave = Wave::Square, .start = 0.085, .length = 0.05, .f0 = NoteHz(91), .f1 = NoteHz(91), .amp = 0.35,
           .attack = 0.002, .decay = 0.04, .release = 0.03});
  return b;
}

// An item appears: three small bells climbing.
Buffer ItemAppears() {
  Buffer b = Silence(0.38);
  const double notes[3] = {88, 91, 95};  // E6 G6 B6
  for (int i = 0; i < 3; ++i) Bell(b, 0.045 * i, NoteHz(notes[i]), 0.5, 0.06);
  return b;
}

// An item eaten: a coin-like two-step chime.
Buffer ItemEaten() {
  Buffer b = Silence(0.4);
  Play(b, {.wave = Wave::Pulse, .length = 0.06, .f0 = NoteHz(83), .f1 = NoteHz(83), .amp = 0.5, .attack = 0.002,
           .release = 0.004});
  Play(b, {.wave = Wave::Pulse, .start = 0.062, .length = 0.3, .f0 = NoteHz(88), .f1 = NoteHz(88), .amp = 0.5,
           .attack = 0.002, .decay = 0.09, .release = 0.03});
  Bell(b, 0.062, NoteHz(100), 0.12, 0.05);
  return b;
}

// A crash: a falling thump, a burst of darkening noise and a low crunch.
Buffer Crash() {
  Buffer b = Silence(0.55);
  Play(b, {.wave = Wave::Sine, .length = 0.3, .f0 = 170, .f1 = 38, .amp = 1.0, .attack = 0.001, .decay = 0.12,
           .release = 0.05});
  Play(b, {.wave = Wave::Buzz, .length = 0.2, .f0 = 95, .f1 = 55, .amp = 0.35, .attack = 0.001, .decay = 0.07,
           .release = 0.05});
  Rng rng(2004);
  Noise(b, 0.0, 0.55, 5000, 250, 1.1, 0.13, rng);
  return b;
}

// The last seconds of a fruit's time: a clear warning beep.
Buffer Beep() {
  Buffer b = Silence(0.14);
  Play(b, {.wave = Wave::Square, .length = 0.11, .f0 = NoteHz(84), .f1 = NoteHz(84), .amp = 0.4, .attack = 0.004,
           .release = 0.02});
  Play(b, {.wave = Wave::Sine, .length = 0.11, .f0 = NoteHz(84), .f1 = NoteHz(84), .amp = 0.6, .attack = 0.004,
           .release = 0.02});
  return b;
}

// Game over: a slow falling line that ends on a sinking, wavering note.
Buffer GameOver() {
  Buffer b = Silence(2.1);
  const double notes[3] = {67, 64, 60};  // G4 E4 C4
  for (int i = 0; i < 3; ++i) {
    for (Wave w : {Wave::Triangle, Wave::Square})
      Play(b, {.wave = w, .start = 0.28 * i, .length = 0.22, .f0 = NoteHz(notes[i]), .f1 = NoteHz(notes[i]),
               .amp = w == Wave::Triangle ? 0.7 : 0.15, .attack = 0.006, .decay = 0.4, .release = 0.04});
  }
  for (Wave w : {Wave::Triangle, Wave::Square})
    Play(b, {.wave = w, .start = 0.84, .length = 0.95, .f0 = NoteHz(59), .f1 = NoteHz(57.5),
             .amp = w == Wave::Triangle ? 0.75 : 0.15, .attack = 0.01, .decay = 0.8, .release = 0.3,
             .vibratoRate = 5.0, .vibratoDepth = 0.25});
  return b;
}

// The word BONUS completed: a quick rising fanfare ending in sparkle.
Buffer Bonus() {
  Buffer b = Silence(0.56);
  const double notes[5] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i)
    Play(b, {.wave = Wave::Pulse, .start = 0.055 * i, .length = 0.05, .f0 = NoteHz(notes[i]), .f1 = NoteHz(notes[i]),
             .amp = 0.45, .attack = 0.002, .release = 0.008});
  for (double n : {91.0, 96.0}) Bell(b, 0.275, NoteHz(n), 0.3, 0.06);
  Play(b, {.wave = Wave::Square, .start = 0.275, .length = 0.2, .f0 = NoteHz(84), .f1 = NoteHz(84), .amp = 0.25,
           .attack = 0.003, .decay = 0.1, .release = 0.05, .vibratoRate = 12.0, .vibratoDepth = 0.3});
  return b;
}

// An extra life: the cheerful six-note climb every player knows the meaning of.
Buffer ExtraLife() {
  Buffer b = Silence(0.5);
  const double notes[6] = {76, 79, 88, 84, 86, 91};  // E5 G5 E6 C6 D6 G6
  for (int i = 0; i < 6; ++i)
    Play(b, {.wave = Wave::Square, .start = 0.07 * i, .length = 0.065, .f0 = NoteHz(notes[i]), .f1 = NoteHz(notes[i]),
             .amp = 0.35, .attack = 0.002, .release = i == 5 ? 0.06 : 0.004});
  return b;
}

// Loaded but never played: a short neutral blip.
Buffer Blip() {
  Buffer b = Silence(0.07);
  Play(b, {.wave = Wave::Sine, .length = 0.05, .f0 = 660, .f1 = 660, .amp = 1.0, .attack = 0.003, .release = 0.015});
  return b;
}

// Refused: two low, falling buzzes.
Buffer Refuse() {
  Buffer b = Silence(0.28);
  Play(b, {.wave = Wave::Buzz, .length = 0.08, .f0 = 185, .f1 = 185, .amp = 0.6, .attack = 0.003, .release = 0.01});
  Play(b, {.wave = Wave::Buzz, .start = 0.12, .length = 0.12, .f0 = 175, .f1 = 150, .amp = 0.6, .attack = 0.003,
           .release = 0.02});
  Play(b, {.wave = Wave::Square, .length = 0.08, .f0 = 92.5, .f1 = 92.5, .amp = 0.3, .attack = 0.003, .release = 0.01});
  Play(b, {.wave = Wave::Square, .start = 0.12, .length = 0.12, .f0 = 87.5, .f1 = 75, .amp = 0.3, .attack = 0.003,
           .release = 0.02});
  return b;
}

// Accepted: a bright rising pair.
Buffer Accept() {
  Buffer b = Silence(0.16);
  Play(b, {.wave = Wave::Triangle, .length = 0.05, .f0 = NoteHz(81), .f1 = NoteHz(81), .amp = 0.8, .attack = 0.002,
           .release = 0.006});
  Play(b, {.wave = Wave::Triangle, .start = 0.055, .length = 0.06, .f0 = NoteHz(88), .f1 = NoteHz(88), .amp = 0.8,
           .attack = 0.002, .decay = 0.06, .release = 0.04});
  Play(b, {.wave = Wave::Sine, .start = 0.055, .length = 0.06, .f0 = NoteHz(100), .f1 = NoteHz(100), .amp = 0.15,
           .attack = 0.002, .decay = 0.03, .release = 0.04});
  return b;
}

// Round complete: a climbing jingle that lands on a ringing major chord.
Buffer RoundComplete() {
  Buffer b = Silence(2.2);
  const double run[6] = {67, 72, 76, 79, 76, 79};  // G4 C5 E5 G5 E5 G5
  for (int i = 0; i < 6; ++i)
    Play(b, {.wave = Wave::Pulse, .start = 0.1 * i, .length = 0.085, .f0 = NoteHz(run[i]), .f1 = NoteHz(run[i]),
             .amp = 0.35, .attack = 0.002, .release = 0.01});
  for (double n : {72.0, 76.0, 79.0, 84.0}) {
    Play(b, {.wave = Wave::Triangle, .start = 0.6, .length = 1.2, .f0 = NoteHz(n), .f1 = NoteHz(n), .amp = 0.3,
             .attack = 0.01, .decay = 0.9, .release = 0.35, .vibratoRate = 5.5, .vibratoDepth = 0.12});
  }
  Play(b, {.wave = Wave::Pulse, .start = 0.6, .length = 0.5, .f0 = NoteHz(84), .f1 = NoteHz(84), .amp = 0.2,
           .attack = 0.005, .decay = 0.3, .release = 0.2});
  for (int i = 0; i < 4; ++i) Bell(b, 0.6 + 0.12 * i, NoteHz(96 + (i % 2) * 3), 0.12, 0.08);
  return b;
}

// A big item appears: a rising shimmer that opens onto a bell chord.
Buffer BigItem() {
  Buffer b = Silence(0.56);
  Play(b, {.wave = Wave::Sine, .length = 0.22, .f0 = 600, .f1 = 2400, .amp = 0.55, .attack = 0.01, .release = 0.03,
           .vibratoRate = 24.0, .vibratoDepth = 0.5});
  Play(b, {.wave = Wave::Triangle, .length = 0.22, .f0 = 300, .f1 = 1200, .amp = 0.3, .attack = 0.01, .release = 0.03});
  for (double n : {88.0, 95.0, 100.0}) Bell(b, 0.2, NoteHz(n), 0.4, 0.065);
  return b;
}

// A boss is hit: a heavy thump with a metallic clang.
Buffer BossHit() {
  Buffer b = Silence(0.45);
  Play(b, {.wave = Wave::Sine, .length = 0.25, .f0 = 130, .f1 = 48, .amp = 1.0, .attack = 0.001, .decay = 0.1,
           .release = 0.05});
  const long count = static_cast<long>(0.42 * kRate);
  for (long i = 0; i < count; ++i) {
    const double t = i * kDt;
    const double index = 4.0 * std::exp(-t / 0.05) + 1.0;
    const double clang = std::sin(kTwoPi * 340.0 * t + index * std::sin(kTwoPi * 340.0 * 1.41 * t));
    b[i] += 0.5 * clang * std::exp(-t / 0.12) * std::min(1.0, t / 0.001);
  }
  Rng rng(2015);
  Noise(b, 0.0, 0.1, 7000, 1500, 0.6, 0.025, rng);
  return b;
}

struct Effect {
  int id;
  Buffer (*make)();
  double peak;  // linear, of full scale
};

// Takes the offset out without moving the ends: the correction follows a
// sin^2 window that is zero at both ends.
void RemoveOffset(Buffer& b) {
  const size_t n = b.size();
  double sum = 0.0, weight = 0.0;
  std::vector<double> w(n);
  for (size_t i = 0; i < n; ++i) {
    const double s = std::sin(kPi * (i + 0.5) / n);
    w[i] = s * s;
    sum += b[i];
    weight += w[i];
  }
  const double k = sum / weight;
  for (size_t i = 0; i < n; ++i) b[i] -= k * w[i];
}

std::vector<std::uint8_t> Finish(Buffer b, double peak) {
  RemoveOffset(b);
  double top = 1e-9;
  for (double v : b) top = std::max(top, std::fabs(v));
  const double scale = peak / top;
  // Edges: half a millisecond in, three out, so both ends rest on silence.
  const size_t in = kRate / 2000, out = std::min(b.size() / 4, static_cast<size_t>(kRate * 3 / 1000));
  for (size_t i = 0; i < b.size(); ++i) {
    double g = scale;
    if (i < in) g *= static_cast<double>(i) / in;
    if (i >= b.size() - out) g *= static_cast<double>(b.size() - 1 - i) / out;
    b[i] *= g;
  }
  std::vector<std::uint8_t> bytes(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(std::clamp(std::lround(128.0 + 127.0 * b[i]), 0L, 255L));
  if (bytes.size() % 2) bytes.push_back(128);  // RIFF chunks are word-aligned
  return bytes;
}

void Put16(std::vector<std::uint8_t>& v, unsigned x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
void PutTag(std::vector<std::uint8_t>& v, const char* tag) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::vector<std::uint8_t> RiffWave(const std::vector<std::uint8_t>& pcm) {
  std::vector<std::uint8_t> f;
  PutTag(f, "RIFF");
  Put32(f, static_cast<std::uint32_t>(4 + 8 + 16 + 8 + pcm.size()));
  PutTag(f, "WAVE");
  PutTag(f, "fmt ");
  Put32(f, 16);
  Put16(f, 1);       // PCM
  Put16(f, 1);       // mono
  Put32(f, kRate);   // samples per second
  Put32(f, kRate);   // bytes per second
  Put16(f, 1);       // block align
  Put16(f, 8);       // bits per sample
  PutTag(f, "data");
  Put32(f, static_cast<std::uint32_t>(pcm.size()));
  f.insert(f.end(), pcm.begin(), pcm.end());
  return f;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path temp = path.string() + ".part";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) std::filesystem::remove(temp, ec);
  return ok && !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tamberlin-sfxgen RESDIR\n");
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "wave";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "tamberlin-sfxgen: cannot make the folder %s\n", dir.c_str());
    return 1;
  }

  const Effect effects[] = {
      {2000, Step, 0.28},          {2001, Fruit, 0.7},     {2002, ItemAppears, 0.6}, {2003, ItemEaten, 0.7},
      {2004, Crash, 0.85},         {2005, Beep, 0.45},     {2007, GameOver, 0.75},   {2008, Bonus, 0.75},
      {2009, ExtraLife, 0.45},      {2010, Blip, 0.4},      {2011, Refuse, 0.6},      {2012, Accept, 0.6},
      {2013, RoundComplete, 0.8},  {2014, BigItem, 0.7},   {2015, BossHit, 0.85},
  };
  bool ok = true;
  for (const Effect& e : effects) {
    const auto pcm = Finish(e.make(), e.peak);
    const auto path = dir / (std::to_string(e.id) + ".wav");
    if (!WriteFile(path, RiffWave(pcm))) {
      std::fprintf(stderr, "tamberlin-sfxgen: cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
