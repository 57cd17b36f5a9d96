/*
 * Gates every effect on the effects volume and sets each started channel's level and rate.
 */
#include "common/effect_sound.h"

#include "common/options_file.h"

namespace {

constexpr float kSilentBelow = 0.1f;   // of the effects volume

}  // namespace

bool EffectsHeard() { return soundVol >= kSilentBelow; }

bool PlayEffect(pf::ChannelRef& channel, const pf::SoundRef& sound, float share, double rate) {
  if (!EffectsHeard()) return false;
  channel = pf::play_sound(sound);
  // For example, share 0.5 at soundVol 0.8 gives a channel volume of 0.4.
  pf::set_channel_volume(channel, share * soundVol);
  pf::set_channel_rate(channel, rate);
  return true;
}
