#include "game/core/DataManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

void DataManager::Init() {
  coinData.Init("coin");
  scoreData.Init("crystal");
  crystalData.Init("score");
  // A fresh device writes its zero balances, so the stored file lists every currency from the
  // first start on (and a hand-edited file shows where each one lives).
  for (DataValue* v : {&coinData, &scoreData, &crystalData}) {
    if (!hush::Settings::HasKey(v->DataKey())) hush::Settings::SetInt(v->DataKey(), v->Value());
    // A balance below nothing can only come from a hand-edited or damaged file: it counts
    // from 0, said once (0 is stored, so the next start is quiet).
    if (v->Value() < 0) {
      hush::Log::Error("Settings: stored \"" + v->DataKey() + "\" is " + std::to_string(v->Value()) +
                       ", below 0; counting from 0");
      v->SetData(0);
    }
  }
}

DataValue* DataManager::GetData(Datatype type) {
  switch (type) {
    case Datatype::Coin: return &coinData;
    case Datatype::Score: return &scoreData;
    case Datatype::Crystal: return &crystalData;
  }
  return nullptr;
}

// Only what changed is written: a quit without changes leaves the file alone.
void DataManager::OnApplicationPause(bool /*paused*/) { hush::Settings::Flush(); }
void DataManager::OnApplicationQuit() { hush::Settings::Flush(); }
void DataManager::OnDestroy() { hush::Settings::Flush(); }
