// The one call every sound effect starts through: silent below a tenth of the effects
// volume, otherwise at the effect's share of it and at its rate.
#include <gtest/gtest.h>

#include "app/roles.h"
#include "common/effect_sound.h"
#include "platform/headless.h"
#include "support/headless_game.h"

TEST(EffectSound, SilentBelowATenthOfTheEffectsVolumeElseAtItsShareAndRate) {
  test::HeadlessGame game(test::kGraphics);
  if (!game.has_assets()) GTEST_SKIP() << "the generated sounds are needed";
  const pf::SoundRef sound = pf::load_sound(u"sfx/inne/over.ogg", false);
  ASSERT_NE(sound, nullptr);
  struct Case {
    const char* name;
    float soundVol;
    float share;
    double rate;
    bool heard;
  };
  const Case cases[] = {
      {"effects off", 0.0f, 1.0f, 1.0, false},
      {"just below a tenth", 0.0999f, 1.0f, 1.0, false},
      {"a tenth: the quietest heard", 0.1f, 1.0f, 1.0, true},
      // The rule is the setting's: a small share of it is heard however faint.
      {"a small share just above a tenth", 0.1001f, 0.2f, 1.3, true},
      {"a share and a rate", 0.5f, 0.3f, 2.0, true},
      {"full", 1.0f, 1.0f, 1.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    soundVol = c.soundVol;
    pf::ChannelRef channel = pf::play_sound(sound);   // what the caller held before
    const pf::ChannelRef before = channel;
    pf::headless::clear_sound_log();
    EXPECT_EQ(PlayEffect(channel, sound, c.share, c.rate), c.heard);
    EXPECT_EQ(EffectsHeard(), c.heard);
    const auto& log = pf::headless::sound_log();
    if (!c.heard) {
      EXPECT_EQ(channel, before) << "a silent effect leaves the caller's channel alone";
      EXPECT_TRUE(log.empty());
    } else {
      EXPECT_NE(channel, before);
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log.front().what, "play");
      EXPECT_EQ(log.front().path, "sfx/inne/over.ogg");
      EXPECT_FLOAT_EQ(static_cast<float>(log.back().volume), c.share * c.soundVol);
      EXPECT_DOUBLE_EQ(log.back().rate, c.rate);
    }
    pf::stop_channel(before);
    pf::stop_channel(channel);
  }
  soundVol = 0.5f;
}
