// The owner of the game's long-lived objects. The code reaches each object through its
// global (catcher, eggSpawner, ...); the world owns them all: one member per object in
// the order they are made, so making the world makes them in that order and letting it
// go frees them in reverse, clearing each global. Steps that are not objects (reading
// the options, emptying a media record at teardown) stand in the same list, so the
// order of everything the start-up makes and the teardown undoes is read in one place.
// Adding an object is one line.
#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "app/roles.h"

// Ask a TOwned member to make its object when the world is made.
struct TMakeNow {};
inline constexpr TMakeNow kMakeNow{};

// One object of the world and the global through which the game reaches it.
template <class T>
class TOwned {
 public:
  // Made later by a stage of the start-up (Make).
  explicit TOwned(T*& global) : global_(global) {}
  template <class... Args>
  TOwned(T*& global, TMakeNow, Args&&... args) : global_(global) {
    Make(std::forward<Args>(args)...);
  }
  ~TOwned() { Reset(); }
  TOwned(const TOwned&) = delete;
  TOwned& operator=(const TOwned&) = delete;

  template <class... Args>
  T* Make(Args&&... args) {
    Reset();
    object_ = std::make_unique<T>(std::forward<Args>(args)...);
    global_ = object_.get();
    return global_;
  }
  // Frees the object; the global is cleared unless something else was put there since.
  void Reset() {
    T* const old = object_.get();
    object_.reset();
    if (old && global_ == old) global_ = nullptr;
  }

 private:
  T*& global_;
  std::unique_ptr<T> object_;
};

// A step of the world's making and what undoes it at teardown (either may be empty).
class TWorldStep {
 public:
  TWorldStep(const std::function<void()>& make, std::function<void()> undo) : undo_(std::move(undo)) {
    if (make) make();
  }
  ~TWorldStep() {
    if (undo_) undo_();
  }
  TWorldStep(const TWorldStep&) = delete;
  TWorldStep& operator=(const TWorldStep&) = delete;

 private:
  std::function<void()> undo_;
};

struct TWorld {
  // Undone last: what the whole session shares, and the media records that outlive any
  // one screen.
  TWorldStep sessionState{nullptr, [] {
                            fullScreenDepth = 32;
                            firstRunFlag = kFirstRunNone;
                            showHighScoresFlag.reset();
                          }};
  TWorldStep fontsAndMusic{nullptr, [] {
                             font14 = font16 = font24 = defaultFont = nullptr;
                             titleMusic = nullptr;
                             // A looping track left on the music channel could never be
                             // stopped once the channel is let go, and would play on under
                             // whatever runs next in the process.
                             StopTitleMusic();
                             musicChannel = nullptr;
                           }};
  TWorldStep startScreenImages{nullptr, ForgetStartScreenImages};
  TWorldStep overlayPictures{nullptr, [] { overlayMedia = TOverlayMedia{}; }};
  TWorldStep clucks{nullptr, [] { henCluck = THenCluck{}; }};
  TWorldStep eggOffsets{nullptr, ForgetEggOffsets};

  // The target game's media, with explicit flags: no graphics mode is open yet.
  TWorldStep targetMedia{LoadTargetMedia, nullptr};
  // The lists of live objects and the tables; the 72-entry offset tables start empty
  // and the day records are made by LoadDayLengths.
  TWorldStep playLists{[] {
                         eggList = pf::create_list<TEggRef>();
                         breakEffectList = pf::create_list<TBreakEffectRef>();
                         henAnimList = pf::create_list<THenAnimInstanceRef>();
                       },
                       [] {
                         eggList = nullptr;
                         breakEffectList = nullptr;
                         henAnimList = nullptr;
                       }};
  TOwned<TEggKinds> eggKinds{::eggKinds, kMakeNow};
  TWorldStep options{LoadOptions, nullptr};

  // The game-role objects; a constructor that loads an image gets flags 0.
  TOwned<TCloudLayer> cloudLayer{::cloudLayer, kMakeNow};
  TOwned<THighScores> highScores{::highScores, kMakeNow};
  TOwned<THighScoreScreen> highScoreScreen{::highScoreScreen, kMakeNow};
  TOwned<TVillageMap> villageMap{::villageMap, kMakeNow};
  TOwned<TScore> score{::score, kMakeNow};
  TOwned<THenHouseBackground> henHouseBackground{::henHouseBackground, kMakeNow};
  TOwned<TCatcher> catcher{::catcher, kMakeNow};
  TOwned<TGutters> gutters{::gutters, kMakeNow};
  TWorldStep gutterCounts{[] { ::gutters->ResetGutterCounts(); }, nullptr};
  TOwned<TLevelTimer> levelTimer{::levelTimer, kMakeNow};
  TOwned<TLives> lives{::lives, kMakeNow};
  TOwned<TEggSpawner> eggSpawner{::eggSpawner, kMakeNow};
  TOwned<THenHouseAnims> henHouseAnims{::henHouseAnims, kMakeNow};
  TOwned<TShop> shop{::shop, kMakeNow};
  TOwned<TBasketCounter> basketCounter{::basketCounter, kMakeNow};
  TOwned<TMenuButton> menuButton{::menuButton, kMakeNow};
  TOwned<TCursor> cursor{::cursor, kMakeNow};
  TOwned<TLevelGoals> levelGoals{::levelGoals, kMakeNow};
  TOwned<TCredits> credits{::credits, kMakeNow};
  TOwned<TStoryBook> storyBook{::storyBook, kMakeNow};
  TOwned<THenHouseSounds> henHouseSounds{::henHouseSounds, kMakeNow};
  TOwned<TPointsPopup> pointsPopup{::pointsPopup, kMakeNow};
  TOwned<TBreakEffect> breakEffects{::breakEffects, kMakeNow};
  TOwned<TStandings> standings{::standings, kMakeNow};
  TOwned<TEffectImages> effectImages{::effectImages, kMakeNow};
  TOwned<TCareerProgress> careerProgress{::careerProgress, kMakeNow};
  TOwned<TPlayerProfile> profile{::profile, kMakeNow, u"data"};
  TOwned<TClassicLevels> classicLevels{::classicLevels, kMakeNow};
  TOwned<TThreeCups> threeCups{::threeCups, kMakeNow};

  // Made by the later stages of the start-up, in this order.
  TOwned<TMainLoop> mainLoop{::mainLoop};
  TOwned<TLoadingScreen> loadingScreen{::loadingScreen};
  TOwned<TPlayersPanel> playersPanel{::playersPanel};
  TOwned<THitTheTarget> hitTheTarget{::hitTheTarget};
  // The career day makes a new banner for each day and lets it go after the day, so
  // the banner is the day's and not the world's; teardown frees whatever is left.
  TWorldStep speedBanner{nullptr, [] {
                           delete ::speedBanner;
                           ::speedBanner = nullptr;
                         }};
  TOwned<TStartMenu> startMenu{::startMenu};
};

// Makes the world (the first stage after the platform has started); the program keeps
// it until it ends.
void CreateWorld();
// The world made by CreateWorld, for the later stages of the start-up.
TWorld& World();
// Frees every object of the world in reverse order and clears their globals (tests).
void DestroyWorld();
