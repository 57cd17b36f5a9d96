// The picture generator's drawing kit: a palette, a canvas over cairo, shapes with soft
// shading, outlined lettering in the game font, and the writers that turn a canvas into
// the game's files (PNG with alpha, JPEG, anim strips, tiled backgrounds).
//
// Every folder of pictures is drawn by one function `void DrawXxx(Out&)` in its own
// .cpp file, registered with ZELVORA_ART_DRAWER(DrawXxx). main() runs them all, in
// parallel, so a drawer must touch only its own canvases and write only through Out.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// ---------------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------------
struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..1
};

constexpr Rgb rgb8(int r, int g, int b) { return Rgb{r / 255.0, g / 255.0, b / 255.0}; }
Rgb mix(Rgb a, Rgb b, double t);                   // t = 0 gives a, 1 gives b
inline Rgb lighter(Rgb c, double t) { return mix(c, Rgb{1, 1, 1}, t); }
inline Rgb darker(Rgb c, double t) { return mix(c, Rgb{0.16, 0.09, 0.04}, t); }

// The warm farmyard palette every picture draws from. Never pure black: masked loads
// turn (0,0,0) into holes, so the darkest colour is the outline's dark brown.
namespace pal {
constexpr Rgb outline = rgb8(62, 38, 22);     // dark-brown outline of every shape
constexpr Rgb ink = rgb8(44, 28, 18);         // darkest brown, for pupils and small marks
constexpr Rgb straw = rgb8(236, 200, 96);     // straw and hay
constexpr Rgb wheat = rgb8(245, 222, 150);    // light wheat
constexpr Rgb gold = rgb8(250, 190, 40);      // gold, coins, sunshine
constexpr Rgb barn_red = rgb8(178, 48, 36);   // barn boards, hen combs
constexpr Rgb red = rgb8(218, 56, 44);        // bright red
constexpr Rgb sky = rgb8(128, 190, 236);      // daytime sky
constexpr Rgb sky_deep = rgb8(70, 140, 210);  // upper sky, blue cloth
constexpr Rgb grass = rgb8(110, 172, 64);     // meadow
constexpr Rgb grass_dark = rgb8(70, 128, 44); // shaded grass, leaves
constexpr Rgb wood = rgb8(170, 112, 62);      // planks
constexpr Rgb wood_light = rgb8(204, 150, 92);
constexpr Rgb wood_dark = rgb8(120, 76, 40);
constexpr Rgb brown = rgb8(140, 88, 50);      // hens, soil
constexpr Rgb cream = rgb8(255, 246, 222);    // white eggs, white hens, paper
constexpr Rgb white = rgb8(255, 255, 255);
constexpr Rgb skin = rgb8(248, 204, 160);
constexpr Rgb denim = rgb8(66, 112, 178);     // Pellan's dungarees
constexpr Rgb grey = rgb8(150, 146, 140);     // stones
constexpr Rgb orange = rgb8(240, 140, 40);    // beaks, legs
constexpr Rgb green = rgb8(70, 160, 80);
constexpr Rgb purple = rgb8(150, 80, 170);
constexpr Rgb pink = rgb8(240, 130, 160);
}  // namespace pal

// ---------------------------------------------------------------------------------
// Canvas: an ARGB cairo surface with its context
// ---------------------------------------------------------------------------------
class Canvas {
 public:
  Canvas(int width, int height);  // starts fully transparent
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  // Straight (not premultiplied) RGBA of one pixel, for checks and offset search.
  void pixel(int x, int y, unsigned char rgba[4]) const;
  // Bounding box of pixels whose alpha exceeds `min_alpha`; false when all are clear.
  bool opaque_bounds(int min_alpha, int& x0, int& y0, int& x1, int& y1) const;
  // Softens every edge of the picture: three box blurs `radius` pixels each way, close
  // to a Gaussian. Beyond the canvas counts as clear; a shape kept 3 x radius + 1 pixels
  // inside the borders fades out whole before them.
  void blur(int radius);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// ---------------------------------------------------------------------------------
// Shapes. Paths are built with the plain cairo calls or these helpers, then filled and
// outlined with fill_outline() / shade_outline().
// ---------------------------------------------------------------------------------
constexpr double kLine = 2.5;  // the standard outline width at play size

void set(cairo_t* cr, Rgb c, double alpha = 1.0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// An egg outline: centre (cx, cy), half width rx, half height ry, the narrow end up.
void egg_path(cairo_t* cr, double cx, double cy, double rx, double ry);
// A closed smooth curve through the points (Catmull-Rom).
void smooth_closed(cairo_t* cr, const std::vector<double>& xy);

// Fill the current path with `fill`, then outline it (path consumed).
void fill_outline(cairo_t* cr, Rgb fill, double line = kLine, Rgb line_col = pal::outline);
// Fill with soft shading for round things: a light spot up-left fading to a darker
// rim lower-right, over the box (x, y, w, h) of the shape; then outline (path consumed).
void shade_outline(cairo_t* cr, Rgb base, double x, double y, double w, double h,
                   double line = kLine, Rgb line_col = pal::outline);
// Stroke the current path `width` wide in `col` over a dark outline `outline_width` wide
// (path consumed).
void outlined_stroke(cairo_t* cr, Rgb col, double width, double outline_width,
                     Rgb line_col = pal::outline);
// Fill with a straight blend from `from` at (x0, y0) to `to` at (x1, y1) (path consumed).
void fill_blend(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to);
// The same blend, then outline it like fill_outline() (path consumed).
void blend_outline(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb from, Rgb to,
                   double line = kLine, Rgb line_col = pal::outline);
// A small white gloss highlight (soft ellipse) at (cx, cy).
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.75);
// Soft elliptical shadow, dark with alpha fading to the rim.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

// ---------------------------------------------------------------------------------
// Text in the game font
// ---------------------------------------------------------------------------------
enum class Align { Left, Centre, Right };
// The font file the game ships as gfx/comic.ttf, and its licence text.
extern const char* const kGameFontPath;
extern const char* const kGameFontLicencePath;
// The game font's face for cairo (one per thread; never destroy it).
cairo_font_face_t* game_font();
// Width of `text` at `size` px.
double text_width(cairo_t* cr, std::string_view text, double size);
// Plain text with its baseline at y.
void text(cairo_t* cr, double x, double y, std::string_view s, double size, Rgb fill,
          Align align = Align::Left);
// Lettering: filled text with a thick outline (drawn under the fill) and an optional
// vertical gradient from `fill` to `fill2`; the look of every word picture.
void lettering(cairo_t* cr, double x, double y, std::string_view s, double size, Rgb fill,
               Rgb fill2, double outline_w, Rgb outline_col = pal::outline,
               Align align = Align::Centre);
// The largest size <= `size` at which `s` fits `max_w` pixels.
double fit_size(cairo_t* cr, std::string_view s, double size, double max_w);

// ---------------------------------------------------------------------------------
// Anim strips: cells side by side in one row; `draw` paints cell i with the origin at the
// cell's top-left and drawing clipped to the cell.
// ---------------------------------------------------------------------------------
void draw_cells(Canvas& c, int cell_w, int cell_h, int cells,
                const std::function<void(cairo_t*, int)>& draw);

// ---------------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------------
class Out {
 public:
  explicit Out(std::string dist_dir, bool keep_for_sheets = false);

  // Writes by extension (.png with alpha, .jpg opaque at quality 90). Paths are relative
  // to the dist folder, e.g. "gfx/inne/go.png"; folders are created. `cell_w` (anim
  // strips) only lets the contact sheet wrap a long strip cell by cell.
  void image(std::string_view rel, const Canvas& c, int cell_w = 0);
  // A tiled background: one 800x608 canvas cut into the 13 files
  // `<base><suffix>.<ext>`, e.g. base "gfx/backgrounds/mapa/mapa", ext "jpg".
  void tiles(std::string_view base, std::string_view ext, const Canvas& c);
  void text_file(std::string_view rel, std::string_view content);
  void copy_file(std::string_view rel, const std::string& from);

  const std::string& dist() const { return dist_; }

  // Pictures kept for the contact sheets: folder -> (file name, picture).
  struct Kept {
    std::string folder, name;
    cairo_surface_t* surface;  // owned
    int cell_w;
  };
  std::vector<Kept> take_kept();
  ~Out();

 private:
  std::string path_of(std::string_view rel) const;
  void keep(std::string_view rel, const Canvas& c, int cell_w);

  std::string dist_;
  bool keep_;
  std::mutex mutex_;
  std::vector<Kept> kept_;
};

// Write helpers usable on their own (the sheets use them too).
void write_png(const std::string& path, cairo_surface_t* s);
void write_jpg(const std::string& path, cairo_surface_t* s, int quality);
// Fails the generator with a message (exit status 1).
[[noreturn]] void fail(const std::string& what);

// ---------------------------------------------------------------------------------
// Registry
// ---------------------------------------------------------------------------------
using Drawer = void (*)(Out&);
struct DrawerEntry {
  const char* name;
  Drawer fn;
};
std::vector<DrawerEntry>& drawers();
struct RegisterDrawer {
  RegisterDrawer(const char* name, Drawer fn) { drawers().push_back({name, fn}); }
};

}  // namespace art

#define ZELVORA_ART_DRAWER(fn) \
  void fn(art::Out&);          \
  static art::RegisterDrawer register_##fn(#fn, &fn)
