// The three cups: an egg lies under one of three cups on a table; the player stakes,
// watches the egg's cup lifted, follows the cups as they are swapped pairwise along
// curved paths, and picks the cup that holds the egg. This is the game's object: its
// settings table, the shuffle motion, the drawing, the stake dialog, the play-more
// question and the payouts. The runners that play it round by round are in
// minigames/three_cups_runs.h.
#pragma once
#include "platform/audio.h"
#include "platform/draw.h"

// One cup ("kubek"). x and y are its resting top-left corner; the offsets move it
// during a swap.
class TKubek {
 public:
  virtual ~TKubek() = default;

  float x = 0;      // 215, 365 or 515 at rest (always whole numbers)
  float y = 0;      // 280
  float dx = 0;     // horizontal offset during a swap
  float dy = 0;     // vertical offset during a swap
  float ds = 0;     // scale offset during a swap
  int hasEgg = 0;
  int baseScale = 1;
  int lift = 0;     // lift angle in degrees: 65 px up at 90, back on the table at 180
};

// One row of the cups' settings ("data for the cups"). Speeds are degrees of the swap
// angle per frame.
class TDaneDoKubkow {
 public:
  virtual ~TDaneDoKubkow() = default;

  int minSpeed = 0;
  int maxSpeed = 0;
  int rounds = 0;
  int multiplierIndex = 0;
  int lowestStakeIndex = 0;
  int baseSwaps = 0;
};

class TThreeCups {
 public:
  static constexpr int kCups = 3;
  static constexpr int kRows = 20;         // rows of the settings table
  static constexpr int kStakes = 7;
  static constexpr int kMultipliers = 4;
  static constexpr int kBoxes = 3;         // the stake dialog offers three stakes
  static constexpr int kCupsY = 280;
  static constexpr int kPickBox = 96;      // a cup answers to the 96 x 96 square from its corner

  TThreeCups();    // fills the stakes and the table, then a first round of row 0
  virtual ~TThreeCups();

  virtual void LoadSounds();
  virtual void PlayMusic();
  // (Re)starts the scraping unless it still plays.
  virtual void PlayShuffleSound();
  virtual void PlayResultSound(int win);
  virtual void StopSounds();
  virtual void ReadTable();
  // Cups back to their places; unless keep is set, new swaps and speed from the row.
  virtual void NewRound(int keep);
  virtual void LoadImages();
  virtual void UnloadImages();
  virtual void HideEgg();
  virtual void SwapPositions(int a, int b);
  virtual void DrawTable();
  virtual void DrawEgg();
  // cup -1: the egg's cup goes up and back down (to 180 degrees); else that cup goes up
  // to 90. One degree per call; lift done once the end is reached.
  virtual void LiftCup(int cup);
  virtual void DrawCups();
  // One frame of the current swap: the angle, and the cups' offsets along their paths.
  virtual void SwapStep();
  // Once a swap has finished: the cups change places and the next pair is chosen.
  virtual void NextSwap();
  virtual void DrawPickHint();
  virtual void ResetPick();
  virtual void DrawCursor();
  // A click on a cup's square, or "1", "2", "3" for the left, middle and right place,
  // picks a cup; hoveredCup is the cup under the mouse or picked.
  virtual void PickInput();
  virtual void ResetBanner();
  virtual void DrawBanner();
  virtual void DrawFrame();
  // Sets answer: 1 no, 2 yes, -1 none yet.
  virtual void AskPlayMore();
  virtual int AllLifted();
  // The career's payout of the pot when the picked cup holds the egg.
  virtual void Resolve();
  // The free game's payout of twice the cost.
  virtual void ResolveFree(int cost);
  // One frame of the stake dialog; sets answer to the chosen box (1 to 3) or -1 and
  // returns the stake under the mouse or key. Career (free 0): only affordable boxes
  // answer, and an answer takes the stake from the money and adds the pot to the
  // points to gain.
  virtual int StakeDialog(int free);
  virtual void DrawScoreAndMoney();

  // The order the cups are drawn in: by y + dy ascending, so the cup that dips lower
  // (nearer the viewer) comes last; equal keys keep 0, 1, 2.
  void CupDrawOrder(int order[kCups]) const;
  // The cup standing in a place on the table, 0 the left one.
  int CupAtPlace(int place) const;
  // The current row, and its lowest stake, kept inside the tables whatever was set.
  const TDaneDoKubkow& Row() const;
  int StakeBase() const;

  TKubek cups[kCups];
  TDaneDoKubkow rows[kRows];
  int currentRow = 0;
  pf::ImageRef tableImage;
  pf::ImageRef cupImage;
  pf::ImageRef cupShadowImage;
  pf::ImageRef eggImage;
  pf::ImageRef missedBanner;
  pf::ImageRef jackpotBanner;
  pf::ImageRef pickAPotImage;
  pf::ImageRef questionMark;
  pf::ImageRef cursorImage;
  pf::ImageRef stakeImages[kStakes];
  pf::ImageRef multiplierImages[kMultipliers];
  pf::ImageRef winImage;
  pf::ImageRef moreImage;
  int swapCupA = 0;
  int swapCupB = 1;
  int swapAngle = 0;        // 0 to 180 (a little past on a swap's last frame)
  int swapsLeft = 0;        // -1 once the shuffle is over
  int swapFinished = 0;
  int direction = 1;        // +1 when cup A lies left of (or at) cup B
  int speed = 0;
  int frameCounter = 0;     // pulses the question marks
  int hoveredCup = -1;      // after a pick: the picked cup
  int picked = 0;
  int liftDone = 0;
  float bannerAlpha = 0;
  float echoAlpha = 0;
  float bannerScale = 0;
  float echoScale = 0;
  pf::ImageRef dialogFrame;
  pf::ImageRef yesImage;
  pf::ImageRef noImage;
  pf::ImageRef placeYourImage;
  pf::ImageRef doYouWantImage;
  int answer = -1;          // of the stake dialog or the play-more question
  int pot = 0;              // a career win: stake x multiplier
  int stakes[kStakes] = {};
  int multipliers[kMultipliers] = {};
  pf::SoundRef music;
  pf::SoundRef shuffleSound;
  pf::SoundRef goodSound;
  pf::SoundRef blunderSound;
  pf::SoundRef hoverSound;  // loaded with the others, never played
  pf::ChannelRef musicChannel;
  pf::ChannelRef shuffleChannel;
  pf::ChannelRef resultChannel;
};

extern TThreeCups* threeCups;
