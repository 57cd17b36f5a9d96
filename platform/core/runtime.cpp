// Run-once start-up of the core services, runtime errors and the program wrapper.
#include "platform/runtime.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

#include "platform/core/loaders.h"
#include "platform/internal/hooks.h"
#include "platform/pixmap.h"

namespace pf {

void start_runtime() {
  // Done on every call (not only the first): the result is the same each time, and a test
  // harness that points ZELVORA_ROOT at a new folder gets that folder.
  std::string folder;
  if (const char* root = std::getenv("ZELVORA_ROOT"); root && *root) {
    folder = root;
  } else {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
      internal::warn_once("runtime:exe", "cannot find the program's own folder");
      return;
    }
    folder.assign(exe, static_cast<size_t>(n));
    size_t slash = folder.rfind('/');
    folder = slash == 0 ? "/" : folder.substr(0, slash);
  }
  if (chdir(folder.c_str()) != 0)
    internal::warn_once("runtime:chdir:" + folder, "cannot make " + folder + " the working folder");
}

// Services that need no preparation on this system.
void start_random() {}
void start_system() {}
void start_text_utils() {}
void start_timers() {}

void start_png_loader() {
  static std::once_flag once;
  std::call_once(once, [] { register_pixmap_loader(core::make_png_loader()); });
}

void start_jpeg_loader() {
  static std::once_flag once;
  std::call_once(once, [] { register_pixmap_loader(core::make_jpeg_loader()); });
}

void start_game_services() {
  start_runtime();
  start_random();
  start_system();
  start_font_loader();
  start_audio();
  start_ogg_loader();
  start_png_loader();
  start_jpeg_loader();
  start_text_utils();
  start_timers();
  start_graphics_driver();
}

void raise_runtime_error(const Text& message) { throw RuntimeError(text_to_utf8(message)); }

int run_program(void (*body)()) {
  try {
    body();
    return 0;
  } catch (const RuntimeError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    std::exit(-1);
  } catch (const ProgramEnded& e) {
    return e.code;
  } catch (const FrameLimit& e) {
    // A scripted headless run that passed its frame limit.
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
}

namespace {
std::atomic<bool> platformWarningsShown{true};
}  // namespace

void show_platform_warnings(bool shown) { platformWarningsShown.store(shown); }

namespace internal {

void warn_once(const std::string& key, const std::string& message) {
  if (!platformWarningsShown.load()) return;
  static std::mutex mutex;
  static std::set<std::string> seen;
  std::lock_guard<std::mutex> lock(mutex);
  if (!seen.insert(key).second) return;
  std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace internal

}  // namespace pf
