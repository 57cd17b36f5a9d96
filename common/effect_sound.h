// The one way a sound effect starts (music and the jingles played at the music volume
// have their own channels): at a share of the effects volume, and not at all while the
// effects volume is below a tenth, so a player who turns the effects nearly off hears
// none of them rather than faint ones.
#pragma once
#include "platform/audio.h"

// False while effects are silent. For a caller that has work to spare when nothing would
// be heard (a random pick of the sound); everything else just calls PlayEffect.
bool EffectsHeard();

// Starts `sound` on a new channel at `share` of the effects volume and at `rate`, puts the
// channel into `channel` and returns true. While effects are silent nothing starts,
// `channel` keeps what it held and the answer is false.
bool PlayEffect(pf::ChannelRef& channel, const pf::SoundRef& sound, float share = 1.0f, double rate = 1.0);
