#include "game/scenes/MenuBuilder.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/core/DataManager.h"
#include "game/core/ModesData.h"
#include "game/core/Texts.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonCurrencyUI.h"
#include "game/ui/ButtonSelectModeUI.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/ProgressBarTextUI.h"
#include "game/ui/UIMain.h"

using namespace hush;
using namespace SceneKit;
using UiKit::Place;

namespace MenuBuilder {
namespace {

// Everything the player reads sits inside the 1920 x 1080 reference, centred, so no screen
// shape (16:9, 18:9, 4:3) pushes a button or a number under a notch or off the edge.
constexpr glm::vec2 kSafeArea{1920, 1080};
constexpr glm::vec2 kCard{330, 440};
constexpr float kCardGap = 12;
constexpr float kRowGap = 16;
constexpr int kColumns = 4;
constexpr int kMaxCards = 8;
constexpr float kCardsTop = 385;
// The mode pictures are drawn 480 x 300: at 160 high they are 256 wide, and the tags and the veil
// keep to that, not to a wider box round it.
constexpr glm::vec2 kPicture{256, 160};
constexpr float kPictureY = 135;
// The win and loss tags on a card's picture, and their distance from its edges; the lock sits
// in the band between them.
constexpr glm::vec2 kCountTag{180, 40};
constexpr float kCountTagInset = 4;
constexpr float kLockSide = 66;

// A round-cornerless square button with an icon and a short caption under it.
ButtonUI* SideButton(const std::string& name, RectTransform* parent, glm::vec2 position, Color color,
                     const std::string& icon, const std::string& caption) {
  ButtonUI* button = UiKit::Button(name, parent, {.size = {180, 190}, .position = position}, color);
  UiKit::Icon("Icon", button->Rect(), icon, {.size = {112, 112}, .position = {0, 22}});
  Text* label = OneLine(Label("Caption", button->Rect(), caption, 34, Palette::Cream, {170, 50}, {0, -64}, TextAnchor::MiddleCenter, true));
  label->outlineWidth = 2.5f;
  return button;
}

ButtonSelectModeUI* ModeCard(RectTransform* parent, int index, const ModeGame& mode) {
  int col = index % kColumns, row = index / kColumns;
  float width = kColumns * kCard.x + (kColumns - 1) * kCardGap;
  glm::vec2 position{-width / 2 + kCard.x / 2 + col * (kCard.x + kCardGap), kCardsTop - kCard.y / 2 - row * (kCard.y + kRowGap)};
  std::string name = "Mode" + std::to_string(index);
  // The card is a plain engine button over its whole face.
  auto* button = UiKit::ButtonAs<ButtonSelectModeUI>(name, parent, {.size = kCard, .position = position}, Palette::Paper);
  RectTransform* card = button->Rect();

  // The picture in its own colours: an image's colour tints its sprite.
  UiImage* picture = Image("Picture", card, Color{}, kPicture, {0, kPictureY});
  picture->sprite = Sprite::Load("art/" + mode.ModeIMG + ".png");
  picture->raycastTarget = false;
  picture->preserveAspect = true;
  button->title = UiKit::Display("Title", card, {.size = {kCard.x - 6, 44}, .position = {0, 33}}, "", 30, Palette::Ink, true);
  OneLine(button->title->_displayText);
  // Three lines: the unlock message of a locked mode sits right under them.
  Text* about = Label("About", card, "", 28, Palette::InkSoft, {kCard.x - 8, 100}, {0, -39});
  // The card's words come from the text catalogue by mode; the mode catalogue's own name and
  // description stand in for a mode the texts do not know yet.
  std::string modeKey = "modes." + ModeGameTypeName(mode.modeGameType);
  Texts::Set(about, Texts::Has(modeKey + ".description") ? modeKey + ".description" : mode.description);
  about->wrap = true;

  // Wins and losses as two small tags in opposite corners of the picture, see-through
  // enough that the room behind them still reads; wide enough for the longer languages' words.
  auto count = [&](const char* countName, const char* caption, Color color, float side) {
    // Wins in the lower left corner, losses in the upper right: at a readable size the two tags
    // are wider together than the picture.
    glm::vec2 at{side * (kPicture.x - kCountTag.x) / 2, side * (kPicture.y - kCountTag.y) / 2 - side * kCountTagInset};
    UiImage* pill = Image(countName, picture->rectTransform(), Palette::Ink.WithAlpha(0.6f), kCountTag, at);
    pill->raycastTarget = false;
    // 28 canvas units (about 19 px on a phone, the smallest type the fit check allows), not 22.
    Label("Caption", pill->rectTransform(), caption, 28, color, {132, 38}, {-24, 0}, TextAnchor::MiddleCenter, true)->wrap = false;
    DisplayUI* number = UiKit::Display("Count", pill->rectTransform(), {.size = {48, 38}, .position = {66, 0}}, "0", 28,
                                       Palette::Cream, true);
    number->_displayText->wrap = false;
    number->_displayText->shrinkToFit = true;  // a hundred wins would cover the tag's caption
    return number;
  };
  button->displayWinCount = count("Wins", "menu.won", Palette::Yellow, -1);
  button->displayLoseCount = count("Losses", "menu.lost", Palette::Lilac, 1);

  // Unlocked: the play badge.
  UiImage* play = Image("Play", card, Palette::Green, {280, 80}, {0, -165});
  play->raycastTarget = false;
  UiKit::Icon("Icon", play->rectTransform(), "icon_play", {.size = {56, 56}, .position = {-88, 0}});
  OneLine(Label("Caption", play->rectTransform(), "menu.play", 40, Palette::Cream, {160, 70}, {24, 0}, TextAnchor::MiddleCenter, true))
      ->outlineWidth = 2.5f;
  button->dimObj = play->gameObject();

  // Locked: a veil over the picture with the lock, and under the text either the price (when
  // the player can pay it) or what is missing.
  RectTransform* lock = UiKit::Group("Lock", card, {.size = kCard});
  UiImage* veil = Image("Veil", lock, Palette::Ink.WithAlpha(0.6f), kPicture, {0, kPictureY});
  veil->raycastTarget = false;
  UiKit::Icon("LockIcon", veil->rectTransform(), "icon_lock", {.size = {kLockSide, kLockSide}});
  RectTransform* message = UiKit::Group("UnlockMessage", lock, {.size = {320, 106}, .position = {0, -162}});
  button->unlockMsgDiamond = UiKit::Display("Text", message, {.size = {316, 66}, .position = {0, 10}}, "", 28, Palette::Purple, true);
  button->unlockMsgDiamond->_displayText->wrap = true;
  button->unlockProgressBarDiamond =
      UiKit::ProgressBarText("Progress", message, {.size = {280, 30}, .position = {0, -42}}, Palette::Purple);
  UiImage* price = Image("Price", lock, Palette::Purple, {280, 80}, {0, -165});
  price->raycastTarget = false;
  UiKit::Icon("Icon", price->rectTransform(), "icon_diamond", {.size = {60, 60}, .position = {-88, 0}});
  // The badge is what shows or hides, so the price display sits on it.
  auto* spend = price->gameObject()->AddComponent<DisplayUI>();
  spend->_rect = price->rectTransform();
  spend->_displayText = Label("Amount", price->rectTransform(), "", 44, Palette::Cream, {160, 70}, {24, 0},
                              TextAnchor::MiddleCenter, true);
  price->gameObject()->SetActive(false);
  button->spendDiamond = spend;
  button->lockMode = lock->gameObject();
  return button;
}

}  // namespace

ButtonCurrencyUI* CurrencyButton(const std::string& name, RectTransform* parent, glm::vec2 position,
                                 DataManager::Datatype type, const std::string& icon, Color plus) {
  // The counter's face is the button; a tap anywhere on it opens the currency shop.
  RectTransform* rect = UiKit::Group(name, parent, {.size = {340, 104}, .position = position, .anchor = {1, 0.5f}, .pivot = {1, 0.5f}});
  UiImage* back = rect->gameObject()->AddComponent<UiImage>();
  back->color = Palette::Ink.WithAlpha(0.85f);
  auto* widget = rect->gameObject()->AddComponent<ButtonCurrencyUI>();
  widget->_rect = rect;
  auto* button = rect->gameObject()->AddComponent<hush::Button>();
  button->colors.pressedColor = {0.7f, 0.7f, 0.75f, 1.0f};
  widget->_button = button;
  widget->dataType = type;
  UiKit::Icon("Icon", rect, icon, {.size = {88, 88}, .position = {10, 0}, .anchor = {0, 0.5f}, .pivot = {0, 0.5f}});
  Text* amount = Label("Amount", rect, "0", 48, Palette::Cream, {170, 90}, {4, 0}, TextAnchor::MiddleCenter, true);
  amount->shrinkToFit = true;  // six digits and more would wrap into what reads as two numbers
  auto* counter = amount->gameObject()->AddComponent<CurrencyUI>();
  counter->_text = amount;
  counter->_rect = amount->rectTransform();
  widget->currency = counter;
  UiImage* plusBadge = Image("Plus", rect, plus, {64, 64}, {-14, 0}, {1, 0.5f});
  plusBadge->rectTransform()->SetPivot({1, 0.5f});
  plusBadge->raycastTarget = false;
  OneLine(Label("Text", plusBadge->rectTransform(), "menu.plusSign", 52, Palette::Cream, {64, 64}, {0, 2}, TextAnchor::MiddleCenter, true));
  return widget;
}

UIMain* BuildMainMenu(RectTransform* canvas, const ModesData* modes) {
  RectTransform* safe = UiKit::Group("UIMain", canvas, {.size = kSafeArea});
  auto* menu = safe->gameObject()->AddComponent<UIMain>();
  menu->_canvasGroup = safe->gameObject()->AddComponent<CanvasGroup>();

  // Settings, top left: its holder slides in from beyond the corner.
  RectTransform* settingHolder =
      UiKit::Group("Setting", safe, {.size = {170, 170}, .anchor = {0, 1}, .pivot = {0, 1}});
  ButtonUI* setting = UiKit::Button("Button", settingHolder, {.size = {140, 140}, .position = {22, -18}, .anchor = {0, 1}, .pivot = {0, 1}},
                                    Palette::Purple);
  UiKit::Icon("Icon", setting->Rect(), "icon_settings", {.size = {100, 100}});
  // The widget moves by its holder, so the holder is its rectangle.
  setting->_rect = settingHolder;
  menu->_buttonSetting = setting;

  // Currency, top right.
  RectTransform* currency = UiKit::Group("Currency", safe, {.size = {760, 130}, .anchor = {1, 1}, .pivot = {1, 1}});
  CurrencyButton("Coins", currency, {-400, 0}, DataManager::Datatype::Coin, "icon_coin", Palette::Gold);
  CurrencyButton("Diamonds", currency, {-24, 0}, DataManager::Datatype::Crystal, "icon_diamond", Palette::Purple);
  menu->_currencyRect = currency;

  // The two side groups.
  menu->_leftButtons = UiKit::Group("Left", safe, {.size = {180, 240}, .anchor = {0, 0.5f}, .pivot = {0, 0.5f}});
  menu->_buttonLucky = SideButton("Lucky", menu->_leftButtons, {0, 0}, Palette::Teal, "icon_wheel", "menu.spin");
  menu->_rightButtons = UiKit::Group("Right", safe, {.size = {180, 240}, .anchor = {1, 0.5f}, .pivot = {1, 0.5f}});
  menu->_buttonSkin = SideButton("Skins", menu->_rightButtons, {0, 0}, Palette::Red, "icon_shop", "menu.skins");

  // The title and the mode cards scale in together.
  RectTransform* centre = UiKit::Group("Continue", safe, {.size = kSafeArea});
  Text* title = OneLine(Label("Title", centre, "menu.title", 84, Palette::Cream, {720, 120}, {-410, 470}, TextAnchor::MiddleCenter, true));
  title->outlineWidth = 6.0f;
  menu->_continueRect = centre;
  if (modes) {
    for (size_t i = 0; i < modes->ListInfoMap.size() && i < kMaxCards; ++i) {
      menu->buttonSelectModeUIs.push_back(ModeCard(centre, static_cast<int>(i), modes->ListInfoMap[i]));
    }
  }
  return menu;
}

void BuildMenuBackdrop() {
  RectTransform* fill = Background(Color::FromHex(0x3b3350));
  // Soft floor tiles, as the rooms the modes are played in.
  for (int i = 0; i < 9; ++i) {
    UiImage* stripe = Image("Stripe", fill, Palette::InkSoft.WithAlpha(0.35f), {2600, 70}, {0, -560 + i * 150.0f});
    stripe->raycastTarget = false;
    stripe->transform().SetLocalEulerAngles({0, 0, -12});
  }
}

}  // namespace MenuBuilder
