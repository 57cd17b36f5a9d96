// The real game program, headless from a script: a career saved at the shop before day 3
// is continued from the start menu; the shop shows the saved shelves, both items are
// bought, Next leads to the village map of day 3 (with the loading picture and the other
// henhouse track of every third day), its goals board, and day 3's play on a clock
// lengthened by the extra time bought.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/profile.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSavedMoney = 2500;

// "Ada", medium, saved at the shop before day 3 with an alarm clock and grain left on
// the shelves, and four regular hens.
bool WriteCareerAtTheShop(const fs::path& data) {
  return test::write_player(data, u"Ada", [](TPlayerProfile& player) {
    player.karieraEtap = 3;
    player.karieraPoziom = DifficultyRow::kMedium;
    player.karieraOstatniPodetap = 4;   // the shop
    player.karieraIloscZyc = 3;
    player.karieraIloscZycNaStarcie = 3;
    player.karieraCzas = 0;
    player.karieraIloscPunktow = 3000;
    player.kasa = kSavedMoney;
    const int smallHens[4] = {3, 6, 12, 9};
    for (int n = 0; n < 4; ++n) {
      player.kury[n] = smallHens[n];
      player.kuryP[n] = 1;
    }
    player.zawartoscKurnika->add_last(u"0");    // extra time, 1000
    player.zawartoscKurnika->add_last(u"13");   // grain, 1000
  });
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(CareerShopProgram, ContinuedAtTheShopBuysAndDayThreeGetsTheExtraTime) {
  if (!test::program_built()) GTEST_SKIP() << "the game is not built";
  const fs::path root = test::make_program_folder("careershop");
  ASSERT_FALSE(root.empty());
  ASSERT_TRUE(WriteCareerAtTheShop(root / "data"));

  std::ostringstream script;
  script << "max-frames 2500\n"
         // Start (career is the mode shown), then "Continue" in the dialog.
         << "when play sfx/inne/title.ogg\n"
         << "+40 move 400 220\n+44 click 1\n+60 move 400 275\n+64 press 1\n+68 release 1\n"
         // The shop: a click on every shelf place buys whatever stands there.
         << "when play sfx/inne/sklep.ogg\n"
         << "+20 shot shop.png\n";
  const int shelves[8][2] = {{205, 199}, {260, 199}, {400, 199}, {445, 199},
                             {205, 280}, {260, 280}, {405, 280}, {445, 280}};
  int f = 30;
  for (const auto& s : shelves) {
    script << "+" << f << " move " << s[0] + 20 << " " << s[1] - 18 << "\n+" << f + 2 << " click 1\n";
    f += 6;
  }
  script << "+" << f + 4 << " shot bought.png\n+" << f + 10 << " move 730 566\n+" << f + 14 << " click 1\n"
         // The map of day 3: the board, then on into the henhouse.
         << "when play sfx/mapa/muzyczka.ogg\n"
         << "+40 shot map.png\n+50 type x\n+80 shot goals.png\n+90 type x\n"
         << "when play sfx/kurnik/muza1.ogg\n"
         << "+20 type x\n+200 shot day3.png\n+210 close\n";
  const test::ProgramRun run = test::run_program(root, script.str());
  ASSERT_TRUE(run.exited) << run.log;
  EXPECT_EQ(run.exitCode, 0) << run.log;

  const std::string& trace = run.trace;
  EXPECT_FALSE(Has(trace, "load-failed")) << trace;
  EXPECT_TRUE(Has(trace, "shot bought.png")) << trace;
  EXPECT_TRUE(Has(trace, "play sfx/mapa/muzyczka.ogg")) << trace;
  EXPECT_TRUE(Has(trace, "shot goals.png")) << trace;
  // Day 3 is a multiple of 3: the loading picture flashed and the second track plays.
  EXPECT_TRUE(Has(trace, "play sfx/kurnik/muza1.ogg")) << trace;
  EXPECT_TRUE(Has(trace, "shot day3.png")) << trace;

  // The checkpoints after the shop and the map hold what was bought: both items paid,
  // nothing left on the shelves, the extra time and the grain for day 3.
  const std::string saved = test::read_unscrambled(root / "data" / "profil1.dat");
  EXPECT_TRUE(Has(saved, "kasa=" + std::to_string(kSavedMoney - 2000))) << saved;
  EXPECT_TRUE(Has(saved, "extraTime=45")) << saved;
  EXPECT_TRUE(Has(saved, "pasza=1")) << saved;
  EXPECT_FALSE(Has(saved, "zawartoscKurnika=")) << saved;
  EXPECT_TRUE(Has(saved, "karieraOstatniPodetap=1")) << "saved at the map of day 3\n" << saved;

  std::error_code ec;
  fs::remove_all(root, ec);
}
