#pragma once
#include <stdexcept>
#include <string>

/// The error a broken precondition raises; the engine's hooks let it end the current step.
class PreconditionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Shared not-null checks for widgets and pools.
class Precondition {
 public:
  /// Raises "Object is null" when o is null.
  template <class T>
  static void CheckNotNull(const T* o) {
    if (!o) throw PreconditionError("Object is null");
  }
  /// Raises "Object is null. " followed by message when o is null.
  template <class T>
  static void CheckNotNull(const T* o, const std::string& message) {
    if (!o) throw PreconditionError("Object is null. " + message);
  }
};
