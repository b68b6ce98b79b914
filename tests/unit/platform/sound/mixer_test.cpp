// The mixer on the pull output: volumes, summing and clipping, channels,
// stop, suspend and resume, resampling, and the speaker's life cycle.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "tests/support/sound_test_support.h"

namespace {

using namespace soundtest;
using MixerTest = PulledSpeaker;

// Output is interleaved stereo, so frame f's left sample sits at index 2f and its right at 2f + 1;
// frame must be below out.size() / 2, as nothing checks it.
int Left(const std::vector<std::int16_t>& out, std::size_t frame) { return out[2 * frame]; }
int Right(const std::vector<std::int16_t>& out, std::size_t frame) { return out[2 * frame + 1]; }

// Frame i holds the value i: where a channel stands can be read off the output.
Bytes Ramp(int frames) {
  // Values up to 5000 are used below, well inside the 16-bit range. Mono at 44100 Hz on a 44100 Hz
  // speaker advances one source frame per output frame, so an output value names the channel's
  // position directly.
  std::vector<std::int16_t> s(frames);
  for (int i = 0; i < frames; ++i) s[i] = static_cast<std::int16_t>(i);
  return Wave16(s, 1, 44100);
}

// 64 is the top of the volume range and passes samples unchanged (see
// FullVolumePassesSamplesUnchanged).
TEST(SoundObject, NewSoundIsEmptyAtFullVolumeWithoutLoop) {
  hssSound sound;
  EXPECT_TRUE(sound.empty());
  EXPECT_EQ(sound.volume(), 64);
  EXPECT_FALSE(sound.loop());
  EXPECT_EQ(sound.frames(), 0);
}

TEST(SoundObject, VolumeOutsideTheRangeActsAsItsNearestEnd) {
  hssSound sound;
  // Each pair is {set, read back}: values clamp into 0..64, so 65 and 1000 read 64, and -1 and
  // -500 read 0.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {63, 63}, {64, 64}, {65, 64}, {1000, 64}, {-1, 0}, {-500, 0}};
  for (const auto& [given, taken] : cases) {
    sound.volume(given);
    EXPECT_EQ(sound.volume(), taken) << given;
  }
}

TEST_F(MixerTest, FullScaleToneAtVolume32ComesOutAtHalfAmplitude) {
  // 441 Hz at 44100 Hz: a period of exactly 100 frames, peaks at full scale.
  const auto tone = Sine(441, 32767, 44100, 4410);
  // The peak checks at the end mean something only if the source really reaches 32767.
  ASSERT_EQ(*std::max_element(tone.begin(), tone.end()), 32767);
  hssSound sound;
  Load(sound, Wave16(tone, 1, 44100));
  sound.volume(32);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  const auto out = PullFrames(4410);
  int high = 0, low = 0;
  for (std::size_t i = 0; i < 4410; ++i) {
    // A mono source goes to both sides equally.
    ASSERT_EQ(Left(out, i), Right(out, i));
    // Half volume is the sample times 32 over 64; the 0.5 tolerance allows either rounding of odd
    // samples.
    ASSERT_NEAR(Left(out, i), tone[i] / 2.0, 0.5) << i;
    high = std::max(high, Left(out, i));
    low = std::min(low, Left(out, i));
  }
  // 32767 / 2 = 16383.5 comes out 16383 and -32767 / 2 comes out -16384, so the halved value is
  // rounded down, not towards zero.
  EXPECT_EQ(high, 16383);
  EXPECT_EQ(low, -16384);
}

TEST_F(MixerTest, FullVolumePassesSamplesUnchanged) {
  const auto tone = Sine(441, 30000, 44100, 1000);
  hssSound sound;
  Load(sound, Wave16(tone, 1, 44100));
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  const auto out = PullFrames(1000);
  for (std::size_t i = 0; i < 1000; ++i) ASSERT_EQ(Left(out, i), tone[i]) << i;
}

TEST_F(MixerTest, SoundsSumAndALoudSumBendsBelowFullScale) {
  struct Case {
    std::int16_t a, b;
    int expected;
  };
  // Up to 30000 the sum is exact; past it the limiter bends it towards 32766.
  const Case cases[] = {{10000, 12000, 22000}, {-7000, 2000, -5000}, {15000, 15000, 30000},
                        {30000, 30000, 32532}, {-30000, -30000, -32532}, {16000, 15000, 30734}};
  // Two channels each hold a 500-frame constant, so every frame of the pull is their limited sum.
  for (const Case& c : cases) {
    hssSound a, b;
    Load(a, ConstantWave(c.a, 500));
    Load(b, ConstantWave(c.b, 500));
    ASSERT_GE(speaker.playSound(&a, hssPlayAnyChannel), 0);
    ASSERT_GE(speaker.playSound(&b, hssPlayAnyChannel), 0);
    const auto out = PullFrames(500);
    for (std::size_t i = 0; i < 500; ++i) {
      ASSERT_EQ(Left(out, i), c.expected) << c.a << " + " << c.b;
      ASSERT_EQ(Right(out, i), c.expected);
    }
    // Frees both channels so the next case starts from silence.
    speaker.stopSounds();
  }
}

// The loudest the game can ask for: every channel busy at full volume with
// full-scale sound. Nothing reaches full scale, and a louder sum still comes
// out louder.
TEST_F(MixerTest, EveryChannelAtFullScaleNeverClips) {
  // 8-bit samples convert as (s - 128) * 256, which gives these two ends.
  const std::uint8_t lowest = 0, highest = 255;  // 8-bit full scale: -32768 and 32512
  hssSound loud[8];
  for (int c = 0; c < 8; ++c) {
    std::vector<std::uint8_t> square(2000);
    // Half-periods of 50, 57, 64, ... samples keep the eight squares drifting in and out of phase,
    // so the pull meets many different sums. 2000 samples at 22050 Hz last 4000 frames at 44100
    // Hz, the length pulled.
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / (50 + 7 * c)) % 2 ? highest : lowest;
    Load(loud[c], Wave8(square, 1, 22050));
    ASSERT_GE(speaker.playSound(&loud[c], hssPlayAnyChannel), 0);
  }
  const auto out = PullFrames(4000);
  int peak = 0, previous = 0;
  for (std::int16_t s : out) {
    // Strictly inside ±32767: the limiter never lets the sum touch full scale.
    EXPECT_GT(s, -32767);
    EXPECT_LT(s, 32767);
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  EXPECT_GT(peak, 32000) << "limited, not turned down";
  // The same sound is started on 1 to 8 channels at once, so every channel plays it from its first
  // sample.
  for (int channels = 1; channels <= 8; ++channels) {
    speaker.stopSounds();
    for (int c = 0; c < channels; ++c) ASSERT_GE(speaker.playSound(&loud[0], hssPlayAnyChannel), 0);
    // The first sample of the square is -32768 on every channel, so negating it gives the size of
    // the summed level.
    const int level = -PullFrames(1)[0];  // the square starts at its lowest
    // Each added channel must still raise the output, so the limit bends the sum without
    // flattening it.
    EXPECT_GT(level, previous) << channels << " channels";
    EXPECT_LT(level, 32767);
    previous = level;
  }
}

TEST_F(MixerTest, StereoSoundKeepsItsSidesAndMonoGoesToBoth) {
  hssSound stereo, mono;
  std::vector<std::int16_t> frames;
  for (int i = 0; i < 300; ++i) {
    frames.push_back(1000);
    frames.push_back(-2000);
  }
  // 300 interleaved frames of left 1000, right -2000.
  Load(stereo, Wave16(frames, 2, 44100));
  Load(mono, ConstantWave(300, 300));
  ASSERT_GE(speaker.playSound(&stereo, hssPlayAnyChannel), 0);
  // Pulling all 300 frames ends the stereo sound; frame 150 sits away from both edges.
  auto out = PullFrames(300);
  EXPECT_EQ(Left(out, 150), 1000);
  EXPECT_EQ(Right(out, 150), -2000);
  ASSERT_GE(speaker.playSound(&mono, hssPlayAnyChannel), 0);
  out = PullFrames(300);
  EXPECT_EQ(Left(out, 150), 300);
  EXPECT_EQ(Right(out, 150), 300);
}

TEST_F(MixerTest, NinthSoundWhileEightPlayIsNotHeard) {
  hssSound eight[8], ninth;
  for (int i = 0; i < 8; ++i) {
    // Seven sounds last a second; the eighth lasts 200 frames so its channel frees first.
    Load(eight[i], ConstantWave(1000, i == 7 ? 200 : 44100));
    // Channels are handed out in order from 0, so the i-th sound gets channel i.
    EXPECT_EQ(speaker.playSound(&eight[i], hssPlayAnyChannel), i);
  }
  Load(ninth, ConstantWave(500, 44100));
  EXPECT_EQ(speaker.playSound(&ninth, hssPlayAnyChannel), hssErrorNoChannel);
  EXPECT_FALSE(speaker.playing(&ninth));
  auto out = PullFrames(200);
  // Eight channels of 1000 each.
  for (std::size_t i = 0; i < 200; ++i) ASSERT_EQ(Left(out, i), 8000) << i;

  // The short one has ended: its channel is free again.
  out = PullFrames(10);
  // After the short sound's 200 frames only seven channels are left: 7000.
  EXPECT_EQ(Left(out, 5), 7000);
  EXPECT_FALSE(speaker.playing(&eight[7]));
  // The freed channel 7 is the one given to the ninth sound.
  EXPECT_EQ(speaker.playSound(&ninth, hssPlayAnyChannel), 7);
  out = PullFrames(10);
  // Seven at 1000 plus the ninth at 500.
  EXPECT_EQ(Left(out, 5), 7500);
}

TEST_F(MixerTest, StopSoundsSilencesEveryChannelAtOnce) {
  hssSound once, looping;
  Load(once, ConstantWave(4000, 44100));
  // The 100-frame loop is still playing at frame 299 while the one-shot sound runs for a second.
  Load(looping, ConstantWave(-3000, 100));
  looping.loop(true);
  ASSERT_GE(speaker.playSound(&once, hssPlayAnyChannel), 0);
  ASSERT_GE(speaker.playSound(&looping, hssPlayAnyChannel), 0);
  auto out = PullFrames(300);
  // 4000 + -3000.
  EXPECT_EQ(Left(out, 299), 1000);

  speaker.stopSounds();
  EXPECT_FALSE(speaker.playing(&once));
  EXPECT_FALSE(speaker.playing(&looping));
  out = PullFrames(1000);
  // Neither the rest of the one-shot sound nor the loop carries on after stopSounds.
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
}

TEST_F(MixerTest, SuspendKeepsEachChannelsPlaceAndResumeGoesOnFromIt) {
  hssSound ramp, other;
  Load(ramp, Ramp(5000));
  Load(other, Ramp(5000));
  // Half volume makes the two ramps distinguishable in their sum.
  other.volume(32);
  ASSERT_GE(speaker.playSound(&ramp, hssPlayAnyChannel), 0);
  auto out = PullFrames(1000);
  EXPECT_EQ(Left(out, 999), 999);
  ASSERT_GE(speaker.playSound(&other, hssPlayAnyChannel), 0);
  out = PullFrames(100);  // ramp at 1000.., other at 0.. at half volume
  // At output frame 10 the first ramp stands at 1010 and the second at 10, halved to 5.
  EXPECT_EQ(Left(out, 10), 1010 + 5);

  speaker.suspend();
  out = PullFrames(4000);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
  // Suspended channels still count as playing.
  EXPECT_TRUE(speaker.playing(&ramp));
  speaker.resume();
  out = PullFrames(100);
  // Nothing advanced during the 4000 suspended frames: the first ramp resumes at 1100 and the
  // second at 100, the latter halved with integer division.
  for (std::size_t i = 0; i < 100; ++i) ASSERT_EQ(Left(out, i), (1100 + static_cast<int>(i)) + (100 + static_cast<int>(i)) / 2);
}

TEST_F(MixerTest, VolumeAndLoopSetWhilePlayingWaitForTheNextPlay) {
  hssSound sound;
  // 6400 divides evenly by 4, so volume 16 (a quarter of 64) gives exactly 1600 later.
  Load(sound, ConstantWave(6400, 1000));
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  auto out = PullFrames(100);
  EXPECT_EQ(Left(out, 99), 6400);
  sound.volume(16);
  sound.loop(true);
  out = PullFrames(900);
  // The changed volume and loop do not reach the channel already playing: the remaining 900 frames
  // stay at 6400 and the sound then ends.
  for (std::size_t i = 0; i < 900; ++i) ASSERT_EQ(Left(out, i), 6400) << i;
  out = PullFrames(100);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
  EXPECT_FALSE(speaker.playing(&sound));

  // Played again, it takes both.
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  out = PullFrames(3500);
  // 6400 * 16 / 64 = 1600, and 3500 frames run past the 1000-frame length because the loop is now
  // on.
  for (std::size_t i = 0; i < 3500; ++i) ASSERT_EQ(Left(out, i), 1600) << i;
  EXPECT_TRUE(speaker.playing(&sound));
}

TEST_F(MixerTest, LoopingSoundRepeatsWithoutAGap) {
  hssSound ramp;
  Load(ramp, Ramp(700));
  ramp.loop(true);
  ASSERT_GE(speaker.playSound(&ramp, hssPlayAnyChannel), 0);
  const auto out = PullFrames(3000);
  // Frame i of the output is frame i mod 700 of the ramp: the end leads straight back to frame 0
  // with no silent frame.
  for (std::size_t i = 0; i < 3000; ++i) ASSERT_EQ(Left(out, i), static_cast<int>(i % 700)) << i;
}

TEST_F(MixerTest, EightBit22050MonoPlaysAtItsPitchAndLength) {
  // 500 Hz for half a second, 8-bit unsigned.
  const int rate = 22050, frames = 11025;
  std::vector<std::uint8_t> samples(frames);
  for (int i = 0; i < frames; ++i)
    samples[i] = static_cast<std::uint8_t>(128 + std::lround(100 * std::sin(2 * std::numbers::pi * 500 * i / rate)));
  hssSound sound;
  Load(sound, Wave8(samples, 1, rate));
  EXPECT_EQ(sound.rate(), rate);
  EXPECT_EQ(sound.frames(), frames);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  const auto out = PlayToEnd(speaker, sound, 100000);

  // Doubling the rate doubles the frames: 11025 source frames give 22050 output frames.
  ASSERT_EQ(out.size() / 2, 2u * frames);  // the same half second at 44100 Hz
  int upward = 0;
  for (std::size_t i = 0; i < out.size() / 2; ++i) {
    ASSERT_EQ(Left(out, i), Right(out, i));
    // Counts rising zero crossings to measure the pitch.
    if (i > 0 && Left(out, i - 1) < 0 && Left(out, i) >= 0) ++upward;
    // Every second output frame is a source frame; those between lie half-way.
    const int a = (samples[i / 2] - 128) * 256;
    // Past the last source frame the interpolation runs towards 0.
    const int b = i / 2 + 1 < samples.size() ? (samples[i / 2 + 1] - 128) * 256 : 0;
    if (i % 2 == 0) ASSERT_EQ(Left(out, i), a) << i;
    else ASSERT_NEAR(Left(out, i), (a + b) / 2.0, 0.5) << i;
  }
  // 500 Hz over half a second gives 250 rising crossings; the tolerance allows one at either end.
  EXPECT_NEAR(upward, 250, 1);  // 500 cycles a second for half a second
}

TEST_F(MixerTest, EmptySoundPlaysNothing) {
  hssSound empty;
  EXPECT_EQ(speaker.playSound(&empty, hssPlayAnyChannel), hssErrorEmpty);
  // A null pointer is answered like an empty sound.
  EXPECT_EQ(speaker.playSound(nullptr, hssPlayAnyChannel), hssErrorEmpty);
  EXPECT_FALSE(speaker.playing(&empty));
  const auto out = PullFrames(100);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
}

TEST_F(MixerTest, OnlyTheAnyChannelRequestIsTaken) {
  hssSound sound;
  Load(sound, ConstantWave(100, 100));
  // Channel 0 named directly is refused with hssErrorArguments; only hssPlayAnyChannel is taken.
  EXPECT_EQ(speaker.playSound(&sound, 0), hssErrorArguments);
  EXPECT_FALSE(speaker.playing(&sound));
}

TEST_F(MixerTest, LoadingOverAPlayingSoundLeavesTheChannelPlayingTheOldOne) {
  hssSound sound;
  Load(sound, ConstantWave(1111, 2000));
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  // Leaves 1500 frames of the first data still to play.
  PullFrames(500);
  Load(sound, ConstantWave(2222, 2000));
  auto out = PullFrames(1500);
  // The channel keeps the data it started with after the sound is loaded again.
  for (std::size_t i = 0; i < 1500; ++i) ASSERT_EQ(Left(out, i), 1111) << i;
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  out = PullFrames(10);
  // Playing again starts the new data on a free channel; the old channel had run out at frame
  // 2000.
  EXPECT_EQ(Left(out, 5), 2222);

  // A failed load empties the sound; what plays goes on.
  EXPECT_EQ(sound.loadFromMemory(Bytes{1, 2, 3}), hssErrorData);
  EXPECT_TRUE(sound.empty());
  out = PullFrames(10);
  // The emptied sound does not stop the channel already playing its data.
  EXPECT_EQ(Left(out, 5), 2222);
}

TEST_F(MixerTest, SoundDestroyedWhilePlayingIsNoLongerReportedButPlaysOut) {
  auto sound = std::make_unique<hssSound>();
  Load(*sound, ConstantWave(777, 1000));
  ASSERT_GE(speaker.playSound(sound.get(), hssPlayAnyChannel), 0);
  sound.reset();
  // A new sound, possibly at the freed address, must not be taken for the destroyed one.
  auto other = std::make_unique<hssSound>();
  EXPECT_FALSE(speaker.playing(other.get()));
  const auto out = PullFrames(1000);
  // The channel plays the destroyed sound's 1000 frames to the end.
  EXPECT_EQ(Left(out, 999), 777);
}

TEST(Speaker, NeverOpenedOrClosedSpeakerDoesNothing) {
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSound sound;
  Load(sound, ConstantWave(1000, 1000));
  hssSpeaker speaker;
  // Before open, every call is harmless and playSound returns hssErrorNotOpen.
  EXPECT_EQ(speaker.playSound(&sound, hssPlayAnyChannel), hssErrorNotOpen);
  speaker.stopSounds();
  speaker.suspend();
  speaker.resume();
  speaker.close();
  speaker.close();
  EXPECT_FALSE(speaker.playing(&sound));

  ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  ASSERT_GE(speaker.playSound(&sound, hssPlayAnyChannel), 0);
  // Pulled at once after open, the first frame already holds the sound.
  EXPECT_EQ(Left(PullFrames(10), 0), 1000);
  speaker.close();
  EXPECT_FALSE(speaker.playing(&sound));
  EXPECT_EQ(speaker.playSound(&sound, hssPlayAnyChannel), hssErrorNotOpen);
  const auto out = PullFrames(100);
  // close drops the channel with 990 frames left, so the pull is silent.
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
  speaker.close();
  speaker.suspend();
  speaker.resume();
  speaker.stopSounds();
}

TEST(Speaker, OpenRefusesWhatItCannotMix) {
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSpeaker speaker;
  // 8 bits, a false third argument, rate 0 and a last argument of 0 are each refused with
  // hssErrorArguments.
  EXPECT_EQ(speaker.open(44100, 8, true, 3, 8), hssErrorArguments);
  EXPECT_EQ(speaker.open(44100, 16, false, 3, 8), hssErrorArguments);
  EXPECT_EQ(speaker.open(0, 16, true, 3, 8), hssErrorArguments);
  EXPECT_EQ(speaker.open(44100, 16, true, 3, 0), hssErrorArguments);
  EXPECT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  // A second open on an open speaker is refused with hssErrorAlreadyOpen.
  EXPECT_EQ(speaker.open(44100, 16, true, 3, 8), hssErrorAlreadyOpen);
}

TEST(Speaker, OutputThreadAndCallerThreadShareTheMixerSafely) {
  plat::sound::SetOutput(plat::sound::Output::Pull);
  hssSpeaker speaker;
  ASSERT_EQ(speaker.open(44100, 16, true, 3, 8), hssOk);
  hssSound sounds[3];
  Load(sounds[0], ConstantWave(100, 300));
  Load(sounds[1], Ramp(2000));
  Load(sounds[2], ConstantWave(-100, 5000));
  std::atomic<bool> stop{false};
  std::atomic<int> pulls{0};
  std::thread output([&] {
    // 256 stereo frames.
    std::int16_t buffer[2 * 256];
    while (!stop) {
      plat::sound::Pull(buffer, 256);
      ++pulls;
    }
  });
  // Both sides busy at once for a good while.
  for (int i = 0; i < 3000 || pulls < 3000; ++i) {
    hssSound& s = sounds[i % 3];
    // i % 65 walks volumes 0..64.
    s.volume(i % 65);
    s.loop(i % 2 == 0);
    speaker.playSound(&s, hssPlayAnyChannel);
    if (i % 7 == 0) speaker.stopSounds();
    if (i % 11 == 0) speaker.suspend();
    if (i % 13 == 0) speaker.resume();
    // Every 17th round reloads a sound that may be playing; each reload gets a different value and
    // length.
    if (i % 17 == 0) Load(s, ConstantWave(static_cast<std::int16_t>(i), 100 + i));
    speaker.playing(&s);
  }
  stop = true;
  output.join();
  // The last call in the loop may have been suspend, so resume first; stopSounds then must leave
  // the mixer silent.
  speaker.resume();
  speaker.stopSounds();
  const auto out = PullFrames(100);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
}

}  // namespace
