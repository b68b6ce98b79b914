// The device output: SDL's audio device mixed on SDL's own thread. SDL's
// "disk" driver stands in for a sound card and writes what it is given to a
// file, which the test reads back.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "tests/support/sound_test_support.h"

namespace {

using namespace soundtest;
namespace fs = std::filesystem;

// Sets the SDL audio driver for one test and puts everything back after.
class SoundDevice : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    plat::sound::SetOutput(plat::sound::Output::Pull);
    if (!file.empty()) fs::remove(file);
  }
  fs::path file;
};

// Both device outputs: opened at once, or on a helper thread while the sound
// already waits on its channel.
class SoundDeviceOutputs : public SoundDevice, public ::testing::WithParamInterface<plat::sound::Output> {};

INSTANTIATE_TEST_SUITE_P(Outputs, SoundDeviceOutputs,
                         ::testing::Values(plat::sound::Output::Device, plat::sound::Output::DeviceLater));

TEST_P(SoundDeviceOutputs, SoundsPlayOnTheDeviceThread) {
  file = fs::temp_directory_path() / ("tamberlin-device-" + std::to_string(std::random_device{}()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  plat::sound::SetOutput(GetParam());
  hssSpeaker speaker;
  ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  hssSound sound;
  Load(sound, ConstantWave(1234, 4410));
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);

  // The pull output has nothing of a device speaker.
  const auto pulled = PullFrames(100);
  EXPECT_TRUE(std::all_of(pulled.begin(), pulled.end(), [](std::int16_t s) { return s == 0; }));

  const auto start = std::chrono::steady_clock::now();
  while (speaker.playing(&sound) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(speaker.playing(&sound));
  speaker.close();
  speaker.close();

  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> out;
  std::int16_t sample;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) out.push_back(sample);
  std::size_t heard = 0, other = 0;
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
    if (out[i] == 1234 && out[i + 1] == 1234) ++heard;
    else if (out[i] != 0 || out[i + 1] != 0) ++other;
  }
  EXPECT_EQ(heard, 4410u);
  EXPECT_EQ(other, 0u);
}

TEST_F(SoundDevice, DeviceThatWillNotOpenLeavesTheSpeakerClosed) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  plat::sound::SetOutput(plat::sound::Output::Device);
  hssSpeaker speaker;
  EXPECT_EQ(speaker.open(44100, 16, true, 3, 8), hssErrorDevice);
  hssSound sound;
  Load(sound, ConstantWave(1000, 100));
  EXPECT_EQ(speaker.playSound(&sound, hssPlayAnyChannel), hssErrorNotOpen);
  EXPECT_FALSE(speaker.playing(&sound));
  speaker.stopSounds();
  speaker.suspend();
  speaker.resume();
  speaker.close();
}

TEST_F(SoundDevice, DeviceOpenedLaterThatWillNotOpenClosesTheSpeaker) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  plat::sound::SetOutput(plat::sound::Output::DeviceLater);
  hssSpeaker speaker;
  // The caller is not kept waiting for the answer.
  EXPECT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  hssSound sound;
  Load(sound, ConstantWave(1000, 100000));
  speaker.playSound(&sound, hssPlayAnyChannel);
  const auto start = std::chrono::steady_clock::now();
  while (speaker.opening() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(speaker.opening());
  // Then it behaves as a speaker whose open failed.
  EXPECT_FALSE(speaker.playing(&sound));
  EXPECT_EQ(speaker.playSound(&sound, hssPlayAnyChannel), hssErrorNotOpen);
  EXPECT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk) << "a closed speaker opens again";
  speaker.close();
}

TEST_F(SoundDevice, ClosingWhileTheDeviceOpensWaitsForIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::sound::SetOutput(plat::sound::Output::DeviceLater);
  for (int round = 0; round < 5; ++round) {
    hssSpeaker speaker;
    ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
    speaker.close();
    EXPECT_FALSE(speaker.opening());
    EXPECT_EQ(speaker.playSound(nullptr, hssPlayAnyChannel), hssErrorNotOpen);
  }
}

}  // namespace
