// One egg on its way from a nest: rolling down a gutter, tipping over its end and falling
// past the basket, and the list of every egg in play. Also the rotation offsets that keep
// a turned egg resting on its gutter.
#pragma once
#include <memory>
#include "platform/draw.h"
#include "platform/list.h"
#include "platform/text.h"

// The draw position of an egg turned by some angle is moved by this much.
struct TOffset {
  float x = 0;
  float y = 0;
};

// Index = angle / 5: 0 for 0 to 4 degrees ... 71 for 355 to 359. An angle that no file
// record gives is drawn with no offset.
constexpr int kEggOffsetCount = 72;
extern TOffset bigEggOffsets[kEggOffsetCount];     // kinds 1, 3, 4, 6
extern TOffset smallEggOffsets[kEggOffsetCount];   // kinds 0, 2, 5, 7, 8, 10
// Empties both tables again (teardown).
void ForgetEggOffsets();

// Reads an offset file into a table: records of six lines (three free lines, the angle,
// the x offset, the y offset) to the end of the file, a later record for an angle winning.
// A missing file, a record whose angle is not one of 0, 5, ... 355 and an unfinished last
// record are skipped with a line on standard error; the table keeps what it had there.
void ReadEggOffsets(const pf::Text& path, TOffset (&table)[kEggOffsetCount]);

class TEgg : public std::enable_shared_from_this<TEgg> {
 public:
  TEgg() = default;
  virtual ~TEgg() = default;
  // One frame: motion, the catch test and the removal.
  virtual void Update();
  // 1 while the boy's basket is at this egg's gutter.
  virtual int InBasket();
  virtual void Draw();
  // Ends the egg; below y 490 it broke on the floor (break effect, flags, maybe a life).
  virtual void Remove();

  float x = 0;
  float y = 0;
  float frame = 0;     // rot / 30: the pre-turned cell of the picture
  int angle = 0;       // direction of motion in degrees
  int dir = 0;         // +1 rolls to the right (left gutters), -1 to the left
  float rot = 0;       // how far the egg has turned, 0 up to 360
  float vy = 0;        // extra fall speed
  int state = 0;       // 1 rolling, 2 falling
  int fallCounter = 0; // frames since it left the gutter
  int gutter = 0;      // 1 upper left, 2 upper right, 3 lower left, 4 lower right
  int kind = 0;
  pf::ImageRef image;  // the kind's picture, shared
};

using TEggRef = std::shared_ptr<TEgg>;

// Every egg in play, in the order they were laid. The list owns them; an egg may take
// itself out while the list is being walked.
extern std::shared_ptr<pf::List<TEggRef>> eggList;
