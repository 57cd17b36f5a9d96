// The converter program: start-up, the progress window and the walk over gfx/.
#include "convert/converter.h"

#include <sys/stat.h>

#include <set>
#include <utility>

#include "convert/jp2_pixmap_loader.h"
#include "platform/draw.h"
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

// Writes the PNG beside the file; false when the file is no regular file, gives no
// picture or the PNG cannot be written. A file that cannot be decoded ends the program
// inside load_image.
bool ConvertFile(const pf::Text& path) {
  if (!IsRegularFile(path)) return false;
  pf::ImageRef image = pf::load_image(path, pf::IMG_AUTO);
  pf::PixmapRef pixmap = image ? pf::image_pixmap(image) : nullptr;
  if (!pixmap) return false;
  return pf::save_png(pixmap, pf::concat_text(pf::strip_ext(path), u".png"), 0) != 0;
}

}  // namespace

int ConvertFolder(const pf::Text& dir) {
  if (!FirstVisit(dir)) return 0;
  pf::DirRef handle = pf::open_dir(dir);
  if (!handle) pf::raise_runtime_error(u"failed to read current directory");
  for (;;) {
    const pf::Text name = pf::next_dir_entry(handle);
    if (name.empty()) break;
    if (pf::compare_text(name, u".") == 0 || pf::compare_text(name, u"..") == 0) continue;
    const pf::Text path = pf::concat_text(pf::concat_text(dir, u"/"), name);
    if (pf::file_type(path) == 2) {
      ConvertFolder(path);
      continue;
    }
    if (pf::compare_text(pf::extract_ext(path), u"jp2") != 0) continue;
    const bool ok = ConvertFile(path);
    ++convertedCount;
    pf::set_gui_text(fileLabel, pf::concat_text(pf::concat_text(u"Processing file: ", path),
                                                ok ? u"    completed" : u"    failed"));
    pf::set_gui_text(countLabel, pf::concat_text(u"Completed: ", pf::int_to_text(convertedCount)));
    pf::poll_event();
  }
  pf::close_dir(handle);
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
