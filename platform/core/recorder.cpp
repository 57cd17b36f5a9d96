// The services' reports of loads, sounds and the program's end, passed to the recorder
// that the headless backend installs (platform/internal/hooks.h).
#include <atomic>

#include "platform/internal/hooks.h"

namespace pf::internal {

namespace {
std::atomic<Recorder*> recorder{nullptr};
}  // namespace

void set_recorder(Recorder* r) { recorder.store(r); }

void note_load(const std::string& path, bool ok) {
  if (Recorder* r = recorder.load()) r->record_load(path, ok);
}

void note_sound(const std::string& what, const std::string& path, double volume, double rate, bool loop) {
  if (Recorder* r = recorder.load()) r->record_sound(what, path, volume, rate, loop);
}

void note_exit(int code) {
  if (Recorder* r = recorder.load()) r->record_exit(code);
}

}  // namespace pf::internal
