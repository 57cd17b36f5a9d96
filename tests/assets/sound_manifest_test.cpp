// The generated sounds and data files against the project's manifest: every sound the
// game loads is there, decodes with the game's own loader, loops as it is loaded, keeps
// to its length, level and channel layout, and the data files read as the game reads them.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

const std::string kDist = ZELVORA_DIST_DIR;

struct SoundRow {
  std::string path;
  std::string kind;   // "sound" (effects volume) or "music"
  bool loop;
};

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '\t')) cells.push_back(cell);
  return cells;
}

std::vector<SoundRow> manifest_sounds() {
  std::ifstream in(std::string(ZELVORA_SOURCE_DIR) + "/assets/manifest.tsv");
  std::vector<SoundRow> rows;
  std::string line;
  std::getline(in, line);   // column names
  while (std::getline(in, line)) {
    std::vector<std::string> cells = split_tabs(line);
    if (cells.size() < 10 || cells[0].rfind("sfx/", 0) != 0) continue;
    rows.push_back({cells[0], cells[1], cells[9] == "1"});
  }
  return rows;
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

pf::SoundRef load(const SoundRow& row) { return pf::load_sound(pf::text_from_utf8(kDist + "/" + row.path), row.loop); }

// Lengths the game and its screens rely on; every other one-shot effect stays under a
// second, every loop between 15 and 40 seconds.
struct LengthRule {
  const char* path;
  double min_seconds, max_seconds;
};
const LengthRule kLengthRules[] = {
    {"sfx/inne/over.ogg", 0.02, 0.15},          // a tick on every hover
    {"sfx/mapa/mapa-pik.ogg", 0.02, 0.15},      // one per route dot, in quick succession
    {"sfx/inne/intr.ogg", 8.0, 9.0},            // runs under the logo intro
    {"sfx/inne/godfin.ogg", 2.0, 8.0},
    {"sfx/inne/gameover1.ogg", 1.5, 3.0},
    {"sfx/inne/hiscore1.ogg", 1.5, 3.0},
    {"sfx/inne/welldone1.ogg", 1.5, 3.0},
    {"sfx/3kubki/dobrze.ogg", 0.3, 2.0},
    {"sfx/tarcza/samsrodek1.ogg", 0.3, 2.0},
    {"sfx/3kubki/szuranie.ogg", 0.5, 1.5},      // restarted for each swap once finished
    {"sfx/tarcza/leci5.ogg", 1.0, 2.0},         // cut off when the egg lands
    {"sfx/kurnik/kura1.ogg", 0.5, 1.5},
    {"sfx/kurnik/kura2.ogg", 0.5, 1.5},
    {"sfx/kurnik/kura3.ogg", 0.5, 1.5},
    {"sfx/kurnik/kura7.ogg", 0.5, 1.5},
    {"sfx/tarcza/ptaki1.ogg", 1.0, 3.0},        // one clip every 5 s
    {"sfx/tarcza/ptaki2.ogg", 1.0, 3.0},
    {"sfx/tarcza/ptaki4.ogg", 1.0, 3.0},
};

bool expected_length(const SoundRow& row, double& lo, double& hi) {
  for (const LengthRule& r : kLengthRules) {
    if (row.path == r.path) {
      lo = r.min_seconds;
      hi = r.max_seconds;
      return true;
    }
  }
  if (row.loop) {
    lo = 15.0;
    hi = 40.0;
    return true;
  }
  if (row.kind == "sound") {
    lo = 0.02;
    hi = 0.999;
    return true;
  }
  return false;
}

struct Decoded {
  int rate = 0, channels = 0;
  std::vector<std::vector<float>> samples;   // one vector per channel
};

bool decode(const std::string& path, Decoded& out) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  out.rate = int(info->rate);
  out.channels = info->channels;
  out.samples.assign(size_t(out.channels), {});
  for (;;) {
    float** pcm = nullptr;
    int link = 0;
    long n = ov_read_float(&vf, &pcm, 4096, &link);
    if (n == OV_HOLE) continue;
    if (n <= 0) break;
    for (int c = 0; c < out.channels; ++c) out.samples[size_t(c)].insert(out.samples[size_t(c)].end(), pcm[c], pcm[c] + n);
  }
  ov_clear(&vf);
  return !out.samples.empty() && !out.samples[0].empty();
}

// Each file is decoded once for all the tests that look at its samples.
const Decoded* decoded(const SoundRow& row) {
  static std::map<std::string, Decoded> cache;
  auto it = cache.find(row.path);
  if (it == cache.end()) {
    Decoded d;
    if (!decode(kDist + "/" + row.path, d)) return nullptr;
    it = cache.emplace(row.path, std::move(d)).first;
  }
  return &it->second;
}

TEST(SoundManifest, EverySoundLoadsThroughTheGameWithItsLoopingAndLength) {
  std::vector<SoundRow> rows = manifest_sounds();
  ASSERT_FALSE(rows.empty()) << "no sfx/ rows in the manifest";
  for (const SoundRow& row : rows) {
    SCOPED_TRACE(row.path);
    pf::SoundRef sound = load(row);
    ASSERT_NE(sound, nullptr) << "missing or undecodable";
    EXPECT_EQ(pf::sound_loops(sound), row.loop);
    double lo = 0, hi = 0;
    ASSERT_TRUE(expected_length(row, lo, hi)) << "a one-shot music row needs a length rule";
    double seconds = pf::sound_length_seconds(sound);
    EXPECT_GE(seconds, lo);
    EXPECT_LE(seconds, hi);
  }
}

TEST(SoundManifest, EverySoundIsFortyFourKilohertzMonoForEffectsAndNeitherSilentNorClipped) {
  for (const SoundRow& row : manifest_sounds()) {
    SCOPED_TRACE(row.path);
    const Decoded* d = decoded(row);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->rate, 44100);
    if (row.kind == "sound") {
      EXPECT_EQ(d->channels, 1);
    } else {
      EXPECT_TRUE(d->channels == 1 || d->channels == 2);
    }
    float peak = 0;
    for (const auto& ch : d->samples)
      for (float v : ch) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.1f) << "far too quiet";
    EXPECT_LT(peak, 0.99f) << "clips";
  }
}

// A click is a step at the loop point far larger than the steps just before and after it.
TEST(SoundManifest, LoopingTracksJoinWithoutAClick) {
  for (const SoundRow& row : manifest_sounds()) {
    if (!row.loop) continue;
    SCOPED_TRACE(row.path);
    const Decoded* d = decoded(row);
    ASSERT_NE(d, nullptr);
    const size_t near = 441;   // 10 ms either side of the seam
    for (const auto& ch : d->samples) {
      ASSERT_GT(ch.size(), 2 * near);
      float local = 0;
      for (size_t i = 1; i < near; ++i) {
        local = std::max(local, std::abs(ch[i] - ch[i - 1]));
        local = std::max(local, std::abs(ch[ch.size() - i] - ch[ch.size() - i - 1]));
      }
      float seam = std::abs(ch.front() - ch.back());
      EXPECT_LE(seam, 2.0f * local + 0.002f) << "seam step " << seam << ", steps nearby up to " << local;
    }
  }
}

TEST(SoundManifest, NoTwoSoundsAreTheSameRecording) {
  std::map<std::string, std::string> seen;   // bytes -> first path
  for (const SoundRow& row : manifest_sounds()) {
    std::string bytes = read_bytes(kDist + "/" + row.path);
    if (bytes.empty()) continue;   // reported by the loading test
    auto [it, fresh] = seen.emplace(bytes, row.path);
    EXPECT_TRUE(fresh) << row.path << " is a copy of " << it->second;
  }
}

TEST(SoundDataFiles, OptionsHoldTheDefaultsByteForByte) {
  EXPECT_EQ(read_bytes(kDist + "/data/options.ini"),
            "fullScreen=1\r\nsoundVol=50.000000000000000\r\nmusicVol=50.000000000000000\r\n"
            "moveLUC=36\r\nmoveLLC=35\r\nmoveRUC=33\r\nmoveRLC=34\r\n");
}

bool is_decimal(const std::string& s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  size_t digits = 0, dots = 0;
  for (; i < s.size(); ++i) {
    if (s[i] == '.') ++dots;
    else if (std::isdigit(static_cast<unsigned char>(s[i]))) ++digits;
    else return false;
  }
  return digits > 0 && dots <= 1;
}

// Read the way the game reads them: a record of six lines while the file has not ended.
TEST(SoundDataFiles, EggOffsetFilesHoldAll72AnglesInOrderAndNothingMore) {
  for (const char* name : {"data/jajo-duze.ini", "data/jajo-male.ini"}) {
    SCOPED_TRACE(name);
    const std::string path = kDist + "/" + name;
    std::string bytes = read_bytes(path);
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a line end without CR at byte " << i;
      }
    }

    pf::StreamRef s = pf::read_stream(pf::text_from_utf8(path));
    ASSERT_NE(s, nullptr);
    int records = 0;
    while (!pf::stream_eof(s) && records <= 72) {
      for (int free_line = 0; free_line < 3; ++free_line) pf::read_line(s);
      std::string angle = pf::text_to_latin1(pf::read_line(s));
      std::string x = pf::text_to_latin1(pf::read_line(s));
      std::string y = pf::text_to_latin1(pf::read_line(s));
      SCOPED_TRACE("record " + std::to_string(records) + ": " + angle + " / " + x + " / " + y);
      EXPECT_EQ(angle, std::to_string(5 * records));
      EXPECT_TRUE(is_decimal(x));
      EXPECT_TRUE(is_decimal(y));
      // An egg is about 20 pixels: a larger shift would lift it off its gutter.
      EXPECT_LE(std::abs(std::atof(x.c_str())), 10.0);
      EXPECT_LE(std::abs(std::atof(y.c_str())), 10.0);
      ++records;
    }
    pf::close_stream(s);
    EXPECT_EQ(records, 72);
  }
}

}  // namespace
