#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/PointerHandlers.h"

namespace hush {

class CanvasGroup;
class Graphic;

/// Tints of a button's target graphic by state.
struct ButtonColors {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  /// Under the mouse, or chosen with the keyboard or a controller: a touch brighter.
  Color highlightedColor{1.12f, 1.12f, 1.12f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

/// A clickable control. A press and release over it (with no drag taken over by something
/// else) raises onClick, whose listeners run in subscription order. While not interactable, or
/// below a canvas group that is not, it still catches the pointer but ignores it and shows the
/// disabled tint. The tint goes on the target graphic (by default the object's own).
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  /// Raised on every click.
  Event<> onClick;
  /// The button's own interactable flag.
  bool interactable = true;
  /// Tints by state.
  ButtonColors colors;

  /// The graphic that shows the state (null: the first graphic on the object).
  Graphic* targetGraphic() const;
  /// Chooses the graphic that shows the state.
  void SetTargetGraphic(Graphic* graphic);
  /// Whether clicks are accepted now: own flag and every canvas group above (the groups are
  /// looked up again only when the hierarchy changed; their flags are read every time).
  bool IsInteractable() const;
  /// Whether a pointer holds the button down.
  bool isPressed() const { return pressed_; }
  /// Whether the mouse is over it.
  bool isHovered() const { return hovered_; }
  /// Whether the keyboard or a controller has chosen it (UiNavigation).
  bool isFocused() const { return focused_; }
  /// Marks it chosen by the keyboard or a controller (UiNavigation does this).
  void SetFocused(bool focused);
  /// Clicks it as a tap would: onClick, unless it is not interactable.
  void Click();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void ApplyTint();
  // What the button found round it when the hierarchy was last as it is now.
  void FindSurroundings() const;
  struct GroupAbove {
    CanvasGroup* group;
    bool lastOnItsObject;  // where a group that ignores its parents ends the walk
  };
  mutable uint64_t foundInVersion_ = 0;
  mutable Graphic* ownGraphic_ = nullptr;
  mutable std::vector<GroupAbove> groupsAbove_;
  Ref<Graphic> target_;
  bool pressed_ = false;
  bool hovered_ = false;
  bool focused_ = false;
};

}  // namespace hush
