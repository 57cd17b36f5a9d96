// Ogg Vorbis sounds on our own mixer. Every channel operation accepts null.
#pragma once
#include <memory>
#include "text.h"

namespace pf {

struct Sound;
using SoundRef = std::shared_ptr<Sound>;
struct Channel;
using ChannelRef = std::shared_ptr<Channel>;

SoundRef load_sound(const Text& path, bool loop);   // null when unreadable
ChannelRef play_sound(const SoundRef& sound);       // a new channel, volume 1, rate 1
void set_channel_volume(const ChannelRef& ch, double volume);   // 0..1
void set_channel_rate(const ChannelRef& ch, double factor);
void stop_channel(const ChannelRef& ch);
int channel_playing(const ChannelRef& ch);          // 0 once ended or stopped
double sound_length_seconds(const SoundRef& sound); // tests and tools
bool sound_loops(const SoundRef& sound);
Text sound_path(const SoundRef& sound);

}  // namespace pf
