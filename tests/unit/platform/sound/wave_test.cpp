// WAVE loading: PCM and Microsoft ADPCM decode to what was written, and
// damaged data of every kind leaves the sound empty without harm.

#include <algorithm>
#include <cstdlib>
#include <random>

#include "platform/sound/sound_data.h"
#include "tests/support/sound_test_support.h"

namespace {

using namespace soundtest;
using WaveTest = PulledSpeaker;

// Seven predictor pairs: each predicts the next sample as (newest * first + older * second) / 256.
// AdpcmFormat writes them into the format chunk, and the encoder tries each of them.
constexpr int AdpcmCoefficients[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
// Indexed by the 4-bit nibble, two's complement, so -1 reads entry 15. The next step is step *
// entry / 256, never below 16. For example, nibble 0 with step 16 gives 230 * 16 / 256 = 14, which
// is raised to 16.
constexpr int AdpcmAdaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};

// Builds the "fmt " body for ADPCM: tag 2, channels, rate, byte rate, block size, 4 bits per
// sample, the extra size, samples per block, the pair count, then the pairs. With the default 7
// pairs the body is 22 + 28 = 50 bytes. A count above 7 wraps around the table, and 0 writes no
// pairs.
Bytes AdpcmFormat(int channels, int rate, int blockAlign, int samplesPerBlock, int coefficientCount = 7) {
  Bytes f;
  Put16(f, 2);
  Put16(f, channels);
  Put32(f, rate);
  // Byte rate comes from whole blocks, e.g. 44100 * 256 / 500 = 22579 after integer division.
  Put32(f, rate * blockAlign / samplesPerBlock);
  Put16(f, blockAlign);
  Put16(f, 4);
  // The extra part holds the two 16-bit fields (samples per block, pair count) plus 4 bytes per
  // coefficient pair.
  Put16(f, 4 + 4 * coefficientCount);
  Put16(f, samplesPerBlock);
  Put16(f, coefficientCount);
  for (int i = 0; i < coefficientCount; ++i) {
    Put16(f, static_cast<std::uint16_t>(AdpcmCoefficients[i % 7][0]));
    Put16(f, static_cast<std::uint16_t>(AdpcmCoefficients[i % 7][1]));
  }
  return f;
}

// A small Microsoft ADPCM encoder: per block and channel it tries every
// predictor and keeps the one with the least error.
struct EncoderState {
  // c1 and c2 are the predictor's weights, delta is the current step, s1 is the newest decoded
  // sample and s2 the one before it.
  int c1, c2, delta, s1, s2;
  // Works like the decoder so the encoder's history matches what will be played. It predicts,
  // rounds the error to a nibble in -8..7, rebuilds the clamped value, shifts the history and
  // adapts the step. For example, s1 2000, s2 1000, weights 256/0, target 2016 and step 16 give
  // predicted 2000, nibble 1, value 2016 and step 16.
  int Step(int target, int* nibbleOut) {
    const int predicted = (s1 * c1 + s2 * c2) / 256;
    int nibble = static_cast<int>(std::lround(static_cast<double>(target - predicted) / delta));
    nibble = std::clamp(nibble, -8, 7);
    const int value = std::clamp(predicted + nibble * delta, -32768, 32767);
    s2 = s1;
    s1 = value;
    delta = std::max(16, AdpcmAdaptation[nibble & 15] * delta / 256);
    *nibbleOut = nibble & 15;
    return value;
  }
};

// Writes a whole WAVE file: fmt, then fact with the true frame count, then data. Each block starts
// with 7 header bytes per channel. Each remaining byte holds two nibbles shared among the
// channels, plus 2 samples come from the header. Mono 256 and stereo 512 both give 500 frames per
// block, and mono 1024 gives 2036.
Bytes EncodeAdpcm(const std::vector<std::int16_t>& pcm, int channels, int rate, int blockAlign) {
  const int perBlock = 2 + (blockAlign - 7 * channels) * 2 / channels;
  // A trailing incomplete frame in pcm is dropped.
  const std::size_t frames = pcm.size() / channels;
  Bytes data;
  for (std::size_t start = 0; start < frames; start += perBlock) {
    const std::size_t count = std::min<std::size_t>(perBlock, frames - start);
    // Frames past the end of a short last block read as 0, so every block encodes a full set of
    // nibbles.
    auto at = [&](std::size_t i, int c) { return i < count ? pcm[(start + i) * channels + c] : 0; };
    // Sized for two channels, so channels must be 1 or 2.
    EncoderState chosen[2];
    std::vector<int> nibbles[2];
    for (int c = 0; c < channels; ++c) {
      double bestError = -1;
      for (int p = 0; p < 7; ++p) {
        // The header state for predictor p: the step starts at the gap between the first two
        // frames, at least 16. Frame 1 is the newer sample and frame 0 the older one, which is
        // played first.
        EncoderState s{AdpcmCoefficients[p][0], AdpcmCoefficients[p][1], std::max(16, std::abs(at(1, c) - at(0, c))),
                       at(1, c), at(0, c)};
        // Copied before Step changes s, since the block header must hold the starting state.
        const EncoderState first = s;
        std::vector<int> n;
        double error = 0;
        // Always perBlock - 2 nibbles per channel, padded frames included, so every channel's
        // nibble list has the same length for interleaving.
        for (std::size_t i = 2; i < static_cast<std::size_t>(perBlock); ++i) {
          int nibble;
          const int v = s.Step(at(i, c), &nibble);
          error += (v - at(i, c)) * static_cast<double>(v - at(i, c));
          n.push_back(nibble);
        }
        // Strict less-than keeps the lowest predictor index on a tie.
        if (bestError < 0 || error < bestError) {
          bestError = error;
          chosen[c] = first;
          chosen[c].c1 = p;  // remembered as the predictor index
          nibbles[c] = n;
        }
      }
    }
    Bytes block;
    // Header order for all channels together: predictor bytes, then steps, then newer samples,
    // then older samples, each 16-bit little-endian as Put16 writes.
    for (int c = 0; c < channels; ++c) block.push_back(static_cast<std::uint8_t>(chosen[c].c1));
    for (int c = 0; c < channels; ++c) Put16(block, static_cast<std::uint16_t>(chosen[c].delta));
    for (int c = 0; c < channels; ++c) Put16(block, static_cast<std::uint16_t>(chosen[c].s1));
    for (int c = 0; c < channels; ++c) Put16(block, static_cast<std::uint16_t>(chosen[c].s2));
    std::vector<int> interleaved;
    // Nibbles go frame by frame, with the channels alternating inside each frame.
    for (std::size_t i = 0; i < nibbles[0].size(); ++i)
      for (int c = 0; c < channels; ++c) interleaved.push_back(nibbles[c][i]);
    // Two nibbles per byte, the earlier one in the high half, so 0x10 means +1 then 0.
    for (std::size_t i = 0; i < interleaved.size(); i += 2)
      block.push_back(static_cast<std::uint8_t>((interleaved[i] << 4) | interleaved[i + 1]));
    const bool last = start + perBlock >= frames;
    // Only full blocks are sized to blockAlign; the last block keeps its encoded length.
    if (!last) block.resize(blockAlign, 0);
    data.insert(data.end(), block.begin(), block.end());
  }
  Bytes fact;
  // The decoder takes its length from this count, so the zero padding of the last block is not
  // played.
  Put32(fact, static_cast<std::uint32_t>(frames));
  return Riff({{"fmt ", AdpcmFormat(channels, rate, blockAlign, perBlock)}, {"fact", fact}, {"data", data}});
}

// Output is interleaved stereo: even indices are the left channel, and a mono sound appears on
// both.
std::vector<std::int16_t> PlayedLeft(const std::vector<std::int16_t>& out) {
  std::vector<std::int16_t> left;
  for (std::size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
  return left;
}

TEST_F(WaveTest, SixteenBitStereoAndEightBitMonoDecodeExactly) {
  hssSound stereo, mono;
  // Six 16-bit samples over 2 channels make 3 frames.
  Load(stereo, Wave16({100, -100, 32767, -32768, 0, 5}, 2, 44100));
  EXPECT_EQ(stereo.channels(), 2);
  EXPECT_EQ(stereo.frames(), 3);
  ASSERT_GE(speaker.playSound(&stereo, hssPlayAnyChannel), 0);
  // Full-scale samples come out bent below full scale by the mixer's limiter:
  // 32767 and -32768 as 31383 and -31383, 32512 as 31316.
  EXPECT_EQ(PlayToEnd(speaker, stereo, 100), (std::vector<std::int16_t>{100, -100, 31383, -31383, 0, 5}));

  // Unsigned 8-bit samples, 128 being silence: 0 becomes -32768, 255 becomes 32512 and 1 becomes
  // -32512. The limiter then bends them, and mono repeats each value on both output channels.
  Load(mono, Wave8({0, 128, 255, 1}, 1, 44100));
  ASSERT_GE(speaker.playSound(&mono, hssPlayAnyChannel), 0);
  EXPECT_EQ(PlayToEnd(speaker, mono, 100),
            (std::vector<std::int16_t>{-31383, -31383, 0, 0, 31316, 31316, -31316, -31316}));
}

// The program's own 8-bit sounds are read where they lie: they play exactly
// as a decoded copy does, mono and stereo, looping, read in any chunks.
TEST(WaveInPlace, EightBitSamplesReadWhereTheyLiePlayAsDecodedOnes) {
  std::vector<std::uint8_t> samples;
  // Stride 37 makes neighbouring bytes differ, so any misplaced sample changes the output.
  for (int i = 0; i < 301; ++i) samples.push_back(static_cast<std::uint8_t>((i * 37) & 0xFF));
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    // Stereo drops the last byte so 300 bytes form 150 whole frames; mono keeps 301 frames.
    const Bytes wave = Wave8(std::vector<std::uint8_t>(samples.begin(), samples.end() - (channels == 2)), channels, 22050);
    const auto decoded = plat::sound::ParseWave(wave);
    const auto lasting = plat::sound::ParseLastingWave(wave);
    ASSERT_TRUE(decoded && lasting);
    EXPECT_TRUE(lasting->pcm.empty()) << "no copy is made";
    // pcm8 points into wave, so wave has to stay alive while lasting and b are read.
    EXPECT_TRUE(lasting->pcm8.data() > wave.data() && lasting->pcm8.data() < wave.data() + wave.size())
        << "the samples where they lie";
    EXPECT_EQ(lasting->pcm8.size(), std::size_t(lasting->frames) * std::size_t(channels));
    EXPECT_EQ(lasting->frames, decoded->frames);
    EXPECT_EQ(lasting->channels, decoded->channels);
    auto a = plat::sound::OpenPcmSource(decoded, true), b = plat::sound::OpenPcmSource(lasting, true);
    std::vector<std::int16_t> fromCopy, inPlace;
    // The chunks add up to 885 frames, more than either sound holds, so the full count from every
    // Read depends on both sources continuing past the end.
    for (std::size_t chunk : {1u, 7u, 64u, 300u, 513u}) {
      // Two samples per frame even for mono, as the reads fill stereo frames.
      std::vector<std::int16_t> x(2 * chunk), y(2 * chunk);
      ASSERT_EQ(a->Read(x.data(), chunk), chunk);
      ASSERT_EQ(b->Read(y.data(), chunk), chunk);
      fromCopy.insert(fromCopy.end(), x.begin(), x.end());
      inPlace.insert(inPlace.end(), y.begin(), y.end());
    }
    EXPECT_EQ(inPlace, fromCopy);
  }
  // Other formats are decoded as before.
  const auto sixteen = plat::sound::ParseLastingWave(Wave16({100, -100, 5, 7}, 2, 44100));
  ASSERT_TRUE(sixteen);
  EXPECT_TRUE(sixteen->pcm8.empty());
  EXPECT_EQ(sixteen->pcm, (std::vector<std::int16_t>{100, -100, 5, 7}));
}

TEST_F(WaveTest, ExtensibleFormatWithPcmSubformatLoads) {
  Bytes f = PcmFormat(1, 44100, 16);
  // Tag 0xFFFE, little-endian: the extensible layout, whose sub-format decides what the samples
  // are.
  f[0] = 0xFE;
  f[1] = 0xFF;
  // Extra size 22: valid bits, channel mask and the 16-byte sub-format GUID.
  Put16(f, 22);
  Put16(f, 16);
  Put32(f, 4);
  const std::uint8_t guid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  f.insert(f.end(), guid, guid + 16);
  Bytes data;
  Put16(data, 1234);
  Put16(data, 4321);
  hssSound sound;
  Load(sound, Riff({{"fmt ", f}, {"data", data}}));
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  // Mono, so the left channel alone holds the samples; they are small enough to pass the limiter
  // unchanged.
  EXPECT_EQ(PlayedLeft(PlayToEnd(speaker, sound, 10)), (std::vector<std::int16_t>{1234, 4321}));

  f[24] = 3;  // float sub-format: not taken
  EXPECT_EQ(sound.loadFromMemory(Riff({{"fmt ", f}, {"data", data}})), hssErrorData);
}

TEST_F(WaveTest, UnknownChunksAndAnOddSizedChunkAreSkipped) {
  Bytes data;
  Put16(data, 42);
  hssSound sound;
  // LIST comes before fmt and junk sits between fmt and data, and both have odd lengths (3 and 9).
  // One 16-bit sample in data must give exactly one frame.
  Load(sound, Riff({{"LIST", Bytes{1, 2, 3}}, {"fmt ", PcmFormat(1, 44100, 16)}, {"junk", Bytes(9, 7)}, {"data", data}}));
  EXPECT_EQ(sound.frames(), 1);
}

TEST_F(WaveTest, AdpcmBlockDecodesByHand) {
  // One mono block: predictor 0, step 16, first frames 1000 then 2000, then
  // the nibbles +1 and 0.
  Bytes block = {0};
  // Step 16, read by the decoder as the starting step.
  Put16(block, 16);
  Put16(block, 2000);  // the newer sample
  Put16(block, 1000);  // the older sample, played first
  block.push_back(0x10);
  hssSound sound;
  // Block size 8 is exactly 7 header bytes plus one nibble byte. Trace with predictor 0: the
  // header plays 1000 and 2000, nibble +1 gives 2000 + 16 = 2016 with the step staying 16, and
  // nibble 0 repeats 2016.
  Load(sound, Riff({{"fmt ", AdpcmFormat(1, 44100, 8, 4)}, {"data", block}}));
  ASSERT_EQ(sound.frames(), 4);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  EXPECT_EQ(PlayedLeft(PlayToEnd(speaker, sound, 10)), (std::vector<std::int16_t>{1000, 2000, 2016, 2016}));
}

TEST_F(WaveTest, AdpcmDecodesCloseToItsPcmOriginal) {
  struct Case {
    int channels, blockAlign;
  };
  // Mono 256 and stereo 512 hold 500 frames per block, and mono 1024 holds 2036. 9999 is 19 * 500
  // + 499 and 4 * 2036 + 1855, so each case ends on a partial block.
  for (const Case& c : {Case{1, 256}, Case{2, 512}, Case{1, 1024}}) {
    // A chord with a slow swell, 9999 frames: the last block is partial.
    const int frames = 9999;
    std::vector<std::int16_t> pcm;
    for (int i = 0; i < frames; ++i) {
      const double t = i / 44100.0, swell = 0.3 + 0.7 * i / frames;
      for (int ch = 0; ch < c.channels; ++ch)
        pcm.push_back(static_cast<std::int16_t>(std::lround(
            swell * (9000 * std::sin(2 * std::numbers::pi * (440 + 110 * ch) * t) + 5000 * std::sin(2 * std::numbers::pi * 1234 * t)))));
    }
    hssSound sound;
    Load(sound, EncodeAdpcm(pcm, c.channels, 44100, c.blockAlign));
    ASSERT_EQ(sound.frames(), frames);
    ASSERT_EQ(sound.channels(), c.channels);
    ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
    const auto out = PlayToEnd(speaker, sound, 20000);
    // The mixer always gives two samples per frame.
    ASSERT_EQ(out.size(), 2u * frames);
    double squared = 0, signal = 0;
    int worst = 0;
    for (int i = 0; i < frames; ++i)
      for (int ch = 0; ch < 2; ++ch) {
        // A mono original is compared with both output channels.
        const int original = pcm[i * c.channels + (c.channels == 2 ? ch : 0)];
        const int error = out[2 * i + ch] - original;
        squared += static_cast<double>(error) * error;
        signal += static_cast<double>(original) * original;
        worst = std::max(worst, std::abs(error));
      }
    // At least 30 dB of signal over error, and no sample far off.
    EXPECT_LT(squared / signal, 1e-3) << c.channels << " " << c.blockAlign;
    EXPECT_LT(worst, 1500) << c.channels << " " << c.blockAlign;
  }
}

TEST_F(WaveTest, AdpcmLengthFollowsTheFactChunk) {
  // 1000 frames at 500 per block fill exactly two blocks.
  std::vector<std::int16_t> pcm(1000, 0);
  Bytes wave = EncodeAdpcm(pcm, 1, 44100, 256);
  hssSound sound;
  Load(sound, wave);
  EXPECT_EQ(sound.frames(), 1000);
  // "fact" is the second chunk: 12 + 8 + fmt body (50) + 8 holds its value.
  const std::size_t factValue = 12 + 8 + 50 + 8;
  ASSERT_EQ(std::string(wave.begin() + factValue - 8, wave.begin() + factValue - 4), "fact");
  // 300 little-endian is 0x012C: fewer frames than data holds, so the shorter length must come
  // from fact.
  wave[factValue] = 0x2C;  // 300
  wave[factValue + 1] = 0x01;
  Load(sound, wave);
  EXPECT_EQ(sound.frames(), 300);
}

TEST_F(WaveTest, DataCutShortPlaysWhatIsThere) {
  Bytes wave = Wave16(std::vector<std::int16_t>(1000, 99), 1, 44100);
  // The data's 2000 bytes become 999 when the data chunk ends the file; the odd byte is dropped,
  // not played.
  wave.resize(wave.size() - 1001);  // 499 whole frames and half of one
  hssSound sound;
  Load(sound, wave);
  EXPECT_EQ(sound.frames(), 499);
}

TEST_F(WaveTest, ProgramResourcesLoadAndAMissingOneStaysEmpty) {
  hssSound sound;
  // Program resource 2000 loads whole into memory, not as a stream.
  ASSERT_EQ(sound.load(nullptr, 2000, 0), hssOk);
  EXPECT_FALSE(sound.streamed());
  EXPECT_GT(sound.frames(), 0);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  EXPECT_FALSE(PlayToEnd(speaker, sound, 10'000'000).empty());
  EXPECT_EQ(sound.load(nullptr, 2006, 0), hssErrorData);  // the program has no 2006
  EXPECT_TRUE(sound.empty());
}

TEST(WaveDamage, BrokenHeadersLeaveTheSoundEmpty) {
  const Bytes pcm16 = PcmFormat(1, 22050, 16);
  // Overwrites a 16-bit little-endian field of a format body. The offsets used are 0 (tag), 2
  // (channels), 4 and 6 (rate), and 14 (bits).
  auto withFormat = [](Bytes f, std::size_t at, std::uint16_t value) {
    f[at] = static_cast<std::uint8_t>(value);
    f[at + 1] = static_cast<std::uint8_t>(value >> 8);
    return f;
  };
  const Bytes data(100, 1);
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes hugeFormat = Riff({{"fmt ", pcm16}, {"data", data}});
  // Bytes 16 to 19 are the fmt chunk's size, set to 0x7FFFFFFF, far past the file's end.
  hugeFormat[16] = hugeFormat[17] = hugeFormat[18] = 0xFF;
  hugeFormat[19] = 0x7F;
  // Predictor byte 7 lies past the seven table entries, 0 to 6; the 8 bytes match the block size
  // 8.
  Bytes badPredictor = Riff({{"fmt ", AdpcmFormat(1, 44100, 8, 4)}, {"data", Bytes{7, 16, 0, 0, 0, 0, 0, 0}}});
  const Case cases[] = {
      {"nothing", {}},
      {"RIFF only", {'R', 'I', 'F', 'F'}},
      {"no chunks", Riff({})},
      {"not WAVE", [] { Bytes b = Riff({{"fmt ", PcmFormat(1, 22050, 8)}, {"data", Bytes(10, 1)}}); b[8] = 'X'; return b; }()},
      {"no format", Riff({{"data", data}})},
      {"no data", Riff({{"fmt ", pcm16}})},
      {"empty data", Riff({{"fmt ", pcm16}, {"data", {}}})},
      {"less than a frame", Riff({{"fmt ", pcm16}, {"data", {1}}})},
      {"format too short", Riff({{"fmt ", Bytes(pcm16.begin(), pcm16.begin() + 14)}, {"data", data}})},
      {"format larger than the file", hugeFormat},
      {"two formats", Riff({{"fmt ", pcm16}, {"fmt ", pcm16}, {"data", data}})},
      {"no channels", Riff({{"fmt ", withFormat(pcm16, 2, 0)}, {"data", data}})},
      {"three channels", Riff({{"fmt ", withFormat(pcm16, 2, 3)}, {"data", data}})},
      {"rate 0", Riff({{"fmt ", withFormat(withFormat(pcm16, 4, 0), 6, 0)}, {"data", data}})},
      {"rate 4 GHz", Riff({{"fmt ", withFormat(withFormat(pcm16, 4, 0xFFFF), 6, 0xFFFF)}, {"data", data}})},
      {"12 bits", Riff({{"fmt ", withFormat(pcm16, 14, 12)}, {"data", data}})},
      {"24 bits", Riff({{"fmt ", withFormat(pcm16, 14, 24)}, {"data", data}})},
      {"float", Riff({{"fmt ", withFormat(withFormat(pcm16, 0, 3), 14, 32)}, {"data", data}})},
      {"ADPCM without coefficients", Riff({{"fmt ", AdpcmFormat(1, 44100, 256, 500, 0)}, {"data", data}})},
      {"ADPCM block too small", Riff({{"fmt ", AdpcmFormat(2, 44100, 13, 2)}, {"data", data}})},
      {"ADPCM more samples than a block holds", Riff({{"fmt ", AdpcmFormat(1, 44100, 256, 600)}, {"data", data}})},
      {"ADPCM coefficients beyond the format", [&] { Bytes f = AdpcmFormat(1, 44100, 256, 500); f[20] = 200; return Riff({{"fmt ", f}, {"data", data}}); }()},
      {"ADPCM predictor beyond the table", badPredictor},
      {"ADPCM 8 bits", Riff({{"fmt ", withFormat(AdpcmFormat(1, 44100, 256, 500), 14, 8)}, {"data", data}})},
  };
  // Each failure must also leave the sound empty, not partly filled.
  for (const Case& c : cases) {
    hssSound sound;
    EXPECT_EQ(sound.loadFromMemory(c.bytes), hssErrorData) << c.what;
    EXPECT_TRUE(sound.empty()) << c.what;
  }
}

TEST(WaveDamage, FileCutInsideItsHeadersLeavesTheSoundEmpty) {
  const Bytes wave = Wave16(std::vector<std::int16_t>(100, 5), 1, 44100);
  // Every cut up to 45 bytes fails: 45 still holds only one byte of data, less than a 16-bit
  // frame. At 46 bytes one whole frame loads.
  const std::size_t headers = 44;  // RIFF, fmt and the data chunk's header
  for (std::size_t cut = 0; cut <= headers + 1; ++cut) {
    hssSound sound;
    EXPECT_EQ(sound.loadFromMemory(std::span(wave.data(), cut)), hssErrorData) << cut;
  }
  hssSound sound;
  EXPECT_EQ(sound.loadFromMemory(std::span(wave.data(), headers + 2)), hssOk);
}

TEST(WaveDamage, RandomAndMangledBytesNeverHarmTheMixer) {
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSpeaker speaker;
  ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  std::vector<Bytes> valid = {Wave16(Sine(300, 20000, 22050, 500), 1, 22050), Wave8(Bytes(300, 200), 2, 8000)};
  {
    std::vector<std::int16_t> pcm = Sine(300, 20000, 44100, 2000);
    valid.push_back(EncodeAdpcm(pcm, 1, 44100, 256));
  }
  // Fixed seed, so every run mangles the same bytes.
  std::mt19937 random(20240611);
  int loaded = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes b;
    // A third of the rounds are random bytes under 200 long. Half of those get a real 12-byte RIFF
    // header so they reach the chunk parsing.
    if (round % 3 == 0) {
      b.resize(random() % 200);
      for (auto& x : b) x = static_cast<std::uint8_t>(random());
      if (b.size() >= 12 && round % 2 == 0) std::copy_n(Riff({}).begin(), 12, b.begin());
    } else {
      b = valid[round % valid.size()];
      // The other rounds overwrite 1 to 8 bytes of a valid file; every fifth also cuts it to a
      // random shorter length, possibly zero.
      const int flips = 1 + random() % 8;
      for (int i = 0; i < flips; ++i) b[random() % b.size()] = static_cast<std::uint8_t>(random());
      if (round % 5 == 0) b.resize(random() % b.size());
    }
    hssSound sound;
    if (sound.loadFromMemory(b) != hssOk) {
      ASSERT_TRUE(sound.empty());
      continue;
    }
    ++loaded;
    // Whatever loaded plays to its end, at most its own length.
    ASSERT_GT(sound.frames(), 0);
    ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
    // The sound's length in 44100 Hz mixer frames, plus 2. Playing up to one frame more lets an
    // overrun show.
    const std::size_t most = static_cast<std::size_t>(sound.frames()) * 44100 / sound.rate() + 2;
    const auto out = PlayToEnd(speaker, sound, most + 1);
    ASSERT_LE(out.size() / 2, most);
    ASSERT_FALSE(speaker.playing(&sound));
  }
  EXPECT_GT(loaded, 100);  // mangled files do reach the mixer
}

}  // namespace
