#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace hush {

/// A multicast callback list. Handlers run synchronously in subscription order; a handler may
/// subscribe or unsubscribe others (or itself) while the event is being raised.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; returns an id for Unsubscribe.
  int Subscribe(Handler handler) {
    int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  /// Removes a handler by the id Subscribe returned; unknown ids are ignored.
  void Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  /// Calls every handler in subscription order. Handlers removed meanwhile are skipped;
  /// handlers added meanwhile wait for the next raise.
  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    auto snapshot = handlers_;
    for (auto& [id, handler] : snapshot) {
      if (IsSubscribed(id)) handler(args...);
    }
  }
  /// Same as Invoke.
  void operator()(Args... args) const { Invoke(args...); }
  /// Whether the id is still subscribed.
  bool IsSubscribed(int id) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [id](const auto& h) { return h.first == id; });
  }
  /// Removes every handler.
  void Clear() { handlers_.clear(); }
  /// Number of handlers.
  size_t Count() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace hush
