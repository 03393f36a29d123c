#pragma once
#include <vector>

#include "engine/core/Templates.h"

/// A pool of reusable scene objects copied from one template. T is the handle type of the
/// pooled object (a Transform*, GameObject* or component pointer).
template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  /// The template instances are copied from.
  virtual const hush::Template& Template() const = 0;
  /// How many instances are made in advance.
  virtual int NumberToInstantiate() const = 0;
  virtual void Init() = 0;
  virtual T Pick() = 0;
  /// Picks, and gives the instance back by itself delay real seconds later.
  virtual T PickDelayed(float delay) = 0;
  virtual void Return(T instance) = 0;
  /// Gives an instance back delay real seconds from now (nothing for an idle one).
  virtual void ReturnDelayed(T instance, float delay) = 0;
  virtual void ReturnAll() = 0;
  virtual void Clear() = 0;
  /// A copy of the instances out now, in pick order.
  virtual std::vector<T> GetAll() const = 0;
};
