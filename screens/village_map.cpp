/*
 * Shows the career map before each competition day: the tiled map, the route walked so far, the
 * day's village highlighted and named, smoking chimneys, drifting clouds and the competition
 * number. ShowCareerMap runs the frame loop, calling PrepareDay first because the highlight and
 * the village name need dayPicture, then draws everything through DrawMapScene each frame. The day
 * is dayIndex, clamped by CompetitionNumber and mapped to a village by VillageIndex; dots of
 * earlier route segments are drawn whole, while the current segment's dots appear one by one from
 * per-dot frame counters. Leaving either crossfades into the henhouse or flags the menu button.
 */
#include "screens/village_map.h"

#include "common/close_request.h"
#include "common/cursor.h"
#include "common/effect_sound.h"
#include "common/fonts.h"
#include "common/menu_button.h"
#include "common/options_file.h"
#include "game/career_progress.h"
#include "game/classic_levels.h"
#include "game/hen_house_background.h"
#include "game/level_goals.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"

// Starts null; DrawMapScene and ShowCareerMap dereference it, so it must be set before either
// runs.
TVillageMap* villageMap = nullptr;

namespace {

// The villages in the order the competitions visit them.
const char16_t* const kVillageNames[TVillageMap::kVillages] = {
    u"Smallville",   u"Eggville",  u"Farmville",      u"Bloomville", u"Gardenville",
    u"Chickenville", u"Sunflowerville", u"Potville",  u"Silverville", u"Bestville",
    u"Huntville",    u"Roseville", u"Grassville",     u"Henville",   u"Playville",
    u"Catville",     u"Dogville",  u"Birdville",      u"Danville",   u"Pellanstown",
};

// Top-left corner of each village's highlighted picture, by village.
const TPodswietlenie kMarkers[TVillageMap::kVillages] = {
    {64, 58},   {162, 129}, {305, 136}, {530, 100}, {684, 163},   // Smallville to Gardenville
    {508, 214}, {213, 191}, {15, 199},  {30, 275},  {41, 316},    // Chickenville to Bestville
    {0, 414},   {192, 394}, {302, 355}, {363, 434}, {610, 444},   // Huntville to Playville
    {557, 366}, {674, 335}, {622, 300}, {380, 286}, {148, 259},   // Catville to Pellanstown
};

// The chimney tops of the map picture.
struct ChimneyTop {
  int x, y;
};
const ChimneyTop kChimneyTops[TVillageMap::kChimneys] = {
    {103, 81},  {216, 144}, {378, 158}, {327, 154}, {578, 133}, {608, 124}, {716, 203}, {728, 178},
    {549, 230}, {588, 244}, {279, 213}, {234, 232}, {57, 255},  {87, 216},  {99, 296},  {94, 365},
    {35, 453},  {226, 417}, {342, 378}, {391, 455}, {439, 459}, {639, 467}, {697, 469}, {678, 498},
    {650, 398}, {603, 389}, {721, 362}, {763, 375}, {655, 323}, {432, 303}, {219, 288}, {173, 310},
};

// The route's segments: the dots walked from the previous village to village `segment`.
constexpr int kMostDots = 7;
struct RouteSegment {
  int segment;
  int dots;
  int xy[kMostDots][2];
};
// ReadRoute flattens these points in this order, and the order within a segment sets when each dot
// appears.
const RouteSegment kRoute[] = {
    {1, 2, {{150, 124}, {173, 142}}},
    {2, 4, {{247, 171}, {275, 180}, {303, 183}, {329, 180}}},
    {3, 5, {{412, 163}, {441, 155}, {471, 151}, {499, 149}, {526, 149}}},
    {4, 5, {{603, 149}, {629, 156}, {657, 159}, {681, 167}, {701, 181}}},
    {5, 5, {{724, 238}, {698, 252}, {667, 256}, {637, 259}, {607, 258}}},
    {6, 7, {{504, 247}, {474, 247}, {444, 244}, {413, 240}, {381, 245}, {350, 246}, {322, 240}}},
    {7, 4, {{223, 218}, {191, 213}, {158, 213}, {125, 216}}},
    {8, 1, {{61, 277}}},
    {9, 1, {{94, 335}}},
    {10, 2, {{65, 415}, {42, 429}}},
    {11, 4, {{100, 468}, {129, 465}, {157, 458}, {185, 450}}},
    {12, 2, {{276, 422}, {305, 411}}},
    {13, 2, {{411, 404}, {430, 428}}},
    {14, 4, {{512, 483}, {545, 488}, {579, 491}, {611, 501}}},
    {15, 2, {{667, 452}, {650, 433}}},
    {16, 2, {{671, 406}, {698, 402}}},
    {17, 2, {{740, 360}, {717, 342}}},
    {18, 6, {{612, 324}, {584, 323}, {554, 320}, {526, 313}, {496, 312}, {467, 317}}},
    {19, 3, {{381, 327}, {349, 320}, {316, 314}}},
};

// A new segment's dots appear one after another: the first after kFirstDotFrames frames
// of the screen, each next one kDotGapFrames later, each fading in by kDotFadeStep a frame.
constexpr int kFirstDotFrames = 30;
constexpr int kDotGapFrames = 15;
constexpr float kDotFadeStep = 0.05f;
// Starting from 0 and rising 0.05 a frame, a dot passes 0.5 after about ten frames.
constexpr float kTickUntilAlpha = 0.5f;   // a dot ticks while it is this faint

// Width of one frame of the digit strip, used both to cut the strip and to space two-digit
// numbers.
constexpr int kDigitWidth = 20;
// Stage 0 shows the map, stage 1 adds the goals board, and reaching 2 leaves.
constexpr int kMenuKeyStage = 2;   // the stage that leaves the map

void FlipFrame() {
  pf::flip_frame(-1);
  EndOnCloseRequest();
}

// Everything the map shows under the board, at the map's alpha.
void DrawMapScene(float alpha) {
  // Drawn back to front: map, route and name, then the highlight, chimney smoke, clouds over them
  // and the day number on top. Clouds move here too, so they keep drifting during the crossfade.
  villageMap->DrawMap(alpha);
  villageMap->DrawHighlight(alpha);
  villageMap->DrawChimneys(alpha);
  villageMap->MoveClouds();
  villageMap->DrawClouds(alpha);
  villageMap->DrawDayNumber(alpha);
}

void DrawPrompt() {
  const pf::Text prompt = u"Click mouse or press any key.";
  // Drawn twice: a half-alpha black copy one pixel right and down as a shadow, then the white
  // text.
  pf::set_image_font(font14);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_transform(0, 1, 1);
  pf::set_alpha(0.5);
  pf::set_color(0, 0, 0);
  pf::draw_text(prompt, 305, 561);
  pf::set_alpha(0.9);
  pf::set_color(255, 255, 255);
  pf::draw_text(prompt, 304, 560);
}

// The loading picture on two frames while the henhouse music of the day is loaded.
void FlashLoadingPicture() {
  // The mid handle puts the picture's centre at 400, 300.
  pf::ImageRef loading = pf::load_image(u"gfx/inne/loading2.png", pf::IMG_AUTO);
  pf::mid_handle_image(loading);
  for (int k = 0; k < 2; ++k) {
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(1);
    pf::set_transform(0, 1, 1);
    pf::set_color(255, 255, 255);
    pf::draw_image(loading, 400, 300, 0);
    FlipFrame();
  }
}

// The map fades out while the henhouse fades in, about 21 frames.
void CrossFadeToHenHouse() {
  float mapAlpha = 1;
  float henHouseAlpha = 0;
  pf::set_clear_color(0, 0, 0);
  // Runs until the map alpha is below 0 and the henhouse alpha has reached 1; at 0.05 a frame each
  // takes about 20 to 21 frames.
  while (mapAlpha >= 0 || henHouseAlpha < 1) {
    pf::clear_screen();
    DrawMapScene(mapAlpha);
    mapAlpha -= 0.05f;
    henHouseBackground->Draw(henHouseAlpha);
    henHouseAlpha += 0.05f;
    FlipFrame();
  }
}

}  // namespace

TVillageMap::TVillageMap() {
  ReadRoute();
  ReadMarkers();
  ReadChimneys();
  ReadNames();
  // dayIndex 0 is competition 1, in the first village.
  dayIndex = 0;
}

void TVillageMap::ReadNames() {
  for (int i = 0; i < kVillages; ++i) villageNames[i] = kVillageNames[i];
}

void TVillageMap::ReadMarkers() {
  for (int i = 0; i < kVillages; ++i) markers[i] = kMarkers[i];
}

void TVillageMap::ReadChimneys() {
  for (int i = 0; i < kChimneys; ++i) {
    // Each chimney is reset to a default TKomin, so none smokes until LightChimneys.
    chimneys[i] = TKomin{};
    chimneys[i].x = kChimneyTops[i].x;
    chimneys[i].y = kChimneyTops[i].y;
  }
}

void TVillageMap::ReadRoute() {
  route.clear();
  // Each dot keeps its segment number; DrawRoute and AnimateRoute choose dots by comparing it with
  // the village index.
  for (const RouteSegment& s : kRoute) {
    for (int k = 0; k < s.dots; ++k) {
      TRoutePoint p;
      p.x = s.xy[k][0];
      p.y = s.xy[k][1];
      p.segment = s.segment;
      route.push_back(p);
    }
  }
}

void TVillageMap::LoadImages() {
  background = LoadTiledBackground(u"gfx/backgrounds/", u"mapa", u"jpg", 0);
  dotImage = pf::load_image(u"gfx/mapa/punkt.png", pf::IMG_AUTO);
  // Dots are centred on their route points.
  pf::mid_handle_image(dotImage);
  dayLabel = pf::load_image(u"gfx/mapa/level-m.png", pf::IMG_AUTO);
  digits = pf::load_anim_image(u"gfx/inne/cyfry-male.png", kDigitWidth, 26, 0, 10, pf::IMG_AUTO);
  for (int n = 0; n < kCloudImages; ++n) {
    cloudImages[n] = pf::load_image(u"gfx/mapa/chmura" + pf::int_to_text(n + 1) + u".png", pf::IMG_AUTO);
  }
  smoke = pf::load_anim_image(u"gfx/mapa/dym-test.png", 32, 32, 0, kSmokeFrames, pf::IMG_AUTO);
}

// Releases the map, the dot and the clouds; dayLabel, digits and smoke stay loaded.
void TVillageMap::UnloadImages() {
  background = nullptr;
  dotImage = nullptr;
  for (pf::ImageRef& image : cloudImages) image = nullptr;
}

void TVillageMap::LoadSounds() {
  music = pf::load_sound(u"sfx/mapa/muzyczka.ogg", true);
  tickSound = pf::load_sound(u"sfx/mapa/mapa-pik.ogg", false);
}

void TVillageMap::PlayMusic() {
  // Does not restart the map music while it still plays.
  if (mapMusicChannel && pf::channel_playing(mapMusicChannel)) return;
  mapMusicChannel = pf::play_sound(music);
  pf::set_channel_volume(mapMusicChannel, 0.7f * musicVol);
}

void TVillageMap::PlayTick() {
  // A new tick waits until the previous one ends, so several fading dots do not stack their ticks.
  if (tickChannel && pf::channel_playing(tickChannel)) return;
  PlayEffect(tickChannel, tickSound, 0.2f, 1.3);
}

void TVillageMap::StopSounds() {
  pf::stop_channel(mapMusicChannel);
  if (tickChannel) pf::stop_channel(tickChannel);
}

void TVillageMap::LightChimneys() {
  // All are cleared first, then kLitChimneys random picks light chimneys; the same chimney can be
  // picked twice, so fewer may smoke.
  for (TKomin& c : chimneys) c.smoking = 0;
  for (int n = 0; n < kLitChimneys; ++n) {
    TKomin& c = chimneys[pf::random_int(0, kChimneys - 1)];
    c.smoking = 1;
    // Each lit chimney starts at a random whole smoke frame, so their puffs are out of step.
    c.smokePhase = static_cast<float>(pf::random_int(0, kSmokeFrames - 1));
  }
}

void TVillageMap::NewCloud(int i) {
  if (i < 0 || i >= kClouds) return;
  TChmura& cloud = clouds[i];
  cloud = TChmura{};
  // Clouds start anywhere in the 800 by 600 area and all drift right and down at 0.4 a frame each
  // way.
  cloud.x = static_cast<float>(pf::random_int(0, 800));
  cloud.y = static_cast<float>(pf::random_int(0, 600));
  cloud.xSpeed = 0.4f;
  cloud.ySpeed = 0.4f;
}

void TVillageMap::PrepareDay() {
  // Village index 0 loads d-1.png, so the pictures are numbered from 1.
  dayPicture = pf::load_image(u"gfx/mapa/d-" + pf::int_to_text(VillageIndex() + 1) + u".png", pf::IMG_AUTO);
  LightChimneys();
  for (int i = 0; i < kClouds; ++i) NewCloud(i);
}

// Wraps after kVillages competitions: competition kVillages + 1 gives index 0 again.
int TVillageMap::VillageIndex() const { return (CompetitionNumber() - 1) % kVillages; }

// Clamps dayIndex: below 0 gives 1, kCompetitions or more gives kCompetitions, otherwise dayIndex
// + 1.
int TVillageMap::CompetitionNumber() const {
  if (dayIndex < 0) return 1;
  if (dayIndex >= kCompetitions) return kCompetitions;
  return dayIndex + 1;
}

void TVillageMap::DrawMap(float a) {
  pf::set_color(255, 255, 255);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(a);
  pf::set_transform(0, 1, 1);
  DrawTiledBackground(background, 0, 0);
  DrawRoute(a);
  AnimateRoute(a);
  DrawVillageName(a);
}

void TVillageMap::DrawRoute(float a) {
  const int i = VillageIndex();
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(0.9f * a);
  pf::set_transform(0, 1, 1);
  for (const TRoutePoint& p : route) {
    // Segments below the current village index are already walked: at index 3, segments 1 and 2
    // are drawn whole and AnimateRoute shows segment 3. No segment 0 exists, so at index 0 no dots
    // show.
    if (p.segment < i) pf::draw_image(dotImage, p.x, p.y, 0);
  }
}

void TVillageMap::AnimateRoute(float a) {
  const int i = VillageIndex();
  // k counts this segment's dots in route order, giving each its own start time.
  int k = 0;
  for (TRoutePoint& p : route) {
    if (p.segment != i) continue;
    // Dot k shows once its counter passes 30 + 15k: in segment 6 the first dot waits for 30, the
    // seventh for 120.
    if (p.ticks > kFirstDotFrames + kDotGapFrames * k) {
      // Held at 1, so a dot shown long ago still fades with the map.
      p.alpha += kDotFadeStep;
      if (p.alpha > 1) p.alpha = 1;
      p.scale = 1;
      pf::set_blend(pf::BLEND_ALPHA);
      pf::set_alpha(p.alpha * a);
      pf::set_transform(0, p.scale, p.scale);
      pf::draw_image(dotImage, p.x, p.y, 0);
      if (p.alpha < kTickUntilAlpha) PlayTick();
    }
    // Counters run from the first frame the segment is current, also before a dot shows, and on
    // every frame DrawMap runs, the crossfade included.
    p.ticks += 1;
    k += 1;
  }
  pf::set_transform(0, 1, 1);
}

void TVillageMap::DrawVillageName(float a) {
  const int i = VillageIndex();
  pf::set_image_font(font14);
  const int w = pf::text_width(villageNames[i]);
  // Centres the name under the day picture: half the picture's width less half the text width.
  const int dx = pf::image_width(dayPicture) / 2 - w / 2;
  const int nameY = markers[i].y + pf::image_height(dayPicture);
  pf::set_blend(pf::BLEND_ALPHA);
  // Shadow first, one pixel right and down and 0.4 fainter than the white name.
  pf::set_alpha(a - 0.5f);
  pf::set_color(0, 0, 0);
  pf::draw_text(villageNames[i], markers[i].x + dx + 1, nameY - 9);
  pf::set_alpha(a - 0.1f);
  pf::set_color(255, 255, 255);
  pf::draw_text(villageNames[i], markers[i].x + dx, nameY - 10);
}

void TVillageMap::DrawHighlight(float a) {
  const int i = VillageIndex();
  pf::set_blend(pf::BLEND_ALPHA);
  // Pulses between 0.6 and 1.0 of a at one degree per frame, so one pulse takes 360 frames.
  pf::set_alpha((0.8 + 0.2 * pf::sin_deg(highlightCounter)) * a);
  pf::set_transform(0, 1, 1);
  highlightCounter += 1;
  pf::draw_image(dayPicture, markers[i].x, markers[i].y, 0);
}

void TVillageMap::DrawChimneys(float a) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_transform(0, 1, 1);
  for (TKomin& c : chimneys) {
    if (!c.smoking) continue;
    // f is smokePhase's fraction: at 2.3, frame 2 draws at 0.7 of a and frame 3 at 0.3, blending
    // the frames smoothly.
    const float f = c.smokePhase - static_cast<float>(pf::floor_double(c.smokePhase));
    pf::set_alpha((1 - f) * a);
    // The offsets centre the 32-pixel frame on the chimney and lift it 30 above the top.
    pf::draw_image(smoke, c.x - 16, c.y - 30, pf::float_to_int(c.smokePhase));
    pf::set_alpha(f * a);
    // The next frame wraps around kSmokeFrames.
    pf::draw_image(smoke, c.x - 16, c.y - 30, pf::float_to_int(pf::mod_double(c.smokePhase + 1, kSmokeFrames)));
    c.smokePhase += 0.05f;
    // The phase climbs 0.05 a frame and restarts at 0 once it reaches 6.9.
    if (c.smokePhase >= 6.9f) c.smokePhase = 0;
  }
}

void TVillageMap::MoveClouds() {
  for (int n = 0; n < kClouds; ++n) {
    TChmura& cloud = clouds[n];
    // Cloud n uses image n mod kCloudImages, as in DrawClouds, so the wrap distance matches the
    // drawn size.
    const pf::ImageRef& image = cloudImages[n % kCloudImages];
    cloud.x += cloud.xSpeed;
    cloud.y += cloud.ySpeed;
    // Clouds come back from beyond the left or top edge, twice their size away, since
    // they are drawn at twice their size.
    if (cloud.x >= 800) {
      cloud.x = static_cast<float>(-2 * pf::image_width(image));
      // Each wrap also shifts the other coordinate by a random 0 to 200, so a cloud does not
      // repeat one path.
      cloud.y += static_cast<float>(pf::random_int(0, 200));
    }
    if (cloud.y >= 600) {
      cloud.y = static_cast<float>(-2 * pf::image_height(image));
      cloud.x += static_cast<float>(pf::random_int(0, 200));
    }
  }
}

void TVillageMap::DrawClouds(float a) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(0.5f * a);
  // Drawn at twice their size and half alpha over the whole map.
  pf::set_transform(0, 2, 2);
  for (int n = 0; n < kClouds; ++n) pf::draw_image(cloudImages[n % kCloudImages], clouds[n].x, clouds[n].y, 0);
  pf::set_transform(0, 1, 1);
}

void TVillageMap::DrawDayNumber(float a) {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(a);
  pf::set_transform(0, 1, 1);
  pf::draw_image(dayLabel, 20, 15, 0);
  const int m = CompetitionNumber();
  // Digits start 35 right of the label's width.
  const int x = pf::image_width(dayLabel) + 35;
  // Above 9 two digits are drawn: 14 draws frames 1 and 4, the second 20 to the right.
  if (m >= 10) {
    pf::draw_image(digits, x, 13, m / 10);
    pf::draw_image(digits, x + kDigitWidth, 13, m % 10);
  } else {
    pf::draw_image(digits, x, 13, m);
  }
}

int ShowCareerMap() {
  float mapAlpha = 0;
  // Must come before the first draw, which needs dayPicture.
  villageMap->PrepareDay();
  menuButton->Place(0);
  pf::flush_keys();
  pf::flush_mouse();
  villageMap->PlayMusic();
  int stage = 0;
  // Taken at the key or click that leaves, not after the loading picture's frames.
  bool quit = false;

  // The goals board image is loaded on each visit, and boardAlpha is reset to 0 before stage 1
  // shows the board.
  levelGoals->boardImage = pf::load_image(u"gfx/inne/tablica.png", pf::IMG_AUTO);
  pf::mid_handle_image(levelGoals->boardImage);
  levelGoals->boardAlpha = 0;

  while (stage < kMenuKeyStage) {
    mapAlpha += 0.1f;
    // The map fades in by 0.1 a frame and holds at 1.
    if (mapAlpha > 1) mapAlpha = 1;
    DrawMapScene(mapAlpha);
    menuButton->Update();
    menuButton->Draw();
    DrawPrompt();
    if (stage == 1) levelGoals->DrawBoard();
    cursor->Draw(0.5f, 1);

    const bool typed = pf::get_char() != 0;
    const bool clicked = pf::mouse_hit(1) != 0;
    // Each key or click moves up one stage: the first shows the goals board, the second leaves. A
    // key or click while the menu button is hovered leaves at once and marks a quit.
    if (typed || clicked) {
      stage += 1;
      if (menuButton->hovered) {
        stage = kMenuKeyStage;
        quit = true;
      }
    }
    FlipFrame();
  }

  const int day = careerProgress->day;
  // Every third day loads henhouse music, alternating the argument: day 3 passes 1, day 6 passes
  // 0, day 9 passes 1. This also runs when quitting.
  if (day > 0 && day % 3 == 0) {
    FlashLoadingPicture();
    classicLevels->LoadMusic((day / 3) % 2);
  }

  if (quit) {
    // Leaving through the menu button sets its clicked flag for the caller and skips the
    // crossfade.
    menuButton->clicked = 1;
  } else {
    CrossFadeToHenHouse();
  }

  // Releases the day's picture; PrepareDay loads the next one.
  villageMap->dayPicture = nullptr;
  villageMap->StopSounds();
  // Always 0.
  return 0;
}
