#include "game/ui/UIFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/Texts.h"

using namespace hush;

void UIFeedback::Init() {
  for (Text* label : feedbackLabels) {
    if (!label) continue;
    label->transform().localScale = glm::vec3(0.0f);
    label->gameObject()->SetActive(true);
  }
}

void UIFeedback::ShowFeedback() {
  if (feedbacks.empty()) return;
  ShowFeedback(Random::Stream("interface").Range(0, static_cast<int>(feedbacks.size())));
}

void UIFeedback::ShowFeedback(int feedbackIndex) {
  if (feedbackLabels.empty() || feedbackIndex < 0 || feedbackIndex >= static_cast<int>(feedbacks.size())) return;
  Text* label = feedbackLabels[static_cast<size_t>(index % static_cast<int>(feedbackLabels.size()))];
  index += 1;
  if (!label) return;
  const Feedback& word = feedbacks[static_cast<size_t>(feedbackIndex)];
  GameObject* tag = label->gameObject();
  // The label's last word ends first: completing its growth starts its shrink, which must end
  // too (and hide the label) before the new word shows, or it would hide the new word midway.
  for (int pass = 0; pass < kMaxEndingPasses && Tweens::Kill(tag, true) > 0; ++pass) {
  }
  Texts::Set(label, word.name);
  label->color = word.color;
  tag->SetActive(true);
  // Real seconds: praise shown as a panel closes over a frozen level still plays out.
  Tweens::Scale(&label->transform(), 1.0f, kGrowSeconds).SetEase(Ease::OutBack).SetUpdate(true).SetId(tag).OnComplete([label, tag] {
    Tweens::Scale(&label->transform(), 0.0f, kShrinkSeconds).SetEase(Ease::OutSine).SetUpdate(true).SetId(tag).OnComplete([tag] {
      tag->SetActive(false);
    });
  });
}
