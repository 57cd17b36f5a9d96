// One frame of henhouse play, in the order every play loop keeps: the henhouse, the egg
// spawner, the score, the hens, the break effects, the boy (input, animation, figure),
// every egg (update, draw) in list order, the basket over them, the gutters, the lives
// and the points popup. Classic play, Free Eggs and the career day each call it once per
// frame, and add their own steps at the places a mode needs them. It never flips: the
// caller ends the frame.
#pragma once
#include <functional>

// Which henhouse game a play loop runs: the spawner's egg kinds, the pause and the
// overlays' frozen scene follow it.
enum class PlayMode {
  kClassic = 1,   // the classic game and Free Eggs
  kCareer = 2,    // a career day
};

struct TPlayFrameSteps {
  int scoreShown = 0;                  // TScore::DrawScore's argument: 1 the total, 0 the level score
  std::function<void()> afterScore;    // after the score is drawn, before the hens move
  std::function<void()> afterEggs;     // after the eggs, before the basket is drawn over them
  std::function<void()> afterBasket;   // between the basket and the gutters
  int drawLives = 1;                   // 0: the lives are not drawn
};

void PlayFrame(const TPlayFrameSteps& steps);

// Empties the three lists that live for one level: the hens' running animations, the
// eggs in play and the break effects.
void ClearPlayLists();
