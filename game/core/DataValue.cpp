#include "game/core/DataValue.h"

#include "engine/core/Settings.h"
#include "game/services/Precondition.h"

DataValue::DataValue(const char* dataName) {
  Precondition::CheckNotNull(dataName);
  dataName_ = dataName;
}

void DataValue::Init() {
  value_ = hush::Settings::GetInt(DataKey(), 0);
  OnValueChanged.Invoke(value_);
}

void DataValue::Init(const std::string& dataName) {
  dataName_ = dataName;
  Init();
}

void DataValue::SetData(int value) {
  value_ = value;
  OnValueChanged.Invoke(value_);  // listeners see the new Value but still the old stored integer
  hush::Settings::SetInt(DataKey(), value_);
}

void DataValue::AddValue(int gain) { SetData(value_ + gain); }

void DataValue::SpendValue(int amount) { SetData(value_ - amount); }

void DataValue::Reset() { SetData(0); }

int DataValue::GetDataFromDataManager() const { return hush::Settings::GetInt(DataKey(), 0); }

void DataLevelValue::SetProgression(float progression) {
  progression_ = progression;
  OnProgressionChanged.Invoke(progression_);
}
