// Benchmark: gfxconvert against OpenJPEG's own opj_decompress on the same folder of
// large generated pictures. Usage:
//   convert_bench <work folder> [files] [width] [height] [lossy ratio, 0 lossless]
// The pictures are kept in the work folder and reused by later runs of the same kind.
// gfxconvert and the reference at its fastest (all CPUs, BMP output, which costs nothing
// to write) run in turns, and the medians are compared.
#include <openjpeg.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "convert/jp2_fixture.h"

namespace fs = std::filesystem;

namespace {

// Something like painted art: soft gradients, rings and a little grain, so that the
// coder has real work to do on every code block.
fixture::Picture Art(int width, int height, int seed, int lossyRatio) {
  fixture::Picture p;
  p.x1 = width;
  p.y1 = height;
  p.colourSpace = 1;
  p.comps = {fixture::Component{}, fixture::Component{}, fixture::Component{}};
  p.lossyRatio = lossyRatio;
  const int size = std::max(width, height);
  p.sample = [size, seed](int c, int x, int y) {
    uint32_t grain = uint32_t(x) * 2654435761u ^ uint32_t(y) * 2246822519u ^ uint32_t(seed) * 97u;
    grain ^= grain >> 15;
    const int noise = static_cast<int>(grain % 9) - 4;
    const double dx = x - size * (0.3 + 0.02 * seed), dy = y - size * 0.6;
    const double ring = 0.5 + 0.5 * std::sin(std::sqrt(dx * dx + dy * dy) / 23.0);
    const int v = c == 0 ? x * 255 / size : c == 1 ? y * 255 / size : static_cast<int>(ring * 255);
    return std::min(255, std::max(0, v + noise));
  };
  return p;
}

template <typename F>
double Seconds(F&& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Shell(const std::string& command) {
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    std::exit(1);
  }
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <work folder> [files] [width] [height] [lossy ratio]\n", argv[0]);
    return 2;
  }
  const fs::path work = fs::absolute(argv[1]);
  const int files = argc > 2 ? std::atoi(argv[2]) : 8;
  const int width = argc > 3 ? std::atoi(argv[3]) : 2048;
  const int height = argc > 4 ? std::atoi(argv[4]) : 1536;
  const int lossy = argc > 5 ? std::atoi(argv[5]) : 20;
  constexpr int kRounds = 5;
  const fs::path gfx = work / "gfx";
  const fs::path ref = work / "opj";
  fs::create_directories(gfx);

  const std::string kind = std::to_string(width) + "x" + std::to_string(height) + "-" + std::to_string(lossy);
  std::printf("%d RGB pictures of %d x %d, %s JP2, %d CPUs\n", files, width, height,
              lossy > 0 ? ("lossy 1:" + std::to_string(lossy)).c_str() : "lossless", opj_get_num_cpus());
  for (int i = 0; i < files; ++i) {
    const fs::path jp2 = gfx / ("pic" + std::to_string(i) + ".jp2");
    const fs::path made = work / ("pic" + std::to_string(i) + "." + kind);
    if (fs::exists(jp2) && fs::exists(made)) continue;
    if (!fixture::WriteJp2(Art(width, height, i, lossy), jp2)) {
      std::fprintf(stderr, "cannot write %s\n", jp2.c_str());
      return 1;
    }
    for (const auto& e : fs::directory_iterator(work))
      if (e.path().stem() == "pic" + std::to_string(i)) fs::remove(e.path());
    fixture::WriteBytes(made, {});
  }
  for (const auto& e : fs::directory_iterator(gfx))
    if (e.path().extension() == ".png") fs::remove(e.path());

  // opj_decompress writes beside its inputs: it gets its own folder of links to them.
  auto fresh = [&] {
    fs::remove_all(ref);
    fs::create_directories(ref);
    for (const auto& e : fs::directory_iterator(gfx))
      if (e.path().extension() == ".jp2") fs::create_hard_link(e.path(), ref / e.path().filename());
  };
  const std::string opj = "opj_decompress -quiet -ImgDir '" + ref.string() + "'";
  const std::string opjAllBmp = opj + " -threads ALL_CPUS -OutFor BMP >/dev/null 2>&1";
  std::vector<double> ours, reference;
  for (int round = 0; round < kRounds; ++round) {
    fixture::RunResult result;
    ours.push_back(Seconds([&] { result = fixture::RunConverter(work); }));
    if (result.exitCode != 0) {
      std::fprintf(stderr, "gfxconvert failed: %s\n", result.err.c_str());
      return 1;
    }
    fresh();
    reference.push_back(Seconds([&] { Shell(opjAllBmp); }));
  }
  fresh();
  const double opjOne = Seconds([&] { Shell(opj + " -OutFor png >/dev/null 2>&1"); });
  fresh();
  const double opjAll = Seconds([&] { Shell(opj + " -threads ALL_CPUS -OutFor png >/dev/null 2>&1"); });

  const fixture::PngPixels a = fixture::ReadPng(gfx / "pic0.png");
  const fixture::PngPixels b = fixture::ReadPng(ref / "pic0.png");
  const bool same = a.ok && b.ok && a.samples == b.samples && a.width == b.width && a.channels == b.channels;

  const double oursMedian = Median(ours), refMedian = Median(reference);
  std::printf("gfxconvert (a picture per CPU, PNG stored), median of %d:  %7.2f s\n", kRounds, oursMedian);
  std::printf("opj_decompress -threads ALL_CPUS -OutFor BMP, median of %d: %7.2f s   gfxconvert takes %.2f of it\n",
              kRounds, refMedian, oursMedian / refMedian);
  std::printf("opj_decompress, one thread, PNG:                         %7.2f s\n", opjOne);
  std::printf("opj_decompress -threads ALL_CPUS, PNG:                   %7.2f s\n", opjAll);
  std::printf("samples of pic0 identical to opj_decompress's: %s\n", same ? "yes" : "NO");
  return same ? 0 : 1;
}
