// The headless backend: an offscreen software canvas, a virtual clock, scripted input
// by frame, a sound log and screenshots. No display or audio device is touched.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "pixmap.h"

namespace pf::headless {

struct Mode { int width, height, depth, hz; };

// One frame's scripted events. Frame N is the drawing between flip N-1 and flip N: its
// events become pending window messages once flip N-1 has returned (frame 0's at
// installation) and are applied by the next input query. Screenshots are taken at flip N.
class FrameEvents {
 public:
  FrameEvents& tap(int vk);             // press now, release on the next frame
  FrameEvents& down(int vk);
  FrameEvents& up(int vk);
  FrameEvents& type(const std::u16string& text);  // typed characters (letters also tap their keys)
  FrameEvents& move(int x, int y);
  FrameEvents& click(int button);       // press now, release on the next frame
  FrameEvents& press(int button);
  FrameEvents& release(int button);
  FrameEvents& focus(bool on);
  FrameEvents& close();                 // a window-close request
  FrameEvents& shot(const std::string& file);  // screenshot of this frame at its flip
  struct Event { int kind; int a; int b; std::u16string text; std::string file; };
  std::vector<Event> events;
};

class Script {
 public:
  FrameEvents& at(int frame);
  std::map<int, FrameEvents> frames;
};

// Events placed relative to the frame in which a file is first loaded ("load") or a sound
// first starts ("play") once the anchors before it have fired: anchors fire one at a
// time, in order, each once.
struct Anchor {
  std::string kind;    // "load" or "play"
  std::string path;
  Script events;       // frames counted from the anchor's frame
};

struct Config {
  int clock_start = 1000000;                       // virtual milliseconds at start
  int max_frames = 100000;                         // passing it throws pf::FrameLimit
  std::vector<Mode> modes = {{800, 600, 32, 60}};  // what count/get_graphics_mode list
  std::string out_dir = "headless-out";            // screenshots
  Script script;                                   // events by frame, taken over by install
  std::vector<Anchor> anchors;
  std::string trace_path;                          // trace.txt; empty writes none
  // The real program run from a script: passing max_frames ends the run with exit code 2
  // (pf::ProgramEnded) and a message on standard error instead of pf::FrameLimit.
  bool frame_limit_ends_program = false;
  // The sound and load logs that in-process tests read (sound_log, load_log). The real
  // program run from a script writes its trace instead and keeps no logs, so that its
  // memory stays flat however long it runs.
  bool keep_logs = true;
  // Off: nothing is drawn into the canvas, and canvas() and screenshots have none to give.
  // For a run whose frames nothing looks at (the career fuzz target's), where composing
  // them would take most of its time; the game runs the same either way.
  bool compose_frames = true;
  // On: each picture file is read once, and its later loads get a copy of what was made
  // from it, the same pixels. For a run that opens the same screens over and over (the
  // career fuzz target's inputs), where loading their pictures anew each time would take
  // most of its time; the files must not change during the run.
  bool keep_pictures = false;
};

struct SoundEvent {
  int frame;
  int ms;
  std::string what;    // "play", "stop", "volume", "rate"
  std::string path;
  double volume;
  double rate;
  bool loop;
};

// Installs the headless backend; start_graphics_driver then uses it.
void install(const Config& cfg = {});
void uninstall();
bool installed();
Script& script();
int frame();                                   // frames flipped so far
void on_flip(std::function<void(int frame)> fn);   // called at each flip, before the clock moves
const std::vector<SoundEvent>& sound_log();
void clear_sound_log();
const std::vector<std::string>& load_log();    // every image/sound/font path loaded, in order
PixmapRef canvas();                            // a copy of the canvas as RGBA8888; null when not composed
bool save_screenshot(const std::string& path);
void set_modes(const std::vector<Mode>& modes);
void set_clock(int ms);

// The game binary's own script format (ZELVORA_SCRIPT) - see the README. Fills the
// clock, frame limit, modes, script and anchors of `cfg`; on a fault returns false with
// "line N: ..." in `error`.
bool parse_script(const std::string& text, Config& cfg, std::string& error);
bool load_script_file(const std::string& path, Config& cfg, std::string& error);

}  // namespace pf::headless
