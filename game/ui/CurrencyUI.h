#pragma once
#include "engine/core/Component.h"

namespace hush {
class RectTransform;
class Text;
}  // namespace hush
class DataValue;

/// A currency counter that follows a persistent value.
class CurrencyUI : public hush::Component {
 public:
  /// Rectangle of the text label.
  hush::RectTransform* _rect = nullptr;
  /// Shows the amount.
  hush::Text* _text = nullptr;
  /// The followed value; set by Init.
  DataValue* _currency = nullptr;

  hush::RectTransform* Rect() const { return _rect; }
  /// Follows currency from now on (a null value raises "Object is null").
  void Init(DataValue* currency);
  /// Shows value in plain decimal digits.
  void SetCurrencyText(int value);
};
