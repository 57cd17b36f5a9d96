/*
 * Keeps the life count and one icon per life in a shared list. LoseLife marks the right-most icon
 * that is not yet fading, Draw fades marked icons each frame and removes them once invisible, and
 * IsDead reports a count below zero. LoseLife and Draw do nothing outside a counted game.
 */
#include "game/lives.h"

#include "game/career_progress.h"


TLives* lives = nullptr;

namespace {

TLifeIconRef NewIcon(int x) {
  auto icon = std::make_shared<TLifeIcon>();
  icon->x = x;
  icon->y = 555;
  icon->alpha = 1.0;
  icon->fading = 0;
  return icon;
}

}  // namespace

TLives::TLives() : icons(pf::create_list<TLifeIconRef>()) {}

bool TLives::Counted() const {
  // The career's first two days are practice: nothing is lost there.
  return mode == LivesMode::kAlwaysCounted || (careerProgress && careerProgress->day >= 2);
}

void TLives::LoadImage() { lifeImage = pf::load_image(u"gfx/inne/zycie.png", pf::IMG_AUTO); }

void TLives::SetLives(int n) {
  lives = n;
  mode = LivesMode::kAlwaysCounted;
  pf::clear_list(*icons);
  // Icons run leftward 32 pixels apart from x 760: three lives give 760, 728 and 696.
  for (int i = 1; i <= n; ++i) pf::list_add_last(*icons, NewIcon(760 - 32 * (i - 1)));
}

void TLives::AddLife() {
  lives += 1;
  pf::list_add_last(*icons, NewIcon(760 - 34 * (lives - 1)));
}

void TLives::LoseLife() {
  if (!Counted()) return;
  if (lives > 0) {
    for (int i = pf::count_list(*icons) - 1; i >= 0; --i) {
      const TLifeIconRef icon = pf::list_value_at(*icons, i);
      if (icon->fading == 0) {
        icon->fading = 1;
        break;
      }
    }
  }
  // Decremented even at 0, so a loss with no spare life leaves -1, which IsDead reports.
  lives -= 1;
}

void TLives::RemoveIcon(const TLifeIconRef& icon) { pf::list_remove(*icons, icon); }

void TLives::Draw() {
  if (!Counted()) return;
  for (const TLifeIconRef& icon : *icons) {
    if (icon->fading == 1) {
      // At 0.05 a frame, a full icon is gone after about twenty frames.
      icon->alpha -= 0.05;
      if (icon->alpha <= 0) {
        RemoveIcon(icon);
        continue;
      }
    }
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_rotation(0);
    pf::set_scale(1, 1);
    pf::set_alpha(icon->alpha);
    pf::draw_image(lifeImage, icon->x, icon->y, 0);
  }
}

int TLives::IsDead() { return lives < 0 ? 1 : 0; }
