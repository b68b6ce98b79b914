// The sound mixer the game plays through.
//
// hssSound holds one loaded sound (a RIFF WAVE kept in memory, or an Ogg
// Vorbis stream decoded while it plays). hssSpeaker owns the output and mixes
// up to eight sounds at once into 16-bit stereo. Every speaker operation takes
// the mixer's lock; the sound's volume and loop setters take none and act from
// the sound's next play.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/win32.h"

namespace plat::sound {

struct SoundData;
struct Mixer;
struct DeviceOpener;

// Where an opened speaker sends its mix: to the sound device, mixed on the
// device's own thread, or nowhere until someone pulls it. DeviceLater opens
// the device on a helper thread so a slow or missing device never holds up
// the caller: the speaker takes sounds at once, plays them when the device is
// ready, and closes itself (as a failed open would) if it will not open.
enum class Output { Device, DeviceLater, Pull };

// Taken by each later hssSpeaker::open. Pull until told otherwise.
void SetOutput(Output output);

// Mixes the next `frames` frames of the most recently opened pull speaker
// into `interleavedStereo` (left, right, ...) and returns `frames`. Silence
// when no such speaker is open or it is suspended.
std::size_t Pull(std::int16_t* interleavedStereo, std::size_t frames);

}  // namespace plat::sound

// Results. Every failure is negative.
constexpr int hssOk = 0;
constexpr int hssErrorNotOpen = -1;       // the speaker is closed or was never opened
constexpr int hssErrorEmpty = -2;         // the sound holds nothing
constexpr int hssErrorNoChannel = -3;     // every sound channel is busy
constexpr int hssErrorArguments = -4;     // a value the mixer does not take
constexpr int hssErrorDevice = -5;        // the sound device would not open
constexpr int hssErrorData = -6;          // missing, unreadable or damaged sound data
constexpr int hssErrorAlreadyOpen = -7;

// playSound flag: any free sound channel.
constexpr unsigned hssPlayAnyChannel = 0x10000000;

constexpr int hssMaxVolume = 64;

class hssSound {
 public:
  hssSound();
  ~hssSound();
  hssSound(const hssSound&) = delete;
  hssSound& operator=(const hssSound&) = delete;

  // A WAVE resource of the program. A missing or damaged one leaves the
  // sound empty. `instance` and `flags` are accepted and not needed.
  int load(HINSTANCE instance, int resourceId, unsigned flags);
  // A file, tried as Ogg Vorbis, then as WAVE.
  int load(const WCHAR* path, unsigned flags);
  // Bytes of either format, copied.
  int loadFromMemory(std::span<const std::uint8_t> bytes);

  // 0 to 64; values outside act as the nearest end.
  void volume(int v);
  int volume() const;
  void loop(bool on);
  bool loop() const;

  // What the sound holds.
  bool empty() const;
  bool streamed() const;
  int channels() const;
  int rate() const;
  std::int64_t frames() const;

 private:
  friend class hssSpeaker;
  std::shared_ptr<const plat::sound::SoundData> data_;
  std::atomic<int> volume_{hssMaxVolume};
  std::atomic<bool> loop_{false};
};

class hssSpeaker {
 public:
  hssSpeaker();
  ~hssSpeaker();  // closes
  hssSpeaker(const hssSpeaker&) = delete;
  hssSpeaker& operator=(const hssSpeaker&) = delete;

  // 16 bits and stereo only; the music channels are accepted and unused.
  int open(int rate, int bits, bool stereo, int musicChannels, int soundChannels);
  // Starts `sound` from its beginning with its current volume and loop flag.
  // Returns the channel, or a negative error when nothing plays.
  int playSound(hssSound* sound, unsigned flags);
  void stopSounds();
  // Output stops and every channel keeps its place until resume.
  void suspend();
  void resume();
  void close();
  // Whether a channel is playing `sound`.
  bool playing(const hssSound* sound) const;
  // Whether a device opened later is still being opened.
  bool opening() const;

 private:
  friend struct plat::sound::DeviceOpener;
  std::unique_ptr<plat::sound::Mixer> mixer_;
  std::unique_ptr<plat::sound::DeviceOpener> opener_;
};
