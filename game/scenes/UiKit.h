#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/SceneKit.h"

class ButtonTextUI;
class ButtonToggleUI;
class ButtonUI;
class CurrencyUI;
class DisplayUI;
class ProgressBarTextUI;
class PanelUI;
namespace hush {
class UiImage;
}

/// Builders for the game's widgets and panels, as an editor would lay them out: every view and
/// panel of the UI canvas is put together from these, and the tests use the same ones.
namespace UiKit {

/// Where a widget goes in its parent (anchor at the parent's centre unless given).
struct Place {
  glm::vec2 size{300.0f, 110.0f};
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
};

/// An icon of the art set ("icon_close") at a size, keeping its proportions.
hush::UiImage* Icon(const std::string& name, hush::RectTransform* parent, const std::string& art, const Place& place);
/// A rectangle without graphics (a group to move or scale).
hush::RectTransform* Group(const std::string& name, hush::RectTransform* parent, const Place& place);
/// The parts every button shares: a rectangle, a bordered face of color and an engine button
/// that darkens the face while pressed.
hush::Button* ButtonBase(const std::string& name, hush::RectTransform* parent, const Place& place, hush::Color color);
/// A button widget of type T (ButtonUI or derived) on a new ButtonBase.
template <class T>
T* ButtonAs(const std::string& name, hush::RectTransform* parent, const Place& place, hush::Color color) {
  hush::Button* button = ButtonBase(name, parent, place, color);
  T* widget = button->gameObject()->template AddComponent<T>();
  widget->_rect = button->gameObject()->template GetComponent<hush::RectTransform>();
  widget->_button = button;
  return widget;
}
/// A button: a solid face of color that darkens while pressed, and an optional caption.
ButtonUI* Button(const std::string& name, hush::RectTransform* parent, const Place& place, hush::Color color,
                 const std::string& caption = "", float fontSize = 44.0f);
/// A button with a caption the code changes.
ButtonTextUI* TextButton(const std::string& name, hush::RectTransform* parent, const Place& place, hush::Color color,
                         const std::string& caption, float fontSize = 44.0f);
/// An on/off switch with a caption beside it; the face reads ON or OFF.
ButtonToggleUI* Toggle(const std::string& name, hush::RectTransform* parent, const Place& place,
                       const std::string& caption);
/// A text display.
DisplayUI* Display(const std::string& name, hush::RectTransform* parent, const Place& place, const std::string& text,
                   float fontSize, hush::Color color, bool bold = false,
                   hush::TextAnchor alignment = hush::TextAnchor::MiddleCenter);
/// A currency counter: a coloured badge with a symbol and the amount.
CurrencyUI* Currency(const std::string& name, hush::RectTransform* parent, const Place& place, hush::Color badge,
                     const std::string& symbol);
/// A bar with a caption over it.
ProgressBarTextUI* ProgressBarText(const std::string& name, hush::RectTransform* parent, const Place& place,
                                   hush::Color fill);

/// Fields of a new panel (see Panel).
struct PanelSpec {
  glm::vec2 cardSize{1000.0f, 700.0f};
  hush::Color cardColor = SceneKit::Palette::Paper;
  std::string title{};
  /// Backdrop behind the card.
  bool dim = true;
  /// Close button in the card's corner.
  bool closeButton = true;
  float duration = 0.35f;
  /// The card slides up from below the screen.
  bool move = true;
  /// The card scales up from nothing.
  bool scale = false;
};

/// Lays out a panel object of type T under parent: a full-screen object holding a backdrop and
/// a card with a title and a close button. Returns the panel; its card is panel->Rect().
template <class T>
T* Panel(const std::string& name, hush::RectTransform* parent, const PanelSpec& spec);

/// The non-template part of Panel.
void LayOutPanel(PanelUI* panel, hush::RectTransform* root, const PanelSpec& spec);

template <class T>
T* Panel(const std::string& name, hush::RectTransform* parent, const PanelSpec& spec) {
  hush::RectTransform* root = SceneKit::Fill(name, parent);
  T* panel = root->gameObject()->AddComponent<T>();
  LayOutPanel(panel, root, spec);
  return panel;
}

}  // namespace UiKit
