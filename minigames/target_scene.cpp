/*
 * Loads the target field's shared media and supplies its parts: scene, board, sliders, heat bar,
 * tray, thrown egg and cross-hair. A throw turns the locked cross-hair centre into an elevation
 * and a bearing with the angle helpers, and TThrownEgg::Throw turns those into three velocities.
 * Fly advances x, y and the depth z each frame under gravity, and CheckLanding compares z with the
 * board's distance, landing through the board's Collides and Score or on the ground. Drawing
 * scales each egg and the board by depth or by step, and LoadTargetMedia must have run first,
 * because the egg drawing and the board's collision test use its pictures and half sizes. Times
 * are compared with MillisSince, so they work across the clock's wrap.
 */
#include "minigames/target_scene.h"

#include <cmath>
#include <cstdint>
#include "common/cloud_layer.h"
#include "common/effect_sound.h"
#include "common/tiled_background.h"
#include "game/career_progress.h"
#include "platform/collision.h"
#include "platform/data.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/timebase.h"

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
// Halves of the egg pictures, used to centre them; they stay 0 until LoadTargetMedia runs.
int flightHalfWidth = 0, flightHalfHeight = 0;
int splatHalfWidth = 0, splatHalfHeight = 0;
int groundHalfWidth = 0, groundHalfHeight = 0;

namespace {

// Count of the flight animation's frames.
constexpr int kFlightFrames = 15;
// Count of the landed pictures; each landing picks one at random.
constexpr int kLandedVariants = 4;
constexpr int kBirdPause = 5000;   // ms between two chirps
// Each step back shrinks the board by 0.05 of its size and adds 100 to its distance.
constexpr float kStepScale = 0.05f;
constexpr int kStepDistance = 100;

// How many steps back a career game's board may stand, by difficulty row; within a row,
// min and max for the games after days 2, 4, ..., 40 in turn.
const pf::DataTable kDistanceSteps = {
    // easy
    0, 2,   0, 3,   0, 5,   1, 6,   2, 8,     // days  2- 10
    3, 9,   4, 10,  4, 11,  5, 12,  5, 12,    // days 12- 20
    5, 12,  6, 13,  6, 14,  7, 14,  7, 14,    // days 22- 30
    8, 15,  8, 16,  8, 16,  8, 16,  8, 16,    // days 32- 40
    // medium
    0, 3,   0, 3,   1, 4,   1, 5,   2, 5,     // days  2- 10
    3, 7,   4, 9,   5, 10,  6, 10,  7, 12,    // days 12- 20
    9, 13,  10, 13, 11, 13, 11, 14, 12, 15,   // days 22- 30
    12, 16, 13, 16, 13, 16, 14, 16, 14, 16,   // days 32- 40
    // hard
    1, 4,   1, 5,   2, 7,   3, 8,   5, 10,    // days  2- 10
    5, 13,  8, 16,  9, 16,  10, 16, 11, 16,   // days 12- 20
    12, 16, 12, 16, 13, 16, 13, 16, 14, 16,   // days 22- 30
    14, 16, 15, 16, 15, 16, 16, 16, 16, 16,   // days 32- 40
};

// The career's place in the step table. The career plays these games only after even
// days 2 to 40 and keeps its row within 0 to 2; anything else still reads a real entry.
int StepRow() {
  // With no career, row and column are both 0.
  const int row = careerProgress ? RowNumber(careerProgress->row) : 0;
  return row < 0 ? 0 : (row >= TTargetBoard::kRows ? TTargetBoard::kRows - 1 : row);
}

int StepColumn() {
  // Day 2 gives column 0 and day 10 gives 4. Day 1 gives -1, which is clamped to 0.
  const int column = careerProgress ? careerProgress->day / 2 - 1 : 0;
  return column < 0 ? 0 : (column >= TTargetBoard::kColumns ? TTargetBoard::kColumns - 1 : column);
}

void ResetTransform() { pf::set_transform(0, 1, 1); }

// Where a picture whose handle is its top-left corner goes so that its centre lands on
// (cx, cy) at a scale.
float CentredLeft(float cx, int halfWidth, float scale) { return cx - static_cast<float>(halfWidth) * scale; }

}  // namespace

void LoadTargetMedia() {
  flightEggImage = pf::load_anim_image(u"gfx/tarcza/eggs/jajo2.png", 64, 64, 0, kFlightFrames, 6);
  splatImage = pf::load_anim_image(u"gfx/tarcza/eggs/jajecznica4.png", 64, 64, 0, kLandedVariants, 7);
  groundEggImage = pf::load_anim_image(u"gfx/tarcza/eggs/jaja4ziemia.png", 64, 32, 0, kLandedVariants, 7);
  throwSound = pf::load_sound(u"sfx/tarcza/leci5.ogg", false);
  boardHitSound = pf::load_sound(u"sfx/tarcza/uderzenie-tarcza1.ogg", false);
  bullseyeSound = pf::load_sound(u"sfx/tarcza/samsrodek1.ogg", false);
  grassHitSound = pf::load_sound(u"sfx/tarcza/uderzenie-trawa2.ogg", false);
  hayHitSound = pf::load_sound(u"sfx/tarcza/uderzenie-siano1.ogg", false);
  poleHitSound = pf::load_sound(u"sfx/tarcza/uderzenie-slup1.ogg", false);
  missSound = pf::load_sound(u"sfx/tarcza/totalnie-zle2.ogg", false);
  // Half widths and heights are taken once here; the drawing and the collision test centre
  // pictures with them.
  flightHalfWidth = pf::image_width(flightEggImage) / 2;
  flightHalfHeight = pf::image_height(flightEggImage) / 2;
  splatHalfWidth = pf::image_width(splatImage) / 2;
  splatHalfHeight = pf::image_height(splatImage) / 2;
  groundHalfWidth = pf::image_width(groundEggImage) / 2;
  groundHalfHeight = pf::image_height(groundEggImage) / 2;
}

pf::ChannelRef PlayEffectSound(const pf::SoundRef& sound) {
  pf::ChannelRef channel;
  // PlayEffect fills the channel, which is returned so that a thrown egg can stop its sound on
  // landing.
  PlayEffect(channel, sound);
  return channel;
}

int MillisSince(int then) {
  // The subtraction is done unsigned, so it stays right across a wrap: then -5 (4294967291
  // unsigned) and now 7 give 12.
  return static_cast<int>(static_cast<uint32_t>(pf::elapsed_millis()) - static_cast<uint32_t>(then));
}

// --- the scene ---

TTargetScene::TTargetScene()
    : background(LoadTiledBackground(u"gfx/backgrounds/", u"tarcza", u"png", 0)),
      stoolImage(pf::load_image(u"gfx/tarcza/backgrounds/stolek.png", pf::IMG_MASKED)),
      ringLabels{pf::load_image(u"gfx/tarcza/fonts/10d.png", pf::IMG_MASKED),
                 pf::load_image(u"gfx/tarcza/fonts/8d.png", pf::IMG_MASKED),
                 pf::load_image(u"gfx/tarcza/fonts/5d.png", pf::IMG_MASKED),
                 pf::load_image(u"gfx/tarcza/fonts/1d.png", pf::IMG_MASKED)},
      birdSounds{pf::load_sound(u"sfx/tarcza/ptaki1.ogg", false), pf::load_sound(u"sfx/tarcza/ptaki2.ogg", false),
                 pf::load_sound(u"sfx/tarcza/ptaki4.ogg", false)},
      lastBirdTime(pf::elapsed_millis()) {}

void TTargetScene::PlayBirdSounds() {
  // The timer restarts even when effects are not heard, so chirps are tried at most once every
  // five seconds.
  if (MillisSince(lastBirdTime) <= kBirdPause) return;
  lastBirdTime = pf::elapsed_millis();
  // random_int is drawn only when a chirp really plays.
  if (!EffectsHeard()) return;
  // Picks one of the three bird sounds.
  PlayEffectSound(birdSounds[pf::random_int(0, 2)]);
}

void TTargetScene::Draw() {
  PlayBirdSounds();
  pf::set_blend(pf::BLEND_SOLID);
  pf::set_scale(1.5625, 1.171875);   // the 512 x 512 sky over the whole screen
  pf::draw_image(skyImage, 0, 0, 0);
  pf::set_blend(pf::BLEND_ALPHA);
  // The clouds lie between the sky and the tiled ground, which is drawn over them.
  cloudLayer->DrawAll();
  ResetTransform();
  pf::set_alpha(1);
  DrawTiledBackground(background, 0, 0);
}

void TTargetScene::DrawStool() {
  pf::set_blend(pf::BLEND_ALPHA);
  ResetTransform();
  pf::set_alpha(1);
  pf::draw_image(stoolImage, 236, 499, 0);
}

void TTargetScene::DrawRingLabel(int points) {
  pf::set_blend(pf::BLEND_ALPHA);
  ResetTransform();
  pf::set_alpha(1);
  // Only the four ring values have a label; 0 and every other value draw none.
  static const int kRingPoints[4] = {10, 8, 5, 1};
  for (int i = 0; i < 4; ++i) {
    if (points == kRingPoints[i]) pf::draw_image(ringLabels[i], 700, 500, 0);
  }
}

// --- the board ---

TTargetBoard::TTargetBoard(int x, int y, int distance, int ringX, int ringY)
    : x(x), y(y), distance(distance), ringX(ringX), ringY(ringY) {
  // The min and max step tables are filled at construction, before any career game asks for a
  // distance.
  ReadStepTable();
}

void TTargetBoard::LoadImage() {
  image = pf::load_image(u"gfx/tarcza/backgrounds/siano.png", 6);
  halfWidth = pf::image_width(image) / 2;
  halfHeight = pf::image_height(image) / 2;
}

void TTargetBoard::Reset() {
  // Back to the place and distance the game object gives the board at construction, at full size.
  x = 428;
  y = 284;
  distance = kNearestDistance;
  scale = 1.0f;
}

void TTargetBoard::Draw() {
  pf::set_scale(scale, scale);
  // Scaled about its centre: with a half width of 100 at scale 0.5 and x 428, the left edge goes
  // to 378.
  pf::draw_image(image, CentredLeft(x, halfWidth, scale), CentredLeft(y, halfHeight, scale), 0);
  pf::set_scale(1, 1);
}

void TTargetBoard::MoveFarther() {
  // A board shrunk to 0 or below moves no farther, so its distance stops growing too.
  if (scale <= 0) return;
  scale -= kStepScale;
  distance += kStepDistance;
}

void TTargetBoard::MoveNearer() {
  // Full size is the nearest place.
  if (scale >= 1.0f) return;
  scale += kStepScale;
  distance -= kStepDistance;
}

int TTargetBoard::Collides(const TThrownEgg& egg) const {
  // Pixel test of the board and the egg's current flight frame, each placed and scaled as it is
  // drawn.
  return pf::images_collide_transformed(
      image, pf::float_to_int(CentredLeft(x, halfWidth, scale)), pf::float_to_int(CentredLeft(y, halfHeight, scale)), 0,
      0, scale, scale, flightEggImage, pf::float_to_int(CentredLeft(egg.x, flightHalfWidth, egg.scale)),
      pf::float_to_int(CentredLeft(egg.y, flightHalfHeight, egg.scale)), egg.frame, 0, egg.scale, egg.scale);
}

int TTargetBoard::Score(const TThrownEgg& egg) const {
  const float s = scale;
  // The ring centre lies at (ringX, ringY) inside the picture, scaled with it.
  const float cx = CentredLeft(x, halfWidth, s) + static_cast<float>(ringX) * s;
  const float cy = CentredLeft(y, halfHeight, s) + static_cast<float>(ringY) * s;
  const float dx = egg.x - cx;
  const float dy = egg.y - cy;
  const float d = std::sqrt(dx * dx + dy * dy);
  // Every ring edge belongs to the ring outside it.
  if (d < 18 * s) return 10;
  // For example, at scale 0.5 and 10 px from the centre: not under 9, but under 19, so 8.
  if (d < 38 * s) return 8;
  if (d < 60 * s) return 5;
  if (d < 82 * s) return 1;
  // Outside the rings the face is a square of half side 90: the pole stands above it,
  // the hay lies beside and below it.
  const float left = cx - 90 * s, right = cx + 90 * s, top = cy - 90 * s, bottom = cy + 90 * s;
  // Beside the square and lower than its top is hay.
  if ((egg.x < left || egg.x > right) && egg.y > top) return -1;
  if (egg.y > bottom) return -1;
  // Above the square's top, at any x, is the pole.
  if (egg.y < top) return -2;
  // Inside the square but outside every ring scores 0.
  return 0;
}

int TTargetBoard::CareerMaxSteps() const { return maxSteps[StepRow()][StepColumn()]; }

void TTargetBoard::NewDistance() {
  Reset();
  const int k = pf::random_int(minSteps[StepRow()][StepColumn()], CareerMaxSteps());
  // k + 1 steps, so a drawn 0 still moves the board back once.
  for (int i = 0; i < k + 1; ++i) MoveFarther();
}

void TTargetBoard::ReadStepTable() {
  // The read position goes back to the table's start, so each board reads it from the first item.
  pf::data_restore(kDistanceSteps);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      minSteps[row][column] = pf::data_item_to_int();
      maxSteps[row][column] = pf::data_item_to_int();
    }
  }
}

// --- the sliders and the heat bar ---

TAimSlider::TAimSlider(int x, int y, const pf::ImageRef& barImage, const pf::ImageRef& markerImage, int horizontal)
    : barImage(barImage),
      markerImage(markerImage),
      horizontal(horizontal),
      x(static_cast<float>(x)),
      y(static_cast<float>(y)),
      width(horizontal ? pf::image_width(barImage) : pf::image_height(barImage)),
      height(horizontal ? pf::image_height(barImage) : pf::image_width(barImage)) {}

void TAimSlider::Draw() {
  pf::set_blend(pf::BLEND_ALPHA);
  ResetTransform();
  pf::set_alpha(1);
  // The marker travels over 85 % of the bar.
  if (horizontal) {
    pf::draw_image(barImage, x - width / 2, y - height / 2, 0);
    pf::set_rotation(90);
    // The marker's range is 0.85 of the bar, split by value / 200: with a 256 px bar, value 100
    // puts it about 109 px right of the centre.
    pf::draw_image(markerImage, x + 2 + value * (width - 0.15f * width) / 200,
                   y - pf::image_height(markerImage) - 9, 0);
  } else {
    // Turned clockwise about its top-left corner, frame 1 then covers x - width/2 to
    // x + width/2 and y - height/2 to y + height/2.
    pf::set_rotation(90);
    pf::draw_image(barImage, x + width / 2, y - height / 2, 1);
    pf::set_rotation(0);
    // Vertical: a higher value lifts the marker above the centre.
    pf::draw_image(markerImage, x - pf::image_width(markerImage) / 2 + 2.5f,
                   y - pf::image_height(markerImage) / 2 - value * (height - 0.15f * height) / 200, 0);
  }
  pf::set_rotation(0);
}

// Goes back and forth between -100 and 100 at speed units per second: at 250 and a 40 ms frame it
// moves 10. It may pass a bound by one step before turning.
void TAimSlider::Update(float speed) {
  if (stopped) return;
  const int now = pf::elapsed_millis();
  const int dt = MillisSince(lastUpdate);
  const float step = speed * static_cast<float>(dt) / 1000;
  if (rising) value += step;
  else value -= step;
  if (value >= 100) rising = 0;
  if (value <= -100) rising = 1;
  // Set only while running; Start sets it afresh, so stopped time never turns into one large step.
  lastUpdate = now;
}

double TAimSlider::ScaledValue(int range, int fromZero) const {
  // Maps -100 to 100 onto 0 to range: value 20 with range 300 gives 180. Otherwise onto -range to
  // range: value 50 with range 2 gives 1.
  if (fromZero) return (value + 100) / 200 * range;
  return value / 100 * range;
}

void TAimSlider::Stop() { stopped = 1; }

void TAimSlider::Start() {
  // Every start begins at 0 and rising.
  rising = 1;
  value = 0;
  lastUpdate = pf::elapsed_millis();
  stopped = 0;
}

void TAimSlider::Reset() {
  value = 0;
  rising = 1;
  stopped = 1;
}

TPowerBar::TPowerBar(int x, int y, const pf::ImageRef& image)
    : image(image),
      x(static_cast<float>(x)),
      y(static_cast<float>(y)),
      width(pf::image_width(image)),
      height(pf::image_height(image)) {}

void TPowerBar::Draw() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::draw_image(image, x - width / 2, y - height / 2, 0);
  // The trough inside the bar, filled from the centre outward.
  pf::set_color(255, 255, 0);
  pf::set_alpha(0.5);
  // The fill is centred on x: value 1 fills width - 30, leaving 15 px on each side, and 0.5 fills
  // half of that.
  pf::draw_rect(x - (width / 2 - 15) * value, y - height / 2 + 19, (width - 30) * value, height - 41);
  pf::set_color(255, 255, 255);
  pf::set_alpha(1);
}

// --- the tray ---

TEggTray::TEggTray(int centreX, int centreY)
    : trayImage(pf::load_image(u"gfx/tarcza/eggs/pojemnik.png", pf::IMG_MASKED)),
      eggImage(pf::load_image(u"gfx/tarcza/eggs/jajo_w_pojemniku.png", pf::IMG_MASKED)),
      left(centreX - pf::image_width(trayImage) / 2),
      top(centreY - pf::image_height(trayImage) / 2) {}

void TEggTray::Draw() {
  pf::set_blend(pf::BLEND_ALPHA);
  ResetTransform();
  pf::set_alpha(1);
  pf::draw_image(trayImage, left, top, 0);
  // Where each of the five eggs stands, the first at the back left.
  static const int kEggPlaces[5][2] = {
      {10, -14},
      {27, -10},
      {45, -7},
      {63, -4},
      {82, 0},
  };
  // At most five eggs are drawn, whatever the count.
  for (int i = 0; i < count && i < 5; ++i) pf::draw_image(eggImage, left + kEggPlaces[i][0], top + kEggPlaces[i][1], 0);
}

void TEggTray::Refill() { count = 5; }

void TEggTray::TakeEgg() {
  // The count never goes below 0.
  if (count >= 1) count -= 1;
}

// --- the thrown egg ---

TThrownEgg::TThrownEgg(TTargetBoard* board, int withSounds)
    : lastFrameTime(pf::elapsed_millis()), board(board), withSounds(withSounds) {}

void TThrownEgg::Draw() {
  // A finished fade draws nothing more.
  if (gone) return;
  const int now = pf::elapsed_millis();
  if (fading) {
    const int since = MillisSince(fadeStart);
    if (since > 1000) gone = 1;   // this frame still draws, fully faded
    // The alpha falls from 1 to 0 over one second after StartFade.
    alpha = 1 - static_cast<float>(since) / 1000;
  }
  // Faster throws turn the egg faster: speed 550 changes frame about every 9 ms, and from speed
  // 1000 up it changes every frame.
  if (flying && MillisSince(lastFrameTime) > 20 - 20 * speed / 1000) {
    frame += 1;
    if (frame > kLastFlightFrame) frame = 0;
    lastFrameTime = now;
  }
  if (landed) {
    // The splash or the broken egg grows and fades in while the flight picture fades out.
    pf::set_alpha(1 - fade / 10);
    // The landed picture grows as fade counts down from 10 and is smaller with depth: z 1000 at
    // fade 0 gives 2.49.
    scale = 3 * (1 - z * 0.00017f) * (1 - fade / 10);
    pf::set_scale(scale, scale);
    if (fading) pf::set_alpha(alpha);
    if (scale > 0) {
      if (onGround) {
        pf::draw_image(groundEggImage, CentredLeft(x, groundHalfWidth, scale), CentredLeft(y, groundHalfHeight, scale),
                       landedVariant);
      } else {
        pf::draw_image(splatImage, CentredLeft(x, splatHalfWidth, scale), CentredLeft(y, splatHalfHeight, scale),
                       landedVariant);
      }
    }
    // fade drops by one per drawn frame, so the crossfade lasts ten frames.
    if (fade > 0) fade -= 1;
  }
  // The flight picture shows while flying and during the crossfade after landing.
  if (!landed || fade > 0) {
    pf::set_alpha(fade / 10);
    // It shrinks with depth: z 1000 gives 1.275, and from about z 6667 it is not drawn.
    scale = 1.5f - z * 0.000225f;
    pf::set_scale(scale, scale);
    if (scale > 0) {
      pf::draw_image(flightEggImage, CentredLeft(x, flightHalfWidth, scale), CentredLeft(y, flightHalfHeight, scale),
                     frame);
    }
  }
  pf::set_alpha(1);
  pf::set_scale(1, 1);
}

void TThrownEgg::Throw(float elevation, float bearing, float strength) {
  // For example, strength 150 gives power 5550.
  const float power = static_cast<float>(pf::float_to_int(strength + 5000 + 400));
  const float rise = elevation / 90;
  const float side = bearing / 90;
  // With that power and elevation 30 the egg gets vy 1850. Bearing 0 leaves vx 0 and vz 3700, two
  // thirds of the power.
  vy = power * elevation / 90;
  vx = power * (1 - rise) * side;
  vz = (power * (1 - rise)) * (1 - std::fabs(side));
  speed = strength + 400;
  scale = 1.0f;
  lastFlyTime = pf::elapsed_millis();
  flying = 1;
  // The channel is kept so that Land can stop the flight sound.
  if (withSounds) throwChannel = PlayEffectSound(throwSound);
}

void TThrownEgg::Fly() {
  if (!flying) return;
  const int dt = MillisSince(lastFlyTime);
  const float seconds = static_cast<float>(dt);
  // Each step moves by half the velocity per second of elapsed time.
  x += vx * seconds / 1000 / 2;
  y -= vy * seconds / 1000 / 2;
  z += vz * seconds / 1000 / 2;
  // Whole units of gravity; a stronger throw is pulled down less.
  const int g = (kGravity * dt / 1000) / 2;
  // Speed 550 gets about 0.63 of the pull.
  vy -= static_cast<float>(g) * (1 - speed / 1500);
  lastFlyTime = pf::elapsed_millis();
}

void TThrownEgg::StartFade() {
  fadeStart = pf::elapsed_millis();
  gone = 0;
  fading = 1;
}

void TThrownEgg::Land(int onGround) {
  // An egg lands only once.
  if (landed) return;
  if (withSounds && throwChannel) pf::stop_channel(throwChannel);
  flying = 0;
  landed = 1;
  landedVariant = pf::random_int(0, kLandedVariants - 1);
  if (onGround) {
    // An egg on the ground plays the grass sound and is not scored.
    this->onGround = 1;
    PlayEffectSound(grassHitSound);
    return;
  }
  // The board is scored again only to choose the sound. The landing sounds play even without
  // withSounds; only the bullseye, the flight and the miss sounds depend on it.
  const int points = board->Score(*this);
  if (points == -1) PlayEffectSound(hayHitSound);
  else if (points == -2) PlayEffectSound(poleHitSound);
  else PlayEffectSound(boardHitSound);
  if (withSounds && points == 10) PlayEffectSound(bullseyeSound);
}

void TThrownEgg::MarkMissed() {
  // A missed egg is no longer tested against the board and is drawn behind it.
  missed = 1;
  if (withSounds) PlayEffectSound(missSound);
}

void TThrownEgg::Reset() {
  flying = 0;
  landed = 0;
  missed = 0;
  onGround = 0;
  x = kThrowOriginX;
  y = kThrowOriginY;
  z = 0;
  frame = 0;
  // fade 10 shows the flight picture fully again.
  fade = 10;
  fading = 0;
  gone = 0;
}

int TThrownEgg::CheckLanding() {
  // The first time the egg passes the board's depth, it either hits and lands or is marked missed
  // and flies on behind the board.
  if (z > board->distance && !missed) {
    if (board->Collides(*this)) {
      Land(0);
      return board->Score(*this);
    }
    MarkMissed();
    return 0;
  }
  // The ground recedes with depth: y 800 under the origin, 450 at the nearest board.
  if (y > 800 - z * 0.0875f && y > 300) Land(1);
  return 0;
}

// --- the cross-hair ---

TAimCursor::TAimCursor()
    : image(pf::load_image(u"gfx/tarcza/cursors/celownik.png", pf::IMG_MASKED)),
      halfWidth(pf::image_width(image) / 2),
      halfHeight(pf::image_height(image) / 2) {}

void TAimCursor::Draw() {
  if (locked) {
    pf::set_color(0, 255, 0);
    pf::set_alpha(0.5);
    // Locked, it is drawn half-transparent green, centred on the stored point.
    pf::draw_image(image, lockedX - halfWidth, lockedY - halfHeight, 0);
    pf::set_color(255, 255, 255);
    pf::set_alpha(1);
  } else {
    // Unlocked, its top-left corner is at the pointer, which is why callers add the half size to
    // find the centre.
    pf::draw_image(image, pf::mouse_x(), pf::mouse_y(), 0);
  }
}

void TAimCursor::Lock() {
  locked = 1;
  // Stores the cross-hair's centre, not the pointer.
  lockedX = pf::mouse_x() + halfWidth;
  lockedY = pf::mouse_y() + halfHeight;
}

void TAimCursor::Unlock() {
  locked = 0;
  // The pointer goes back where the cross-hair's centre lies on the locked point.
  pf::move_mouse(lockedX - halfWidth, lockedY - halfHeight);
}

// --- throw angles ---

double ElevationToPoint(float originY, int distance, int y) {
  // A point level with the origin gives 10 degrees; a point above it gives more.
  return pf::atan_deg((static_cast<float>(y) - originY) / static_cast<float>(-distance)) + 10;
}

double BearingToPoint(float originX, int distance, int x) {
  // The angle is doubled: 100 px right at distance 1000 gives about 11.4 degrees.
  return pf::atan_deg((static_cast<float>(x) - originX) / static_cast<float>(distance)) * 2;
}

double ElevationToCursor(float originY, int distance, const TAimCursor& cursor) {
  // Uses the locked point, so it holds only after Lock has stored the aim.
  return ElevationToPoint(originY, distance, cursor.lockedY);
}

double BearingToCursor(float originX, int distance, const TAimCursor& cursor) {
  return BearingToPoint(originX, distance, cursor.lockedX);
}
