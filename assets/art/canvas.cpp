/*
 * The art generator's drawing kit. Canvas wraps a Cairo ARGB32 image surface and its context. The
 * free helpers build paths and fill or stroke them in palette colours, and text is set in the game
 * font, which FreeType loads once per thread. A drawer paints on a Canvas and hands it to
 * Out::image or Out::tiles. These pick the PNG or JPEG writer by extension and, when the Out was
 * made with keep_for_sheets, store a copy of the surface under a mutex. One helper turns the
 * premultiplied words into straight RGBA for pixel reads and for both writers, and every read or
 * write failure ends the program through fail.
 */
#include "art/canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace art {

// Fixed system path of the font face that game_font opens; if it cannot be read, generation stops
// through fail.
const char* const kGameFontPath = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
const char* const kGameFontLicencePath = "/usr/share/doc/fonts-comic-neue/copyright";

// Prints the message with the program's prefix and exits with status 1. Callers such as
// open_for_write rely on it never returning.
void fail(const std::string& what) {
  std::fprintf(stderr, "zelvora_artgen: %s\n", what.c_str());
  std::exit(1);
}

// Per-channel linear interpolation: t = 0 gives a, t = 1 gives b, and t = 0.25 from 0 to 1 gives
// 0.25. Nothing is clamped, so t outside 0..1 extrapolates.
Rgb mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// ---------------------------------------------------------------------------------
Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  // A new Cairo image surface starts fully transparent. Round joins and caps become the defaults
  // for every stroke drawn on this canvas.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// The context holds the surface, so it is destroyed first.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// ARGB32 is premultiplied, native-endian 32-bit words.
static void straight_rgba(const unsigned char* row, int x, unsigned char out[4]) {
  uint32_t v;
  std::memcpy(&v, row + 4 * x, 4);
  // Alpha sits in the top byte and blue in the lowest, read from the native-endian word.
  unsigned a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
  // A fully transparent pixel becomes all zeros, which also avoids dividing by zero below.
  if (a == 0) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  // Un-premultiplies with rounding: r = 64 at a = 128 gives (16320 + 64) / 128 = 128. The min
  // guards against a channel stored above its alpha.
  out[0] = static_cast<unsigned char>(std::min(255u, (r * 255 + a / 2) / a));
  out[1] = static_cast<unsigned char>(std::min(255u, (g * 255 + a / 2) / a));
  out[2] = static_cast<unsigned char>(std::min(255u, (b * 255 + a / 2) / a));
  out[3] = static_cast<unsigned char>(a);
}

// Flushes so pending drawing reaches the pixel data before the read. x and y must lie inside the
// canvas.
void Canvas::pixel(int x, int y, unsigned char rgba[4]) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  straight_rgba(data + y * stride, x, rgba);
}

// Finds the inclusive box of pixels whose alpha is strictly above min_alpha. x0 and y0 start at
// the size and x1 and y1 at -1, so with no such pixel it returns false and leaves x1 at -1.
bool Canvas::opaque_bounds(int min_alpha, int& x0, int& y0, int& x1, int& y1) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y) {
    const unsigned char* row = data + y * stride;
    for (int x = 0; x < width_; ++x) {
      uint32_t v;
      std::memcpy(&v, row + 4 * x, 4);
      if (static_cast<int>(v >> 24) > min_alpha) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  }
  return x1 >= 0;
}

// One box blur along rows (step 4 bytes) or columns (step = stride) of the premultiplied
// words, each of the four channels alike; `line` counts the pixels of one row or column.
static void box_pass(unsigned char* data, int lines, int line, int line_step, int step, int radius) {
  // Prefix sums: sums[i + 1] holds samples 0..i, so any window's total is one subtraction.
  std::vector<int> sums(static_cast<size_t>(line + 1));
  for (int l = 0; l < lines; ++l) {
    unsigned char* first = data + static_cast<size_t>(l) * line_step;
    for (int ch = 0; ch < 4; ++ch) {
      sums[0] = 0;
      for (int i = 0; i < line; ++i) sums[i + 1] = sums[i] + first[static_cast<size_t>(i) * step + ch];
      for (int i = 0; i < line; ++i) {
        // Near the ends the window is cut short, but the divisor stays 2 * radius + 1, as if the
        // line were padded with zeros. With radius 2 and three leading samples of 255, pixel 0
        // becomes (765 + 2) / 5 = 153. Adding radius before dividing rounds the result.
        int lo = std::max(0, i - radius), hi = std::min(line, i + radius + 1);
        first[static_cast<size_t>(i) * step + ch] =
            static_cast<unsigned char>((sums[hi] - sums[lo] + radius) / (2 * radius + 1));
      }
    }
  }
}

// Three box passes in each direction approach a Gaussian blur. A radius of zero or less leaves the
// canvas untouched.
void Canvas::blur(int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int pass = 0; pass < 3; ++pass) {
    box_pass(data, height_, width_, stride, 4, radius);
    box_pass(data, width_, height_, 4, stride, radius);
  }
  // The pixels were changed behind Cairo's back, so it must drop whatever it cached about them.
  cairo_surface_mark_dirty(surface_);
}

// ---------------------------------------------------------------------------------
void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// A unit circle drawn under a scale gives the ellipse. The new sub-path stops a line from joining
// the previous point, and restore undoes the transform but keeps the path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The corner radius is capped at half the shorter side, so opposite arcs never overlap; a 10 x
  // 22 box with r = 5 keeps 5.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// A 96-segment polygon. The half width is scaled by 1 - 0.16 cos t, about 0.89 rx at 45 degrees
// from the top and 1.11 rx at 45 degrees from the bottom, so the egg is narrower at the top.
void egg_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // An ellipse whose half width shrinks towards the top and swells towards the bottom.
  const int n = 96;
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    double t = 2 * M_PI * i / n;
    double up = std::cos(t);  // 1 at the top, -1 at the bottom
    double x = cx + rx * std::sin(t) * (1.0 - 0.16 * up);
    double y = cy - ry * up;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Runs a closed Catmull-Rom curve through the points, with each Bezier control point offset by a
// sixth of the neighbours' difference. Fewer than three points draw nothing, and an odd trailing
// coordinate is ignored.
void smooth_closed(cairo_t* cr, const std::vector<double>& xy) {
  size_t n = xy.size() / 2;
  if (n < 3) return;
  auto P = [&](size_t i, int k) { return xy[2 * (i % n) + k]; };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, P(0, 0), P(0, 1));
  for (size_t i = 0; i < n; ++i) {
    // i + n - 1 stands for i - 1 without an unsigned underflow at i = 0; P wraps every index
    // modulo n.
    size_t i0 = i + n - 1, i1 = i, i2 = i + 1, i3 = i + 2;
    double c1x = P(i1, 0) + (P(i2, 0) - P(i0, 0)) / 6, c1y = P(i1, 1) + (P(i2, 1) - P(i0, 1)) / 6;
    double c2x = P(i2, 0) - (P(i3, 0) - P(i1, 0)) / 6, c2y = P(i2, 1) - (P(i3, 1) - P(i1, 1)) / 6;
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, P(i2, 0), P(i2, 1));
  }
  cairo_close_path(cr);
}

// With no positive width the path is discarded instead of stroked, so the fill helpers always end
// with no current path.
static void outline_path(cairo_t* cr, double line, Rgb line_col) {
  if (line > 0) {
    set(cr, line_col);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

void fill_outline(cairo_t* cr, Rgb fill, double line, Rgb line_col) {
  set(cr, fill);
  cairo_fill_preserve(cr);
  outline_path(cr, line, line_col);
}

void shade_outline(cairo_t* cr, Rgb base, double x, double y, double w, double h, double line,
                   Rgb line_col) {
  // The highlight sits up and to the left, at 36 % of the width and 30 % of the height. For the
  // cup's 84 x 82 box at (6, 6) that gives centre (36.24, 30.6) and radius 71.4.
  double cx = x + w * 0.36, cy = y + h * 0.30;
  double r = std::max(w, h) * 0.85;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0.0, lighter(base, 0.45).r, lighter(base, 0.45).g,
                                   lighter(base, 0.45).b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
  Rgb d = darker(base, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 1.0, d.r, d.g, d.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline_path(cr, line, line_col);
}

// The wide outline colour goes down first and the narrower main colour over it, leaving a rim of
// (outline_width - width) / 2 on each side.
void outlined_stroke(cairo_t* cr, Rgb col, double width, double outline_width, Rgb line_col) {
  set(cr, line_col);
  cairo_set_line_width(cr, outline_width);
  cairo_stroke_preserve(cr);
  set(cr, col);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Linear gradient from (x0, y0) to (x1, y1); outside that span the end colours hold.
static void set_blend(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(p, 1, to.r, to.g, to.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);  // the context keeps its own reference
}

void fill_blend(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to) {
  set_blend(cr, x0, y0, x1, y1, from, to);
  cairo_fill(cr);
}

void blend_outline(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to,
                   double line, Rgb line_col) {
  set_blend(cr, x0, y0, x1, y1, from, to);
  cairo_fill_preserve(cr);
  outline_path(cr, line, line_col);
}

// A white highlight fading from alpha at the centre to nothing at the edge of the rx by ry
// ellipse. The scale stretches the unit gradient into that shape.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// The outline colour at alpha in the middle, 0.7 of it at 60 % of the radius, and clear at the
// edge. The cup's 0.6 shadow is 0.42 at that ring.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  Rgb c = pal::outline;
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------
// Font: one FreeType face per thread, since drawers run in parallel and a FreeType
// face must not be used by two threads at once.
cairo_font_face_t* game_font() {
  // Made on first use in each thread and kept for the rest of that thread, with the FreeType
  // library and face it came from.
  thread_local cairo_font_face_t* face = nullptr;
  if (!face) {
    FT_Library lib;
    FT_Face ft;
    if (FT_Init_FreeType(&lib) != 0) fail("cannot start FreeType");
    if (FT_New_Face(lib, kGameFontPath, 0, &ft) != 0)
      fail(std::string("cannot read the game font ") + kGameFontPath);
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  }
  return face;
}

static void use_font(cairo_t* cr, double size) {
  cairo_set_font_face(cr, game_font());
  cairo_set_font_size(cr, size);
}

// Returns the pen advance, not the ink extents, so trailing spaces add to the width.
double text_width(cairo_t* cr, std::string_view s, double size) {
  use_font(cr, size);
  std::string str(s);
  cairo_text_extents_t e;
  cairo_text_extents(cr, str.c_str(), &e);
  return e.x_advance;
}

// Centre shifts the start left by half the advance and Right by the whole advance.
static double aligned_x(cairo_t* cr, double x, std::string_view s, double size, Align a) {
  if (a == Align::Left) return x;
  double w = text_width(cr, s, size);
  return a == Align::Centre ? x - w / 2 : x - w;
}

void text(cairo_t* cr, double x, double y, std::string_view s, double size, Rgb fill, Align align) {
  double x0 = aligned_x(cr, x, s, size, align);
  use_font(cr, size);
  std::string str(s);
  set(cr, fill);
  cairo_move_to(cr, x0, y);
  cairo_show_text(cr, str.c_str());
  // Clears the current point the text left behind, so later paths do not start from it.
  cairo_new_path(cr);
}

// The glyph outlines are stroked at twice outline_w and then filled over. The inner half of the
// stroke is covered, leaving outline_w outside. The vertical gradient runs from 0.72 size above
// the baseline down to it, and save/restore keep the width, join and source changes local.
void lettering(cairo_t* cr, double x, double y, std::string_view s, double size, Rgb fill, Rgb fill2,
               double outline_w, Rgb outline_col, Align align) {
  double x0 = aligned_x(cr, x, s, size, align);
  use_font(cr, size);
  std::string str(s);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  cairo_text_path(cr, str.c_str());
  if (outline_w > 0) {
    set(cr, outline_col);
    cairo_set_line_width(cr, outline_w * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  fill_blend(cr, 0, y - size * 0.72, 0, y, fill, fill2);
  cairo_restore(cr);
}

// Shrinks in 0.5 steps until the text fits max_w. It stops at the floor of 6 even if the text is
// still wider.
double fit_size(cairo_t* cr, std::string_view s, double size, double max_w) {
  while (size > 6 && text_width(cr, s, size) > max_w) size -= 0.5;
  return size;
}

// ---------------------------------------------------------------------------------
void draw_cells(Canvas& c, int cell_w, int cell_h, int cells,
                const std::function<void(cairo_t*, int)>& draw) {
  // Cells sit side by side along x. Each call gets its cell translated to the origin and clipped,
  // so drawing cannot spill into a neighbour, and restore resets both afterwards.
  cairo_t* cr = c.cr();
  for (int i = 0; i < cells; ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, i * cell_w, 0, cell_w, cell_h);
    cairo_clip(cr);
    cairo_translate(cr, i * cell_w, 0);
    cairo_new_path(cr);
    draw(cr, i);
    cairo_restore(cr);
  }
}

// ---------------------------------------------------------------------------------
// File writers
static FILE* open_for_write(const std::string& path) {
  // Creates missing parent directories first, so drawers can write into fresh output trees.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) fail("cannot write " + path);
  return f;
}

// Straight RGBA rows; (0,0,0) becomes (1,1,1) wherever the pixel shows, because masked
// loads turn pure black into holes.
static std::vector<unsigned char> rgba_rows(cairo_surface_t* s, int& w, int& h) {
  cairo_surface_flush(s);
  w = cairo_image_surface_get_width(s);
  h = cairo_image_surface_get_height(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  std::vector<unsigned char> out(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &out[(static_cast<size_t>(y) * w + x) * 4];
      straight_rgba(data + y * stride, x, p);
      if (p[3] != 0 && p[0] == 0 && p[1] == 0 && p[2] == 0) p[0] = p[1] = p[2] = 1;
    }
  return out;
}

void write_png(const std::string& path, cairo_surface_t* s) {
  int w, h;
  std::vector<unsigned char> px = rgba_rows(s, w, h);
  FILE* f = open_for_write(path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on an error, and fail then exits.
  if (setjmp(png_jmpbuf(png))) fail("PNG writing failed for " + path);
  png_init_io(png, f);
  png_set_compression_level(png, 6);
  // 8 bits per channel, straight RGBA, no interlacing.
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, &px[static_cast<size_t>(y) * w * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(f) != 0) fail("cannot finish " + path);
}

// JPEG has no alpha, so each pixel is blended over white. A channel of 200 at alpha 128 becomes
// (25600 + 32385 + 127) / 255 = 227.
void write_jpg(const std::string& path, cairo_surface_t* s, int quality) {
  int w, h;
  std::vector<unsigned char> px = rgba_rows(s, w, h);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  FILE* f = open_for_write(path);
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  // jpeg_write_scanlines advances next_scanline, which ends the loop after the last row.
  while (c.next_scanline < c.image_height) {
    const unsigned char* src = &px[static_cast<size_t>(c.next_scanline) * w * 4];
    for (int x = 0; x < w; ++x)  // over white where a JPEG picture was left see-through
      for (int k = 0; k < 3; ++k)
        row[x * 3 + k] = static_cast<unsigned char>(
            (src[x * 4 + k] * src[x * 4 + 3] + 255 * (255 - src[x * 4 + 3]) + 127) / 255);
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  if (std::fclose(f) != 0) fail("cannot finish " + path);
}

// ---------------------------------------------------------------------------------
Out::Out(std::string dist_dir, bool keep_for_sheets) : dist_(std::move(dist_dir)), keep_(keep_for_sheets) {}

// Destroys the surface copies still held. Those already moved out by take_kept belong to the
// caller.
Out::~Out() {
  for (Kept& k : kept_) cairo_surface_destroy(k.surface);
}

std::string Out::path_of(std::string_view rel) const { return dist_ + "/" + std::string(rel); }

static bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The SOURCE operator copies pixels, alpha included, instead of blending them. Offsetting the
// source by (-x, -y) puts (x, y) at the origin, and anything outside src comes out transparent.
static cairo_surface_t* copy_region(cairo_surface_t* src, int x, int y, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, src, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  return s;
}

// Splits the path at the last slash into folder and file name. With no slash, npos + 1 wraps to 0,
// so both parts are the whole name. The copy is made before locking, and only the push_back is
// guarded, because drawers run in parallel.
void Out::keep(std::string_view rel, const Canvas& c, int cell_w) {
  if (!keep_) return;
  std::string r(rel);
  size_t slash = r.rfind('/');
  Kept k{r.substr(0, slash), r.substr(slash + 1),
         copy_region(c.surface(), 0, 0, c.width(), c.height()), cell_w};
  std::lock_guard<std::mutex> lock(mutex_);
  kept_.push_back(std::move(k));
}

// The extension chooses the writer, with JPEG at quality 90; any other extension stops generation.
void Out::image(std::string_view rel, const Canvas& c, int cell_w) {
  if (ends_with(rel, ".png"))
    write_png(path_of(rel), c.surface());
  else if (ends_with(rel, ".jpg"))
    write_jpg(path_of(rel), c.surface(), 90);
  else
    fail("no writer for " + std::string(rel));
  keep(rel, c, cell_w);
}

// The 13 pieces cover an 800 x 608 canvas exactly, without overlap. Each is saved as base + suffix
// + "." + ext, so "tlo" becomes "tlo512_1.jpg". Any ext other than "png" is written as JPEG.
void Out::tiles(std::string_view base, std::string_view ext, const Canvas& c) {
  struct Piece {
    const char* suffix;
    int x, y, w, h;
  };
  static const Piece kPieces[] = {
      {"512_1", 0, 0, 512, 512},      // the big top-left square
      {"256_1", 512, 0, 256, 256},    // right of it, upper
      {"256_2", 512, 256, 256, 256},  // right of it, lower
      {"32_1", 768, 0, 32, 512},      // right edge column, 16 cells top to bottom
      {"32_2", 768, 512, 32, 32},     // right edge, below the column
      {"32_3", 768, 544, 32, 32},
      {"64_1", 0, 512, 256, 64},      // band under the square, 4 cells each
      {"64_2", 256, 512, 256, 64},
      {"64_3", 512, 512, 256, 64},
      {"24_1", 0, 576, 512, 32},      // bottom band (rows 600-607 never show)
      {"24_2", 512, 576, 128, 32},
      {"24_3", 640, 576, 128, 32},
      {"24_4", 768, 576, 32, 32},     // bottom-right corner
  };
  if (c.width() != 800 || c.height() != 608) fail("a tiled background must be 800x608: " + std::string(base));
  for (const Piece& p : kPieces) {
    cairo_surface_t* s = copy_region(c.surface(), p.x, p.y, p.w, p.h);
    std::string path = path_of(std::string(base) + p.suffix + "." + std::string(ext));
    if (ext == "png")
      write_png(path, s);
    else
      write_jpg(path, s, 90);
    cairo_surface_destroy(s);
  }
  // The whole canvas is kept once under a wildcard name, with cell width 0.
  keep(std::string(base) + "*." + std::string(ext), c, 0);
}

void Out::text_file(std::string_view rel, std::string_view content) {
  FILE* f = open_for_write(path_of(rel));
  if (std::fwrite(content.data(), 1, content.size(), f) != content.size() || std::fclose(f) != 0)
    fail("cannot write " + std::string(rel));
}

// Reads the whole source into memory and writes it out through text_file, including its directory
// creation.
void Out::copy_file(std::string_view rel, const std::string& from) {
  std::ifstream in(from, std::ios::binary);
  if (!in) fail("cannot read " + from);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  text_file(rel, bytes);
}

std::vector<Out::Kept> Out::take_kept() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::move(kept_);
}

// A function-local static is built on first call, so whichever file's initialisation reaches it
// first finds the table ready.
std::vector<DrawerEntry>& drawers() {
  static std::vector<DrawerEntry> table;
  return table;
}

}  // namespace art
