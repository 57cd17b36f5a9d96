/*
 * Holds the classic mode's settings for three difficulty rows of twenty levels each: score goals,
 * egg speed, the spacing inside a burst, the pause after it, burst sizes and the egg kinds
 * allowed. The constructor reads the built-in tables into arrays once. ApplyToSpawner copies the
 * current row and level into the egg spawner, and SetLevel and NextLevel both pass through it.
 * NextLevel also restarts the next-level banner, which DrawHud advances by one frame per call. The
 * music calls share one channel and stop whatever still plays on it before loading or starting a
 * track.
 */
#include "game/classic_levels.h"

#include "common/options_file.h"
#include "common/title_music.h"
#include "game/egg_spawner.h"
#include "game/score.h"
#include "platform/data.h"
#include "platform/maths.h"

TClassicLevels* classicLevels = nullptr;

namespace {

// Each table holds easy, medium and hard, one row of twenty levels (0 to 19) per line.
const pf::DataTable kGoalTable = {
    500, 700,  1000, 1500, 2000, 3000, 4000, 5000, 6000, 7000, 10000, 12500, 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000,
    500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000, 7500, 10000, 12500, 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000,
    500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000, 7500, 10000, 12500, 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000,
};

// Egg speeds by row and level; they go to the spawner unconverted, while the interval and pause
// tables are in seconds and are turned into milliseconds.
const pf::DataTable kSpeedTable = {
    0.5f, 0.5f, 0.6f, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f, 0.9f, 1.0f, 0.9f, 1.0f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f,
    0.5f, 0.5f, 0.6f, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f, 0.9f, 1.0f, 0.9f, 1.0f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f,
    0.6f, 0.6f, 0.7f, 0.7f, 0.7f, 0.8f, 0.8f, 0.9f, 0.9f, 1.0f, 1.0f, 1.1f, 1.1f, 1.1f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f,
};

const pf::DataTable kIntervalTable = {
    1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.9f, 0.9f, 0.8f, 0.8f, 0.7f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f,
    1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.9f, 0.9f, 0.8f, 0.8f, 0.7f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f,
    1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.9f, 0.9f, 0.8f, 0.8f, 0.7f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f,
};

const pf::DataTable kPauseTable = {
    2.0f, 2.0f, 1.9f, 1.8f, 1.7f, 1.6f, 1.5f, 1.5f, 1.4f, 1.3f, 1.3f, 1.2f, 1.1f, 1.1f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f,
    1.8f, 1.7f, 1.7f, 1.6f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 0.9f, 0.9f, 0.9f, 0.8f, 0.8f, 0.6f, 0.5f, 0.5f,
    1.6f, 1.5f, 1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.1f, 1.0f, 0.9f, 0.9f, 0.8f, 0.8f, 0.7f, 0.7f, 0.6f, 0.6f, 0.5f, 0.5f, 0.5f,
};

// The fewest and most eggs in a burst, handed to the spawner as they are; burstMax never falls
// below burstMin here.
const pf::DataTable kBurstMinTable = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

const pf::DataTable kBurstMaxTable = {
    3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1,
    3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};

// "0" to "9" and "A" to "C" stand for the egg kinds 0 to 12.
const pf::DataTable kKindsTable = {
    // easy
    u"0123456", u"0123456", u"0123456", u"0123456", u"0123456",
    u"01234567", u"012345678A", u"0123456789", u"0123456789A", u"0123456789A",
    u"0123456789A", u"0123456789A", u"0123456789A", u"0123456789A", u"0123456789A",
    u"0123456789A", u"0123456789A", u"0123456A", u"0123456A", u"0123456",
    // medium
    u"0123456", u"0123456", u"0123456", u"0123456", u"0123456",
    u"01234567", u"012345678", u"0123456789A", u"0123456789A", u"0123456789A",
    u"0123456789A", u"0123456789A", u"0123456789A", u"0123456789A", u"0123456789A",
    u"0123456789A", u"0123456789A", u"0123456A", u"0123456A", u"0123456",
    // hard
    u"0123456", u"0123456", u"0123456", u"0123456", u"0123456",
    u"01234567", u"012345678", u"0123456789A", u"0123456789A", u"0123456789A",
    u"0123456789A", u"0123456789A", u"0123456789A", u"0123456789A", u"0123456789A",
    u"0123456789A", u"0123456789A", u"0123456A", u"0123456A", u"0123456",
};

// Reads the items in table order, row by row and twenty per row, so each table must list exactly
// kRows × kLevels items. data_restore makes reading start again at the table's first item.
template <class T, class Read>
void ReadTable(const pf::DataTable& table, T (&out)[TClassicLevels::kRows][TClassicLevels::kLevels], Read read) {
  pf::data_restore(table);
  for (auto& row : out) {
    for (auto& value : row) value = read();
  }
}

}  // namespace

int SecondsToMillis(float seconds) {
  // In double, so the float's own value is scaled: 0.7f * 1000 formed in float would
  // round back up to 700.
  return pf::float_to_int(static_cast<double>(seconds) * 1000.0);
}

TClassicLevels::TClassicLevels() { ReadTables(); }

void TClassicLevels::ReadTables() {
  ReadTable(kGoalTable, goal, pf::data_item_to_int);
  ReadTable(kSpeedTable, speed, pf::data_item_to_float);
  ReadTable(kIntervalTable, interval, pf::data_item_to_float);
  ReadTable(kPauseTable, pause, pf::data_item_to_float);
  ReadTable(kBurstMinTable, burstMin, pf::data_item_to_int);
  ReadTable(kBurstMaxTable, burstMax, pf::data_item_to_int);
  ReadTable(kKindsTable, kinds, pf::data_item_to_text);
}

void TClassicLevels::LoadImages() {
  nextLevelImage = pf::load_image(u"gfx/inne/nextlevel.png", pf::IMG_AUTO);
  levelImage = pf::load_image(u"gfx/inne/level.png", pf::IMG_AUTO);
  atImage = pf::load_image(u"gfx/inne/at.png", pf::IMG_AUTO);
}

// Track 1 picks muza1.ogg; any other number picks muza.ogg.
void TClassicLevels::LoadMusic(int track) {
  // The old track may still be playing (the village map switches tracks between days);
  // it ends before its sound is let go.
  pf::stop_channel(musicPlaying_);
  music = pf::load_sound(track == 1 ? u"sfx/kurnik/muza1.ogg" : u"sfx/kurnik/muza.ogg", true);
}

void TClassicLevels::PlayMusic() {
  // The game has one music channel: whatever still plays on it ends first.
  if (pf::channel_playing(musicChannel)) pf::stop_channel(musicChannel);
  musicChannel = pf::play_sound(music);
  // The volume is a fifth of the music option.
  pf::set_channel_volume(musicChannel, 0.2f * musicVol);
  // Remembered so that a later LoadMusic can stop this channel before replacing the sound.
  musicPlaying_ = musicChannel;
}

void TClassicLevels::StopMusic() { pf::stop_channel(musicChannel); }

pf::Text TClassicLevels::KindSequence() { return kinds[RowNumber(row)][level]; }

void TClassicLevels::DrawHud() {
  pf::set_rotation(0);
  pf::set_scale(0.5, 0.5);
  pf::set_alpha(0.7);
  pf::set_blend(pf::BLEND_ALPHA);
  const double labelPlace = DrawDigitsLeftward(score->bigDigits, level, 770, 65, 12);
  pf::draw_image(levelImage, labelPlace - pf::image_width(levelImage) * 0.5, 65, 0);

  if (bannerActive == 0) return;
  bannerFrame = bannerFrame + 1;
  // The banner runs from frame 1 to kBannerFrames. Its alpha and scale follow the sine of the
  // frame number read as degrees.
  if (bannerFrame >= kBannerFrames) bannerActive = 0;   // this frame is its last
  const double s = pf::sin_deg(bannerFrame);
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(s);
  pf::set_scale(0.5 + 0.25 * s, 0.5 + 0.25 * s);
  pf::draw_image(nextLevelImage, 345 - 32 * s, 540, 0);
  pf::set_scale(0.75, 0.5 + 0.25 * s);
  const pf::Text t = pf::int_to_text(goal[RowNumber(row)][level]);
  // Centres the goal's digits at a 25-pixel pitch. For example, "1500" has 4 digits, so ((4 − 1) ×
  // 25 + 50) / 2 = 62; the digits start at x = 379 and step by 23.
  const int w = ((static_cast<int>(t.size()) - 1) * 25 + 50) / 2;
  pf::draw_image(atImage, 390 - w - 12 * s, 570, 0);
  for (size_t i = 0; i < t.size(); ++i) {
    // Each character minus '0' selects the matching digit cell of bigDigits.
    pf::draw_image(score->bigDigits, 441 - w + 23 * static_cast<int>(i), 568, t[i] - u'0');
  }
}

// Compares the running total score, not a per-level score, and requires it to go strictly above
// the goal. Easy level 0 needs 501 or more.
int TClassicLevels::GoalReached() { return score->Total() > goal[RowNumber(row)][level] ? 1 : 0; }

void TClassicLevels::NextLevel() {
  level = level + 1;
  // At level 19 it stays at 19, but the banner still plays and the spawner is refreshed.
  if (level > kLevels - 1) level = kLevels - 1;
  bannerActive = 1;
  bannerFrame = 0;
  ApplyToSpawner();
}

void TClassicLevels::ApplyToSpawner() {
  const int r = RowNumber(row);
  // For example, easy level 0 gives an interval of 1400 ms and a pause of 2000 ms.
  eggSpawner->interval = SecondsToMillis(interval[r][level]);
  eggSpawner->pause = SecondsToMillis(pause[r][level]);
  eggSpawner->speed = speed[r][level];
  eggSpawner->level = level;
  eggSpawner->burstMin = burstMin[r][level];
  eggSpawner->burstMax = burstMax[r][level];
}

// n indexes the tables directly, unlike NextLevel, so it must be 0 to 19.
void TClassicLevels::SetLevel(int n) {
  level = n;
  ApplyToSpawner();
}
