#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/Feedback.h"

namespace hush {
class Text;
}

/// Pops a praise word up on one of a few labels, used in turn: the word grows in, shrinks away
/// and is hidden, one second in all.
class UIFeedback : public hush::Component {
 public:
  /// The labels that show the words, used in turn.
  std::vector<hush::Text*> feedbackLabels;
  /// The words to choose from.
  std::vector<Feedback> feedbacks;
  /// The label to use next.
  int index = 0;

  /// Every label at scale 0, its object active.
  void Init();
  /// A random word.
  void ShowFeedback();
  /// Word feedbackIndex of feedbacks on the next label (an index outside the words is ignored).
  void ShowFeedback(int feedbackIndex);

  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.5f;
  /// A word's tweens chain two deep; more passes than that mean a tween that restarts itself.
  static constexpr int kMaxEndingPasses = 4;
};
