/*
 * Lists the career's saved values as rows that each pair a profile field with its live counterpart
 * on the score, career progress, lives, catcher or hit-the-target object, together with the range
 * loading applies. Rows are visited in array order by every walk over the table, so saving and
 * resuming handle them in the same order.
 */
#include "modes/career_fields.h"

#include "game/career_progress.h"
#include "game/catcher.h"
#include "game/lives.h"
#include "game/profile.h"
#include "game/score.h"
#include "minigames/hit_the_target.h"

namespace {

using P = TPlayerProfile;

// The lambdas capture nothing, so each converts to the plain function pointer that
// TCareerField::pair holds. The live objects are reached only when a walk calls pair, not when the
// table is built. Both references in a row must have one type, because TSavedPair deduces a single
// T from them; a mismatch does not compile. Each of the four nests has its own rows, and its hen
// row takes NestHenRange of that nest.
const TCareerField kCareerFields[] = {
    {"total",          [](P& p) { return TSavedPair(p.karieraIloscPunktow, score->total); },                 kPointsRange},
    {"day",            [](P& p) { return TSavedPair(p.karieraEtap, careerProgress->day); },                  kCareerDayRange},
    {"difficulty row", [](P& p) { return TSavedPair(p.karieraPoziom, careerProgress->row); },                kCareerRowRange},
    {"lives",          [](P& p) { return TSavedPair(p.karieraIloscZyc, lives->lives); },                     kLivesRange},
    {"nest 0 regular", [](P& p) { return TSavedPair(p.kuryP[0], catcher->regularHenFlags[0]); },             kFlagRange},
    {"nest 1 regular", [](P& p) { return TSavedPair(p.kuryP[1], catcher->regularHenFlags[1]); },             kFlagRange},
    {"nest 2 regular", [](P& p) { return TSavedPair(p.kuryP[2], catcher->regularHenFlags[2]); },             kFlagRange},
    {"nest 3 regular", [](P& p) { return TSavedPair(p.kuryP[3], catcher->regularHenFlags[3]); },             kFlagRange},
    {"nest 0 hen",     [](P& p) { return TSavedPair(p.kury[0], catcher->henIds[0]); },                       NestHenRange(0)},
    {"nest 1 hen",     [](P& p) { return TSavedPair(p.kury[1], catcher->henIds[1]); },                       NestHenRange(1)},
    {"nest 2 hen",     [](P& p) { return TSavedPair(p.kury[2], catcher->henIds[2]); },                       NestHenRange(2)},
    {"nest 3 hen",     [](P& p) { return TSavedPair(p.kury[3], catcher->henIds[3]); },                       NestHenRange(3)},
    {"clover",         [](P& p) { return TSavedPair(p.szczescie, catcher->cloverLevel); },                   kBoostLevelRange},
    {"cookies",        [](P& p) { return TSavedPair(p.wspomaganie, catcher->cookiesBonus); },                kCookiesRange},
    {"grain",          [](P& p) { return TSavedPair(p.pasza, catcher->grainLevel); },                        kBoostLevelRange},
    {"extra time",     [](P& p) { return TSavedPair(p.extraTime, catcher->extraSeconds); },                  kExtraTimeRange},
    {"dumb-bells",     [](P& p) { return TSavedPair(p.sila, catcher->dumbBellFactor); },                     kDumbBellRange},
    {"badges",         [](P& p) { return TSavedPair(p.iloscOdznak, hitTheTarget->zezezUruBadges); },         kBadgesRange},
    {"money",          [](P& p) { return TSavedPair(p.kasa, score->money); },                                kPointsRange},
};

}  // namespace

// The span views the static array, so it stays valid for the whole run, and its length follows the
// rows without a separate count.
std::span<const TCareerField> CareerFields() { return kCareerFields; }
