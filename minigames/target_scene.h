// Stand-in for the target scene's media, which start-up loads before any graphics mode
// is open. Replaced when the target scene is built.
#pragma once
#include "platform/audio.h"
#include "platform/draw.h"

extern pf::ImageRef flightEggImage;
extern pf::ImageRef splatImage;
extern pf::ImageRef groundEggImage;
extern pf::SoundRef throwSound;
extern pf::SoundRef boardHitSound;
extern pf::SoundRef bullseyeSound;
extern pf::SoundRef grassHitSound;
extern pf::SoundRef hayHitSound;
extern pf::SoundRef poleHitSound;
extern pf::SoundRef missSound;
extern int flightHalfWidth, flightHalfHeight;
extern int splatHalfWidth, splatHalfHeight;
extern int groundHalfWidth, groundHalfHeight;
