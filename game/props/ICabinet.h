#pragma once
#include "engine/core/Component.h"

/// A hiding place (a cabinet or a pipe): all the player needs to hide in it and leave it.
class ICabinet : public hush::Component {
 public:
  /// True while closed, that is, occupied.
  virtual bool State() const = 0;
  /// Shows the closed look and marks it occupied.
  virtual void Close() = 0;
  /// Shows the open look and marks it free.
  virtual void Open() = 0;
};
