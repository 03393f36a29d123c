#pragma once

/// The contract between a mission task panel and the devices inside it: the panel resets
/// every device when it opens and shows each one finished when the task is done.
class TaskReset {
 public:
  virtual ~TaskReset() = default;
  /// Back to the starting look and state.
  virtual void Reset() = 0;
  /// The finished look.
  virtual void Complete() = 0;
};
