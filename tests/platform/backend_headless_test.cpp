// The headless backend's own services: the script format, anchors, the trace, program
// end, the frame limit, screenshots and the logs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal/hooks.h"
#include "platform/pixmap.h"
#include "platform/runtime.h"
#include "platform/timebase.h"
#include "support/headless_session.h"

namespace {

using pf::headless::Config;
using test::HeadlessSession;

// Returns the file's bytes unchanged. A file that cannot be opened yields an empty string, so a
// missing trace fails on its contents rather than stopping the test.
std::string read_all(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// '#' starts a comment to the end of the line. '@N' puts events at absolute frame N, and 'when'
// opens an anchor whose '+N' lines count from the frame it fires. 'type' and 'shot' keep the rest
// of the line, spaces included. A three-part mode gets 60 Hz. The eleven frames are the eleven '@'
// lines, so parsing adds no release frames of its own.
TEST(HeadlessScript, ParsesSettingsEventsAndAnchors) {
  const char* text =
      "# a whole run\n"
      "clock 5000            # start\n"
      "max-frames 300\n"
      "modes 800x600x16 1024x768x32x75\n"
      "@120 tap 13\n"
      "@130 down 36\n"
      "@190 up 36\n"
      "@200 type Anna Maria\n"
      "@210 move 410 330\n"
      "@211 click 1\n"
      "@220 press 2\n"
      "@240 release 2\n"
      "@250 focus off\n"
      "@260 focus on\n"
      "@300 shot start menu.png\n"
      "when load gfx/opcje/ok.png\n"
      "+5 tap 40\n"
      "+30 shot options.png\n"
      "when play sfx/inne/title.ogg\n"
      "  +10 close\n";
  Config cfg;
  std::string error;
  ASSERT_TRUE(pf::headless::parse_script(text, cfg, error)) << error;
  EXPECT_EQ(cfg.clock_start, 5000);
  EXPECT_EQ(cfg.max_frames, 300);
  ASSERT_EQ(cfg.modes.size(), 2u);
  EXPECT_EQ(cfg.modes[0].depth, 16);
  EXPECT_EQ(cfg.modes[0].hz, 60);
  EXPECT_EQ(cfg.modes[1].width, 1024);
  EXPECT_EQ(cfg.modes[1].hz, 75);
  auto& f = cfg.script.frames;
  EXPECT_EQ(f.size(), 11u);
  EXPECT_EQ(f[120].events.at(0).a, 13);
  EXPECT_EQ(f[200].events.at(0).text, u"Anna Maria");
  EXPECT_EQ(f[210].events.at(0).a, 410);
  EXPECT_EQ(f[210].events.at(0).b, 330);
  EXPECT_EQ(f[250].events.at(0).a, 0);
  EXPECT_EQ(f[300].events.at(0).file, "start menu.png");
  ASSERT_EQ(cfg.anchors.size(), 2u);
  EXPECT_EQ(cfg.anchors[0].kind, "load");
  EXPECT_EQ(cfg.anchors[0].path, "gfx/opcje/ok.png");
  EXPECT_EQ(cfg.anchors[0].events.frames.size(), 2u);
  EXPECT_EQ(cfg.anchors[1].kind, "play");
  EXPECT_EQ(cfg.anchors[1].events.frames.count(10), 1u);
}

// A 'modes' line with no entries is accepted and leaves the list empty, so the program then sees
// zero graphics modes.
TEST(HeadlessScript, EmptyModeListIsAllowed) {
  Config cfg;
  std::string error;
  ASSERT_TRUE(pf::headless::parse_script("modes\n", cfg, error)) << error;
  EXPECT_TRUE(cfg.modes.empty());
}

TEST(HeadlessScript, FaultsNameTheirLine) {
  struct Case {
    const char* text;
    const char* error_start;
  };
  const Case cases[] = {
      {"@1 jump 3\n", "line 1: unknown command"},
      {"\n\n@x tap 13\n", "line 3: bad frame number"},
      {"@-1 tap 13\n", "line 1: bad frame number"},
      {"+3 tap 13\n", "line 1: '+' before any 'when'"},
      {"@1 tap\n", "line 1: 'tap' needs a key code"},
      {"@1 tap 256\n", "line 1: 'tap' needs a key code"},
      {"@1 tap 13 14\n", "line 1: 'tap' needs a key code"},
      {"@1 click 4\n", "line 1: 'click' needs a mouse button"},
      {"@1 move 3\n", "line 1: 'move' needs x and y"},
      {"@1 move a b\n", "line 1: 'move' needs x and y"},
      {"@1 focus maybe\n", "line 1: 'focus' needs on or off"},
      {"@1 type\n", "line 1: 'type' needs text"},
      {"@1 shot\n", "line 1: 'shot' needs a file name"},
      {"@1 close now\n", "line 1: 'close' takes nothing"},
      {"when see x\n", "line 1: 'when' needs load or play"},
      {"when load\n", "line 1: 'when' needs load or play"},
      {"clock soon\n", "line 1: 'clock' needs a number"},
      {"max-frames 99999999999\n", "line 1: 'max-frames' needs a number"},
      {"modes 800x600\n", "line 1: bad mode"},
      {"frobnicate\n", "line 1: unknown line"},
  };
  for (const Case& c : cases) {
    Config cfg;
    std::string error;
    EXPECT_FALSE(pf::headless::parse_script(c.text, cfg, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error_start, 0), 0u) << c.text << " gave: " << error;
  }
}

// Runs n flips paced at sync -1, so each call moves the frame counter by n.
void flip(int n) {
  for (int i = 0; i < n; ++i) pf::flip_frame(-1);
}

// Anchors are armed one at a time, in script order. The second load anchor, though it names the
// same path, waits for the first to fire. The play anchor waits for the second.
TEST(HeadlessScript, AnchorsFireInOrderOnLoadsAndSoundStarts) {
  Config cfg;
  std::string error;
  ASSERT_TRUE(pf::headless::parse_script("when load gfx/a.png\n+2 tap 13\n"
                                         "when load gfx/a.png\n+0 tap 27\n"
                                         "when play sfx/b.ogg\n+1 tap 32\n",
                                         cfg, error))
      << error;
  HeadlessSession s(cfg);
  flip(3);
  pf::internal::note_sound("play", "sfx/b.ogg", 1, 1, false);   // not armed yet: ignored
  pf::internal::note_load("gfx/a.png", true);                   // first anchor at frame 3
  flip(1);
  // The anchor fired during frame 3, so its +2 tap is not visible yet at frame 4.
  EXPECT_EQ(pf::key_hit(13), 0) << "frame 4";
  flip(1);
  EXPECT_EQ(pf::key_hit(13), 1) << "frame 5 = anchor + 2";
  EXPECT_EQ(pf::key_hit(27), 0);
  pf::internal::note_load("gfx/a.png", false);   // a second load, even a failed one, fires the second
  EXPECT_EQ(pf::key_hit(27), 1) << "+0 arrives within the anchor's own frame";
  EXPECT_EQ(pf::key_hit(32), 0);
  // The play anchor is armed now that the second load anchor has fired, so this start fires it.
  // Its +1 tap arrives at the next flip.
  pf::internal::note_sound("play", "sfx/b.ogg", 1, 1, false);
  flip(1);
  EXPECT_EQ(pf::key_hit(32), 1);
  // The load log keeps every load in order, failed ones too, and repeats a path once for each
  // load.
  EXPECT_EQ(pf::headless::load_log(), (std::vector<std::string>{"gfx/a.png", "gfx/a.png"}));
}

// Each trace line is the frame number and the event. A successful load leaves no line, while a
// failed one shows as load-failed. Volume and rate notes made later in the same frame appear on
// that sound's single play line. The shot line follows them because the shot is taken when frame 1
// ends. end_program throws and closes graphics.
TEST(HeadlessRun, EndProgramThrowsAndTheTraceRecordsTheRun) {
  Config cfg;
  cfg.trace_path = "out/trace.txt";
  cfg.script.at(1).shot("first.png");
  HeadlessSession s(cfg);
  std::string trace = s.folder() + "/out/trace.txt";
  flip(1);
  pf::internal::note_load("gfx/missing.png", false);
  pf::internal::note_load("gfx/there.png", true);
  pf::internal::note_sound("play", "sfx/cluck.ogg", 1, 1, false);
  pf::internal::note_sound("volume", "sfx/cluck.ogg", 0.5, 1, false);
  pf::internal::note_sound("rate", "sfx/cluck.ogg", 0.5, 1.3, false);
  flip(1);
  try {
    pf::end_program();
    FAIL() << "end_program returned";
  } catch (const pf::ProgramEnded& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_FALSE(pf::graphics_open());
  EXPECT_EQ(read_all(trace),
            "1 load-failed gfx/missing.png\n"
            "1 play sfx/cluck.ogg volume 0.500 rate 1.300\n"
            "1 shot first.png\n"
            "2 exit 0\n");
}

// The shot is scheduled for frame 1. The colour drawn during frame 1 is the one saved, and the
// black clear after the flip never reaches the file, so the image is taken at the flip ending that
// frame. Converting to RGBA8888 gives pixel_at a known channel order.
TEST(HeadlessRun, ScreenshotsHoldTheCanvasOfTheirFrame) {
  Config cfg;
  cfg.script.at(1).shot("sub/one.png");
  HeadlessSession s(cfg);
  SDL_Renderer* r = pf::internal::canvas_renderer();
  SDL_SetRenderDrawColor(r, 20, 40, 60, 255);
  SDL_RenderClear(r);
  flip(1);   // frame 0: no shot
  SDL_SetRenderDrawColor(r, 200, 100, 50, 255);
  SDL_RenderClear(r);
  flip(1);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  pf::PixmapRef shot = pf::load_pixmap(pf::text_from_utf8("headless-out/sub/one.png"));
  ASSERT_NE(shot, nullptr);
  pf::PixmapRef rgba = pf::convert_pixmap(shot, pf::PF_RGBA8888);
  EXPECT_EQ(rgba->width, 800);
  EXPECT_EQ(test::pixel_at(rgba, 400, 300), (test::Rgba{200, 100, 50, 255}));
}

// A run that composes no frames has no canvas to give: its screenshots fail and say so,
// instead of showing a canvas nothing was drawn into, while its frames and clock go on.
TEST(HeadlessRun, WithoutComposedFramesScreenshotsFail) {
  Config cfg;
  cfg.compose_frames = false;
  cfg.trace_path = "trace.txt";
  cfg.script.at(1).shot("one.png");
  HeadlessSession s(cfg);
  EXPECT_TRUE(pf::graphics_open());
  EXPECT_EQ(pf::internal::canvas_renderer(), nullptr) << "draws return at once";
  int start = pf::elapsed_millis();
  flip(2);
  EXPECT_EQ(pf::headless::frame(), 2);
  // Two paced flips give 16 + 17 ms, the same as with a canvas, so only the drawing is skipped.
  EXPECT_EQ(pf::elapsed_millis() - start, 33);
  EXPECT_EQ(pf::headless::canvas(), nullptr);
  // The scheduled shot still reaches the trace, as shot-failed, instead of being dropped.
  EXPECT_EQ(read_all(s.folder() + "/trace.txt"), "1 shot-failed one.png\n");
}

// With max_frames 5, five flips run normally. A sixth either throws FrameLimit for a test harness
// or ends the program with code 2. In both cases the frame counter stays at 5, so the refused flip
// never counts as a frame.
TEST(HeadlessRun, FrameLimitEndsARunawayLoop) {
  struct Case {
    const char* name;
    bool ends_program;
  };
  for (const Case& c : {Case{"test harness", false}, Case{"script run", true}}) {
    SCOPED_TRACE(c.name);
    Config cfg;
    cfg.max_frames = 5;
    cfg.frame_limit_ends_program = c.ends_program;
    HeadlessSession s(cfg);
    flip(5);
    EXPECT_EQ(pf::headless::frame(), 5);
    if (c.ends_program) {
      try {
        pf::flip_frame(-1);
        ADD_FAILURE() << "the loop went on";
      } catch (const pf::ProgramEnded& e) {
        EXPECT_EQ(e.code, 2);
      }
    } else {
      EXPECT_THROW(pf::flip_frame(-1), pf::FrameLimit);
    }
    EXPECT_EQ(pf::headless::frame(), 5);
  }
}

// The callback sees each frame number before that flip moves the clock: frame 0 at 0 ms, frame 1
// at 16 and frame 2 at 33, the pacing times of the frames before it.
TEST(HeadlessRun, OnFlipSeesEachFrameBeforeTheClockMoves) {
  HeadlessSession s;
  std::vector<std::pair<int, int>> seen;
  int start = pf::elapsed_millis();
  pf::headless::on_flip([&](int f) { seen.push_back({f, pf::elapsed_millis() - start}); });
  flip(3);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 16}, {2, 33}}));
}

// Each sound entry keeps the frame and the elapsed milliseconds current when the sound was
// reported, plus its loop flag.
TEST(HeadlessRun, SoundLogKeepsFrameAndTime) {
  HeadlessSession s;
  flip(2);
  pf::internal::note_sound("play", "sfx/a.ogg", 1, 1, true);
  ASSERT_EQ(pf::headless::sound_log().size(), 1u);
  const pf::headless::SoundEvent& e = pf::headless::sound_log()[0];
  EXPECT_EQ(e.frame, 2);
  EXPECT_EQ(e.ms, pf::elapsed_millis());
  EXPECT_EQ(e.what, "play");
  EXPECT_TRUE(e.loop);
  pf::headless::clear_sound_log();
  EXPECT_TRUE(pf::headless::sound_log().empty());
}

// A long scripted run holds only the frames still to come: each frame's events, and the
// releases its taps and clicks add to the next frame, are dropped once read. Run as the
// real program does (no logs), its sounds and loads leave nothing behind either.
TEST(HeadlessRun, ALongScriptLeavesNothingBehind) {
  for (bool keepLogs : {true, false}) {
    SCOPED_TRACE(keepLogs ? "logs kept, as for tests" : "no logs, as for the real program");
    Config cfg;
    cfg.keep_logs = keepLogs;
    constexpr int kFrames = 2000;
    // Every frame gets a tap of 65, a move and a click of button 1. f % 800 and f % 600 keep the
    // pointer inside the 800 by 600 canvas.
    for (int f = 1; f <= kFrames; ++f) cfg.script.at(f).tap(65).move(f % 800, f % 600).click(1);
    // A lone event ten frames past the loop checks that pruning spares frames still to come.
    cfg.script.at(kFrames + 10).tap(66);
    HeadlessSession s(cfg);
    int taps = 0;
    int clicks = 0;
    for (int f = 1; f <= kFrames; ++f) {
      flip(1);
      taps += pf::key_hit(65);
      clicks += pf::mouse_hit(1);
      pf::internal::note_sound("play", "sfx/a.ogg", 1, 1, false);
      pf::internal::note_load("gfx/a.png", true);
    }
    EXPECT_EQ(taps, kFrames);
    EXPECT_EQ(clicks, kFrames);
    const auto& frames = pf::headless::script().frames;
    ASSERT_FALSE(frames.empty());
    // Frames earlier than the current one must be gone; only the current frame or later ones may
    // remain.
    EXPECT_GE(frames.begin()->first, pf::headless::frame()) << "a frame already read is kept";
    EXPECT_LE(frames.size(), 3u) << "the current frame, its releases and the tap to come";
    // Without keep_logs, the reports from every frame leave nothing in either log.
    EXPECT_EQ(pf::headless::sound_log().size(), keepLogs ? size_t(kFrames) : 0u);
    EXPECT_EQ(pf::headless::load_log().size(), keepLogs ? size_t(kFrames) : 0u);
    flip(10);
    EXPECT_EQ(pf::key_hit(66), 1) << "the events still to come are kept";
  }
}

// Modes are indexed from 0. Indexes outside the list on either side give false, and set_modes
// replaces the list while the session runs.
TEST(HeadlessRun, ModeListIsConfigurable) {
  Config cfg;
  cfg.modes = {{640, 480, 16, 60}, {800, 600, 24, 70}};
  HeadlessSession s(cfg, false);
  ASSERT_EQ(pf::count_graphics_modes(), 2);
  int w, h, d, hz;
  ASSERT_TRUE(pf::get_graphics_mode(1, w, h, d, hz));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(d, 24);
  EXPECT_EQ(hz, 70);
  EXPECT_FALSE(pf::get_graphics_mode(2, w, h, d, hz));
  EXPECT_FALSE(pf::get_graphics_mode(-1, w, h, d, hz));
  pf::headless::set_modes({});
  EXPECT_EQ(pf::count_graphics_modes(), 0);
}

// Uninstalling the session's backend lets start_graphics_driver choose the backend itself from the
// two environment variables: one names a script file, the other an output folder for the trace.
// They are unset right away so later tests start without them. A clock of 777 right after startup
// shows the script's settings took effect.
TEST(HeadlessRun, ScriptFromTheEnvironmentSelectsTheHeadlessBackend) {
  HeadlessSession outer(Config{}, false);
  pf::headless::uninstall();
  outer.write_file("run.txt", "clock 777\nmax-frames 9\nmodes 800x600x16\n@1 tap 13\n");
  setenv("ZELVORA_SCRIPT", (outer.folder() + "/run.txt").c_str(), 1);
  setenv("ZELVORA_OUT", (outer.folder() + "/out").c_str(), 1);
  pf::start_graphics_driver();
  unsetenv("ZELVORA_SCRIPT");
  unsetenv("ZELVORA_OUT");
  ASSERT_TRUE(pf::headless::installed());
  EXPECT_EQ(pf::elapsed_millis(), 777);
  int w, h, d, hz;
  ASSERT_TRUE(pf::get_graphics_mode(0, w, h, d, hz));
  EXPECT_EQ(d, 16);
  ASSERT_TRUE(pf::open_graphics(800, 600, 0, 60, 0));
  pf::flip_frame(-1);
  EXPECT_EQ(pf::key_hit(13), 1);
  std::ifstream trace(outer.folder() + "/out/trace.txt");
  EXPECT_TRUE(trace.good()) << "a script run writes its trace";
}

// The services reach the recorder only through the hook: whatever is installed hears
// every load, and with nothing installed the reports go nowhere.
TEST(Recorder, ServicesReportToTheInstalledRecorderOnly) {
  // Records each report as one string, so the test can compare exactly what was heard and in what
  // order.
  struct Listener : pf::internal::Recorder {
    std::vector<std::string> heard;
    void record_load(const std::string& path, bool ok) override { heard.push_back(path + (ok ? " ok" : " failed")); }
    void record_sound(const std::string& what, const std::string& path, double, double, bool) override {
      heard.push_back(what + " " + path);
    }
    void record_exit(int code) override { heard.push_back("exit " + std::to_string(code)); }
  };
  // Uninstalling leaves no headless recorder in place, so only the listener set below can hear the
  // loads.
  pf::headless::uninstall();
  Listener listener;
  pf::internal::set_recorder(&listener);
  EXPECT_FALSE(pf::load_sound(u"no/such/sound.ogg", false));
  // After the recorder is cleared, the second failed load is reported nowhere; the load still
  // returns false on its own.
  pf::internal::set_recorder(nullptr);
  EXPECT_FALSE(pf::load_sound(u"no/such/other.ogg", false));
  EXPECT_EQ(listener.heard, std::vector<std::string>{"no/such/sound.ogg failed"});
}

}  // namespace
