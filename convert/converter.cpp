// The converter program: start-up, the progress window and the walk over gfx/.
#include "convert/converter.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "convert/jp2_pixmap_loader.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/runtime.h"

pf::GadgetRef fileLabel;
pf::GadgetRef countLabel;
int convertedCount = 0;

namespace {

// Folders already walked, by device and inode: a symbolic link back up the tree
// would otherwise make the walk recurse without end.
std::set<std::pair<dev_t, ino_t>> walkedFolders;

// False when the folder was walked before under another path.
bool FirstVisit(const pf::Text& dir) {
  struct stat st;
  if (stat(pf::text_to_utf8(dir).c_str(), &st) != 0) return true;  // open_dir will tell
  return walkedFolders.insert({st.st_dev, st.st_ino}).second;
}

// Only regular files (or links to them) are opened: opening a FIFO or a device named
// *.jp2 would block the walk or read something that is no picture.
bool IsRegularFile(const pf::Text& path) {
  struct stat st;
  return stat(pf::text_to_utf8(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A .jp2 file of the walk, converted ahead of its turn: the bytes of its PNG, or the
// error its decoding raised.
struct Conversion {
  pf::Text path;
  std::vector<uint8_t> png;   // empty: no regular file, no picture, or not encodable
  std::exception_ptr error;
  bool ready = false;
};

// Reads the picture through the loader chain that load_image asks and encodes its PNG.
// A file that cannot be decoded raises inside the chain; the error is kept for the
// file's turn in the walk.
void Convert(Conversion& c) {
  try {
    if (!IsRegularFile(c.path)) return;
    pf::PixmapRef pixmap = pf::load_pixmap(c.path);
    if (pixmap && pixmap->width > 0 && pixmap->height > 0) c.png = pf::encode_png(pixmap, 0);
  } catch (...) {
    c.error = std::current_exception();
  }
}

// The walk, made before anything is converted: every .jp2 file in walk order, and
// whether it stopped at a folder that could not be listed (the program ends there,
// once the files before that folder are done).
struct Walk {
  std::vector<pf::Text> files;
  bool unreadableFolder = false;
};

void WalkFolder(const pf::Text& dir, Walk& walk) {
  if (!FirstVisit(dir)) return;
  pf::DirRef handle = pf::open_dir(dir);
  if (!handle) {
    walk.unreadableFolder = true;
    return;
  }
  while (!walk.unreadableFolder) {
    const pf::Text name = pf::next_dir_entry(handle);
    if (name.empty()) break;
    if (pf::compare_text(name, u".") == 0 || pf::compare_text(name, u"..") == 0) continue;
    const pf::Text path = pf::concat_text(pf::concat_text(dir, u"/"), name);
    if (pf::file_type(path) == 2) {
      WalkFolder(path, walk);
      continue;
    }
    if (pf::compare_text(pf::extract_ext(path), u"jp2") != 0) continue;
    walk.files.push_back(path);
  }
  pf::close_dir(handle);
}

// Decoding and encoding, nearly all of the work, run on one worker per CPU, several
// pictures side by side; OpenJPEG's own threads only split one picture's code blocks.
// A worker keeps at most kAhead files per worker converted before their turn, so memory
// stays bounded however many files wait.
class ConversionPool {
 public:
  explicit ConversionPool(const std::vector<pf::Text>& files) : jobs_(files.size()) {
    for (size_t i = 0; i < files.size(); ++i) jobs_[i].path = files[i];
    const size_t cpus = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers = std::min(cpus, files.size());
    if (workers == 0) return;
    // At least two: a worker that runs out of files leaves its CPU to the code blocks
    // of the pictures still decoding (measured: the whole folder in about 0.7 of the time
    // one thread per picture takes).
    SetJp2DecodeThreads(static_cast<int>(std::max<size_t>(2, cpus / workers)));
    limit_ = kAhead * workers;
    for (size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
  }

  // Lets the workers finish the files they are on; nothing more is started.
  ~ConversionPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_) t.join();
  }

  // File i of the walk once it is converted; the next files may then go ahead.
  Conversion Take(size_t i) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return jobs_[i].ready; });
    Conversion c = std::move(jobs_[i]);
    taken_ = i + 1;
    lock.unlock();
    changed_.notify_all();
    return c;
  }

 private:
  static constexpr size_t kAhead = 2;

  void Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return stopping_ || (next_ < jobs_.size() && next_ < taken_ + limit_); });
      if (stopping_) return;
      Conversion& c = jobs_[next_++];
      lock.unlock();
      Convert(c);
      lock.lock();
      c.ready = true;
      changed_.notify_all();
    }
  }

  std::vector<Conversion> jobs_;
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;    // the next file a worker starts
  size_t taken_ = 0;   // files handed over in walk order
  size_t limit_ = 0;
  bool stopping_ = false;
};

}  // namespace

int ConvertFolder(const pf::Text& dir) {
  // The set guards one walk against links back up its tree; a later conversion in the
  // same process walks every folder again.
  walkedFolders.clear();
  Walk walk;
  WalkFolder(dir, walk);
  {
    ConversionPool pool(walk.files);
    // The PNGs are written, and the labels changed, in walk order on this thread; a file
    // that could not be decoded ends the program before any later file is written.
    for (size_t i = 0; i < walk.files.size(); ++i) {
      Conversion c = pool.Take(i);
      if (c.error) std::rethrow_exception(c.error);
      const pf::Text png = pf::concat_text(pf::strip_ext(c.path), u".png");
      const bool ok = !c.png.empty() && pf::save_png_bytes(c.png, png) != 0;
      ++convertedCount;
      pf::set_gui_text(fileLabel, pf::concat_text(pf::concat_text(u"Processing file: ", c.path),
                                                  ok ? u"    completed" : u"    failed"));
      pf::set_gui_text(countLabel, pf::concat_text(u"Completed: ", pf::int_to_text(convertedCount)));
      pf::poll_event();
    }
  }
  if (walk.unreadableFolder) pf::raise_runtime_error(u"failed to read current directory");
  return 0;
}

int ConverterMain() {
  pf::start_runtime();
  // Standard error carries the converter's own messages only, not the loaders' notes on
  // the files they were asked about and turned down.
  pf::show_platform_warnings(false);
  pf::start_gui();
  pf::start_gui_driver();
  StartJp2PixmapLoader();
  pf::start_png_loader();
  pf::start_graphics_driver();

  pf::GadgetRef window = pf::create_window(u"Zelvora - graphics converter", 200, 220, 420, 140, nullptr, 15);
  pf::create_label(u"Converting graphics - please wait", 10, 10, 300, 12, window, 0);
  pf::create_label(u"not applicable", 10, 24, 280, 12, window, 3);
  pf::poll_event();
  fileLabel = pf::create_label(u"Processing file: ", 10, 32, 390, 20, window, 0);
  countLabel = pf::create_label(u"Completed: ", 10, 46, 300, 20, window, 0);

  ConvertFolder(u"gfx");
  return 0;
}
