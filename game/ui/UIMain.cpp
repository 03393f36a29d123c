/*
 * Drives the main menu: it parks the button groups at their hidden places, moves them in and out,
 * and turns a tap on a mode card into a start, a purchase or nothing. Init binds the buttons and
 * subscribes to the catalogue and the crystal counter, so either event refills the cards through
 * ResetButtonsSelectMode. ShowView and CloseView tag their tweens with the view's game object, and
 * each kills that tag first, so the two never animate the same group at once. The tweens run in
 * real seconds.
 */
#include "game/services/AudioManager.h"
#include "game/ui/UIMain.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DataValue.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/ModesData.h"
#include "game/ui/ButtonSelectModeUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelUI.h"

using namespace hush;

namespace {
// Hidden and shown places of the groups, in canvas units from their anchors.
constexpr glm::vec2 kSettingHidden{-150.0f, 150.0f};
// Hidden and shown x differ in sign: the left group travels from -100 to about 95.4, some 195
// units, and the right group mirrors it.
constexpr float kLeftHiddenX = -100.0f;
constexpr float kRightHiddenX = 100.0f;
constexpr float kLeftShownX = 95.40289f;
constexpr float kRightShownX = -95.40295f;
constexpr float kCurrencyHiddenY = 500.0f;

// Null without a game manager or without a catalogue on it, so callers test the result.
ModesData* Catalogue() {
  GameManager* gm = Root::GameManager();
  return gm ? gm->modeData : nullptr;
}
}  // namespace

void UIMain::Init() {
  UIView::Init();
  if (_buttonSetting && _buttonSetting->Rect()) _buttonSetting->Rect()->SetAnchoredPosition(kSettingHidden);
  if (_leftButtons) _leftButtons->SetAnchoredPosition({kLeftHiddenX, _leftButtons->anchoredPosition().y});
  if (_rightButtons) _rightButtons->SetAnchoredPosition({kRightHiddenX, _rightButtons->anchoredPosition().y});
  if (_currencyRect) _currencyRect->SetAnchoredPosition({0.0f, kCurrencyHiddenY});
  if (_continueRect) _continueRect->transform().localScale = glm::vec3(0.0f);

  if (_buttonSetting) _buttonSetting->Init([this] {
    if (_popupSettingUI) _popupSettingUI->Open(true);
  });
  // The lucky wheel and the skin shop come with the economy panels; until a scene sets them
  // the two buttons click and open nothing.
  if (_buttonLucky) _buttonLucky->Init([this] {
    if (_popupLockWheelUI) _popupLockWheelUI->Open();
  });
  if (_buttonSkin) _buttonSkin->Init([this] {
    if (_skinPanelUI) _skinPanelUI->Open();
  });

  ResetButtonsSelectMode();
  // The handlers hold a Ref instead of this, so an event raised after the menu has been destroyed
  // finds it empty and does nothing.
  Ref<UIMain> self = this;
  if (ModesData* modes = Catalogue()) modes->OnUpdateMode.Subscribe([self](ModeGame&) {
    if (self) self->ResetButtonsSelectMode();
  });
  if (DataValue* crystals = Root::CurrencyCrystal()) crystals->OnValueChanged.Subscribe([self](int) {
    if (self) self->ResetButtonsSelectMode();
  });
  for (ButtonSelectModeUI* button : buttonSelectModeUIs) {
    if (button) button->Init([this, button] { OnSelectMode(button); });
  }
}

void UIMain::ResetButtonsSelectMode() {
  ModesData* modes = Catalogue();
  if (!modes) return;
  for (size_t i = 0; i < buttonSelectModeUIs.size(); ++i) {
    ButtonSelectModeUI* button = buttonSelectModeUIs[i];
    if (!button) continue;
    // A catalogue shorter than the menu leaves the extra cards out rather than showing
    // a mode that does not exist.
    bool present = i < modes->ListInfoMap.size();
    button->gameObject()->SetActive(present);
    if (present) button->Reset(&modes->ListInfoMap[i]);
  }
}

void UIMain::OnSelectMode(ButtonSelectModeUI* buttonSelect) {
  if (!buttonSelect || !buttonSelect->modeData) return;
  ModeGame& mode = *buttonSelect->modeData;
  if (!mode.isUnlock) {
    if (mode.isComingSoon) return;
    DataValue* crystals = Root::CurrencyCrystal();
    // Exactly the price is enough: for a price of 50, 50 crystals pass and 49 return here with
    // nothing spent.
    if (!crystals || crystals->Value() < mode.crystalToUnlock) return;
    crystals->SpendValue(mode.crystalToUnlock);
    // The catalogue's Unlock is preferred because the cards listen to the catalogue; without one
    // the mode unlocks itself, so the crystals just spent still buy it.
    if (ModesData* modes = Catalogue()) {
      modes->Unlock(mode);
    } else {
      mode.Unlock();
    }
    AudioManager::PlayEvent("ModeUnlock");
  }
  if (GameManager* gm = Root::GameManager()) gm->StartGame(mode.modeGameType);
}

void UIMain::ShowView() {
  // The view counts as shown before anything moves, so a missing group cannot hold the opening
  // back.
  FinShow();
  GameObject* tag = gameObject();
  Tweens::Kill(tag);
  if (_buttonSetting && _buttonSetting->Rect()) {
    UiTweens::AnchoredPosition(_buttonSetting->Rect(), {0.0f, 0.0f}, 0.85f).SetEase(Ease::OutBack).SetUpdate(true).SetId(tag);
  }
  if (_leftButtons) UiTweens::AnchoredPositionX(_leftButtons, kLeftShownX, 0.9f).SetEase(Ease::OutBack).SetUpdate(true).SetId(tag);
  if (_rightButtons) UiTweens::AnchoredPositionX(_rightButtons, kRightShownX, 0.9f).SetEase(Ease::OutBack).SetUpdate(true).SetId(tag);
  if (_currencyRect) {
    _currencyRect->gameObject()->SetActive(true);
    // CloseView leaves the bar inactive at y 0, so it is switched on and lifted to 500 before each
    // slide down.
    _currencyRect->SetAnchoredPosition({0.0f, kCurrencyHiddenY});
    UiTweens::AnchoredPositionY(_currencyRect, 0.0f, 1.0f).SetEase(Ease::OutSine).SetUpdate(true).SetId(tag);
  }
  if (_continueRect) Tweens::Scale(&_continueRect->transform(), 1.0f, 0.8f).SetEase(Ease::OutSine).SetUpdate(true).SetId(tag);
}

void UIMain::CloseView() {
  GameObject* tag = gameObject();
  Tweens::Kill(tag);
  if (_buttonSetting && _buttonSetting->Rect()) {
    UiTweens::AnchoredPosition(_buttonSetting->Rect(), kSettingHidden, 0.7f).SetUpdate(true).SetId(tag);
  }
  if (_leftButtons) UiTweens::AnchoredPositionX(_leftButtons, kLeftHiddenX, 0.6f).SetEase(Ease::OutBack).SetUpdate(true).SetId(tag);
  if (_rightButtons) UiTweens::AnchoredPositionX(_rightButtons, kRightHiddenX, 0.6f).SetEase(Ease::OutBack).SetUpdate(true).SetId(tag);
  if (_continueRect) {
    // Waits 0.6 s and shrinks for 0.5 s, ending at 1.1 s, so it is still running when the currency
    // bar's slide calls FinClose at 0.8 s.
    Tweens::Scale(&_continueRect->transform(), 0.0f, 0.5f).SetDelay(0.6f).SetEase(Ease::OutSine).SetUpdate(true).SetId(tag);
  }
  if (_currencyRect) {
    RectTransform* currency = _currencyRect;
    UiTweens::AnchoredPositionY(currency, kCurrencyHiddenY, 0.8f)
        .SetEase(Ease::OutSine)
        .SetUpdate(true)
        .SetId(tag)
        .OnComplete([this, currency] {
          currency->gameObject()->SetActive(false);
          currency->SetAnchoredPosition({0.0f, 0.0f});
          FinClose();
        });
  } else {
    // Without a currency bar there is no slide to wait for, so the view closes at once.
    FinClose();
  }
}
