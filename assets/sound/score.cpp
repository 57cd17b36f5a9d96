/*
 * Turns the text notation used by the tunes into timed note events, then mixes a Song of them into
 * stereo. melody, chords and drum_line count positions in steps and multiply them by `step` to
 * give beats. chords' output feeds accompany, which plays a repeating pattern over each chord;
 * shifted moves any list in time or pitch, and part bundles a list with its voice and mix
 * settings. render_song plays every event through play_voice into a dry bus and a reverb send,
 * then sums the two. A bad token anywhere throws runtime_error naming the text.
 */
#include "sound/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace snd {

namespace {

std::vector<std::string> tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

int pitch_class(char letter) {
  // Semitones above C for the letters a to g; the letter must be lowercase a to g, which
  // read_pitch checks before calling.
  static const int kClasses[7] = {9, 11, 0, 2, 4, 5, 7};   // a b c d e f g
  return kClasses[letter - 'a'];
}

// The text after the colon must parse wholly as a positive number, fractions included: "c5:1.5"
// gives 1.5, while "c5:", "c5:0" and "c5:2x" throw. With no colon the previous length carries
// over.
double parse_length(const std::string& token, size_t colon, double current) {
  if (colon == std::string::npos) return current;
  char* end = nullptr;
  double v = std::strtod(token.c_str() + colon + 1, &end);
  if (end == token.c_str() + colon + 1 || *end != '\0' || v <= 0)
    throw std::runtime_error("bad length in '" + token + "'");
  return v;
}

// Bar lines must fall on whole bars: a wrong length shifts every later note.
void check_bar(double steps_in_bar, int bar_steps, int bar, const std::string& text) {
  // bar_steps of 0 turns the check off; the 1e-9 tolerance absorbs rounding from fractional
  // lengths.
  if (bar_steps > 0 && std::abs(steps_in_bar - bar_steps) > 1e-9) {
    std::ostringstream msg;
    msg << "bar " << bar << " holds " << steps_in_bar << " steps, not " << bar_steps << ": " << text.substr(0, 60);
    throw std::runtime_error(msg.str());
  }
}

// Walks the tokens of a melody or chord line: keeps the position in steps, carries the
// last length over, checks the bar lines, and hands each token's name, start and length
// to `take`.
template <class Take>
void walk_timed(const std::string& text, int bar_steps, Take&& take) {
  // length starts at 1, so a first token without a colon lasts one step.
  double pos = 0, bar_start = 0, length = 1;
  int bar = 1;
  for (const std::string& t : tokens(text)) {
    if (t == "|") {
      // A bar line checks the bar just closed. A trailing "|" leaves pos equal to bar_start, so
      // the final check below is skipped instead of failing on an empty bar.
      check_bar(pos - bar_start, bar_steps, bar++, text);
      bar_start = pos;
      continue;
    }
    size_t colon = t.find(':');
    length = parse_length(t, colon, length);
    // With no colon, substr(0, npos) keeps the whole token as the name.
    take(t.substr(0, colon), pos, length);
    pos += length;
  }
  if (pos > bar_start) check_bar(pos - bar_start, bar_steps, bar, text);
}

// A note letter from `first` (a or A) to the seventh after it, then an optional # or b.
// Advances `i` past them; false when the name does not start with a note letter.
bool read_pitch(const std::string& name, char first, size_t& i, int& pc) {
  // `first` is 'a' for melodies and 'A' for chords, so in "bb5" the second b is read as a flat,
  // and a chord name must start with a capital.
  if (name.empty() || name[0] < first || name[0] > first + 6) return false;
  pc = pitch_class(char(name[0] - first + 'a'));
  i = 1;
  // A sharp or flat can push pc to -1 or 12. melody's arithmetic carries that into the next
  // octave, for example cb4 = 12 × 5 − 1 = 59, and chords wraps it with (root + 12) % 12.
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) pc += name[i++] == '#' ? 1 : -1;
  return true;
}

struct Quality {
  const char* name;
  std::vector<int> intervals;
};

// Longest names first, so "m7" is not read as "m".
const std::vector<Quality>& qualities() {
  // Intervals are semitones above the root; the empty name is the major triad, so "C" reads as {0,
  // 4, 7}.
  static const std::vector<Quality> kQualities = {
      {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}}, {"m7", {0, 3, 7, 10}},
      {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"6", {0, 4, 7, 9}}, {"", {0, 4, 7}},
  };
  return kQualities;
}

// Takes the first interval of 6 to 8 semitones, so dim gives 6, and falls back to 7 when there is
// none.
int fifth_of(const ChordSpan& c) {
  for (int i : c.intervals)
    if (i >= 6 && i <= 8) return i;
  return 7;
}

int third_of(const ChordSpan& c) {
  // Takes the first interval of 3 to 5 semitones, so sus4's 5 serves as its third; falls back to
  // 4.
  for (int i : c.intervals)
    if (i >= 3 && i <= 5) return i;
  return 4;
}

// The chord's tones placed in the octave [low, low + 12), lowest first.
std::vector<int> close_position(const ChordSpan& c, int low) {
  std::vector<int> out;
  for (int i : c.intervals) {
    // The double modulo keeps the offset non-negative for tones below `low`. For C major with low
    // 55: 0 gives 60, 4 gives 64 and 7 gives 55, sorted to 55, 60, 64.
    int m = low + ((c.root + i - low) % 12 + 12) % 12;
    out.push_back(m);
  }
  std::sort(out.begin(), out.end());
  return out;
}

const ChordSpan* chord_at(const std::vector<ChordSpan>& cs, double beat) {
  // The span is half-open with a 1e-9 slack; a beat that falls in a gap between chords gets
  // nullptr.
  for (const ChordSpan& c : cs)
    if (beat >= c.beat - 1e-9 && beat < c.beat + c.beats - 1e-9) return &c;
  return nullptr;
}

}  // namespace

std::vector<NoteEvent> melody(const std::string& text, double step, int bar_steps, double vel) {
  std::vector<NoteEvent> out;
  // The octave starts at 4 and carries over, so after "c5" a bare "e" is in octave 5; only a
  // single digit is accepted.
  int octave = 4;
  walk_timed(text, bar_steps, [&](const std::string& name, double pos, double length) {
    if (name == "r") return;
    size_t i = 0;
    int pc = 0;
    if (!read_pitch(name, 'a', i, pc)) throw std::runtime_error("bad note '" + name + "'");
    if (i < name.size()) {
      if (!std::isdigit(static_cast<unsigned char>(name[i])) || i + 1 != name.size())
        throw std::runtime_error("bad note '" + name + "'");
      octave = name[i] - '0';
    }
    // The MIDI number is 12 × (octave + 1) + pc: c5 gives 72 and a4 gives 69.
    out.push_back({pos * step, length * step, double(12 * (octave + 1) + pc), vel});
  });
  return out;
}

std::vector<ChordSpan> chords(const std::string& text, double step, int bar_steps) {
  std::vector<ChordSpan> out;
  walk_timed(text, bar_steps, [&](const std::string& name, double pos, double length) {
    size_t i = 0;
    int root = 0;
    if (!read_pitch(name, 'A', i, root)) throw std::runtime_error("bad chord '" + name + "'");
    std::string rest = name.substr(i);
    const Quality* q = nullptr;
    for (const Quality& cand : qualities())
      if (rest == cand.name) q = &cand;
    if (!q) throw std::runtime_error("unknown chord quality '" + name + "'");
    out.push_back({pos * step, length * step, (root + 12) % 12, q->intervals});
  });
  return out;
}

std::vector<NoteEvent> accompany(const std::vector<ChordSpan>& cs, const std::string& pattern_text, double step,
                                 int low, double vel, double gate) {
  std::string pattern;
  for (char ch : pattern_text)
    if (ch != ' ') pattern += ch;
  std::vector<NoteEvent> out;
  if (cs.empty() || pattern.empty()) return out;
  // The length comes from the last chord's end, so chords must be listed in time order, as
  // chords() produces them.
  const double total = cs.back().beat + cs.back().beats;
  const int steps = int(std::lround(total / step));
  // Indexes into `out` of the notes started at the last sounding step, for '-' to extend.
  std::vector<size_t> sounding;
  for (int s = 0; s < steps; ++s) {
    // The pattern repeats over the whole progression: "r---f---" at half-beat steps plays a root
    // on beat 0 and a fifth on beat 2 of every 4 beats.
    char ch = pattern[size_t(s) % pattern.size()];
    double beat = s * step;
    const ChordSpan* c = chord_at(cs, beat);
    if (ch == '-') {
      // '-' lengthens every note started at the last sounding step by one step, even across a
      // chord change; before any note has sounded it does nothing.
      for (size_t idx : sounding) out[idx].beats += step;
      continue;
    }
    // Any other character ends the held notes and scales each by gate: a root held 4 steps of 0.5
    // beat with gate 0.8 lasts 1.6 beats.
    for (size_t idx : sounding) out[idx].beats *= gate;
    sounding.clear();
    if (ch == '.' || !c) continue;
    // Places the root in [low, low + 12): with low 36, C gives 36 and F gives 41.
    int root = low + ((c->root - low) % 12 + 12) % 12;
    std::vector<int> notes;
    switch (ch) {
      case 'r': notes = {root}; break;
      case 'f': notes = {root + fifth_of(*c)}; break;
      case 'o': notes = {root + 12}; break;
      case 't': notes = {root + third_of(*c)}; break;
      case 'l': notes = {root + fifth_of(*c) - 12}; break;
      case 'c': notes = close_position(*c, low); break;
      // Numbered tones index the close-position chord and wrap upward, so for a triad '4' is the
      // lowest tone an octave higher.
      case '1': case '2': case '3': case '4': {
        std::vector<int> tones = close_position(*c, low);
        size_t k = size_t(ch - '1');
        notes = {tones[k % tones.size()] + 12 * int(k / tones.size())};
        break;
      }
      default: throw std::runtime_error(std::string("bad pattern character '") + ch + "'");
    }
    for (int m : notes) {
      sounding.push_back(out.size());
      out.push_back({beat, step, double(m), vel});
    }
  }
  // Notes still held when the progression ends get the gate as well.
  for (size_t idx : sounding) out[idx].beats *= gate;
  return out;
}

std::vector<NoteEvent> drum_line(const std::string& pattern_text, double step, double total_beats, double vel,
                                 double midi) {
  std::string pattern;
  for (char ch : pattern_text)
    if (ch != ' ') pattern += ch;
  std::vector<NoteEvent> out;
  // The hit count is total_beats / step rounded: "x" with step 1 over 1 beat gives a single hit at
  // beat 0.
  const int steps = int(std::lround(total_beats / step));
  for (int s = 0; s < steps && !pattern.empty(); ++s) {
    char ch = pattern[size_t(s) % pattern.size()];
    // 'X' accents to 1.3 times vel, 'o' is a ghost note at 0.55 times, and '.' is a rest; any
    // other character throws. Each hit lasts one step at the fixed `midi` pitch.
    double v = ch == 'X' ? vel * 1.3 : ch == 'x' ? vel : ch == 'o' ? vel * 0.55 : 0.0;
    if (ch != '.' && v == 0.0) throw std::runtime_error(std::string("bad drum character '") + ch + "'");
    if (v > 0) out.push_back({s * step, step, midi, v});
  }
  return out;
}

std::vector<NoteEvent> shifted(std::vector<NoteEvent> events, double beats, double semitones) {
  for (NoteEvent& e : events) {
    e.beat += beats;
    e.midi += semitones;
  }
  return events;
}

Part part(Voice v, std::vector<NoteEvent> notes, double gain, double pan, double send) {
  // The last member is set to 1.0 for every part made here.
  return Part{v, std::move(notes), gain, pan, send, 1.0};
}

Stereo render_song(const Song& song, uint64_t seed) {
  // Seconds per beat. For example, 120 bpm over 16 beats with a 0.5 s tail gives an 8 s body and
  // 8.5 s in all.
  const double spb = 60.0 / song.bpm;
  const int body = samples_for(song.beats * spb);
  // A looping song gets no tail; the loop flag is also passed on to add_panned and to the reverb.
  const int frames = song.loop ? body : body + samples_for(song.tail_seconds);
  Stereo dry = make_stereo(frames);
  Stereo send = make_stereo(frames);
  for (size_t p = 0; p < song.parts.size(); ++p) {
    const Part& part = song.parts[p];
    // Each part seeds its own generator from the song seed and its index, so the output repeats
    // from run to run; inserting a part changes the draws of every part after it.
    Random rng(seed * 1000003u + p * 7919u + 1);
    for (const NoteEvent& n : part.notes) {
      // Timing varies by up to 0.004 s and velocity by 6%, each times humanize and a bipolar draw.
      double jitter = 0.004 * part.humanize * rng.bipolar();
      double vel = n.vel * (1.0 + 0.06 * part.humanize * rng.bipolar());
      Mono note = play_voice(part.voice, n.midi, n.beats * spb, vel, rng);
      int offset = int(std::lround((n.beat * spb + jitter) * kRate));
      add_panned(dry, note, offset, part.gain, part.pan, song.loop);
      // Only parts with a positive send feed the reverb bus, at gain × send; the wet result is
      // then summed into every frame of dry.
      if (part.send > 0) add_panned(send, note, offset, part.gain * part.send, part.pan, song.loop);
    }
  }
  Stereo wet = reverb(send, song.room, song.loop);
  for (int i = 0; i < frames; ++i) {
    dry.left[size_t(i)] += wet.left[size_t(i)];
    dry.right[size_t(i)] += wet.right[size_t(i)];
  }
  return dry;
}

}  // namespace snd
