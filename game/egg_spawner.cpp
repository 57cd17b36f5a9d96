#include "game/egg_spawner.h"

#include "game/career_progress.h"
#include "game/catcher.h"
#include "game/classic_levels.h"
#include "game/gutters.h"
#include "game/level_timer.h"
#include "platform/maths.h"
#include "platform/timebase.h"

TEggSpawner* eggSpawner = nullptr;

namespace {

// The career's kind strings by the hen in the nest.
const char16_t* const kBaseSequences[4] = {
    u"02020131345B",                  // small hen
    u"20213133146565659978AABBCC",    // big hen
    u"02020213131313134569ABC",       // average hen
    u"020202010B102010201",           // a nest's regular hen, whatever its id
};
// Where each hen size's string stands among them.
constexpr int kSequenceOfSize[3] = {1, 2, 0};   // big, average, small
constexpr int kRegularHenSequence = 3;

// Extra kinds by grain and clover level 1 to 3.
const char16_t* const kGrainStrings[3] = {u"2345", u"234556656A", u"2345566956AA"};
const char16_t* const kCloverStrings[3] = {u"456", u"34565634A", u"345695645AA"};

// The nest under each gutter 1 to 4.
const int kNestOfGutter[5] = {0, 0, 2, 3, 1};

int NestOf(int gutter) { return gutter >= 1 && gutter <= 4 ? kNestOfGutter[gutter] : 0; }

bool HasHen(int gutter) { return catcher->henIds[NestOf(gutter)] != 0; }

// A uniformly drawn character of the string, as a kind.
int DrawKind(const pf::Text& s) {
  if (s.empty()) return 0;
  const int i = pf::random_int(0, int(s.size()) - 1);
  return KindOfChar(s[size_t(i)]);
}

}  // namespace

pf::Text GrainString(int level) { return level >= 1 && level <= 3 ? kGrainStrings[level - 1] : u""; }

pf::Text CloverString(int level) { return level >= 1 && level <= 3 ? kCloverStrings[level - 1] : u""; }

int KindOfChar(char16_t c) {
  int kind = int(c) - 48;
  if (kind > 9) kind -= 7;
  return kind;
}

TEggSpawner::TEggSpawner() {
  for (int i = 0; i < 4; ++i) baseSequences[i] = kBaseSequences[i];
}

void TEggSpawner::Tick() {
  const int now = pf::elapsed_millis();
  if (!(lastEggTime + interval < now && levelTimer->LastSeconds() == 0)) return;
  if (burstLeft == 0 && lastEggTime + pause < now) {
    // A burst goes to another gutter with a hen. When no other gutter has one, the
    // current gutter goes on if its nest still holds a hen; with none at all, no burst.
    bool otherWithHen = false;
    for (int g = 1; g <= 4; ++g) otherWithHen = otherWithHen || (g != gutter && HasHen(g));
    const bool currentWithHen = gutter >= 1 && gutter <= 4 && HasHen(gutter);
    if (!otherWithHen && !currentWithHen) return;
    burstLeft = pf::random_int(burstMin, burstMax);
    if (otherWithHen) {
      int g;
      do {
        g = pf::random_int(1, 4);
        if (!HasHen(g)) g = gutter;
      } while (g == gutter);
      gutter = g;
    }
  }
  if (burstLeft > 0) {
    const int kind = PickKind(gutter);
    lastEggTime = pf::elapsed_millis();
    gutters->Spawn(gutter, kind);
    burstLeft -= 1;
  }
}

int TEggSpawner::PickKind(int gutter) {
  if (mode != PlayMode::kCareer) return DrawKind(classicLevels->KindSequence());
  const int nest = NestOf(gutter);
  int index = kRegularHenSequence;
  if (catcher->regularHenFlags[nest] != 1) index = kSequenceOfSize[HenSizeOf(catcher->henIds[nest])];
  const pf::Text s = baseSequences[index] + grainString + cloverString;
  int kind = DrawKind(s);
  if (kind == 11 && careerProgress->speedStep == 2) kind = 1;
  if (kind == 12 && careerProgress->speedStep == 0) kind = 1;
  return kind;
}
