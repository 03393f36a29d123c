/*
 * Lays out the popup panels on the UI canvas and wires their controls into the panel components.
 * Each builder makes a card, places texts and buttons on it, and stores the button pointers in the
 * panel's fields; what a press does is left to the panel class. BuildPanels runs the builders in a
 * fixed order and gives the manager the settings, lose and task objects, while the pause, rate,
 * quit and connection pointers are dropped here. Captions are passed as text keys such as
 * "pause.title".
 */
#include "game/scenes/PanelBuilders.h"

#include "engine/ui/UiImage.h"
#include "game/scenes/EconomyPanels.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScreens.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/ButtonToggleUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/PanelCheckConnectionUI.h"
#include "game/ui/PanelLoseUI.h"
#include "game/ui/PanelPauseUI.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelQuitUI.h"
#include "game/ui/PanelRateUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

using namespace hush;
using namespace SceneKit;
using UiKit::Place;

namespace PanelBuilders {
namespace {

// A text block on a card.
Text* Message(RectTransform* card, const std::string& text, float y, float width = 860) {
  Text* label = Label("Message", card, text, 40, Palette::Ink, {width, 160}, {0, y});
  label->wrap = true;
  label->shrinkLinesToFit = true;  // longer languages keep their lines inside the box
  return label;
}

// A wide action button with an icon on its left.
ButtonUI* ActionButton(const std::string& name, RectTransform* card, glm::vec2 position, Color color,
                       const std::string& caption, const std::string& icon, float width = 400) {
  ButtonUI* button = UiKit::Button(name, card, {.size = {width, 130}, .position = position}, color);
  // The icon keeps a fixed distance from the left edge whatever the width. At width 400 its centre
  // is at -130 and it spans -172 to -88; the caption box is 250 wide around 50, so it starts at
  // -75 and clears the icon by 13.
  UiKit::Icon("Icon", button->Rect(), icon, {.size = {84, 84}, .position = {-width / 2 + 70, 0}});
  Text* label = Label("Caption", button->Rect(), caption, 46, Palette::Cream, {width - 150, 110}, {50, 0},
                      TextAnchor::MiddleCenter, true);
  OneLine(label)->outlineWidth = 3.0f;
  return button;
}

PanelPopupSettingUI* BuildSettings(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelPopupSettingUI>("PanelSetting", canvas,
                                                  {.cardSize = {1000, 880}, .title = "settings.title", .scale = true});
  RectTransform* card = panel->Rect();
  // Opened from the menu the card loses its bottom row of buttons and is shorter, so the title
  // and the switches hang from its top edge.
  panel->_menuCardHeight = 700;
  const float top = card->sizeDelta().y / 2;
  // Moving the anchor to the top edge changes what the position is measured from, so half the
  // card's height is taken off to keep the band where it was. On the 880 card top is 440, so a
  // band at y = 380 becomes -60. On the 700 card it then still sits 60 below the edge.
  if (Transform* band = card->transform().Find("TitleBand")) {
    auto* rect = band->gameObject()->GetComponent<RectTransform>();
    glm::vec2 at = rect->anchoredPosition();
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition({at.x, at.y - top});
  }
  // The three rows step down by 160 from the top edge. The last, at -560 and 120 high, ends 620
  // below that edge, so it still fits on the 700 card; a fourth row at the same step would not.
  panel->_musicButton = UiKit::Toggle("Music", card, {.size = {720, 120}, .position = {0, -240}, .anchor = {0.5f, 1.0f}}, "settings.music");
  UiKit::Icon("MusicIcon", panel->_musicButton->Rect()->parentRectTransform(), "icon_music_on",
              {.size = {90, 90}, .position = {-420, 0}});
  panel->_vfxButton = UiKit::Toggle("Vfx", card, {.size = {720, 120}, .position = {0, -400}, .anchor = {0.5f, 1.0f}}, "settings.sound");
  UiKit::Icon("SoundIcon", panel->_vfxButton->Rect()->parentRectTransform(), "icon_sound_on",
              {.size = {90, 90}, .position = {-420, 0}});
  RectTransform* language = UiKit::Group("Language", card, {.size = {720, 120}, .position = {0, -560}, .anchor = {0.5f, 1.0f}});
  // The icon stands outside the 720-wide row, whose left edge is at -360. It reaches out to -465,
  // still inside the card's own edge at -500.
  UiKit::Icon("LanguageIcon", language, "icon_globe", {.size = {90, 90}, .position = {-420, 0}});
  Label("Caption", language, "settings.language", 48, Palette::Ink, {300, 120}, {-210, 0}, TextAnchor::MiddleLeft, true);
  panel->_languageButton = UiKit::TextButton("Button", language, {.size = {400, 110}, .position = {160, 0}}, Palette::Purple,
                                             "", 40);
  panel->_languageButton->_displayText->shrinkToFit = true;
  // The player's name is not kept anywhere, so no name field is offered (_inputName stays unset).
  panel->_resumeButton = ActionButton("Resume", card, {-220, -310}, Palette::Green, "settings.resume", "icon_play");
  // Unlike the rows above, these two buttons keep their place relative to the centre. On the 880
  // card that is 750 below the top edge, past the bottom of the 700 card, so they must be hidden
  // in the menu form.
  panel->_homeButton = ActionButton("Home", card, {220, -310}, Palette::Purple, "settings.home", "icon_home");
  return panel;
}

PanelPauseUI* BuildPause(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelPauseUI>("PanelPause", canvas, {.cardSize = {900, 640}, .title = "pause.title"});
  RectTransform* card = panel->Rect();
  Message(card, "pause.message", 70);
  // This button replays the level from its start, so it says so.
  panel->_homeButton = ActionButton("Restart", card, {0, -160}, Palette::Purple, "pause.restart", "icon_replay", 560);
  return panel;
}

PanelRateUI* BuildRate(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelRateUI>("PanelRate", canvas,
                                          {.cardSize = {1000, 680}, .title = "rate.title", .closeButton = false});
  RectTransform* card = panel->Rect();
  // Subtracting 2 centres the five stars: x runs from -260 to 260, and a step of 130 leaves 20
  // between stars 110 wide.
  for (int i = 0; i < 5; ++i) UiKit::Icon("Star", card, "icon_star", {.size = {110, 110}, .position = {(i - 2) * 130.0f, 110}});
  Message(card, "rate.message", -20);
  panel->_buttonRate = ActionButton("Rate", card, {-220, -200}, Palette::Green, "rate.rate", "icon_star");
  panel->_buttonNoThanks = UiKit::Button("NoThanks", card, {.size = {400, 130}, .position = {220, -200}}, Palette::InkSoft,
                                         "rate.noThanks", 44);
  // The built-in close button is turned off for this card, and this one takes the corner so that
  // the panel holds its own pointer to it. Anchor and pivot are both the top right corner, so the
  // offset is measured from corner to corner.
  panel->_buttonExit = UiKit::Button("Exit", card, {.size = {110, 110}, .position = {-14, -5}, .anchor = {1, 1}, .pivot = {1, 1}},
                                     Palette::Red);
  UiKit::Icon("Icon", panel->_buttonExit->Rect(), "icon_close", {.size = {76, 76}});
  return panel;
}

// Starts with the "caught" wording in both texts. The title is reached through the path
// "TitleBand/Title", so renaming either object where cards are built has to be matched here.
PanelLoseUI* BuildLose(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelLoseUI>("PanelLose", canvas, {.cardSize = {1000, 700}, .title = PanelLoseUI::kCaughtTitle});
  RectTransform* card = panel->Rect();
  // The panel words its title and message after how the level was lost.
  panel->_titleText = card->transform().Find("TitleBand/Title")->gameObject()->GetComponent<Text>();
  panel->_messageText = Message(card, PanelLoseUI::kCaughtMessage, 80);
  panel->_restartButton = ActionButton("Restart", card, {0, -180}, Palette::Green, "lose.tryAgain", "icon_replay", 520);
  return panel;
}

PanelQuitUI* BuildQuit(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelQuitUI>("PanelQuit", canvas,
                                          {.cardSize = {1040, 600}, .title = "quit.title", .closeButton = false});
  RectTransform* card = panel->Rect();
  Message(card, "quit.message", 60);
  panel->_buttonStay = ActionButton("Stay", card, {-220, -170}, Palette::Green, "quit.stay", "icon_play");
  panel->_buttonQuit = ActionButton("Quit", card, {220, -170}, Palette::Red, "quit.leave", "icon_close");
  return panel;
}

// The card gets no button at all, so nothing built here lets the player dismiss it.
PanelCheckConnectionUI* BuildConnection(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelCheckConnectionUI>(
      "PanelCheckConnection", canvas, {.cardSize = {1100, 560}, .title = "connection.title", .closeButton = false});
  Message(panel->Rect(), "connection.message", -40, 960);
  return panel;
}

}  // namespace

void BuildPanels(UIManager* ui, RectTransform* canvas) {
  ui->_popupSettingUI = BuildSettings(canvas);
  // The menu shares the manager's settings panel instead of having its own. It has to be in
  // _tutoWindow before BuildPanels is called, or it never receives the pointer from here.
  if (UIMain* menu = ui->_tutoWindow) menu->_popupSettingUI = ui->_popupSettingUI;
  BuildPause(canvas);
  BuildRate(canvas);
  ui->_panelLose = BuildLose(canvas);
  LevelPanels::BuildPanels(ui, canvas);
  // The task panels get a full-size parent of their own, which must exist before BuildTaskPanels
  // can hang anything under it.
  ui->_panelTask = Fill("PanelTasks", canvas);
  BuildTaskPanels(ui->_panelTask);
  EconomyPanels::BuildPanels(ui, canvas);
  LevelScreens::BuildScreens(ui, canvas);
  BuildQuit(canvas);
  BuildConnection(canvas);
}

}  // namespace PanelBuilders
