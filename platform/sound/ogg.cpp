// Ogg Vorbis through Tremor. A sound keeps the compressed stream; each
// channel that plays it runs its own decoder, a block at a time.

#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sound/sound_data.h"

namespace plat::sound {
namespace {

struct MemoryStream {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t position;
};

std::size_t ReadStream(void* out, std::size_t size, std::size_t count, void* source) {
  auto* s = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const std::size_t items = std::min(count, (s->size - s->position) / size);
  std::memcpy(out, s->data + s->position, items * size);
  s->position += items * size;
  return items;
}

int SeekStream(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<MemoryStream*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s->position);
  else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(s->size);
  else if (whence != SEEK_SET) return -1;
  if (offset < -base || offset > static_cast<ogg_int64_t>(s->size) - base) return -1;
  s->position = static_cast<std::size_t>(base + offset);
  return 0;
}

long TellStream(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

constexpr ov_callbacks StreamCallbacks = {ReadStream, SeekStream, nullptr, TellStream};

// Decoder errors in a row after which a stream counts as ended, so damaged
// data can never keep the mixer thread busy.
constexpr int MostErrorsInARow = 16;

// An open decoder over a memory stream; closes itself.
struct Decoder {
  MemoryStream stream{};
  OggVorbis_File file{};
  bool open = false;

  explicit Decoder(const std::vector<std::uint8_t>& bytes) : stream{bytes.data(), bytes.size(), 0} {
    open = ov_open_callbacks(&stream, &file, nullptr, 0, StreamCallbacks) == 0;
  }
  ~Decoder() {
    if (open) ov_clear(&file);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
};

class OggSource final : public Source {
 public:
  OggSource(std::shared_ptr<const SoundData> data, bool loop)
      : data_(std::move(data)), decoder_(data_->ogg), loop_(loop), channels_(data_->channels) {}

  bool ok() const { return decoder_.open; }

  std::size_t Read(std::int16_t* stereo, std::size_t frames) override {
    std::size_t done = 0;
    while (done < frames && !ended_) {
      const std::size_t want = std::min(frames - done, MonoBlock);
      char* target = channels_ == 2 ? reinterpret_cast<char*>(stereo + 2 * done) : reinterpret_cast<char*>(mono_);
      int link = 0;
      const long got = ov_read(&decoder_.file, target, static_cast<int>(want * channels_ * 2), &link);
      if (got > 0) {
        const std::size_t n = static_cast<std::size_t>(got) / (2 * channels_);
        if (channels_ == 1)
          for (std::size_t i = 0; i < n; ++i) stereo[2 * (done + i)] = stereo[2 * (done + i) + 1] = mono_[i];
        done += n;
        sinceStart_ += n;
        errors_ = 0;
      } else if (got == 0) {
        // End of stream: a looping sound goes straight on from its first sample.
        if (loop_ && sinceStart_ > 0 && ov_pcm_seek(&decoder_.file, 0) == 0) {
          sinceStart_ = 0;
        } else {
          ended_ = true;
        }
      } else if (++errors_ >= MostErrorsInARow) {
        ended_ = true;
      }
    }
    return done;
  }

 private:
  static constexpr std::size_t MonoBlock = 1024;

  std::shared_ptr<const SoundData> data_;
  Decoder decoder_;
  bool loop_;
  int channels_;
  bool ended_ = false;
  int errors_ = 0;
  std::size_t sinceStart_ = 0;
  std::int16_t mono_[MonoBlock];
};

}  // namespace

std::shared_ptr<const SoundData> ParseOgg(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0 || !CheckOggStream(bytes)) return nullptr;
  auto sound = std::make_shared<SoundData>();
  sound->ogg.assign(bytes.begin(), bytes.end());
  Decoder decoder(sound->ogg);
  if (!decoder.open) return nullptr;

  // Every link of a chained stream must match the first: a channel decodes
  // straight through them.
  const long links = ov_streams(&decoder.file);
  for (long i = 0; i < links; ++i) {
    const vorbis_info* info = ov_info(&decoder.file, static_cast<int>(i));
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < MinSourceRate ||
        info->rate > MaxSourceRate)
      return nullptr;
    if (i == 0) {
      sound->channels = info->channels;
      sound->rate = static_cast<int>(info->rate);
    } else if (info->channels != sound->channels || info->rate != sound->rate) {
      return nullptr;
    }
  }
  sound->frames = ov_pcm_total(&decoder.file, -1);
  if (links < 1 || sound->frames <= 0) return nullptr;

  // The first block must decode; a stream with headers and nothing after
  // them is not a sound.
  char block[4096];
  int link = 0;
  for (int attempt = 0;; ++attempt) {
    const long got = ov_read(&decoder.file, block, sizeof block, &link);
    if (got > 0) break;
    if (got == 0 || attempt >= MostErrorsInARow) return nullptr;
  }
  return sound;
}

std::unique_ptr<Source> OpenOggSource(std::shared_ptr<const SoundData> data, bool loop) {
  auto source = std::make_unique<OggSource>(std::move(data), loop);
  if (!source->ok()) return nullptr;
  return source;
}

}  // namespace plat::sound
