// Hooks between the platform's own modules; never included by game code.
#pragma once
#include <string>

struct SDL_Renderer;

namespace pf::internal {

// Frame service (backends): the renderer that draws into the 800 x 600 canvas, null while
// graphics are closed, and a number bumped by every open_graphics, so cached textures of
// an earlier display are never used.
SDL_Renderer* canvas_renderer();
int display_generation();
bool graphics_were_opened();   // automatic image flags are 3 once this is true

// Drawing module: called by open_graphics after the new canvas exists, and by
// close_graphics before the renderer is destroyed.
void gfx_reset_state_on_open();
void gfx_forget_textures();
// Drawing module: while on, each image loaded from a file is kept, and a later load of the
// same file with the same cells, flags and mask colour gets a copy of it (the same
// pictures) instead of reading and preparing the file again; off drops what was kept. The
// headless backend sets it from its configuration (pf::headless::Config::keep_pictures).
void gfx_keep_loaded_pictures(bool on);

// Recorder: the headless backend installs one to log loads, sounds and the program's end
// (its trace and its test queries); without one nothing is recorded. The services report
// through the note_ functions below, which pass each report to the installed recorder.
struct Recorder {
  virtual ~Recorder() = default;
  virtual void record_load(const std::string& path, bool ok) = 0;
  virtual void record_sound(const std::string& what, const std::string& path, double volume, double rate,
                            bool loop) = 0;
  virtual void record_exit(int code) = 0;
};
void set_recorder(Recorder* recorder);   // null: nothing is recorded

// Load log: every image, font and sound load reports here.
void note_load(const std::string& path, bool ok);
// Sound log: play, stop, volume and rate changes.
void note_sound(const std::string& what, const std::string& path, double volume, double rate, bool loop);
// The program's end (end_program, or the headless frame limit) with its exit code.
void note_exit(int code);

// Clock source: the headless backend installs its virtual clock here; without one the
// real clock (core) is used by elapsed_millis and sleep_millis.
struct ClockSource {
  virtual ~ClockSource() = default;
  virtual int now_ms() = 0;
  virtual void sleep_ms(int ms) = 0;
};
void set_clock_source(ClockSource* source);   // null restores the real clock

// Audio (mixer): advance every channel by `ms` when no device plays them (null sink,
// headless), called by the frame service at each flip; and stop all sound at program end.
void audio_advance(int ms);
void audio_shutdown();

// Writes "message" to standard error once per key.
void warn_once(const std::string& key, const std::string& message);

}  // namespace pf::internal
