// Sound effects by number, music tracks by number, and the two volumes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound/hss.h"
#include "platform/win32.h"

// MusicTrack
constexpr std::int32_t TrackNone = 0;
constexpr std::int32_t TrackIntro = 1;
constexpr std::int32_t TrackForest = 2;
constexpr std::int32_t TrackSwamp = 3;
constexpr std::int32_t TrackCountryside = 4;
constexpr std::int32_t TrackFrozen = 5;
constexpr std::int32_t TrackBoss = 6;

// Sound effect numbers, the argument of PlaySoundEffect.
constexpr int EffectTimeRunningOut = 1;  // time left 3, 2 or 1
constexpr int EffectFruitEaten = 2;
constexpr int EffectGrow = 3;            // silent
constexpr int EffectShrink = 4;          // silent
constexpr int EffectCrash = 5;
constexpr int EffectTimeOut = 6;         // silent: its sound does not exist
constexpr int EffectGameOver = 7;
constexpr int EffectItemEaten = 8;
constexpr int EffectBonusWord = 9;
constexpr int EffectItemPlaced = 10;
constexpr int EffectStageBanner = 11;
constexpr int EffectExtraLife = 12;
constexpr int EffectStep = 13;
constexpr int EffectAccept = 14;
constexpr int EffectRefuse = 15;
constexpr int EffectRoundComplete = 16;
constexpr int EffectBossHit = 17;
constexpr int EffectBigItemPlaced = 18;
constexpr int FirstEffect = EffectTimeRunningOut;
constexpr int LastEffect = EffectBigItemPlaced;

constexpr int EffectSoundCount = 23;
constexpr int LoadedEffectCount = 16;  // elements 0 to 15, from WAVE resources 2000 to 2015
constexpr int FirstEffectResource = 2000;
constexpr int MusicTrackCount = 7;
constexpr int PlayedTrackCount = 6;

// Percent to mixer volume; callers multiply the stored percentage by it.
constexpr double VolumePercentScale = 0.641025641025641;

// Constructed in this order and destroyed in reverse: the speaker goes first.
extern hssSound EffectSounds[EffectSoundCount];
extern hssSound MusicTracks[MusicTrackCount];
extern hssSpeaker SoundSpeaker;

// The track the callers last started (0 when they stopped the music).
extern std::int32_t CurrentTrack;
// 1 once the six tracks have been loaded.
extern std::int32_t MusicLoaded;

// The files of tracks 1 to 6, beside the program.
extern const WCHAR* const MusicTrackFiles[PlayedTrackCount];

void PlaySoundEffect(int effect);
void PlayMusicTrack(int track);
void SetSoundVolume(double volume);
void SetMusicVolume(double volume);
void LoadMusicTracks();

// For the script driver: the effect numbers that reached the speaker since
// the last call, in order; and the track (1 to 6) now on a channel, or 0.
std::vector<int> TakePlayedEffects();
int PlayingMusicTrack();
