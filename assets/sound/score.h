// A small sequencer: tunes are written as text (melodies, chord changes, drum patterns),
// turned into note events and played on the voices into a stereo mix with a room.
//
// Melody text: space-separated notes "c5:2 e g c6:4 r:2 f#5:1 bb4", where the letter and
// an optional # or b name the note, the digit its octave (C4 = middle C) and ":n" its
// length in steps; octave and length carry over to the next note when left out. "r" is a
// rest and "|" a bar line, checked against the bar length.
// Chord text: "C:8 F:4 G7:4 | Am ..." with the same step lengths; qualities m, 7, m7,
// maj7, 6, dim, sus4.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sound/synth.h"
#include "sound/voices.h"

namespace snd {

struct NoteEvent {
  double beat;     // start, in beats from the start of the tune
  double beats;    // held length
  double midi;
  double vel;
};

struct ChordSpan {
  double beat, beats;
  int root;                    // pitch class 0..11 (C = 0)
  std::vector<int> intervals;  // semitones above the root, root first
};

// `step` is the length of one step in beats; `bar_steps` the steps in a bar (0: no check).
std::vector<NoteEvent> melody(const std::string& text, double step, int bar_steps, double vel = 0.8);
std::vector<ChordSpan> chords(const std::string& text, double step, int bar_steps);

// An accompaniment that repeats a step pattern under the chords. Pattern characters:
//   r root, f fifth, o root an octave up, t third, l fifth below the root (bass lines,
//   the root placed at or above `low`); c the whole chord in close position within the
//   octave from `low`; 1-4 one chord tone counted from that close position (arpeggios);
//   . rest; - holds the note before. Spaces are ignored. Notes last `gate` of their span.
std::vector<NoteEvent> accompany(const std::vector<ChordSpan>& chords, const std::string& pattern, double step,
                                 int low, double vel, double gate = 0.9);

// A drum line repeated over `total_beats`: x hit, X accent, o soft, . rest; spaces ignored.
std::vector<NoteEvent> drum_line(const std::string& pattern, double step, double total_beats, double vel,
                                 double midi = 60);

// Moves events by `beats` (fills and pickups) and transposes by `semitones`.
std::vector<NoteEvent> shifted(std::vector<NoteEvent> events, double beats, double semitones = 0);

struct Part {
  Voice voice;
  std::vector<NoteEvent> notes;
  double gain = 1.0;
  double pan = 0.0;       // -1 left .. 1 right
  double send = 0.2;      // how much goes to the room
  double humanize = 1.0;  // 0: machine-exact timing and velocity
};

// A part played with the usual human looseness.
Part part(Voice v, std::vector<NoteEvent> notes, double gain, double pan = 0, double send = 0.2);

struct Song {
  double bpm = 120;
  double beats = 64;       // length: the loop, or the one-shot before its tail
  bool loop = true;        // notes and room wrap around the end so the loop has no seam
  double tail_seconds = 0; // one-shots: extra time for the last notes to ring out
  RoomSettings room;
  std::vector<Part> parts;
};

Stereo render_song(const Song& song, uint64_t seed);

}  // namespace snd
