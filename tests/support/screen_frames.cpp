/*
 * Keeps frame numbers relative to a start frame recorded by Begin, sharing that state with the
 * backend's flip hook.
 */
#include "support/screen_frames.h"

namespace test {

ScreenFrames::ScreenFrames() {
  pf::headless::on_flip([state = state_](int frame) {
    if (state->onFlip) state->onFlip(frame - state->start);
  });
}

void ScreenFrames::Begin() {
  state_->start = pf::headless::frame();
  auto& frames = pf::headless::script().frames;
  // upper_bound keeps the events at the start frame itself and drops every later one.
  frames.erase(frames.upper_bound(state_->start), frames.end());
}

pf::headless::FrameEvents& ScreenFrames::At(int frame) { return pf::headless::script().at(state_->start + frame); }

int ScreenFrames::Frames() const { return pf::headless::frame() - state_->start; }

void ScreenFrames::OnFlip(std::function<void(int frame)> fn) { state_->onFlip = std::move(fn); }

}  // namespace test
