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

// Load log: every image, font and sound load reports here (the headless trace and the
// first-failure warning on standard error).
void note_load(const std::string& path, bool ok);

// Sound log (headless): play, stop, volume and rate changes.
void note_sound(const std::string& what, const std::string& path, double volume, double rate, bool loop);

// Writes "message" to standard error once per key.
void warn_once(const std::string& key, const std::string& message);

}  // namespace pf::internal
