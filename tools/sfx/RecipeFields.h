#pragma once
#include <nlohmann/json.hpp>

namespace sfx {

/// A recipe's number field, or the fallback when it is missing or not a number.
inline double Num(const nlohmann::json& j, const char* key, double fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace sfx
