// Stand-in: see target_scene.h.
#include "minigames/target_scene.h"

pf::ImageRef flightEggImage;
pf::ImageRef splatImage;
pf::ImageRef groundEggImage;
pf::SoundRef throwSound;
pf::SoundRef boardHitSound;
pf::SoundRef bullseyeSound;
pf::SoundRef grassHitSound;
pf::SoundRef hayHitSound;
pf::SoundRef poleHitSound;
pf::SoundRef missSound;
int flightHalfWidth = 0, flightHalfHeight = 0;
int splatHalfWidth = 0, splatHalfHeight = 0;
int groundHalfWidth = 0, groundHalfHeight = 0;
