// Drawing into the headless canvas: blend modes, transforms about the handle, mirrored
// images, masked and automatic loads, cells, mip levels, images kept across a reopen, and
// pictures kept across loads.
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/internal/hooks.h"
#include "support/headless_session.h"
#include "tests/platform/gfx_pictures.h"

namespace {

using gfxtest::pattern_image;
using gfxtest::pattern_pixmap;
using gfxtest::solid_image;
using test::canvas_pixel;
using test::Rgba;

// The colour every test clears to. Its three channels differ, so a mix shows in each one: at half
// alpha, 200 over 100 gives 150, 100 over 50 gives 75 and 50 over 200 gives 125.
const Rgba kBackground{100, 50, 200, 255};

::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 2) {
  // Each channel, alpha included, must lie within the tolerance either way. The default of 2
  // absorbs blend rounding, and a tolerance of 0 demands an exact pixel.
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "pixel " << test::to_string(actual) << ", expected "
                                       << test::to_string(expected);
}

// Only r, g and b reach the clear colour; c.a is never passed on.
void clear_to(Rgba c) {
  pf::set_clear_color(c.r, c.g, c.b);
  pf::clear_screen();
}

// Every test starts from a freshly opened canvas, so the drawing state is the one
// open_graphics leaves.
class Drawing : public ::testing::Test {
 protected:
  // Google Test builds a new fixture object for each TEST_F, so every test gets a session of its
  // own.
  test::HeadlessSession session;
};

TEST_F(Drawing, EachBlendModeOverAKnownBackgroundForImagesAndRectangles) {
  struct Case {
    const char* name;
    int blend;
    double alpha;
    Rgba texel;
    Rgba expected;
  };
  // Worked numbers over the background 100, 50, 200. Light at 0.5 adds half the texel: 100+100,
  // 50+50, 200+25 gives 200, 100, 225, and at 1.0 the sums 300 and 300 clip to 255. Shade
  // multiplies by texel/255: 100*200/255 is about 78, 50*100/255 about 20, 200*50/255 about 39. At
  // alpha 0.5 the result is halfway between the background and that product: 89, 35, 120. Mask
  // passes a texel alpha of 128 or more and a drawing alpha of 0.5 or more.
  const Case cases[] = {
      {"solid ignores texel alpha and drawing alpha", pf::BLEND_SOLID, 0.3, {200, 100, 50, 64}, {200, 100, 50, 255}},
      {"solid writes a fully transparent texel too", pf::BLEND_SOLID, 1.0, {200, 100, 50, 0}, {200, 100, 50, 255}},
      {"alpha mixes by the drawing alpha", pf::BLEND_ALPHA, 0.5, {200, 100, 50, 255}, {150, 75, 125, 255}},
      {"alpha mixes by the texel alpha", pf::BLEND_ALPHA, 1.0, {200, 100, 50, 128}, {150, 75, 125, 255}},
      {"alpha above 1 acts as 1", pf::BLEND_ALPHA, 1.7, {200, 100, 50, 255}, {200, 100, 50, 255}},
      {"alpha below 0 draws nothing", pf::BLEND_ALPHA, -0.4, {200, 100, 50, 255}, kBackground},
      {"mask draws a texel at alpha 128 fully", pf::BLEND_MASK, 1.0, {200, 100, 50, 128}, {200, 100, 50, 255}},
      {"mask drops a texel at alpha 127", pf::BLEND_MASK, 1.0, {200, 100, 50, 127}, kBackground},
      {"mask: drawing alpha 0.6 passes", pf::BLEND_MASK, 0.6, {200, 100, 50, 255}, {200, 100, 50, 255}},
      {"mask: drawing alpha 0.5 passes", pf::BLEND_MASK, 0.5, {200, 100, 50, 255}, {200, 100, 50, 255}},
      {"mask: drawing alpha 0.49 fails", pf::BLEND_MASK, 0.49, {200, 100, 50, 255}, kBackground},
      {"light adds", pf::BLEND_LIGHT, 0.5, {200, 100, 50, 255}, {200, 100, 225, 255}},
      {"light saturates", pf::BLEND_LIGHT, 1.0, {200, 100, 100, 255}, {255, 150, 255, 255}},
      {"shade multiplies", pf::BLEND_SHADE, 1.0, {200, 100, 50, 255}, {78, 20, 39, 255}},
      {"shade at half alpha darkens half as much", pf::BLEND_SHADE, 0.5, {200, 100, 50, 255}, {89, 35, 120, 255}},
      {"shade leaves transparent texels alone", pf::BLEND_SHADE, 1.0, {200, 100, 50, 0}, kBackground},
  };
  // Each case clears first and sets its own blend and alpha, so no case depends on the one before
  // it.
  for (const Case& c : cases) {
    clear_to(kBackground);
    pf::set_blend(c.blend);
    pf::set_alpha(c.alpha);
    // The 10 x 10 image covers x and y 20..29, so 25, 25 lies inside it and 35, 25 lies outside.
    pf::draw_image(solid_image(10, 10, c.texel), 20, 20);
    EXPECT_TRUE(near(canvas_pixel(25, 25), c.expected)) << c.name;
    EXPECT_TRUE(near(canvas_pixel(35, 25), kBackground)) << c.name << ": outside the image";
    // set_color carries no alpha, so a rectangle can only stand for an opaque texel.
    if (c.texel.a == 255) {   // a rectangle of that colour draws alike
      pf::set_color(c.texel.r, c.texel.g, c.texel.b);
      pf::draw_rect(50, 20, 10, 10);
      // The colour goes back to white because draw_image tints by it, as the next test shows; a
      // leftover tint would skew the next case's image.
      pf::set_color(255, 255, 255);
      EXPECT_TRUE(near(canvas_pixel(55, 25), c.expected)) << c.name << " (rectangle)";
    }
  }
}

// A white texel tinted by 255, 128, 0 comes out as exactly that colour. The clear that follows
// must ignore the zero alpha and the tiny scale; the far corner 799, 599 shows that it covered the
// whole canvas.
TEST_F(Drawing, ColourTintsImagesAndClearIgnoresTheDrawingState) {
  clear_to(kBackground);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_color(255, 128, 0);
  pf::draw_image(solid_image(4, 4, {255, 255, 255, 255}), 10, 10);
  EXPECT_TRUE(near(canvas_pixel(11, 11), {255, 128, 0, 255}));

  pf::set_alpha(0);
  pf::set_transform(45, 0.1, 0.1);
  pf::set_clear_color(1, 2, 3);
  pf::clear_screen();
  EXPECT_TRUE(near(canvas_pixel(11, 11), {1, 2, 3, 255}, 0));
  EXPECT_TRUE(near(canvas_pixel(799, 599), {1, 2, 3, 255}, 0));
}

// Every piece of drawing state is set away from its default, then graphics are closed and
// reopened. The expected defaults are the mask blend, white, alpha 1, no rotation and a scale of
// 1.
TEST_F(Drawing, OpeningResetsTheDrawingState) {
  pf::set_blend(pf::BLEND_LIGHT);
  pf::set_color(1, 2, 3);
  pf::set_alpha(0.25);
  pf::set_transform(30, 2, -1);
  pf::close_graphics();
  ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
  int r, g, b;
  pf::get_color(r, g, b);
  double sx, sy;
  pf::get_scale(sx, sy);
  EXPECT_EQ(pf::get_blend(), pf::BLEND_MASK);
  // This packs the colour as 0xRRGGBB, so 0xffffff means that all three channels are 255.
  EXPECT_EQ((r << 16) | (g << 8) | b, 0xffffff);
  EXPECT_EQ(pf::get_alpha(), 1.0);
  EXPECT_EQ(pf::get_rotation(), 0.0);
  EXPECT_EQ(sx, 1.0);
  EXPECT_EQ(sy, 1.0);
}

TEST_F(Drawing, RotationAndScaleActAboutTheHandle) {
  // 20 x 10: red left half, green right half, handle at the middle of the left edge.
  pf::ImageRef img = pattern_image({
      "RRRRRRRRRRGGGGGGGGGG", "RRRRRRRRRRGGGGGGGGGG", "RRRRRRRRRRGGGGGGGGGG", "RRRRRRRRRRGGGGGGGGGG",
      "RRRRRRRRRRGGGGGGGGGG", "RRRRRRRRRRGGGGGGGGGG", "RRRRRRRRRRGGGGGGGGGG", "RRRRRRRRRRGGGGGGGGGG",
      "RRRRRRRRRRGGGGGGGGGG", "RRRRRRRRRRGGGGGGGGGG",
  });
  pf::set_image_handle(img, 0, 5);
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};

  struct Probe {
    int x, y;
    Rgba expected;
  };
  struct Case {
    const char* name;
    double rot, sx, sy;
    std::vector<Probe> probes;
  };
  // Untransformed, a handle at 0, 5 placed at 400, 300 puts the image at x 400..419 and y
  // 295..304. A quarter turn sends its x axis down the screen, to y 300..319, and its rows across
  // x 396..405. Scale 2 doubles it to x 400..439 and y 290..309. A scale of 0.5, 3 gives x
  // 400..409 and y 285..314. Mirroring runs it left, to x 381..400. Mirroring and then turning
  // runs it up from y 300. Probes in the red half sit within 10 source pixels of the handle.
  const std::vector<Case> cases = {
      {"untransformed", 0, 1, 1, {{402, 298, red}, {417, 303, green}, {398, 300, kBackground}, {402, 306, kBackground}}},
      {"a quarter turn clockwise hangs it down", 90, 1, 1,
       {{398, 303, red}, {397, 317, green}, {406, 310, kBackground}, {398, 322, kBackground}}},
      {"a half turn points it left", 180, 1, 1, {{397, 302, red}, {383, 298, green}, {402, 300, kBackground}}},
      {"scale 2 about the handle", 0, 2, 2, {{410, 292, red}, {435, 308, green}, {441, 300, kBackground}, {410, 289, kBackground}}},
      {"non-uniform scale", 0, 0.5, 3, {{402, 287, red}, {408, 313, green}, {411, 300, kBackground}}},
      {"mirrored about the handle", 0, -1, 1, {{397, 300, red}, {383, 300, green}, {402, 300, kBackground}}},
      {"mirrored and turned", 90, -1, 1, {{400, 297, red}, {400, 283, green}, {400, 303, kBackground}}},
  };
  for (const Case& c : cases) {
    // The identity transform comes back before the clear, so each case applies only its own
    // transform.
    pf::set_transform(0, 1, 1);
    clear_to(kBackground);
    pf::set_transform(c.rot, c.sx, c.sy);
    pf::draw_image(img, 400, 300);
    for (const Probe& p : c.probes) {
      EXPECT_TRUE(near(canvas_pixel(p.x, p.y), p.expected)) << c.name << " at " << p.x << ", " << p.y;
    }
  }
}

// A one-frame image has only frame 0, so frames 1 and -1 are out of range. Had either been drawn
// it would cover 0..9, inside the 12 x 12 area counted at the end. The calls on null must return 0
// or null and draw nothing.
TEST_F(Drawing, FramesOutsideTheRangeAndNullImagesDrawNothing) {
  clear_to(kBackground);
  pf::ImageRef img = solid_image(10, 10, {255, 255, 255, 255});
  pf::draw_image(img, 0, 0, 1);
  pf::draw_image(img, 0, 0, -1);
  pf::draw_image(nullptr, 0, 0, 0);
  pf::set_image_handle(nullptr, 1, 1);
  pf::mid_handle_image(nullptr);
  EXPECT_EQ(pf::image_width(nullptr), 0);
  EXPECT_EQ(pf::image_frames(nullptr), 0);
  EXPECT_EQ(pf::image_pixmap(nullptr), nullptr);
  EXPECT_EQ(test::count_canvas_pixels(0, 0, 12, 12, kBackground), 144);
}

TEST_F(Drawing, RectangleSizesAndTransform) {
  clear_to(kBackground);
  pf::set_color(255, 255, 255);
  // A width of -20 covers x 80..99. The probes at 81 and 98 fall inside it, and those at 78 and
  // 101 fall outside.
  pf::draw_rect(100, 100, -20, 10);   // extends left to x 80
  EXPECT_TRUE(near(canvas_pixel(81, 105), {255, 255, 255, 255}));
  EXPECT_TRUE(near(canvas_pixel(98, 105), {255, 255, 255, 255}));
  EXPECT_TRUE(near(canvas_pixel(101, 105), kBackground));
  EXPECT_TRUE(near(canvas_pixel(78, 105), kBackground));

  pf::draw_rect(200, 200, 10, -10);   // extends up
  EXPECT_TRUE(near(canvas_pixel(205, 195), {255, 255, 255, 255}));
  EXPECT_TRUE(near(canvas_pixel(205, 201), kBackground));

  // A loading bar grows 7.36 pixels a step: ten steps cover about 74 pixels.
  pf::draw_rect(300, 300, 73.6, 5);
  EXPECT_TRUE(near(canvas_pixel(372, 302), {255, 255, 255, 255}));
  EXPECT_TRUE(near(canvas_pixel(375, 302), kBackground));

  // Turned a quarter clockwise about its corner: it hangs down left of x 500.
  pf::set_rotation(90);
  pf::draw_rect(500, 100, 20, 5);
  EXPECT_TRUE(near(canvas_pixel(497, 115), {255, 255, 255, 255}));
  EXPECT_TRUE(near(canvas_pixel(502, 105), kBackground));
  EXPECT_TRUE(near(canvas_pixel(497, 122), kBackground));
}

TEST_F(Drawing, ImagesStayDrawableAcrossAReopen) {
  pf::ImageRef img = solid_image(8, 8, {10, 200, 30, 255});
  clear_to(kBackground);
  pf::draw_image(img, 50, 50);   // makes its texture on this display
  ASSERT_TRUE(near(canvas_pixel(54, 54), {10, 200, 30, 255}));

  pf::close_graphics();
  // This image is created while no display is open, so it can only get its texture after the
  // reopen.
  pf::ImageRef loaded_while_closed = solid_image(8, 8, {200, 20, 30, 255});
  ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
  clear_to(kBackground);
  pf::draw_image(img, 50, 50);
  pf::draw_image(loaded_while_closed, 70, 50);
  EXPECT_TRUE(near(canvas_pixel(54, 54), {10, 200, 30, 255}));
  EXPECT_TRUE(near(canvas_pixel(74, 54), {200, 20, 30, 255}));

  // The mask blend's binarised copy is remade on the new display as well.
  pf::close_graphics();
  ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
  clear_to(kBackground);
  pf::draw_image(img, 50, 50);
  EXPECT_TRUE(near(canvas_pixel(54, 54), {10, 200, 30, 255}));
}

TEST_F(Drawing, MipmappedImagesAverageWhenShrunk) {
  // A one-pixel black and white checkerboard: shrunk without mip levels it keeps
  // black or white pixels; with them it turns grey.
  std::vector<std::string> rows;
  for (int y = 0; y < 16; ++y) {
    std::string row;
    // A cell is black where x + y is even and white where it is odd: 0,0 is black and 1,0 is
    // white.
    for (int x = 0; x < 16; ++x) row += (x + y) % 2 ? '#' : 'K';
    rows.push_back(row);
  }
  pf::ImageRef plain = pattern_image(rows);
  pf::ImageRef mipmapped = pattern_image(rows, pf::IMG_MIPMAPPED);
  for (double scale : {0.5, 0.25}) {
    clear_to(kBackground);
    pf::set_scale(scale, scale);
    pf::draw_image(plain, 100, 100);
    pf::draw_image(mipmapped, 200, 100);
    Rgba p = canvas_pixel(101, 101), m = canvas_pixel(201, 101);
    EXPECT_TRUE(p.r == 0 || p.r == 255) << "scale " << scale << ": " << test::to_string(p);
    // An even mix of black and white averages to about 128. The tolerance of 3 allows for rounding
    // in each mip level.
    EXPECT_TRUE(near(m, {128, 128, 128, 255}, 3)) << "scale " << scale;
  }
}

TEST_F(Drawing, FilteredImagesHaveNoDarkFringes) {
  // Red on transparent black: enlarged with linear filtering the edge must fade red
  // into the white background, never through a darker red.
  pf::ImageRef img = pattern_image({"....", ".RR.", ".RR.", "...."}, pf::IMG_FILTERED);
  clear_to({255, 255, 255, 255});
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_scale(8, 8);
  pf::draw_image(img, 100, 100);
  int red = 0;
  // At scale 8 the 4 x 4 image covers 100..131. Red must stay at 250 or more everywhere in it, and
  // pixels with almost no green show that solid red was drawn at all.
  for (int y = 100; y < 132; ++y) {
    for (int x = 100; x < 132; ++x) {
      Rgba p = canvas_pixel(x, y);
      EXPECT_GE(p.r, 250) << x << ", " << y;
      if (p.g < 10) ++red;
    }
  }
  EXPECT_GT(red, 0);
}

TEST_F(Drawing, HandlesAndCells) {
  // Three cells across, two down, 4 x 2 each, every cell its own colour.
  pf::PixmapRef sheet = pattern_pixmap({
      "RRRRGGGGBBBB",
      "RRRRGGGGBBBB",
      "KKKK####RRRR",
      "KKKK####RRRR",
  });
  ASSERT_EQ(pf::save_png(sheet, u"sheet.png", 6), 1);
  // The cells are numbered left to right and then down: 0 R, 1 G, 2 B, 3 K, 4 white, 5 R. Starting
  // at cell 2 and taking 5 gives B, K, white, R, plus a fifth frame past the sheet that draws
  // nothing, which is why expected[4] is the background.
  pf::ImageRef anim = pf::load_anim_image(u"sheet.png", 4, 2, 2, 5, 0);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(pf::image_frames(anim), 5);
  EXPECT_EQ(pf::image_width(anim), 4);
  EXPECT_EQ(pf::image_height(anim), 2);
  const Rgba expected[5] = {{0, 0, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}, kBackground};
  clear_to(kBackground);
  for (int f = 0; f < 5; ++f) pf::draw_image(anim, 10 + 10 * f, 10, f);
  for (int f = 0; f < 5; ++f) EXPECT_TRUE(near(canvas_pixel(11 + 10 * f, 11), expected[f])) << "frame " << f;
  EXPECT_EQ(pf::image_pixmap(anim)->width, 4) << "the first cell is kept as loaded";

  pf::mid_handle_image(anim);
  // 4 x 2 halves to 2, 1. Below, 5 x 7 halves to 2, 3, because the halves are cut down to whole
  // pixels.
  EXPECT_EQ(pf::image_handle_x(anim), 2);
  EXPECT_EQ(pf::image_handle_y(anim), 1);
  pf::ImageRef odd = solid_image(5, 7, {255, 255, 255, 255});
  pf::mid_handle_image(odd);
  EXPECT_EQ(pf::image_handle_x(odd), 2) << "whole pixels";
  EXPECT_EQ(pf::image_handle_y(odd), 3);

  // The automatic handle applies at load time: the 12 x 4 sheet gets 6, 2. It is switched off
  // again before the second load, which keeps 0.
  pf::auto_mid_handle(true);
  pf::ImageRef centred = pf::load_image(u"sheet.png", 0);
  pf::auto_mid_handle(false);
  pf::ImageRef plain = pf::load_image(u"sheet.png", 0);
  EXPECT_EQ(pf::image_handle_x(centred), 6);
  EXPECT_EQ(pf::image_handle_y(centred), 2);
  EXPECT_EQ(pf::image_handle_x(plain), 0);

  EXPECT_EQ(pf::load_image(u"missing.png", 0), nullptr);
  // A cell width of 0 fails the load and returns null.
  EXPECT_EQ(pf::load_anim_image(u"sheet.png", 0, 2, 0, 1, 0), nullptr);
  // A cell no pixel map can hold fails the load instead of crashing it.
  EXPECT_EQ(pf::load_anim_image(u"sheet.png", 100000, 100000, 0, 1, 0), nullptr);
}

TEST_F(Drawing, MaskedLoadsMakeTheMaskColourTransparent) {
  pf::PixmapRef pm = pattern_pixmap({"KR#"});
  // Saving as RGB888 drops the alpha channel, so any transparency after loading comes only from
  // the mask colour.
  ASSERT_EQ(pf::save_png(pf::convert_pixmap(pm, pf::PF_RGB888), u"pic.png", 6), 1);

  struct Case {
    const char* name;
    Rgba mask;
    int flags;
    Rgba expected[3];
  };
  const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255}, white{255, 255, 255, 255};
  const Case cases[] = {
      {"black masked", {0, 0, 0, 0}, pf::IMG_MASKED, {kBackground, red, white}},
      {"white masked", {255, 255, 255, 0}, pf::IMG_MASKED, {black, red, kBackground}},
      {"not masked", {0, 0, 0, 0}, 0, {black, red, white}},
      {"masked and filtered", {0, 0, 0, 0}, pf::IMG_MASKED | pf::IMG_FILTERED, {kBackground, red, white}},
  };
  for (const Case& c : cases) {
    pf::set_mask_color(c.mask.r, c.mask.g, c.mask.b);
    pf::ImageRef img = pf::load_image(u"pic.png", c.flags);
    ASSERT_NE(img, nullptr);
    pf::set_mask_color(0, 0, 0);   // later changes do not touch loaded images
    clear_to(kBackground);
    pf::draw_image(img, 10, 10);
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(near(canvas_pixel(10 + x, 10), c.expected[x])) << c.name << ", pixel " << x;
  }
  EXPECT_EQ(pf::image_pixmap(pf::load_image(u"pic.png", 1))->format, pf::PF_RGB888) << "kept as loaded";
}

// A run that keeps its pictures reads each file once per way of loading it: a later load
// the same way gets the first one's pixels, even after the file changed, as an image of its
// own; a load another way reads the file as it is now.
// A run ends its pictures: the next one, in a folder of its own, reads its own files.
TEST(DrawingKeptPictures, ALoadTheSameWayCopiesTheFirstAnotherWayReadsTheFile) {
  pf::headless::Config cfg;
  cfg.keep_pictures = true;
  auto session = std::make_unique<test::HeadlessSession>(cfg);
  ASSERT_EQ(pf::save_png(pf::convert_pixmap(pattern_pixmap({"KRG#"}), pf::PF_RGB888), u"pic.png", 6), 1);
  pf::set_mask_color(0, 0, 0);
  pf::auto_mid_handle(true);
  pf::ImageRef first = pf::load_image(u"pic.png", pf::IMG_MASKED);
  pf::auto_mid_handle(false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pf::image_handle_x(first), 2);
  pf::set_image_handle(first, 3, 0);
  ASSERT_EQ(pf::save_png(pf::convert_pixmap(pattern_pixmap({"BBBB"}), pf::PF_RGB888), u"pic.png", 6), 1);

  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  struct Case {
    const char* name;
    Rgba mask;
    bool centred;   // loaded with a centre handle
    std::function<pf::ImageRef()> load;
    Rgba expected[4];
    double handleX;
  };
  const Case cases[] = {
      {"the same way: the first picture", {0, 0, 0, 0}, false, [] { return pf::load_image(u"pic.png", pf::IMG_MASKED); },
       {kBackground, red, green, white}, 0},
      {"the same way with a centre handle", {0, 0, 0, 0}, true, [] { return pf::load_image(u"pic.png", pf::IMG_MASKED); },
       {kBackground, red, green, white}, 2},
      {"other flags", {0, 0, 0, 0}, false, [] { return pf::load_image(u"pic.png", 0); }, {blue, blue, blue, blue}, 0},
      {"another mask colour", {255, 0, 0, 0}, false, [] { return pf::load_image(u"pic.png", pf::IMG_MASKED); },
       {blue, blue, blue, blue}, 0},
      {"in cells", {0, 0, 0, 0}, false, [] { return pf::load_anim_image(u"pic.png", 4, 1, 0, 1, pf::IMG_MASKED); },
       {blue, blue, blue, blue}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::set_mask_color(c.mask.r, c.mask.g, c.mask.b);
    pf::auto_mid_handle(c.centred);
    pf::ImageRef img = c.load();
    pf::auto_mid_handle(false);
    ASSERT_NE(img, nullptr);
    EXPECT_NE(img, first);
    EXPECT_EQ(pf::image_handle_x(img), c.handleX) << "the handle a fresh load gives";
    clear_to(kBackground);
    // Adding the handle moves the drawing point right by the same amount that the handle moves the
    // image left, so the image's left edge always lands on x 10.
    pf::draw_image(img, 10 + pf::image_handle_x(img), 10);
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(near(canvas_pixel(10 + x, 10), c.expected[x])) << "pixel " << x;
  }
  EXPECT_EQ(pf::image_handle_x(first), 3) << "the first image keeps its own handle";
  // Six loads: the first one, then one for each of the five cases.
  EXPECT_EQ(pf::headless::load_log().size(), 6u) << "every load is reported, kept or not";

  // Without the reset, the new session would be built while the old one still exists, because the
  // assignment destroys the old object only after make_unique returns.
  session.reset();
  session = std::make_unique<test::HeadlessSession>(cfg);
  // This file is saved without conversion and is opaque red, so masking black leaves it red.
  ASSERT_EQ(pf::save_png(pattern_pixmap({"RRRR"}), u"pic.png", 6), 1);
  pf::set_mask_color(0, 0, 0);
  clear_to(kBackground);
  pf::draw_image(pf::load_image(u"pic.png", pf::IMG_MASKED), 10, 10);
  EXPECT_TRUE(near(canvas_pixel(10, 10), red)) << "the next run's own file";
}

TEST(DrawingAutomaticFlags, NoneBeforeGraphicsWereFirstOpenedMaskedAndFilteredAfter) {
  // The session is made with false as its second argument, and graphics are opened explicitly
  // below.
  test::HeadlessSession session({}, false);
  pf::PixmapRef pm = pattern_pixmap({"KR"});
  ASSERT_EQ(pf::save_png(pm, u"pic.png", 6), 1);
  pf::ImageRef before;
  // graphics_were_opened is global to the process, so another test that opened graphics first
  // leaves nothing to check for the before half.
  bool fresh = !pf::internal::graphics_were_opened();   // only in a process of its own
  if (fresh) {
    EXPECT_EQ(pf::automatic_image_flags(), 0);
    before = pf::load_image(u"pic.png", pf::IMG_AUTO);
  }
  ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
  EXPECT_EQ(pf::automatic_image_flags(), 3);
  pf::ImageRef after = pf::load_image(u"pic.png", pf::IMG_AUTO);
  clear_to(kBackground);
  pf::draw_image(after, 10, 10);
  EXPECT_TRUE(near(canvas_pixel(10, 10), kBackground)) << "black is masked once graphics were opened";
  EXPECT_TRUE(near(canvas_pixel(11, 10), {255, 0, 0, 255}));
  // The skip comes after the after-half checks, so those still count in a shared process.
  if (!fresh) GTEST_SKIP() << "graphics were opened earlier in this process; the 'before' half needs a process of its own";
  pf::draw_image(before, 20, 10);
  EXPECT_TRUE(near(canvas_pixel(20, 10), {0, 0, 0, 255})) << "loaded before the first open: not masked";
}

}  // namespace
