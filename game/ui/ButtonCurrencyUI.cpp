/*
 * Start binds the counter before it adds the tap, and the tap looks the UI manager up anew each
 * time.
 */
#include "game/ui/ButtonCurrencyUI.h"

#include "game/core/Root.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/UIManager.h"

void ButtonCurrencyUI::Start() {
  DataManager* data = Root::DataManager();
  DataValue* value = data ? data->GetData(dataType) : nullptr;
  if (currency) currency->Init(value);
  Init([] {
    if (auto* ui = Root::UIManager()) ui->OpenShop();
  });
}
