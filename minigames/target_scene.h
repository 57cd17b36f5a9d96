// The target field shared by "Hit the target" and the rapid-fire gun game: the meadow
// with its birds, the hay bale with the target board standing at a distance in depth,
// the two swinging sliders, the heat bar, the egg tray, the thrown eggs with their
// flight, landing and fading, the cross-hair, and the egg pictures and sounds that are
// loaded once at start-up.
//
// The view is a simple depth model: an egg leaves the throw origin (437, 500) at depth 0
// and z grows as it flies into the field; the deeper something lies, the smaller it is
// drawn. The board stands at a distance from 4000 (scale 1.0) back to 5700 (scale 0.15),
// 100 of distance for every 0.05 of scale.
#pragma once
#include "common/tiled_background.h"
#include "platform/audio.h"
#include "platform/draw.h"

// The eggs' pictures and sounds, loaded by LoadTargetMedia and kept for the whole run.
extern pf::ImageRef flightEggImage;   // 15 frames of a spinning egg, 64 x 64
extern pf::ImageRef splatImage;       // 4 splashes on the board, 64 x 64
extern pf::ImageRef groundEggImage;   // 4 eggs broken on the grass, 64 x 32
extern pf::SoundRef throwSound;
extern pf::SoundRef boardHitSound;
extern pf::SoundRef bullseyeSound;
extern pf::SoundRef grassHitSound;
extern pf::SoundRef hayHitSound;
extern pf::SoundRef poleHitSound;
extern pf::SoundRef missSound;
// Half a frame of each picture, rounded down: the pictures keep their handle at the
// top-left corner, and these offsets centre them on an egg's position.
extern int flightHalfWidth, flightHalfHeight;
extern int splatHalfWidth, splatHalfHeight;
extern int groundHalfWidth, groundHalfHeight;

// The first loading step of the start-up, before any graphics mode is open: the flags
// are given explicitly.
void LoadTargetMedia();

// Plays an effect at the effects volume (PlayEffect); nothing, and a null channel, while
// effects are silent.
pf::ChannelRef PlayEffectSound(const pf::SoundRef& sound);

// Milliseconds from `then` to now on the platform clock, right across a wrap of the
// 32-bit count.
int MillisSince(int then);

// The throw origin, where every egg starts and where the aim angles are measured from.
constexpr int kThrowOriginX = 437;
constexpr int kThrowOriginY = 500;
// The board's nearest place.
constexpr int kNearestDistance = 4000;

class TThrownEgg;
class TAimCursor;

// The meadow under the sky and the clouds, the stool, the points of the last ring hit,
// and a bird chirp every five seconds.
class TTargetScene {
 public:
  TTargetScene();   // loads everything
  virtual ~TTargetScene() = default;
  // Once more than 5 s have passed since the last chirp: the clock restarts (even when
  // the effects are silent) and one of the three chirps plays.
  virtual void PlayBirdSounds();
  // The birds, then the sky stretched over the screen, the clouds and the meadow.
  virtual void Draw();
  virtual void DrawStool();
  // The "10", "8", "5" or "1" picture of a ring; any other value draws nothing.
  virtual void DrawRingLabel(int points);

  TiledBackground background;
  pf::ImageRef stoolImage;
  pf::ImageRef ringLabels[4];   // 10, 8, 5, 1
  pf::SoundRef birdSounds[3];
  int lastBirdTime = 0;
};

// The hay bale with the target board and the pole above it.
class TTargetBoard {
 public:
  static constexpr int kRows = 3;      // difficulty rows: easy, medium, hard
  static constexpr int kColumns = 20;  // one per career game, after days 2, 4, ..., 40

  // (x, y): where the picture's centre stands on screen; (ringX, ringY): the rings'
  // centre inside the picture from its top-left corner.
  TTargetBoard(int x, int y, int distance, int ringX, int ringY);
  virtual ~TTargetBoard() = default;
  // Loaded when a game starts; the game drops it (image = nullptr) when it ends.
  virtual void LoadImage();
  // Back to the nearest place: (428, 284), distance 4000, scale 1.0.
  virtual void Reset();
  // Under the caller's blend, alpha and colour.
  virtual void Draw();
  // One step back (100 of distance, 0.05 of scale); nothing at a scale of 0 or less.
  virtual void MoveFarther();
  // One step nearer; nothing at a scale of 1.0 or more.
  virtual void MoveNearer();
  // 1 when the egg's flight picture touches the board picture, pixel by pixel.
  virtual int Collides(const TThrownEgg& egg) const;
  // Where an egg that touched the board hit it: 10, 8, 5 or 1 in the rings, 0 on the
  // board's face outside them, -1 in the hay beside or below the face, -2 on the pole
  // above it.
  virtual int Score(const TThrownEgg& egg) const;
  // A career game's place: the nearest place, then one step more than a number drawn
  // from the day's range of the difficulty, so the board never stands at 4000.
  virtual void NewDistance();
  virtual void ReadStepTable();
  // The most steps of the current career game's range (its day and difficulty).
  int CareerMaxSteps() const;

  pf::ImageRef image;
  int x = 428;
  int y = 284;
  int distance = kNearestDistance;
  float scale = 1.0f;
  int ringX = 297;
  int ringY = 185;
  int halfWidth = 0;
  int halfHeight = 0;
  int minSteps[kRows][kColumns] = {};
  int maxSteps[kRows][kColumns] = {};
};

// A bar with a marker that swings between -100 and +100 while it runs.
class TAimSlider {
 public:
  // Centred on (x, y); the bar's frame 0 is drawn as it is, frame 1 turned upright.
  TAimSlider(int x, int y, const pf::ImageRef& barImage, const pf::ImageRef& markerImage, int horizontal);
  virtual ~TAimSlider() = default;
  virtual void Draw();
  // Moves the value by `speed` units a second of the time since the last update. The
  // direction turns once an end is reached or passed; the value is not clamped.
  virtual void Update(float speed);
  // fromZero non-zero: -100..100 as 0..range; else -100..100 as -range..range.
  virtual double ScaledValue(int range, int fromZero) const;
  virtual void Stop();
  virtual void Start();
  virtual void Reset();

  pf::ImageRef barImage;
  pf::ImageRef markerImage;
  int horizontal = 1;
  int rising = 1;
  float value = 0;
  float x = 0, y = 0;
  int width = 0, height = 0;   // on screen: an upright bar swaps the picture's sides
  int stopped = 1;
  int lastUpdate = 0;
};

// A bar filled from its centre outward by a value from 0 to 1 (the gun's heat).
class TPowerBar {
 public:
  TPowerBar(int x, int y, const pf::ImageRef& image);
  virtual ~TPowerBar() = default;
  // Under the caller's alpha and transform.
  virtual void Draw();

  pf::ImageRef image;
  float value = 0;
  float x = 0, y = 0;
  int width = 0, height = 0;
};

// The tray on the stool that shows how many of the five eggs are left.
class TEggTray {
 public:
  TEggTray(int centreX, int centreY);   // loads its two pictures
  virtual ~TEggTray() = default;
  virtual void Draw();
  virtual void Refill();
  virtual void TakeEgg();   // never below 0

  pf::ImageRef trayImage;
  pf::ImageRef eggImage;
  int left = 0, top = 0;
  int count = 5;
};

// One egg of a target game, from the tray through its flight to its splash and fading.
class TThrownEgg {
 public:
  static constexpr int kLastFlightFrame = 14;
  static constexpr int kGravity = 2000;

  // withSounds 0: the egg never plays the throw, bullseye and miss sounds (the gun's
  // rapid fire); its landing sounds always play.
  TThrownEgg(TTargetBoard* board, int withSounds);
  virtual ~TThrownEgg() = default;
  // Under the caller's blend; the flight picture fades into the splash or the broken
  // egg over ten drawn frames after landing.
  virtual void Draw();
  // Leaves the origin at an elevation and bearing in degrees with a strength (0 to 300).
  virtual void Throw(float elevation, float bearing, float strength);
  // One flight step of the time since the last one, at half speed, then gravity.
  virtual void Fly();
  // Fades the egg out over one second.
  virtual void StartFade();
  virtual void Land(int onGround);
  virtual void MarkMissed();
  // Ready at the origin again.
  virtual void Reset();
  // This frame's landing test for an egg in the air: the points of a board hit (once,
  // in the frame it lands), else 0. An egg past the board's depth that missed it flies
  // on and comes down on the receding ground line behind it.
  virtual int CheckLanding();

  int frame = 0;
  int landedVariant = 0;
  float fade = 10;   // 10 until landing, then down by 1 per drawn frame
  int lastFlyTime = 0;
  int lastFrameTime = 0;
  int flying = 0;
  int landed = 0;
  int missed = 0;
  int onGround = 0;
  float x = kThrowOriginX;
  float y = kThrowOriginY;
  float z = 0;
  float scale = 0;   // as last drawn; the board's collision test uses it
  float speed = 0;   // strength + 400
  float vx = 0, vy = 0, vz = 0;
  pf::ChannelRef throwChannel;
  TTargetBoard* board = nullptr;
  int withSounds = 0;
  int fadeStart = 0;
  int fading = 0;
  int gone = 0;
  float alpha = 0;
};

// The cross-hair: drawn with its top-left corner at the pointer, so the aim point, its
// centre, lies half a picture right of and below the pointer.
class TAimCursor {
 public:
  TAimCursor();   // loads its picture
  virtual ~TAimCursor() = default;
  // Locked: green and half transparent at the aim point; else at the pointer.
  virtual void Draw();
  // Keeps the aim point under the cross-hair.
  virtual void Lock();
  // Puts the pointer back where it was when the aim was locked; the point stays.
  virtual void Unlock();

  pf::ImageRef image;
  int lockedX = 0, lockedY = 0;
  int halfWidth = 0, halfHeight = 0;
  int locked = 0;
};

// Throw angles in degrees toward a point at the board's distance. The elevation is 10
// when aimed at the origin's own height and more when aimed higher; the bearing is
// negative to the left.
double ElevationToCursor(float originY, int distance, const TAimCursor& cursor);
double BearingToCursor(float originX, int distance, const TAimCursor& cursor);
double ElevationToPoint(float originY, int distance, int y);
double BearingToPoint(float originX, int distance, int x);
