// RIFF WAVE: 8- and 16-bit PCM and Microsoft ADPCM, decoded once into
// 16-bit frames that play from memory.

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/sound/sound_data.h"

namespace plat::sound {
namespace {

// Format tags from the first two bytes of the fmt chunk. ReadFormat accepts an extensible format
// only when its sub-format is PCM, and then rewrites its tag as FormatPcm.
constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatMsAdpcm = 2;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// The tail of the PCM sub-format GUID of WAVE_FORMAT_EXTENSIBLE (after its
// first two bytes, which hold the format tag).
constexpr std::array<std::uint8_t, 14> PcmGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Little-endian readers; callers must make sure two or four bytes lie at `p`.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::int16_t S16(const std::uint8_t* p) { return static_cast<std::int16_t>(U16(p)); }
// An unsigned 8-bit sample as a 16-bit one.
std::int16_t Widen(std::uint8_t sample) { return static_cast<std::int16_t>((sample - 128) * 256); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// The fmt chunk as ReadFormat checked it. For PCM, `blockAlign` is rewritten to bytes per frame,
// whatever the header said.
struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int rate = 0;
  int blockAlign = 0;
  int bits = 0;
  // Microsoft ADPCM only.
  int samplesPerBlock = 0;
  std::vector<std::array<int, 2>> coefficients;
};

// `p` is the chunk body of `size` bytes, already known to lie inside the buffer. The rate is
// capped at the int maximum before the range check, so a huge 32-bit value cannot turn negative
// and slip through.
bool ReadFormat(const std::uint8_t* p, std::size_t size, Format& f) {
  if (size < 16) return false;
  f.tag = U16(p);
  f.channels = U16(p + 2);
  f.rate = static_cast<int>(std::min<std::uint32_t>(U32(p + 4), 0x7FFFFFFF));
  f.blockAlign = U16(p + 12);
  f.bits = U16(p + 14);
  if (f.channels < 1 || f.channels > 2) return false;
  if (f.rate < MinSourceRate || f.rate > MaxSourceRate) return false;
  // `extra` is the declared extension size cut to the bytes that actually follow, so every later
  // read through `ext` stays inside the chunk. For example, a chunk of size 50 declaring 40 extra
  // bytes gives min(40, 32) = 32.
  const std::size_t extra = size >= 18 ? std::min<std::size_t>(U16(p + 16), size - 18) : 0;
  const std::uint8_t* ext = p + 18;

  if (f.tag == FormatExtensible) {
    // Needs 22 extension bytes: valid bits (2), channel mask (4) and the 16-byte GUID. The GUID's
    // first two bytes, at ext+6, hold the tag, and its other 14 bytes must match PcmGuidTail.
    if (extra < 22 || U16(ext + 6) != FormatPcm || !std::equal(PcmGuidTail.begin(), PcmGuidTail.end(), ext + 8))
      return false;
    f.tag = FormatPcm;
  }
  if (f.tag == FormatPcm) {
    if (f.bits != 8 && f.bits != 16) return false;
    // Stereo 16-bit gives 4 bytes per frame; the frame count later comes from dataSize divided by
    // this value.
    f.blockAlign = f.channels * f.bits / 8;
    return true;
  }
  if (f.tag == FormatMsAdpcm) {
    // Each ADPCM block starts with 7 header bytes per channel: predictor (1), delta (2), sample1
    // (2) and sample2 (2).
    if (f.bits != 4 || f.blockAlign < 7 * f.channels || extra < 4) return false;
    f.samplesPerBlock = U16(ext);
    const int coefficientCount = U16(ext + 2);
    // Two header samples, plus two samples per remaining byte per channel. Mono with blockAlign
    // 256 gives 2 + 249*2 = 500. Stereo with blockAlign 1024 gives 2 + 1010*2/2 = 1012.
    const int mostPerBlock = 2 + (f.blockAlign - 7 * f.channels) * 2 / f.channels;
    if (f.samplesPerBlock < 2 || f.samplesPerBlock > mostPerBlock) return false;
    // Each coefficient pair takes 4 bytes, and all of them must fit inside `extra`.
    if (coefficientCount < 1 || extra < 4 + 4 * static_cast<std::size_t>(coefficientCount)) return false;
    for (int i = 0; i < coefficientCount; ++i)
      f.coefficients.push_back({S16(ext + 4 + 4 * i), S16(ext + 6 + 4 * i)});
    return true;
  }
  return false;
}

// The caller guarantees frames times blockAlign bytes at `data`. 8-bit samples are unsigned: 0
// becomes -32768, 128 becomes 0 and 255 becomes 32512.
void DecodePcm(const Format& f, const std::uint8_t* data, std::size_t frames, std::vector<std::int16_t>& out) {
  const std::size_t samples = frames * f.channels;
  out.resize(samples);
  if (f.bits == 8) {
    for (std::size_t i = 0; i < samples; ++i) out[i] = Widen(data[i]);
  } else {
    for (std::size_t i = 0; i < samples; ++i) out[i] = S16(data + 2 * i);
  }
}

// One channel of Microsoft ADPCM.
struct AdpcmChannel {
  // Coefficients are fixed point over 256. `sample1` is the newest output and `sample2` the one
  // before it.
  int coefficient1 = 0;
  int coefficient2 = 0;
  std::int64_t delta = 16;
  int sample1 = 0;
  int sample2 = 0;

  // For example, with c1 = 256, c2 = 0, sample1 = 100, delta = 16 and nibble 3, the result is 100
  // + 3*16 = 148. The new delta is 16*230/256 = 14, which is raised to the floor of 16. Nibbles 8
  // to 15 count as -8 to -1, but the raw nibble indexes Adaptation. The 64-bit products keep a
  // large delta from overflowing.
  std::int16_t Next(int nibble) {
    static constexpr int Adaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614,
                                           768, 614, 512, 409, 307, 230, 230, 230};
    const std::int64_t predicted =
        (static_cast<std::int64_t>(sample1) * coefficient1 + static_cast<std::int64_t>(sample2) * coefficient2) / 256;
    const int signedNibble = nibble >= 8 ? nibble - 16 : nibble;
    const std::int64_t value = std::clamp<std::int64_t>(predicted + signedNibble * delta, -32768, 32767);
    sample2 = sample1;
    sample1 = static_cast<int>(value);
    // Damaged data can drive the step size up without end; real streams stay far below the cap.
    delta = std::clamp<std::int64_t>(delta * Adaptation[nibble] / 256, 16, 1 << 24);
    return static_cast<std::int16_t>(value);
  }
};

// Decodes `frames` frames from the blocks at `data`; false on a block that
// names a predictor the format does not have.
bool DecodeAdpcm(const Format& f, const std::uint8_t* data, std::size_t size, std::size_t frames,
                 std::vector<std::int16_t>& out) {
  // Each block resets the channel state from its own header, so damage in one block does not carry
  // into the next.
  const int channels = f.channels;
  out.resize(frames * channels);
  std::size_t written = 0;
  for (std::size_t offset = 0; written < frames; offset += f.blockAlign) {
    if (offset >= size) break;
    const std::size_t blockSize = std::min<std::size_t>(f.blockAlign, size - offset);
    // A trailing piece too short to hold a header ends decoding; `out` is trimmed to what was
    // written.
    if (blockSize < static_cast<std::size_t>(7 * channels)) break;
    const std::uint8_t* block = data + offset;
    AdpcmChannel state[2];
    for (int c = 0; c < channels; ++c) {
      const std::size_t predictor = block[c];
      if (predictor >= f.coefficients.size()) return false;
      state[c].coefficient1 = f.coefficients[predictor][0];
      state[c].coefficient2 = f.coefficients[predictor][1];
      // The header groups fields by kind across channels: all predictors, then all deltas, then
      // all sample1s, then all sample2s. That is why the offsets step by `channels`.
      state[c].delta = S16(block + channels + 2 * c);
      state[c].sample1 = S16(block + 3 * channels + 2 * c);
      state[c].sample2 = S16(block + 5 * channels + 2 * c);
    }
    // The smallest of samplesPerBlock, what a short last block can hold, and the frames still
    // wanted, which the fact chunk may have limited.
    const std::size_t inBlock = std::min<std::size_t>(
        {static_cast<std::size_t>(f.samplesPerBlock), 2 + (blockSize - 7 * channels) * 2 / channels, frames - written});
    std::int16_t* o = out.data() + written * channels;
    // `sample2` is the older header sample, so it is the first frame out.
    for (int c = 0; c < channels; ++c) o[c] = static_cast<std::int16_t>(state[c].sample2);
    if (inBlock > 1)
      for (int c = 0; c < channels; ++c) o[channels + c] = static_cast<std::int16_t>(state[c].sample1);
    // After the two header frames, nibbles run high first, channels interleaved.
    const std::uint8_t* nibbles = block + 7 * channels;
    const std::size_t nibbleCount = inBlock > 2 ? (inBlock - 2) * channels : 0;
    for (std::size_t n = 0; n < nibbleCount; ++n) {
      // An even n takes the high nibble and an odd n the low one. In stereo, n % 2 picks the
      // channel, so each byte holds left then right.
      const int nibble = (n & 1) ? (nibbles[n / 2] & 0x0F) : (nibbles[n / 2] >> 4);
      o[2 * channels + n] = state[n % channels].Next(nibble);
    }
    written += inBlock;
  }
  out.resize(written * channels);
  return written > 0;
}

}  // namespace

namespace {

// Walks the chunks. A second fmt chunk is refused, only the first data chunk is used, and fact
// supplies the frame count for ADPCM.
std::shared_ptr<const SoundData> ParseWaveBytes(std::span<const std::uint8_t> bytes, bool lasting) {
  const std::uint8_t* p = bytes.data();
  const std::size_t size = bytes.size();
  if (size < 12 || !Tag(p, "RIFF") || !Tag(p + 8, "WAVE")) return nullptr;

  Format format;
  bool haveFormat = false;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;
  std::int64_t factFrames = -1;
  // The RIFF size is often wrong in the wild; the chunks themselves decide.
  for (std::size_t offset = 12; offset + 8 <= size;) {
    const std::uint8_t* chunk = p + offset;
    const std::size_t length = U32(chunk + 4);
    // Bytes left after this chunk's 8-byte header; the loop condition keeps this from going below
    // zero.
    const std::size_t available = size - offset - 8;
    if (Tag(chunk, "fmt ")) {
      if (length > available || haveFormat || !ReadFormat(chunk + 8, length, format)) return nullptr;
      haveFormat = true;
    } else if (Tag(chunk, "fact")) {
      if (length >= 4 && available >= 4) factFrames = U32(chunk + 8);
    } else if (Tag(chunk, "data") && data == nullptr) {
      data = chunk + 8;
      dataSize = std::min(length, available);  // a cut-off data chunk plays what is there
    }
    // A chunk longer than what remains can only be the last one, so scanning stops after it has
    // been noted.
    if (length > available) break;
    // Chunks are padded to an even length: a length of 5 moves the offset on by 14.
    offset += 8 + length + (length & 1);
  }
  if (!haveFormat || data == nullptr) return nullptr;

  auto sound = std::make_shared<SoundData>();
  sound->channels = format.channels;
  sound->rate = format.rate;
  std::size_t frames = 0;
  if (format.tag == FormatPcm) {
    frames = dataSize / format.blockAlign;
    // For lasting 8-bit data the span points into `bytes`, which must therefore outlive the
    // SoundData.
    if (lasting && format.bits == 8)
      sound->pcm8 = std::span<const std::uint8_t>(data, frames * static_cast<std::size_t>(format.channels));
    else
      DecodePcm(format, data, frames, sound->pcm);
  } else {
    // Whole blocks, plus whatever a partial last block holds. For mono with blockAlign 256 and 500
    // samples per block, dataSize 600 gives 2 blocks and a remainder of 88, so 1000 + min(500, 2 +
    // 81*2) = 1164 frames.
    const std::size_t whole = dataSize / format.blockAlign;
    const std::size_t rest = dataSize % format.blockAlign;
    frames = whole * format.samplesPerBlock;
    if (rest >= static_cast<std::size_t>(7 * format.channels))
      frames += std::min<std::size_t>(format.samplesPerBlock, 2 + (rest - 7 * format.channels) * 2 / format.channels);
    // The fact chunk can only shorten the count, never lengthen it.
    if (factFrames > 0 && static_cast<std::size_t>(factFrames) < frames) frames = static_cast<std::size_t>(factFrames);
    if (frames > 0 && !DecodeAdpcm(format, data, dataSize, frames, sound->pcm)) return nullptr;
    // The count is taken from what was actually decoded, since decoding may stop early at a short
    // block.
    frames = sound->pcm.size() / format.channels;
  }
  if (frames == 0) return nullptr;
  sound->frames = static_cast<std::int64_t>(frames);
  return sound;
}

}  // namespace

std::shared_ptr<const SoundData> ParseWave(std::span<const std::uint8_t> bytes) { return ParseWaveBytes(bytes, false); }

std::shared_ptr<const SoundData> ParseLastingWave(std::span<const std::uint8_t> bytes) {
  return ParseWaveBytes(bytes, true);
}

namespace {

// Always produces stereo: mono samples are written to both sides. `position_` counts frames, and
// looping wraps it back to 0.
class PcmSource final : public Source {
 public:
  PcmSource(std::shared_ptr<const SoundData> data, bool loop) : data_(std::move(data)), loop_(loop) {}

  std::size_t Read(std::int16_t* stereo, std::size_t frames) override {
    const std::size_t total = static_cast<std::size_t>(data_->frames);
    const std::int16_t* pcm = data_->pcm.data();
    std::size_t done = 0;
    while (done < frames) {
      // ParseWaveBytes refuses sounds with zero frames, so for its data a looping read always
      // moves forward.
      if (position_ >= total) {
        if (!loop_) break;
        position_ = 0;
      }
      // Bounded by both the request and what remains. With 1000 frames, position 900, a request of
      // 256 and looping on, this takes 100, wraps, then takes 156.
      const std::size_t take = std::min(frames - done, total - position_);
      std::int16_t* out = stereo + 2 * done;
      if (!data_->pcm8.empty()) {
        const std::uint8_t* in = data_->pcm8.data() + position_ * data_->channels;
        if (data_->channels == 2) {
          for (std::size_t i = 0; i < 2 * take; ++i) out[i] = Widen(in[i]);
        } else {
          for (std::size_t i = 0; i < take; ++i) out[2 * i] = out[2 * i + 1] = Widen(in[i]);
        }
      } else if (data_->channels == 2) {
        // Stereo 16-bit data is already interleaved the way the output wants it, so it is copied
        // as is.
        std::memcpy(out, pcm + 2 * position_, take * 2 * sizeof(std::int16_t));
      } else {
        for (std::size_t i = 0; i < take; ++i) out[2 * i] = out[2 * i + 1] = pcm[position_ + i];
      }
      position_ += take;
      done += take;
    }
    return done;
  }

 private:
  std::shared_ptr<const SoundData> data_;
  bool loop_;
  std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<Source> OpenPcmSource(std::shared_ptr<const SoundData> data, bool loop) {
  return std::make_unique<PcmSource>(std::move(data), loop);
}

}  // namespace plat::sound
