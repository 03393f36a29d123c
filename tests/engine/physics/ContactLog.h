#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace hush {

// Records every contact notification its object receives, as "enter:Other", "exit:Other" and
// "hit:Other", and can run a reaction inside the handler.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  std::function<void(Collider2D*)> onEnter;
  std::function<void(Collision2D&)> onHit;
  Collision2D lastHit;

  void OnTriggerEnter2D(Collider2D* other) override {
    events.push_back("enter:" + other->gameObject()->name);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(Collider2D* other) override {
    events.push_back("exit:" + other->gameObject()->name);
  }
  void OnCollisionEnter2D(Collision2D& collision) override {
    events.push_back("hit:" + collision.gameObject->name);
    lastHit = collision;
    if (onHit) onHit(collision);
  }
};

}  // namespace hush
