// hssSound: loading and the per-sound settings.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/resources.h"
#include "platform/sound/hss.h"
#include "platform/sound/sound_data.h"
#include "platform/util.h"

namespace {

// Far above any sound the game has; a larger file is treated as damaged
// rather than read whole into memory.
constexpr std::uintmax_t LargestSoundFile = 256u << 20;

// Fills `bytes` with the file's contents. It returns false for a path that is not a regular file,
// whose size cannot be read, or that is larger than LargestSoundFile. If the read stops short,
// `bytes` is cut to the count actually read, so the parsers see a shorter buffer rather than zero
// padding.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > LargestSoundFile) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.resize(static_cast<std::size_t>(size));
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return true;
}

}  // namespace

hssSound::hssSound() = default;

// Tells the mixer to let go of this object, so channels still playing its shared data carry on
// without referring back to it.
hssSound::~hssSound() { plat::sound::ForgetSound(this); }

// Only WAVE is tried for resources. For 8-bit WAVE the data points straight into the resource
// bytes. On failure `data_` becomes null and the sound is empty.
int hssSound::load(HINSTANCE, int resourceId, unsigned) {
  // Resources live as long as the program: their samples are read where they lie.
  data_ = plat::sound::ParseLastingWave(plat::FindResource(plat::ResourceType::Wave, resourceId));
  return data_ ? hssOk : hssErrorData;
}

int hssSound::load(const WCHAR* path, unsigned) {
  // Cleared first so that a failed load leaves the sound empty instead of keeping the previous
  // one; channels already playing hold their own shared pointer.
  data_.reset();
  std::vector<std::uint8_t> bytes;
  if (path == nullptr || !ReadWholeFile(plat::NativePath(path), bytes)) return hssErrorData;
  return loadFromMemory(bytes);
}

// Ogg is tried first, then WAVE. The WAVE path here decodes into its own vector and keeps no
// pointer into `bytes`.
int hssSound::loadFromMemory(std::span<const std::uint8_t> bytes) {
  std::shared_ptr<const plat::sound::SoundData> data = plat::sound::ParseOgg(bytes);
  if (!data) data = plat::sound::ParseWave(bytes);
  data_ = std::move(data);
  return data_ ? hssOk : hssErrorData;
}

// Clamped on the way in: volume(-5) stores 0. Relaxed atomics make each value readable from
// another thread but give no ordering with other data.
void hssSound::volume(int v) { volume_.store(std::clamp(v, 0, hssMaxVolume), std::memory_order_relaxed); }
int hssSound::volume() const { return volume_.load(std::memory_order_relaxed); }
void hssSound::loop(bool on) { loop_.store(on, std::memory_order_relaxed); }
bool hssSound::loop() const { return loop_.load(std::memory_order_relaxed); }

bool hssSound::empty() const { return !data_; }
bool hssSound::streamed() const { return data_ && data_->streamed(); }
int hssSound::channels() const { return data_ ? data_->channels : 0; }
int hssSound::rate() const { return data_ ? data_->rate : 0; }
std::int64_t hssSound::frames() const { return data_ ? data_->frames : 0; }
