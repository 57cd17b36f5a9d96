// Shared pieces of the menu, map, shop and mini-game pictures: word pictures sized to
// their canvas, clouds, hens, houses, eggs, wooden boards and Pellan's face, all drawn
// with the kit in canvas.h so every screen keeps the same look.
#pragma once

#include <cstdint>
#include <string_view>

#include "art/canvas.h"

namespace art2 {

using art::Canvas;
using art::Rgb;

// A small deterministic generator: the same picture on every build.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double uniform(double lo, double hi) { return lo + (hi - lo) * (next() % 100000) / 100000.0; }

 private:
  uint32_t state_;
};

// Lettering centred on (cx, cy) (the middle of the capitals), shrunk to fit max_w.
void centred_word(cairo_t* cr, double cx, double cy, std::string_view s, double size, double max_w,
                  Rgb fill, Rgb fill2, double outline_w, Rgb outline_col = art::pal::outline);
// A word picture: the lettering centred on the whole canvas.
void word_picture(Canvas& c, std::string_view s, Rgb fill, Rgb fill2, double size = 0);
// A word picture of w x h written to `file`.
void word_file(art::Out& out, std::string_view file, std::string_view s, int w, int h, Rgb fill,
               Rgb fill2, double size = 0);

// A fluffy white cloud filling the box (x, y, w, h) and nothing outside it (its rim
// included), soft grey-blue underside.
void cloud(cairo_t* cr, double x, double y, double w, double h, uint32_t seed,
           bool outline = false);

// The hens' feathers, as on the nests.
constexpr Rgb kHenBrown = art::rgb8(178, 104, 50);
constexpr Rgb kHenWhite = art::rgb8(252, 248, 238);

// A plump hen seen from the side, facing left (or right when `mirror`), its feet on
// (cx, base_y); `size` is the body height in pixels.
void hen(cairo_t* cr, double cx, double base_y, double size, Rgb body, bool mirror = false);

// An egg standing upright with soft shading and a gloss, centre (cx, cy).
void egg(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base);

// A cottage in three-quarter view: walls from (x, y) w wide, h high to the eaves, a
// roof above; returns nothing, draws a chimney at (chim_x, chim_top) when chim_x >= 0.
void cottage(cairo_t* cr, double x, double y, double w, double h, Rgb wall, Rgb roof,
             double chim_x = -1, double chim_top = 0);

// Horizontal wooden planks over the box, with grain and dark joints.
void planks(cairo_t* cr, double x, double y, double w, double h, double plank_h, Rgb base,
            uint32_t seed);

// A rounded wooden board with a darker frame, as behind menus and dialogs.
void board(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t seed,
           Rgb inner = art::pal::wood, Rgb frame = art::pal::wood_dark);

// A hay bale filling the box (x, y, w, h), outlined `line` wide, with straw strands of
// width `strand_w` every `pitch` pixels, kept `inset_x` from the sides and `inset_y` from
// the top and bottom, each leaning a little to the right.
void hay_bale(cairo_t* cr, double x, double y, double w, double h, double line, double strand_w,
              double pitch, double inset_x, double inset_y);

// A five-pointed star path.
void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, double turn = 0);

}  // namespace art2
