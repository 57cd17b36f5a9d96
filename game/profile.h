// The current player's record and the players' files: one scrambled file per player,
// "profil<N>.dat" (N 1 to 10) in the data folder.
#pragma once
#include <memory>
#include "game/difficulty.h"
#include "game/high_scores.h"
#include "platform/list.h"
#include "platform/text.h"

class TPlayerProfile {
 public:
  explicit TPlayerProfile(const pf::Text& folder);
  virtual ~TPlayerProfile() = default;

  // 1 when a new player of that name became current (nothing is written until
  // SaveProfile); 0 when all ten files are taken or the name is already stored.
  virtual int NewPlayer(const pf::Text& name);
  virtual int LoadProfile(const pf::Text& name);
  // 1 written; 0 when no player is loaded or the file could not be written (reported on
  // standard error). The old file stays whole until the new one has replaced it.
  virtual int SaveProfile();
  virtual pf::Text FindProfileFile(const pf::Text& name);
  virtual pf::Text FreeProfileFileName();
  virtual void ListPlayerNames();
  virtual void DeleteProfile(const pf::Text& name);
  virtual int RenameProfile(const pf::Text& oldName, const pf::Text& newName);
  // Sends the saved game of a mode (that of its high-score table) to a score server. The
  // check addend is the server's secret: it is taken from ZELVORA_SCORE_ADDEND, and
  // without it nothing is sent.
  virtual void SubmitScore(const pf::Text& server, ScoreTableKind mode);
  // 1 when the profile holds a career that can be continued: lives 0 to 99, and the day,
  // difficulty row, resuming step and each nest's hen within their ranges (beside their
  // keys in profile.cpp). Loading drops a career whose day, row or step lies outside, and
  // keeps an empty nest, which no career has; every other number of a loaded career is
  // already held to its range.
  int HasSavedCareer() const;
  // 1 when the profile holds a classic game that can be continued: lives 0 to 99, and the
  // level and difficulty row within their ranges (beside their keys in profile.cpp).
  int HasSavedClassicGame() const;

  // The fields keep the names of the keys that store them in the player's file (the
  // README's glossary translates the words). "Saved game": the game the start menu
  // offers to continue.
  int playerLoaded = 0;              // 1 once a player was created or loaded
  pf::Text folder;                   // "data/"
  int profileLimit = 10;             // the highest profile file number
  pf::Text nazwaGracza;              // player's name
  pf::Text fileName;                 // the player's file in the folder: "profil<N>.dat"
  DifficultyRow klasycznyPoziom = DifficultyRow::kEasy;   // classic difficulty row of the saved game
  int klasycznyIloscPunktow = 0;     // classic total score of the saved game
  int klasycznyIloscPunktowMax = 0;  // classic best total
  int klasycznyEtap = 0;             // classic level (0 to 19) of the saved game
  int klasycznyCzas = 0;             // classic time: stored and loaded, set by no play code
  int klasycznyIloscZyc = 0;         // classic lives of the saved game; -1 none is saved
  DifficultyRow karieraPoziom = DifficultyRow::kEasy;     // career difficulty row
  int karieraIloscPunktow = 0;       // career total score
  int karieraIloscPunktowMax = 0;    // career best total: stored, loaded and submitted only
  int karieraEtap = 0;               // career day (0 to 41)
  int karieraCzas = 0;               // career time: seconds left on the clock at the last checkpoint
  int karieraIloscZyc = 0;           // career lives; -1 no career is saved
  int karieraOstatniPodetap = 0;     // career last sub-step: where in the day the saved career resumes
  int karieraIloscZycNaStarcie = 0;  // career lives at the start of the current day
  int kury[4] = {};                  // hens: the hen in each of the four nests (the catcher's hen ids)
  int kuryP[4] = {};                 // hens, plain: 1 where the nest holds a regular starting hen
  int extraTime = 0;                 // extra seconds bought in the shop
  float wspomaganie = 0;             // support: the cookies' speed bonus bought in the shop
  int szczescie = 0;                 // luck: the lucky clover's level bought in the shop
  float sila = 0;                    // strength: the dumb-bells' speed factor bought in the shop
  int pasza = 0;                     // feed: the grain's level bought in the shop
  std::shared_ptr<pf::List<pf::Text>> zawartoscKurnika;   // henhouse contents: the bought items' numbers
  int iloscOdznak = 0;               // number of badges won in "Hit the target"
  int kurnikLocalPoints = 0;         // henhouse level score at the last career checkpoint
  int kasa = 0;                      // cash: the career's money
  pf::Text wersjaGry;                // game version read from the file ("1")
  pf::Text dataZapisu;               // save date read from the file
  // Empty (never null) until the first ListPlayerNames, so readers need no check.
  std::shared_ptr<pf::List<pf::Text>> playerNames;
  int mgPunktowMax = 0;              // the gun game's best score for this player
  int instrukcja = 0;                // instructions: 1 shows the instructions before career day 0

 private:
  // Every saved field as a new player has it (the name, file, item list and standings
  // excepted).
  void TakeNewPlayerValues();
  // Holds every number to the range of its field (beside the field's key in profile.cpp).
  void ValidateLoadedValues();
};

extern TPlayerProfile* profile;
