// What a dropped egg leaves on the floor: the effect of each kind with its place, motion
// and sound; how long each lives; the cells and rotations that wrap; the chick hatching,
// walking off and facing the way it walks; and several effects ending in one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/roles.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/maths.h"
#include "support/headless_game.h"

namespace {

class BreakEffectTest : public testing::Test {
 protected:
  BreakEffectTest() : game(test::kGraphics) {
    eggKinds->Load();
    effectImages->Load();
    henHouseSounds->Load();
    soundVol = 0.5f;
    breakEffectList->clear();
  }
  ~BreakEffectTest() override { breakEffectList->clear(); }

  // A dropped egg of that kind where TEgg::Remove sees it.
  static TEgg Egg(int kind, float x, float y, float frame = 3.0f, float rot = 90.0f) {
    TEgg egg;
    egg.kind = kind;
    egg.x = x;
    egg.y = y;
    egg.frame = frame;
    egg.rot = rot;
    egg.image = eggKinds->images[kind];
    return egg;
  }
  static TBreakEffectRef Last() { return breakEffectList->value_at(breakEffectList->count() - 1); }
  static bool Alive(const TBreakEffectRef& e) {
    for (const TBreakEffectRef& x : *breakEffectList)
      if (x == e) return true;
    return false;
  }
  // A seed for which the next random_int(1, 3) is 1 (hatch) or not (splat).
  static int SeedFor(bool hatch) {
    for (int seed = 1;; ++seed) {
      pf::seed_random(seed);
      if ((pf::random_int(1, 3) == 1) == hatch) return seed;
    }
  }
  static std::string PlayedSounds() {
    std::string played;
    for (const pf::headless::SoundEvent& e : pf::headless::sound_log())
      if (e.what == "play") played += (played.empty() ? "" : " ") + e.path;
    return played;
  }
  // Frames of UpdateAll until the effect has left the list (0 when it never does).
  static int FramesUntilRemoved(const TBreakEffectRef& e, int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
      breakEffects->UpdateAll();
      if (!Alive(e)) return n;
    }
    return 0;
  }

  test::HeadlessGame game;
};

TEST_F(BreakEffectTest, EachKindLeavesItsEffect) {
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures are needed";
  const std::string eggFall = "sfx/kurnik/upadek-jaja";
  const std::string stoneFall = "sfx/kurnik/upadek-kamienia";
  enum Image { kEggImage = -1 };
  struct Case {
    const char* name;
    int kind;
    float eggX, eggY;
    int seedHatch;   // 1: the draw hatches a chick, 0: it does not
    int type;
    int image;       // effectImages index, or the egg's own picture
    float x, y, vx, vy, df, f;
    const std::string* sound;
  };
  const Case cases[] = {
      {"small egg splat, left", 0, 300.7f, 495.5f, 0, 3, 1, 286, 495, 0, 0, 0.5f, 1, &eggFall},
      {"big egg splat, right", 1, 500.2f, 497.0f, 0, 3, 1, 486, 503, 0, 0, 0.5f, 1, &eggFall},
      {"splat at 400 stays up", 2, 400.9f, 496.0f, 0, 3, 1, 386, 496, 0, 0, 0.5f, 1, &eggFall},
      {"splat at 401 is lower", 3, 401.0f, 496.0f, 0, 3, 1, 387, 502, 0, 0, 0.5f, 1, &eggFall},
      {"gold egg hatches, left", 5, 300.7f, 495.5f, 1, 0, 5, 300, 485, 0, 0, 0, 1, &eggFall},
      {"gold egg hatches, right", 6, 500.2f, 497.0f, 1, 0, 5, 518, 487, 0, 0.35f, 0, 1, &eggFall},
      {"easter egg never hatches", 4, 300.0f, 495.0f, 1, 3, 2, 286, 495, 0, 0, 0.5f, 1, &eggFall},
      {"easter egg, right", 4, 600.0f, 495.0f, 1, 3, 2, 586, 501, 0, 0, 0.5f, 1, &eggFall},
      {"broken egg", 7, 300.0f, 495.0f, 1, 4, 3, 286, 495, 0, 0, 0.5f, 1, &eggFall},
      {"broken egg, right", 7, 450.0f, 495.0f, 0, 4, 3, 436, 501, 0, 0, 0.5f, 1, &eggFall},
      {"stone at 400 rolls right", 8, 400.0f, 495.5f, 0, 1, kEggImage, 401, 501.5f, 0.5f, 0, 0.25f, 4, &stoneFall},
      {"stone at 400.5 rolls left", 8, 400.5f, 495.5f, 0, 1, kEggImage, 398.5f, 507.5f, -0.5f, 0, -0.25f, 4, &stoneFall},
      {"cash, left", 9, 250.0f, 496.0f, 0, 2, kEggImage, 250, 504, 0.5f, 0, 5, 90, &stoneFall},
      {"diamond, right", 10, 550.0f, 496.0f, 0, 2, kEggImage, 550, 510, -0.5f, 0, -5, 90, &stoneFall},
      {"speed up, left", 11, 200.0f, 496.0f, 1, 2, kEggImage, 200, 504, 0.5f, 0, 5, 90, &stoneFall},
      {"slow down, right", 12, 700.0f, 496.0f, 1, 2, kEggImage, 700, 510, -0.5f, 0, -5, 90, &stoneFall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    breakEffectList->clear();
    pf::headless::clear_sound_log();
    pf::seed_random(SeedFor(c.seedHatch == 1));
    TEgg egg = Egg(c.kind, c.eggX, c.eggY);
    breakEffects->AddForEgg(&egg);
    ASSERT_EQ(breakEffectList->count(), 1);
    const TBreakEffectRef e = Last();
    EXPECT_EQ(e->type, c.type);
    if (c.image == kEggImage) {
      EXPECT_EQ(e->image, egg.image);
    } else {
      EXPECT_EQ(e->image, effectImages->images[c.image]);
    }
    EXPECT_FLOAT_EQ(e->x, c.x);
    EXPECT_FLOAT_EQ(e->y, c.y);
    EXPECT_FLOAT_EQ(e->vy, c.vy);
    EXPECT_FLOAT_EQ(e->f, c.f);
    EXPECT_FLOAT_EQ(e->alpha, 1);
    if (c.type == 0) {
      // The chick's speed is drawn at random; its cells follow it.
      const float speed = std::fabs(e->vx);
      EXPECT_GE(speed, 0.7f);
      EXPECT_LE(speed, 1.1f);
      EXPECT_EQ(e->vx > 0, c.eggX > 400) << "a chick walks away from the middle";
      EXPECT_FLOAT_EQ(e->scale, c.eggX > 400 ? -1.0f : 1.0f);
      EXPECT_NEAR(e->df, speed - 0.2, 1e-6);
      EXPECT_EQ(e->hatching, 1);
    } else {
      EXPECT_FLOAT_EQ(e->vx, c.vx);
      EXPECT_FLOAT_EQ(e->df, c.df);
    }
    if (c.type == 1 || c.type == 2) {
      EXPECT_FLOAT_EQ(e->scale, 1);
      EXPECT_FLOAT_EQ(e->alphaStep, -0.02f);
      EXPECT_FLOAT_EQ(e->scaleStep, -0.005f);
    }
    const std::string played = PlayedSounds();
    EXPECT_TRUE(played == *c.sound + "1.ogg" || played == *c.sound + "2.ogg" || played == *c.sound + "3.ogg")
        << played;
  }
}

TEST_F(BreakEffectTest, BothFallSoundsOfEachGroupAreHeardAndSilentBelowTheThreshold) {
  if (!game.has_assets()) GTEST_SKIP() << "the generated sounds are needed";
  std::vector<std::string> heard;
  pf::seed_random(7);
  for (int i = 0; i < 40; ++i) {
    pf::headless::clear_sound_log();
    TEgg egg = Egg(i % 2 ? 8 : 0, 300, 495);
    breakEffects->AddForEgg(&egg);
    heard.push_back(PlayedSounds());
  }
  for (const char* path : {"sfx/kurnik/upadek-jaja1.ogg", "sfx/kurnik/upadek-jaja2.ogg",
                           "sfx/kurnik/upadek-kamienia2.ogg", "sfx/kurnik/upadek-kamienia3.ogg"})
    EXPECT_NE(std::find(heard.begin(), heard.end(), path), heard.end()) << path;
  soundVol = 0.09f;
  pf::headless::clear_sound_log();
  TEgg egg = Egg(0, 300, 495);
  breakEffects->AddForEgg(&egg);
  EXPECT_EQ(PlayedSounds(), "");
  EXPECT_EQ(breakEffectList->count(), 41) << "the effect comes all the same";
}

TEST_F(BreakEffectTest, OneGoodEggInThreeHatches) {
  pf::seed_random(12345);
  int chicks = 0;
  const int drops = 900;
  for (int i = 0; i < drops; ++i) {
    TEgg egg = Egg(i % 7 == 4 ? 0 : i % 7, 300, 495);
    breakEffects->AddForEgg(&egg);
    chicks += Last()->type == TBreakEffect::kChick ? 1 : 0;
  }
  EXPECT_GT(chicks, drops / 4);
  EXPECT_LT(chicks, drops * 5 / 12);
}

TEST_F(BreakEffectTest, Lifetimes) {
  struct Case {
    const char* name;
    int kind;
    float x;
    int minFrames, maxFrames;
    float lastF;   // f at the last drawing (cell + 1), or 0 when not checked
  };
  const Case cases[] = {
      {"splat: 40 frames, last cell 19", 0, 300, 40, 40, 20},
      {"easter splat on the right", 4, 600, 40, 40, 20},
      {"broken-egg splat: 22 frames, cell 11", 7, 300, 22, 22, 12},
      {"stone: until faded", 8, 300, 49, 51, 0},
      {"bonus: until faded", 10, 600, 49, 51, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    breakEffectList->clear();
    pf::seed_random(SeedFor(false));
    TEgg egg = Egg(c.kind, c.x, 495);
    breakEffects->AddForEgg(&egg);
    const TBreakEffectRef e = Last();
    const int frames = FramesUntilRemoved(e);
    EXPECT_GE(frames, c.minFrames);
    EXPECT_LE(frames, c.maxFrames);
    if (c.lastF > 0) {
      EXPECT_FLOAT_EQ(e->f, c.lastF);
    }
    if (c.kind >= 8) {
      EXPECT_LE(e->alpha, 0);
      EXPECT_NEAR(e->scale, 0.75, 0.01) << "it shrinks as it fades";
      EXPECT_NEAR(e->x - egg.x, (c.x > 400 ? -1 : 1) * 0.5 * frames + (c.kind == 8 ? (c.x > 400 ? -2 : 1) : 0), 0.01)
          << "it rolls towards the middle";
    }
  }
}

TEST_F(BreakEffectTest, StoneCellsAndBonusTurnsWrap) {
  struct Case {
    const char* name;
    int kind;
    float eggX;
    float start;      // egg frame (stone) or rot (bonus)
    std::vector<float> f;   // f after each update
  };
  const Case cases[] = {
      // Left: cells count up and go from the last (f 12.x) back to the first.
      {"stone, left", 8, 300, 11.5f, {12.75f, 1, 1.25f}},
      // Right: cells count down and wrap from cell 0 to cell 11.
      {"stone, right", 8, 500, 0.25f, {1, 12, 11.75f}},
      {"bonus turning right wraps at 360", 9, 300, 350, {355, 0, 5}},
      {"bonus turning left wraps at 0", 11, 500, 10, {5, 360, 355}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    breakEffectList->clear();
    TEgg egg = Egg(c.kind, c.eggX, 495, c.start, c.start);
    breakEffects->AddForEgg(&egg);
    const TBreakEffectRef e = Last();
    for (size_t i = 0; i < c.f.size(); ++i) {
      breakEffects->UpdateAll();
      EXPECT_FLOAT_EQ(e->f, c.f[i]) << "update " << i + 1;
    }
  }
}

TEST_F(BreakEffectTest, ChickHatchesInPlaceThenWalksOff) {
  struct Case {
    const char* name;
    int x;
    bool right;
  };
  for (const Case& c : {Case{"left half", 300, false}, Case{"right half", 560, true}}) {
    SCOPED_TRACE(c.name);
    breakEffectList->clear();
    pf::seed_random(99);
    const TBreakEffectRef e = std::make_shared<TBreakEffect>();
    breakEffects->StartHatch(e, c.x, 495);
    breakEffectList->add_last(e);
    const float x0 = e->x, y0 = e->y;
    const float speed = std::fabs(e->vx);
    // It stands while it hatches: until f passes 12, which takes 12 / df frames.
    int frames = 0;
    while (e->hatching) {
      breakEffects->UpdateAll();
      ++frames;
      ASSERT_LT(frames, 100);
      if (e->hatching) {
        EXPECT_FLOAT_EQ(e->x, x0);
        EXPECT_FLOAT_EQ(e->y, y0);
        EXPECT_EQ(e->image, effectImages->images[5]);
      }
    }
    EXPECT_EQ(frames, int(std::floor(12 / e->df)) + 1);
    EXPECT_EQ(e->image, effectImages->images[0]) << "then the walking strip";
    EXPECT_FLOAT_EQ(e->f, 1);
    // Then it walks: left chicks to the left edge, fading near it; right chicks right and down.
    float lastX = e->x, lastY = e->y;
    while (Alive(e)) {
      breakEffects->UpdateAll();
      ++frames;
      ASSERT_LT(frames, 3000);
      EXPECT_NEAR(e->x - lastX, c.right ? speed : -speed, 1e-3);
      EXPECT_NEAR(e->y - lastY, c.right ? 0.35 : 0, 1e-3);
      EXPECT_LE(pf::floor_double(e->f), 12) << "the walk cycle starts over after cell 11";
      if (Alive(e)) {
        if (c.right) {
          EXPECT_LE(e->y, 600);
        } else {
          EXPECT_GE(e->x, 146);
        }
      }
      if (e->x >= 160) {
        EXPECT_FLOAT_EQ(e->alpha, 1);
      } else {
        EXPECT_LT(e->alpha, 1);
      }
      lastX = e->x;
      lastY = e->y;
    }
    if (c.right) {
      EXPECT_GT(e->y, 600);
    } else {
      EXPECT_LT(e->x, 146);
      EXPECT_LT(e->alpha, 1) << "it faded near the edge";
    }
  }
}

TEST_F(BreakEffectTest, ChickFacesTheWayItWalks) {
  if (!game.has_assets()) GTEST_SKIP() << "the generated pictures are needed";
  // Drawn alone over a plain floor (without its shadow), the chick's pixels lie where the
  // mirroring puts them: the walking strip faces left and the hatching one right, and a
  // chick is mirrored about its place so that it faces the way it will walk.
  const test::Rgba floor{0, 0, 255, 255};
  struct Case {
    const char* name;
    int x;
    int hatching;
    int left, right;   // the span of its pixels, relative to its x
  };
  const Case cases[] = {
      {"walking, left half", 300, 0, -23, 9},
      {"walking, right half", 560, 0, -32, 0},
      {"hatching, left half", 300, 1, -14, 15},
      {"hatching, right half", 560, 1, -32, -3},
  };
  const pf::ImageRef shadow = effectImages->images[4];
  effectImages->images[4] = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TBreakEffectRef e = std::make_shared<TBreakEffect>();
    breakEffects->StartHatch(e, c.x, 480);
    if (!c.hatching) {
      e->hatching = 0;
      e->image = effectImages->images[0];
    }
    e->f = 3;
    pf::set_clear_color(floor.r, floor.g, floor.b);
    pf::clear_screen();
    breakEffects->DrawEffect(e);
    const int x = int(e->x), top = int(e->y) - 20;
    const int w = c.right - c.left;
    const int inside = w * 70 - test::count_canvas_pixels(x + c.left, top, w, 70, floor, 8);
    EXPECT_GT(inside, 60) << "the chick is drawn there";
    const int outside = 2 * 30 * 70 - test::count_canvas_pixels(x + c.left - 30, top, 30, 70, floor, 8) -
                        test::count_canvas_pixels(x + c.right, top, 30, 70, floor, 8);
    EXPECT_EQ(outside, 0) << "and nothing of it beside that span";
  }
  effectImages->images[4] = shadow;
  pf::set_transform(0, 1, 1);
}

TEST_F(BreakEffectTest, EffectsEndingInTheSameFrameSkipNothing) {
  // Splats a, b and d end in the next update; c and e go on. Every one is updated once.
  const float before[5] = {20.5f, 20.5f, 5, 20.5f, 7};
  std::vector<TBreakEffectRef> effects;
  for (float f : before) {
    const TBreakEffectRef e = std::make_shared<TBreakEffect>();
    breakEffects->StartSplat(e, 1, 300, 495, -14, 6);
    e->f = f;
    breakEffectList->add_last(e);
    effects.push_back(e);
  }
  breakEffects->UpdateAll();
  ASSERT_EQ(breakEffectList->count(), 2);
  EXPECT_EQ(breakEffectList->value_at(0), effects[2]);
  EXPECT_EQ(breakEffectList->value_at(1), effects[4]);
  const float after[5] = {20, 20, 5.5f, 20, 7.5f};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(effects[size_t(i)]->f, after[i]) << "effect " << i;
}

}  // namespace
