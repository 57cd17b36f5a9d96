#include "screens/players_panel.h"

#include "common/fonts.h"
#include "common/text_drawing.h"
#include "game/last_player_file.h"
#include "game/profile.h"
#include "game/session_flags.h"
#include "platform/input.h"
#include "platform/maths.h"
#include "screens/start_menu.h"

TPlayersPanel* playersPanel = nullptr;

namespace {

constexpr int kMaxPlayers = 10;
constexpr int kMaxNameLength = 10;

enum ButtonIndex { kListCancel, kNewPlayer, kLoad, kRename, kDelete, kEntryCancel, kEntryOk };

bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

TPlayersPanel::TPlayersPanel(TPlayerProfile* profile) : profile(profile) {
  bubbleImage = pf::load_image(u"gfx/start/dymek.png", pf::IMG_MASKED);
  changePlayerImage = pf::load_image(u"gfx/start/changeplayer.png", pf::IMG_MASKED);
  rowImage = pf::load_image(u"gfx/start/gracz_tlo.png", pf::IMG_MASKED);
  rowHeight = pf::image_height(rowImage) + rowGap;
  rowWidth = pf::image_width(rowImage);
  buttonImage = pf::load_image(u"gfx/start/bt.png", pf::IMG_MASKED);
  buttonHoverImage = pf::load_image(u"gfx/start/bt2.png", pf::IMG_MASKED);
  wideButtonImage = pf::load_image(u"gfx/start/2bt.png", pf::IMG_MASKED);
  wideButtonHoverImage = pf::load_image(u"gfx/start/2bt2.png", pf::IMG_MASKED);
  font = font16;
  // Label offset dy is 7 for all; narrow buttons sit beside wide ones 123 px to the right.
  struct Layout { const char16_t* label; bool wide; int x, y, dx; };
  const Layout layout[7] = {
      {u"Cancel",     false, 413,          515,          35},
      {u"New player", true,  290,          425,          25},
      {u"Load",       false, 413,          470,          40},
      {u"Rename",     true,  290,          470,          38},
      {u"Delete",     true,  290,          515,          40},
      {u"Cancel",     false, popupX + 17,  popupY + 40,  30},
      {u"OK",         false, popupX + 127, popupY + 40,  45},
  };
  for (int i = 0; i < 7; ++i) {
    const Layout& l = layout[i];
    buttons[i] = new LabelButton(l.wide ? wideButtonImage : buttonImage, l.wide ? wideButtonHoverImage : buttonHoverImage,
                                 l.label, l.x, l.y, l.dx, 7);
  }
}

TPlayersPanel::~TPlayersPanel() {
  for (LabelButton* b : buttons) delete b;
}

int TPlayersPanel::Update() {
  if (busy == 1) return 1;
  if (clickLatch == 1 && pf::mouse_down(1) == 0) clickLatch = 0;
  switch (state) {
    case kPanelClosed: UpdateClosed(); break;
    case kPanelList: UpdateList(); break;
    case kPanelNewName:
    case kPanelRename: UpdateNameEntry(); break;
    case kPanelDeleteQuestion: UpdateDeleteQuestion(); break;
    default: break;
  }
  return 0;
}

int TPlayersPanel::Clicked(int button) { return buttons[button]->IsMouseOver() && pf::mouse_down(1) ? 1 : 0; }

void TPlayersPanel::CloseToStartMenu() {
  state = kPanelClosed;
  startMenu->Show();
}

void TPlayersPanel::UpdateClosed() {
  iconHover = 0;
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  if (bubbleX + 55 < mx && mx < bubbleX + 195 && bubbleY + 105 < my && my < bubbleY + 130) {
    iconHover = 1;
    if (pf::mouse_down(1) == 1 && clickLatch == 0) {
      state = kPanelList;
      selectedName = u"";
      profile->ListPlayerNames();
      startMenu->Hide();
      iconHover = 0;
    }
  }
}

void TPlayersPanel::UpdateList() {
  const int names = profile->playerNames->count();
  if (pf::key_down(pf::VK_ESCAPE)) {
    pf::flush_keys();
    pf::flush_mouse();
    CloseToStartMenu();
    return;
  }
  if (Clicked(kListCancel)) {
    pf::flush_mouse();
    CloseToStartMenu();
    return;
  }
  if (Clicked(kNewPlayer) && names < kMaxPlayers) {
    typedName = u"";
    pf::flush_keys();
    pf::flush_mouse();
    state = kPanelNewName;
    duplicateName = 0;
    return;
  }
  if (Clicked(kLoad) && !selectedName.empty()) {
    LoadPlayer(selectedName);
    pf::flush_mouse();
    CloseToStartMenu();
    return;
  }
  if (Clicked(kRename) && !selectedName.empty()) {
    typedName = u"";
    pf::flush_keys();
    pf::flush_mouse();
    state = kPanelRename;
    duplicateName = 0;
    return;
  }
  if (Clicked(kDelete) && names > 1 && !selectedName.empty()) {
    pf::flush_mouse();
    state = kPanelDeleteQuestion;
    return;
  }
  if (pf::mouse_down(1) == 0 || clickLatch == 1) return;
  // A first click selects a row; a second click on the selected row loads that player.
  // The latch keeps one held press from doing both.
  const int mx = pf::mouse_x();
  const int my = pf::mouse_y();
  int i = 0;
  for (const pf::Text& name : *profile->playerNames) {
    if (listX + 20 < mx && mx < listX + rowWidth - 5 && listY + rowHeight * i + 1 < my &&
        my < listY + rowHeight * (i + 1) - rowGap - 3) {
      if (name == selectedName) {
        LoadPlayer(name);
        pf::flush_mouse();
        CloseToStartMenu();
      } else {
        clickLatch = 1;
        selectedName = name;
      }
      return;
    }
    ++i;
  }
}

// Whoever becomes the current player here (chosen, created, renamed, or the first one
// left after a delete) is named in the last-player file at once, with a file that holds
// the name: the next start loads them even when this run ends by a close request, which
// writes nothing.
void TPlayersPanel::LoadPlayer(const pf::Text& name) {
  if (profile->LoadProfile(name) == 1) SaveLastPlayerName(profile->nazwaGracza);
}

void TPlayersPanel::CheckDuplicate() {
  duplicateName = 0;
  for (const pf::Text& name : *profile->playerNames) {
    if (name == typedName) duplicateName = 1;
  }
}

void TPlayersPanel::UpdateNameEntry() {
  const int c = pf::get_char();
  if (c == pf::VK_ESCAPE) {
    pf::flush_mouse();
    pf::flush_keys();
    if (firstRunFlag == kFirstRunAskingName) CloseToStartMenu();
    else state = kPanelList;
    return;
  }
  if (c == pf::VK_RETURN && !typedName.empty()) {
    if (duplicateName == 0) Confirm();
    return;
  }
  if (c == pf::VK_BACK && !typedName.empty()) {
    typedName.pop_back();
    CheckDuplicate();
  }
  // Names are ASCII letters only, so they can never carry a separator of the files.
  if (IsLetter(c) && typedName.size() < kMaxNameLength) {
    typedName.push_back(char16_t(c));
    CheckDuplicate();
  }
  if (Clicked(kEntryCancel)) {
    pf::flush_mouse();
    if (firstRunFlag == kFirstRunAskingName) {
      pf::flush_keys();
      CloseToStartMenu();
    } else {
      state = kPanelList;
    }
    return;
  }
  if (Clicked(kEntryOk) && duplicateName == 0 && !typedName.empty()) Confirm();
}

void TPlayersPanel::Confirm() {
  if (state == kPanelNewName) {
    const int created = profile->NewPlayer(typedName);
    if (created == 1 && profile->SaveProfile() == 1) SaveLastPlayerName(profile->nazwaGracza);   // see LoadPlayer
    pf::flush_mouse();
    pf::flush_keys();
    if (created == 0 && firstRunFlag == kFirstRunAskingName) {
      // No free slot for the first player: no game may start without one, so the
      // list stays open and the start button will ask again.
      profile->ListPlayerNames();
      state = kPanelList;
      return;
    }
    CloseToStartMenu();
    if (firstRunFlag == kFirstRunAskingName) firstRunFlag = kFirstRunNameConfirmed;
    return;
  }
  const int renamed = profile->RenameProfile(selectedName, typedName);
  if (profile->nazwaGracza == selectedName) {
    profile->nazwaGracza = typedName;
    if (renamed == 1) SaveLastPlayerName(typedName);
  }
  // The selection follows the player to the new name: under the old one, Load, Rename
  // and Delete would act on a name no file holds any more.
  if (renamed == 1) selectedName = typedName;
  profile->ListPlayerNames();
  state = kPanelList;
  pf::flush_mouse();
  pf::flush_keys();
}

void TPlayersPanel::UpdateDeleteQuestion() {
  if (pf::key_down(pf::VK_RETURN) || Clicked(kEntryOk)) {
    profile->DeleteProfile(selectedName);
    profile->ListPlayerNames();
    if (selectedName == profile->nazwaGracza) LoadPlayer(profile->playerNames->value_at(0));
    // The deleted name must not stay selected: Load, Rename and Delete would act on a
    // player that no longer exists.
    selectedName = u"";
    state = kPanelList;
    pf::flush_keys();
    pf::flush_mouse();
    return;
  }
  if (pf::key_down(pf::VK_ESCAPE) || Clicked(kEntryCancel)) {
    state = kPanelList;
    pf::flush_keys();
    pf::flush_mouse();
  }
}

void TPlayersPanel::DrawOutlined(const pf::Text& text, int x, int y, int r, int g, int b) const {
  pf::set_color(0, 0, 0);
  pf::draw_text(text, x + 1, y + 1);
  pf::draw_text(text, x - 1, y - 1);
  pf::set_color(r, g, b);
  pf::draw_text(text, x, y);
}

void TPlayersPanel::DrawCentred(const pf::Text& text, int centreX, int y, int r, int g, int b) const {
  DrawOutlined(text, pf::float_to_int(centreX - pf::text_width(text) / 2.0), y, r, g, b);
}

void TPlayersPanel::Draw() {
  pf::set_image_font(font);
  pf::draw_image(bubbleImage, bubbleX, bubbleY, 0);
  if (iconHover == 1) pf::draw_image(changePlayerImage, bubbleX + 58, bubbleY + 109, 0);
  DrawCentred(profile->nazwaGracza, bubbleX + 124, bubbleY + 80, 255, 255, 255);

  if (state == kPanelList) {
    int i = 0;
    for (const pf::Text& name : *profile->playerNames) {
      const int y = listY + rowHeight * i;
      // Each row's background untinted: the green of a selected name must not carry
      // over to the row below it.
      pf::set_color(255, 255, 255);
      pf::draw_image(rowImage, listX, y, 0);
      if (name == selectedName) DrawCentred(name, listX + 120, y, 113, 248, 104);
      else DrawCentred(name, listX + 120, y, 255, 255, 255);
      ++i;
    }
    pf::set_color(255, 255, 255);
    buttons[kListCancel]->Draw();
    if (profile->playerNames->count() < kMaxPlayers) buttons[kNewPlayer]->Draw();
    buttons[kLoad]->Draw();
    buttons[kRename]->Draw();
    buttons[kDelete]->Draw();
  } else if (state == kPanelNewName || state == kPanelRename) {
    pf::draw_image(rowImage, popupX, popupY, 0);
    DrawOutlined(u"Enter your name:", popupX + 30, popupY - 20, 255, 255, 255);
    DrawOutlined(typedName, popupX + 60, popupY, 113, 248, 104);
    if (duplicateName == 1) DrawOutlined(u"This name already exists", popupX + 30, popupY + 100, 255, 255, 255);
    pf::set_color(255, 255, 255);
    buttons[kEntryCancel]->Draw();
    buttons[kEntryOk]->Draw();
  } else if (state == kPanelDeleteQuestion) {
    DrawOutlined(u"Do you really want to delete", popupX + 30, popupY - 20, 255, 255, 255);
    DrawOutlined(u"profile " + selectedName + u" ?", popupX + 30, popupY + 5, 255, 255, 255);
    buttons[kEntryCancel]->Draw();
    buttons[kEntryOk]->Draw();
  }
  pf::set_color(255, 255, 255);
}
