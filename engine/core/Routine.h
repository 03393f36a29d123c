#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace hush {

class Component;

/// Shared bookkeeping of one running routine.
struct RoutineState {
  bool done = false;     ///< ran to its end
  bool stopped = false;  ///< stopped from outside (or its owner went)
  bool awaited = false;  ///< a parent routine waits for its end
  uint64_t id = 0;
};

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, Until, Child };
  Kind kind = Kind::None;
  double wakeAt = 0.0;               ///< Seconds / RealSeconds: clock value to resume at
  int64_t suspendedFrame = 0;        ///< frame the routine suspended in
  std::function<bool()> predicate;   ///< Until
  std::shared_ptr<RoutineState> child;  ///< Child: the nested routine awaited
};

/// A timed routine: a C++20 coroutine started on a component with Component::StartRoutine.
/// Inside, `co_await NextFrame{}`, `co_await Seconds{s}` (game time), `co_await RealSeconds{s}`,
/// `co_await Until{pred}`, or `co_await AnotherRoutine()` (runs it and waits for its end).
/// Write routines as member functions of the owning component (or free functions taking their
/// arguments by value): a lambda's captures die with the lambda.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Component* owner = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Gives up ownership of the coroutine (the scheduler takes it).
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Awaiting a routine from inside another runs it as a child of the same owner.
  bool await_ready() const noexcept { return !handle_; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

/// A handle to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  /// Whether the routine is still running (not finished, not stopped).
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  /// The routine's id, 0 when none.
  uint64_t Id() const {
    auto s = state_.lock();
    return s ? s->id : 0;
  }

 private:
  std::weak_ptr<RoutineState> state_;
};

/// Resume on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resume after that many seconds of game (scaled) time; never while the time scale is 0.
struct Seconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resume after that many real seconds, whatever the time scale.
struct RealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resume on the first frame the predicate holds (checked once per frame).
struct Until {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace hush
