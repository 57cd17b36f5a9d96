// Run-once start-up of the platform services, program end and runtime errors.
#pragma once
#include <stdexcept>
#include <string>
#include "text.h"

namespace pf {

// Game order: start_runtime, start_random, start_system, start_font_loader, start_audio,
// start_ogg_loader, start_png_loader, start_jpeg_loader, start_text_utils, start_timers,
// start_graphics_driver. Each is idempotent.
void start_runtime();          // makes the program's folder (or $ZELVORA_ROOT) the working folder
void start_random();
void start_system();
void start_font_loader();
void start_audio();
void start_ogg_loader();
void start_png_loader();       // registers the PNG pixel-map loader at the head of the chain
void start_jpeg_loader();      // registers the JPEG pixel-map loader at the head of the chain
void start_text_utils();
void start_timers();
void start_graphics_driver();  // picks the headless backend when installed or asked for, else SDL
// All of the above, in the game's order.
void start_game_services();
// Converter only.
void start_gui();
void start_gui_driver();
void start_pixmaps();

// The platform's one-line warnings on standard error ("cannot load image ...", a picture
// that could not be decoded, no sound device ...), on by default. A program whose standard
// error must carry only its own messages turns them off.
void show_platform_warnings(bool shown);

// A file stored inside the program: afterwards "incbin::" + name opens it read-only.
void register_embedded_file(const Text& name, const unsigned char* data, unsigned int size);

// Ends the program with exit code 0 at once, saving nothing. Under the headless
// test harness it throws ProgramEnded instead, so a test can catch it.
[[noreturn]] void end_program();

// Never returns: throws RuntimeError. Each program's main catches it, writes the
// message to standard error and exits with code -1.
[[noreturn]] void raise_runtime_error(const Text& message);

struct RuntimeError : std::runtime_error {
  explicit RuntimeError(const std::string& utf8) : std::runtime_error(utf8) {}
};
struct ProgramEnded {
  int code;
};
struct FrameLimit : std::runtime_error {
  explicit FrameLimit(const std::string& what) : std::runtime_error(what) {}
};

// Wraps a program body: RuntimeError -> stderr + exit(-1); ProgramEnded -> its code.
int run_program(void (*body)());

}  // namespace pf
