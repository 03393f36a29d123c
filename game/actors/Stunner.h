#pragma once

/// What stuns a character who runs into it (the dummy boss a monster drops), going off as it
/// does. A character finds it on the object it bumped, so it needs no class of the thing.
class Stunner {
 public:
  /// Goes off on the touch.
  virtual void Explode() = 0;

 protected:
  ~Stunner() = default;
};
