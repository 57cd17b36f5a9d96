// Generated pictures that must line up with places the game's code draws at: the blinking
// eyelids over the eyes painted in the start picture, the clear skies behind the start
// and target pictures, the target's rings at the radii the scoring uses, the chalk line
// clear of the free game's key help, the map's chimneys under the smoke, the plain name
// strip under each lit village, whole clouds, and the pictures whose size the code's
// coordinates assume. Read with the game's own loaders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/pixmap.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace {

struct Rgba {
  int r, g, b, a;
};

class Picture {
 public:
  explicit Picture(const std::string& rel) : name_(rel) {
    pf::start_png_loader();
    pf::start_jpeg_loader();
    pf::PixmapRef raw = pf::load_pixmap(pf::text_from_utf8(std::string(ZELVORA_DIST_DIR) + "/" + rel));
    if (raw) pm_ = pf::convert_pixmap(raw, pf::PF_RGBA8888);
  }
  bool loaded() const { return pm_ != nullptr; }
  int width() const { return pm_ ? pm_->width : 0; }
  int height() const { return pm_ ? pm_->height : 0; }
  Rgba at(int x, int y) const {
    const uint8_t* p = pf::pixmap_pixel_ptr(pm_, x, y);
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  std::string name_;
  pf::PixmapRef pm_;
};

int Distance(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(LinedUpPictures, SizesTheCodesCoordinatesAssume) {
  struct Case {
    const char* file;
    int w, h;
    const char* why;
  };
  const Case kCases[] = {
      {"gfx/3kubki/ramka.png", 528, 224, "dialog panel placed by its top-left and by its centre"},
      {"gfx/tarcza/backgrounds/siano.png", 594, 370, "ring centre (297,185) is the picture's centre"},
      {"gfx/start/ramka.png", 294, 423, "handle (147,423) is the bottom centre"},
      {"gfx/relaxed/kurnik.png", 64, 64, "click box is the 64x64 square"},
      {"gfx/relaxed/3kubki.png", 64, 64, "click box is the 64x64 square"},
      {"gfx/relaxed/tarcza.png", 64, 64, "click box is the 64x64 square"},
      {"gfx/relaxed/mg.png", 64, 64, "click box is the 64x64 square"},
      {"gfx/start/dymek.png", 250, 140, "name and change-player strip placed inside it"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.why);
    Picture p(c.file);
    ASSERT_TRUE(p.loaded());
    EXPECT_EQ(p.width(), c.w);
    EXPECT_EQ(p.height(), c.h);
  }
}

// The shop's items stand on shelf places 55 px apart (the second of a pair moves up
// against the first), and the lower shelf has 69 px of room under the board above it:
// each item fits its place with a little air above, and fills most of it across or up.
// The shop's items and the glows drawn under them.
struct ShopItem {
  const char* item;
  const char* glow;
};
const ShopItem kShopItems[] = {
    {"budzik", "budzik-c"},             {"ciastka", "ciastka-c"},           {"jajo", "jajo-c"},
    {"koniczyna", "koniczyna-c"},       {"hantla-1", "hantla-1c"},          {"hantla-2", "hantla-2c"},
    {"hantla-3", "hantla-3c"},          {"kura-braz-3", "kura-braz-3c"},    {"kura-braz-2", "kura-braz-2c"},
    {"kura-braz-1", "kura-braz-1c"},    {"kura-jasna-3", "kura-jasna-3c"},  {"kura-jasna-2", "kura-jasna-2c"},
    {"kura-jasna-1", "kura-jasna-1c"},  {"pasza-1g", "pasza-1gc"},          {"pasza-2g", "pasza-2gc"},
    {"pasza-3g", "pasza-3gc"},
};

TEST(LinedUpPictures, ShopItemsFillTheirShelfPlaces) {
  const int kPlaceW = 55, kPlaceH = 64;
  for (const ShopItem& item : kShopItems) {
    SCOPED_TRACE(item.item);
    Picture p(std::string("gfx/sklep/") + item.item + ".png");
    ASSERT_TRUE(p.loaded());
    EXPECT_LE(p.width(), kPlaceW);
    EXPECT_LE(p.height(), kPlaceH);
    int x0 = p.width(), y0 = p.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.at(x, y).a > 128) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    EXPECT_TRUE(w * 10 >= kPlaceW * 7 || h * 10 >= kPlaceH * 7) << "drawn " << w << " x " << h;
  }
}

// Each shop item stands on its glow, a picture of its own size: the glow lights the
// middle and fades out inside the picture, so that no square edge shows on the shelf.
TEST(LinedUpPictures, ShopGlowsFadeOutInsideTheirPictures) {
  const int kClear = 8;   // of 255: nothing that shows as an edge
  for (const ShopItem& item : kShopItems) {
    SCOPED_TRACE(item.glow);
    Picture p(std::string("gfx/sklep/") + item.glow + ".png");
    ASSERT_TRUE(p.loaded());
    const int w = p.width(), h = p.height();
    int edge = 0;
    for (int x = 0; x < w; ++x) edge = std::max({edge, p.at(x, 0).a, p.at(x, h - 1).a});
    for (int y = 0; y < h; ++y) edge = std::max({edge, p.at(0, y).a, p.at(w - 1, y).a});
    EXPECT_LE(edge, kClear) << "the glow is cut at the picture's edge";
    EXPECT_GE(p.at(w / 2, h / 2).a, 100) << "no glow in the middle";
  }
}

// The sky and clouds are drawn first; these pictures must leave them showing.
TEST(LinedUpPictures, SkiesStayClearAndGroundsOpaque) {
  struct Case {
    const char* file;
    int x, y;
    bool clear;
  };
  const Case kCases[] = {
      {"gfx/start/start_screen/start_screen512_1.png", 10, 10, true},
      {"gfx/start/start_screen/start_screen512_1.png", 400, 150, true},
      {"gfx/start/start_screen/start_screen256_1.png", 128, 60, true},
      {"gfx/start/start_screen/start_screen512_1.png", 400, 500, false},
      {"gfx/start/start_screen/start_screen24_1.png", 10, 10, false},
      {"gfx/backgrounds/tarcza/tarcza512_1.png", 10, 10, true},
      {"gfx/backgrounds/tarcza/tarcza256_1.png", 200, 200, true},
      {"gfx/backgrounds/tarcza/tarcza512_1.png", 200, 450, false},
      {"gfx/backgrounds/opcje/opcje512_1.png", 400, 300, true},
      {"gfx/backgrounds/opcje/opcje512_1.png", 5, 300, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    Picture p(c.file);
    ASSERT_TRUE(p.loaded());
    if (c.clear)
      EXPECT_EQ(p.at(c.x, c.y).a, 0);
    else
      EXPECT_EQ(p.at(c.x, c.y).a, 255);
  }
}

// The eyelids are drawn at (643,418) over the start picture: where the open eyes show
// white there, the closed lids must cover them with opaque skin.
TEST(LinedUpPictures, ClosedEyelidsCoverTheOpenEyesOfTheStartPicture) {
  Picture start("gfx/start/start_screen/start_screen256_2.png");  // x 512-767, y 256-511
  Picture lids("gfx/start/oczy3.png");
  ASSERT_TRUE(start.loaded());
  ASSERT_TRUE(lids.loaded());
  const int kLidX = 643, kLidY = 418;
  for (int eye = 0; eye < 2; ++eye) {
    SCOPED_TRACE(eye == 0 ? "left eye" : "right eye");
    int white_found = 0, covered = 0;
    for (int y = 0; y < lids.height(); ++y)
      for (int x = eye * lids.width() / 2; x < (eye + 1) * lids.width() / 2; ++x) {
        Rgba s = start.at(kLidX + x - 512, kLidY + y - 256);
        if (s.r < 235 || s.g < 235 || s.b < 235) continue;  // not the white of the eye
        ++white_found;
        Rgba l = lids.at(x, y);
        if (l.a == 255 && Distance(l, s) > 40) ++covered;
      }
    EXPECT_GT(white_found, 10) << "no open eye painted under the eyelid picture";
    EXPECT_EQ(covered, white_found) << "the closed lids leave part of the eye showing";
  }
}

// Rings of 18, 38, 60 and 82 pixels round (297,185) score 10, 8, 5 and 1: each ring's edge
// must be visible where the scoring changes; inside the 180 x 180 face the board is solid,
// the pole stands above it and the picture is clear beyond the hay.
TEST(LinedUpPictures, TargetRingsSitAtTheScoringRadii) {
  Picture board("gfx/tarcza/backgrounds/siano.png");
  ASSERT_TRUE(board.loaded());
  const int cx = 297, cy = 185;
  for (int r : {18, 38, 60, 82}) {
    SCOPED_TRACE("ring radius " + std::to_string(r));
    for (int dir = 0; dir < 4; ++dir) {
      double a = dir * M_PI / 2 + 0.3;
      auto point = [&](double rad) {
        return board.at(cx + static_cast<int>(std::lround(rad * std::cos(a))),
                        cy + static_cast<int>(std::lround(rad * std::sin(a))));
      };
      EXPECT_GT(Distance(point(r - 5), point(r + 5)), 120) << "direction " << dir;
    }
  }
  struct Case {
    int x, y;
    bool clear;
    const char* what;
  };
  const Case kCases[] = {
      {cx, cy, false, "ring centre"},         {cx - 88, cy - 88, false, "board face corner"},
      {cx, 50, false, "pole above the face"}, {2, 2, true, "sky top-left"},
      {591, 2, true, "sky top-right"},        {cx, 360, false, "hay below"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(board.at(c.x, c.y).a, c.clear ? 0 : 255);
  }
}

// The free game writes its key help in white from (450, 530) and (450, 550) over the
// throwing spot: the chalk line drawn on the ground there must pass clear of both lines.
TEST(LinedUpPictures, ChalkLineLeavesTheKeyHelpClear) {
  Picture left("gfx/backgrounds/tarcza/tarcza64_2.png");    // x 256-511, y 512-575
  Picture right("gfx/backgrounds/tarcza/tarcza64_3.png");   // x 512-767, y 512-575
  ASSERT_TRUE(left.loaded() && right.loaded());
  int chalk = 0, ground = 0;
  for (int y = 528; y < 574; ++y)
    for (int x = 448; x < 680; ++x) {
      Rgba px = x < 512 ? left.at(x - 256, y - 512) : right.at(x - 512, y - 512);
      ground += px.a == 255;
      chalk += px.r > 225 && px.g > 225 && px.b > 215;
    }
  EXPECT_GT(ground, 0) << "no ground under the key help";
  EXPECT_EQ(chalk, 0) << "chalk-white pixels behind the key help";
}

// The map draws smoke with the chimney top at each of these points.
TEST(LinedUpPictures, MapHasAChimneyUnderEverySmokePoint) {
  struct Point {
    int x, y;
  };
  const Point kChimneys[] = {
      {103, 81},  {216, 144}, {378, 158}, {327, 154}, {578, 133}, {608, 124}, {716, 203},
      {728, 178}, {549, 230}, {588, 244}, {279, 213}, {234, 232}, {57, 255},  {87, 216},
      {99, 296},  {94, 365},  {35, 453},  {226, 417}, {342, 378}, {391, 455}, {439, 459},
      {639, 467}, {697, 469}, {678, 498}, {650, 398}, {603, 389}, {721, 362}, {763, 375},
      {655, 323}, {432, 303}, {219, 288}, {173, 310}};
  Picture big("gfx/backgrounds/mapa/mapa512_1.jpg");   // x 0-511, y 0-511
  Picture up("gfx/backgrounds/mapa/mapa256_1.jpg");    // x 512-767, y 0-255
  Picture low("gfx/backgrounds/mapa/mapa256_2.jpg");   // x 512-767, y 256-511
  ASSERT_TRUE(big.loaded() && up.loaded() && low.loaded());
  const Rgba kBrick{150, 80, 60, 255};
  for (const Point& c : kChimneys) {
    SCOPED_TRACE("chimney " + std::to_string(c.x) + "," + std::to_string(c.y));
    int x = c.x, y = c.y + 5;  // just under the chimney's top
    Rgba px = x < 512 ? big.at(x, y) : (y < 256 ? up.at(x - 512, y) : low.at(x - 512, y - 256));
    EXPECT_LT(Distance(px, kBrick), 60);
  }
}

// The village's name is written across the bottom of its picture.
TEST(LinedUpPictures, LitVillagesLeaveTheirNameStripClear) {
  for (int v = 1; v <= 20; ++v) {
    SCOPED_TRACE("village " + std::to_string(v));
    Picture p("gfx/mapa/d-" + std::to_string(v) + ".png");
    ASSERT_TRUE(p.loaded());
    int drawn = 0;
    for (int y = p.height() - 16; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) drawn += p.at(x, y).a != 0;
    EXPECT_EQ(drawn, 0);
  }
}

// Clouds drift in from beyond the screen's edges and are drawn whole wherever they are:
// each picture fades to clear before its four borders, so no cloud is cut flat, and the
// map's clouds, drawn twice as large and half see-through, are soft all round: their
// alpha rises over several pixels from the edge in, where a plain outline rises in one.
TEST(LinedUpPictures, CloudsAreWholeAndTheMapsAreSoftAllRound) {
  struct Case {
    const char* file;
    bool soft;
  };
  const Case kCases[] = {
      {"gfx/mapa/chmura1.png", true},
      {"gfx/mapa/chmura2.png", true},
      {"gfx/mapa/chmura3.png", true},
      {"gfx/mapa/chmura4.png", true},
      {"gfx/mapa/chmura5.png", true},
      {"gfx/tarcza/backgrounds/chmurka1.png", false},
      {"gfx/tarcza/backgrounds/chmurka2.png", false},
      {"gfx/tarcza/backgrounds/chmurka3.png", false},
  };
  const int kClear = 8;   // of 255: nothing that shows as an edge
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    Picture p(c.file);
    ASSERT_TRUE(p.loaded());
    const int w = p.width(), h = p.height();
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int x = 0; x < w; ++x) {
      top = std::max(top, p.at(x, 0).a);
      bottom = std::max(bottom, p.at(x, h - 1).a);
    }
    for (int y = 0; y < h; ++y) {
      left = std::max(left, p.at(0, y).a);
      right = std::max(right, p.at(w - 1, y).a);
    }
    EXPECT_LE(top, kClear) << "cut along the top";
    EXPECT_LE(bottom, kClear) << "cut along the bottom";
    EXPECT_LE(left, kClear) << "cut on the left";
    EXPECT_LE(right, kClear) << "cut on the right";
    EXPECT_EQ(p.at(w / 2, h / 2).a, 255) << "no cloud in the middle";
    if (!c.soft) continue;
    // Every side: along the middle row and the middle column, from the border inwards.
    struct Ray {
      const char* side;
      int x, y, dx, dy, length;
    };
    const Ray kRays[] = {{"left", 0, h / 2, 1, 0, w / 2},   {"right", w - 1, h / 2, -1, 0, w / 2},
                         {"top", w / 2, 0, 0, 1, h / 2},    {"bottom", w / 2, h - 1, 0, -1, h / 2}};
    for (const Ray& r : kRays) {
      int partial = 0;
      for (int i = 0; i < r.length; ++i) {
        const int a = p.at(r.x + i * r.dx, r.y + i * r.dy).a;
        partial += a > 16 && a < 240;
      }
      EXPECT_GE(partial, 3) << "a hard edge on the " << r.side;
    }
  }
}

// The classic game draws the level's goal from y 568 over the "Next level!" picture, whose
// top is at y 540 and which it scales up to 0.75: from row 37 down the picture must be
// clear, and the lettering above it.
// The book draws the forest picture at y 330 on a page whose paper ends near y 538: the
// picture's opaque part must end above that edge.
TEST(LinedUpPictures, StoryPicturesStayOnTheirPages) {
  Picture p("gfx/story/page2.png");
  ASSERT_TRUE(p.loaded());
  int lastOpaqueRow = -1;
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      if (p.at(x, y).a > 0) lastOpaqueRow = y;
    }
  }
  EXPECT_LE(330 + lastOpaqueRow, 538);
}

TEST(LinedUpPictures, NextLevelLetteringStaysAboveTheGoalLine) {
  Picture p("gfx/inne/nextlevel.png");
  ASSERT_TRUE(p.loaded());
  const int kFirstGoalRow = 37;   // (568 - 540) / 0.75, rounded down
  int above = 0, below = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) (y < kFirstGoalRow ? above : below) += p.at(x, y).a != 0;
  EXPECT_GT(above, 500) << "no lettering";
  EXPECT_EQ(below, 0) << "lettering under the goal's digits";
}

// The loading picture shows a hen and the eggs she laid; the space between them is drawn
// on, not left as a gap.
TEST(LinedUpPictures, LoadingPictureHasNoGapBetweenTheHenAndHerEggs) {
  Picture p("gfx/inne/loading2.png");
  ASSERT_TRUE(p.loaded());
  for (int x = 64; x < 190; x += 2) {
    int drawn = 0;
    for (int y = 60; y < 110; ++y) drawn += p.at(x, y).a == 255;
    EXPECT_GT(drawn, 0) << "column " << x << " is empty between the hen and the eggs";
  }
}

// The logo intro on screen: the frame's outer edge is the rounded box x 133-662,
// y 200-300; the red shape (its picture at (122,200)) lies inside it, and where the code's
// square blue bar (x 402-662, y 200-300) reaches past the rounded corners, the frame's
// picture (at (133,200)) covers it.
namespace logo {
constexpr double kLeft = 133, kTop = 200, kRight = 662, kBottom = 300, kRadius = 20.5;
// How far (x + 0.5, y + 0.5) lies outside the frame's outer edge; 0 or less inside.
double OutsideFrame(int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const double cx = std::clamp(px, kLeft + kRadius, kRight - kRadius);
  const double cy = std::clamp(py, kTop + kRadius, kBottom - kRadius);
  if (px < kLeft || px > kRight || py < kTop || py > kBottom) return 1e9;
  return std::hypot(px - cx, py - cy) - kRadius;
}
}  // namespace logo

TEST(LinedUpPictures, LogoShapesStayInsideTheFrame) {
  Picture shape("gfx/logo/czerw z cieniem.png");
  Picture frame("gfx/logo/biala ramka.png");
  ASSERT_TRUE(shape.loaded() && frame.loaded());
  int outside = 0;
  for (int y = 0; y < shape.height(); ++y)
    for (int x = 0; x < shape.width(); ++x)
      if (shape.at(x, y).a != 0 && logo::OutsideFrame(122 + x, 200 + y) > 0.75) ++outside;
  EXPECT_EQ(outside, 0) << "pixels of the red shape outside the frame";
  int uncovered = 0;
  for (int y = 200; y < 300; ++y)
    for (int x = 402; x < 662; ++x)
      if (logo::OutsideFrame(x, y) > 0.75 && frame.at(x - 133, y - 200).a != 255) ++uncovered;
  EXPECT_EQ(uncovered, 0) << "pixels of the blue bar's corners showing past the frame";
}

// The seven letter slots as the intro places them, each with the picture it shows
// ("GOOD EGG": the G and the egg-shaped O serve twice). The glyphs stay inside the frame
// (inside x 138-657, y 205-295), each word stands on one line, and the gaps between the
// letters of a word are even while the gap between the words is clearly wider.
TEST(LinedUpPictures, LogoLettersReadAsTwoEvenlySpacedWords) {
  struct Slot {
    int x, y;
    const char* file;
  };
  const Slot kSlots[] = {
      {142, 230, "letter1"}, {222, 230, "letter2"}, {302, 230, "letter2"}, {382, 230, "letter3"},
      {502, 215, "letter4"}, {542, 215, "letter1"}, {622, 215, "letter5"},
  };
  const int kFirstOfSecondWord = 4;
  struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  };
  std::vector<Box> boxes;
  for (const Slot& s : kSlots) {
    Picture p(std::string("gfx/logo/") + s.file + ".png");
    ASSERT_TRUE(p.loaded()) << s.file;
    Box b;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.at(x, y).a > 128) {
          b.x0 = std::min(b.x0, s.x + x);
          b.x1 = std::max(b.x1, s.x + x);
          b.y0 = std::min(b.y0, s.y + y);
          b.y1 = std::max(b.y1, s.y + y);
        }
    ASSERT_GE(b.x1, 0) << s.file << " is empty";
    boxes.push_back(b);
  }
  int widest_in_word = 0, narrowest_in_word = 1 << 20;
  for (size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    const Box& b = boxes[i];
    EXPECT_GE(b.x0, 138);
    EXPECT_LE(b.x1, 656);
    EXPECT_GE(b.y0, 205);
    EXPECT_LE(b.y1, 294);
    const bool word_start = i == 0 || int(i) == kFirstOfSecondWord;
    if (!word_start) {
      EXPECT_NEAR(b.y1, boxes[i - 1].y1, 2) << "not on its word's line";
      const int gap = b.x0 - boxes[i - 1].x1;
      widest_in_word = std::max(widest_in_word, gap);
      narrowest_in_word = std::min(narrowest_in_word, gap);
    }
  }
  EXPECT_GT(narrowest_in_word, 10) << "letters crowd each other";
  EXPECT_LE(widest_in_word - narrowest_in_word, 10) << "uneven gaps within a word";
  const int word_gap = boxes[kFirstOfSecondWord].x0 - boxes[kFirstOfSecondWord - 1].x1;
  EXPECT_GT(word_gap, widest_in_word * 3 / 2) << "the words run together";
}

}  // namespace
