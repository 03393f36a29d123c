#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace hush {
class InputField;
class RectTransform;
}  // namespace hush

/// A text entry.
class InputTextUI : public hush::Component {
 public:
  hush::RectTransform* _rect = nullptr;
  /// The edited text.
  hush::InputField* _InputText = nullptr;

  hush::RectTransform* Rect() const { return _rect; }
  /// callback gets the field's text each time an edit ends (an empty one raises "Object is
  /// null").
  void Init(std::function<void(const std::string&)> callback);
  /// Sets the field's text.
  void SetText(const std::string& text);
};
