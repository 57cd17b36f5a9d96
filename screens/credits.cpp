/*
 * Runs the credits in their own frame loop: Run loads the pictures, then each frame Draw paints
 * the current page and Tick moves its fade, growth and page counters on, until a typed key, a
 * click or the frame limit, after which Unload drops the pictures. The counters live in the
 * object, so a later Run carries on from the page and frame where the last one stopped. Draw reads
 * the state before Tick changes it, so a page's first frame shows alpha 0.4 at scale 1.
 */
#include "screens/credits.h"

#include "common/close_request.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "screens/options_backdrop.h"

TCredits* credits = nullptr;

namespace {

constexpr int kPageFrames = 241;   // about four seconds a page
constexpr int kPages = 8;
// About ten and a half pages of 241 frames, so an unattended run passes all eight pages and wraps
// past the first again.
constexpr int kLongestRun = 2521;  // about 42 seconds

const char16_t* const kRoleFiles[7] = {
    u"gfx/start/credits/team leader.png", u"gfx/start/credits/programming.png",
    u"gfx/start/credits/graphics.png",    u"gfx/start/credits/animations.png",
    u"gfx/start/credits/music sfx.png",   u"gfx/start/credits/special t to.png",
    u"gfx/start/credits/design.png",
};

// Each page's role and names, centred on x 400; -1 for no second name.
struct CreditsPage {
  // Indexes kRoleFiles; the name fields index nameImages, 0 to 8.
  int role;
  int firstName, firstY;
  int secondName, secondY;
};
const CreditsPage kCreditsPages[kPages] = {
    {0, 0, 300, -1, 0},    // team leader
    {6, 0, 300, 7, 360},   // design
    {1, 0, 300, 1, 360},   // programming
    {2, 2, 300, 3, 360},   // graphics
    {3, 3, 300, -1, 0},    // animations
    {4, 5, 300, -1, 0},    // music and sounds
    {5, 6, 310, 7, 370},   // special thanks
    {5, 8, 310, 4, 370},   // special thanks, continued
};

}  // namespace

void TCredits::Load() {
  for (int i = 0; i < 9; ++i) {
    // Mid-handled so that drawing at x 400 centres each picture and scaling grows it about its
    // centre.
    nameImages[i] = pf::load_image(u"gfx/start/credits/name" + pf::int_to_text(i) + u".png", pf::IMG_FILTERED);
    pf::mid_handle_image(nameImages[i]);
  }
  for (int i = 0; i < 7; ++i) {
    roleImages[i] = pf::load_image(kRoleFiles[i], pf::IMG_FILTERED);
    pf::mid_handle_image(roleImages[i]);
  }
  background = LoadOptionsBackdrop();
}

void TCredits::Unload() {
  // Drops this object's references so that the next Run loads the pictures again.
  for (pf::ImageRef& image : nameImages) image = nullptr;
  for (pf::ImageRef& image : roleImages) image = nullptr;
  background = nullptr;
}

void TCredits::Draw() {
  pf::set_color(255, 255, 255);
  // The backdrop goes down solid; only the role and names are blended at the page's alpha.
  pf::set_blend(pf::BLEND_SOLID);
  DrawOptionsBackdrop(background);
  // The pictures grow about their centres; their places stay.
  pf::set_scale(scale, scale);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(alpha);
  const CreditsPage& p = kCreditsPages[page];
  pf::draw_image(roleImages[p.role], 400, 240, 0);
  pf::draw_image(nameImages[p.firstName], 400, p.firstY, 0);
  if (p.secondName >= 0) pf::draw_image(nameImages[p.secondName], 400, p.secondY, 0);
  // Scale and alpha go back to 1 so that later drawing is neither grown nor faded.
  pf::set_scale(1, 1);
  pf::set_alpha(1);
}

void TCredits::Tick() {
  frameCount = frameCount + 1;
  alpha = alpha + 0.005f;
  scale = scale + 0.001f;
  if (frameCount >= kPageFrames) {
    frameCount = 0;
    alpha = 0.4f;
    scale = 1;
    page = page + 1;
    if (page >= kPages) page = 0;
  }
}

void TCredits::Run() {
  Load();
  // Local, so the 2521-frame limit starts over at each run although the page carries on.
  int count = 0;
  for (;;) {
    count = count + 1;
    Draw();
    Tick();
    EndOnCloseRequest();
    pf::flip_frame(-1);
    const bool typed = pf::get_char() != 0;
    const bool clicked = pf::mouse_hit(1) != 0;
    if (typed || clicked || count >= kLongestRun) break;
  }
  Unload();
}
