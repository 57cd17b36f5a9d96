// A player who takes a saved career on from its file through the real screens that use the
// career's saved numbers, on the headless backend, for the tests and the fuzz target that
// continue damaged files:
//
//   test::CareerPlayer player("shop");   // quits where the shop would open
//   RunCareer(0);
//   player.road        // {"map@3", "day t235 s0@3", "shop@3"}
//   player.fileAtStop  // the player's file as it was when the shop would have opened
//
// The village map, the day with its level summary and failure menu, "Hit the target" with
// its summary and the shop run for real; the story chapters, the instructions, the
// congratulations and the three cups, which read none of the saved numbers, are passed
// over. Each real screen gets the input that ends it: the player types a letter and taps
// Space every few frames (boards, the summary's pages, the tutorial's skip), keeps the
// day's clock running a second a frame, answers a lost day's menu with "Back to the shop"
// where the day has one and "Quit to menu" where not, throws every egg of the target game
// and declines more, and clicks every shelf of the shop before leaving it with Escape.
// Nobody catches an egg: a day with no lives to spare is lost at its first dropped egg.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "modes/career_season.h"

namespace test {

class CareerPlayer {
 public:
  // stopAt: the screen ("map", "day", "target", "cups", "shop", "chapter 1" ...) at whose
  // opening the run quits through the menu button, without showing it; mostScreens: it
  // quits at the screen after that many have opened, whatever they are.
  explicit CareerPlayer(const std::string& stopAt = "", int mostScreens = 1000);
  ~CareerPlayer();
  CareerPlayer(const CareerPlayer&) = delete;
  CareerPlayer& operator=(const CareerPlayer&) = delete;

  // Gives no more input, once the run has returned; emptied road and fileAtStop, the
  // player plays another run as the first.
  void Idle();

  // Each screen opened, in order: its name, for a day the clock and score it got
  // ("day t190 s0"), and "@" the career day.
  std::vector<std::string> road;
  // The player's file (its bytes) when the run quit; empty when it ended by itself.
  std::string fileAtStop;

 private:
  // Notes the screen; true when the run quits there instead.
  bool Open(const std::string& name, const std::string& detail = "");

  // What the input follows, shared with the backend's flip hook, which outlives the player.
  struct Screen {
    std::string name;   // the real screen running, "" for none
    int opened = 0;     // the frame it opened in
  };
  static void Play(const Screen& screen, int frame);

  TCareerScreens saved_;
  std::string stopAt_;
  int mostScreens_;
  std::shared_ptr<Screen> screen_ = std::make_shared<Screen>();
};

// The plain lines of a player's file, given its bytes (lines of scrambled text ended by
// CR LF).
std::vector<std::string> PlainLines(const std::string& bytes);

}  // namespace test
