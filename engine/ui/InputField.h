#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace hush {

class Text;

/// A one-line text entry: it shows its text through a Text label and raises onEndEdit with
/// the text when an edit ends. Tapping it starts an edit; typed characters arrive through
/// AppendText (the platform's text input) and Return or EndEdit finish it.
class InputField : public Component, public IPointerClickHandler {
 public:
  /// Raised with the text each time an edit ends.
  Event<const std::string&> onEndEdit;
  /// Raised with the text on every change.
  Event<const std::string&> onValueChanged;
  /// Longest text accepted (0: no limit).
  int characterLimit = 0;
  /// Whether taps start an edit.
  bool interactable = true;

  /// The text.
  const std::string& text() const { return text_; }
  /// Replaces the text (no end-of-edit event).
  void SetText(std::string_view text);
  /// The label that shows the text.
  Text* textComponent() const;
  /// Sets the label that shows the text.
  void SetTextComponent(Text* label);

  /// Whether an edit is running.
  bool isFocused() const { return focused_; }
  /// Starts an edit.
  void BeginEdit() { focused_ = interactable; }
  /// Adds typed text during an edit.
  void AppendText(std::string_view typed);
  /// Removes the last character during an edit.
  void Backspace();
  /// Ends the edit and raises onEndEdit.
  void EndEdit();

  void OnPointerClick(PointerEventData& data) override;
  void Update() override;

 private:
  void Show();
  std::string text_;
  Ref<Text> label_;
  bool focused_ = false;
};

}  // namespace hush
