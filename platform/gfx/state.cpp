// The drawing state: colours, alpha, blend, transform, mask colour.
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include "platform/gfx/gfx_internal.h"
#include "platform/internal/hooks.h"

namespace pf::gfx {

// One drawing state for the whole program, made on first call; image loads read its mask colour
// and auto_mid from here.
DrawState& state() {
  static DrawState s;
  return s;
}

// fmod keeps the sign of its argument, so -90 gives -90 and then 270, which takes the exact s =
// -1, c = 0 branch; any other angle goes through sin and cos of the unreduced degrees.
void sin_cos_deg(double degrees, double& s, double& c) {
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0) turn += 360.0;
  if (turn == 0.0) { s = 0; c = 1; return; }
  if (turn == 90.0) { s = 1; c = 0; return; }
  if (turn == 180.0) { s = 0; c = -1; return; }
  if (turn == 270.0) { s = -1; c = 0; return; }
  double rad = degrees * (M_PI / 180.0);
  s = std::sin(rad);
  c = std::cos(rad);
}

}  // namespace pf::gfx

namespace pf {

namespace {
// Colour channels are clamped rather than rejected: 300 becomes 255 and -5 becomes 0.
int channel(int v) { return std::clamp(v, 0, 255); }
}  // namespace

void set_clear_color(int r, int g, int b) {
  auto& s = gfx::state();
  s.clear_r = channel(r);
  s.clear_g = channel(g);
  s.clear_b = channel(b);
}

// Does nothing while no canvas renderer exists; the clear colour is always drawn fully opaque.
void clear_screen() {
  SDL_Renderer* ren = internal::canvas_renderer();
  if (!ren) return;
  const auto& s = gfx::state();
  SDL_SetRenderDrawColor(ren, Uint8(s.clear_r), Uint8(s.clear_g), Uint8(s.clear_b), 255);
  SDL_RenderClear(ren);
}

void set_color(int r, int g, int b) {
  auto& s = gfx::state();
  s.r = channel(r);
  s.g = channel(g);
  s.b = channel(b);
}

void set_alpha(double alpha) {
  // Callers let alphas run past either end while fading; NaN counts as 0.
  gfx::state().alpha = alpha > 1.0 ? 1.0 : (alpha > 0.0 ? alpha : 0.0);
}

// A mode outside BLEND_MASK to BLEND_SHADE is ignored, and the previous blend stays.
void set_blend(int mode) {
  if (mode >= BLEND_MASK && mode <= BLEND_SHADE) gfx::state().blend = mode;
}

void set_rotation(double degrees) { gfx::state().rotation = degrees; }

// Scales are stored as given, negative or zero included; mip_level looks only at their absolute
// values.
void set_scale(double sx, double sy) {
  gfx::state().sx = sx;
  gfx::state().sy = sy;
}

void set_transform(double degrees, double sx, double sy) {
  set_rotation(degrees);
  set_scale(sx, sy);
}

void set_mask_color(int r, int g, int b) {
  auto& s = gfx::state();
  s.mask_r = channel(r);
  s.mask_g = channel(g);
  s.mask_b = channel(b);
}

void get_color(int& r, int& g, int& b) {
  const auto& s = gfx::state();
  r = s.r;
  g = s.g;
  b = s.b;
}

double get_alpha() { return gfx::state().alpha; }
int get_blend() { return gfx::state().blend; }
double get_rotation() { return gfx::state().rotation; }

void get_scale(double& sx, double& sy) {
  sx = gfx::state().sx;
  sy = gfx::state().sy;
}

// Before graphics have ever been opened, IMG_AUTO loads get neither masking nor filtering.
int automatic_image_flags() { return internal::graphics_were_opened() ? IMG_MASKED | IMG_FILTERED : 0; }

void auto_mid_handle(bool on) { gfx::state().auto_mid = on; }

}  // namespace pf

namespace pf::internal {

// Every field goes back to its default except auto_mid, which image loads keep reading across a
// reopen.
void gfx_reset_state_on_open() {
  auto& s = gfx::state();
  bool auto_mid = s.auto_mid;   // a loading switch, not drawing state
  s = gfx::DrawState{};
  s.auto_mid = auto_mid;
  gfx::select_builtin_font();
}

}  // namespace pf::internal
