#include "game/ui/CurrencyUI.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/DataValue.h"
#include "game/core/Texts.h"
#include "game/services/Precondition.h"

void CurrencyUI::Init(DataValue* currency) {
  Precondition::CheckNotNull(currency);
  _currency = currency;
  SetCurrencyText(currency->Value());
  // The value outlives any counter (it belongs to the root); the handle keeps a counter that
  // went with its scene from being called.
  hush::Ref<CurrencyUI> self = this;
  currency->OnValueChanged.Subscribe([self](int value) {
    if (self) self->SetCurrencyText(value);
  });
}

void CurrencyUI::SetCurrencyText(int value) {
  Texts::Set(_text, "number", {{"n", value}});
}
