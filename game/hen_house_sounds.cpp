#include "game/hen_house_sounds.h"

#include "common/effect_sound.h"

THenHouseSounds* henHouseSounds = nullptr;

namespace {

struct SoundSlot {
  int slot;
  const char16_t* path;
};
const SoundSlot kSoundSlots[] = {
    { 0, u"sfx/kurnik/dobrejajo2.ogg"},        // stone caught
    { 1, u"sfx/kurnik/dobrejajo3.ogg"},        // good egg caught
    { 2, u"sfx/kurnik/kamien-zbuk3.ogg"},      // rotten egg caught
    { 3, u"sfx/kurnik/bonus.ogg"},             // bonus caught
    { 5, u"sfx/kurnik/kura1.ogg"},             // clucks, played quietly
    { 6, u"sfx/kurnik/kura2.ogg"},
    { 7, u"sfx/kurnik/kura3.ogg"},
    { 8, u"sfx/kurnik/kura7.ogg"},
    { 9, u"sfx/kurnik/kura4.ogg"},             // clucks never played
    {10, u"sfx/kurnik/kura5.ogg"},
    {11, u"sfx/kurnik/kura6.ogg"},
    {12, u"sfx/kurnik/upadek-jaja1.ogg"},      // an egg breaking on the floor
    {13, u"sfx/kurnik/upadek-jaja2.ogg"},
    {14, u"sfx/kurnik/upadek-kamienia2.ogg"},  // a stone or bonus landing
    {15, u"sfx/kurnik/upadek-kamienia3.ogg"},
};

}  // namespace

void THenHouseSounds::Load() {
  for (const SoundSlot& s : kSoundSlots) sounds[s.slot] = pf::load_sound(s.path, false);
}

pf::ChannelRef THenHouseSounds::Play(int slot) { return PlayAt(slot, 1.0f); }

pf::ChannelRef THenHouseSounds::PlayQuiet(int slot) { return PlayAt(slot, 0.3f); }

pf::ChannelRef THenHouseSounds::PlayAt(int slot, float share) {
  pf::ChannelRef ch;
  if (slot >= 0 && slot < kSlots) PlayEffect(ch, sounds[slot], share);
  return ch;
}
