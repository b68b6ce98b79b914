// Inside the mixer: what a loaded sound holds and how a channel reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace plat::sound {

// The rates a sound may have; anything else is refused as damaged.
constexpr int MinSourceRate = 1000;
constexpr int MaxSourceRate = 200000;

// A loaded sound. Never changed once made: the sound object and every
// channel playing it share it, so loading over a playing sound is safe.
struct SoundData {
  int channels = 0;           // 1 or 2
  int rate = 0;               // frames per second
  std::int64_t frames = 0;    // length in frames
  std::vector<std::int16_t> pcm;   // WAVE sounds: the decoded frames, interleaved
  // 8-bit WAVE sounds whose bytes live for the whole run (the program's own):
  // their unsigned samples where they lie, read while playing instead of
  // decoded at load.
  std::span<const std::uint8_t> pcm8;
  std::vector<std::uint8_t> ogg;   // Ogg sounds: the compressed stream, decoded while it plays

  bool streamed() const { return !ogg.empty(); }
};

// The checksum of one Ogg page of `size` bytes, its own checksum field
// (bytes 22 to 25) counted as zero.
std::uint32_t OggPageChecksum(const std::uint8_t* page, std::size_t size);

// Writes a page's checksum into its checksum field.
void StampOggPageChecksum(std::uint8_t* page, std::size_t size);

// Whether an Ogg Vorbis stream's pages are whole and checksummed and its
// headers hold nothing the decoder could trip over.
bool CheckOggStream(std::span<const std::uint8_t> bytes);

// Each returns null for data it cannot play; neither trusts a single byte.
std::shared_ptr<const SoundData> ParseWave(std::span<const std::uint8_t> bytes);
// As ParseWave, for bytes that live for the whole run: 8-bit samples stay where they lie.
std::shared_ptr<const SoundData> ParseLastingWave(std::span<const std::uint8_t> bytes);
std::shared_ptr<const SoundData> ParseOgg(std::span<const std::uint8_t> bytes);

// Stereo frames of one playing sound, in order. Read fills up to `frames`
// frames and returns fewer only when the sound has ended.
class Source {
 public:
  virtual ~Source() = default;
  virtual std::size_t Read(std::int16_t* stereo, std::size_t frames) = 0;
};

std::unique_ptr<Source> OpenPcmSource(std::shared_ptr<const SoundData> data, bool loop);
std::unique_ptr<Source> OpenOggSource(std::shared_ptr<const SoundData> data, bool loop);

}  // namespace plat::sound

namespace plat::sound {

// Called as a sound object goes away: channels still playing its data play
// on, but no longer count as playing that object.
void ForgetSound(const void* sound);

}  // namespace plat::sound
