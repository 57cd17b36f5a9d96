// Benchmark: gfxconvert against OpenJPEG's own opj_decompress on the same folder of
// large generated pictures. Usage: convert_bench <work folder> [files] [size]
// The pictures are kept in the work folder and reused by later runs of the same size.
#include <openjpeg.h>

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
fixture::Picture Art(int size, int seed) {
  fixture::Picture p;
  p.x1 = p.y1 = size;
  p.colourSpace = 1;
  p.comps = {fixture::Component{}, fixture::Component{}, fixture::Component{}};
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <work folder> [files] [size]\n", argv[0]);
    return 2;
  }
  const fs::path work = fs::absolute(argv[1]);
  const int files = argc > 2 ? std::atoi(argv[2]) : 20;
  const int size = argc > 3 ? std::atoi(argv[3]) : 2048;
  const fs::path gfx = work / "gfx";
  const fs::path ref = work / "opj";
  fs::create_directories(gfx);

  std::printf("%d RGB pictures of %d x %d, lossless JP2, %d CPUs\n", files, size, size, opj_get_num_cpus());
  for (int i = 0; i < files; ++i) {
    const fs::path jp2 = gfx / ("pic" + std::to_string(i) + ".jp2");
    const fs::path made = work / ("pic" + std::to_string(i) + ".size" + std::to_string(size));
    if (fs::exists(jp2) && fs::exists(made)) continue;
    if (!fixture::WriteJp2(Art(size, i), jp2)) {
      std::fprintf(stderr, "cannot write %s\n", jp2.c_str());
      return 1;
    }
    fixture::WriteBytes(made, {});
  }
  for (const auto& e : fs::directory_iterator(gfx))
    if (e.path().extension() == ".png") fs::remove(e.path());

  fixture::RunResult result;
  const double ours = Seconds([&] { result = fixture::RunConverter(work); });
  if (result.exitCode != 0) {
    std::fprintf(stderr, "gfxconvert failed: %s\n", result.err.c_str());
    return 1;
  }
  // opj_decompress writes beside its inputs: it gets its own folder of links to them.
  const std::string opj = "opj_decompress -quiet -ImgDir '" + ref.string() + "' -OutFor png >/dev/null";
  auto fresh = [&] {
    fs::remove_all(ref);
    fs::create_directories(ref);
    for (const auto& e : fs::directory_iterator(gfx))
      if (e.path().extension() == ".jp2") fs::create_hard_link(e.path(), ref / e.path().filename());
  };
  fresh();
  const double opjOne = Seconds([&] { Shell(opj); });
  fresh();
  const double opjAll = Seconds([&] { Shell(opj + " -threads ALL_CPUS"); });

  const fixture::PngPixels a = fixture::ReadPng(gfx / "pic0.png");
  const fixture::PngPixels b = fixture::ReadPng(ref / "pic0.png");
  const bool same = a.ok && b.ok && a.samples == b.samples && a.width == b.width && a.channels == b.channels;

  std::printf("gfxconvert (decoding on all CPUs, PNG stored): %7.2f s\n", ours);
  std::printf("opj_decompress, one thread (its default):      %7.2f s   ratio %.2f\n", opjOne, opjOne / ours);
  std::printf("opj_decompress -threads ALL_CPUS:              %7.2f s   ratio %.2f\n", opjAll, opjAll / ours);
  std::printf("samples of pic0 identical to opj_decompress's: %s\n", same ? "yes" : "NO");
  return same ? 0 : 1;
}
