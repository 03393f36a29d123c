#pragma once
#include "engine/core/Component.h"
#include "game/core/DataValue.h"

/// Owns the three stored values (coins, crystals, score), loads them at start-up and has the
/// store saved on pause, resume, quit and when it goes.
class DataManager : public hush::Component {
 public:
  /// Selects one of the three values.
  enum class Datatype { Coin = 0, Score = 1, Crystal = 2 };

  // The crystal currency is stored under "score" and the score under "crystal": stored data
  // on players' devices depends on this crossing, so it stays.
  DataValue coinData{"coin"};
  DataValue scoreData{"crystal"};
  DataValue crystalData{"score"};

  /// Names the values and loads them, in the order coin, score, crystal.
  void Init();
  /// The selected value; null for a number outside 0 to 2.
  DataValue* GetData(Datatype type);
  DataValue* GetData(int type) { return GetData(static_cast<Datatype>(type)); }

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};
