// zelvora_artgen <dist-dir>                      draws every picture into the game folder
// zelvora_artgen --sheets <dist-dir> <sheet-dir> the same, then one contact sheet per folder
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include "art/canvas.h"

namespace art {
namespace {

// Drawers run in name order of their start, several at once: each thread repeatedly claims the
// next index from the shared atomic counter, so every drawer runs exactly once and all of them
// receive the same Out concurrently.
void run_all(Out& out) {
  std::vector<DrawerEntry> list = drawers();
  std::sort(list.begin(), list.end(),
            [](const DrawerEntry& a, const DrawerEntry& b) { return std::strcmp(a.name, b.name) < 0; });
  std::atomic<size_t> next{0};
  // One thread per drawer up to the core count; for example 8 cores and 3 drawers give 3 threads,
  // and a reported count of 0 or an empty list still gives 1.
  unsigned n = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), list.size()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < list.size();) list[i].fn(out);
    });
  for (std::thread& t : pool) t.join();
}

// Orders "lg-pd-2.png" before "lg-pd-10.png".
bool natural_less(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t i2 = i, j2 = j;
      while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
      while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
      long x = std::stol(a.substr(i, i2 - i)), y = std::stol(b.substr(j, j2 - j));
      if (x != y) return x < y;
      i = i2, j = j2;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i, ++j;
    }
  }
  // When one name runs out, the one with less left over is smaller, so a prefix sorts first and
  // "a02" ties "a2" on value but not on length.
  return a.size() - i < b.size() - j;
}

// One picture laid on a sheet: small pictures are enlarged so they can be judged, long
// strips are wrapped cell by cell into rows.
struct Slot {
  const Out::Kept* k;
  double scale;
  int per_row, rows;  // cells per row and rows of cells (1, 1 for plain pictures)
  int w, h;           // on the sheet, without the label
};

constexpr int kSheetWidth = 1600;
constexpr int kLabel = 18;
constexpr int kGap = 12;

// Pictures whose largest side (cell width for strips) is under 48 px are tripled and under 128 px
// doubled; for example a 224 x 32 strip of 32-px cells gets scale 3, 98-px cells with their 2-px
// gap, all 7 in one row, slot 686 x 98.
Slot plan(const Out::Kept& k) {
  int w = cairo_image_surface_get_width(k.surface), h = cairo_image_surface_get_height(k.surface);
  Slot s{&k, 1.0, 1, 1, 0, 0};
  int big = std::max(k.cell_w > 0 ? k.cell_w : w, h);
  if (big < 48) s.scale = 3;
  else if (big < 128) s.scale = 2;
  int cw = k.cell_w > 0 ? k.cell_w : w;
  int cells = k.cell_w > 0 ? w / k.cell_w : 1;
  int limit = kSheetWidth - 2 * kGap;
  // A cell wider than the sheet's inner width is shrunk until one cell fits.
  if (cw * s.scale > limit) s.scale = static_cast<double>(limit) / cw;
  s.per_row = std::max(1, std::min(cells, static_cast<int>(limit / (cw * s.scale + 2))));
  s.rows = (cells + s.per_row - 1) / s.per_row;
  s.w = static_cast<int>(std::ceil(s.per_row * (cw * s.scale + 2)));
  s.h = static_cast<int>(std::ceil(s.rows * (h * s.scale + 2)));
  return s;
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.80, 0.80, 0.84);
  for (int yy = 0; yy * 8 < h; ++yy)
    for (int xx = 0; xx * 8 < w; ++xx)
      if ((xx + yy) % 2) cairo_rectangle(cr, x + xx * 8, y + yy * 8, 8, 8);
  cairo_fill(cr);
  cairo_restore(cr);
}

void draw_slot(cairo_t* cr, const Slot& s, double x, double y) {
  const Out::Kept& k = *s.k;
  int w = cairo_image_surface_get_width(k.surface), h = cairo_image_surface_get_height(k.surface);
  int cw = k.cell_w > 0 ? k.cell_w : w;
  int cells = k.cell_w > 0 ? w / k.cell_w : 1;
  checker(cr, x, y, s.w, s.h);
  for (int i = 0; i < cells; ++i) {
    // Cell i goes to column i % per_row and row i / per_row, each advanced by the scaled cell plus
    // 2 px.
    double cx = x + (i % s.per_row) * (cw * s.scale + 2), cy = y + (i / s.per_row) * (h * s.scale + 2);
    cairo_save(cr);
    cairo_rectangle(cr, cx, cy, cw * s.scale, h * s.scale);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s.scale, s.scale);
    // Shifting the whole strip left by i cells, under the clip, shows only cell i.
    cairo_set_source_surface(cr, k.surface, -i * cw, 0);
    // Enlarged pictures keep hard pixel edges; shrunk ones are smoothed.
    cairo_pattern_set_filter(cairo_get_source(cr), s.scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  char label[256];
  std::snprintf(label, sizeof label, "%s  %dx%d%s", k.name.c_str(), w, h, cells > 1 ? "" : "");
  text(cr, x, y + s.h + 14, label, 13, Rgb{0.1, 0.1, 0.12});
}

void write_sheet(const std::string& folder, std::vector<const Out::Kept*> items, const std::string& dir) {
  std::sort(items.begin(), items.end(),
            [](const Out::Kept* a, const Out::Kept* b) { return natural_less(a->name, b->name); });
  std::vector<Slot> slots;
  for (const Out::Kept* k : items) slots.push_back(plan(*k));
  // Shelf packing, left to right.
  struct Placed {
    double x, y;
  };
  std::vector<Placed> at;
  // The first shelf starts below the 28-px band that holds the folder title.
  double x = kGap, y = kGap + 28, shelf = 0;
  for (const Slot& s : slots) {
    double wide = std::max<double>(s.w, 0);
    // A slot wraps only when it is not first on its shelf, so an over-wide slot still gets placed
    // rather than looping onto empty shelves.
    if (x + wide > kSheetWidth - kGap && x > kGap) {
      x = kGap, y += shelf + kLabel + kGap, shelf = 0;
    }
    at.push_back({x, y});
    x += wide + kGap;
    shelf = std::max<double>(shelf, s.h);
  }
  int height = static_cast<int>(y + shelf + kLabel + kGap);
  Canvas sheet(kSheetWidth, height);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.72, 0.74, 0.78);
  cairo_paint(cr);
  text(cr, kGap, 24, folder, 20, Rgb{0.1, 0.1, 0.12});
  for (size_t i = 0; i < slots.size(); ++i) draw_slot(cr, slots[i], at[i].x, at[i].y);
  std::string name = folder;
  // A folder such as "gfx/mapa" becomes the file name "gfx_mapa.png".
  std::replace(name.begin(), name.end(), '/', '_');
  write_png(dir + "/" + name + ".png", sheet.surface());
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  // Four arguments with "--sheets" first select sheet mode; otherwise exactly one directory is
  // required, and anything else exits with status 2.
  bool sheets = argc == 4 && std::strcmp(argv[1], "--sheets") == 0;
  if (!sheets && argc != 2) {
    std::fprintf(stderr, "usage: %s <dist-dir> | --sheets <dist-dir> <sheet-dir>\n", argv[0]);
    return 2;
  }
  art::Out out(sheets ? argv[2] : argv[1], sheets);
  art::run_all(out);
  if (sheets) {
    std::vector<art::Out::Kept> kept = out.take_kept();
    std::map<std::string, std::vector<const art::Out::Kept*>> by_folder;
    // The map holds pointers into kept, which is not resized afterwards, so they stay valid until
    // the surfaces are destroyed.
    for (const art::Out::Kept& k : kept) by_folder[k.folder].push_back(&k);
    std::filesystem::create_directories(argv[3]);
    for (auto& [folder, items] : by_folder) art::write_sheet(folder, items, argv[3]);
    // Surfaces are released only after every sheet is written, since each Slot reads them through
    // its pointer.
    for (art::Out::Kept& k : kept) cairo_surface_destroy(k.surface);
    std::printf("contact sheets in %s\n", argv[3]);
  }
  return 0;
}
