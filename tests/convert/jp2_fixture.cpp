/*
 * Builds JPEG-2000 test files and runs the converter for the tests. WriteJp2 turns a Picture into
 * OpenJPEG component parameters, fills every sample through the picture's callback and encodes to
 * a file. EditColourBox then patches the colour box of the written file in place. EncodeJp2 wraps
 * this in a TempDir and returns the bytes. ReadPng reads PNG output back as 8-bit samples, and
 * RunConverter copies gfxconvert into a folder and runs it through the shell with a trimmed
 * environment, capturing its output in files.
 */
#include "convert/jp2_fixture.h"

#include <openjpeg.h>
#include <png.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
#define ZELVORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELVORA_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ZELVORA_ADDRESS_SANITIZER
// Set to 1 under AddressSanitizer, detected through GCC's macro or Clang's __has_feature;
// RunConverter chooses how to limit memory by it.
#define ZELVORA_ADDRESS_SANITIZER 0
#endif

namespace fixture {

// Ceiling division, valid for non-negative origins: origin 5, step 2 gives (5+1)/2 = 3.
int CompOrigin(int imageOrigin, int step) { return (imageOrigin + step - 1) / step; }

// Width of a component on its own grid: x0 5, x1 46, dx 2 gives 23 - 3 = 20.
int CompSize(int imageOrigin, int imageEnd, int step) {
  return CompOrigin(imageEnd, step) - CompOrigin(imageOrigin, step);
}

namespace {

// Message handler that drops everything, so OpenJPEG prints nothing.
void Quiet(const char*, void*) {}

// Rewrites the method byte and the enumerated space of the JP2 colour box in place.
bool EditColourBox(const Picture& pic, const fs::path& path) {
  // With neither field set there is nothing to patch, and the file is not read.
  if (pic.colourEnum < 0 && pic.colourMethod == 0) return true;
  std::vector<uint8_t> bytes = ReadBytes(path);
  static const uint8_t kColr[4] = {'c', 'o', 'l', 'r'};
  const auto box = std::search(bytes.begin(), bytes.end(), std::begin(kColr), std::end(kColr));
  // The box: "colr", method, precedence, approximation, then the enumerated space (4 bytes).
  const size_t at = size_t(box - bytes.begin()) + 4;
  // The method sits at `at` and the enumerated space at at+3 to at+6, so at+7 bytes must exist.
  if (box == bytes.end() || at + 7 > bytes.size()) return false;
  if (pic.colourMethod != 0) bytes[at] = static_cast<uint8_t>(pic.colourMethod);
  if (pic.colourEnum >= 0) {
    // Big-endian: 12 is written as 00 00 00 0C.
    for (int i = 0; i < 4; ++i) bytes[at + 3 + size_t(i)] = static_cast<uint8_t>(uint32_t(pic.colourEnum) >> (24 - 8 * i));
  }
  WriteBytes(path, bytes);
  return true;
}

}  // namespace

bool WriteJp2(const Picture& pic, const fs::path& path, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = what;
    return false;
  };
  const int n = static_cast<int>(pic.comps.size());
  std::vector<opj_image_cmptparm_t> parms(n);
  // Starts huge so the first component sets it; it feeds the resolution count below.
  int smallest = 1 << 30;
  for (int c = 0; c < n; ++c) {
    const Component& k = pic.comps[c];
    opj_image_cmptparm_t& p = parms[c];
    p = {};
    p.dx = k.dx;
    p.dy = k.dy;
    p.x0 = CompOrigin(pic.x0, k.dx);
    p.y0 = CompOrigin(pic.y0, k.dy);
    p.w = CompSize(pic.x0, pic.x1, k.dx);
    p.h = CompSize(pic.y0, pic.y1, k.dy);
    p.prec = k.prec;
    p.sgnd = k.sgnd ? 1 : 0;
    smallest = std::min<int>(smallest, std::min(p.w, p.h));
  }
  opj_image_t* image = opj_image_create(n, parms.data(), static_cast<OPJ_COLOR_SPACE>(pic.colourSpace));
  if (!image) return fail("opj_image_create");
  image->x0 = pic.x0;
  image->y0 = pic.y0;
  image->x1 = pic.x1;
  image->y1 = pic.y1;
  bool sameSize = true;
  for (int c = 0; c < n; ++c) {
    opj_image_comp_t& comp = image->comps[c];
    comp.alpha = static_cast<OPJ_UINT16>(pic.comps[c].alpha);
    // Stays true only if every component is unsubsampled, because the colour transform needs
    // equal-sized components.
    sameSize = sameSize && comp.dx == 1 && comp.dy == 1;
    for (OPJ_UINT32 j = 0; j < comp.h; ++j)
      for (OPJ_UINT32 i = 0; i < comp.w; ++i) comp.data[j * comp.w + i] = pic.sample(c, int(i), int(j));
  }

  opj_cparameters_t params;
  opj_set_default_encoder_parameters(&params);
  params.tcp_numlayers = 1;
  params.tcp_rates[0] = static_cast<float>(pic.lossyRatio);   // 0: lossless
  params.cp_disto_alloc = 1;
  params.irreversible = pic.lossyRatio > 0 ? 1 : 0;
  // The colour transform needs at least three components. In the loop below, a smallest side of 17
  // gives 3 resolutions: 17>>1 = 8 and 17>>2 = 4 pass, and 17>>3 = 2 stops it.
  params.tcp_mct = (n >= 3 && sameSize) ? 1 : 0;
  // The lowest resolution still needs a few samples of the smallest component.
  params.numresolution = 1;
  while (params.numresolution < 6 && (smallest >> params.numresolution) >= 4) ++params.numresolution;

  // J2K writes a bare codestream, which has no boxes.
  opj_codec_t* codec = opj_create_compress(pic.container == Container::JP2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
  opj_set_info_handler(codec, Quiet, nullptr);
  opj_set_warning_handler(codec, Quiet, nullptr);
  opj_set_error_handler(codec, Quiet, nullptr);
  bool ok = opj_setup_encoder(codec, &params, image);
  if (ok) opj_codec_set_threads(codec, opj_get_num_cpus());   // large pictures for the benchmark
  // The stream is opened only after setup succeeds, and the && chain stops at the first failing
  // stage.
  opj_stream_t* stream = ok ? opj_stream_create_default_file_stream(path.c_str(), OPJ_FALSE) : nullptr;
  ok = ok && stream && opj_start_compress(codec, image, stream) && opj_encode(codec, stream) &&
       opj_end_compress(codec, stream);
  // Stream, codec and image are released whether or not encoding worked.
  if (stream) opj_stream_destroy(stream);
  opj_destroy_codec(codec);
  opj_image_destroy(image);
  if (!ok) return fail("the encoder refused the picture");
  // The colour box is patched only after the encoder has closed the file, since the patch rewrites
  // the whole file.
  return EditColourBox(pic, path) ? true : fail("no colour box to edit");
}

std::vector<uint8_t> EncodeJp2(const Picture& pic) {
  // The folder is removed on return, after ReadBytes has copied the file; a failed encode gives an
  // empty vector.
  TempDir dir;
  const fs::path file = dir.path() / "picture.jp2";
  if (!WriteJp2(pic, file)) return {};
  return ReadBytes(file);
}

PngPixels ReadPng(const fs::path& path) {
  PngPixels out;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  // On failure the result keeps ok false and zero sizes.
  if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
  out.colour = (img.format & PNG_FORMAT_FLAG_COLOR) != 0;
  out.alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  img.format &= ~PNG_FORMAT_FLAG_LINEAR;   // 8-bit samples
  out.width = static_cast<int>(img.width);
  out.height = static_cast<int>(img.height);
  // Derived after the linear flag is cleared: grey 1, grey and alpha 2, RGB 3, RGBA 4.
  out.channels = static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(img.format));
  out.samples.resize(PNG_IMAGE_SIZE(img));
  // A row stride of 0 asks for tightly packed rows of width * channels bytes.
  out.ok = png_image_finish_read(&img, nullptr, out.samples.data(), 0, nullptr) != 0;
  png_image_free(&img);
  return out;
}

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "zelvora-convert-XXXXXX").string();
  // mkdtemp fills in the Xs in place; on failure path_ stays empty, and the destructor then does
  // nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ec;
  // Folders made unwritable by a test get their permissions back first.
  for (auto it = fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Symlinks are skipped so permissions change only on folders inside the temporary tree; any
    // iteration error ends the loop.
    if (it->is_directory(ec) && !it->is_symlink(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

// A file that cannot be opened yields an empty vector.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // Replaces any existing content; write errors are not reported.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A missing file gives an empty string.
  s << in.rdbuf();
  return s.str();
}

}  // namespace

RunResult RunConverter(const fs::path& folder, bool video, long memoryKb) {
  RunResult r;
  const fs::path program = fs::path(ZELVORA_DIST_DIR) / "gfxconvert";
  std::error_code ec;
  // A fresh file each time: a copy that has just run may still be held by the system.
  fs::remove(folder / "gfxconvert", ec);
  // copy_file with default options fails when the target exists, so the removal above must come
  // first.
  fs::copy_file(program, folder / "gfxconvert", ec);
  if (ec) {
    r.err = "cannot copy " + program.string() + ": " + ec.message();
    return r;
  }
  const fs::path out = folder / "stdout.txt";
  const fs::path err = folder / "stderr.txt";
  // The folder names come from mkdtemp: letters, digits and "/-_." only.
  // XDG_RUNTIME_DIR as a login session has it, so that a library probing for a display
  // fails quietly rather than complaining on standard error.
  std::string cmd = "cd '" + folder.string() + "' && ";
  if (memoryKb > 0) {
#if ZELVORA_ADDRESS_SANITIZER
    // AddressSanitizer reserves terabytes of address space for its shadow at start, so a
    // limit on the address space stops every program. Its allocator enforces the same
    // bound instead: a larger allocation, or a larger resident size, ends the program.
    const std::string mb = std::to_string(memoryKb / 1024);
    const char* inherited = std::getenv("ASAN_OPTIONS");
    cmd += "ASAN_OPTIONS='" + std::string(inherited ? inherited : "") +
           ":max_allocation_size_mb=" + mb + ":hard_rss_limit_mb=" + mb + "' ";
#else
    // ulimit takes kilobytes and applies to the shell that then runs env and the program.
    cmd += "ulimit -v " + std::to_string(memoryKb) + " && ";
#endif
  }
  // Clears variables that would point the program at a display, another root or a script.
  cmd += "env -u DISPLAY -u WAYLAND_DISPLAY -u ZELVORA_ROOT"
                    " -u ZELVORA_SCRIPT -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" + folder.string() +
                    "' GFXCONVERT_LOG=1";
  if (video) cmd += " SDL_VIDEODRIVER=dummy";
  cmd += " ./gfxconvert >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(cmd.c_str());
  // -1 when the program did not exit normally, for example when ended by a signal.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadText(out);
  r.err = ReadText(err);
  // The capture files are deleted so the folder is left as the test prepared it.
  fs::remove(out, ec);
  fs::remove(err, ec);
  return r;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each newline, and a final trailing newline adds no empty line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace fixture
