#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"

/// A named persistent integer kept in the stored settings under "Data_" + name + "_value",
/// telling listeners whenever it changes.
class DataValue {
 public:
  /// Raised with the new value after every load and every change.
  hush::Event<int> OnValueChanged;

  /// A value with a name; an absent name raises "Object is null".
  explicit DataValue(const char* dataName);
  explicit DataValue(const std::string& dataName) : DataValue(dataName.c_str()) {}
  virtual ~DataValue() = default;

  /// Name of the value; part of its key.
  const std::string& DataName() const { return dataName_; }
  void SetDataName(const std::string& name) { dataName_ = name; }
  /// The value in memory.
  int Value() const { return value_; }
  /// Changes memory only: no event, no store write.
  void SetValue(int value) { value_ = value; }
  /// The store key.
  std::string DataKey() const { return "Data_" + dataName_ + "_value"; }

  /// Reads the stored integer (0 when absent) and raises OnValueChanged with it.
  void Init();
  /// Renames, then Init.
  void Init(const std::string& dataName);
  /// The one write path: memory, then the event, then the store.
  void SetData(int value);
  /// SetData with Value + gain, stopping at the ends of int rather than wrapping.
  void AddValue(int gain);
  /// Spends: SetData with Value - amount, stopping at the ends of int. No lower bound:
  /// callers check the balance.
  void SpendValue(int amount);
  /// SetData with 0.
  void Reset();
  /// The integer in the store now (0 when absent), whatever Value holds.
  int GetDataFromDataManager() const;

 private:
  std::string dataName_;
  int value_ = 0;
};

/// A level number (stored) with a progression fraction (not stored) for progress widgets.
class DataLevelValue : public DataValue {
 public:
  /// Raised by SetProgression.
  hush::Event<float> OnProgressionChanged;

  using DataValue::DataValue;
  /// Progress towards the next level, 0 to 1.
  float Progression() const { return progression_; }
  /// SetData with level.
  void SetLevel(int level) { SetData(level); }
  /// SetData with Value + 1.
  void LevelUp() { SetData(Value() + 1); }
  /// Sets the progression and raises OnProgressionChanged; stores nothing.
  void SetProgression(float progression);

 private:
  float progression_ = 0.0f;
};
