/*
 * Loads, starts and stops the title music on the one shared music channel, played at a fifth of
 * the music volume.
 */
#include "common/title_music.h"

#include "common/options_file.h"

pf::SoundRef titleMusic;
pf::ChannelRef musicChannel;

void LoadTitleMusic() { titleMusic = pf::load_sound(u"sfx/inne/title.ogg", true); }

void PlayTitleMusic() {
  if (musicVol <= 0) return;
  if (pf::channel_playing(musicChannel)) pf::stop_channel(musicChannel);
  musicChannel = pf::play_sound(titleMusic);
  pf::set_channel_volume(musicChannel, 0.2f * musicVol);
}

void StopTitleMusic() {
  if (musicChannel) pf::stop_channel(musicChannel);
}
