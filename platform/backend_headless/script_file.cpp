// The script format that runs the real program headless (ZELVORA_SCRIPT), and the
// environment that selects it. One command per line, "#" starts a comment:
//   clock N | max-frames N | modes WxHxD[xHZ] ... | @N cmd | when load|play PATH | +N cmd
// where cmd is tap/down/up VK, type TEXT, move X Y, click/press/release B, focus on|off,
// shot FILE or close.
#include <unistd.h>

#include <cctype>
#include <climits>
#include <fstream>
#include <sstream>
#include "platform/backend/backend.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/text.h"

namespace pf::headless {
namespace {

// Cuts white space from both ends, as judged by isspace; this also drops the '\r' that a file with
// Windows line ends leaves on each line, since the file is read in binary mode.
std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// A "#" at the start or after white space begins a comment.
std::string strip_comment(const std::string& line) {
  // A '#' glued to a word, as in "shot a#1.png", stays part of the text; only one at the line's
  // start or after a space or tab cuts the rest.
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
      return line.substr(0, i);
    }
  }
  return line;
}

// Accepts one optional sign and then digits only, so " 5", "5ms" and a lone "-" all fail; the
// check inside the loop rejects any magnitude above INT_MAX, so "-2147483648" fails too.
bool parse_int(const std::string& s, int& out) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    v = v * 10 + (s[i] - '0');
    if (v > INT_MAX) return false;
  }
  out = static_cast<int>(s[0] == '-' ? -v : v);
  return true;
}

// "800x600x16" or "800x600x16x60".
bool parse_mode(const std::string& s, Mode& m) {
  // "800x600x16" gives {800, 600, 16, 60}, because a missing rate counts as 60; an empty or
  // negative part, as in "800xx16", rejects the whole mode.
  std::vector<int> parts;
  std::stringstream in(s);
  std::string item;
  while (std::getline(in, item, 'x')) {
    int v;
    if (!parse_int(item, v) || v < 0) return false;
    parts.push_back(v);
  }
  if (parts.size() != 3 && parts.size() != 4) return false;
  m = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 60};
  return true;
}

// One event command ("tap 13", "type Anna", ...) onto `fe`; an error text on a fault.
std::string parse_event(const std::string& body, FrameEvents& fe) {
  std::string word = body.substr(0, body.find_first_of(" \t"));
  std::string rest = trim(body.substr(word.size()));
  // Every token after the command word is tried as a number; a single non-number clears `numeric`,
  // so `need` also fails "move 10 abc" and not only a wrong count.
  std::vector<int> nums;
  std::stringstream in(rest);
  std::string tok;
  bool numeric = true;
  while (in >> tok) {
    int v;
    if (parse_int(tok, v)) nums.push_back(v);
    else numeric = false;
  }
  auto need = [&](size_t n) { return numeric && nums.size() == n; };
  if (word == "tap" || word == "down" || word == "up") {
    if (!need(1) || nums[0] < 1 || nums[0] > 255) return "'" + word + "' needs a key code 1-255";
    if (word == "tap") fe.tap(nums[0]);
    else if (word == "down") fe.down(nums[0]);
    else fe.up(nums[0]);
  } else if (word == "click" || word == "press" || word == "release") {
    if (!need(1) || nums[0] < 1 || nums[0] > 3) return "'" + word + "' needs a mouse button 1-3";
    if (word == "click") fe.click(nums[0]);
    else if (word == "press") fe.press(nums[0]);
    else fe.release(nums[0]);
  } else if (word == "move") {
    if (!need(2)) return "'move' needs x and y";
    fe.move(nums[0], nums[1]);
  } else if (word == "type") {
    // The text is everything after the word with its ends trimmed, so "type Anna Lee" types the
    // inner space but can never type a leading or trailing one.
    if (rest.empty()) return "'type' needs text";
    fe.type(text_from_utf8(rest));
  } else if (word == "focus") {
    if (rest != "on" && rest != "off") return "'focus' needs on or off";
    fe.focus(rest == "on");
  } else if (word == "shot") {
    if (rest.empty()) return "'shot' needs a file name";
    fe.shot(rest);
  } else if (word == "close") {
    if (!rest.empty()) return "'close' takes nothing";
    fe.close();
  } else {
    return "unknown command '" + word + "'";
  }
  return "";
}

// The folder the program was started from, before start_runtime changes it: relative
// names in the environment are meant from there.
const std::string& start_folder() {
  // Computed once; the reference below forces it during static initialisation, so later calls
  // still see the folder the program started in. If getcwd fails, "." is used.
  static const std::string dir = [] {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
  }();
  return dir;
}
[[maybe_unused]] const std::string& kStartFolderAtLoad = start_folder();

std::string from_start_folder(const std::string& path) {
  // Only a leading '/' counts as absolute; any other name is joined to the start folder.
  if (!path.empty() && path[0] == '/') return path;
  return start_folder() + "/" + path;
}

}  // namespace

bool parse_script(const std::string& text, Config& cfg, std::string& error) {
  std::stringstream in(text);
  std::string raw;
  int line_no = 0;
  // The most recent 'when' anchor; '+N' lines add events N frames after the frame in which that
  // anchor fires. It is reset after each push_back, so reallocation of cfg.anchors never leaves it
  // stale.
  Anchor* anchor = nullptr;
  while (std::getline(in, raw)) {
    ++line_no;
    std::string line = trim(strip_comment(raw));
    if (line.empty()) continue;
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(line_no) + ": " + what;
      return false;
    };
    std::string word = line.substr(0, line.find_first_of(" \t"));
    std::string rest = trim(line.substr(word.size()));
    if (word[0] == '@' || word[0] == '+') {
      int n;
      // "@5" puts events at absolute frame 5 and "+2" at offset 2 of the current anchor. Anchors
      // fire only in the order they were written, because firing checks just the next unmatched
      // one.
      if (!parse_int(word.substr(1), n) || n < 0) return fail("bad frame number '" + word + "'");
      if (word[0] == '+' && !anchor) return fail("'+' before any 'when'");
      FrameEvents& fe = word[0] == '@' ? cfg.script.at(n) : anchor->events.at(n);
      std::string err = parse_event(rest, fe);
      if (!err.empty()) return fail(err);
    } else if (word == "when") {
      std::string kind = rest.substr(0, rest.find_first_of(" \t"));
      std::string path = trim(rest.substr(kind.size()));
      if ((kind != "load" && kind != "play") || path.empty()) return fail("'when' needs load or play and a path");
      cfg.anchors.push_back({kind, path, {}});
      anchor = &cfg.anchors.back();
    } else if (word == "clock" || word == "max-frames") {
      int n;
      if (!parse_int(rest, n) || n < 0) return fail("'" + word + "' needs a number");
      (word == "clock" ? cfg.clock_start : cfg.max_frames) = n;
    } else if (word == "modes") {
      // Each 'modes' line replaces the list that came before it rather than adding to it.
      cfg.modes.clear();
      std::stringstream ms(rest);
      std::string m;
      while (ms >> m) {
        Mode mode;
        if (!parse_mode(m, mode)) return fail("bad mode '" + m + "' (WxHxDEPTH or WxHxDEPTHxHZ)");
        cfg.modes.push_back(mode);
      }
    } else {
      // Parsing stops at the first bad line, and `cfg` keeps whatever the earlier lines already
      // set.
      return fail("unknown line '" + line + "'");
    }
  }
  return true;
}

bool load_script_file(const std::string& path, Config& cfg, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream all;
  all << f.rdbuf();
  return parse_script(all.str(), cfg, error);
}

}  // namespace pf::headless

namespace pf::internal {

bool install_headless_from_environment() {
  const char* script = std::getenv("ZELVORA_SCRIPT");
  // An unset or empty variable leaves the program on its normal backend.
  if (!script || !*script) return false;
  headless::Config cfg;
  std::string error;
  std::string path = headless::from_start_folder(script);
  if (!headless::load_script_file(path, cfg, error)) {
    raise_runtime_error(text_from_utf8("ZELVORA_SCRIPT " + path + ": " + error));
  }
  const char* out = std::getenv("ZELVORA_OUT");
  // A relative ZELVORA_OUT, like the default "headless-out", is resolved from the start folder;
  // the trace file and the screenshots go into it.
  cfg.out_dir = headless::from_start_folder(out && *out ? out : "headless-out");
  cfg.trace_path = cfg.out_dir + "/trace.txt";
  // Reaching max-frames then prints a message, records exit code 2 and ends the program instead of
  // throwing FrameLimit; the sound and load logs are not kept in memory.
  cfg.frame_limit_ends_program = true;
  cfg.keep_logs = false;
  headless::install(cfg);
  return true;
}

}  // namespace pf::internal
