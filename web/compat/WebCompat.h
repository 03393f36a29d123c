// Included before every C++ source of the browser build (cmake/HushWeb.cmake). Debian's
// emscripten ships libc++ 14, which lacks a few C++20 pieces the engine uses: std::bit_cast,
// and std::jthread with its stop tokens. The browser build runs without threads, so the thread
// type exists only so that declarations compile; starting one is a fault of the port.
#pragma once
#include <version>

#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#ifndef __cpp_lib_jthread
namespace std {
class stop_token {
 public:
  bool stop_requested() const noexcept { return false; }
  bool stop_possible() const noexcept { return false; }
};

class jthread {
 public:
  jthread() noexcept = default;
  template <class F, class... Args>
  explicit jthread(F&&, Args&&...) {
    // No threads in this build: every place that would start one is turned off for it.
    std::abort();
  }
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&&) noexcept = default;
  bool joinable() const noexcept { return false; }
  void join() {}
  void detach() {}
  bool request_stop() noexcept { return false; }
};
}  // namespace std
#endif
