// Shared by the sound tests: WAVE files built in memory, tones, and pulling
// the mix of a speaker opened on the pull output.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "platform/sound/hss.h"

namespace soundtest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
inline void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

inline void PutChunk(Bytes& b, const char* tag, const Bytes& body) {
  PutTag(b, tag);
  Put32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
}

// A RIFF WAVE of the given chunks, in order.
inline Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
  Bytes body;
  for (const auto& [tag, data] : chunks) PutChunk(body, tag, data);
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, static_cast<std::uint32_t>(body.size() + 4));
  PutTag(b, "WAVE");
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

inline Bytes PcmFormat(int channels, int rate, int bits) {
  Bytes f;
  Put16(f, 1);
  Put16(f, channels);
  Put32(f, rate);
  Put32(f, rate * channels * bits / 8);
  Put16(f, channels * bits / 8);
  Put16(f, bits);
  return f;
}

// 16-bit PCM WAVE of interleaved samples.
inline Bytes Wave16(const std::vector<std::int16_t>& samples, int channels, int rate) {
  Bytes data;
  for (std::int16_t s : samples) Put16(data, static_cast<std::uint16_t>(s));
  return Riff({{"fmt ", PcmFormat(channels, rate, 16)}, {"data", data}});
}

// 8-bit PCM WAVE of unsigned samples.
inline Bytes Wave8(const std::vector<std::uint8_t>& samples, int channels, int rate) {
  return Riff({{"fmt ", PcmFormat(channels, rate, 8)}, {"data", Bytes(samples.begin(), samples.end())}});
}

// `frames` frames of one constant value.
inline Bytes ConstantWave(std::int16_t value, int frames, int channels = 1, int rate = 44100) {
  return Wave16(std::vector<std::int16_t>(static_cast<std::size_t>(frames) * channels, value), channels, rate);
}

inline std::vector<std::int16_t> Sine(double hz, double amplitude, int rate, int frames) {
  std::vector<std::int16_t> s(frames);
  for (int i = 0; i < frames; ++i)
    s[i] = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate)));
  return s;
}

inline std::vector<std::int16_t> PullFrames(std::size_t frames) {
  std::vector<std::int16_t> out(frames * 2, 12345);
  EXPECT_EQ(plat::sound::Pull(out.data(), frames), frames);
  return out;
}

// Pulls one frame at a time for as long as `sound` plays; returns what it
// played (interleaved stereo), so its length is exact.
inline std::vector<std::int16_t> PlayToEnd(const hssSpeaker& speaker, const hssSound& sound,
                                           std::size_t mostFrames) {
  std::vector<std::int16_t> out;
  std::int16_t frame[2];
  while (out.size() / 2 < mostFrames) {
    plat::sound::Pull(frame, 1);
    if (!speaker.playing(&sound)) break;
    out.push_back(frame[0]);
    out.push_back(frame[1]);
  }
  return out;
}

inline hssSound* Load(hssSound& sound, const Bytes& bytes) {
  EXPECT_EQ(sound.loadFromMemory(bytes), hssOk);
  return &sound;
}

// A speaker on the pull output, as the game opens it.
class PulledSpeaker : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::sound::SetOutput(plat::sound::Output::Pull);
    ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  }
  hssSpeaker speaker;
};

}  // namespace soundtest
