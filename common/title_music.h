// The title music and the game's one music channel, shared by the start screen and every
// runner that stops the title music while it plays and starts it again after.
#pragma once
#include "platform/audio.h"

extern pf::SoundRef titleMusic;
extern pf::ChannelRef musicChannel;   // the game's one music channel, null until music starts

void LoadTitleMusic();
// Starts the title music at 0.2 x musicVol (nothing at volume 0); a music channel that
// still plays is stopped first, so no looping channel is ever lost.
void PlayTitleMusic();
void StopTitleMusic();   // musicChannel keeps the stopped channel
