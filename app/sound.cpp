// The sound front end: effect numbers onto the WAVE sounds, music tracks,
// the sound-off and quiet-music gates, and the volume scaling.

#include "app/sound.h"

#include "app/game_status.h"
#include "app/module_path.h"

// Kept together so they are built in this order and torn down in reverse.
hssSound EffectSounds[EffectSoundCount];
hssSound MusicTracks[MusicTrackCount];
hssSpeaker SoundSpeaker;


const WCHAR* const MusicTrackFiles[PlayedTrackCount] = {u"Intro.ogg",   u"Dasos.ogg", u"Valtos.ogg",
                                                        u"Village.ogg", u"Pagos.ogg", u"Boss.ogg"};

namespace {

// Effect number -> element of EffectSounds; -1 plays nothing. Effects 11 and
// 13 share a sound; element 10 is loaded but never played.
constexpr int EffectElement[LastEffect + 1] = {-1, 5, 1, -1, -1, 4, 6, 7, 3, 8, 2, 0, 9, 0, 12, 11, 13, 15, 14};

// Music at this percentage or below is not started at all.
constexpr std::int32_t QuietestMusic = 10;

// What the script driver takes at each dump. The real program never takes
// it, so it is capped rather than left to grow through a long game.
std::vector<int> PlayedEffects;
constexpr std::size_t PlayedEffectsCap = 4096;

int MixerVolume(double volume) {
  if (volume < 0.0) volume = 0.0;
  else if (volume > 64.0) volume = 64.0;
  return static_cast<int>(volume);
}

}  // namespace

void PlaySoundEffect(int effect) {
  if (GameStatus.soundOn != 1) return;
  if (effect < FirstEffect || effect > LastEffect || EffectElement[effect] < 0) return;
  if (PlayedEffects.size() < PlayedEffectsCap) PlayedEffects.push_back(effect);
  SoundSpeaker.playSound(&EffectSounds[EffectElement[effect]], hssPlayAnyChannel);
}

void PlayMusicTrack(int track) {
  if (GameStatus.soundOn != 1 || GameStatus.musicVolume <= QuietestMusic) return;
  if (track < TrackIntro || track > TrackBoss) return;
  SoundSpeaker.stopSounds();
  MusicTracks[track - 1].loop(true);
  SoundSpeaker.playSound(&MusicTracks[track - 1], hssPlayAnyChannel);
}

void SetSoundVolume(double volume) {
  const int v = MixerVolume(volume);
  for (int i = 0; i < LoadedEffectCount; ++i) EffectSounds[i].volume(v);
}

void SetMusicVolume(double volume) {
  const int v = MixerVolume(volume);
  for (int i = 0; i < PlayedTrackCount; ++i) MusicTracks[i].volume(v);
}

void LoadMusicTracks() {
  if (MusicLoaded) return;
  for (int i = 0; i < PlayedTrackCount; ++i) {
    BuildModuleFilePath(MusicTrackFiles[i]);
    MusicTracks[i].load(FilePathBuffer, 0);
  }
  MusicLoaded = 1;
}

std::vector<int> TakePlayedEffects() {
  std::vector<int> played;
  played.swap(PlayedEffects);
  return played;
}

int PlayingMusicTrack() {
  for (int t = TrackIntro; t <= TrackBoss; ++t)
    if (SoundSpeaker.playing(&MusicTracks[t - 1])) return t;
  return TrackNone;
}
