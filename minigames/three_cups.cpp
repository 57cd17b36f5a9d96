/*
 * Runs the three-cups game: a stake dialog takes money for a pot, one cup hides the egg, the cups
 * are swapped along arcs, and the player picks a cup with the mouse or the keys 1 to 3. A row of
 * kCupsTable, chosen by currentRow, sets which stakes are offered, the pot's multiplier, and the
 * swap count and speed. NewRound draws those values; SwapStep and NextSwap then run once a frame
 * until swapsLeft becomes -1. Each cup has a rest x plus dx, dy and ds offsets during a swap, and
 * a lift angle in degrees whose sine raises it. LoadImages and UnloadImages load and drop the
 * pictures as a pair; the sounds are loaded on their own, and the destructor stops their channels.
 */
#include "minigames/three_cups.h"

#include <algorithm>
#include "common/effect_sound.h"
#include "common/options_file.h"
#include "game/score.h"
#include "platform/data.h"
#include "platform/input.h"
#include "platform/maths.h"

TThreeCups* threeCups = nullptr;

namespace {

constexpr int kKey1 = 49;   // "1", "2", "3" stand for the first, second and third box or cup
// The character codes of "N" and "Y", which answer the play-more question with no and yes.
constexpr int kKeyN = 78;
constexpr int kKeyY = 89;
// NewRound puts cup i back at kRestX[i], whatever place the shuffle left it in.
constexpr int kRestX[TThreeCups::kCups] = {215, 365, 515};
constexpr int kEggDx = 19;          // the egg lies a little right of its cup's corner
constexpr int kEggY = 317;
// At mid-swap (90 degrees), one cup is 40 lower and 5% larger and the other is 40 higher and 5%
// smaller, so they pass in front of and behind each other.
constexpr double kSwapHeight = 40;  // half-ellipse height of a swap
constexpr double kSwapGrowth = 0.05;
constexpr double kLiftHeight = 65;  // a cup at 90 degrees stands this far above the table
constexpr double kShadowDrift = 28;
// The lift climbs to 180 degrees, so its sine rises to 1 at 90 and falls back to 0: the cup ends
// on the table again.
constexpr int kShowLift = 180;      // the egg's cup goes up and back down
constexpr int kOpenLift = 90;       // a revealed cup stays up

// The three stake boxes: centres of the price tags, and the click boxes around them.
constexpr int kBoxCentreX[TThreeCups::kBoxes] = {310, 410, 510};
// Each click box is 90 wide from these lefts (250 to 340, 350 to 440, 450 to 540) and is moved
// down 20 in a free round.
constexpr int kBoxLeft[TThreeCups::kBoxes] = {250, 350, 450};
constexpr int kBoxWidth = 90;
constexpr int kBoxTop = 280;
constexpr int kBoxHeight = 44;

// Per row: lowest stake index, multiplier index, rounds, min speed, max speed, base swaps.
const pf::DataTable kCupsTable = {
    0, 0, 3,  6, 10, 10,   // row 0
    0, 1, 3,  8, 12, 10,
    1, 0, 4, 10, 14, 11,
    1, 1, 4, 10, 17, 11,
    1, 2, 4, 10, 20, 12,
    1, 2, 5, 10, 20, 12,   // row 5
    2, 0, 5, 10, 18, 13,
    2, 0, 5, 10, 18, 13,
    2, 1, 9, 10, 20, 13,
    2, 1, 9, 10, 20, 13,
    2, 1, 9, 11, 20, 14,   // row 10
    2, 1, 9, 11, 20, 14,
    3, 1, 9, 11, 20, 14,
    3, 1, 9, 11, 20, 14,
    3, 2, 9, 12, 20, 15,
    3, 2, 9, 12, 20, 15,   // row 15
    3, 2, 9, 12, 20, 15,
    3, 2, 9, 12, 20, 15,
    3, 2, 9, 13, 20, 16,
    5, 3, 9, 17, 20, 21,   // row 19: its third box would lie past the stakes (see StakeBase)
};

// The constructor copies these into stakes; the dialog shows three consecutive ones, starting at
// StakeBase.
constexpr int kStakeValues[TThreeCups::kStakes] = {50, 100, 250, 500, 750, 1000, 2500};
constexpr int kMultiplierValues[TThreeCups::kMultipliers] = {2, 3, 4, 5};

const char16_t* const kStakeFiles[TThreeCups::kStakes] = {
    u"gfx/3kubki/50d.png",  u"gfx/3kubki/100d.png",  u"gfx/3kubki/250d.png", u"gfx/3kubki/500d.png",
    u"gfx/3kubki/750d.png", u"gfx/3kubki/1000d.png", u"gfx/3kubki/2500d.png",
};
const char16_t* const kMultiplierFiles[TThreeCups::kMultipliers] = {
    u"gfx/3kubki/2x.png", u"gfx/3kubki/3x.png", u"gfx/3kubki/4x.png", u"gfx/3kubki/5x.png",
};

// Puts the handle in the middle, so the picture is drawn centred on the point given.
pf::ImageRef LoadCentred(const pf::Text& path, int flags) {
  pf::ImageRef image = pf::load_image(path, flags);
  pf::mid_handle_image(image);
  return image;
}

// Alpha blended, opaque, untransformed: the state most of the cups' pictures want.
void PlainAlpha() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  pf::set_transform(0, 1, 1);
}

// The picked cup is known only once a pick was made; none holds nothing.
bool HoldsEgg(const TThreeCups& game, int cup) {
  return cup >= 0 && cup < TThreeCups::kCups && game.cups[cup].hasEgg != 0;
}

}  // namespace

TThreeCups::TThreeCups() {
  std::copy(std::begin(kStakeValues), std::end(kStakeValues), stakes);
  std::copy(std::begin(kMultiplierValues), std::end(kMultiplierValues), multipliers);
  // The table must be read before NewRound(0), which takes the swap count and speed from the
  // current row.
  ReadTable();
  NewRound(0);
}

TThreeCups::~TThreeCups() {
  // A looping tune left playing could never be stopped once its channel is let go.
  StopSounds();
}

void TThreeCups::LoadSounds() {
  music = pf::load_sound(u"sfx/3kubki/muzyczka.ogg", true);
  shuffleSound = pf::load_sound(u"sfx/3kubki/szuranie.ogg", false);
  goodSound = pf::load_sound(u"sfx/3kubki/dobrze.ogg", false);
  blunderSound = pf::load_sound(u"sfx/3kubki/wtopa.ogg", false);
  hoverSound = pf::load_sound(u"sfx/inne/over.ogg", false);
}

void TThreeCups::PlayMusic() {
  // Never two tunes at once: one still playing is stopped before the new one starts.
  if (pf::channel_playing(musicChannel)) pf::stop_channel(musicChannel);
  musicChannel = pf::play_sound(music);
  pf::set_channel_volume(musicChannel, 0.3f * musicVol);
}

void TThreeCups::PlayShuffleSound() {
  if (pf::channel_playing(shuffleChannel)) return;
  PlayEffect(shuffleChannel, shuffleSound, 0.3f, 2.0);
}

void TThreeCups::PlayResultSound(int win) {
  PlayEffect(resultChannel, win != 0 ? goodSound : blunderSound, 0.5f);
}

void TThreeCups::StopSounds() {
  for (const pf::ChannelRef* channel : {&musicChannel, &shuffleChannel, &resultChannel}) {
    if (*channel) pf::stop_channel(*channel);
  }
}

void TThreeCups::ReadTable() {
  // Reads six values per row, in the table's column order, so kCupsTable must hold six for each of
  // the kRows rows.
  pf::data_restore(kCupsTable);
  for (TDaneDoKubkow& row : rows) {
    row.lowestStakeIndex = pf::data_item_to_int();
    row.multiplierIndex = pf::data_item_to_int();
    row.rounds = pf::data_item_to_int();
    row.minSpeed = pf::data_item_to_int();
    row.maxSpeed = pf::data_item_to_int();
    row.baseSwaps = pf::data_item_to_int();
  }
}

// A currentRow outside the table uses the nearest row: 25 uses row 19, and -3 uses row 0.
const TDaneDoKubkow& TThreeCups::Row() const { return rows[std::clamp(currentRow, 0, kRows - 1)]; }

// Row 19 asks for index 5; the clamp to 7 - 3 = 4 shows 750, 1000 and 2500.
int TThreeCups::StakeBase() const {
  // The dialog shows three stakes from this one on; a row starting later would show
  // stakes that do not exist.
  return std::clamp(Row().lowestStakeIndex, 0, kStakes - kBoxes);
}

// A non-zero keep leaves the swap count and speed as they were; hasEgg is never touched here.
void TThreeCups::NewRound(int keep) {
  swapFinished = 0;
  direction = 1;
  if (keep == 0) {
    const TDaneDoKubkow& row = Row();
    // Row 0, for example, starts from 10 swaps plus a random draw of 0 to 3.
    swapsLeft = row.baseSwaps + pf::random_int(0, 3);
    speed = pf::random_int(row.minSpeed, row.maxSpeed);
  }
  for (int i = 0; i < kCups; ++i) {
    cups[i].x = static_cast<float>(kRestX[i]);
    cups[i].y = static_cast<float>(kCupsY);
    cups[i].baseScale = 1;
    cups[i].lift = 0;
  }
  picked = 0;
  hoveredCup = -1;
  liftDone = 0;
}

void TThreeCups::LoadImages() {
  tableImage = pf::load_image(u"gfx/3kubki/stol.jpg", pf::IMG_AUTO);
  cupImage = pf::load_image(u"gfx/3kubki/kubek4.png", pf::IMG_FILTERED);
  cupShadowImage = pf::load_image(u"gfx/3kubki/cien-kubek.png", pf::IMG_FILTERED);
  eggImage = pf::load_image(u"gfx/3kubki/jajo.png", pf::IMG_AUTO);
  missedBanner = LoadCentred(u"gfx/3kubki/you-missed.png", pf::IMG_FILTERED);
  jackpotBanner = LoadCentred(u"gfx/3kubki/jackpot.png", pf::IMG_FILTERED);
  pickAPotImage = pf::load_image(u"gfx/3kubki/pickapot.png", pf::IMG_AUTO);
  questionMark = pf::load_image(u"gfx/3kubki/pytajnik.png", pf::IMG_AUTO);
  cursorImage = pf::load_image(u"gfx/3kubki/kursor.png", pf::IMG_AUTO);
  pf::set_image_handle(cursorImage, 21, 4);   // the fingertip
  for (int i = 0; i < kStakes; ++i) {
    stakeImages[i] = LoadCentred(kStakeFiles[i], pf::IMG_MASKED | pf::IMG_FILTERED);
  }
  for (int i = 0; i < kMultipliers; ++i) multiplierImages[i] = pf::load_image(kMultiplierFiles[i], pf::IMG_AUTO);
  winImage = pf::load_image(u"gfx/3kubki/win.png", pf::IMG_AUTO);
  moreImage = pf::load_image(u"gfx/3kubki/more.png", pf::IMG_AUTO);
  dialogFrame = pf::load_image(u"gfx/3kubki/ramka.png", pf::IMG_AUTO);
  yesImage = LoadCentred(u"gfx/3kubki/yes big.png", pf::IMG_AUTO);
  noImage = LoadCentred(u"gfx/3kubki/no big.png", pf::IMG_AUTO);
  placeYourImage = LoadCentred(u"gfx/3kubki/place your.png", pf::IMG_AUTO);
  doYouWantImage = LoadCentred(u"gfx/3kubki/do you want.png", pf::IMG_AUTO);
}

void TThreeCups::UnloadImages() {
  for (pf::ImageRef* image : {&tableImage, &cupImage, &cupShadowImage, &eggImage, &missedBanner, &jackpotBanner,
                              &pickAPotImage, &questionMark, &cursorImage, &winImage, &moreImage, &dialogFrame,
                              &yesImage, &noImage, &placeYourImage, &doYouWantImage}) {
    *image = nullptr;
  }
  for (pf::ImageRef& image : stakeImages) image = nullptr;
  for (pf::ImageRef& image : multiplierImages) image = nullptr;
}

void TThreeCups::HideEgg() {
  // Every cup is cleared first, so exactly one cup holds the egg afterwards.
  for (TKubek& cup : cups) cup.hasEgg = 0;
  cups[pf::random_int(0, kCups - 1)].hasEgg = 1;
}

// Only the rest places are exchanged; each cup keeps its index, so an index names a cup, not a
// place on the table.
void TThreeCups::SwapPositions(int a, int b) {
  const int moved = pf::float_to_int(cups[a].x);
  cups[a].x = cups[b].x;
  cups[b].x = static_cast<float>(moved);
}

void TThreeCups::DrawTable() {
  pf::set_blend(pf::BLEND_SOLID);
  pf::set_transform(0, 1, 1);
  pf::set_alpha(1);
  pf::draw_image(tableImage, 0, 0, 0);
}

void TThreeCups::DrawEgg() {
  PlainAlpha();
  for (const TKubek& cup : cups) {
    // The egg follows its cup's sideways swap offset but keeps a fixed height, so it stays on the
    // table under a lifted cup.
    if (cup.hasEgg) pf::draw_image(eggImage, pf::float_to_int(cup.x + cup.dx) + kEggDx, kEggY, 0);
  }
}

// With -1, each egg cup's lift climbs one degree per call up to 180 and then sets liftDone. A
// valid index lifts that cup to 90 and holds it up. Any other index does nothing.
void TThreeCups::LiftCup(int cup) {
  if (cup == -1) {
    for (TKubek& c : cups) {
      if (c.hasEgg == 0) continue;
      if (c.lift < kShowLift) c.lift += 1;
      else liftDone = 1;
    }
    return;
  }
  if (cup < 0 || cup >= kCups) return;
  if (cups[cup].lift < kOpenLift) cups[cup].lift += 1;
  else liftDone = 1;
}

// Sorts by on-screen y plus the swap offset, smallest first. The cup lower on screen, the one
// coming forward in a swap, is drawn last and covers the other. The nested compare-and-swap leaves
// order ascending.
void TThreeCups::CupDrawOrder(int order[kCups]) const {
  for (int i = 0; i < kCups; ++i) order[i] = i;
  auto key = [this](int c) { return cups[c].y + cups[c].dy; };
  for (int i = 0; i < kCups; ++i) {
    for (int j = 0; j < kCups; ++j) {
      if (key(order[i]) < key(order[j])) std::swap(order[i], order[j]);
    }
  }
}

// Counts the cups standing left of each cup. With xs 515, 215 and 365, cup 1 is place 0, cup 2 is
// place 1 and cup 0 is place 2. If two cups share an x, no count may match, and the place itself
// is returned.
int TThreeCups::CupAtPlace(int place) const {
  for (int c = 0; c < kCups; ++c) {
    int leftOfIt = 0;
    for (const TKubek& other : cups) {
      if (other.x < cups[c].x) ++leftOfIt;
    }
    if (leftOfIt == place) return c;
  }
  return std::clamp(place, 0, kCups - 1);
}

void TThreeCups::DrawCups() {
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_alpha(1);
  int order[kCups];
  CupDrawOrder(order);
  for (int c : order) {
    const TKubek& cup = cups[c];
    const double scale = cup.baseScale + cup.ds;
    const double px = cup.x + cup.dx;
    const double py = cup.y + cup.dy;
    const double rise = pf::sin_deg(cup.lift);
    pf::set_transform(0, scale, scale);
    // As the cup rises, its shadow slides up to 28 right and 28 up.
    pf::draw_image(cupShadowImage, px + 2 + rise * kShadowDrift, py - 15 - rise * kShadowDrift, 0);
    if (c == hoveredCup) pf::set_color(200, 200, 200);
    else pf::set_color(255, 255, 255);
    pf::draw_image(cupImage, px, py - rise * kLiftHeight, 0);
  }
  pf::set_color(255, 255, 255);
}

// The angle grows by speed until it reaches 180, then swapFinished is set for NextSwap. The swap
// under way when swapsLeft is 0 is the last one: it sets swapsLeft to -1, after which the angle no
// longer moves.
void TThreeCups::SwapStep() {
  if (swapAngle < 180 && swapsLeft >= 0) {
    swapAngle += speed;
  } else if (swapsLeft > 0) {
    swapFinished = 1;
  } else if (swapsLeft == 0) {
    swapFinished = 1;
    swapsLeft = -1;
  }
  // Not clamped: the last frame of a swap may carry a cup a little past its place.
  const double t = swapAngle / 180.0;
  TKubek& a = cups[swapCupA];
  TKubek& b = cups[swapCupB];
  // Cup a at 215 and cup b at 365, direction 1, halfway (t 0.5): a is 75 right, 40 down and 5%
  // larger, and b is 75 left, 40 up and 5% smaller.
  const double d = pf::abs_double(b.x - a.x) * t * direction;
  const double h = pf::sin_deg(swapAngle) * kSwapHeight * direction;
  const double s = pf::sin_deg(swapAngle) * kSwapGrowth * direction;
  a.dx = static_cast<float>(d);
  a.dy = static_cast<float>(h);
  a.ds = static_cast<float>(s);
  b.dx = static_cast<float>(-d);
  b.dy = static_cast<float>(-h);
  b.ds = static_cast<float>(-s);
}

void TThreeCups::NextSwap() {
  // Runs only after a finished swap. The offsets are cleared before the rest places are exchanged,
  // so the cups do not jump by a whole swap.
  if (swapFinished != 1) return;
  for (TKubek* cup : {&cups[swapCupA], &cups[swapCupB]}) cup->dx = cup->dy = cup->ds = 0;
  SwapPositions(swapCupA, swapCupB);
  swapAngle = 0;
  swapFinished = 0;
  if (swapsLeft > 0) {
    swapCupA = pf::random_int(0, kCups - 1);
    // The pair is chosen by index, not by place, so it may be the two outer cups. The direction
    // sends A toward B.
    swapCupB = (swapCupA + 1) % kCups;
    direction = cups[swapCupA].x <= cups[swapCupB].x ? 1 : -1;
    swapsLeft -= 1;
    PlayShuffleSound();
  }
}

void TThreeCups::DrawPickHint() {
  PlainAlpha();
  pf::draw_image(pickAPotImage, 280, 100, 0);
  frameCounter += 1;
  for (int i = 0; i < kCups; ++i) {
    if (i == hoveredCup) pf::set_color(255, 225, 0);
    else pf::set_color(255, 255, 255);
    // Each mark's alpha pulses between 0.4 and 1, one degree per call, with the three marks 30
    // degrees apart in phase.
    pf::set_alpha(0.7 + 0.3 * pf::sin_deg(frameCounter + 30 * i));
    pf::draw_image(questionMark, cups[i].x + 25, 200, 0);
  }
  pf::set_color(255, 255, 255);
}

void TThreeCups::ResetPick() {
  frameCounter = 0;
  hoveredCup = -1;
  picked = 0;
}

void TThreeCups::DrawCursor() {
  PlainAlpha();
  pf::draw_image(cursorImage, pf::mouse_x(), pf::mouse_y(), 0);
}

void TThreeCups::PickInput() {
  hoveredCup = -1;
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  for (int i = 0; i < kCups; ++i) {
    const TKubek& cup = cups[i];
    // The pointer is tested against a kPickBox square from the cup's rest position, without the
    // swap offsets.
    if (cup.x < mx && mx < cup.x + kPickBox && cup.y < my && my < cup.y + kPickBox) {
      hoveredCup = i;
      if (pf::mouse_hit(1)) picked = 1;
    }
  }
  // The keys name places on the table, left to right, as the stake dialog's do: after
  // the shuffle any cup may stand in any place.
  for (int place = 0; place < kCups; ++place) {
    if (pf::key_hit(kKey1 + place)) {
      hoveredCup = CupAtPlace(place);
      picked = 1;
    }
  }
  pf::mouse_hit(1);   // a click beside the cups is not kept for later
}

// DrawBanner's starting state: the banner grows in from a quarter size while a half-size echo
// fades out.
void TThreeCups::ResetBanner() {
  bannerAlpha = 0;
  echoAlpha = 0.6f;
  bannerScale = 0.25f;
  echoScale = 0.5f;
}

void TThreeCups::DrawBanner() {
  const bool won = HoldsEgg(*this, hoveredCup);
  const pf::ImageRef& banner = won ? jackpotBanner : missedBanner;
  const int bx = won ? 425 : 415;
  const int by = 120;
  pf::set_blend(pf::BLEND_ALPHA);
  pf::set_rotation(0);
  if (echoAlpha > 0) {
    pf::set_alpha(echoAlpha);
    pf::set_scale(echoScale, echoScale / 2);
    pf::draw_image(banner, bx, by, 0);
  }
  pf::set_alpha(bannerAlpha);
  pf::set_scale(bannerScale, bannerScale);
  pf::draw_image(banner, bx, by, 0);
  // The banner reaches full size after 30 frames and full alpha after 80; the echo is gone after
  // 30 frames, drawn at half height.
  bannerScale += 0.025f;
  echoScale += 0.03f;
  bannerAlpha += 0.0125f;
  echoAlpha -= 0.02f;
  bannerAlpha = std::min(bannerAlpha, 1.0f);
  echoAlpha = std::max(echoAlpha, 0.0f);
  bannerScale = std::min(bannerScale, 1.0f);   // the echo keeps growing as it fades
}

void TThreeCups::DrawFrame() {
  PlainAlpha();
  pf::draw_image(dialogFrame, 136, 188, 0);
}

void TThreeCups::AskPlayMore() {
  // answer stays -1 unless this call saw a choice: 1 for no, 2 for yes.
  answer = -1;
  DrawFrame();
  PlainAlpha();
  pf::draw_image(doYouWantImage, 400, 255, 0);
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  if (270 < mx && mx < 366 && 290 < my && my < 354) {
    pf::set_color(255, 50, 50);
    pf::set_scale(1.2, 1.2);
    if (pf::mouse_hit(1)) answer = 1;
  }
  pf::draw_image(noImage, 318, 322, 0);
  pf::set_color(255, 255, 255);
  pf::set_scale(1, 1);
  if (430 < mx && mx < 526 && 290 < my && my < 354) {
    pf::set_color(150, 255, 150);
    pf::set_scale(1.2, 1.2);
    if (pf::mouse_hit(1)) answer = 2;
  }
  pf::draw_image(yesImage, 478, 322, 0);
  pf::set_color(255, 255, 255);
  pf::set_scale(1, 1);
  // Y or "2" is tested after N or "1", so pressing both in one frame answers yes.
  if (pf::key_hit(kKeyN) || pf::key_hit(kKey1)) answer = 1;
  if (pf::key_hit(kKeyY) || pf::key_hit(kKey1 + 1)) answer = 2;
}

// Returns 1 only once every cup stands at least at 90.
int TThreeCups::AllLifted() {
  for (const TKubek& cup : cups) {
    if (cup.lift < kOpenLift) return 0;
  }
  return 1;
}

void TThreeCups::Resolve() {
  // A win adds the pot to both the total and the money; a miss only plays the sound.
  if (HoldsEgg(*this, hoveredCup)) {
    score->total += pot;
    score->money += pot;
    PlayResultSound(1);
  } else {
    PlayResultSound(0);
  }
}

// A free round adds twice the cost to the total on a win; the money is not changed.
void TThreeCups::ResolveFree(int cost) {
  if (!HoldsEgg(*this, hoveredCup)) return;   // a miss is silent here
  score->total += 2 * cost;
  PlayResultSound(1);
}

// Returns the stake of the box last hovered or keyed in this call, or 0 if there was none; answer
// is 1 to 3 only when that box was chosen and affordable. A free round offers the first three
// stakes, ignores the money and shows no multiplier.
int TThreeCups::StakeDialog(int free) {
  answer = -1;
  int stake = 0;
  const int base = free ? 0 : StakeBase();
  const int dy = free ? 20 : 0;
  const TDaneDoKubkow& row = Row();
  DrawFrame();
  PlainAlpha();
  pf::draw_image(placeYourImage, 400, 250 + dy, 0);
  pf::set_color(255, 255, 255);
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  for (int k = 0; k < kBoxes; ++k) {
    const int top = kBoxTop + dy;
    if (kBoxLeft[k] < mx && mx < kBoxLeft[k] + kBoxWidth && top < my && my < top + kBoxHeight) {
      stake = stakes[base + k];
      if (stake <= score->money || free) {
        pf::set_color(150, 255, 150);
        pf::set_scale(1.2, 1.2);
        if (pf::mouse_hit(1)) answer = k + 1;
      }
    }
    pf::draw_image(stakeImages[base + k], kBoxCentreX[k], 302 + dy, 0);
    pf::set_scale(1, 1);
    pf::set_color(255, 255, 255);
  }
  const int multiplierIndex = std::clamp(row.multiplierIndex, 0, kMultipliers - 1);
  if (!free) {
    pf::draw_image(winImage, 310, 320, 0);
    pf::draw_image(multiplierImages[multiplierIndex], 360, 320, 0);
    pf::draw_image(moreImage, 415, 320, 0);
  }
  for (int k = 0; k < kBoxes; ++k) {
    if (pf::key_hit(kKey1 + k)) {
      stake = stakes[base + k];
      if (stake <= score->money || free) answer = k + 1;
    }
  }
  if (!free) {
    // The pot is recomputed on every call. In row 2 (boxes 100, 250, 500, multiplier 2), choosing
    // 250 gives a pot of 500. The money is taken only on the call that has an answer.
    pot = stake * multipliers[multiplierIndex];
    if (answer != -1) {
      score->money -= stake;
      score->pointsToGain += pot;
    }
  }
  pf::mouse_hit(1);   // clicks beside the boxes are dropped
  return stake;
}

void TThreeCups::DrawScoreAndMoney() {
  score->DrawScore(1);
  score->DrawMoney();
}
