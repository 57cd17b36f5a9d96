// The generated pictures against the project's manifest: every picture, strip, tile piece
// and the font present, fixed sizes exact, strips holding whole cells, the catcher's
// offset files complete and his rest poses identical wherever a walk starts or ends.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Root of the generated distribution; every manifest path is taken relative to it, both for
// reading files and for checking that they exist.
const std::string kDist = ZELVORA_DIST_DIR;

// One manifest line, kept as text. The last field, shows, is taken from the twelfth column (index
// 11), and columns ten and eleven are not kept.
struct Row {
  std::string path, kind, width, height, cell_w, cell_h, cells, handle, flags, shows;
};

std::vector<Row> ManifestRows() {
  std::ifstream in(std::string(ZELVORA_SOURCE_DIR) + "/assets/manifest.tsv");
  std::vector<Row> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, '\t')) f.push_back(cell);
    // Pads short lines with empty cells and drops any beyond twelve, so the indexes below are
    // always valid. A cell missing at the end of a line reads as empty, which Fixed and the cell
    // check treat as not given.
    f.resize(12);
    rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[11]});
  }
  return rows;
}

// Pictures the art generator must produce: everything under gfx/ that the game loads.
bool IsGeneratedPicture(const Row& r) {
  // Each rfind(..., 0) == 0 is a prefix test. A row counts when its path starts with gfx/, its
  // kind is not ini, and its shows column starts with neither GAME-WRITTEN nor optional.
  return r.path.rfind("gfx/", 0) == 0 && r.kind != "ini" && r.shows.rfind("GAME-WRITTEN", 0) != 0 &&
         r.shows.rfind("optional", 0) != 0;
}

// A size is checked exactly only when it is given and does not start with '~'. So "~640" passes
// whatever the picture's width is.
bool Fixed(const std::string& v) { return !v.empty() && v[0] != '~'; }

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // empty for JPEG (only the header is read)
};

// Uses libpng's simplified API. With pixels false only the header is read and the struct is freed
// here. With pixels true the image is decoded to packed 8-bit RGBA (stride 0), four bytes per
// pixel.
bool ReadPng(const std::string& path, Image& img, bool pixels) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  img.width = static_cast<int>(png.width);
  img.height = static_cast<int>(png.height);
  if (!pixels) {
    png_image_free(&png);
    return true;
  }
  png.format = PNG_FORMAT_RGBA;
  img.rgba.resize(PNG_IMAGE_SIZE(png));
  return png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr) != 0;
}

// Reads only the JPEG header, which is enough for the width and height. No pixels are decoded.
bool ReadJpegSize(const std::string& path, Image& img) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  jpeg_decompress_struct d;
  jpeg_error_mgr err;
  d.err = jpeg_std_error(&err);
  jpeg_create_decompress(&d);
  jpeg_stdio_src(&d, f);
  bool ok = jpeg_read_header(&d, TRUE) == JPEG_HEADER_OK;
  img.width = static_cast<int>(d.image_width);
  img.height = static_cast<int>(d.image_height);
  jpeg_destroy_decompress(&d);
  std::fclose(f);
  return ok;
}

// The decoder is chosen by the ".jpg" suffix alone; every other path goes to PNG. For JPEG the
// pixels flag is ignored and rgba stays empty.
bool ReadImage(const std::string& rel, Image& img, bool pixels = false) {
  std::string path = kDist + "/" + rel;
  if (rel.size() > 4 && rel.substr(rel.size() - 4) == ".jpg") return ReadJpegSize(path, img);
  return ReadPng(path, img, pixels);
}

TEST(ArtManifest, EveryPictureIsPresentAtItsFixedSizeAndStripsHoldWholeCells) {
  int checked = 0;
  for (const Row& r : ManifestRows()) {
    if (!IsGeneratedPicture(r)) continue;
    SCOPED_TRACE(r.path);
    ++checked;
    if (!std::filesystem::is_regular_file(kDist + "/" + r.path)) {
      ADD_FAILURE() << "missing";
      continue;
    }
    // A font is recognised by its first four bytes: "OTTO" for CFF outlines, or 00 01 00 00 for
    // TrueType outlines.
    if (r.kind == "font") {
      std::ifstream f(kDist + "/" + r.path, std::ios::binary);
      char tag[4] = {};
      f.read(tag, 4);
      EXPECT_TRUE(std::memcmp(tag, "OTTO", 4) == 0 || std::memcmp(tag, "\0\1\0\0", 4) == 0)
          << "not an OpenType or TrueType font";
      continue;
    }
    Image img;
    if (!ReadImage(r.path, img)) {
      ADD_FAILURE() << "unreadable";
      continue;
    }
    if (Fixed(r.width)) {
      EXPECT_EQ(img.width, std::stoi(r.width));
    }
    if (Fixed(r.height)) {
      EXPECT_EQ(img.height, std::stoi(r.height));
    }
    // Runs only when both a cell width and a cell count are given. Example: a 320x64 strip of
    // 64x64 cells divides evenly into 5x1, so it holds 5 cells and passes for cells 5 but fails
    // for cells 6.
    if (!r.cell_w.empty() && !r.cells.empty()) {
      int cw = std::stoi(r.cell_w), ch = std::stoi(r.cell_h), cells = std::stoi(r.cells);
      EXPECT_EQ(img.width % cw, 0) << "width holds no whole number of cells";
      EXPECT_EQ(img.height % ch, 0) << "height holds no whole number of cells";
      EXPECT_GE((img.width / cw) * (img.height / ch), cells) << "too few cells";
    }
  }
  // More than 500 checked rows shows the manifest was found and parsed, since a missing file would
  // yield no rows and check nothing.
  EXPECT_GT(checked, 500);  // the manifest was read at all
}

TEST(ArtManifest, FontLicenceShipsBesideTheFont) {
  EXPECT_TRUE(std::filesystem::is_regular_file(kDist + "/gfx/comic-LICENSE.txt"));
}

// Masked loads (flags 1, 3, 7 and the automatic -1) turn pure black into holes.
TEST(ArtManifest, MaskedPngPicturesHaveNoPureBlack) {
  for (const Row& r : ManifestRows()) {
    if (!IsGeneratedPicture(r) || r.path.size() < 4 || r.path.substr(r.path.size() - 4) != ".png") continue;
    if (r.flags != "1" && r.flags != "3" && r.flags != "7" && r.flags != "-1") continue;
    SCOPED_TRACE(r.path);
    Image img;
    // Pixels are decoded here because the colour of every pixel is needed. ASSERT stops this whole
    // test at the first unreadable picture.
    ASSERT_TRUE(ReadImage(r.path, img, true));
    size_t black = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4)
      if (img.rgba[i + 3] != 0 && img.rgba[i] == 0 && img.rgba[i + 1] == 0 && img.rgba[i + 2] == 0) ++black;
    EXPECT_EQ(black, 0u);
  }
}

// ---------------------------------------------------------------------------------
// The catcher's walking sets.
struct CatcherSet {
  const char* name;
  // rx and ry are subtracted from the screen anchor in PlaceFrame. sx and sy are the handle
  // compared for parity against each shadow offset.
  int rx, ry, sx, sy;
};
const CatcherSet kSets[] = {
    {"lg-pd", 0, 0, 67, -2},   {"pg-ld", 13, 0, 68, 0},    {"lg-pg", 0, 0, 68, -3},
    {"ld-pd", 15, -58, 66, -4}, {"ld-lg", 15, -4, 82, -4}, {"pd-pg", -89, -5, -75, -5},
};

int FramesInManifest(const std::vector<Row>& rows, const std::string& set) {
  int n = 0;
  // The trailing '-' makes the prefix match only the numbered frame pictures, never the set's .ini
  // files, which sit in the same directory. For example, gfx/pelko/lg-pd/cien-lg-pd.ini does not
  // match.
  std::string prefix = "gfx/pelko/" + set + "/" + set + "-";
  for (const Row& r : rows)
    if (r.path.rfind(prefix, 0) == 0) ++n;
  return n;
}

struct Offset {
  int x, y;
};

// Records of five lines: three free lines, then x and y as whole numbers.
std::vector<Offset> ReadOffsets(const std::string& rel) {
  std::ifstream in(kDist + "/" + rel, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Stripping the CR lets CRLF files parse, because stoi must consume a whole line below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  std::vector<Offset> out;
  // Only whole five-line records are parsed; a trailing partial record is left to the check after
  // the loop. The used counts reject trailing text, so a line "12 " consumes 2 of 3 characters and
  // fails.
  for (size_t i = 0; i + 5 <= lines.size(); i += 5) {
    size_t used_x = 0, used_y = 0;
    int x = std::stoi(lines[i + 3], &used_x), y = std::stoi(lines[i + 4], &used_y);
    EXPECT_EQ(used_x, lines[i + 3].size()) << rel << " record " << i / 5 + 1;
    EXPECT_EQ(used_y, lines[i + 4].size()) << rel << " record " << i / 5 + 1;
    out.push_back({x, y});
  }
  EXPECT_EQ(lines.size() % 5, 0u) << rel << ": a record is cut short";
  return out;
}

TEST(CatcherOffsets, EveryFrameHasItsRecordAndShadowHandlesHalveExactly) {
  std::vector<Row> rows = ManifestRows();
  for (const CatcherSet& s : kSets) {
    SCOPED_TRACE(s.name);
    int frames = FramesInManifest(rows, s.name);
    ASSERT_GT(frames, 0);
    std::string dir = std::string("gfx/pelko/") + s.name + "/";
    EXPECT_EQ(static_cast<int>(ReadOffsets(dir + s.name + ".ini").size()), frames);
    std::vector<Offset> shadow = ReadOffsets(dir + "cien-" + s.name + ".ini");
    ASSERT_EQ(static_cast<int>(shadow.size()), frames);
    for (int n = 0; n < frames; ++n) {
      // The game halves the handle with truncation: an odd difference shifts the shadow.
      EXPECT_EQ((s.sx - shadow[n].x) % 2, 0) << "shadow frame " << n + 1;
      EXPECT_EQ((s.sy - shadow[n].y) % 2, 0) << "shadow frame " << n + 1;
    }
  }
}

// Where a frame lands on the screen, and its pixels.
struct Placed {
  int x, y;
  Image img;
};

// Frames are numbered from 1 and use record n-1. Example: set lg-pd (rx 0) with offset x 5 lands
// at 287 - 0 + 5 = 292. A frame number with no record keeps position (0,0), but its picture is
// still read.
Placed PlaceFrame(const CatcherSet& s, int n) {
  std::string dir = std::string("gfx/pelko/") + s.name + "/";
  std::vector<Offset> off = ReadOffsets(dir + s.name + ".ini");
  Placed p{0, 0, {}};
  EXPECT_TRUE(ReadImage(dir + s.name + "-" + std::to_string(n) + ".png", p.img, true));
  if (n >= 1 && n <= static_cast<int>(off.size())) {
    p.x = 287 - s.rx + off[n - 1].x;
    p.y = 282 - s.ry + off[n - 1].y;
  }
  return p;
}

TEST(CatcherOffsets, WalksStartAndEndOnTheSameRestPoses) {
  std::map<std::string, const CatcherSet*> by_name;
  for (const CatcherSet& s : kSets) by_name[s.name] = &s;
  std::vector<Row> rows = ManifestRows();
  auto last = [&](const char* set) { return FramesInManifest(rows, set); };
  struct Case {
    const char* pose;
    const char* set;
    // A frame of 0 is resolved through FramesInManifest to the set's last frame, so adding frames
    // to a set moves its end pose with them.
    int frame;  // 0 = the set's last frame
    const char* ref_set;
    int ref_frame;
  };
  const Case kCases[] = {
      {"upper left", "lg-pd", 1, "ld-lg", 0},   {"upper left", "lg-pg", 1, "ld-lg", 0},
      {"upper right", "pg-ld", 1, "pd-pg", 0},  {"upper right", "lg-pg", 0, "pd-pg", 0},
      {"lower left", "ld-pd", 1, "ld-lg", 1},   {"lower left", "pg-ld", 0, "ld-lg", 1},
      {"lower right", "lg-pd", 0, "pd-pg", 1},  {"lower right", "ld-pd", 0, "pd-pg", 1},
      {"centre", "pg-ld", 10, "lg-pd", 10},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.pose) + ": " + c.set + " against " + c.ref_set);
    // by_name has an entry for each kSets name. Each case's set and ref_set must be one of them,
    // or the dereference has nothing to point at.
    Placed a = PlaceFrame(*by_name[c.set], c.frame ? c.frame : last(c.set));
    Placed b = PlaceFrame(*by_name[c.ref_set], c.ref_frame ? c.ref_frame : last(c.ref_set));
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.img.width, b.img.width);
    EXPECT_EQ(a.img.height, b.img.height);
    // Compares whole RGBA buffers, so the two rest poses must match pixel for pixel and not just
    // in size and position.
    EXPECT_TRUE(a.img.rgba == b.img.rgba) << "the pictures differ";
  }
}

}  // namespace
