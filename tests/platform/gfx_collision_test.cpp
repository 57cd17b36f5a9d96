// Pixel-accurate collision: images placed as draw_image places them, and the 32 layers.
#include <gtest/gtest.h>
#include "platform/collision.h"
#include "tests/platform/gfx_pictures.h"

namespace {

using gfxtest::pattern_image;
using gfxtest::solid_image;

// Fully opaque, so every pixel of these pictures counts as solid.
const test::Rgba kWhite{255, 255, 255, 255};

// A 4 x 4 disc: its four corners are transparent.
const std::vector<std::string> kDisc = {
    ".##.",
    "####",
    "####",
    ".##.",
};

// Untransformed images cover [position - handle, position - handle + size) after the position is
// floored; shared pixels collide, touching edges do not.
TEST(ImagesCollide, UntransformedPlacements) {
  pf::ImageRef square = solid_image(4, 4, kWhite);
  pf::ImageRef disc = pattern_image(kDisc);
  pf::ImageRef dot = solid_image(1, 1, kWhite);
  pf::ImageRef centred = solid_image(4, 4, kWhite);
  // With the handle at (2, 2), a picture placed at (10, 10) covers columns and rows 8 to 11.
  pf::mid_handle_image(centred);   // handle (2, 2)
  // Pixels with alpha of at least 128 are solid.
  pf::ImageRef faint = pattern_image({"lh"});   // alpha 127 then 128

  struct Case {
    const char* name;
    pf::ImageRef a;
    double ax, ay;
    pf::ImageRef b;
    double bx, by;
    int expected;
  };
  // At 0.9 the first square floors to 0 and covers 0 to 3, and at 4.2 the second floors to 4, so
  // they miss; 3.99 floors to 3 and shares column 3.
  const Case cases[] = {
      {"same place", square, 0, 0, square, 0, 0, 1},
      {"edges touching side by side", square, 0, 0, square, 4, 0, 0},
      {"one pixel column shared", square, 0, 0, square, 3, 0, 1},
      {"one pixel apart", square, 0, 0, square, 5, 0, 0},
      {"corners touching diagonally", square, 0, 0, square, 4, 4, 0},
      {"one corner pixel shared", square, 0, 0, square, 3, 3, 1},
      {"transparent corners overlapping", disc, 0, 0, disc, 3, 3, 0},
      {"transparent corner over a solid one", disc, 0, 0, square, 3, 3, 0},
      {"solid edge pixels overlapping", disc, 0, 0, disc, 3, 1, 1},
      {"dot inside the disc", disc, 10, 10, dot, 11, 10, 1},
      {"dot on a transparent corner", disc, 10, 10, dot, 10, 10, 0},
      {"fractional positions round down", square, 0.9, 0, square, 4.2, 0, 0},
      {"fractional position rounded into overlap", square, 0, 0, square, 3.99, 0, 1},
      {"centre handle lands on the position", centred, 10, 10, dot, 8, 8, 1},
      {"centre handle: left of the picture", centred, 10, 10, dot, 7, 10, 0},
      {"centre handle: right edge", centred, 10, 10, dot, 11, 11, 1},
      {"centre handle: past the right edge", centred, 10, 10, dot, 12, 10, 0},
      {"alpha 127 is not solid", faint, 0, 0, dot, 0, 0, 0},
      {"alpha 128 is solid", faint, 0, 0, dot, 1, 0, 1},
      {"negative coordinates", square, -10, -10, dot, -7, -7, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::images_collide(c.a, c.ax, c.ay, 0, c.b, c.bx, c.by, 0), c.expected) << c.name;
    // Swapping the two images must not change the answer.
    EXPECT_EQ(pf::images_collide(c.b, c.bx, c.by, 0, c.a, c.ax, c.ay, 0), c.expected) << c.name << " (swapped)";
    // A point is tested as the one-pixel dot there.
    if (c.b == dot) {
      EXPECT_EQ(pf::image_covers_point(c.a, c.ax, c.ay, 0, c.bx, c.by), c.expected) << c.name << " (point)";
    }
  }
}

TEST(ImagesCollide, NullImagesAndFramesOutOfRangeNeverCollide) {
  pf::ImageRef square = solid_image(4, 4, kWhite);
  EXPECT_EQ(pf::images_collide(nullptr, 0, 0, 0, square, 0, 0, 0), 0);
  // These images have one frame, so frame 1 and frame -1 are out of range.
  EXPECT_EQ(pf::images_collide(square, 0, 0, 1, square, 0, 0, 0), 0);
  EXPECT_EQ(pf::images_collide(square, 0, 0, 0, square, 0, 0, -1), 0);
  EXPECT_EQ(pf::images_collide_transformed(square, 0, 0, 0, 0, 1, 1, nullptr, 0, 0, 0, 0, 1, 1), 0);
  EXPECT_EQ(pf::image_covers_point(nullptr, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(pf::image_covers_point(square, 0, 0, 1, 0, 0), 0);
}

// Rotation is in degrees, clockwise on screen, and turns the picture about its handle; scaling
// also works about the handle, and a negative scale mirrors across it.
TEST(ImagesCollideTransformed, RotatedScaledAndMirroredPlacements) {
  pf::ImageRef bar = solid_image(10, 1, kWhite);      // handle (0, 0): its left end
  pf::ImageRef block = solid_image(10, 10, kWhite);
  pf::ImageRef half = pattern_image({"##..", "##.."});   // left half solid
  pf::ImageRef dot = solid_image(1, 1, kWhite);
  pf::ImageRef centred = solid_image(10, 10, kWhite);
  pf::mid_handle_image(centred);

  struct Case {
    const char* name;
    pf::ImageRef a;
    double ax, ay, rot, sx, sy;
    double dx, dy;   // where a 1 x 1 dot is placed, untransformed
    int expected;
  };
  // Example: at scale 0.5 the 10-pixel block covers 0 to 4, so a dot at 4 hits and one at 5
  // misses; mirrored, the solid left half of the half picture lands at x 8 to 9, left of the
  // handle at 10.
  const Case cases[] = {
      {"untransformed agrees with images_collide", bar, 0, 0, 0, 1, 1, 9, 0, 1},
      {"untransformed: one pixel apart", bar, 0, 0, 0, 1, 1, 10, 0, 0},
      {"quarter turn clockwise hangs the bar down", bar, 0, 0, 90, 1, 1, -1, 9, 1},
      {"quarter turn: nothing to the right any more", bar, 0, 0, 90, 1, 1, 5, 0, 0},
      {"quarter turn: one pixel below the end", bar, 0, 0, 90, 1, 1, -1, 10, 0},
      {"half turn points left", bar, 20, 0, 180, 1, 1, 11, -1, 1},
      {"scale 0.5 halves the block", block, 0, 0, 0, 0.5, 0.5, 4, 4, 1},
      {"scale 0.5: just outside", block, 0, 0, 0, 0.5, 0.5, 5, 0, 0},
      {"scale 2 doubles the block", block, 0, 0, 0, 2, 2, 19, 19, 1},
      {"scale 2: just outside", block, 0, 0, 0, 2, 2, 20, 5, 0},
      {"non-uniform scale", block, 0, 0, 0, 2, 0.5, 15, 4, 1},
      {"non-uniform scale: below", block, 0, 0, 0, 2, 0.5, 15, 5, 0},
      {"scaled about a centre handle", centred, 100, 100, 0, 0.5, 0.5, 97, 97, 1},
      {"scaled about a centre handle: outside", centred, 100, 100, 0, 0.5, 0.5, 96, 100, 0},
      {"mirrored: the solid half lands left of the handle", half, 10, 0, 0, -1, 1, 8, 0, 1},
      {"mirrored: the transparent half lands further left", half, 10, 0, 0, -1, 1, 6, 0, 0},
      {"mirrored: nothing right of the handle", half, 10, 0, 0, -1, 1, 10, 0, 0},
      {"mirrored upside down", block, 0, 10, 0, 1, -1, 3, 9, 1},
      {"mirrored upside down: below the handle", block, 0, 10, 0, 1, -1, 3, 10, 0},
      {"45 degrees: centre of the turned block", centred, 50, 50, 45, 1, 1, 50, 50, 1},
      {"45 degrees: a corner of the old outline is now empty", centred, 50, 50, 45, 1, 1, 45, 45, 0},
      {"45 degrees: a point on the diagonal reaching past the old edge", centred, 50, 50, 45, 1, 1, 56, 50, 1},
      {"zero scale has no pixels", block, 0, 0, 0, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The dot is always untransformed, so each row checks one transformed placement against a
    // single pixel.
    EXPECT_EQ(pf::images_collide_transformed(c.a, c.ax, c.ay, 0, c.rot, c.sx, c.sy, dot, c.dx, c.dy, 0, 0, 1, 1),
              c.expected)
        << c.name;
    EXPECT_EQ(pf::images_collide_transformed(dot, c.dx, c.dy, 0, 0, 1, 1, c.a, c.ax, c.ay, 0, c.rot, c.sx, c.sy),
              c.expected)
        << c.name << " (swapped)";
  }
}

TEST(ImagesCollideTransformed, BothImagesScaledBelowOne) {
  // A board and a flying egg, both shrunk: they meet only where both shrunk shapes do.
  pf::ImageRef board = solid_image(100, 100, kWhite);
  pf::mid_handle_image(board);
  pf::ImageRef egg = pattern_image(kDisc);
  pf::mid_handle_image(egg);
  // The board at scale 0.15 spans [392.5, 407.5) around 400; the egg at scale 0.5 spans
  // one pixel either side of its centre.
  EXPECT_EQ(pf::images_collide_transformed(board, 400, 300, 0, 0, 0.15, 0.15, egg, 407.5, 300, 0, 0, 0.5, 0.5), 1);
  // Moving the egg half a pixel further right loses contact with the shrunk board.
  EXPECT_EQ(pf::images_collide_transformed(board, 400, 300, 0, 0, 0.15, 0.15, egg, 408, 300, 0, 0, 0.5, 0.5), 0);
  EXPECT_EQ(pf::images_collide_transformed(board, 400, 300, 0, 0, 1, 1, egg, 408, 300, 0, 0, 0.5, 0.5), 1)
      << "the same egg hits the board at full size";
}

// Layers and the current rotation and scale are global state, so each test starts and ends with
// every layer cleared (mask 0) and the transform reset.
class CollisionLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::reset_collision_layers(0);
    pf::set_transform(0, 1, 1);
  }
  void TearDown() override {
    pf::reset_collision_layers(0);
    pf::set_transform(0, 1, 1);
  }
};

TEST_F(CollisionLayers, PictureInALayerThenSquaresAgainstIt) {
  // A picture whose middle is transparent, written into layer 1.
  pf::ImageRef frame = pattern_image({
      "######",
      "#....#",
      "#....#",
      "######",
  });
  // The fifth argument picks the layers to test and the sixth the layers to write, so this call
  // only writes the picture into layer 1 and hits nothing.
  EXPECT_EQ(pf::collide_image(frame, 100, 100, 0, 0, 1), 0);

  struct Case {
    const char* name;
    double x, y, w, h;
    int expected;
  };
  // The picture covers x 100 to 105 and y 100 to 103; a negative width spans from x + w to x, so
  // 101 with -2 reaches column 100.
  const Case cases[] = {
      {"over the solid border", 98, 98, 3, 3, 1},
      {"inside the transparent middle", 101.5, 101, 3, 2, 0},
      {"touching the left edge from outside", 90, 100, 10, 10, 0},
      {"one pixel over the left edge", 90, 100, 11, 10, 1},
      {"negative width extends left onto the picture", 101, 100, -2, 1, 1},
      {"negative width extends left away from it", 100, 90, -10, 10, 0},
      {"empty rectangle", 100, 100, 0, 5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pf::collide_rect(c.x, c.y, c.w, c.h, 1, 0), c.expected) << c.name;
  }
  EXPECT_EQ(pf::collide_rect(98, 98, 3, 3, 2, 0), 0) << "another layer is empty";
}

// The result counts objects hit, not pixels: (6, 1) lies in both squares, which cover x 0 to 9 and
// 5 to 14.
TEST_F(CollisionLayers, CountsEachObjectHitOnceAndResetsOnlyTheGivenLayers) {
  pf::ImageRef square = solid_image(10, 10, kWhite);
  pf::collide_image(square, 0, 0, 0, 0, 1u << 0);
  pf::collide_image(square, 5, 0, 0, 0, 1u << 1);
  pf::collide_rect(0, 0, 20, 20, 0, (1u << 2) | (1u << 31));   // one object, two layers

  EXPECT_EQ(pf::collide_rect(6, 1, 1, 1, 0b011, 0), 2);
  EXPECT_EQ(pf::collide_rect(1, 1, 1, 1, 0b011, 0), 1);
  // The rectangle written to layers 2 and 31 is one object, so it counts once.
  EXPECT_EQ(pf::collide_rect(1, 1, 1, 1, (1u << 2) | (1u << 31), 0), 1) << "one object in two layers counts once";
  EXPECT_EQ(pf::collide_rect(30, 30, 1, 1, 0xffffffffu, 0), 0);

  // Only layer 1 is cleared, so the first square and the layer-31 rectangle stay.
  pf::reset_collision_layers(1u << 1);
  EXPECT_EQ(pf::collide_rect(6, 1, 1, 1, 0b011, 0), 1);
  EXPECT_EQ(pf::collide_rect(6, 1, 1, 1, 1u << 31, 0), 1);
  pf::reset_collision_layers(0);
  EXPECT_EQ(pf::collide_rect(6, 1, 1, 1, 0xffffffffu, 0), 0);
}

// A call tests before it writes, so it never hits itself; the second call hits the first.
TEST_F(CollisionLayers, TestsBeforeWritingItself) {
  EXPECT_EQ(pf::collide_rect(0, 0, 5, 5, 1, 1), 0) << "the layer was empty";
  EXPECT_EQ(pf::collide_rect(0, 0, 5, 5, 1, 1), 1);
}

TEST_F(CollisionLayers, TheCurrentRotationAndScaleApply) {
  pf::ImageRef bar = solid_image(10, 1, kWhite);
  pf::set_rotation(90);
  // With rotation 90 the 10 x 1 bar covers column 49 and rows 50 to 59.
  pf::collide_image(bar, 50, 50, 0, 0, 1);   // hangs down from (50, 50) over x 49
  pf::set_transform(0, 1, 1);
  EXPECT_EQ(pf::collide_rect(49, 58, 1, 1, 1, 0), 1);
  EXPECT_EQ(pf::collide_rect(55, 50, 1, 1, 1, 0), 0);

  pf::set_scale(3, 3);   // the rectangle grows about its corner
  // At scale 3 the rectangle reaches 45 + 1.6 * 3 = 49.8 and covers column 49, and it is 3 rows
  // tall from 55; at scale 1 it stops at 46.6.
  EXPECT_EQ(pf::collide_rect(45, 55, 1.6, 1, 1, 0), 1);
  pf::set_scale(1, 1);
  EXPECT_EQ(pf::collide_rect(45, 55, 1.6, 1, 1, 0), 0);

  pf::set_scale(0, 1);
  // Zero scale writes nothing, so the test returns 0 even with the bar written earlier.
  EXPECT_EQ(pf::collide_image(bar, 49, 55, 0, 1, 0), 0) << "zero scale has no pixels";
}

}  // namespace
