// The henhouse sound table: which file fills each slot, and the effects volume rule for
// plain and quiet plays.
#include <gtest/gtest.h>

#include <string>

#include "app/roles.h"
#include "platform/headless.h"
#include "support/headless_game.h"

TEST(HenHouseSounds, SlotsAndVolumes) {
  test::HeadlessGame game(test::kGraphics);
  if (!game.has_assets()) GTEST_SKIP() << "the generated sounds are needed";
  henHouseSounds->Load();
  // Slot 4 alone holds no sound; each other slot must load sfx/kurnik/<name>.ogg as a sound that
  // does not loop, and the cases below rely on slot 6 being kura2 and slot 12 being upadek-jaja1.
  const char* const files[THenHouseSounds::kSlots] = {
      "dobrejajo2", "dobrejajo3", "kamien-zbuk3", "bonus", nullptr, "kura1", "kura2", "kura3",
      "kura7", "kura4", "kura5", "kura6", "upadek-jaja1", "upadek-jaja2", "upadek-kamienia2",
      "upadek-kamienia3"};
  for (int slot = 0; slot < THenHouseSounds::kSlots; ++slot) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    if (!files[slot]) {
      EXPECT_EQ(henHouseSounds->sounds[slot], nullptr);
      continue;
    }
    ASSERT_NE(henHouseSounds->sounds[slot], nullptr);
    EXPECT_EQ(pf::text_to_utf8(pf::sound_path(henHouseSounds->sounds[slot])),
              std::string("sfx/kurnik/") + files[slot] + ".ogg");
    EXPECT_FALSE(pf::sound_loops(henHouseSounds->sounds[slot]));
  }
  struct Case {
    float soundVol;
    bool quiet;
    double volume;   // < 0: nothing plays
  };
  // A plain play uses the effects volume as it is, a quiet one 0.3 of it: 0.5 gives 0.15 and 0.1
  // gives 0.03. Below 0.1 neither kind plays, returns null or logs anything.
  const Case cases[] = {
      {0.5f, false, 0.5}, {0.5f, true, 0.15}, {1.0f, true, 0.3},
      {0.1f, false, 0.1}, {0.1f, true, 0.03}, {0.09f, false, -1}, {0.09f, true, -1}, {0.0f, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "effects at " << c.soundVol << (c.quiet ? ", quiet" : ""));
    soundVol = c.soundVol;
    pf::headless::clear_sound_log();
    const pf::ChannelRef ch = c.quiet ? henHouseSounds->PlayQuiet(6) : henHouseSounds->Play(12);
    if (c.volume < 0) {
      EXPECT_EQ(ch, nullptr);
      EXPECT_TRUE(pf::headless::sound_log().empty());
      continue;
    }
    ASSERT_NE(ch, nullptr);
    const auto& log = pf::headless::sound_log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().what, "play");
    EXPECT_EQ(log.front().path, c.quiet ? "sfx/kurnik/kura2.ogg" : "sfx/kurnik/upadek-jaja1.ogg");
    // The last logged event carries the volume finally set on the channel, whatever was logged
    // first.
    EXPECT_NEAR(log.back().volume, c.volume, 1e-6);
    EXPECT_DOUBLE_EQ(log.back().rate, 1.0);
    // Stopping each channel keeps one case's sound from running into the next case's log.
    pf::stop_channel(ch);
  }
  // soundVol is shared global state, so it goes back to 0.5 for whatever runs next.
  soundVol = 0.5f;
}
