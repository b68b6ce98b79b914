// Any bytes as a WAVE sound: loading never crashes, and whatever loads
// plays through the mixer to its end.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/sound/hss.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static hssSpeaker* speaker = [] {
    plat::sound::SetOutput(plat::sound::Output::Pull);
    auto* s = new hssSpeaker;
    s->open(44100, 16, true, 3, 8);
    return s;
  }();
  hssSound sound;
  if (sound.loadFromMemory(std::span(data, size)) != hssOk) return 0;
  if (sound.empty() || sound.frames() <= 0 || sound.rate() <= 0) __builtin_trap();
  if (speaker->playSound(&sound, hssPlayAnyChannel) < 0) __builtin_trap();
  // A sound that does not loop ends within its own length.
  const std::int64_t most = sound.frames() * 44100 / sound.rate() + 2;
  std::int16_t block[2 * 1024];
  for (std::int64_t pulled = 0; speaker->playing(&sound); pulled += 1024) {
    if (pulled > most) __builtin_trap();
    plat::sound::Pull(block, 1024);
  }
  return 0;
}
