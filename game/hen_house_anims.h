// The animated hens on the four nests and the other little henhouse animations: the
// built-in animation records, the running instances in henAnimList, and the clucking
// that the playing animations share.
#pragma once
#include <memory>
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/list.h"

// One animation: where and how large it is drawn, its picture, how long it rests between
// two plays and the cells it shows, one per step.
struct TAnimKury {
  static constexpr int kMaxFrames = 70;
  int group = 0;        // picks the regular-hen record of a nest (StartAnimation)
  int id = 0;           // 1 to 23
  int x = 0, y = 0;
  float scale = 0;
  int image = 0;        // index into THenHouseAnims::images
  int frameCount = 0;   // steps in frames
  int minWait = 0;      // rest between two plays, in frames, both ends included
  int maxWait = 0;
  int frames[kMaxFrames] = {};   // 1-based cell of each step
};

class THenAnimInstance {
 public:
  THenAnimInstance() = default;
  virtual ~THenAnimInstance() = default;
  // One frame: a quarter step while playing (with the shared clucking), the rest
  // between plays, then Draw.
  virtual void Update();
  virtual void Draw();

  int x = 0, y = 0;
  float frame = 0;    // 1-based step position
  int record = 0;     // 0-based slot of the record
  int wait = 0;       // frames still to rest; 0 while playing
  pf::ImageRef image;
};

using THenAnimInstanceRef = std::shared_ptr<THenAnimInstance>;

// Every running animation; the play loops clear it when they end.
extern std::shared_ptr<pf::List<THenAnimInstanceRef>> henAnimList;

class THenHouseAnims {
 public:
  THenHouseAnims() = default;
  virtual ~THenHouseAnims() = default;
  // The eleven pictures and the 23 built-in records.
  virtual void Load();
  // Starts record `id` (1 to 23; other ids are ignored); a non-zero variant runs the
  // regular hen of the record's nest in its place.
  virtual void StartAnimation(int id, int variant);

  static constexpr int kRecords = 23;
  pf::ImageRef images[24];     // 0 to 10 used
  TAnimKury records[24];       // record id n in slot n - 1
};

extern THenHouseAnims* henHouseAnims;

// The clucking of all hens together: at most one cluck at a time, and the next one only
// after the last has ended and its interval has passed. Kept for the whole run.
struct THenCluck {
  pf::ChannelRef channel;   // the last cluck; null until one has played
  int startTime = 0;        // elapsed_millis when it started
  int interval = 0;         // ms from its start before the next may come
};

extern THenCluck henCluck;

// A career day's animations: one of four sets of background animations, then each
// nest's hen (its regular hen when the nest's flag is set).
void StartHenHouseAnimations();

// Every running henhouse animation advanced and drawn, in list order.
void UpdateHenHouseAnimations();
