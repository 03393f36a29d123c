#include "game/scenes/LevelPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/Texts.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/PanelMoreTimeUI.h"
#include "game/ui/PanelReviverUI.h"
#include "game/ui/PanelWinUI.h"
#include "game/ui/RewardedAdButton.h"
#include "game/ui/UIManager.h"

using namespace hush;
using namespace SceneKit;
using UiKit::Place;

namespace LevelPanels {
namespace {

// The scale under the win panel's arrow: five labels whose widths add up to the arrow's sweep
// (2 x 410), the middle one widest, so the big multiplier is the easiest to stop on.
constexpr float kScaleWidths[PanelWinUI::kLabels] = {150, 160, 200, 160, 150};
// Dark cells, so the green of the label under the arrow reads on each.
const Color kScaleColors[PanelWinUI::kLabels] = {Palette::InkSoft, Palette::Purple, Palette::Red, Palette::Purple,
                                                 Palette::InkSoft};
constexpr float kScaleHeight = 96;
constexpr glm::vec2 kAdButtonSize{560, 140};
constexpr const char* kNoAdHint = "ads.noVideo";

// A caption in the style of every button: bold cream with the ink outline.
Text* Caption(RectTransform* parent, const std::string& text, float size, glm::vec2 box, glm::vec2 position = {0, 0}) {
  Text* label = OneLine(Label("Caption", parent, text, size, Palette::Cream, box, position, TextAnchor::MiddleCenter, true));
  label->outlineWidth = 3.0f;
  return label;
}

// How an ad button is laid out: by default its caption fills the button beside the ad badge.
struct AdFace {
  glm::vec2 size = kAdButtonSize;
  glm::vec2 captionBox = {kAdButtonSize.x - 170, kAdButtonSize.y - 20};
  glm::vec2 captionAt = {60, 0};
};

// The button that plays a rewarded ad: the ad badge on the left, its caption beside it.
template <class T>
T* AdButton(const std::string& name, RectTransform* card, glm::vec2 position, const std::string& caption,
            const AdFace& face = {}) {
  T* button = UiKit::ButtonAs<T>(name, card, {.size = face.size, .position = position}, Palette::Purple);
  UiKit::Icon("AdBadge", button->Rect(), "icon_ad", {.size = {100, 100}, .position = {-face.size.x / 2 + 76, 0}});
  Caption(button->Rect(), caption, 54, face.captionBox, face.captionAt);
  return button;
}

// The offer's ad helper with its hint under the button.
RewardedAdButton* AdOffer(PanelUI* panel, RectTransform* card, glm::vec2 hintAt) {
  auto* offer = panel->gameObject()->AddComponent<RewardedAdButton>();
  offer->noAdHint = UiKit::Display("NoAdHint", card, {.size = {1000, 80}, .position = hintAt}, kNoAdHint, 34,
                                   Palette::Red, true);
  offer->noAdHint->_displayText->wrap = true;
  offer->noAdHint->_displayText->shrinkLinesToFit = true;  // one line in English, two where words are longer
  return offer;
}

void Message(RectTransform* card, const std::string& text, float y) {
  Text* label = Label("Message", card, text, 40, Palette::Ink, {980, 120}, {0, y});
  label->wrap = true;
  label->shrinkLinesToFit = true;  // longer languages keep their lines inside the box
}

// An icon with an amount beside it ("+700" with a coin).
DisplayUI* Gain(const std::string& name, RectTransform* card, glm::vec2 at, const std::string& icon) {
  RectTransform* group = UiKit::Group(name, card, {.size = {420, 130}, .position = at});
  UiKit::Icon("Icon", group, icon, {.size = {120, 120}, .position = {-140, 0}});
  OneLine(Label("Plus", group, "win.plusSign", 72, Palette::Ink, {60, 120}, {-50, 4}, TextAnchor::MiddleCenter, true));
  return UiKit::Display("Amount", group, {.size = {260, 120}, .position = {-20, 0}, .anchor = {0.5f, 0.5f}, .pivot = {0, 0.5f}},
                        "0", 80, Palette::Ink, true, TextAnchor::MiddleLeft);
}

}  // namespace

PanelWinUI* BuildWin(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelWinUI>("PanelWin", canvas,
                                         {.cardSize = {1300, 960}, .title = "win.title", .closeButton = false});
  RectTransform* card = panel->Rect();
  panel->_gainCoinText = Gain("Coins", card, {-250, 250}, "icon_coin");
  panel->_gainCrystalText = Gain("Crystals", card, {250, 250}, "icon_diamond");

  // The multiplier scale with the arrow sweeping over it.
  RectTransform* scale = UiKit::Group("Scale", card, {.size = {820, kScaleHeight}, .position = {0, 40}});
  float left = -410;
  for (int i = 0; i < PanelWinUI::kLabels; ++i) {
    float width = kScaleWidths[i];
    UiImage* cell = Image("Cell" + std::to_string(i), scale, kScaleColors[i], {width - 6, kScaleHeight},
                          {left + width / 2, 0});
    cell->raycastTarget = false;
    Text* label = Caption(scale, "", 50, {width, kScaleHeight}, {left + width / 2, 0});
    Texts::Set(label, "win.multiplier", {{"n", panel->_multi[static_cast<size_t>(i)]}});
    label->gameObject()->name = "Label" + std::to_string(i);
    panel->_multText[static_cast<size_t>(i)] = label;
    left += width;
  }
  // The arrow hangs over the scale, pointing down at the label it stands on.
  RectTransform* arrowTrack = UiKit::Group("ArrowTrack", card, {.size = {820, 110}, .position = {0, 150}});
  UiImage* arrow = UiKit::Icon("Arrow", arrowTrack, "goal_arrow", {.size = {110, 110}});
  arrow->transform().SetLocalEulerAngles({0, 0, -90});
  panel->_arrow = arrow->rectTransform();

  // The ad claim says all it pays before the tap: the multiplied coins and the crystals with the
  // ad's bonus, each beside its icon.
  panel->_multiplyButton =
      AdButton<ButtonTextUI>("Multiply", card, {0, -130}, "0", {.size = {680, 140}, .captionBox = {180, 120}, .captionAt = {-85, 0}});
  panel->_multiplyButton->_displayText = panel->_multiplyButton->gameObject()->GetComponentInChildren<Text>();
  RectTransform* face = panel->_multiplyButton->Rect();
  UiKit::Icon("Coin", face, "icon_coin", {.size = {64, 64}, .position = {45, 0}});
  panel->_multiplyCrystalText = Caption(face, "", 54, {110, 120}, {147, 0});
  panel->_multiplyCrystalText->gameObject()->name = "CrystalCaption";
  UiKit::Icon("Crystal", face, "icon_diamond", {.size = {64, 64}, .position = {250, 0}});
  panel->_adOffer = AdOffer(panel, card, {0, -245});
  panel->_continueButton = UiKit::Button("Continue", card, {.size = {420, 110}, .position = {0, -345}}, Palette::Green,
                                         "win.claim", 48);
  return panel;
}

PanelReviverUI* BuildRevive(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelReviverUI>("PanelRevive", canvas, {.cardSize = {1100, 820}, .title = "revive.title"});
  RectTransform* card = panel->Rect();
  UiImage* ring = Image("Ring", card, Palette::Red, {230, 230}, {0, 150});
  ring->raycastTarget = false;
  Image("Inside", ring->rectTransform(), Palette::Cream, {200, 200})->raycastTarget = false;
  panel->_timerText = UiKit::Display("Countdown", ring->rectTransform(), {.size = {200, 200}}, "5", 150, Palette::Red, true);
  OneLine(panel->_timerText->_displayText);
  Message(card, "revive.message", -40);
  panel->_respawnButton = AdButton<ButtonUI>("Revive", card, {0, -210}, "revive.revive");
  panel->_adOffer = AdOffer(panel, card, {0, -320});
  return panel;
}

PanelMoreTimeUI* BuildMoreTime(RectTransform* canvas) {
  auto* panel = UiKit::Panel<PanelMoreTimeUI>("PanelMoreTime", canvas, {.cardSize = {1100, 820}, .title = "moreTime.title"});
  RectTransform* card = panel->Rect();
  UiKit::Icon("Clock", card, "icon_clock", {.size = {200, 200}, .position = {-110, 150}});
  Text* bonus = Label("Bonus", card, "moreTime.bonus", 110, Palette::Green, {360, 160}, {150, 150}, TextAnchor::MiddleCenter, true);
  OneLine(bonus);
  bonus->outlineWidth = 4.0f;
  bonus->outlineColor = Palette::Ink;
  Message(card, "moreTime.message", -60);
  // How long the offer stands: the bar empties over the offer's seconds.
  panel->_timeLeftBar = ProgressBar("TimeLeft", card, {700, 26}, {0, 40}, Palette::Gold);
  panel->_timeLeftBar->SetFillAmount(1.0f);
  panel->_respawnButton = AdButton<ButtonUI>("MoreTime", card, {0, -210}, "moreTime.moreTime");
  panel->_adOffer = AdOffer(panel, card, {0, -320});
  return panel;
}

void BuildPanels(UIManager* ui, RectTransform* canvas) {
  ui->_panelWin = BuildWin(canvas);
  ui->_panelRevive = BuildRevive(canvas);
  ui->_panelMoreTime = BuildMoreTime(canvas);
}

}  // namespace LevelPanels
