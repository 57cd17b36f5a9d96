// Frames counted from the first frame of a screen's own loop, for tests that run one:
// events placed by those frames, the frames the screen took, and a hook called at each
// flip with the screen's frame number (for screenshots and per-frame checks).
#pragma once
#include <functional>
#include <memory>
#include "platform/headless.h"

namespace test {

class ScreenFrames {
 public:
  ScreenFrames();   // installs the flip hook on the headless backend installed now

  // Frame 0 is the next one drawn. Events that an earlier screen, ended sooner, left in
  // the script are dropped.
  void Begin();
  pf::headless::FrameEvents& At(int frame);
  int Frames() const;   // frames flipped since Begin
  // Called at each flip with the frame's number; null for none.
  void OnFlip(std::function<void(int frame)> fn);

 private:
  struct State {
    int start = 0;
    std::function<void(int)> onFlip;
  };
  // Shared with the backend's hook, which may outlive this object.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace test
