#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "game/ui/PanelUI.h"

namespace hush {
class GameObject;
}

/// A mission's task popup: it holds task devices, resets them on every opening, counts their
/// success reports and, after countTask of them, finishes once: devices shown finished, the
/// caller told, a banner, and the panel closes.
class PanelTaskUI : public PanelUI {
 public:
  /// Completions needed to finish the task.
  int countTask = 1;
  /// Hint object (shown by the layout; no operation uses it).
  hush::GameObject* _tuto = nullptr;
  /// The task-complete banner.
  hush::RectTransform* _taskComplete = nullptr;
  /// Raised when the task is finished.
  hush::Event<> OnTaskEnd;
  /// Raised each time the panel opens.
  hush::Event<> OnTaskStart;
  /// Key the UI manager registers the panel under.
  int missionId = 0;
  /// The task is finished.
  bool tackComplete = false;
  /// Completions still needed.
  int _countTask = 0;
  /// The caller's completion callback.
  std::function<void()> _onComplete;

  using PanelUI::Open;
  /// Opens with onComplete as the completion callback (replacing any earlier one).
  void Open(std::function<void()> onComplete);
  /// Resets the count and every device below the panel, raises OnTaskStart, hides the banner,
  /// then opens.
  void Open() override;
  /// One device succeeded; ignored once the task is finished.
  virtual void TaskComplete();
  /// Closes; a panel closed before its task is finished gives the player's mission back.
  void Close() override;
};
