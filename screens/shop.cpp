/*
 * Runs a shop visit. TShop keeps the sixteen items copied from kItemTable and eight shelves at
 * fixed places. Run fills the shelves from a saved list of item numbers or with a new random
 * assortment, then loops on HandleInput and Draw until the next button, Escape or the menu button
 * ends the visit. A purchase takes the shelf's price from score->money and writes the item's
 * effect into the catcher, the lives or the nests' hen ids and flags. LoadImages must have run
 * before Run, since PackPairs and Draw measure and draw the item images.
 */
#include "screens/shop.h"

#include <algorithm>
#include "common/close_request.h"
#include "common/cursor.h"
#include "common/fonts.h"
#include "common/menu_button.h"
#include "common/options_file.h"
#include "common/text_drawing.h"
#include "game/career_progress.h"
#include "game/catcher.h"
#include "game/lives.h"
#include "game/score.h"
#include "platform/font.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "platform/runtime.h"
#include "platform/timebase.h"

TShop* shop = nullptr;

namespace {

const pf::Text kHensHelp =
    u" Hens help you beat experts' goal and are necessary to complete higher levels.";

struct ItemRow {
  const char16_t* name;
  const char16_t* imageFile;
  const char16_t* imageCFile;
  int price;
  pf::Text description;
};
// The shop's sixteen items, by ShopItem.
const ItemRow kItemTable[TShop::kItems] = {
    {u"Extra time!",          u"budzik.png",      u"budzik-c.png",      1000,
     u"Gives you 45 extra seconds, so you can collect more eggs."},
    {u"Cookies",              u"ciastka.png",     u"ciastka-c.png",     2000,
     u"Delicious cookies for extra strength. This will let you move faster. Lasts one level."},
    {u"Extra life!",          u"jajo.png",        u"jajo-c.png",        15000,
     u"Extra life so you can play longer."},
    {u"Lucky Clover",         u"koniczyna.png",   u"koniczyna-c.png",   900,
     u"Get clover and see all the luck that can happen to you. Your hens will more likely give you better "
     u"eggs. Lasts one level."},
    {u"Small Dumb-bells",     u"hantla-1.png",    u"hantla-1c.png",     5000,
     u"Dumb-bells are very good for training strength. The stronger you are the faster you move. Lasts forever!"},
    {u"Average Dumb-bells",   u"hantla-2.png",    u"hantla-2c.png",     10000,
     u"Even more power for your muscles. Buy them and be faster."},
    {u"Big Dumb-bells",       u"hantla-3.png",    u"hantla-3c.png",     15000,
     u"The best training tools for everyone. Become faster. Become speed master."},
    {u"Big Brown Hen ",       u"kura-braz-3.png", u"kura-braz-3c.png",  9000,
     u"Biggest brown hen you can get. Champion hen from Bestville." + kHensHelp},
    {u"Average Brown Hen",    u"kura-braz-2.png", u"kura-braz-2c.png",  4000,
     u"Bigger hen - better eggs. Bigger eggs, better scores." + kHensHelp},
    {u"Small Brown chicken",  u"kura-braz-1.png", u"kura-braz-1c.png",  1500,
     u"Brown hen - better than regular one. It will let you improve your score." + kHensHelp},
    {u"Big White Hen",        u"kura-jasna-3.png", u"kura-jasna-3c.png", 9000,
     u"Big, bigger, biggest. Even more eggs than you can expect." + kHensHelp},
    {u"Medium White Hen",     u"kura-jasna-2.png", u"kura-jasna-2c.png", 4500,
     u"Medium White hen. One of Eggville's best hens." + kHensHelp},
    {u"Small White Chicken",  u"kura-jasna-1.png", u"kura-jasna-1c.png", 1500,
     u"White hen. Cheap, not very good, but better than regular." + kHensHelp},
    {u"Grain",                u"pasza-1g.png",    u"pasza-1gc.png",     1000,
     u"Grain for hens will give your hens more energy to produce better eggs. Good enough for one level."},
    {u"SuperGrain",           u"pasza-2g.png",    u"pasza-2gc.png",     2000,
     u"Improved grain for hens will give your hens more energy to produce better eggs. Good enough for one "
     u"level."},
    {u"Farmers Secret Grain", u"pasza-3g.png",    u"pasza-3gc.png",     3000,
     u"Farmers secret grain for hens. The best food for your hens. Good enough for one level."},
};

// Where each shelf's item stands (bottom-left corner); two boards of two pairs each.
struct ShelfPlace {
  int x, y;
};
// y is the item's bottom edge, because LoadImages puts each item's handle at its bottom-left
// corner; PackPairs may move the second x of a pair.
const ShelfPlace kShelfPlaces[TShop::kShelves] = {
    {205, 199}, {260, 199}, {400, 199}, {445, 199},   // upper board
    {205, 280}, {260, 280}, {405, 280}, {445, 280},   // lower board
};

// The shop's hen items of each side (nests 0 and 1 brown, 2 and 3 white) by size.
const int kBrownHens[3] = {kBigBrownHen, kAverageBrownHen, kSmallBrownHen};
// Indexed by hen size, as the uses hens[kSmallHen] and hens[size] below do.
const int kWhiteHens[3] = {kBigWhiteHen, kAverageWhiteHen, kSmallWhiteHen};

// A nest's grade: 1 big, 2 average, 3 small, 4 a regular hen (the higher, the weaker).
int NestGrade(int nest) {
  if (catcher->regularHenFlags[nest]) return 4;
  return HenSizeOf(catcher->henIds[nest]) + 1;
}

// The size of the nest's own hen, -1 when the nest holds a regular hen or an id that is
// not one of its own.
int HenSizeIn(int nest) {
  if (catcher->regularHenFlags[nest]) return -1;
  for (int size = kBigHen; size <= kSmallHen; ++size) {
    // Only the id that NestHenId gives this nest counts; a hen id belonging to another nest gives
    // -1.
    if (catcher->henIds[nest] == NestHenId(nest, size)) return size;
  }
  return -1;
}

// The next shop button: its picture's place and a fixed box that answers the mouse.
constexpr int kNextRight = 790;
constexpr int kNextTop = 550;
constexpr int kNextBoxLeft = 675;
constexpr int kNextBoxBottom = 582;
constexpr int kNextHoverId = -2;

constexpr int kHintDay = 3;             // the day whose visit explains the shop
// The day-3 hint shows for the first 60 seconds after Run sets enterTime, and only while no item
// is hovered.
constexpr int kHintMillis = 60000;
constexpr int kEffectsLeft = 90;
constexpr int kEffectsBottom = 100;
constexpr double kEffectIconScale = 0.6;

// A saved shelf entry: the item number as plain decimal digits, 0 to 15; -1 otherwise.
int SavedItem(const pf::Text& entry) {
  // For example "7" gives 7 and "15" gives 15, while "16", "007", "-1" and an empty entry all give
  // -1. The size check allows at most two characters, and the digit check refuses a sign.
  if (entry.empty() || entry.size() > 2) return -1;
  int value = 0;
  for (char16_t c : entry) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value < TShop::kItems ? value : -1;
}

}  // namespace

TShop::TShop() {
  ReadTable();
  // Loaded before the graphics are open, so with the flags of that time.
  effectsFrame = pf::load_image(u"gfx/sklep/ramka.png", pf::IMG_AUTO);
  // A bottom-left handle lets DrawEffects place each frame by its bottom edge at kEffectsBottom.
  pf::set_image_handle(effectsFrame, 0, pf::image_height(effectsFrame));
  henBought = 0;
}

void TShop::ReadTable() {
  for (int i = 0; i < kItems; ++i) {
    const ItemRow& row = kItemTable[i];
    items[i].name = row.name;
    items[i].imageFile = row.imageFile;
    items[i].imageCFile = row.imageCFile;
    items[i].price = row.price;
    items[i].description = row.description;
  }
  for (int s = 0; s < kShelves; ++s) {
    shelves[s] = TPozycjaPolki{};
    shelves[s].x = kShelfPlaces[s].x;
    shelves[s].y = kShelfPlaces[s].y;
  }
}

void TShop::LoadImages() {
  background = LoadTiledBackground(u"gfx/backgrounds/", u"sklep", u"jpg", 0);
  descriptionFrame = pf::load_image(u"gfx/3kubki/ramka.png", pf::IMG_AUTO);
  nextImage = pf::load_image(u"gfx/inne/nextlevel2.png", pf::IMG_AUTO);
  for (TTowar& item : items) {
    item.image = pf::load_image(u"gfx/sklep/" + item.imageFile, pf::IMG_AUTO);
    // The bottom-left handle makes a shelf's (x, y) the item's lower-left corner, and the hover
    // test in HandleInput measures upward from it.
    pf::set_image_handle(item.image, 0, pf::image_height(item.image));
    item.imageC = pf::load_image(u"gfx/sklep/" + item.imageCFile, pf::IMG_AUTO);
    pf::set_image_handle(item.imageC, 0, pf::image_height(item.imageC));
  }
}

void TShop::ClearShelves(int index) {
  // -1 empties every shelf, and any other index outside 0 to 7 changes nothing; only the occupied
  // flag is cleared.
  if (index == -1) {
    for (TPozycjaPolki& shelf : shelves) shelf.occupied = 0;
  } else if (index >= 0 && index < kShelves) {
    shelves[index].occupied = 0;
  }
}

int TShop::PickFreeShelf() {
  bool anyFree = false;
  for (const TPozycjaPolki& shelf : shelves) anyFree = anyFree || !shelf.occupied;
  // The check comes first because the random retry below would never end with every shelf taken.
  // Otherwise shelf numbers are drawn until a free one comes up, and that shelf is claimed.
  if (!anyFree) return -1;
  int s;
  do {
    s = pf::random_int(0, kShelves - 1);
  } while (shelves[s].occupied);
  shelves[s].occupied = 1;
  return s;
}

void TShop::PlaceItem(int item) {
  if (item < 0 || item >= kItems) return;
  const int s = PickFreeShelf();
  if (s < 0) return;
  TPozycjaPolki& shelf = shelves[s];
  shelf.item = item;
  shelf.price = items[item].price;
  shelf.hovered = 0;
  if (item == kLuckyClover) {
    // The clover's strength is drawn here and kept on the shop for Buy, and the price rises with
    // it: level 2 with a roll of 250 gives 900 + 500 = 1400. The clover is placed at most once per
    // visit, so one stored level is enough.
    cloverLevel = pf::random_int(1, 3);
    shelf.price += cloverLevel * pf::random_int(100, 300);
  }
}

int TShop::CanImproveANest() const {
  for (int nest = 0; nest < 4; ++nest) {
    if (NestGrade(nest) > 1) return 1;
  }
  return 0;
}

int TShop::PickHenItem() {
  // The side with more regular hens gets the hen. A tie is broken by chance, except when neither
  // side has any; then the side with the larger grade sum wins. For example, brown grades 2 and 3
  // (sum 5) against white 1 and 1 (sum 2) choose brown.
  const int brown = catcher->regularHenFlags[0] + catcher->regularHenFlags[1];
  const int white = catcher->regularHenFlags[2] + catcher->regularHenFlags[3];
  bool whiteSide;
  if (white != brown) {
    whiteSide = white > brown;
  } else {
    whiteSide = pf::random_int(1, 2) == 2;
    if (white == 0) {
      // No regular hen left: the side whose hens are smaller.
      const int brownGrade = NestGrade(0) + NestGrade(1);
      const int whiteGrade = NestGrade(2) + NestGrade(3);
      if (brownGrade != whiteGrade) whiteSide = whiteGrade > brownGrade;
      else whiteSide = pf::random_int(1, 2) == 2;
    }
  }
  const int first = whiteSide ? 2 : 0;
  const int* hens = whiteSide ? kWhiteHens : kBrownHens;
  // The offered size is one step above the side's weakest hen: small while a regular hen remains,
  // average once a small hen is there, and big otherwise.
  if (catcher->regularHenFlags[first] || catcher->regularHenFlags[first + 1]) return hens[kSmallHen];
  if (HenSizeOf(catcher->henIds[first]) == kSmallHen || HenSizeOf(catcher->henIds[first + 1]) == kSmallHen) {
    return hens[kAverageHen];
  }
  return hens[kBigHen];
}

void TShop::BuyHen(int item) {
  if (item < kBigBrownHen || item > kSmallWhiteHen) return;
  henBought = 1;
  // kAverageWhiteHen stands four items past kBigBrownHen in kItemTable, so 4 % 3 gives 1, the
  // second size in the side's run, and first is 2.
  const int bought = (item - kBigBrownHen) % 3;   // each side's items run big, average, small
  const int first = item >= kBigWhiteHen ? 2 : 0;
  // The weaker nest of the side; a tie goes to the second.
  const int nest = NestGrade(first) > NestGrade(first + 1) ? first : first + 1;
  const HenSize held = HenSizeOf(catcher->henIds[nest]);
  const bool regular = catcher->regularHenFlags[nest] != 0;
  int size = -1;
  // A hen only replaces the one a single step below it: small onto a regular hen, average onto
  // small, and big onto small or average. Any other case leaves the nest unchanged, though
  // henBought is already set.
  if (bought == kSmallHen && regular) size = kSmallHen;
  else if (bought == kAverageHen && held == kSmallHen) size = kAverageHen;
  else if (bought == kBigHen && (held == kSmallHen || held == kAverageHen)) size = kBigHen;
  if (size < 0) return;
  catcher->henIds[nest] = NestHenId(nest, size);
  catcher->regularHenFlags[nest] = 0;
}

void TShop::NewAssortment() {
  bool used[kItems] = {};
  // placeOnce refuses an item already used in this assortment, so no item stands on two shelves.
  auto placeOnce = [&](int item) {
    if (used[item]) return false;
    PlaceItem(item);
    used[item] = true;
    return true;
  };
  // One to three of the day's boosts and the extra life.
  for (int n = pf::random_int(1, 3); n > 0;) {
    // A pick that was already used is drawn again until n different items are placed; the range
    // holds four items, so up to three always can be.
    if (placeOnce(pf::random_int(kExtraTime, kLuckyClover))) n -= 1;
  }
  // One or two dumb-bells.
  for (int n = pf::random_int(1, 2); n > 0;) {
    if (placeOnce(pf::random_int(kSmallDumbBells, kBigDumbBells))) n -= 1;
  }
  // One or two hens (a repeated pick is not replaced); none when every nest already
  // holds a big hen, since buying one would change nothing.
  if (CanImproveANest()) {
    // Here n counts down even when placeOnce refuses, so a repeated hen pick leaves one hen fewer.
    // At most 3 + 2 + 2 + 1 = 8 items are placed, one per shelf.
    for (int n = pf::random_int(1, 2); n > 0; --n) placeOnce(PickHenItem());
  }
  // One grain.
  while (!placeOnce(pf::random_int(kGrain, kSecretGrain))) {
  }
}

void TShop::PackPairs() {
  for (int s = 0; s < kShelves; s += 2) {
    TPozycjaPolki& first = shelves[s];
    TPozycjaPolki& second = shelves[s + 1];
    // Shelves 0-1, 2-3, 4-5 and 6-7 form pairs. When both hold an item, the second stands right
    // after the first's image: a first at 205 with a 60 px image puts the second at 265.
    if (first.occupied && second.occupied) second.x = first.x + pf::image_width(items[first.item].image);
  }
}

void TShop::HandleInput() {
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  menuButton->Update();

  // The box that answers the mouse is fixed at x 675 to 790 and y 550 to 582, whatever the
  // picture's size.
  if (mx > kNextBoxLeft && my > kNextTop && mx < kNextRight && my < kNextBoxBottom) {
    nextHovered = 1;
    cursor->Hover(kNextHoverId, 0);
    // The next button takes the click first, so it never also buys.
    if (pf::mouse_hit(1)) leave = 1;
  } else {
    // The cursor's hover record is cleared only when it belongs to this target, so a shelf's
    // record is left alone.
    if (cursor->lastHoverId == kNextHoverId) cursor->lastHoverId = kNoHover;
    nextHovered = 0;
  }

  hoveredItem = -1;
  for (int s = 0; s < kShelves; ++s) {
    TPozycjaPolki& shelf = shelves[s];
    if (!shelf.occupied) continue;
    const pf::ImageRef& image = items[shelf.item].image;
    if (mx > shelf.x && mx < shelf.x + pf::image_width(image) && my < shelf.y &&
        my > shelf.y - pf::image_height(image)) {
      shelf.hovered = 1;
      hoveredItem = shelf.item;
      hoveredShelf = s;
      cursor->Hover(s, 0);
    } else {
      if (cursor->lastHoverId == s) cursor->lastHoverId = kNoHover;
      shelf.hovered = 0;
    }
  }

  // mouse_hit is read first, so a click is used up even when no item is hovered; a click the next
  // button already took reads 0 here.
  if (pf::mouse_hit(1) && hoveredItem >= 0) Buy();
}

void TShop::Buy() {
  for (TPozycjaPolki& shelf : shelves) {
    // Every shelf holding the hovered item is tried, but each visit holds an item at most once, so
    // a click buys at most one. A price equal to the money is affordable.
    if (!shelf.occupied || shelf.item != hoveredItem || shelf.price > score->money) continue;
    // No life beyond the most a saved career keeps: the item stays on its shelf.
    if (shelf.item == kExtraLife && lives->lives >= kMostLives) continue;
    shelf.occupied = 0;
    score->money -= shelf.price;
    switch (shelf.item) {
      // Extra time and cookies set fixed amounts rather than adding to them. Dumb-bells keep the
      // larger factor, so a smaller set never lowers it. Grain sets level 1, 2 or 3 according to
      // the grain bought.
      case kExtraTime: catcher->extraSeconds = kExtraTimeSeconds; break;
      case kCookies: catcher->cookiesBonus = kCookiesBonus; break;
      case kExtraLife: lives->AddLife(); break;
      case kLuckyClover: catcher->cloverLevel = cloverLevel; break;
      case kSmallDumbBells:
      case kAverageDumbBells:
      case kBigDumbBells:
        catcher->dumbBellFactor = std::max(catcher->dumbBellFactor, kDumbBellFactors[shelf.item - kSmallDumbBells]);
        break;
      case kGrain:
      case kSuperGrain:
      case kSecretGrain: catcher->grainLevel = shelf.item - kGrain + 1; break;
      default: BuyHen(shelf.item); break;
    }
  }
}

void TShop::Draw() {
  pf::set_blend(pf::BLEND_SOLID);
  pf::set_alpha(1);
  pf::set_transform(0, 1, 1);
  pf::set_color(255, 255, 255);
  DrawTiledBackground(background, 0, 0);
  pf::set_blend(pf::BLEND_ALPHA);

  for (const TPozycjaPolki& shelf : shelves) {
    if (!shelf.occupied) continue;
    pf::set_color(255, 255, 255);
    pf::draw_image(items[shelf.item].imageC, shelf.x, shelf.y, 0);
    if (shelf.hovered) pf::set_color(200, 200, 200);
    pf::draw_image(items[shelf.item].image, shelf.x, shelf.y, 0);
  }

  pf::set_color(255, 255, 255);
  pf::set_alpha(nextHovered ? 1.0 : 0.6);
  pf::draw_image(nextImage, kNextRight - pf::image_width(nextImage), kNextTop, 0);
  menuButton->Draw();
  pf::set_alpha(1);

  if (hoveredItem >= 0) {
    pf::set_scale(0.85, 1);
    pf::draw_image(descriptionFrame, 188, 355, 0);
    pf::set_scale(1, 1);
    pf::set_image_font(font16);
    const TTowar& item = items[hoveredItem];
    pf::set_color(0, 0, 0);
    pf::draw_text(item.name, 209, 391);
    pf::set_color(255, 255, 255);
    pf::draw_text(item.name, 208, 390);
    // The price comes from the shelf, not the table, so the clover shows its raised price.
    const pf::Text price = u"$" + pf::int_to_text(shelves[hoveredShelf].price);
    const int w = pf::text_width(price);
    pf::set_color(0, 0, 0);
    // Each text is drawn black one pixel down and to the right, then white on top, as a shadow.
    pf::draw_text(price, 601 - w, 391);
    pf::set_color(255, 255, 255);
    pf::draw_text(price, 600 - w, 390);
    DrawWrappedText(item.description, font14, 208, 414, 400, 0);
  } else if (careerProgress->day == kHintDay && enterTime + kHintMillis > pf::elapsed_millis()) {
    pf::set_scale(0.85, 1);
    pf::draw_image(descriptionFrame, 188, 355, 0);
    pf::set_scale(1, 1);
    DrawWrappedText(u"Items you buy in the store can help you defeat expert challenges and complete further "
                    u"competitions.",
                    font14, 208, 414, 400, 0);
  }

  score->DrawScore(1);
  DrawEffects();
}

void TShop::DrawEffects() {
  int x = kEffectsLeft;
  // Each frame stands 10 px less than its width to the right of the last, so neighbouring frames
  // overlap by 10 px.
  const int step = pf::image_width(effectsFrame) - 10;
  auto icon = [&](int item, int dx, int y) {
    pf::set_blend(pf::BLEND_ALPHA);
    pf::set_alpha(1);
    pf::set_color(255, 255, 255);
    pf::set_scale(1, 1);
    // The frame is drawn at full scale at (x, kEffectsBottom) by its bottom-left handle. The icon
    // inside is drawn at 0.6 scale, offset by dx, at its own y.
    pf::draw_image(effectsFrame, x, kEffectsBottom, 0);
    pf::set_scale(kEffectIconScale, kEffectIconScale);
    pf::draw_image(items[item].imageC, x + dx, y, 0);
    pf::draw_image(items[item].image, x + dx, y, 0);
    pf::set_scale(1, 1);
    x += step;
  };

  // Only the three factors the shop sells show (0, none bought, shows nothing).
  const int dumbBellDx[3] = {15, 8, 8};
  for (int k = 0; k < 3; ++k) {
    // An icon shows only for an exact match with one of the three factors.
    if (catcher->dumbBellFactor == kDumbBellFactors[k]) icon(kSmallDumbBells + k, dumbBellDx[k], 80);
  }
  const int grainY[3] = {80, 82, 85};
  if (catcher->grainLevel >= 1 && catcher->grainLevel <= 3) {
    icon(kGrain + catcher->grainLevel - 1, 20, grainY[catcher->grainLevel - 1]);
  }
  if (catcher->extraSeconds > 0) icon(kExtraTime, 20, 80);
  if (catcher->cookiesBonus > 0) icon(kCookies, 10, 80);
  if (catcher->cloverLevel > 0) icon(kLuckyClover, 20, 80);
  // The hens bought, nest by nest; the big hens stand a little lower.
  const int henY[3] = {83, 80, 80};
  for (int nest = 0; nest < 4; ++nest) {
    const int size = HenSizeIn(nest);
    if (size < 0) continue;
    const int* hens = nest < 2 ? kBrownHens : kWhiteHens;
    icon(hens[size], 15, henY[size]);
  }
}

int TShop::Run(const std::shared_ptr<pf::List<pf::Text>>& saved) {
  // Loaded once: the visit comes back many times in a career.
  if (!music) music = pf::load_sound(u"sfx/inne/sklep.ogg", true);
  musicChannelOfShop = pf::play_sound(music);
  pf::set_channel_volume(musicChannelOfShop, 0.6f * musicVol);

  leave = 0;
  ClearShelves(-1);
  // A saved list restores the shelves of an earlier visit; without one, a new assortment is drawn.
  if (saved) {
    // The game writes at most eight different item numbers; anything else in the file
    // is skipped, and placing stops once every shelf is taken.
    bool placed[kItems] = {};
    int count = 0;
    for (const pf::Text& entry : *saved) {
      const int item = SavedItem(entry);
      if (item < 0 || placed[item] || count == kShelves) continue;
      placed[item] = true;
      PlaceItem(item);
      count += 1;
    }
  } else {
    NewAssortment();
  }

  PackPairs();
  menuButton->Place(0);
  score->pulseYScale = 1;
  score->pulseAlpha = 1;
  enterTime = pf::elapsed_millis();
  pf::move_mouse(400, 550);

  for (;;) {
    HandleInput();
    Draw();
    score->DrawMoney();
    cursor->Draw(1, 1);
    EndOnCloseRequest();
    pf::flip_frame(-1);
    // menuButton->clicked is not reset here, so the caller can still tell the menu button from
    // Escape or the next button. The result is always 0.
    if (pf::key_hit(pf::VK_ESCAPE) || leave || menuButton->clicked) {
      score->pulseAlpha = 0.8f;
      pf::stop_channel(musicChannelOfShop);
      return 0;
    }
  }
}
