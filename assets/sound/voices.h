// The instruments and drums that the tunes and jingles are played on.
#pragma once
#include "sound/synth.h"

namespace snd {

enum class Voice {
  // Pitched
  Flute,         // breathy, vibrato: the farmyard whistle
  Banjo,         // bright plucked string
  Harp,          // soft plucked string with a long ring
  Pizzicato,     // short plucked string
  ChipLead,      // soft square wave lead
  Marimba,
  Xylophone,
  Glockenspiel,
  MusicBox,
  Accordion,
  Calliope,      // fairground pipe organ
  Brass,         // trumpet-like, for fanfares
  Trombone,      // darker brass with a wah mouth
  Tuba,
  PluckBass,
  Pad,
  Fiddle,
  EPiano,
  // Drums (pitch ignored unless said)
  Kick,
  Snare,
  Brush,
  Hat,
  OpenHat,
  Shaker,
  Woodblock,     // pitch sets the block's tone
  Tambourine,
  Crash,
  Clap,
  Timpani,       // pitched
};

// One note of `held` seconds at velocity 0..1, with its natural release after that.
Mono play_voice(Voice voice, double midi, double held, double velocity, Random& rng);

// Plucked string (Karplus-Strong): `tau` is the ring time in seconds, `bright` the cut-off
// of the pluck's noise. The string is damped `damp_tau` seconds after `held`.
Mono pluck(double hz, double held, double tau, double bright, double damp_tau, Random& rng);

}  // namespace snd
