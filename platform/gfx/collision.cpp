// Pixel-accurate collision in software. Each placement maps local picture coordinates
// to the screen exactly as draw_image does: screen = P + R(rot) * S(sx, sy) * (local - handle).
#include <algorithm>
#include <array>
#include <cmath>
#include "platform/collision.h"
#include "platform/gfx/gfx_internal.h"

namespace pf {

namespace {

// A solid area placed on the screen: one frame of an image (solid where its mask is
// set) or a rectangle (solid everywhere).
struct Placed {
  ImageRef image;                 // keeps the mask alive; null for a rectangle
  const gfx::Cell* cell = nullptr;
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;   // local extent
  double hx = 0, hy = 0;          // local point that lands on (x, y)
  double x = 0, y = 0;
  double sn = 0, cs = 1, sx = 1, sy = 1;

  bool empty() const { return sx == 0.0 || sy == 0.0 || u0 >= u1 || v0 >= v1; }

  void bounds(double& minx, double& miny, double& maxx, double& maxy) const {
    minx = miny = HUGE_VAL;
    maxx = maxy = -HUGE_VAL;
    for (double u : {u0, u1}) {
      for (double v : {v0, v1}) {
        double lx = (u - hx) * sx, ly = (v - hy) * sy;
        double px = x + cs * lx - sn * ly, py = y + sn * lx + cs * ly;
        minx = std::min(minx, px);
        maxx = std::max(maxx, px);
        miny = std::min(miny, py);
        maxy = std::max(maxy, py);
      }
    }
  }

  // Whether the screen point (px, py) falls on a solid part.
  bool solid_at(double px, double py) const {
    double dx = px - x, dy = py - y;
    double u = (cs * dx + sn * dy) / sx + hx;
    double v = (-sn * dx + cs * dy) / sy + hy;
    if (!(u >= u0 && u < u1 && v >= v0 && v < v1)) return false;
    if (!cell) return true;
    int tx = int(std::floor(u)), ty = int(std::floor(v));
    return cell->solid[size_t(ty) * image->width + size_t(tx)] != 0;
  }
};

bool place_image(Placed& p, const ImageRef& img, double x, double y, int frame, double rot, double sx, double sy) {
  if (!img || frame < 0 || frame >= int(img->cells.size())) return false;
  p.image = img;
  p.cell = &img->cells[size_t(frame)];
  p.u1 = img->width;
  p.v1 = img->height;
  p.hx = img->handle_x;
  p.hy = img->handle_y;
  p.x = x;
  p.y = y;
  gfx::sin_cos_deg(rot, p.sn, p.cs);
  p.sx = sx;
  p.sy = sy;
  return !p.empty();
}

// Tests every screen pixel centre inside both bounding boxes.
bool overlap(const Placed& a, const Placed& b) {
  double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  a.bounds(ax0, ay0, ax1, ay1);
  b.bounds(bx0, by0, bx1, by1);
  double x0 = std::max(ax0, bx0), y0 = std::max(ay0, by0);
  double x1 = std::min(ax1, bx1), y1 = std::min(ay1, by1);
  if (x0 >= x1 || y0 >= y1) return false;
  // Pixel centres px + 0.5 inside [x0, x1).
  long first_x = std::lround(std::ceil(x0 - 0.5)), last_x = std::lround(std::ceil(x1 - 0.5)) - 1;
  long first_y = std::lround(std::ceil(y0 - 0.5)), last_y = std::lround(std::ceil(y1 - 0.5)) - 1;
  for (long py = first_y; py <= last_y; ++py) {
    for (long px = first_x; px <= last_x; ++px) {
      double cx = px + 0.5, cy = py + 0.5;
      if (a.solid_at(cx, cy) && b.solid_at(cx, cy)) return true;
    }
  }
  return false;
}

std::array<std::vector<std::shared_ptr<const Placed>>, 32>& layers() {
  static std::array<std::vector<std::shared_ptr<const Placed>>, 32> all;
  return all;
}

// Counts the objects of the testMask layers that `p` overlaps (each once), then adds
// `p` to the writeMask layers.
int test_and_write(const Placed& p, unsigned testMask, unsigned writeMask) {
  std::vector<const Placed*> hit;
  for (int i = 0; i < 32; ++i) {
    if (!(testMask & (1u << i))) continue;
    for (const auto& other : layers()[size_t(i)]) {
      if (std::find(hit.begin(), hit.end(), other.get()) == hit.end() && overlap(p, *other)) {
        hit.push_back(other.get());
      }
    }
  }
  if (writeMask) {
    auto stored = std::make_shared<const Placed>(p);
    for (int i = 0; i < 32; ++i) {
      if (writeMask & (1u << i)) layers()[size_t(i)].push_back(stored);
    }
  }
  return int(hit.size());
}

}  // namespace

int images_collide(const ImageRef& a, double ax, double ay, int af,
                   const ImageRef& b, double bx, double by, int bf) {
  if (!a || !b || af < 0 || af >= int(a->cells.size()) || bf < 0 || bf >= int(b->cells.size())) return 0;
  // Untransformed: the two placements differ by a whole-pixel offset.
  long left_a = long(std::floor(ax)) - long(std::floor(a->handle_x));
  long top_a = long(std::floor(ay)) - long(std::floor(a->handle_y));
  long left_b = long(std::floor(bx)) - long(std::floor(b->handle_x));
  long top_b = long(std::floor(by)) - long(std::floor(b->handle_y));
  long x0 = std::max(left_a, left_b), x1 = std::min(left_a + a->width, left_b + b->width);
  long y0 = std::max(top_a, top_b), y1 = std::min(top_a + a->height, top_b + b->height);
  const auto& ma = a->cells[size_t(af)].solid;
  const auto& mb = b->cells[size_t(bf)].solid;
  for (long y = y0; y < y1; ++y) {
    const uint8_t* ra = ma.data() + size_t(y - top_a) * a->width;
    const uint8_t* rb = mb.data() + size_t(y - top_b) * b->width;
    for (long x = x0; x < x1; ++x) {
      if (ra[x - left_a] & rb[x - left_b]) return 1;
    }
  }
  return 0;
}

int image_covers_point(const ImageRef& img, double x, double y, int frame, double px, double py) {
  if (!img || frame < 0 || frame >= int(img->cells.size())) return 0;
  const long u = long(std::floor(px)) - (long(std::floor(x)) - long(std::floor(img->handle_x)));
  const long v = long(std::floor(py)) - (long(std::floor(y)) - long(std::floor(img->handle_y)));
  if (u < 0 || v < 0 || u >= img->width || v >= img->height) return 0;
  return img->cells[size_t(frame)].solid[size_t(v) * img->width + size_t(u)] != 0 ? 1 : 0;
}

int images_collide_transformed(const ImageRef& a, double ax, double ay, int af,
                               double arot, double asx, double asy,
                               const ImageRef& b, double bx, double by, int bf,
                               double brot, double bsx, double bsy) {
  Placed pa, pb;
  if (!place_image(pa, a, ax, ay, af, arot, asx, asy) || !place_image(pb, b, bx, by, bf, brot, bsx, bsy)) return 0;
  return overlap(pa, pb) ? 1 : 0;
}

void reset_collision_layers(unsigned mask) {
  for (int i = 0; i < 32; ++i) {
    if (mask == 0 || (mask & (1u << i))) layers()[size_t(i)].clear();
  }
}

int collide_image(const ImageRef& img, double x, double y, int frame, unsigned testMask, unsigned writeMask) {
  const gfx::DrawState& s = gfx::state();
  Placed p;
  if (!place_image(p, img, x, y, frame, s.rotation, s.sx, s.sy)) return 0;
  return test_and_write(p, testMask, writeMask);
}

int collide_rect(double x, double y, double w, double h, unsigned testMask, unsigned writeMask) {
  const gfx::DrawState& s = gfx::state();
  Placed p;
  // A negative size extends left or up from (x, y), which stays the turning point.
  p.u0 = std::min(0.0, w);
  p.u1 = std::max(0.0, w);
  p.v0 = std::min(0.0, h);
  p.v1 = std::max(0.0, h);
  p.x = x;
  p.y = y;
  gfx::sin_cos_deg(s.rotation, p.sn, p.cs);
  p.sx = s.sx;
  p.sy = s.sy;
  if (p.empty()) return 0;
  return test_and_write(p, testMask, writeMask);
}

}  // namespace pf
