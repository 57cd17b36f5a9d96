// Drawing state and images. State set by one call stays in force until changed.
// Every operation accepts a null image and does nothing.
#pragma once
#include <memory>
#include "pixmap.h"
#include "text.h"

namespace pf {

enum BlendMode { BLEND_MASK = 1, BLEND_SOLID = 2, BLEND_ALPHA = 3, BLEND_LIGHT = 4, BLEND_SHADE = 5 };
enum ImageFlags { IMG_MASKED = 1, IMG_FILTERED = 2, IMG_MIPMAPPED = 4, IMG_AUTO = -1 };

void set_clear_color(int r, int g, int b);
void clear_screen();                          // whole canvas, ignores alpha, blend, transform
void set_color(int r, int g, int b);          // tints images, text and rectangles
void set_alpha(double alpha);                 // outside 0..1 acts as 0 or 1
void set_blend(int mode);
void set_rotation(double degrees);            // positive turns clockwise on screen
void set_scale(double sx, double sy);         // negative mirrors about the handle
void set_transform(double degrees, double sx, double sy);
void set_mask_color(int r, int g, int b);     // made transparent by later masked loads

// Read back (tests and helpers that save and restore state).
void get_color(int& r, int& g, int& b);
double get_alpha();
int get_blend();
double get_rotation();
void get_scale(double& sx, double& sy);

struct Image;
using ImageRef = std::shared_ptr<Image>;

ImageRef load_image(const Text& path, int flags);
ImageRef load_anim_image(const Text& path, int cellW, int cellH, int first, int count, int flags);
// Automatic flags: 0 until graphics were first opened, 3 afterwards.
int automatic_image_flags();
// While on, every load gives its image a centre handle.
void auto_mid_handle(bool on);

void set_image_handle(const ImageRef& img, double x, double y);
void mid_handle_image(const ImageRef& img);   // (w / 2, h / 2) in whole pixels
int image_width(const ImageRef& img);         // one cell
int image_height(const ImageRef& img);
int image_frames(const ImageRef& img);
double image_handle_x(const ImageRef& img);
double image_handle_y(const ImageRef& img);
// The image's first pixel map in the format it was loaded in (the converter saves it).
PixmapRef image_pixmap(const ImageRef& img);
// An image made from a pixel map (tests, generated pictures).
ImageRef create_image_from_pixmap(const PixmapRef& pm, int flags);

// The handle lands on (x, y); rotation and scale act about it; a frame outside
// 0..count-1 draws nothing.
void draw_image(const ImageRef& img, double x, double y, int frame = 0);
// Filled with the colour and alpha under the blend; a negative width extends left.
void draw_rect(double x, double y, double w, double h);

}  // namespace pf
