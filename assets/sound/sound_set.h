// Every sound the game plays, one function each. Effects are mono; music and the two
// jingles played at the music volume are stereo.
#pragma once
#include "sound/synth.h"

namespace snd {

// Levels: effects peak near -3 dBFS (a few trimmed where their energy for that peak is
// unusual); music sits lower under the effects.
constexpr double kEffectPeakDb = -3.0;
constexpr double kMusicPeakDb = -5.0;
constexpr double kJinglePeakDb = -4.0;
// The title and henhouse tunes, played at 0.2 x the music volume: RMS over the loop and
// the ceiling their peaks are limited to.
constexpr double kQuietPlayedMusicRmsDb = -14.0;
constexpr double kMusicCeilingDb = -1.0;

// Menus and screens
Mono hover_tick();
Mono map_dot_pik();
Mono page_turn();
Mono cups_shuffle();
// Henhouse
Mono stone_in_basket();
Mono egg_in_basket();
Mono rotten_squelch();
Mono bonus_chime();
Mono cluck(int take);           // takes 1..7
Mono egg_splat(int take);       // 1, 2
Mono floor_knock(int take);     // 2, 3
// Hit the target
Mono throw_whoosh();
Mono board_splat();
Mono grass_splat();
Mono hay_thump();
Mono pole_knock();
Mono miss_buzzer();
Mono birds(int take);           // 1, 2, 4

// Jingles
Mono game_over_jingle();
Mono high_score_fanfare();
Mono well_done_jingle();
Mono cups_win_jingle();
Mono cups_blunder();
Mono bullseye_ding();
Stereo intro_jingle();
Stereo victory_fanfare();

// Looping tunes
Stereo title_theme();
Stereo henhouse_tune();
Stereo henhouse_tune_2();
Stereo map_tune();
Stereo cups_tune();
Stereo shop_tune();
Stereo story_tune();
Stereo story_tune_2();

// Shared by the effects and jingles: the average of both sides.
Mono to_mono(const Stereo& s);

}  // namespace snd
