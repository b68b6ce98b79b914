// Any bytes as an Ogg Vorbis sound. The first byte chooses whether page
// checksums are made right first (so the damage reaches the headers and the
// decoder, not just the checksum test) and whether the sound loops.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/sound/hss.h"
#include "platform/sound/sound_data.h"

namespace {

void FixPageChecksums(std::vector<std::uint8_t>& b) {
  for (std::size_t at = 0; at + 27 <= b.size();) {
    if (std::memcmp(b.data() + at, "OggS", 4) != 0) return;
    const std::size_t segments = b[at + 26];
    if (at + 27 + segments > b.size()) return;
    std::size_t size = 27 + segments;
    for (std::size_t s = 0; s < segments; ++s) size += b[at + 27 + s];
    if (at + size > b.size()) return;
    plat::sound::StampOggPageChecksum(b.data() + at, size);
    at += size;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static hssSpeaker* speaker = [] {
    plat::sound::SetOutput(plat::sound::Output::Pull);
    auto* s = new hssSpeaker;
    s->open(44100, 16, true, 3, 8);
    return s;
  }();
  if (size < 1) return 0;
  const std::uint8_t mode = data[0];
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  if (mode & 1) FixPageChecksums(bytes);
  hssSound sound;
  if (sound.loadFromMemory(bytes) != hssOk) return 0;
  sound.loop(mode & 2);
  if (speaker->playSound(&sound, hssPlayAnyChannel) < 0) __builtin_trap();
  // A bounded amount of output: pulling must always come back.
  std::int16_t block[2 * 1024];
  for (int i = 0; i < 64 && speaker->playing(&sound); ++i) plat::sound::Pull(block, 1024);
  speaker->stopSounds();
  return 0;
}
