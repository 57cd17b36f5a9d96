// The real gfxconvert over temporary gfx/ trees: what it converts, what it reports in
// its labels (printed with GFXCONVERT_LOG=1), and how it ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "convert/converter.h"
#include "convert/jp2_fixture.h"
#include "convert/jp2_pixmap_loader.h"
#include "platform/pixmap.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using fixture::Component;
using fixture::Container;
using fixture::Picture;

namespace {

const char* const kHeading = "Converting graphics - please wait";

// A small RGB picture whose first pixel is (seed, seed + 1, seed + 2).
Picture Rgb(int seed) {
  Picture p;
  p.x1 = 20;
  p.y1 = 12;
  p.colourSpace = 1;
  p.comps = {Component{}, Component{}, Component{}};
  p.sample = [seed](int c, int i, int j) { return (seed + c + i * 3 + j * 5) & 255; };
  return p;
}

void WriteRgb(const fs::path& path, int seed) {
  fs::create_directories(path.parent_path());
  std::string error;
  ASSERT_TRUE(fixture::WriteJp2(Rgb(seed), path, &error)) << error;
}

// The PNG holds the picture made from `seed`.
void ExpectPicture(const fs::path& png, int seed) {
  const fixture::PngPixels px = fixture::ReadPng(png);
  ASSERT_TRUE(px.ok) << png;
  EXPECT_EQ(px.width, 20);
  EXPECT_EQ(px.channels, 3);
  EXPECT_EQ(px.at(0, 0, 0), seed & 255) << png;
  EXPECT_EQ(px.at(4, 2, 2), (seed + 2 + 12 + 10) & 255) << png;
}

std::string FileLine(const std::string& path, bool ok) {
  return "Processing file: " + path + (ok ? "    completed" : "    failed");
}

TEST(Converter, WalksTheTreeAndReportsEachFileOnce) {
  fixture::TempDir dir;
  const fs::path gfx = dir.path() / "gfx";
  WriteRgb(gfx / "a.jp2", 10);
  WriteRgb(gfx / "b.JP2", 20);                // upper case: not converted
  WriteRgb(gfx / "x.jp2" / "c.jp2", 30);      // a folder named like a file is walked
  WriteRgb(gfx / "sub" / "deep" / "d.jp2", 40);
  WriteRgb(gfx / ".jp2", 50);                 // the whole name is the extension
  WriteRgb(gfx / "o.jp2", 60);
  fixture::WriteBytes(gfx / "o.png", {'o', 'l', 'd'});   // overwritten
  WriteRgb(gfx / "u.jp2", 70);
  fs::create_directories(gfx / "u.png");     // the output cannot be written
  fs::create_symlink("missing-target.jp2", gfx / "gone.jp2");   // cannot be opened
  fs::create_directories(gfx / "loop");
  fs::create_directory_symlink("..", gfx / "loop" / "up");     // a link back up the tree
  fixture::WriteBytes(gfx / "notes.txt", {'x'});

  struct Expect {
    const char* input;      // under gfx/
    const char* output;     // "" when no PNG may appear
    bool ok;
    int seed;
  };
  const Expect expect[] = {
      {"a.jp2", "a.png", true, 10},
      {"x.jp2/c.jp2", "x.jp2/c.png", true, 30},
      {"sub/deep/d.jp2", "sub/deep/d.png", true, 40},
      {".jp2", ".png", true, 50},
      {"o.jp2", "o.png", true, 60},
      {"u.jp2", "", false, 0},
      {"gone.jp2", "", false, 0},
  };

  for (bool video : {false, true}) {
    SCOPED_TRACE(video ? "window on SDL's dummy video driver" : "no display");
    for (const Expect& e : expect)
      if (*e.output) fs::remove(gfx / e.output);
    fixture::WriteBytes(gfx / "o.png", {'o', 'l', 'd'});
    const fixture::RunResult r = fixture::RunConverter(dir.path(), video);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The platform may warn about the file it could not load; nothing else is said.
    for (const std::string& line : fixture::Lines(r.err)) EXPECT_NE(line.find("gone.jp2"), std::string::npos) << line;

    const std::vector<std::string> lines = fixture::Lines(r.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], kHeading);
    EXPECT_EQ(lines[1], "Processing file: ");
    EXPECT_EQ(lines[2], "Completed: ");
    std::map<std::string, int> seen;
    int count = 0;
    for (size_t i = 3; i + 1 < lines.size(); i += 2) {
      ++seen[lines[i]];
      EXPECT_EQ(lines[i + 1], "Completed: " + std::to_string(++count));
    }
    EXPECT_EQ(lines.size(), 3 + 2 * std::size(expect));
    for (const Expect& e : expect) {
      SCOPED_TRACE(e.input);
      EXPECT_EQ(seen[FileLine(std::string("gfx/") + e.input, e.ok)], 1);
      if (*e.output) ExpectPicture(gfx / e.output, e.seed);
    }
    EXPECT_FALSE(fs::exists(gfx / "b.png"));
    EXPECT_FALSE(fs::exists(gfx / "x.png"));
    EXPECT_FALSE(fs::exists(gfx / "notes.png"));
    EXPECT_TRUE(fs::is_directory(gfx / "u.png"));
    EXPECT_TRUE(fs::exists(gfx / "a.jp2"));   // the input stays
  }
}

TEST(Converter, PngDataUnderAJp2NameIsConverted) {
  fixture::TempDir dir;
  const fs::path gfx = dir.path() / "gfx";
  WriteRgb(gfx / "first" / "p.jp2", 90);
  fixture::RunResult r = fixture::RunConverter(dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  fs::rename(gfx / "first" / "p.png", gfx / "q.jp2");
  fs::remove_all(gfx / "first");
  r = fixture::RunConverter(dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  ExpectPicture(gfx / "q.png", 90);
  EXPECT_EQ(fixture::Lines(r.out).back(), "Completed: 1");
}

// Level 0 stores the rows without compression: the file is larger than its pixels.
TEST(Converter, WritesStoredPng) {
  fixture::TempDir dir;
  const fs::path gfx = dir.path() / "gfx";
  Picture flat = Rgb(0);
  flat.x1 = 64;
  flat.y1 = 64;
  flat.sample = [](int, int, int) { return 7; };
  fs::create_directories(gfx);
  ASSERT_TRUE(fixture::WriteJp2(flat, gfx / "flat.jp2"));
  const fixture::RunResult r = fixture::RunConverter(dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_GT(fs::file_size(gfx / "flat.png"), 64u * 64u * 3u);
}

TEST(Converter, EndsWithARuntimeErrorKeepingWhatItWrote) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, int>> good;   // path under gfx/, seed
    const char* undecodable;                         // "" for none
    bool makeGfx;
    const char* message;
    std::vector<uint8_t> bytes;   // the undecodable file's contents
  };
  const std::vector<uint8_t> notJp2 = {'n', 'o', 't', ' ', 'j', 'p', '2'};
  // PNG data damaged after its signature: the PNG loader turns it down before the
  // JPEG-2000 loader raises the converter's own error, which must stand alone.
  const std::vector<uint8_t> damagedPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                           'I', 'H', 'D', 'R', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Case cases[] = {
      {"no gfx folder", {}, "", false, "failed to read current directory\n", {}},
      {"undecodable file", {{"a.jp2", 1}, {"m/b.jp2", 2}, {"z.jp2", 3}}, "m/bad.jp2", true,
       "jas_image_decode failed\n", notJp2},
      {"empty file", {{"a.jp2", 4}}, "empty.jp2", true, "jas_image_decode failed\n", {}},
      {"damaged PNG data", {{"a.jp2", 5}}, "bad.jp2", true, "jas_image_decode failed\n", damagedPng},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    fixture::TempDir dir;
    const fs::path gfx = dir.path() / "gfx";
    if (k.makeGfx) fs::create_directories(gfx);
    for (const auto& [path, seed] : k.good) WriteRgb(gfx / path, seed);
    if (*k.undecodable) {
      fs::create_directories((gfx / k.undecodable).parent_path());
      fixture::WriteBytes(gfx / k.undecodable, k.bytes);
    }
    const fixture::RunResult r = fixture::RunConverter(dir.path());
    EXPECT_EQ(r.exitCode, 255);
    EXPECT_EQ(r.err, k.message);
    const std::string out = r.out;
    // Whatever was reported converted before the error is still there, and intact.
    for (const auto& [path, seed] : k.good) {
      const bool reported = out.find(FileLine(std::string("gfx/") + path, true)) != std::string::npos;
      fs::path png = gfx / path;
      png.replace_extension(".png");
      EXPECT_EQ(fs::exists(png), reported) << path;
      if (reported) ExpectPicture(png, seed);
    }
    if (*k.undecodable) {
      fs::path png = gfx / k.undecodable;
      EXPECT_FALSE(fs::exists(png.replace_extension(".png")));
      EXPECT_EQ(out.find(k.undecodable), std::string::npos);
    }
  }
}

// Many files, more than the workers that decode them side by side: the labels still name
// them in walk order, each PNG is written in that order with the bytes a conversion of
// that file alone gives, and an undecodable file ends the run with nothing after it
// written.
TEST(Converter, FilesDecodedSideBySideComeOutInWalkOrder) {
  fixture::TempDir dir;
  const fs::path gfx = dir.path() / "gfx";
  constexpr int kFiles = 40;
  for (int i = 0; i < kFiles; ++i) WriteRgb((gfx / "f").concat(std::to_string(i) + ".jp2"), i * 5);
  fixture::WriteBytes(gfx / "bad.jp2", {'n', 'o', 't', ' ', 'j', 'p', '2'});
  // The walk's order is the order the system lists the folder.
  std::vector<std::string> walk;
  for (const auto& e : fs::directory_iterator(gfx)) walk.push_back(e.path().filename().string());
  const size_t bad = size_t(std::find(walk.begin(), walk.end(), "bad.jp2") - walk.begin());

  const fixture::RunResult r = fixture::RunConverter(dir.path());
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_EQ(r.err, "jas_image_decode failed\n");
  const std::vector<std::string> lines = fixture::Lines(r.out);
  ASSERT_EQ(lines.size(), 3 + 2 * bad);
  fs::file_time_type previous = fs::file_time_type::min();
  for (size_t k = 0; k < walk.size(); ++k) {
    SCOPED_TRACE(walk[k]);
    fs::path png = gfx / walk[k];
    png.replace_extension(".png");
    if (k >= bad) {
      EXPECT_FALSE(fs::exists(png));
      continue;
    }
    EXPECT_EQ(lines[3 + 2 * k], FileLine("gfx/" + walk[k], true));
    EXPECT_EQ(lines[4 + 2 * k], "Completed: " + std::to_string(k + 1));
    ASSERT_TRUE(fs::exists(png));
    EXPECT_GE(fs::last_write_time(png), previous) << "written before the file ahead of it";
    previous = fs::last_write_time(png);
    const fs::path alone = dir.path() / "alone.png";
    ASSERT_NE(pf::save_png(LoadJp2Pixmap(pf::text_from_utf8((gfx / walk[k]).string())),
                           pf::text_from_utf8(alone.string()), 0), 0);
    EXPECT_EQ(fixture::ReadBytes(png), fixture::ReadBytes(alone));
  }
}

// A real codestream whose size marker was changed to ask for 1.6e9 x 17 pixels on one tile
// row: refused from its header, quickly and within a small address space, instead of
// letting the decoder take memory until the system stops it.
TEST(Converter, AHeaderAskingForMoreThanAnyPixelMapIsRefusedAtOnce) {
  Picture p = Rgb(7);
  p.container = Container::J2K;
  std::vector<uint8_t> bytes = fixture::EncodeJp2(p);
  ASSERT_GE(bytes.size(), 40u);
  ASSERT_EQ(bytes[2], 0xFF);
  ASSERT_EQ(bytes[3], 0x51);   // SIZ follows SOC
  auto put32 = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes[at + size_t(k)] = uint8_t(v >> (24 - 8 * k));
  };
  put32(8, 1600000000u);    // Xsiz
  put32(12, 17u);           // Ysiz
  put32(24, 1600000000u);   // XTsiz: one tile across, so the tile count stays small
  fixture::TempDir dir;
  fs::create_directories(dir.path() / "gfx");
  fixture::WriteBytes(dir.path() / "gfx" / "huge.jp2", bytes);
  const auto started = std::chrono::steady_clock::now();
  const fixture::RunResult r = fixture::RunConverter(dir.path(), false, 1024 * 1024);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_EQ(r.err, "jas_image_decode failed\n");
  EXPECT_LT(seconds, 5.0);
  EXPECT_FALSE(fs::exists(dir.path() / "gfx" / "huge.png"));
}

// Only regular files are opened: a FIFO named like a picture is reported failed and the
// walk goes on (opening it would wait for a writer for ever). A name that is not UTF-8
// is converted under its own bytes.
TEST(Converter, OddFilesAreReportedAndOddNamesKeepTheirBytes) {
  fixture::TempDir dir;
  const fs::path gfx = dir.path() / "gfx";
  fs::create_directories(gfx);
  ASSERT_EQ(mkfifo((gfx / "pipe.jp2").c_str(), 0600), 0);
  const std::string odd = "caf\xE9 \xFF.jp2";
  WriteRgb(gfx / odd, 9);
  // Should the converter open the FIFO anyway, a writer that comes and goes lets it see
  // the end of the data instead of hanging the test.
  std::atomic<bool> finished{false};
  std::thread unblock([&] {
    for (int i = 0; i < 50 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (finished) return;
    const int fd = open((gfx / "pipe.jp2").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  });
  const auto started = std::chrono::steady_clock::now();
  const fixture::RunResult r = fixture::RunConverter(dir.path());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  finished = true;
  unblock.join();
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_LT(seconds, 4.0);
  const std::vector<std::string> lines = fixture::Lines(r.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), FileLine("gfx/pipe.jp2", false)), lines.end()) << r.out;
  EXPECT_NE(std::find(lines.begin(), lines.end(), FileLine("gfx/" + odd, true)), lines.end()) << r.out;
  ExpectPicture(gfx / "caf\xE9 \xFF.png", 9);
}

TEST(Converter, LabelsStayAsTheyWereWithoutAnyJp2) {
  fixture::TempDir dir;
  fs::create_directories(dir.path() / "gfx" / "empty");
  fixture::WriteBytes(dir.path() / "gfx" / "x.png", {'x'});
  const fixture::RunResult r = fixture::RunConverter(dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(fixture::Lines(r.out), (std::vector<std::string>{kHeading, "Processing file: ", "Completed: "}));
}

TEST(Converter, FinalLabelsNameTheLastFileAndTheCount) {
  fixture::TempDir dir;
  const fs::path gfx = dir.path() / "gfx";
  WriteRgb(gfx / "tla" / "a.jp2", 5);   // one file per folder: the order is fixed
  const fixture::RunResult r = fixture::RunConverter(dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> lines = fixture::Lines(r.out);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "Processing file: gfx/tla/a.jp2    completed");
  EXPECT_EQ(lines[4], "Completed: 1");
}

// Two conversions in one process: the second walks the same folders again and converts
// their files afresh.
TEST(Converter, ASecondConversionInOneProcessConvertsTheFilesAgain) {
  StartJp2PixmapLoader();
  pf::start_png_loader();
  fixture::TempDir dir;
  const fs::path gfx = dir.path() / "gfx";
  WriteRgb(gfx / "a.jp2", 3);
  WriteRgb(gfx / "tla" / "b.jp2", 4);
  const int before = convertedCount;
  ConvertFolder(pf::text_from_utf8(gfx.string()));
  ExpectPicture(gfx / "a.png", 3);
  ExpectPicture(gfx / "tla" / "b.png", 4);
  fs::remove(gfx / "a.png");
  fs::remove(gfx / "tla" / "b.png");
  ConvertFolder(pf::text_from_utf8(gfx.string()));
  ExpectPicture(gfx / "a.png", 3);
  ExpectPicture(gfx / "tla" / "b.png", 4);
  EXPECT_EQ(convertedCount - before, 4);
}

}  // namespace
