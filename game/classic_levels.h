// The twenty levels of classic play at each of the three difficulties: their score goals,
// egg speeds, timings, burst sizes and egg kinds; the current level with its display and
// the next-level banner; and the henhouse level music.
#pragma once
#include "game/difficulty.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/text.h"

class TClassicLevels {
 public:
  static constexpr int kRows = kDifficultyRows;   // by DifficultyRow
  static constexpr int kLevels = 20;  // 0 to 19
  static constexpr int kBannerFrames = 180;

  TClassicLevels();   // reads the tables
  virtual ~TClassicLevels() = default;

  virtual void LoadImages();
  // Track 0: sfx/kurnik/muza.ogg, 1: sfx/kurnik/muza1.ogg, looping. A track that is
  // playing is stopped before its sound is replaced.
  virtual void LoadMusic(int track);
  // The level music on a new channel, which becomes musicChannel, at 0.2 x musicVol.
  virtual void PlayMusic();
  virtual void StopMusic();
  // The egg kinds of the current level, one character per kind.
  virtual pf::Text KindSequence();
  // The level number at the top right and, while it runs, the next-level banner.
  virtual void DrawHud();
  // 1 once the score's total is above the current level's goal.
  virtual int GoalReached();
  // One level up (never past the last) with the banner; the spawner follows.
  virtual void NextLevel();
  virtual void ApplyToSpawner();
  virtual void SetLevel(int n);
  virtual void ReadTables();

  int level = 0;
  DifficultyRow row = DifficultyRow::kMedium;
  int bannerActive = 0;
  int bannerFrame = 0;
  int goal[kRows][kLevels] = {};
  float speed[kRows][kLevels] = {};
  float interval[kRows][kLevels] = {};   // seconds between two eggs of a burst
  float pause[kRows][kLevels] = {};      // seconds between two bursts
  int burstMin[kRows][kLevels] = {};
  int burstMax[kRows][kLevels] = {};
  pf::Text kinds[kRows][kLevels];
  pf::ImageRef nextLevelImage;
  pf::ImageRef levelImage;
  pf::ImageRef atImage;
  pf::SoundRef music;

 private:
  pf::ChannelRef musicPlaying_;   // the channel PlayMusic last started
};

extern TClassicLevels* classicLevels;

// Seconds held in single precision to whole milliseconds: the float's exact value times
// 1000, truncated (0.7f gives 699).
int SecondsToMillis(float seconds);
