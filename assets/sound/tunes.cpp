// The looping tunes. Each is a whole number of bars; notes and the room's tail that run
// past the end are wrapped onto the start, so the loop point is inaudible.
#include "sound/score.h"
#include "sound/sound_set.h"

namespace snd {

namespace {

// Every tune passes this as the step to melody() and chords(), so one step is an eighth note: ":2"
// in the text is one beat, and a bar of 8 steps is 4 beats (4/4). In the waltzes, a bar of 6 steps
// is 3 beats.
constexpr double kEighth = 0.5;
// At a quarter beat per character, a 16-character drum pattern spans 4 beats (one 4/4 bar), and
// drum_line() repeats it over the song's length.
constexpr double kSixteenth = 0.25;

// The notes from `from_beat` on, for a second voice that joins halfway.
std::vector<NoteEvent> from(std::vector<NoteEvent> notes, double from_beat) {
  // Kept notes stay at their original beats, so the second voice enters at `from_beat` rather than
  // at the start. A note that starts before `from_beat` is dropped whole, even if it would still
  // be sounding.
  std::erase_if(notes, [&](const NoteEvent& n) { return n.beat < from_beat; });
  return notes;
}

// Only the peak is set, to kMusicPeakDb. The loudness then follows each mix's own ratio of peak to
// average.
Stereo finish_loop(const Song& song, uint64_t seed) {
  Stereo s = render_song(song, seed);
  normalize(s, kMusicPeakDb);
  return s;
}

// The title and henhouse tunes play at a fifth of the music volume, under effects at the
// full sound volume: mastered loud, so that they still sit only a few dB under them.
Stereo finish_quiet_played_loop(const Song& song, uint64_t seed) {
  // Drives the loop until its RMS over both sides is kQuietPlayedMusicRmsDb, while a limiter keeps
  // every peak at or under kMusicCeilingDb.
  Stereo s = render_song(song, seed);
  master_loop(s, kQuietPlayedMusicRmsDb, kMusicCeilingDb);
  return s;
}

}  // namespace

Stereo title_theme() {
  // C major, 120 bpm, 16 bars: a whistled tune over a banjo roll and a country bass.
  const double e = kEighth;
  const std::string tune =
      "e5:2 g c6 g5 | a5:3 g5:1 f5:2 a5 | g5:2 f5:1 e5:1 d5:2 b4:2 | c5:4 r:2 g4:2 | "
      "e5:2 g5 c6 e6 | d6:3 c6:1 a5:2 f5 | g5:2 b5:1 a5:1 g5:2 f5 | e5:4 c5:2 r:2 | "
      "a5:2 c6 e6 c6 | a5:3 g5:1 f5:2 a5 | g5:2 e5 c5 e5 | d5:3 e5:1 d5:2 b4:2 | "
      "e5:2 g5 c6 g5 | a5:2 c6 f6 e6:1 d6:1 | b5:2 d6 f6 d6 | c6:4 r:2 g4:2";
  // The length ":8" carries over, so each chord lasts one 4-beat bar. Sixteen chords make 64
  // beats, matching song.beats and the melody's 16 bars.
  auto harmony = chords("C:8 | F | G | C | C | F | G7 | C | Am | F | C | G | C | F | G7 | C", e, 8);
  auto lead = melody(tune, e, 8, 0.85);
  Song song;
  song.bpm = 120;
  song.beats = 64;
  song.room = {0.55, 0.45, 1.0};
  // Patterns have spaces removed, so "1232 3212" is 8 steps, one bar. The glockenspiel doubles
  // only the second half of the lead (beats 32 to 64), one octave up.
  song.parts = {
      part(Voice::Flute, lead, 1.0, 0.1, 0.25),
      part(Voice::Glockenspiel, shifted(from(lead, 32), 0, 12), 0.33, -0.3, 0.3),
      part(Voice::Banjo, accompany(harmony, "1232 3212", e, 55, 0.6), 0.43, -0.35),
      part(Voice::PluckBass, accompany(harmony, "r--.l--.", e, 40, 0.9, 0.8), 1.00),
      part(Voice::Pizzicato, accompany(harmony, "..c...c.", e, 60, 0.55), 0.53, 0.35),
      part(Voice::Kick, drum_line("x.......x.......", kSixteenth, 64, 0.8), 0.78),
      part(Voice::Brush, drum_line("....x.......x...", kSixteenth, 64, 0.8), 1.10, 0.1),
      part(Voice::Shaker, drum_line("o.x.o.x.o.x.o.x.", kSixteenth, 64, 0.5), 0.80, 0.4),
  };
  // The seed fixes every random choice in render_song, including the parts' humanizing, so each
  // build writes the same loop.
  return finish_quiet_played_loop(song, 21);
}

Stereo henhouse_tune() {
  // F major, 144 bpm, 16 bars: a bouncy square-wave lead with marimba runs.
  const double e = kEighth;
  const std::string tune =
      "c5:1 f5 a5 f5 c6:2 a5 | bb5:1 a5 g5 f5 g5:2 a5 | g5:1 e5 c5 e5 g5:2 bb5 | a5:1 g5 f5 e5 g5:4 | "
      "f5:1 bb5 d6 bb5 f5:2 d5 | c5:1 f5 a5 c6 a5:2 f5 | e5:1 g5 bb5 c6 bb5 g5 e5:2 | f5:4 r:2 c5:2 | "
      "d5:1 f5 a5 d6 c6:2 a5 | bb5:1 a5 g5 f5 d5:2 f5 | a5:1 g5 f5 a5 c6:2 f6 | e6:2 d6:1 c6:1 g5:4 | "
      "d6:1 c6 bb5 a5 bb5:2 d6 | c6:1 bb5 a5 g5 e5:2 g5 | f5:1 a5 c6 f6 e6 c6 a5:2 | g5:2 e5 c5 r";
  // Chord names use "Bb" and "C7" in the same way the melody text writes its flats.
  auto harmony = chords("F:8 | F | C | C | Bb | F | C7 | F | Dm | Bb | F | C | Bb | C | F | C7", e, 8);
  auto lead = melody(tune, e, 8, 0.8);
  Song song;
  song.bpm = 144;
  song.beats = 64;
  song.room = {0.4, 0.5, 1.0};
  // "1232" at a sixteenth step is a four-note arpeggio on every beat. The woodblock's 32
  // characters span 8 beats, so its fill lands once every two bars: one hit near the end of the
  // first bar and two at the end of the second. Its midi 79 sets the block's pitch.
  song.parts = {
      part(Voice::ChipLead, lead, 0.55, 0.0, 0.2),
      part(Voice::Marimba, accompany(harmony, "1232", kSixteenth, 60, 0.6), 0.17, -0.35),
      part(Voice::PluckBass, accompany(harmony, "r.o.r.o.", e, 36, 0.9, 0.7), 0.43),
      part(Voice::EPiano, accompany(harmony, ".c.c.c.c", e, 57, 0.5, 0.5), 0.28, 0.35),
      part(Voice::Kick, drum_line("x...x...x...x...", kSixteenth, 64, 0.8), 0.27),
      part(Voice::Snare, drum_line("....x.......x...", kSixteenth, 64, 0.7), 0.41),
      part(Voice::Hat, drum_line("x.o.x.o.x.o.x.o.", kSixteenth, 64, 0.6), 0.42, 0.3),
      part(Voice::Woodblock, drum_line("..............x...............xx", kSixteenth, 64, 0.6, 79), 0.39, -0.4),
  };
  // Each tune has its own seed, so no two tunes share the same humanizing.
  return finish_quiet_played_loop(song, 22);
}

Stereo henhouse_tune_2() {
  // G major, 132 bpm, 16 bars: a polka on xylophone with accordion and tuba.
  const double e = kEighth;
  const std::string tune =
      "d5:1 g5 b5 g5 d6:2 b5 | c6:1 b5 a5 g5 a5:2 b5 | a5:1 f#5 d5 f#5 a5:2 d6 | c6:2 b5:1 a5 f#5:2 d5 | "
      "e5:1 g5 c6 e6 d6:2 c6 | b5:1 d6 g6 d6 b5:2 g5 | a5:1 c#6 e6 c#6 a5:2 g5 | f#5:2 a5 d6:3 r:1 | "
      "b5:2 a5:1 g5 d5:2 g5 | f5:2 g5:1 b5 d6:2 f6 | e6:2 d6:1 c6 g5:2 e5 | e5:1 g5 c6 e6 c6:4 | "
      "d6:1 b5 g5 b5 d6:2 g6 | f#6:1 e6 d6 c6 a5:2 f#5 | g5:2 b5 g5 r | d5:1 e5 f#5 g5 a5 b5 c6 a5";
  auto harmony = chords("G:8 | G | D | D7 | C | G | A7 | D7 | G | G7 | C | C | G | D7 | G | D7", e, 8);
  auto lead = melody(tune, e, 8, 0.85);
  Song song;
  song.bpm = 132;
  song.beats = 64;
  song.room = {0.45, 0.45, 1.0};
  // The pizzicato plays the whole lead an octave lower (-12 semitones), without a time shift. The
  // tuba's "r...l..." puts the root on beat 1 and the fifth below it on beat 3.
  song.parts = {
      part(Voice::Xylophone, lead, 0.8, 0.15, 0.2),
      part(Voice::Pizzicato, shifted(lead, 0, -12), 0.18, -0.3),
      part(Voice::Accordion, accompany(harmony, ".c.c.c.c", e, 55, 0.6, 0.6), 0.36, -0.2),
      part(Voice::Tuba, accompany(harmony, "r...l...", e, 36, 0.9, 0.8), 0.80),
      part(Voice::Kick, drum_line("x.......x.......", kSixteenth, 64, 0.8), 0.51),
      part(Voice::Snare, drum_line("....x.......x...", kSixteenth, 64, 0.6), 0.65),
      part(Voice::Tambourine, drum_line("..x...x...x...x.", kSixteenth, 64, 0.5), 0.55, 0.35),
  };
  return finish_quiet_played_loop(song, 23);
}

// Unlike the title and henhouse tunes, this tune only has its peak normalized; it is not mastered
// to a target RMS.
Stereo map_tune() {
  // D major, 112 bpm, 16 bars: a travelling country tune, fiddle over banjo and boom-chick.
  const double e = kEighth;
  const std::string tune =
      "f#5:2 a5 a5:1 b5 a5:2 | f#5:2 d5 e5 f#5 | g5:2 b5 d6 b5 | a5:4 f#5:2 e5 | "
      "d5:2 f#5 a5 d6 | c#6:2 b5:1 a5 e5:2 a5 | g5:2 f#5:1 e5 c#5:2 e5 | d5:6 r:2 | "
      "b5:2 d6 d6:1 e6 d6:2 | b5:2 g5 a5 b5 | a5:2 f#5 d5 f#5 | b5:4 a5:2 f#5 | "
      "g5:2 b5 d6 g6 | e6:3 d6:1 c#6:2 a5 | d6:2 a5 f#5 a5 | g5:2 e5 c#5 e5";
  auto harmony = chords("D:8 | D | G | D | D | A | A7 | D | G | G | D | Bm | G | A | D | A7", e, 8);
  Song song;
  song.bpm = 112;
  song.beats = 64;
  song.room = {0.5, 0.5, 1.0};
  // Bass notes use a gate of 0.8 of their span, against the default 0.9, so the pattern "r...l..."
  // leaves a short gap before the next note.
  song.parts = {
      part(Voice::Fiddle, melody(tune, e, 8, 0.85), 0.7, 0.15, 0.25),
      part(Voice::Banjo, accompany(harmony, "1324 1324", e, 55, 0.55), 0.44, -0.35),
      part(Voice::PluckBass, accompany(harmony, "r...l...", e, 38, 0.9, 0.8), 0.90),
      part(Voice::Pizzicato, accompany(harmony, "..c...c.", e, 57, 0.5), 0.42, 0.35),
      part(Voice::Kick, drum_line("x.......x.......", kSixteenth, 64, 0.7), 0.75),
      part(Voice::Brush, drum_line("....x.......x...", kSixteenth, 64, 0.8), 0.93),
      part(Voice::Shaker, drum_line("x.o.x.o.x.o.x.o.", kSixteenth, 64, 0.4), 0.85, 0.3),
  };
  return finish_loop(song, 24);
}

Stereo cups_tune() {
  // G major waltz, 168 bpm, 24 bars of 3/4: a fairground organ with oom-pah-pah.
  const double e = kEighth;
  const std::string tune =
      "b4:2 d5 g5 | b5:4 g5:2 | a5:2 f#5 a5 | c6:4 a5:2 | f#5:2 a5 d6 | c6:2 b5 a5 | g5:2 b5 d6 | b5:4 r:2 | "
      "d5:2 g5 b5 | d6:4 b5:2 | c6:2 e6 c6 | g5:4 e5:2 | c#6:2 e6 c#6 | a5:4 g5:2 | f#5:2 a5 d6 | c6:4 a5:2 | "
      "b5:2 a5 g5 | d6:4 b5:2 | a5:2 g5 f#5 | a5:4 c6:2 | e6:2 d6 c6 | f#5:2 a5 c6 | b5:4 a5:1 f#5 | g5:4 r:2";
  // With a bar length of 6 steps, each bar lasts 3 beats. The chord string and the melody are
  // checked against this length, and 24 bars make the 72 beats set below.
  auto harmony = chords(
      "G:6 | G | D7 | D7 | D7 | D7 | G | G | G | G7 | C | C | A7 | A7 | D | D7 | G | G | D7 | D7 | C | D7 | G | G", e,
      6);
  auto lead = melody(tune, e, 6, 0.85);
  Song song;
  song.bpm = 168;
  song.beats = 72;
  song.room = {0.5, 0.45, 1.0};
  // With an eighth-note step, "x....." is one 3-beat bar: the kick falls on beat 1 and the hat on
  // beats 2 and 3. The tuba's 12-step pattern spans two bars, root held in the first and the fifth
  // below in the second. The woodblock string is 24 steps (4 bars) joined from literals, so its
  // two hits close every fourth bar.
  song.parts = {
      part(Voice::Calliope, lead, 0.55, 0.0, 0.25),
      part(Voice::Glockenspiel, shifted(lead, 0, 12), 0.12, 0.4, 0.3),
      part(Voice::Tuba, accompany(harmony, "r-....l-....", e, 36, 0.9, 0.8), 0.60),
      part(Voice::Accordion, accompany(harmony, "..c.c.", e, 55, 0.55, 0.6), 0.44, -0.3),
      part(Voice::Kick, drum_line("x.....", e, 72, 0.7), 0.51),
      part(Voice::Hat, drum_line("..x.x.", e, 72, 0.5), 0.71, 0.3),
      part(Voice::Woodblock, drum_line("......" "......" "......" "....xx", e, 72, 0.5, 76), 0.65, -0.4),
  };
  return finish_loop(song, 25);
}

Stereo shop_tune() {
  // B-flat major, 104 bpm, 12 bars: a calypso-flavoured market tune on marimba.
  const double e = kEighth;
  const std::string tune =
      "d5:1 f5:2 bb5 f5:1 d5:2 | eb5:1 g5:2 bb5 g5:1 eb5:2 | f5:1 a5:2 c6 eb6:1 c6:2 | bb5:3 f5:1 d5:2 r | "
      "d6:1 c6 bb5 f5:2 d5:1 f5:2 | g5:1 bb5:2 eb6 d6:1 c6:2 | bb5:1 g5:2 e5 g5:1 c6:2 | a5:3 c6:1 a5:2 f5 | "
      "g5:1 bb5:2 d6 bb5:1 g5:2 | bb5:1 g5:2 eb5 g5:1 bb5:2 | a5:1 c6:2 eb6 c6:1 a5:2 | bb5:4 r:2 f5";
  // 12 bars of 8 eighths give the 48 beats set for song.beats.
  auto harmony = chords("Bb:8 | Eb | F7 | Bb | Bb | Eb | C7 | F7 | Gm | Eb | F7 | Bb", e, 8);
  Song song;
  song.bpm = 104;
  song.beats = 48;
  song.room = {0.45, 0.4, 1.0};
  // The kick hits sixteenths 0, 6 and 12 (beats 0, 1.5 and 3), a 3+3+2 grouping. The bass plays
  // the root at eighths 0 and 3 and the fifth at eighth 6.
  song.parts = {
      part(Voice::Marimba, melody(tune, e, 8, 0.9), 0.85, 0.1, 0.2),
      part(Voice::Harp, accompany(harmony, "c..c..c.", e, 58, 0.5, 0.6), 0.35, -0.3),
      part(Voice::PluckBass, accompany(harmony, "r..r..f.", e, 34, 0.9, 0.8), 0.72),
      part(Voice::Kick, drum_line("x.....x.....x...", kSixteenth, 48, 0.7), 0.57),
      part(Voice::Shaker, drum_line("xoxoxoxoxoxoxoxo", kSixteenth, 48, 0.4), 0.57, 0.35),
      part(Voice::Woodblock, drum_line("x..x..x...x.x...", kSixteenth, 48, 0.55, 84), 0.48, -0.35),
  };
  return finish_loop(song, 26);
}

Stereo story_tune() {
  // F major, 84 bpm, 16 bars of 3/4: a music box over harp and a soft pad.
  const double e = kEighth;
  const std::string tune =
      "a5:4 c6:2 | g5:4 e5:2 | f5:2 a5 d6 | bb5:4 d6:2 | c6:2 a5 f5 | g5:2 bb5 d6 | c6:2 bb5 g5 | a5:6 | "
      "d6:4 c6:1 bb5 | a5:4 f5:2 | bb5:2 a5 g5 | e5:4 g5:2 | f5:2 a5 d6 | f6:4 d6:2 | e6:2 c6 bb5 | a5:4 r:2";
  // 16 bars of 6 eighths give 48 beats, matching song.beats.
  auto harmony = chords("F:6 | C | Dm | Bb | F | Gm | C7 | F | Bb | F | Gm | C | Dm | Bb | C7 | F", e, 6);
  Song song;
  song.bpm = 84;
  song.beats = 48;
  song.room = {0.8, 0.5, 1.0};
  song.parts = {
      part(Voice::MusicBox, melody(tune, e, 6, 0.8), 0.7, 0.1, 0.35),
      part(Voice::Harp, accompany(harmony, "123432", e, 53, 0.45), 0.25, -0.3, 0.35),
      part(Voice::Pad, accompany(harmony, "c-----", e, 53, 0.5), 0.08, 0.0, 0.4),
      part(Voice::Harp, accompany(harmony, "r-----", e, 36, 0.6), 0.35, 0.0, 0.3),
  };
  return finish_loop(song, 27);
}

Stereo story_tune_2() {
  // G major, 76 bpm, 12 bars: a flute over rolling harp chords.
  const double e = kEighth;
  const std::string tune =
      "d5:2 g5 b5:3 a5:1 | g5:4 e5 | e5:2 g5 c6:3 b5:1 | a5:6 r:2 | b5:2 d6 d6:3 c6:1 | b5:2 g5 e5:4 | "
      "c6:2 b5 a5 e5 | f#5:6 r:2 | g5:2 e5 c6:3 b5:1 | b5:2 g5 d5:4 | e5:2 g5 f#5 a5 | g5:6 r:2";
  // "C:4 D:4" splits bar 11 into two 2-beat chords. Because lengths carry over, the final "G:8" is
  // needed to restore full bars; without it the last G would last half a bar, and the chords would
  // end 2 beats short of 48.
  auto harmony = chords("G:8 | Em | C | D | G | Em | Am | D | C | G | C:4 D:4 | G:8", e, 8);
  Song song;
  song.bpm = 76;
  song.beats = 48;
  song.room = {0.8, 0.5, 1.0};
  song.parts = {
      part(Voice::Flute, melody(tune, e, 8, 0.75), 0.75, 0.1, 0.35),
      part(Voice::Harp, accompany(harmony, "12343212", e, 55, 0.45), 0.41, -0.3, 0.35),
      part(Voice::Pad, accompany(harmony, "c-------", e, 55, 0.45), 0.12, 0.0, 0.4),
      part(Voice::PluckBass, accompany(harmony, "r-------", e, 36, 0.6), 0.88),
  };
  // The four parts have no drums, unlike the other tunes.
  return finish_loop(song, 28);
}

}  // namespace snd
