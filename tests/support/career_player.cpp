#include "support/career_player.h"

#include "app/roles.h"
#include "game/line_scrambler.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/timebase.h"
#include "support/read_all.h"

namespace test {

namespace {

using pf::headless::script;

// The lost day's menu: "Back to the shop" and "Quit to menu", as the pointer reaches them.
constexpr int kMenuX = 400;
constexpr int kBackToShopY = 245;
constexpr int kQuitToMenuY = 285;
// Where the pointer rests in the target game: the cross-hair's centre on the answer "no".
constexpr int kNoX = 318 - 16;
constexpr int kNoY = 322 - 16;
constexpr int kShelves = 8;

// A label followed by a number: " t190".
std::string Numbered(const char* label, int n) {
  std::string s = label;
  s += std::to_string(n);
  return s;
}

}  // namespace

CareerPlayer::CareerPlayer(const std::string& stopAt, int mostScreens)
    : saved_(careerScreens), stopAt_(stopAt), mostScreens_(mostScreens) {
  careerScreens.ShowChapter = [this](int chapter, int, int, const pf::Text&) {
    Open("chapter", Numbered(" ", chapter));
  };
  careerScreens.ShowInstructions = [this] {
    Open("instructions");
    return 0;
  };
  careerScreens.ShowCongratulations = [this](int reason) { Open("congratulations", Numbered(" ", reason)); };
  careerScreens.RunCareerCups = [this] { Open("cups"); };
  careerScreens.ShowCareerMap = [this] {
    if (!Open("map")) saved_.ShowCareerMap();
  };
  careerScreens.PlayCareerDay = [this](int mode, int time, int startScore) {
    if (!Open("day", Numbered(" t", time) + Numbered(" s", startScore)))
      saved_.PlayCareerDay(mode, time, startScore);
  };
  careerScreens.PlayCareerTarget = [this] {
    if (!Open("target")) saved_.PlayCareerTarget();
  };
  careerScreens.RunShop = [this](const std::shared_ptr<pf::List<pf::Text>>& shelves) {
    if (!Open("shop")) saved_.RunShop(shelves);
  };
  pf::headless::on_flip([screen = screen_](int frame) { Play(*screen, frame); });
}

CareerPlayer::~CareerPlayer() {
  Idle();
  careerScreens = saved_;
}

void CareerPlayer::Idle() {
  screen_->name.clear();
  // Input planned for frames not yet drawn would reach whatever runs next.
  auto& frames = script().frames;
  frames.erase(frames.upper_bound(pf::headless::frame()), frames.end());
}

bool CareerPlayer::Open(const std::string& name, const std::string& detail) {
  screen_->name.clear();
  // Once quitting, the run only passes the steps left.
  if (!fileAtStop.empty()) return true;
  road.push_back(name + detail + Numbered("@", careerProgress->day));
  if (name == stopAt_ || name + detail == stopAt_ || int(road.size()) > mostScreens_) {
    fileAtStop = read_all(pf::text_to_utf8(profile->folder + profile->fileName));
    menuButton->clicked = 1;
    return true;
  }
  screen_->name = name;
  screen_->opened = pf::headless::frame();
  return false;
}

void CareerPlayer::Play(const Screen& screen, int frame) {
  const std::string& current = screen.name;
  if (current.empty()) return;
  const int f = frame - screen.opened;
  auto& next = script().at(frame + 1);
  if (current == "map") {
    if (f % 4 == 0) next.type(u"x");
  } else if (current == "day") {
    pf::headless::set_clock(pf::elapsed_millis() + 1000);
    if (f % 4 == 0) next.type(u"x").tap(pf::VK_SPACE);
    const int y = ShopBeforeDay(careerProgress->day) ? kBackToShopY : kQuitToMenuY;
    if (f % 6 == 0) next.release(1).move(kMenuX, y);
    if (f % 6 == 2) next.press(1);
  } else if (current == "target") {
    // The eggs fly on the clock: a quarter of a second a frame keeps the flights short.
    pf::headless::set_clock(pf::elapsed_millis() + 250);
    if (f % 2 == 0) next.move(kNoX, kNoY).click(1);
  } else if (current == "shop") {
    const int shelf = f / 3;
    if (shelf < kShelves && f % 3 == 0) next.move(shop->shelves[shelf].x + 12, shop->shelves[shelf].y - 12);
    if (shelf < kShelves && f % 3 == 1) next.click(1);
    if (f == 3 * kShelves + 3) next.tap(pf::VK_ESCAPE);
  }
}

std::vector<std::string> PlainLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(pf::text_to_utf8(UnscrambleLine(pf::text_from_latin1(bytes.substr(start, end - start)))));
    start = end + 2;
  }
  return lines;
}

}  // namespace test
