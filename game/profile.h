// The current player's record and the players' files: one scrambled file per player,
// "profil<N>.dat" (N 1 to 10) in the data folder.
#pragma once
#include <memory>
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
  // Sends the saved game of a mode (1 classic, 2 career) to a score server. The check
  // addend is the server's secret: it is taken from ZELVORA_SCORE_ADDEND, and without it
  // nothing is sent.
  virtual void SubmitScore(const pf::Text& server, int mode);

  int playerLoaded = 0;
  pf::Text folder;
  int profileLimit = 10;
  pf::Text nazwaGracza;
  pf::Text fileName;
  int klasycznyPoziom = 0;
  int klasycznyIloscPunktow = 0;
  int klasycznyIloscPunktowMax = 0;
  int klasycznyEtap = 0;
  int klasycznyCzas = 0;
  int klasycznyIloscZyc = 0;
  int karieraPoziom = 0;
  int karieraIloscPunktow = 0;
  int karieraIloscPunktowMax = 0;
  int karieraEtap = 0;
  int karieraCzas = 0;
  int karieraIloscZyc = 0;
  int karieraOstatniPodetap = 0;
  int karieraIloscZycNaStarcie = 0;
  int kury[4] = {};
  int kuryP[4] = {};
  int extraTime = 0;
  float wspomaganie = 0;
  int szczescie = 0;
  float sila = 0;
  int pasza = 0;
  std::shared_ptr<pf::List<pf::Text>> zawartoscKurnika;
  int iloscOdznak = 0;
  int kurnikLocalPoints = 0;
  int kasa = 0;
  pf::Text wersjaGry;
  pf::Text dataZapisu;
  // Empty (never null) until the first ListPlayerNames, so readers need no check.
  std::shared_ptr<pf::List<pf::Text>> playerNames;
  int mgPunktowMax = 0;
  int instrukcja = 0;

 private:
  // Every saved field as a new player has it (the name, file, item list and standings
  // excepted).
  void TakeNewPlayerValues();
  void ValidateLoadedValues();
};

extern TPlayerProfile* profile;
