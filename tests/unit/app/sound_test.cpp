// The sound front end: effect numbers onto sounds, the music tracks and
// their files, the sound-off and quiet-music gates, and the volumes.

#include <filesystem>
#include <fstream>
#include <random>

#include "app/game_status.h"
#include "app/module_path.h"
#include "app/sound.h"
#include "tests/support/sound_test_support.h"

namespace {

using namespace soundtest;
namespace fs = std::filesystem;

// Effect element n sounds as the constant 100 x (n + 1); element 6 is empty,
// as in the game. Track t sounds as 1000 x t.
class SoundFrontEnd : public ::testing::Test {
 protected:
  // SetUp saves the globals that TearDown restores and selects pull output, so PullFrames reads
  // the mix directly. It reloads every effect and track so each test starts from the same levels.
  void SetUp() override {
    savedStatus = GameStatus;
    std::copy(std::begin(ModuleDirectory), std::end(ModuleDirectory), savedDirectory);
    plat::sound::SetOutput(plat::sound::Output::Pull);
    SoundSpeaker.close();
    ASSERT_EQ(SoundSpeaker.open(44100, 16, true, 3, 8), hssOk);
    GameStatus.soundOn = 1;
    GameStatus.musicVolume = 40;
    CurrentTrack = TrackNone;
    for (int i = 0; i < EffectSoundCount; ++i) {
      // Element 6 and every element from LoadedEffectCount on get no data, so playing them adds
      // nothing to the mix.
      EffectSounds[i].loadFromMemory(i == 6 || i >= LoadedEffectCount ? Bytes{} : ConstantWave(static_cast<std::int16_t>(100 * (i + 1)), 20000));
      EffectSounds[i].volume(64);
      EffectSounds[i].loop(false);
    }
    // Tracks start empty until WriteTracks and LoadMusicTracks give them data.
    for (hssSound& track : MusicTracks) {
      track.loadFromMemory(Bytes{});
      track.volume(64);
      track.loop(false);
    }
    // This drains any effects recorded before the test, so each test's list starts empty.
    TakePlayedEffects();
  }
  void TearDown() override {
    SoundSpeaker.close();
    GameStatus = savedStatus;
    std::copy(std::begin(savedDirectory), std::end(savedDirectory), ModuleDirectory);
    // Clearing MusicLoaded lets the next test's LoadMusicTracks read its own files again.
    MusicLoaded = 0;
    if (!dir.empty()) fs::remove_all(dir);
  }

  // Writes the tracks into a folder of their own and points ModuleDirectory
  // at it; Boss.ogg is missing and Dasos.ogg is real Ogg Vorbis.
  void WriteTracks() {
    // A random suffix keeps concurrent runs from sharing one folder.
    dir = fs::temp_directory_path() / ("tamberlin-front-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    for (int t = 1; t <= 5; ++t) {
      std::ofstream out(dir / fs::path(std::u16string(MusicTrackFiles[t - 1])), std::ios::binary);
      const Bytes wave = ConstantWave(static_cast<std::int16_t>(1000 * t), 5000);
      // Tracks 1 to 5 each get a constant wave of 1000 x t. TrackForest's file is created but
      // given no bytes here.
      if (t != TrackForest) out.write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
    }
    fs::copy_file(fs::path(TAMBERLIN_TEST_DATA_DIR) / "loop_stereo_44100.ogg", dir / "Dasos.ogg",
                  fs::copy_options::overwrite_existing);
    // The trailing slash lets track names be appended directly. The size check, after
    // zero-filling, leaves at least one zero to end the string.
    const std::u16string folder = dir.u16string() + u"/";
    ASSERT_LT(folder.size(), std::size_t{MaxPathLength});
    std::fill(std::begin(ModuleDirectory), std::end(ModuleDirectory), 0);
    std::copy(folder.begin(), folder.end(), ModuleDirectory);
  }

  // Mixes four frames and returns one sample. With constant waves this is the sum of every level
  // playing.
  static int Heard() { return PullFrames(4)[4]; }

  GameStatusRecord savedStatus{};
  WCHAR savedDirectory[MaxPathLength]{};
  fs::path dir;
};

// Effects -1, 0, 3, 4 and 19 map to no element. Effect 6 maps to the empty element 6, so it
// expects silence too.
TEST_F(SoundFrontEnd, EachEffectPlaysItsSound) {
  // Effect number -> element of EffectSounds, -1 for none.
  const int element[] = {-1, 5, 1, -1, -1, 4, 6, 7, 3, 8, 2, 0, 9, 0, 12, 11, 13, 15, 14, -1};
  for (int effect = -1; effect <= 19; ++effect) {
    SoundSpeaker.stopSounds();
    PlaySoundEffect(effect);
    const int e = effect >= 0 ? element[effect] : -1;
    const int expected = (e < 0 || e == 6) ? 0 : 100 * (e + 1);
    EXPECT_EQ(Heard(), expected) << "effect " << effect;
  }
}

// Effects 11 and 13 both map to element 0, at level 100. No effect maps to element 10, so it must
// never be heard.
TEST_F(SoundFrontEnd, EffectsElevenAndThirteenShareOneSoundAndTenIsNeverPlayed) {
  PlaySoundEffect(11);
  const int eleven = Heard();
  SoundSpeaker.stopSounds();
  PlaySoundEffect(13);
  EXPECT_EQ(Heard(), eleven);
  EXPECT_EQ(eleven, 100);
  for (int effect = 1; effect <= 18; ++effect) {
    SoundSpeaker.stopSounds();
    PlaySoundEffect(effect);
    EXPECT_FALSE(SoundSpeaker.playing(&EffectSounds[10])) << effect;
  }
}

// Effects 3, 4, 0 and 99 have no element and are left out. Effect 6 is recorded even though its
// element is empty, so the record follows the mapping, not the sound's data.
TEST_F(SoundFrontEnd, PlayedEffectsAreThoseThatReachedTheSpeakerInOrder) {
  for (int effect : {2, 3, 13, 6, 4, 0, 99, 18, 2}) PlaySoundEffect(effect);
  EXPECT_EQ(TakePlayedEffects(), (std::vector<int>{2, 13, 6, 18, 2}));
  EXPECT_TRUE(TakePlayedEffects().empty());
}

// 1600 is eight times 200, so the ninth play adds nothing to the mix. Still, all nine are
// recorded.
TEST_F(SoundFrontEnd, EffectsPlayTogetherUntilTheChannelsAreFull) {
  for (int i = 0; i < 9; ++i) PlaySoundEffect(2);  // element 1: 200 each
  EXPECT_EQ(Heard(), 1600);
  EXPECT_EQ(TakePlayedEffects().size(), 9u);
}

// Both 0 and 2 count as off. Neither the effect nor the new track starts, and the running intro is
// not stopped.
TEST_F(SoundFrontEnd, WithSoundOffNothingPlaysAndNothingStops) {
  WriteTracks();
  LoadMusicTracks();
  PlayMusicTrack(TrackIntro);
  ASSERT_EQ(PlayingMusicTrack(), TrackIntro);
  for (std::uint8_t off : {0, 2}) {
    GameStatus.soundOn = off;
    PlaySoundEffect(2);
    PlayMusicTrack(TrackSwamp);
    EXPECT_EQ(PlayingMusicTrack(), TrackIntro) << int(off);
    // No music volume was set, so the intro plays at SetUp's 64.
    EXPECT_EQ(Heard(), 1000) << int(off);  // the intro alone, at full volume
    EXPECT_TRUE(TakePlayedEffects().empty());
  }
}

// MusicLoaded marks that the tracks were read from ModuleDirectory. The folder holds no file for
// track 7 (element 6), so that track stays empty.
TEST_F(SoundFrontEnd, MusicTracksLoadOnceFromBesideTheProgram) {
  WriteTracks();
  EXPECT_EQ(MusicLoaded, 0);
  LoadMusicTracks();
  EXPECT_EQ(MusicLoaded, 1);
  for (int t = 1; t <= 5; ++t) EXPECT_FALSE(MusicTracks[t - 1].empty()) << t;
  EXPECT_TRUE(MusicTracks[TrackForest - 1].streamed());
  EXPECT_TRUE(MusicTracks[TrackBoss - 1].empty());  // Boss.ogg is missing
  EXPECT_TRUE(MusicTracks[6].empty());

  // Loaded once: a changed file is not read again.
  fs::remove(dir / "Intro.ogg");
  LoadMusicTracks();
  EXPECT_FALSE(MusicTracks[0].empty());
}

TEST_F(SoundFrontEnd, TrackStopsEverySoundThenLoopsAtTheMusicVolume) {
  WriteTracks();
  LoadMusicTracks();
  // 40 percent maps to mixer volume 25, as in the volume table below, so each sample is 1000 x 25
  // / 64 = 390.
  SetMusicVolume(GameStatus.musicVolume * VolumePercentScale);  // 40 percent: 25
  PlaySoundEffect(2);
  CurrentTrack = TrackSwamp;
  PlayMusicTrack(TrackIntro);
  EXPECT_EQ(CurrentTrack, TrackSwamp);  // kept by the callers
  // Starting a track stopped the effect that had just been started.
  EXPECT_FALSE(SoundSpeaker.playing(&EffectSounds[1]));
  EXPECT_EQ(PlayingMusicTrack(), TrackIntro);
  EXPECT_TRUE(MusicTracks[0].loop());
  // Looping keeps every sample at the same level across several passes of the 5000-frame wave.
  const auto out = PullFrames(12000);  // more than twice the track's length
  for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], 1000 * 25 / 64) << i / 2;
  EXPECT_EQ(PlayingMusicTrack(), TrackIntro);

  PlayMusicTrack(TrackForest);
  EXPECT_EQ(PlayingMusicTrack(), TrackForest);
  // Switching track stops the previous one.
  EXPECT_FALSE(SoundSpeaker.playing(&MusicTracks[0]));
}

TEST_F(SoundFrontEnd, MissingTrackLeavesTheMusicSilent) {
  WriteTracks();
  LoadMusicTracks();
  PlayMusicTrack(TrackIntro);
  // Boss has no file, so the intro is stopped and nothing replaces it. PlayingMusicTrack then
  // reports TrackNone.
  PlayMusicTrack(TrackBoss);
  EXPECT_EQ(PlayingMusicTrack(), TrackNone);
  EXPECT_EQ(Heard(), 0);
}

TEST_F(SoundFrontEnd, TrackNumbersOutsideOneToSixDoNothing) {
  WriteTracks();
  LoadMusicTracks();
  PlayMusicTrack(TrackSwamp);
  // Only 1 to 6 select a track. Any other number leaves the current track playing.
  for (int t : {-1, 0, 7, 100}) {
    PlayMusicTrack(t);
    EXPECT_EQ(PlayingMusicTrack(), TrackSwamp) << t;
  }
}

TEST_F(SoundFrontEnd, MusicAtTenPercentDoesNotStartAndElevenStartsAtVolumeSeven) {
  WriteTracks();
  LoadMusicTracks();
  PlayMusicTrack(TrackIntro);
  GameStatus.musicVolume = 10;
  SetMusicVolume(GameStatus.musicVolume * VolumePercentScale);
  // At 10 percent (mixer 6) the new track is refused.
  PlayMusicTrack(TrackSwamp);
  EXPECT_EQ(PlayingMusicTrack(), TrackIntro);  // the old track goes on
  EXPECT_EQ(Heard(), 1000);                    // at the volume it started with

  GameStatus.musicVolume = 11;
  SetMusicVolume(GameStatus.musicVolume * VolumePercentScale);
  // At 11 percent the swamp track starts at mixer volume 7, giving 3000 x 7 / 64 = 328.
  PlayMusicTrack(TrackSwamp);
  EXPECT_EQ(PlayingMusicTrack(), TrackSwamp);
  EXPECT_EQ(MusicTracks[TrackSwamp - 1].volume(), 7);
  EXPECT_EQ(Heard(), 3000 * 7 / 64);
}

TEST_F(SoundFrontEnd, VolumesAreScaledClampedAndTruncated) {
  struct Case {
    double given;
    int mixer;
  };
  // The mixer value is the given value clamped to 0..64, then truncated: 63.99 gives 63, 64.9
  // gives 64, -3.5 gives 0. Music gets half of each given value, clamped the same way.
  const Case cases[] = {{100 * VolumePercentScale, 64}, {40 * VolumePercentScale, 25}, {11 * VolumePercentScale, 7},
                        {10 * VolumePercentScale, 6},   {0.0, 0},                      {-3.5, 0},
                        {63.99, 63},                    {64.9, 64},                    {1000.0, 64}};
  // Setting these to 5 shows that the setters touch only the first LoadedEffectCount effects and
  // PlayedTrackCount tracks.
  EffectSounds[20].volume(5);
  MusicTracks[6].volume(5);
  for (const Case& c : cases) {
    SetSoundVolume(c.given);
    for (int i = 0; i < LoadedEffectCount; ++i) ASSERT_EQ(EffectSounds[i].volume(), c.mixer) << c.given << " effect " << i;
    SetMusicVolume(c.given / 2);
    const int music = static_cast<int>(std::clamp(c.given / 2, 0.0, 64.0));
    for (int t = 0; t < PlayedTrackCount; ++t) ASSERT_EQ(MusicTracks[t].volume(), music) << c.given << " track " << t;
  }
  EXPECT_EQ(EffectSounds[20].volume(), 5);
  EXPECT_EQ(MusicTracks[6].volume(), 5);

  // Heard at the new volume from the next play.
  SetSoundVolume(40 * VolumePercentScale);
  PlaySoundEffect(8);  // element 3: 400
  EXPECT_EQ(Heard(), 400 * 25 / 64);
}

}  // namespace
