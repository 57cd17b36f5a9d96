// The shop: the random assortment of every visit, the hen offered for the weaker side and
// where a bought hen goes, each item's effect and the price check, saved shelf lists
// from a profile (their round trip and damaged ones), the ways out, and a visit played
// with the mouse, with screenshots of the shelves, a description, the hint and a purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/roles.h"
#include "support/headless_game.h"
#include "support/screen_frames.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/timebase.h"

namespace {

// Builds the headless configuration that the fixture constructor passes to the game. Capping the
// frame count makes a visit that never ends fail the test instead of hanging it.
pf::headless::Config Limited() {
  pf::headless::Config cfg;
  cfg.max_frames = 5000;   // a visit that never ends fails the test instead of hanging it
  return cfg;
}

// The hen id in each of the four nests, and whether that nest still holds a regular hen (1) or not
// (0). The tie case pairs nests 0 and 1 as one side and nests 2 and 3 as the other.
struct Nests {
  int ids[4];
  int regular[4];
};
// A new career has a regular hen in every nest. kAllBig has none, and it is the state in which the
// assortment test expects no hen to be offered.
const Nests kNewCareer = {{3, 6, 12, 9}, {1, 1, 1, 1}};
const Nests kAllBig = {{1, 4, 10, 7}, {0, 0, 0, 0}};

// Writes both arrays straight into the shared catcher, so every test that relies on a nest layout
// must call this first.
void SetNests(const Nests& n) {
  for (int k = 0; k < 4; ++k) {
    catcher->henIds[k] = n.ids[k];
    catcher->regularHenFlags[k] = n.regular[k];
  }
}

// Collects the items on occupied shelves only.
std::vector<int> ShelfItems() {
  std::vector<int> items;
  for (const TPozycjaPolki& s : shop->shelves) {
    if (s.occupied) items.push_back(s.item);
  }
  // Sorting makes the result independent of shelf order. For example, the saved list {"13", "0",
  // "9", "4"} compares equal to {0, 4, 9, 13}.
  std::sort(items.begin(), items.end());
  return items;
}

// Turns UTF-8 strings into the list of texts that shop->Run takes as a saved shelf list.
std::shared_ptr<pf::List<pf::Text>> ListOf(const std::vector<std::string>& entries) {
  auto list = pf::create_list<pf::Text>();
  for (const std::string& e : entries) list->add_last(pf::text_from_utf8(e));
  return list;
}

class Shop : public testing::Test {
 protected:
  // The shop, score, catcher and lives are shared globals that outlive a single test, so the
  // constructor resets each of them. The 0.5 volumes are the factor the sound test later
  // multiplies into the shop music's expected volume.
  Shop() : game(test::kLoaded, test::kRealAssets, Limited()) {
    soundVol = 0.5f;
    musicVol = 0.5f;
    menuButton->clicked = 0;
    careerProgress->day = 5;
    SetNests(kNewCareer);
    catcher->dumbBellFactor = 0;
    catcher->ClearShopEffects();
    lives->SetLives(3);
    score->ResetAll();
    shop->henBought = 0;
    shots = std::string(ZELVORA_BINARY_DIR) + "/shop-shots/";
    std::filesystem::create_directories(shots);
  }
  // The constructor has already run when this skips, so the reset state is in place either way.
  void SetUp() override {
    if (!game.has_assets()) GTEST_SKIP() << "the generated pictures and sounds are needed";
  }
  // A shelf holding only `item` at its price, hovered, with `money` to spend.
  static void OfferOnly(int item, int money) {
    // The price is set when the item is placed, so callers read it back through ShelfOf rather
    // than assuming one.
    shop->ClearShelves(-1);
    shop->PlaceItem(item);
    shop->hoveredItem = item;
    score->money = money;
  }
  // Returns the first occupied shelf holding the item, or nullptr. The tests use nullptr to mean
  // that the item has left the shelves.
  static const TPozycjaPolki* ShelfOf(int item) {
    for (const TPozycjaPolki& s : shop->shelves) {
      if (s.occupied && s.item == item) return &s;
    }
    return nullptr;
  }
  // The middle of the item's picture on its shelf.
  static void PointAt(pf::headless::FrameEvents& events, int item) {
    // ASSERT_NE inside a void helper only returns from the helper. The test itself carries on, but
    // it is already marked as failed.
    const TPozycjaPolki* s = ShelfOf(item);
    ASSERT_NE(s, nullptr);
    const int w = pf::image_width(shop->items[item].image), h = pf::image_height(shop->items[item].image);
    // The shelf's y is the bottom edge of the picture, so the middle lies half a height above it.
    // A 64 px tall picture on a shelf at y 300 is pointed at y 268.
    events.move(s->x + w / 2, s->y - h / 2);
  }

  test::HeadlessGame game;
  // Begin restarts the count, and At(n) schedules input for the nth frame of the next Run.
  test::ScreenFrames frames;   // counted from the screen's first frame
  std::string shots;
};

}  // namespace

TEST_F(Shop, EveryAssortmentHoldsEachGroupOnceAndNoItemTwice) {
  const Nests states[] = {kNewCareer, {{2, 5, 11, 8}, {0, 0, 0, 0}}, kAllBig};
  for (const Nests& nests : states) {
    SetNests(nests);
    // Hens are left out only for the all-big layout: nest 0 holds hen 1 without a regular hen, and
    // nest 3 holds hen 7.
    const bool hensOffered = !(nests.ids[0] == 1 && nests.regular[0] == 0 && nests.ids[3] == 7);
    // Two hundred seeds sample many random assortments for each nest layout.
    for (int seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (hensOffered ? "" : ", all nests big"));
      pf::seed_random(seed);
      shop->ClearShelves(-1);
      shop->NewAssortment();
      const std::vector<int> items = ShelfItems();
      ASSERT_EQ(std::set<int>(items.begin(), items.end()).size(), items.size()) << "no item twice";
      auto count = [&](int lo, int hi) {
        return std::count_if(items.begin(), items.end(), [&](int i) { return i >= lo && i <= hi; });
      };
      // Items fall into groups by number: 0 to 3, 4 to 6, the hens 7 to 12, and exactly one of 13
      // to 15.
      EXPECT_GE(count(0, 3), 1);
      EXPECT_LE(count(0, 3), 3);
      EXPECT_GE(count(4, 6), 1);
      EXPECT_LE(count(4, 6), 2);
      if (hensOffered) {
        EXPECT_GE(count(7, 12), 1);
        EXPECT_LE(count(7, 12), 2);
      } else {
        EXPECT_EQ(count(7, 12), 0) << "no hen when none would change a nest";
      }
      EXPECT_EQ(count(13, 15), 1);
      // The limits follow from the groups. The minimum is 1+1+1+1 = 4, or 3 without hens, and the
      // maximum is 3+2+2+1 = 8.
      EXPECT_GE(items.size(), hensOffered ? 4u : 3u);
      EXPECT_LE(items.size(), 8u);
      if (const TPozycjaPolki* clover = ShelfOf(kLuckyClover)) {
        const int level = shop->cloverLevel;
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 3);
        // The clover's price range grows with its level. At level 2 the price must lie between
        // 1100 and 1500.
        EXPECT_GE(clover->price, 900 + level * 100);
        EXPECT_LE(clover->price, 900 + level * 300);
      }
    }
  }
}

TEST_F(Shop, TheHenOfferedSuitsTheWeakerSideAndGoesIntoItsWeakerNest) {
  struct Case {
    const char* name;
    Nests before;
    std::set<int> offers;   // every hen the offer may be (a tie draws a side)
    int nest;               // where the first offer goes...
    int id;                 // ...and the hen id it leaves there
  };
  const Case cases[] = {
      {"a new career: a small hen into the second nest of a side", kNewCareer, {9, 12}, -1, 0},
      {"brown has more regular hens", {{3, 6, 12, 9}, {1, 1, 0, 1}}, {9}, 1, 6},
      {"the regular hen is the weaker nest", {{3, 6, 12, 9}, {1, 0, 0, 0}}, {9}, 0, 3},
      {"no regular hen: the smaller hens' side, a small hen there", {{3, 5, 10, 7}, {0, 0, 0, 0}}, {8}, 0, 2},
      {"no small hen on the weaker side: a big one", {{2, 4, 11, 8}, {0, 0, 0, 0}}, {10}, 3, 7},
      {"an average and a big hen: the big one replaces the average", {{1, 4, 11, 7}, {0, 0, 0, 0}}, {10}, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<int> offered;
    // A fixed seed keeps the draws reproducible. Thirty draws give a tie enough chances to produce
    // both sides.
    pf::seed_random(11);
    for (int draw = 0; draw < 30; ++draw) {
      // The nests are reset before every draw, so each draw starts from the same layout.
      SetNests(c.before);
      offered.insert(shop->PickHenItem());
    }
    EXPECT_EQ(offered, c.offers);
    // Buys each hen that could have been offered, from the same starting nests each time.
    for (int item : c.offers) {
      SetNests(c.before);
      // Cleared so that each purchase must set the flag again.
      shop->henBought = 0;
      shop->BuyHen(item);
      EXPECT_EQ(shop->henBought, 1);
      // A tie goes to the second nest of the side.
      const int nest = c.nest >= 0 ? c.nest : (item == kSmallBrownHen ? 1 : 3);
      const int id = c.nest >= 0 ? c.id : (item == kSmallBrownHen ? 6 : 9);
      for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("nest " + std::to_string(k));
        // Only the target nest changes: it takes the new id and loses its regular flag, and the
        // other three keep their starting values.
        EXPECT_EQ(catcher->henIds[k], k == nest ? id : c.before.ids[k]);
        EXPECT_EQ(catcher->regularHenFlags[k], k == nest ? 0 : c.before.regular[k]);
      }
    }
  }
  SetNests(kAllBig);
  // Matches the assortment rule. With every nest big no hen would help, and putting hen 11 into
  // nest 2 makes an improvement possible again.
  EXPECT_EQ(shop->CanImproveANest(), 0);
  catcher->henIds[2] = 11;
  EXPECT_EQ(shop->CanImproveANest(), 1);
}

// The descriptions a player reads when pointing at an item are spelt right.
TEST_F(Shop, DescriptionsHaveNoMisspeltWords) {
  struct Case {
    int item;
    const char16_t* wrong;
    const char16_t* right;
  };
  const Case cases[] = {
      {kExtraTime, u"Give's", u"Gives you 45 extra seconds"},
      {kLuckyClover, u"Youe", u"Your hens will more likely"},
      {kSmallDumbBells, u"Hantles", u"Dumb-bells are very good"},
      {kBigBrownHen, u"beat experts goal", u"beat experts' goal"},
      {kSmallWhiteHen, u"beat experts goal", u"beat experts' goal"},
  };
  for (const Case& c : cases) {
    const pf::Text& text = shop->items[c.item].description;
    // On failure the whole description is printed for context.
    SCOPED_TRACE(pf::text_to_utf8(text));
    // The misspelt form must be absent and the corrected phrase present.
    EXPECT_EQ(text.find(c.wrong), pf::Text::npos);
    EXPECT_NE(text.find(c.right), pf::Text::npos);
  }
}

TEST_F(Shop, EachItemTakesItsEffectAndAPriceAboveTheMoneyIsRefused) {
  struct Case {
    const char* name;
    int item;
    // Sets up a precondition, such as an existing dumb-bell factor, before the item is offered.
    std::function<void()> before;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"extra time", kExtraTime, [] {}, [] { EXPECT_EQ(catcher->extraSeconds, 45); }},
      {"cookies", kCookies, [] {}, [] { EXPECT_FLOAT_EQ(catcher->cookiesBonus, 0.2f); }},
      {"extra life", kExtraLife, [] {},
       [] {
         EXPECT_EQ(lives->lives, 4);
         EXPECT_EQ(lives->icons->count(), 4) << "its icon shows at once";
       }},
      {"clover of the level drawn when it was placed", kLuckyClover, [] {},
       [] { EXPECT_EQ(catcher->cloverLevel, shop->cloverLevel); }},
      {"small dumb-bells", kSmallDumbBells, [] {}, [] { EXPECT_FLOAT_EQ(catcher->dumbBellFactor, 1.25f); }},
      {"small dumb-bells never lower the factor", kSmallDumbBells, [] { catcher->dumbBellFactor = 1.5f; },
       [] { EXPECT_FLOAT_EQ(catcher->dumbBellFactor, 1.5f); }},
      {"big dumb-bells", kBigDumbBells, [] { catcher->dumbBellFactor = 1.5f; },
       [] { EXPECT_FLOAT_EQ(catcher->dumbBellFactor, 2.0f); }},
      {"super grain", kSuperGrain, [] {}, [] { EXPECT_EQ(catcher->grainLevel, 2); }},
      {"farmers secret grain", kSecretGrain, [] {}, [] { EXPECT_EQ(catcher->grainLevel, 3); }},
      {"a small brown hen, once", kSmallBrownHen, [] {},
       [] {
         EXPECT_EQ(catcher->henIds[1], 6);
         EXPECT_EQ(catcher->regularHenFlags[1], 0);
         EXPECT_EQ(catcher->regularHenFlags[0], 1) << "one nest only";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tries each item one coin short and then at exactly its price, so a price equal to the money
    // must be accepted.
    for (bool enough : {false, true}) {
      SCOPED_TRACE(enough ? "money equal to the price" : "one short");
      // The effects are reset on every pass so that neither an earlier case nor the refused
      // attempt leaks into the next check.
      SetNests(kNewCareer);
      catcher->dumbBellFactor = 0;
      catcher->ClearShopEffects();
      lives->SetLives(3);
      c.before();
      // Money is first set to 0 because the price is only known once the item is placed. It is
      // then set from that price.
      OfferOnly(c.item, 0);
      const int price = ShelfOf(c.item)->price;
      score->money = enough ? price : price - 1;
      // Taken after before() runs, so a refused purchase is compared against the preset factor
      // rather than against 0.
      const float factorBefore = catcher->dumbBellFactor;
      shop->Buy();
      if (enough) {
        EXPECT_EQ(score->money, 0);
        EXPECT_EQ(ShelfOf(c.item), nullptr) << "gone from the shelf";
        c.check();
      } else {
        EXPECT_EQ(score->money, price - 1);
        EXPECT_NE(ShelfOf(c.item), nullptr) << "still on the shelf";
        EXPECT_EQ(catcher->extraSeconds, 0);
        EXPECT_EQ(catcher->grainLevel, 0);
        EXPECT_EQ(catcher->cloverLevel, 0);
        EXPECT_FLOAT_EQ(catcher->cookiesBonus, 0);
        EXPECT_FLOAT_EQ(catcher->dumbBellFactor, factorBefore);
        EXPECT_EQ(lives->lives, 3);
        // The small brown hen's nest keeps its regular hen when that purchase is refused.
        EXPECT_EQ(catcher->regularHenFlags[1], 1);
      }
    }
  }
  // The boosts of one day reach the boy's speed and the eggs when the next day starts.
  catcher->dumbBellFactor = 1.5f;
  catcher->cookiesBonus = 0.2f;
  catcher->grainLevel = 1;
  catcher->ApplyShopEffects();
  // With a factor of 1.5 and a cookie bonus of 0.2 the boy's speed is expected to be 1.7.
  EXPECT_FLOAT_EQ(catcher->speed, 1.7f);
  // Grain level 1 must leave a non-empty grain string on the egg spawner.
  EXPECT_FALSE(eggSpawner->grainString.empty());
}

TEST_F(Shop, SavedShelfListsPlaceOnlyTheItemsTheGameCouldHaveSaved) {
  struct Case {
    const char* name;
    std::vector<std::string> saved;
    std::vector<int> placed;
  };
  // Only plain item numbers from 0 to 15 are placed, once each, and at most eight shelves are
  // filled. Out-of-range values, a leading space, a suffix and an overflowing number are all
  // dropped.
  const Case cases[] = {
      {"the game's own list", {"13", "0", "9", "4"}, {0, 4, 9, 13}},
      {"nine entries: the shelves fill and placing stops", {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
       {0, 1, 2, 3, 4, 5, 6, 7}},
      {"not item numbers", {"abc", "16", "-1", "", "3x", " 3", "99999999999"}, {}},
      {"duplicates once", {"5", "5", "15", "5"}, {5, 15}},
      {"an empty list: empty shelves", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frames.Begin();
    // Escape on frame 3 ends the visit, and Run then returns 0.
    frames.At(3).tap(pf::VK_ESCAPE);
    EXPECT_EQ(shop->Run(ListOf(c.saved)), 0);
    EXPECT_EQ(ShelfItems(), c.placed);
  }
}

TEST_F(Shop, ShelvesLeftAtTheShopComeBackThroughTheProfile) {
  ASSERT_EQ(profile->NewPlayer(u"Shopper"), 1);
  SetNests(kNewCareer);
  // The seed makes the assortment drawn for the new player reproducible.
  pf::seed_random(7);
  frames.Begin();
  frames.At(3).tap(pf::VK_ESCAPE);
  // With no saved list, a fresh assortment is drawn.
  shop->Run(nullptr);
  const std::vector<int> left = ShelfItems();
  // At least four items, as the assortment rule guarantees when hens are offered.
  ASSERT_GE(left.size(), 4u);
  // The career writes the items still on the shelves, in shelf order, into the profile.
  profile->zawartoscKurnika->clear();
  for (const TPozycjaPolki& s : shop->shelves) {
    if (s.occupied) profile->zawartoscKurnika->add_last(pf::int_to_text(s.item));
  }
  ASSERT_EQ(profile->SaveProfile(), 1);
  // Emptied so that only LoadProfile can refill the list before the next visit.
  profile->zawartoscKurnika->clear();
  ASSERT_EQ(profile->LoadProfile(u"Shopper"), 1);
  frames.Begin();
  frames.At(3).tap(pf::VK_ESCAPE);
  // The reloaded list goes back into Run, and it must restore the same items.
  shop->Run(profile->zawartoscKurnika);
  EXPECT_EQ(ShelfItems(), left);
}

TEST_F(Shop, EscapeAndNextGoOnWhileTheMenuButtonEndsTheCareer) {
  struct Case {
    const char* name;
    int x, y;   // where the pointer clicks; (0, 0) for Escape
    int clicked;
  };
  const Case cases[] = {
      {"escape", 0, 0, 0},
      {"the next button", 730, 566, 0},
      {"the menu button", 50, 566, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each exit route starts with the menu flag clear, plenty of money and an empty sound log.
    menuButton->clicked = 0;
    score->money = 100000;
    pf::headless::clear_sound_log();
    frames.Begin();
    if (c.x == 0) {
      frames.At(5).tap(pf::VK_ESCAPE);
    } else {
      // The pointer moves on frame 4 and clicks on frame 5, so it is already over the button when
      // the press lands.
      frames.At(4).move(c.x, c.y);
      frames.At(5).click(1);
    }
    EXPECT_EQ(shop->Run(nullptr), 0);
    // Whichever way out is taken, the visit must end within eight frames.
    EXPECT_LE(frames.Frames(), 8);
    EXPECT_EQ(menuButton->clicked, c.clicked);
    EXPECT_EQ(score->money, 100000) << "leaving buys nothing";
    // Leaving the shop leaves the score's pulse alpha at 0.8.
    EXPECT_FLOAT_EQ(score->pulseAlpha, 0.8f);
    int plays = 0, stops = 0;
    for (const pf::headless::SoundEvent& e : pf::headless::sound_log()) {
      // Only the shop music is counted, and other sounds are ignored.
      if (e.path != "sfx/inne/sklep.ogg") continue;
      plays += e.what == "play";
      stops += e.what == "stop";
      if (e.what == "volume") {
        // The music plays at 0.6 scaled by the 0.5 volume set in the constructor, which gives 0.3.
        EXPECT_NEAR(e.volume, 0.6 * 0.5, 1e-6);
      }
    }
    // Each visit must start the music once and stop it once.
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(stops, 1);
  }
}

TEST_F(Shop, AVisitWithTheMouseShowsTheHintDescribesAnItemAndBuysIt) {
  // Day 3 is a day with a hint, shown while nothing is hovered.
  careerProgress->day = 3;
  score->money = 3000;
  score->total = 12345;
  // A dumb-bell factor above zero gives the row of owned boosts an entry before the grain is
  // bought.
  catcher->dumbBellFactor = 1.25f;
  std::vector<int> descriptionPixels;   // lit pixels of the description text area, by frame
  // Counts near-white pixels, with a tolerance of 30, in the box where the hint and the
  // descriptions are drawn.
  auto textArea = [] { return test::count_canvas_pixels(208, 414, 400, 50, {255, 255, 255, 255}, 30); };
  pf::PixmapRef beforeBuying, afterBuying;
  frames.Begin();
  // Runs after each flip. It records the text area and schedules input for later frames from
  // inside the visit.
  frames.OnFlip([&](int frame) {
    descriptionPixels.push_back(textArea());
    if (frame == 6) beforeBuying = pf::headless::canvas();
    if (frame == 10) afterBuying = pf::headless::canvas();
    if (frame == 2) {
      pf::headless::save_screenshot(shots + "shop-hint.png");
      // Point at the grain, then click it.
      PointAt(frames.At(4), kGrain);
    }
    if (frame == 6) {
      pf::headless::save_screenshot(shots + "shop-description.png");
      // Clicks on frame 8 while the pointer still rests on the grain.
      frames.At(8).click(1);
    }
    if (frame == 10) {
      pf::headless::save_screenshot(shots + "shop-bought.png");
      // Moving the pointer away from the shelves leaves nothing hovered, so no description is
      // drawn.
      frames.At(11).move(400, 150);
    }
    if (frame == 12) {
      // A minute after the visit began the hint has gone.
      pf::headless::set_clock(pf::elapsed_millis() + 61000);
    }
    if (frame == 15) frames.At(16).tap(pf::VK_ESCAPE);
  });
  EXPECT_EQ(shop->Run(ListOf({"13", "0", "4", "9", "2", "14"})), 0);
  // Removes the callback so it cannot fire during later runs.
  frames.OnFlip(nullptr);
  EXPECT_EQ(catcher->grainLevel, 1);
  // Money falls from 3000 to 2000, the grain's price.
  EXPECT_EQ(score->money, 2000);
  EXPECT_EQ(ShelfOf(kGrain), nullptr);
  ASSERT_GE(descriptionPixels.size(), 16u);
  EXPECT_GT(descriptionPixels[2], 100) << "the day-3 hint with nothing hovered";
  EXPECT_GT(descriptionPixels[6], 100) << "the hovered item's description";
  // By then the pointer hovers nothing and the hint's minute is over, so the text area must be
  // empty.
  EXPECT_EQ(descriptionPixels[14], 0) << "the hint lasts the first minute only";
  // The grain joins the dumb-bells in the row of owned boosts, one frame further right.
  const int step = pf::image_width(shop->effectsFrame) - 10;
  int changed = 0, dumbBellsChanged = 0;
  for (int y = 20; y < 100; ++y) {
    for (int x = 90; x < 90 + 2 * step; ++x) {
      const bool differs = !(test::pixel_at(beforeBuying, x, y) == test::pixel_at(afterBuying, x, y));
      if (x < 90 + step - 10) dumbBellsChanged += differs;
      else changed += differs;
    }
  }
  EXPECT_GT(changed, 500);
  EXPECT_EQ(dumbBellsChanged, 0);
}
