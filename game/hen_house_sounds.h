// The henhouse's sound effects: catches, clucks, breaking eggs, stones and bonuses landing.
#pragma once
#include "platform/audio.h"

class THenHouseSounds {
 public:
  THenHouseSounds() = default;
  virtual ~THenHouseSounds() = default;
  virtual void Load();
  // At the effects volume on a new channel; nothing (null) while effects are silent.
  virtual pf::ChannelRef Play(int slot);
  // The same at 0.3 of the effects volume (the clucks, which sit under the play).
  virtual pf::ChannelRef PlayQuiet(int slot);

  static constexpr int kSlots = 30;
  pf::SoundRef sounds[kSlots];   // slot 4 and 16 up stay empty

 private:
  pf::ChannelRef PlayAt(int slot, float share);   // share of the effects volume
};

extern THenHouseSounds* henHouseSounds;
