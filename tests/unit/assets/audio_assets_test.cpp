// The generated sounds: the sound effects compiled into the program and the
// six music tracks beside it. Checks what the game relies on (format, length,
// level, clean loops) and that the mixer plays them as they were made.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <tremor/ivorbisfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/sound/hss.h"

namespace {

namespace fs = std::filesystem;

// TAMBERLIN_BIN_DIR names the directory the music tracks are opened from, and the generator tools
// are looked up in the tools directory beside it (BinDir's parent / "tools").
const fs::path BinDir = TAMBERLIN_BIN_DIR;

// ---- sound effects --------------------------------------------------------

const std::vector<int> EffectIds = {2000, 2001, 2002, 2003, 2004, 2005, 2007, 2008,
                                    2009, 2010, 2011, 2012, 2013, 2014, 2015};

// The fields come from the fmt chunk and samples holds the raw bytes of the data chunk. Seconds
// treats one byte as one frame, which holds only for the 8-bit mono format the tests require; for
// example, 4410 bytes at 22050 Hz gives 0.2 s. A rate of 0 yields 0 instead of dividing by zero.
struct Wave8 {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::uint8_t> samples;
  double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Builds a little-endian value from n bytes, n at most 4, starting at the highest byte and
// shifting each lower one in. For example, bytes 0x22 0x56 give 0x5622, which is 22050.
std::uint32_t Le(const std::uint8_t* p, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Walks the RIFF chunks: "fmt " and "data" in whatever order, others skipped.
bool ParseWave(std::span<const std::uint8_t> b, Wave8* out) {
  // Only the RIFF and WAVE tags are checked; the RIFF size field at bytes 4..7 is ignored and the
  // chunk walk starts at byte 12.
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return false;
  bool haveFormat = false, haveData = false;
  // Stops when fewer than a full 8-byte chunk header remain, so trailing bytes shorter than a
  // header are ignored.
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string tag(b.begin() + at, b.begin() + at + 4);
    const size_t size = Le(&b[at + 4], 4);
    // A chunk whose declared size runs past the buffer rejects the whole file.
    if (at + 8 + size > b.size()) return false;
    const std::uint8_t* body = &b[at + 8];
    // A fmt chunk shorter than 16 bytes is skipped, leaving haveFormat false. The reads take the
    // format tag at 0, channels at 2, rate at 4 and bits per sample at 14, skipping byte rate and
    // block align.
    if (tag == "fmt " && size >= 16) {
      out->format = static_cast<int>(Le(body, 2));
      out->channels = static_cast<int>(Le(body + 2, 2));
      out->rate = static_cast<int>(Le(body + 4, 4));
      out->bits = static_cast<int>(Le(body + 14, 2));
      haveFormat = true;
    } else if (tag == "data") {
      // If the data chunk appears more than once, the later one replaces the earlier one, and the
      // same holds for fmt.
      out->samples.assign(body, body + size);
      haveData = true;
    }
    // RIFF pads odd-sized chunks to an even length. For example, a chunk of size 5 advances the
    // walk by 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return haveFormat && haveData;
}

// Failures are recorded with EXPECT rather than ASSERT, so the caller still receives a Wave8. It
// may be partly filled or default, and a later check on it then fails as well.
Wave8 EffectResource(int id) {
  Wave8 w;
  auto bytes = plat::FindResource(plat::ResourceType::Wave, id);
  EXPECT_FALSE(bytes.empty()) << "WAVE " << id << " is not in the program";
  EXPECT_TRUE(ParseWave(bytes, &w)) << "WAVE " << id << " is not a RIFF WAVE";
  return w;
}

// Unsigned 8-bit PCM rests at 128, so the peak is the largest distance from 128, in the range
// 0..128.
int Peak(const Wave8& w) {
  int peak = 0;
  for (auto s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s) - 128));
  return peak;
}

// Dividing by max(1, size) makes an empty wave give 0 instead of dividing by zero.
double Rms(const Wave8& w) {
  double sum = 0.0;
  for (auto s : w.samples) sum += (s - 128.0) * (s - 128.0);
  return std::sqrt(sum / std::max<size_t>(1, w.samples.size()));
}

TEST(SoundEffects, EveryEffectIsEightBitMonoPcmAt22050) {
  for (int id : EffectIds) {
    SCOPED_TRACE(id);
    const Wave8 w = EffectResource(id);
    // Format tag 1 is uncompressed PCM. The 200-byte minimum is about 9 ms at 22050 Hz.
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.bits, 8);
    EXPECT_GT(w.samples.size(), 200u);
  }
}

TEST(SoundEffects, ThereIsNoEffect2006AndNothingBeyond2015) {
  EXPECT_TRUE(plat::FindResource(plat::ResourceType::Wave, 2006).empty());
  EXPECT_TRUE(plat::FindResource(plat::ResourceType::Wave, 1999).empty());
  EXPECT_TRUE(plat::FindResource(plat::ResourceType::Wave, 2016).empty());
  // The load result is not checked; only that a missing id leaves the sound empty.
  hssSound missing;
  missing.load(nullptr, 2006, 0);
  EXPECT_TRUE(missing.empty());
}

// Game over and round complete are short tunes; the step tick is heard with
// every cell the snake moves, so it must be over well before the next.
TEST(SoundEffects, LengthsSuitWhereTheyArePlayed) {
  for (int id : EffectIds) {
    SCOPED_TRACE(id);
    const double seconds = EffectResource(id).Seconds();
    // The two tune ids must last 1.5 to 3 s. The step tick's 0.04 s limit is 882 bytes at 22050
    // Hz.
    if (id == 2007 || id == 2013) {
      EXPECT_GE(seconds, 1.5);
      EXPECT_LE(seconds, 3.0);
    } else if (id == 2000) {
      EXPECT_LE(seconds, 0.04);
    } else {
      EXPECT_LT(seconds, 0.6);
    }
  }
}

TEST(SoundEffects, LevelsAreAudibleUnclippedAndCentredOnSilence) {
  const int OneDbBelowFull = static_cast<int>(128.0 * std::pow(10.0, -1.0 / 20.0));  // 114
  for (int id : EffectIds) {
    SCOPED_TRACE(id);
    const Wave8 w = EffectResource(id);
    ASSERT_FALSE(w.samples.empty());
    // The peak must be below 114 and at least 24, both measured from 128.
    EXPECT_LT(Peak(w), OneDbBelowFull);
    EXPECT_GE(Peak(w), 24) << "too quiet to hear over the music";
    double sum = 0.0;
    for (auto s : w.samples) sum += s - 128.0;
    // The mean deviation from 128 must stay under half a quantisation step.
    EXPECT_LT(std::fabs(sum / w.samples.size()), 0.5) << "offset from the silence value";
    // Both ends rest on silence, so starting and cutting a sound never clicks.
    EXPECT_EQ(w.samples.front(), 128);
    EXPECT_EQ(w.samples.back(), 128);
  }
}

// Every other effect must be louder in both peak and RMS. Each of them is loaded twice, once per
// comparison.
TEST(SoundEffects, StepTickIsTheSoftestSound) {
  const Wave8 tick = EffectResource(2000);
  for (int id : EffectIds) {
    if (id == 2000) continue;
    SCOPED_TRACE(id);
    EXPECT_LT(Peak(tick), Peak(EffectResource(id)));
    EXPECT_LT(Rms(tick), Rms(EffectResource(id)));
  }
}

TEST(SoundEffects, EverySoundIsItsOwn) {
  std::set<std::string> seen;
  for (int id : EffectIds) {
    const std::vector<std::uint8_t> samples = EffectResource(id).samples;
    // set::insert returns false for a byte string already present, so two effects with identical
    // samples fail here.
    EXPECT_TRUE(seen.insert(std::string(samples.begin(), samples.end())).second) << id;
  }
}

// The mixer loads each resource and plays it at the speaker's 44100 Hz: the
// output follows the 8-bit samples (mono on both sides) and lasts twice as
// many frames.
TEST(SoundEffects, MixerPlaysEachEffectAsItWasMade) {
  // Pull output makes the mixer render only when Pull is called, so the test reads exactly the
  // frames it asks for.
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSpeaker speaker;
  ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  for (int id : EffectIds) {
    SCOPED_TRACE(id);
    const Wave8 w = EffectResource(id);
    hssSound sound;
    ASSERT_EQ(sound.load(nullptr, id, 0), hssOk);
    ASSERT_FALSE(sound.empty());
    EXPECT_EQ(sound.channels(), 1);
    EXPECT_EQ(sound.rate(), 22050);
    // For 8-bit mono data, one byte is one frame.
    EXPECT_EQ(sound.frames(), static_cast<std::int64_t>(w.samples.size()));

    ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
    std::vector<std::int16_t> left, right;
    std::int16_t frame[2];
    // Frames are pulled one at a time, and the frame pulled after playing() turns false is
    // dropped. The cap of 4 × samples + 100 only bounds the loop if the sound never ends; for
    // example, 4410 samples expect about 8820 frames against a cap of 17740.
    while (left.size() < 4 * w.samples.size() + 100) {
      plat::sound::Pull(frame, 1);
      if (!speaker.playing(&sound)) break;
      left.push_back(frame[0]);
      right.push_back(frame[1]);
    }
    EXPECT_FALSE(speaker.playing(&sound)) << "still playing long after its end";
    // Doubling comes from 22050 Hz being played at 44100 Hz, with a tolerance of 4 frames.
    EXPECT_NEAR(static_cast<double>(left.size()), 2.0 * w.samples.size(), 4.0);
    EXPECT_EQ(left, right);

    // Every other output frame lands on a source sample: the two agree up to
    // the mixer's gain.
    double cross = 0.0, source = 0.0, output = 0.0;
    // Source sample i is paired with output frame 2i. The normalised correlation cross /
    // sqrt(source × output) ignores the mixer's overall gain, so only the shape has to match.
    for (size_t i = 0; i < w.samples.size() && 2 * i < left.size(); ++i) {
      const double s = w.samples[i] - 128.0, p = left[2 * i];
      cross += s * p;
      source += s * s;
      output += p * p;
    }
    // These guards keep the correlation from dividing by zero when either side is all silence.
    ASSERT_GT(source, 0.0);
    ASSERT_GT(output, 0.0);
    EXPECT_GT(cross / std::sqrt(source * output), 0.995);
  }
}

// The compiled-in sounds are exactly what the generator makes, run after run.
TEST(SoundEffects, GeneratorRebuildsTheSameBytes) {
  const fs::path tool = BinDir.parent_path() / "tools" / "tamberlin-sfxgen";
  ASSERT_TRUE(fs::exists(tool)) << tool;
  // The process id keeps concurrent runs apart, and removing the directory first clears leftovers
  // from an earlier run with the same id.
  const fs::path dir = fs::temp_directory_path() / ("tamberlin-sfx-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  ASSERT_EQ(std::system((tool.string() + " " + dir.string() + " >/dev/null").c_str()), 0);
  for (int id : EffectIds) {
    SCOPED_TRACE(id);
    std::ifstream in(dir / "wave" / (std::to_string(id) + ".wav"), std::ios::binary);
    const std::vector<std::uint8_t> made((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto compiled = plat::FindResource(plat::ResourceType::Wave, id);
    // The four-iterator std::equal also compares lengths, so a file the generator did not write
    // reads as empty and fails.
    EXPECT_TRUE(std::equal(made.begin(), made.end(), compiled.begin(), compiled.end()));
  }
  EXPECT_FALSE(fs::exists(dir / "wave" / "2006.wav"));
  fs::remove_all(dir);
}

// ---- music ------------------------------------------------------------------

const std::vector<std::string> TrackFiles = {"Intro.ogg", "Dasos.ogg", "Valtos.ogg",
                                             "Village.ogg", "Pagos.ogg", "Boss.ogg"};

// total is in frames per channel, and Frames assumes two interleaved channels, which the stereo
// test checks.
struct Track {
  long rate = 0;
  int channels = 0;
  std::int64_t total = 0;  // ov_pcm_total
  std::map<std::string, std::string> tags;
  std::vector<std::int16_t> pcm;  // interleaved stereo
  std::int64_t Frames() const { return static_cast<std::int64_t>(pcm.size()) / 2; }
};

// Decodes a whole track with Tremor, as the mixer's decoder does.
Track DecodeTrack(const std::string& name) {
  Track t;
  const fs::path path = BinDir / name;
  FILE* file = std::fopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr) << path;
  if (!file) return t;
  OggVorbis_File vf;
  // On failure ov_open leaves the FILE to the caller, so it is closed here. On success ov_clear
  // closes it later.
  if (ov_open(file, &vf, nullptr, 0) != 0) {
    std::fclose(file);
    ADD_FAILURE() << name << " is not Ogg Vorbis";
    return t;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  t.rate = info->rate;
  t.channels = info->channels;
  // A link of -1 asks for the total over the whole stream.
  t.total = ov_pcm_total(&vf, -1);
  const vorbis_comment* vc = ov_comment(&vf, -1);
  // Only KEY=value comments are kept, split at the first '='. A later duplicate key overwrites an
  // earlier one, and keys keep their case, so tags are looked up exactly as written.
  for (int i = 0; i < vc->comments; ++i) {
    const std::string c(vc->user_comments[i], vc->comment_lengths[i]);
    auto eq = c.find('=');
    if (eq != std::string::npos) t.tags[c.substr(0, eq)] = c.substr(eq + 1);
  }
  std::vector<char> buffer(16384);
  int section = 0;
  for (;;) {
    // Tremor's ov_read returns a byte count of 16-bit samples, hence got / 2 values. A result of 0
    // is the end of the stream; a negative result is an error that ends decoding and fails the
    // test.
    long got = ov_read(&vf, buffer.data(), static_cast<int>(buffer.size()), &section);
    if (got <= 0) {
      EXPECT_EQ(got, 0) << name << ": decoding error";
      break;
    }
    const auto* s = reinterpret_cast<const std::int16_t*>(buffer.data());
    t.pcm.insert(t.pcm.end(), s, s + got / 2);
  }
  ov_clear(&vf);  // closes the file
  return t;
}

class MusicTrack : public ::testing::TestWithParam<std::string> {};

// Each track decodes once for all its checks.
const Track& Decoded(const std::string& name) {
  // The cache lives for the whole process and std::map nodes never move, so the returned
  // references stay valid. A failed decode is cached too, and every later test sees the same empty
  // track.
  static std::map<std::string, Track> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, DecodeTrack(name)).first;
  return it->second;
}

TEST_P(MusicTrack, IsStereo44100OfHalfAMinuteToAMinuteAndAHalf) {
  const Track& t = Decoded(GetParam());
  EXPECT_EQ(t.rate, 44100);
  EXPECT_EQ(t.channels, 2);
  // The limits are 1,323,000 to 3,969,000 frames.
  EXPECT_GE(t.total, 30 * 44100);
  EXPECT_LE(t.total, 90 * 44100);
  EXPECT_EQ(t.Frames(), t.total) << "decoded length differs from the stream's own";
}

// The stream is exactly the loop: no encoder padding, and whole bars.
TEST_P(MusicTrack, LengthIsTheLoopOfWholeBars) {
  const Track& t = Decoded(GetParam());
  // LOOPSTART must be the exact text "0". The bar must be longer than 22050 frames, and the loop
  // must be at least 8 whole bars. For example, a 2 s bar of 88200 frames fits 15 times into 30 s.
  ASSERT_TRUE(t.tags.count("LOOPLENGTH") && t.tags.count("BARLENGTH") && t.tags.count("LOOPSTART"));
  EXPECT_EQ(t.tags.at("LOOPSTART"), "0");
  EXPECT_EQ(std::stoll(t.tags.at("LOOPLENGTH")), t.total);
  const long long bar = std::stoll(t.tags.at("BARLENGTH"));
  ASSERT_GT(bar, 44100 / 2);
  EXPECT_EQ(t.total % bar, 0);
  EXPECT_GE(t.total / bar, 8);
}

TEST_P(MusicTrack, PeaksStayBelowOneDecibelUnderFullScale) {
  const Track& t = Decoded(GetParam());
  // The limit is about 29204, and the lower bound limit / 4 is about 7301. Even indices sum the
  // left channel and odd indices the right, and each channel's mean must stay under 100.
  const int limit = static_cast<int>(32768.0 * std::pow(10.0, -1.0 / 20.0));
  int peak = 0;
  double sum[2] = {0.0, 0.0};
  for (size_t i = 0; i < t.pcm.size(); ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(t.pcm[i])));
    sum[i % 2] += t.pcm[i];
  }
  EXPECT_LT(peak, limit);
  EXPECT_GT(peak, limit / 4) << "the music is far too quiet";
  for (double s : sum) EXPECT_LT(std::fabs(s / std::max<std::int64_t>(1, t.Frames())), 100.0) << "offset";
}

// Played in a loop, the end runs into the beginning without a click: the
// jump from the last sample to the first is no larger than the largest step
// the music itself takes within the last and first 10 ms.
TEST_P(MusicTrack, LoopPointJoinsWithoutAClick) {
  const Track& t = Decoded(GetParam());
  // A window of 441 frames is 10 ms at 44100 Hz. Each loop measures 440 steps inside its window,
  // the end one first and then the start one.
  const std::int64_t n = t.Frames(), window = 441;
  ASSERT_GT(n, 2 * window);
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c == 0 ? "left" : "right");
    auto at = [&](std::int64_t i) { return static_cast<int>(t.pcm[2 * i + c]); };
    int largest = 0;
    for (std::int64_t i = n - window + 1; i < n; ++i) largest = std::max(largest, std::abs(at(i) - at(i - 1)));
    for (std::int64_t i = 1; i < window; ++i) largest = std::max(largest, std::abs(at(i) - at(i - 1)));
    // Without this, a quiet seam with largest at 0 or close to it would pass trivially.
    EXPECT_GT(largest, 16) << "the loop point falls in silence, which proves nothing";
    EXPECT_LE(std::abs(at(0) - at(n - 1)), largest);
  }
}

// gtest names allow only letters, digits and underscores, so each name is the file name before the
// dot; for example, Dasos.ogg becomes Dasos.
INSTANTIATE_TEST_SUITE_P(Tracks, MusicTrack, ::testing::ValuesIn(TrackFiles),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

TEST(Music, EveryTrackIsItsOwnTune) {
  std::set<std::int64_t> lengths;
  std::set<std::vector<std::int16_t>> openings;
  for (const auto& name : TrackFiles) {
    const Track& t = Decoded(name);
    ASSERT_GT(t.pcm.size(), 2u * 44100u);
    // The opening is the first 44100 stereo frames. All six openings must differ, while lengths
    // only need four distinct values.
    openings.insert(std::vector<std::int16_t>(t.pcm.begin(), t.pcm.begin() + 2 * 44100));
    lengths.insert(t.total);
  }
  EXPECT_EQ(openings.size(), TrackFiles.size());
  EXPECT_GE(lengths.size(), 4u);
}

// The mixer streams a track as the game plays it (from the file, looping):
// across the end it carries straight on into the beginning.
TEST(Music, MixerLoopsATrackSeamlessly) {
  const Track& t = Decoded("Intro.ogg");
  ASSERT_GT(t.Frames(), 44100);
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSpeaker speaker;
  ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  hssSound track;
  const std::u16string path = (BinDir / "Intro.ogg").u16string();
  // The loader takes the path as 16-bit code units, passed here from the UTF-16 string.
  ASSERT_EQ(track.load(reinterpret_cast<const WCHAR*>(path.c_str()), 0), hssOk);
  EXPECT_TRUE(track.streamed());
  EXPECT_EQ(track.channels(), 2);
  EXPECT_EQ(track.rate(), 44100);
  EXPECT_EQ(track.frames(), t.total);
  track.loop(true);
  ASSERT_GE(speaker.playSound(&track, hssPlayAnyChannel), 0);

  // This assumes playback starts at frame 0 on the first Pull. Skipping n − 441 frames in chunks
  // of at most 4096 leaves the next pull to cover the last 441 frames and the first 441 after the
  // wrap. For example, n = 1,323,000 skips 322 full chunks plus 3,647 frames.
  const std::int64_t n = t.Frames(), before = 441, after = 441;
  std::vector<std::int16_t> skip(2 * 4096);
  for (std::int64_t left = n - before; left > 0;) {
    const auto chunk = static_cast<size_t>(std::min<std::int64_t>(left, 4096));
    plat::sound::Pull(skip.data(), chunk);
    left -= static_cast<std::int64_t>(chunk);
  }
  std::vector<std::int16_t> seam(2 * (before + after));
  plat::sound::Pull(seam.data(), before + after);
  // The track still playing after passing its end shows that it looped instead of stopping.
  EXPECT_TRUE(speaker.playing(&track));

  // What the mixer played is the decoded end followed by the decoded start,
  // up to its gain.
  std::vector<std::int16_t> expected(t.pcm.end() - 2 * before, t.pcm.end());
  expected.insert(expected.end(), t.pcm.begin(), t.pcm.begin() + 2 * after);
  double cross = 0.0, a = 0.0, b = 0.0;
  // Both channels are correlated together in interleaved order, again independent of gain.
  for (size_t i = 0; i < seam.size(); ++i) {
    cross += static_cast<double>(seam[i]) * expected[i];
    a += static_cast<double>(seam[i]) * seam[i];
    b += static_cast<double>(expected[i]) * expected[i];
  }
  ASSERT_GT(a * b, 0.0);
  EXPECT_GT(cross / std::sqrt(a * b), 0.99);
  // And the join itself is no sharper than the music around it.
  for (int c = 0; c < 2; ++c) {
    // Step i == before is the one across the join; it is left out of largest and compared against
    // it below.
    int largest = 0;
    for (size_t i = 1; i < before + after; ++i)
      if (i != before) largest = std::max(largest, std::abs(seam[2 * i + c] - seam[2 * (i - 1) + c]));
    EXPECT_LE(std::abs(seam[2 * before + c] - seam[2 * (before - 1) + c]), largest);
  }
  speaker.close();
}

// ---- the generators' own errors ---------------------------------------------

struct ToolCase {
  // tool is a file name in the tools directory, arguments is pasted into a shell command, and
  // status is the exit code expected.
  const char* tool;
  const char* arguments;
  int status;
};

class GeneratorCommandLine : public ::testing::TestWithParam<ToolCase> {};

TEST_P(GeneratorCommandLine, RefusesWhatItCannotUse) {
  const fs::path tool = BinDir.parent_path() / "tools" / GetParam().tool;
  ASSERT_TRUE(fs::exists(tool)) << tool;
  const std::string command = tool.string() + " " + GetParam().arguments + " >/dev/null 2>&1";
  // std::system returns a wait status, so WIFEXITED rules out death by a signal before WEXITSTATUS
  // reads the code.
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), GetParam().status);
}

// No arguments or two arguments expect status 2. A path under /dev/null, which is a device and
// cannot hold directories, expects status 1.
INSTANTIATE_TEST_SUITE_P(Tools, GeneratorCommandLine,
                         ::testing::Values(ToolCase{"tamberlin-musicgen", "", 2},
                                           ToolCase{"tamberlin-musicgen", "a b", 2},
                                           ToolCase{"tamberlin-musicgen", "/dev/null/music", 1},
                                           ToolCase{"tamberlin-sfxgen", "", 2},
                                           ToolCase{"tamberlin-sfxgen", "/dev/null/res", 1}));

}  // namespace
