// The map of the season's twenty villages, shown before every competition day: the day's
// village pulses with its name below it, the dotted route grows towards it from the
// previous village, a few chimneys smoke, clouds drift over the map and the competition
// number stands at the top left. The first key or click shows the day's goals board, the
// second cross-fades into the henhouse; the menu button quits the career instead.
#pragma once
#include <vector>
#include "common/tiled_background.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/text.h"

// One dot of the route. Its alpha and ticks live for the whole run, so a segment grows
// dot by dot only the first time it is shown.
struct TRoutePoint {
  int x = 0, y = 0;
  float alpha = 0;
  float scale = 0;
  int segment = 0;   // the village the segment leads to, 1 to 19
  int ticks = 0;     // frames in which the point's segment was the one growing
};

// A cloud drifting down and to the right over the map.
struct TChmura {
  float x = 0, y = 0;
  float xSpeed = 0, ySpeed = 0;
};

// Where a village's highlighted picture is drawn (its top-left corner).
struct TPodswietlenie {
  int x = 0, y = 0;
};

// A chimney of the map picture; (x, y) is its top.
struct TKomin {
  int x = 0, y = 0;
  float smokePhase = 0;   // 0 to 6.9: the smoke frame and the blend towards the next one
  int smoking = 0;
};

class TVillageMap {
 public:
  static constexpr int kVillages = 20;
  static constexpr int kCompetitions = 40;   // two seasons over the same villages
  static constexpr int kClouds = 7;
  static constexpr int kCloudImages = 5;
  static constexpr int kChimneys = 32;
  static constexpr int kLitChimneys = 7;     // picks per map; a chimney picked twice smokes once
  static constexpr int kSmokeFrames = 7;

  TVillageMap();   // reads the built-in tables
  virtual ~TVillageMap() = default;

  virtual void ReadNames();
  virtual void LoadSounds();
  // The map music, unless it still plays from before.
  virtual void PlayMusic();
  // The route's tick, once the previous one has ended, so ticks never overlap.
  virtual void PlayTick();
  virtual void StopSounds();
  virtual void ReadChimneys();
  virtual void LightChimneys();
  virtual void DrawChimneys(float a);
  virtual void LoadImages();
  virtual void ReadMarkers();
  virtual void NewCloud(int i);
  virtual void UnloadImages();
  // The map picture, the route and the village's name, at the map's alpha `a`.
  virtual void DrawMap(float a);
  virtual void DrawVillageName(float a);
  virtual void DrawHighlight(float a);
  virtual void ReadRoute();
  // The segments already travelled.
  virtual void DrawRoute(float a);
  // The segment that leads to today's village, growing dot by dot.
  virtual void AnimateRoute(float a);
  virtual void MoveClouds();
  virtual void DrawClouds(float a);
  virtual void DrawDayNumber(float a);
  // The day's picture, the smoking chimneys and fresh clouds.
  virtual void PrepareDay();

  // Today's village 0 to 19 and competition number 1 to 40, from the day index; a day
  // index outside 0 to 39 counts as the nearest competition.
  int VillageIndex() const;
  int CompetitionNumber() const;

  TiledBackground background;
  pf::ImageRef dotImage;                     // centred on each route point
  pf::ImageRef cloudImages[kCloudImages];
  TChmura clouds[kClouds];
  TPodswietlenie markers[kVillages];
  int highlightCounter = 0;                  // only grows: the pulse carries on between maps
  pf::ImageRef dayPicture;                   // today's village; null between map screens
  pf::ImageRef dayLabel;                     // "Competition"
  pf::ImageRef digits;                       // 0 to 9, 20 x 26
  pf::Text villageNames[kVillages];
  pf::ImageRef smoke;                        // 7 frames of 32 x 32
  TKomin chimneys[kChimneys];
  pf::SoundRef music;
  pf::SoundRef tickSound;
  pf::ChannelRef mapMusicChannel;
  pf::ChannelRef tickChannel;
  int dayIndex = 0;                          // competition number - 1 (day - 2), set by the career
  std::vector<TRoutePoint> route;            // every segment's dots, in table order
};

extern TVillageMap* villageMap;

// The map screen before a competition day, with its goals board; returns 0. When the
// player leaves through the menu button, its clicked flag is set and there is no fade.
int ShowCareerMap();
