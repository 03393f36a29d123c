#include "game/core/DataValue.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Settings.h"
#include "game/services/Precondition.h"

DataValue::DataValue(const char* dataName) {
  // Must precede the assignment, since building a std::string from a null pointer is undefined.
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

namespace {
// Sums stop at the ends of the stored integer instead of wrapping: a balance at its top plus a
// win must not be stored negative.
int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void DataValue::AddValue(int gain) { SetData(Saturated(static_cast<int64_t>(value_) + gain)); }

void DataValue::SpendValue(int amount) { SetData(Saturated(static_cast<int64_t>(value_) - amount)); }

void DataValue::Reset() { SetData(0); }

int DataValue::GetDataFromDataManager() const { return hush::Settings::GetInt(DataKey(), 0); }

void DataLevelValue::SetProgression(float progression) {
  progression_ = progression;
  OnProgressionChanged.Invoke(progression_);
}
