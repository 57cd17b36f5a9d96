// The players panel on the start screen: the speech bubble with the current player's
// name, and behind its "change player" spot the list of players with a name entry for
// new and renamed players and a question before a delete.
#pragma once
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/text.h"
#include "screens/label_button.h"

class TPlayerProfile;

// What the panel shows.
constexpr int kPanelClosed = 1;           // the speech bubble only
constexpr int kPanelList = 2;             // the list of players
constexpr int kPanelNewName = 3;          // the name entry for a new player
constexpr int kPanelRename = 4;           // the name entry for renaming the chosen player
constexpr int kPanelDeleteQuestion = 5;   // "delete?" before a player is deleted

class TPlayersPanel {
 public:
  explicit TPlayersPanel(TPlayerProfile* profile);
  virtual ~TPlayersPanel();
  virtual void Draw();
  // 1 while busy (the panel only draws then), else 0.
  virtual int Update();
  virtual void UpdateClosed();
  virtual void UpdateDeleteQuestion();
  virtual void UpdateList();
  virtual void UpdateNameEntry();

  pf::ImageRef bubbleImage;
  int bubbleX = 550;
  int bubbleY = 170;
  pf::ImageRef changePlayerImage;
  pf::ImageRef rowImage;
  int listX = 280;
  int listY = 130;
  int rowGap = 0;
  int rowHeight = 0;
  int rowWidth = 0;
  int popupX = 280;
  int popupY = 250;
  pf::ImageRef buttonImage;
  pf::ImageRef buttonHoverImage;
  pf::ImageRef wideButtonImage;
  pf::ImageRef wideButtonHoverImage;
  int clickLatch = 0;
  int state = kPanelClosed;
  int duplicateName = 0;
  pf::Text selectedName;
  pf::Text typedName;
  pf::FontRef font;
  TPlayerProfile* profile;
  LabelButton* buttons[7] = {};
  int busy = 0;
  int iconHover = 0;

 private:
  void Confirm();
  void LoadPlayer(const pf::Text& name);
  void CloseToStartMenu();
  void CheckDuplicate();
  int Clicked(int button);
  void DrawOutlined(const pf::Text& text, int x, int y, int r, int g, int b) const;
  void DrawCentred(const pf::Text& text, int centreX, int y, int r, int g, int b) const;
};

extern TPlayersPanel* playersPanel;
