/*
 * Loads the six floor pictures and runs the effects a dropped egg leaves behind. AddForEgg picks
 * an effect by egg kind, sets it up directly or through StartSplat or StartHatch, plays its sound
 * and appends it to breakEffectList. UpdateAll then moves each effect once per frame, ends it by
 * its type's rule through RemoveEffect, and draws it through DrawEffect. TEffectImages::Load must
 * have run before any effect is made, since the starters take their pictures from effectImages.
 */
#include "game/break_effect.h"

#include "game/egg.h"
#include "game/hen_house_sounds.h"
#include "platform/maths.h"

TEffectImages* effectImages = nullptr;
TBreakEffect* breakEffects = nullptr;
std::shared_ptr<pf::List<TBreakEffectRef>> breakEffectList;

namespace {

// Indexes into effectImages (the effect types of TBreakEffect are another numbering).
enum EffectImage {
  kWalkingChickImage = 0,
  kEggSplatImage = 1,
  kEasterSplatImage = 2,
  kBrokenSplatImage = 3,
  kShadowImage = 4,
  kHatchingChickImage = 5,
};

struct EffectPicture {
  const char16_t* path;
  int cellWidth, cellHeight, cells;   // cells 0: one plain picture
};
// Load fills images[i] from entry i, so the order must follow EffectImage.
const EffectPicture kEffectPictures[6] = {
    {u"gfx/obiekty/kurczok.png",  32, 32, 12},   // walking chick, facing left
    {u"gfx/jajka/rozbitek-1.png", 26, 19, 20},   // good-egg splat
    {u"gfx/jajka/rozbitek-2.png", 26, 19, 20},   // easter-egg splat
    {u"gfx/jajka/rozgnile.png",   26, 15, 12},   // broken-egg splat
    {u"gfx/obiekty/cien.png",      0,  0,  0},   // floor shadow
    {u"gfx/obiekty/rozkurcz.png", 29, 27, 12},   // chick hatching, facing right
};

// The floor lies a few pixels lower on the right half of the henhouse.
bool OnRightHalf(double x) { return x > 400; }

// f holds cell + 1, so the cell index is its floor less one: f 1.5 draws cell 0 and f 12.9 draws
// cell 11.
int CellOf(float f) { return pf::float_to_int(pf::floor_double(f) - 1); }

void DrawShadow(double x, double y) { pf::draw_image(effectImages->images[kShadowImage], x, y, 0); }

}  // namespace

void TEffectImages::Load() {
  for (int i = 0; i < 6; ++i) {
    const EffectPicture& p = kEffectPictures[i];
    images[i] = p.cells == 0 ? pf::load_image(p.path, pf::IMG_AUTO)
                             : pf::load_anim_image(p.path, p.cellWidth, p.cellHeight, 0, p.cells, pf::IMG_FILTERED);
  }
}

void TBreakEffect::UpdateAll() {
  pf::list_iterate(*breakEffectList, [this](TBreakEffectRef& visited) {
    // Removal drops the list's reference; the effect is still drawn once after it.
    const TBreakEffectRef e = visited;
    if (!e) return;
    e->x += e->vx;
    e->y += e->vy;
    e->f += e->df;
    switch (e->type) {
      case kChick:
        if (pf::floor_double(e->f) > 12) {
          // Out of the shell, and from then on the walking cycle starting over.
          e->image = effectImages->images[kWalkingChickImage];
          e->f = 1;
          e->hatching = 0;
        }
        // While hatching, the chick stays on its spot: the move just made is undone and only f
        // advances.
        if (e->hatching) {
          e->x -= e->vx;
          e->y -= e->vy;
        }
        // A left-half chick walks left, fading by 0.1 a frame from x 160 and removed at 146; a
        // right-half chick walks right and down and ends once y passes 600.
        if (e->x < 160) e->alpha -= 0.1f;
        if (e->x < 146 || e->y > 600) RemoveEffect(e);
        break;
      case kStone:
        e->alpha += e->alphaStep;
        e->scale += e->scaleStep;
        // f cycles through the 12 cells in the direction of df, so the stone keeps turning until
        // its alpha, falling 0.02 a frame from 1, reaches 0 after about 50 frames.
        if (e->df < 0 && pf::floor_double(e->f) < 1) e->f = 12;
        if (e->df > 0 && pf::floor_double(e->f) > 12) e->f = 1;
        if (e->alpha <= 0) RemoveEffect(e);
        break;
      case kBonus:
        e->alpha += e->alphaStep;
        e->scale += e->scaleStep;
        if (e->df < 0 && e->f <= 0) e->f = 360;
        if (e->df > 0 && e->f >= 360) e->f = 0;
        if (e->alpha <= 0) RemoveEffect(e);
        break;
      case kSplat:
        // The splat plays once: at df 0.5 from f 1, floor(f) passes 20 after 40 frames, and f is
        // held at 20 so that last frame draws cell 19.
        if (pf::floor_double(e->f) > 20) {
          e->f = 20;
          RemoveEffect(e);
        }
        break;
      case kBrokenSplat:
        // floor(f) above 11 means f has reached 12, so the last frame drawn is cell 11.
        if (pf::floor_double(e->f) > 11) RemoveEffect(e);
        break;
      default:
        break;
    }
    DrawEffect(e);
  });
}

void TBreakEffect::StartSplat(const TBreakEffectRef& e, int index, int x, int y, int dx, int dy) {
  e->f = 1;
  e->alpha = 1;
  e->x = x + dx;
  e->vx = 0;
  e->vy = 0;
  e->df = 0.5f;
  e->type = kSplat;
  e->image = effectImages->images[index];
  e->y = OnRightHalf(x) ? y + dy : y;
}

void TBreakEffect::DrawEffect(const TBreakEffectRef& e) {
  pf::set_blend(pf::BLEND_ALPHA);
  const double x = e->x, y = e->y;
  switch (e->type) {
    case kChick: {
      // The shadow is drawn at a fifth of the chick's alpha; a chick moving right (vx > 0) casts
      // it further left and lower.
      pf::set_alpha(0.2 * e->alpha);
      pf::set_transform(0, 1, 1);
      if (e->vx > 0) DrawShadow(x - 34, y + 20);
      else DrawShadow(x - 24, y + 18);
      pf::set_alpha(e->alpha);
      // The two strips face opposite ways, so the hatching one is mirrored the other way.
      const double facing = e->scale;
      if (e->hatching) {
        pf::set_transform(0, -facing, 1);
        if (OnRightHalf(x)) pf::draw_image(e->image, x - 32, y + 6, CellOf(e->f));
        else pf::draw_image(e->image, x + 15, y + 6, CellOf(e->f));
      } else {
        pf::set_transform(0, facing, 1);
        if (OnRightHalf(x)) pf::draw_image(e->image, x, y, CellOf(e->f));
        else pf::draw_image(e->image, x - 23, y - 2, CellOf(e->f));
      }
      break;
    }
    case kStone:
      // Shadows sit on the floor line, y 509 on the right half and 502 on the left, whatever the
      // item's own height.
      pf::set_scale(0.7, 0.7);
      pf::set_rotation(0);
      pf::set_alpha(0.15);
      DrawShadow(x - 13, OnRightHalf(x) ? 509 : 502);
      pf::set_alpha(e->alpha);
      pf::set_transform(0, e->scale, e->scale);
      pf::draw_image(e->image, x, y, CellOf(e->f));
      break;
    case kBonus:
      pf::set_scale(0.7, 0.7);
      pf::set_rotation(0);
      pf::set_alpha(0.15 * e->alpha);
      if (OnRightHalf(x)) DrawShadow(x - 15, 509);
      else DrawShadow(x - 13, 502);
      pf::set_alpha(e->alpha);
      pf::set_transform(e->f, e->scale, e->scale);
      pf::draw_image(e->image, x, y, 0);
      break;
    case kSplat:
    case kBrokenSplat:
      pf::set_scale(0.7, 0.7);
      pf::set_rotation(0);
      pf::set_alpha(0.15);
      if (OnRightHalf(x)) DrawShadow(x - 4, 510);
      else DrawShadow(x + 2, 502);
      pf::set_alpha(e->alpha);
      pf::set_transform(0, 1, 1);
      pf::draw_image(e->image, x, y, CellOf(e->f));
      break;
    default:
      break;
  }
}

void TBreakEffect::AddForEgg(TEgg* egg) {
  auto e = std::make_shared<TBreakEffect>();
  const int x = pf::float_to_int(egg->x);
  const int y = pf::float_to_int(egg->y);
  const bool leftHalf = egg->x <= 400;
  switch (egg->kind) {
    case 0: case 1: case 2: case 3: case 5: case 6:
      // When random_int(1, 3) gives 1, a chick hatches; otherwise the egg splats 14 px left and,
      // on the right half, 6 px lower.
      if (pf::random_int(1, 3) == 1) StartHatch(e, x, y);
      else StartSplat(e, kEggSplatImage, x, y, -14, 6);
      henHouseSounds->Play(pf::random_int(12, 13));
      break;
    case 4:
      StartSplat(e, kEasterSplatImage, x, y, -14, 6);
      henHouseSounds->Play(pf::random_int(12, 13));
      break;
    case 7:
      StartSplat(e, kBrokenSplatImage, x, y, -14, 6);
      henHouseSounds->Play(pf::random_int(12, 13));
      // StartSplat sets kSplat, so the type is changed after it; the broken splat ends by its own
      // cell count.
      e->type = kBrokenSplat;
      break;
    case 8:
    case 9: case 10: case 11: case 12:
      // Stones and bonus items tumble towards the middle, turning as they go.
      e->alpha = 1;
      e->scale = 1;
      e->vy = 0;
      e->scaleStep = -0.005f;
      e->alphaStep = -0.02f;
      e->image = egg->image;
      // vx points towards the middle; with alpha falling 0.02 and scale 0.005 a frame, the item is
      // gone after 50 frames at scale 0.75.
      e->vx = leftHalf ? 0.5f : -0.5f;
      if (egg->kind == 8) {
        e->type = kStone;
        // Stones keep the egg's cell, shifted into the cell + 1 convention, and turn a quarter
        // cell per frame.
        e->f = egg->frame + 1;
        e->x = leftHalf ? egg->x + 1 : egg->x - 2;
        e->y = leftHalf ? egg->y + 6 : egg->y + 12;
        e->df = leftHalf ? 0.25f : -0.25f;
      } else {
        e->type = kBonus;
        e->f = egg->rot;
        e->x = egg->x;
        e->y = leftHalf ? egg->y + 8 : egg->y + 14;
        // Bonuses start at the egg's rotation and turn 5 degrees a frame, the sign following the
        // direction of travel.
        e->df = leftHalf ? 5 : -5;
      }
      henHouseSounds->Play(pf::random_int(14, 15));
      break;
    default:
      break;
  }
  pf::list_add_last(*breakEffectList, e);
}

void TBreakEffect::StartHatch(const TBreakEffectRef& e, int x, int y) {
  e->type = kChick;
  e->image = effectImages->images[kHatchingChickImage];
  e->hatching = 1;
  e->x = x;
  e->alpha = 1;
  e->f = 1;
  // On the right half the chick also starts 18 px further right, walks right and slightly down,
  // and faces the other way (scale -1).
  e->y = y - 10;
  if (OnRightHalf(x)) {
    e->x = x + 18;
    e->vx = pf::random_double(0.7, 1.1);
    e->vy = 0.35f;
    e->scale = -1.0f;
  } else {
    e->vx = -pf::random_double(0.7, 1.1);
    e->vy = 0;
    e->scale = 1.0f;
  }
  // A faster chick steps through its cells faster.
  e->df = pf::abs_double(e->vx) - 0.2;
}

// This is called during UpdateAll's iteration of the list, which is why UpdateAll holds its own
// reference to each effect first.
void TBreakEffect::RemoveEffect(const TBreakEffectRef& e) { pf::list_remove(*breakEffectList, e); }
