// Ogg Vorbis sounds: they decode while they play to exactly what Tremor
// decodes on its own, loop without a seam, and damaged streams stay silent.

#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/sound/sound_data.h"
#include "tests/support/sound_test_support.h"

namespace {

using namespace soundtest;
using OggTest = PulledSpeaker;
namespace fs = std::filesystem;

// The test data folder comes from the TAMBERLIN_TEST_DATA_DIR macro.
const fs::path TestData = TAMBERLIN_TEST_DATA_DIR;
// Needed only by EveryFreedesktopSoundDecodesToItsFullLength, which fails if the folder is
// missing.
const fs::path FreedesktopSounds = "/usr/share/sounds/freedesktop/stereo";

// The stream decoded whole by Tremor itself, mono spread to both sides.
struct Reference {
  // channels 0 and total -1 remain when the file cannot be opened.
  int channels = 0;
  long rate = 0;
  ogg_int64_t total = -1;
  // Counts negative returns from ov_read; each test on intact files expects none.
  int errors = 0;
  std::vector<std::int16_t> stereo;
  // Mono is doubled into stereo, so half the sample count is the frame count for any source.
  std::size_t frames() const { return stereo.size() / 2; }
};

Reference DecodeReference(const fs::path& path) {
  Reference r;
  FILE* file = std::fopen(path.c_str(), "rb");
  // A default Reference (no frames) stands for a file that will not open.
  if (file == nullptr) return r;
  OggVorbis_File vf;
  if (ov_open(file, &vf, nullptr, 0) != 0) {
    // ov_open leaves the FILE to the caller on failure; on success ov_clear closes it.
    std::fclose(file);
    return r;
  }
  r.channels = ov_info(&vf, -1)->channels;
  r.rate = ov_info(&vf, -1)->rate;
  r.total = ov_pcm_total(&vf, -1);
  std::int16_t block[4096];
  int link = 0;
  for (;;) {
    // Tremor's ov_read fills up to sizeof block bytes with 16-bit signed samples and returns the
    // byte count; 0 is the end of the stream.
    const long got = ov_read(&vf, reinterpret_cast<char*>(block), sizeof block, &link);
    if (got == 0) break;
    if (got < 0) {
      // A negative return is a hole or decode error; reading goes on past it, but more than 100
      // stop the loop so a broken stream cannot spin forever.
      if (++r.errors > 100) break;
      continue;
    }
    // Bytes to 16-bit samples; interleaved stereo is copied as it comes and each mono sample goes
    // to both sides.
    const long samples = got / 2;
    for (long i = 0; i < samples; ++i) {
      r.stereo.push_back(block[i]);
      if (r.channels == 1) r.stereo.push_back(block[i]);
    }
  }
  ov_clear(&vf);
  return r;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file; a file that will not open gives empty Bytes.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Levels up to this pass the mixer unchanged.
constexpr double MixerKnee = 30000;

// Expects `out` to be `ref` played at 44100 Hz: the same samples at that
// rate, linear interpolation between them otherwise.
void ExpectPlayedAt44100(const std::vector<std::int16_t>& out, const Reference& ref, const std::string& what) {
  // At 44100 Hz the mixer passes the stream sample for sample.
  if (ref.rate == 44100) {
    ASSERT_EQ(out.size(), ref.stereo.size()) << what;
    ASSERT_TRUE(out == ref.stereo) << what;
    return;
  }
  // The output length scales by 44100 / rate, within one frame: 22050 frames at 22050 Hz give
  // 44100.
  const double expected = static_cast<double>(ref.frames()) * 44100 / ref.rate;
  ASSERT_NEAR(static_cast<double>(out.size() / 2), expected, 1.0) << what;
  // Source frames per output frame; at 22050 Hz step is 0.5, so output frame 3 falls at 1.5,
  // half-way between source frames 1 and 2.
  const double step = static_cast<double>(ref.rate) / 44100;
  for (std::size_t i = 0; i < out.size() / 2; ++i) {
    const double at = i * step;
    const std::size_t k = static_cast<std::size_t>(at);
    for (int side = 0; side < 2; ++side) {
      const double a = ref.stereo[2 * k + side];
      // After the last source frame the interpolation runs towards 0, as the mixer does at a
      // sound's end.
      const double b = k + 1 < ref.frames() ? ref.stereo[2 * (k + 1) + side] : 0.0;
      const double wanted = a + (b - a) * (at - k);
      // Below the knee the level must match within 3 for rounding; above it, only the limiter's
      // bounds are checked: no louder than wanted, not below the knee, same sign.
      if (std::abs(wanted) <= MixerKnee) {
        ASSERT_NEAR(out[2 * i + side], wanted, 3.0) << what << " frame " << i;
      } else {
        // Near full scale the mixer's limiter bends the level towards the knee.
        ASSERT_LE(std::abs(out[2 * i + side]), std::abs(wanted) + 3.0) << what << " frame " << i;
        ASSERT_GE(std::abs(out[2 * i + side]), MixerKnee - 3.0) << what << " frame " << i;
        ASSERT_EQ(out[2 * i + side] < 0, wanted < 0) << what << " frame " << i;
      }
    }
  }
}

TEST_F(OggTest, GeneratedStereoFilePlaysExactlyAsDecodedToItsFullLength) {
  const Reference ref = DecodeReference(TestData / "tone_stereo_44100.ogg");
  ASSERT_EQ(ref.errors, 0);
  // 88200 frames is two seconds at 44100 Hz.
  ASSERT_EQ(ref.total, 88200);
  ASSERT_EQ(ref.frames(), 88200u);
  hssSound sound;
  ASSERT_EQ(sound.load((TestData / "tone_stereo_44100.ogg").u16string().c_str(), 0), hssOk);
  // Ogg sounds are marked streamed: they decode while they play.
  EXPECT_TRUE(sound.streamed());
  EXPECT_EQ(sound.channels(), 2);
  EXPECT_EQ(sound.rate(), 44100);
  EXPECT_EQ(sound.frames(), 88200);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  ExpectPlayedAt44100(PlayToEnd(speaker, sound, 200000), ref, "tone_stereo_44100");
}

TEST_F(OggTest, GeneratedMono22050FilePlaysAtTwiceItsFrames) {
  const Reference ref = DecodeReference(TestData / "tone_mono_22050.ogg");
  ASSERT_EQ(ref.total, 22050);
  hssSound sound;
  ASSERT_EQ(sound.load((TestData / "tone_mono_22050.ogg").u16string().c_str(), 0), hssOk);
  EXPECT_EQ(sound.channels(), 1);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  const auto out = PlayToEnd(speaker, sound, 100000);
  // 22050 mono frames double to 44100 output frames.
  ASSERT_EQ(out.size() / 2, 44100u);
  for (std::size_t k = 0; k < 22050; ++k) {
    // out[4k] is the left of output frame 2k, which is exactly source frame k; its right must hold
    // the same mono sample.
    ASSERT_EQ(out[4 * k], ref.stereo[2 * k]) << k;
    ASSERT_EQ(out[4 * k + 1], ref.stereo[2 * k]) << k;
  }
  ExpectPlayedAt44100(out, ref, "tone_mono_22050");
}

TEST_F(OggTest, EveryFreedesktopSoundDecodesToItsFullLength) {
  std::vector<fs::path> files;
  if (fs::is_directory(FreedesktopSounds))
    for (const auto& entry : fs::directory_iterator(FreedesktopSounds))
      if (entry.path().extension() == ".oga") files.push_back(entry.path());
  // Fails, rather than passes empty, when the system sounds are not installed.
  ASSERT_GE(files.size(), 10u) << "install Debian's sound-theme-freedesktop";
  // Sorted so each run meets the files in the same order.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string name = path.filename().string();
    const Reference ref = DecodeReference(path);
    ASSERT_EQ(ref.errors, 0) << name;
    ASSERT_GT(ref.total, 0) << name;
    // Tremor's own decode must reach the length the stream announces before it is taken as the
    // reference.
    ASSERT_EQ(static_cast<ogg_int64_t>(ref.frames()), ref.total) << name;
    hssSound sound;
    ASSERT_EQ(sound.load(path.u16string().c_str(), 0), hssOk) << name;
    EXPECT_EQ(sound.frames(), ref.total) << name;
    EXPECT_EQ(sound.rate(), ref.rate) << name;
    EXPECT_EQ(sound.channels(), ref.channels) << name;
    ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0) << name;
    ExpectPlayedAt44100(PlayToEnd(speaker, sound, 10'000'000), ref, name);
  }
}

TEST_F(OggTest, LoopingTrackPlaysSeamlesslyAcrossItsEnd) {
  const Reference ref = DecodeReference(TestData / "loop_stereo_44100.ogg");
  ASSERT_EQ(ref.frames(), 15000u);
  hssSound sound;
  ASSERT_EQ(sound.load((TestData / "loop_stereo_44100.ogg").u16string().c_str(), 0), hssOk);
  sound.loop(true);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  // Two and a half passes of the 15000-frame loop.
  const std::size_t frames = 15000 * 5 / 2;
  const auto out = PullFrames(frames);
  // Sample i must equal the reference at i modulo its length, so the wrap from end to start adds
  // or drops nothing.
  for (std::size_t i = 0; i < 2 * frames; ++i) ASSERT_EQ(out[i], ref.stereo[i % ref.stereo.size()]) << i / 2;
  EXPECT_TRUE(speaker.playing(&sound));
}

TEST_F(OggTest, ChannelsPlayingOneStreamEachDecodeTheirOwn) {
  const Reference ref = DecodeReference(TestData / "loop_stereo_44100.ogg");
  hssSound sound;
  ASSERT_EQ(sound.load((TestData / "loop_stereo_44100.ogg").u16string().c_str(), 0), hssOk);
  sound.volume(32);
  // Channel numbers 0 and 1 show the speaker started with every channel free.
  ASSERT_EQ(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  PullFrames(1000);
  ASSERT_EQ(speaker.playSound(&sound, hssPlayAnyChannel), 1);
  const auto out = PullFrames(5000);
  // Each channel decodes on its own: the first is 1000 frames (2000 samples) ahead, and the two
  // are summed at volume 32 each and shifted down by 6.
  for (std::size_t i = 0; i < 2 * 5000; ++i)
    ASSERT_EQ(out[i], (ref.stereo[i + 2000] * 32 + ref.stereo[i] * 32) >> 6) << i / 2;
}

TEST_F(OggTest, SuspendedStreamGoesOnFromItsPlace) {
  const Reference ref = DecodeReference(TestData / "tone_stereo_44100.ogg");
  hssSound sound;
  ASSERT_EQ(sound.load((TestData / "tone_stereo_44100.ogg").u16string().c_str(), 0), hssOk);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  PullFrames(3000);
  speaker.suspend();
  PullFrames(3000);
  speaker.resume();
  const auto out = PullFrames(3000);
  // The 3000 suspended frames do not advance the stream, so output resumes at frame 3000, sample
  // 6000.
  for (std::size_t i = 0; i < 2 * 3000; ++i) ASSERT_EQ(out[i], ref.stereo[6000 + i]) << i / 2;
}

TEST_F(OggTest, ChainedLinksOfOneFormatPlayAsOneSound) {
  const Reference ref = DecodeReference(TestData / "chained_stereo_44100.ogg");
  // The reference total covers every link in the chain.
  ASSERT_EQ(ref.total, 35000);
  hssSound sound;
  ASSERT_EQ(sound.load((TestData / "chained_stereo_44100.ogg").u16string().c_str(), 0), hssOk);
  EXPECT_EQ(sound.frames(), 35000);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  ExpectPlayedAt44100(PlayToEnd(speaker, sound, 100000), ref, "chained");
}

TEST(OggFiles, LinksOfDifferentFormatsAreRefused) {
  hssSound sound;
  // Links with differing formats fail the whole load and leave the sound empty.
  EXPECT_EQ(sound.load((TestData / "chained_mixed_formats.ogg").u16string().c_str(), 0), hssErrorData);
  EXPECT_TRUE(sound.empty());
}

TEST(OggFiles, FileIsTriedAsOggThenAsWave) {
  // The random seed and the address of a local keep the folder's name apart from other runs.
  const fs::path dir = fs::temp_directory_path() / ("tamberlin-sound-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(&dir)));
  fs::create_directories(dir);
  WriteFile(dir / "wave.ogg", ConstantWave(5, 100));
  hssSound sound;
  // A wave file named .ogg still loads, as a non-streamed sound, so the name does not decide the
  // format.
  ASSERT_EQ(sound.load((dir / "wave.ogg").u16string().c_str(), 0), hssOk);
  EXPECT_FALSE(sound.streamed());
  EXPECT_EQ(sound.frames(), 100);

  // The game writes its paths with backslashes.
  std::u16string windowsStyle = dir.u16string() + u"\\wave.ogg";
  // A path with a backslash separator loads the same file.
  ASSERT_EQ(sound.load(windowsStyle.c_str(), 0), hssOk);
  EXPECT_EQ(sound.frames(), 100);

  fs::copy_file(TestData / "tone_mono_22050.ogg", dir / "music.wav");
  // An Ogg file named .wav is still decoded as Ogg and streams.
  ASSERT_EQ(sound.load((dir / "music.wav").u16string().c_str(), 0), hssOk);
  EXPECT_TRUE(sound.streamed());

  struct Case {
    const char* what;
    std::u16string path;
  };
  WriteFile(dir / "empty.ogg", {});
  WriteFile(dir / "text.ogg", Bytes{'h', 'e', 'l', 'l', 'o'});
  const Case missing[] = {{"missing", (dir / "none.ogg").u16string()},
                          {"a folder", dir.u16string()},
                          {"empty", (dir / "empty.ogg").u16string()},
                          {"text", (dir / "text.ogg").u16string()},
                          {"empty name", u""}};
  for (const Case& c : missing) {
    // Each case starts from a loaded sound, so the empty check proves the failed load emptied it.
    ASSERT_EQ(sound.load((dir / "wave.ogg").u16string().c_str(), 0), hssOk);
    EXPECT_EQ(sound.load(c.path.c_str(), 0), hssErrorData) << c.what;
    EXPECT_TRUE(sound.empty()) << c.what;
  }
  // A null path fails like a missing file.
  EXPECT_EQ(sound.load(static_cast<const WCHAR*>(nullptr), 0), hssErrorData);
  fs::remove_all(dir);
}

// ---- damaged streams

struct Page {
  // Where a page starts, its total length in bytes, and its granule position.
  std::size_t start, size;
  std::int64_t granule;
};

std::vector<Page> Pages(const Bytes& b) {
  std::vector<Page> pages;
  // Walks Ogg pages: a 27-byte fixed header whose byte 26 counts the segment table entries, and a
  // body whose size is the sum of those entries. Stops once fewer than 27 bytes remain.
  for (std::size_t at = 0; at + 27 <= b.size();) {
    const std::size_t segments = b[at + 26];
    std::size_t size = 27 + segments;
    for (std::size_t s = 0; s < segments; ++s) size += b[at + 27 + s];
    std::int64_t granule = 0;
    // The granule position is the 64-bit little-endian field at header offset 6.
    for (int i = 7; i >= 0; --i) granule = (granule << 8) | b[at + 6 + i];
    pages.push_back({at, size, granule});
    at += size;
  }
  return pages;
}

// Restamps one page's checksum in place, so a deliberately altered page still passes the decoder's
// page check.
void FixCrc(Bytes& b, const Page& page) { plat::sound::StampOggPageChecksum(b.data() + page.start, page.size); }

TEST(OggDamage, ChecksumHelperAgreesWithTheEncoder) {
  Bytes b = ReadFile(TestData / "tone_stereo_44100.ogg");
  const Bytes original = b;
  for (const Page& page : Pages(b)) FixCrc(b, page);
  // Restamping an intact file changes no byte, so the helper computes the same checksum as the
  // file's encoder.
  EXPECT_TRUE(b == original);
}

TEST(OggDamage, StreamCutBeforeItsFirstAudioIsEmpty) {
  const Bytes b = ReadFile(TestData / "tone_stereo_44100.ogg");
  const auto pages = Pages(b);
  std::size_t headersEnd = 0;
  // Header pages carry granule 0; the first page with a positive granule is the first audio page.
  for (const Page& page : pages)
    if (page.granule > 0) {
      headersEnd = page.start;
      break;
    }
  ASSERT_GT(headersEnd, 58u);
  // Every cut length up to 64 bytes, then every 37th byte up to the first audio page.
  for (std::size_t cut = 0; cut <= headersEnd; cut += (cut < 64 ? 1 : 37)) {
    hssSound sound;
    EXPECT_EQ(sound.loadFromMemory(std::span(b.data(), cut)), hssErrorData) << cut;
  }
  hssSound sound;
  // The 37-byte steps can skip it, so the cut exactly at the first audio page is checked on its
  // own.
  EXPECT_EQ(sound.loadFromMemory(std::span(b.data(), headersEnd)), hssErrorData);
}

TEST_F(OggTest, StreamCutInItsAudioIsEmptyOrPlaysTheFramesBeforeTheCut) {
  // The decoder finds a cut stream's length from the last page it can see:
  // with none near the cut it is empty, else it plays up to that page.
  const Reference ref = DecodeReference(TestData / "tone_stereo_44100.ogg");
  const Bytes b = ReadFile(TestData / "tone_stereo_44100.ogg");
  int played = 0;
  // Cuts at half, three quarters, 200 bytes before the end and one byte before the end.
  for (std::size_t cut : {b.size() / 2, b.size() * 3 / 4, b.size() - 200, b.size() - 1}) {
    hssSound sound;
    if (sound.loadFromMemory(std::span(b.data(), cut)) != hssOk) {
      EXPECT_TRUE(sound.empty());
      continue;
    }
    ++played;
    EXPECT_LT(sound.frames(), 88200) << cut;
    ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
    const auto out = PlayToEnd(speaker, sound, 200000);
    // A cut sound plays exactly the frames it reports and no more.
    ASSERT_EQ(out.size() / 2, static_cast<std::size_t>(sound.frames())) << cut;
    // What plays is the start of the intact stream's decode.
    EXPECT_TRUE(std::equal(out.begin(), out.end(), ref.stereo.begin())) << cut;
  }
  // At least one of the cuts must still load and play.
  EXPECT_GE(played, 1);
}

TEST(OggDamage, ImpossibleIdentificationHeaderIsEmpty) {
  const Bytes original = ReadFile(TestData / "tone_stereo_44100.ogg");
  const Page first = Pages(original).front();
  // The packet begins after the 27-byte header and the segment table, whose length is the count in
  // byte 26.
  const std::size_t packet = first.start + 27 + original[first.start + 26];
  // Packet type 1 is the Vorbis identification header.
  ASSERT_EQ(original[packet], 1);
  struct Case {
    const char* what;
    std::size_t offset;
    std::vector<std::uint8_t> value;
  };
  // In the identification header byte 11 is the channel count, bytes 12 to 15 the little-endian
  // rate, and bytes 1 to 6 the word "vorbis".
  const Case cases[] = {{"no channels", 11, {0}},
                        {"six channels", 11, {6}},
                        {"rate 0", 12, {0, 0, 0, 0}},
                        {"rate 250 kHz", 12, {0x90, 0xD0, 0x03, 0x00}},
                        {"rate 4 GHz", 12, {0xFF, 0xFF, 0xFF, 0xFF}},
                        {"not vorbis", 1, {'x'}}};
  for (const Case& c : cases) {
    Bytes b = original;
    std::copy(c.value.begin(), c.value.end(), b.begin() + packet + c.offset);
    // A valid checksum makes the decoder read the altered header instead of dropping the page.
    FixCrc(b, first);
    hssSound sound;
    EXPECT_EQ(sound.loadFromMemory(b), hssErrorData) << c.what;
  }
}

TEST(OggDamage, RandomAndMangledStreamsNeverHarmTheMixer) {
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSpeaker speaker;
  ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  const Bytes valid = ReadFile(TestData / "loop_stereo_44100.ogg");
  const auto pages = Pages(valid);
  // A fixed seed makes every run meet the same streams.
  std::mt19937 random(777);
  for (int round = 0; round < 300; ++round) {
    Bytes b;
    if (round % 3 == 0) {
      // One round in three is 4 to 3003 random bytes behind a page signature.
      b.resize(4 + random() % 3000);
      for (auto& x : b) x = static_cast<std::uint8_t>(random());
      std::copy_n("OggS", 4, b.begin());
    } else {
      // Mangled with valid checksums, so the decoder meets the damage.
      b = valid;
      const int flips = 1 + random() % 6;
      // Overwrites 1 to 6 random bytes of the intact stream.
      for (int i = 0; i < flips; ++i) b[random() % b.size()] = static_cast<std::uint8_t>(random());
      // Checksums are stamped over the page bounds of the intact stream, since the overwrites
      // leave its length unchanged.
      for (const Page& page : pages) FixCrc(b, page);
    }
    hssSound sound;
    if (sound.loadFromMemory(b) != hssOk) {
      // A failed load must leave the sound empty.
      ASSERT_TRUE(sound.empty());
      continue;
    }
    sound.loop(round % 2 == 0);
    // A stream that loads but will not start is skipped.
    if (speaker.playSound(&sound, hssPlayAnyChannel) < 0) continue;
    // Looping or not, pulling always returns; a finished stream leaves its channel.
    PullFrames(40000);
    // Frees every channel, looping or not, before the sound is destroyed at the end of the round.
    speaker.stopSounds();
  }
}

}  // namespace
