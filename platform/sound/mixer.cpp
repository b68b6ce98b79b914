// hssSpeaker: the channels, the mix and the two outputs (SDL's audio device,
// or pulled by the caller).

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/sound/hss.h"
#include "platform/sound/sound_data.h"

namespace plat::sound {
namespace {

constexpr int MostChannels = 16;
constexpr std::size_t StageFrames = 1024;  // source frames a channel decodes ahead
constexpr std::size_t MixBlock = 512;      // output frames mixed in one pass
constexpr std::uint64_t UnitStep = std::uint64_t{1} << 32;

// The soft limiter: levels up to the knee pass unchanged; louder sums bend
// smoothly towards the ceiling without ever reaching it, so full volumes
// never clip. The curve's slope is 1 at the knee, so there is no corner.
constexpr int LimiterKnee = 30000;
constexpr int LimiterCeiling = 32766;  // one step inside full scale
constexpr int LimiterRoom = LimiterCeiling - LimiterKnee;

std::int16_t Limit(int level) {
  const int magnitude = level < 0 ? -level : level;
  if (magnitude <= LimiterKnee) return static_cast<std::int16_t>(level);
  const std::int64_t over = magnitude - LimiterKnee;
  const int bent = LimiterKnee + static_cast<int>(LimiterRoom * over / (over + LimiterRoom));
  return static_cast<std::int16_t>(level < 0 ? -bent : bent);
}

// The mixer's lock. One for every speaker, so the pull output and the list of
// open speakers need no second lock. (std::mutex needs no destructor here,
// so it outlives every static sound and speaker.)
std::mutex MixerLock;
std::atomic<Output> ChosenOutput{Output::Pull};

}  // namespace

// One sound playing on a channel. The position runs in source frames, 32.32
// fixed point, relative to the first frame of `stage`.
struct Voice {
  const void* owner = nullptr;
  std::shared_ptr<const SoundData> data;
  std::unique_ptr<Source> source;
  int volume = hssMaxVolume;
  std::uint64_t step = UnitStep;
  std::uint64_t position = 0;
  std::size_t available = 0;   // frames in `stage`
  bool sourceDone = false;     // `stage` ends with one silent frame past the sound
  bool finished = false;
  std::int16_t stage[(StageFrames + 1) * 2];

  // Moves the frames still needed to the front and reads more behind them.
  void Refill() {
    const std::size_t index = static_cast<std::size_t>(position >> 32);
    const std::size_t drop = std::min(index, available);
    std::memmove(stage, stage + 2 * drop, (available - drop) * 2 * sizeof(std::int16_t));
    available -= drop;
    position -= static_cast<std::uint64_t>(drop) << 32;
    const std::size_t want = StageFrames - available;
    const std::size_t got = source->Read(stage + 2 * available, want);
    available += got;
    if (got < want) {
      // Past the last frame the sound fades into silence over one frame.
      stage[2 * available] = stage[2 * available + 1] = 0;
      ++available;
      sourceDone = true;
    }
  }

  // Adds `frames` frames times the volume to `mix`, linearly interpolated
  // between source frames.
  void MixInto(std::int32_t* mix, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames && !finished) {
      const std::size_t index = static_cast<std::size_t>(position >> 32);
      if (index + 1 >= available) {
        if (sourceDone) {
          finished = true;
          break;
        }
        Refill();
        continue;
      }
      const std::uint64_t limit = static_cast<std::uint64_t>(available - 1) << 32;
      const std::size_t count =
          std::min<std::uint64_t>((limit - position + step - 1) / step, frames - done);
      std::int32_t* out = mix + 2 * done;
      const int v = volume;
      if (step == UnitStep && (position & 0xFFFFFFFFu) == 0) {
        const std::int16_t* in = stage + 2 * index;
        for (std::size_t i = 0; i < 2 * count; ++i) out[i] += in[i] * v;
        position += static_cast<std::uint64_t>(count) << 32;
      } else {
        std::uint64_t p = position;
        for (std::size_t i = 0; i < count; ++i, p += step) {
          const std::int16_t* in = stage + 2 * (p >> 32);
          const std::int64_t fraction = static_cast<std::uint32_t>(p);
          const int left = in[0] + static_cast<int>(((in[2] - in[0]) * fraction) >> 32);
          const int right = in[1] + static_cast<int>(((in[3] - in[1]) * fraction) >> 32);
          out[2 * i] += left * v;
          out[2 * i + 1] += right * v;
        }
        position = p;
      }
      done += count;
    }
  }
};

struct Mixer {
  int rate = 44100;
  int channelCount = 8;
  Output output = Output::Pull;
  SDL_AudioDeviceID device = 0;
  bool open = true;
  bool suspended = false;
  std::array<std::unique_ptr<Voice>, MostChannels> voices;
  Mixer* next = nullptr;  // the list of open speakers, newest first

  // Under the lock.
  void Mix(std::int16_t* out, std::size_t frames) {
    if (!open || suspended) {
      std::memset(out, 0, frames * 2 * sizeof(std::int16_t));
      return;
    }
    std::int32_t mix[MixBlock * 2];
    while (frames > 0) {
      const std::size_t n = std::min(frames, MixBlock);
      std::memset(mix, 0, n * 2 * sizeof(std::int32_t));
      for (int c = 0; c < channelCount; ++c)
        if (voices[c] && !voices[c]->finished) voices[c]->MixInto(mix, n);
      for (std::size_t i = 0; i < 2 * n; ++i)
        out[i] = Limit(mix[i] >> 6);
      out += 2 * n;
      frames -= n;
    }
  }
};

namespace {

Mixer* OpenMixers = nullptr;  // under MixerLock

void Unlink(Mixer* mixer) {
  for (Mixer** link = &OpenMixers; *link != nullptr; link = &(*link)->next) {
    if (*link == mixer) {
      *link = mixer->next;
      return;
    }
  }
}

void DeviceCallback(void* user, Uint8* stream, int length) {
  std::lock_guard lock(MixerLock);
  static_cast<Mixer*>(user)->Mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
}

// Opens the sound device for `mixer` and starts it; 0 when it will not open.
// Balanced by CloseDevice; SDL counts the subsystem's users.
SDL_AudioDeviceID OpenDevice(Mixer* mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec want{};
  want.freq = mixer->rate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = DeviceCallback;
  want.userdata = mixer;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

void CloseDevice(SDL_AudioDeviceID device) {
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

// The helper thread of Output::DeviceLater. The mixer it opens for is owned
// by the speaker and outlives the thread: close joins it first.
struct DeviceOpener {
  std::thread thread;
  std::atomic<bool> done{false};

  static void Run(DeviceOpener* self, hssSpeaker* speaker, Mixer* mixer) {
    const SDL_AudioDeviceID device = OpenDevice(mixer);
    std::unique_ptr<Mixer> failed;
    {
      std::lock_guard lock(MixerLock);
      if (device != 0) {
        mixer->device = device;
      } else if (speaker->mixer_.get() == mixer) {
        // As if the open had failed: the game goes on silently.
        failed = std::move(speaker->mixer_);
        failed->open = false;
        Unlink(failed.get());
      }
    }
    if (device != 0) SDL_PauseAudioDevice(device, 0);  // outside the lock, as in open
    self->done = true;
  }
};

void SetOutput(Output output) { ChosenOutput.store(output); }

std::size_t Pull(std::int16_t* interleavedStereo, std::size_t frames) {
  std::lock_guard lock(MixerLock);
  Mixer* mixer = OpenMixers;
  while (mixer != nullptr && mixer->output != Output::Pull) mixer = mixer->next;
  if (mixer != nullptr) {
    mixer->Mix(interleavedStereo, frames);
  } else {
    std::memset(interleavedStereo, 0, frames * 2 * sizeof(std::int16_t));
  }
  return frames;
}

void ForgetSound(const void* sound) {
  std::lock_guard lock(MixerLock);
  for (Mixer* mixer = OpenMixers; mixer != nullptr; mixer = mixer->next)
    for (auto& voice : mixer->voices)
      if (voice && voice->owner == sound) voice->owner = nullptr;
}

}  // namespace plat::sound

using plat::sound::Mixer;
using plat::sound::MixerLock;
using plat::sound::Voice;

hssSpeaker::hssSpeaker() = default;

hssSpeaker::~hssSpeaker() { close(); }

int hssSpeaker::open(int rate, int bits, bool stereo, int musicChannels, int soundChannels) {
  if (bits != 16 || !stereo || rate < 8000 || rate > 192000 || musicChannels < 0 || soundChannels < 1 ||
      soundChannels > plat::sound::MostChannels)
    return hssErrorArguments;
  {
    std::lock_guard lock(MixerLock);
    if (mixer_) return hssErrorAlreadyOpen;
  }
  if (opener_) {
    // A device that would not open closed the speaker; its thread is ending.
    opener_->thread.join();
    opener_.reset();
  }
  auto mixer = std::make_unique<Mixer>();
  mixer->rate = rate;
  mixer->channelCount = soundChannels;
  const plat::sound::Output output = plat::sound::ChosenOutput.load();
  mixer->output = output == plat::sound::Output::Pull ? plat::sound::Output::Pull : plat::sound::Output::Device;
  if (output == plat::sound::Output::Device) {
    mixer->device = plat::sound::OpenDevice(mixer.get());
    if (mixer->device == 0) return hssErrorDevice;
  }
  const SDL_AudioDeviceID device = mixer->device;
  Mixer* opened = mixer.get();
  {
    std::lock_guard lock(MixerLock);
    mixer->next = plat::sound::OpenMixers;
    plat::sound::OpenMixers = mixer.get();
    mixer_ = std::move(mixer);
  }
  // Outside the lock: SDL takes its own device lock around the callback.
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  if (output == plat::sound::Output::DeviceLater) {
    opener_ = std::make_unique<plat::sound::DeviceOpener>();
    opener_->thread = std::thread(plat::sound::DeviceOpener::Run, opener_.get(), this, opened);
  }
  return hssOk;
}

bool hssSpeaker::opening() const { return opener_ && !opener_->done; }

int hssSpeaker::playSound(hssSound* sound, unsigned flags) {
  int rate = 0;
  {
    std::lock_guard lock(MixerLock);
    if (!mixer_) return hssErrorNotOpen;
    rate = mixer_->rate;
  }
  if ((flags & hssPlayAnyChannel) == 0) return hssErrorArguments;
  if (sound == nullptr || !sound->data_) return hssErrorEmpty;

  // Open the decoder and read the first frames before taking the lock, so
  // the output thread never waits for that.
  auto voice = std::make_unique<Voice>();
  voice->owner = sound;
  voice->data = sound->data_;
  voice->volume = sound->volume();
  const bool loop = sound->loop();
  voice->source = voice->data->streamed() ? plat::sound::OpenOggSource(voice->data, loop)
                                          : plat::sound::OpenPcmSource(voice->data, loop);
  if (!voice->source) return hssErrorEmpty;
  voice->step = (static_cast<std::uint64_t>(voice->data->rate) << 32) / static_cast<std::uint64_t>(rate);
  voice->Refill();

  std::unique_ptr<Voice> replaced;
  std::lock_guard lock(MixerLock);
  if (!mixer_ || mixer_->rate != rate) return hssErrorNotOpen;
  for (int c = 0; c < mixer_->channelCount; ++c) {
    auto& slot = mixer_->voices[c];
    if (!slot || slot->finished) {
      replaced = std::move(slot);  // freed after the lock is let go
      slot = std::move(voice);
      return c;
    }
  }
  return hssErrorNoChannel;
}

void hssSpeaker::stopSounds() {
  std::array<std::unique_ptr<Voice>, plat::sound::MostChannels> stopped;
  std::lock_guard lock(MixerLock);
  if (!mixer_) return;
  stopped.swap(mixer_->voices);
}

void hssSpeaker::suspend() {
  std::lock_guard lock(MixerLock);
  if (mixer_) mixer_->suspended = true;
}

void hssSpeaker::resume() {
  std::lock_guard lock(MixerLock);
  if (mixer_) mixer_->suspended = false;
}

void hssSpeaker::close() {
  if (opener_) {
    // The device may still be opening for the mixer about to close.
    opener_->thread.join();
    opener_.reset();
  }
  std::unique_ptr<Mixer> closing;
  {
    std::lock_guard lock(MixerLock);
    if (!mixer_) return;
    closing = std::move(mixer_);
    closing->open = false;
    plat::sound::Unlink(closing.get());
  }
  // Outside the lock: closing waits for a callback that may be waiting for it.
  if (closing->device != 0) plat::sound::CloseDevice(closing->device);
}

bool hssSpeaker::playing(const hssSound* sound) const {
  std::lock_guard lock(MixerLock);
  if (!mixer_ || sound == nullptr) return false;
  for (const auto& voice : mixer_->voices)
    if (voice && !voice->finished && voice->owner == sound) return true;
  return false;
}
