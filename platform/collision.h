// Pixel-accurate collision, placed exactly as draw_image places images.
// A pixel is solid when its alpha (after masking) is at least 128.
#pragma once
#include "draw.h"

namespace pf {

int images_collide(const ImageRef& a, double ax, double ay, int af,
                   const ImageRef& b, double bx, double by, int bf);
int images_collide_transformed(const ImageRef& a, double ax, double ay, int af,
                               double arot, double asx, double asy,
                               const ImageRef& b, double bx, double by, int bf,
                               double brot, double bsx, double bsy);
// 1 when the screen pixel at (px, py) lies on a solid pixel of the image placed as
// draw_image places it untransformed: images_collide with a one-pixel solid picture there.
int image_covers_point(const ImageRef& img, double x, double y, int frame, double px, double py);
void reset_collision_layers(unsigned mask);   // 0 clears all 32 layers
// Test against the objects in the testMask layers (returns how many were hit), then
// write this placement (current rotation and scale) into the writeMask layers.
int collide_image(const ImageRef& img, double x, double y, int frame, unsigned testMask, unsigned writeMask);
int collide_rect(double x, double y, double w, double h, unsigned testMask, unsigned writeMask);

}  // namespace pf
