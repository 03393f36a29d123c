#include "engine/skeleton/AnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace hush {

namespace {
// A frame can pass many loops of a very short animation; beyond this many passes in one update
// the rest are skipped rather than flooding subscribers after a long hitch.
constexpr int kMaxLoopPassesPerUpdate = 8;
// A looping play head is folded back after this many passes, so hours of idling never cost
// float precision (events would start to double or go missing).
constexpr float kFoldAfterLoops = 1024.0f;
}  // namespace

bool AnimationPlayer::SetAnimation(std::string_view name, bool loop) {
  if (current_ && current_->name == name && loop_ == loop) return true;
  const Animation* next = data_ ? data_->FindAnimation(name) : nullptr;
  if (!next) {
    // A body whose file did not load has said so once already; a file that lacks an animation
    // says so once per name, not at every character that asks for it each frame.
    static std::set<std::pair<std::string, std::string>> reported;
    if (data_ && reported.emplace(data_->path, std::string(name)).second) {
      Log::Error("skeleton " + data_->path + ": no animation \"" + std::string(name) + "\"");
    }
    return false;
  }
  current_ = next;
  loop_ = loop;
  trackTime_ = 0.0f;
  started_ = false;
  ++generation_;
  return true;
}

void AnimationPlayer::Clear() {
  current_ = nullptr;
  trackTime_ = 0.0f;
  ++generation_;
}

std::string_view AnimationPlayer::CurrentName() const {
  return current_ ? std::string_view(current_->name) : std::string_view();
}

float AnimationPlayer::AnimationTime() const {
  if (!current_) return 0.0f;
  float d = current_->duration;
  if (d <= 0.0f) return 0.0f;
  if (loop_) return std::fmod(trackTime_, d);
  return std::min(trackTime_, d);
}

bool AnimationPlayer::IsComplete() const {
  return current_ && !loop_ && trackTime_ >= current_->duration;
}

float AnimationPlayer::GetDuration(std::string_view name) const {
  const Animation* a = data_ ? data_->FindAnimation(name) : nullptr;
  return a ? a->duration : 0.0f;
}

bool AnimationPlayer::HasAnimation(std::string_view name) const {
  return data_ && data_->FindAnimation(name);
}

void AnimationPlayer::Update(float deltaSeconds) {
  if (!current_) return;
  float from = trackTime_;
  float to = trackTime_ + std::max(0.0f, deltaSeconds * timeScale);
  if (!loop_) to = std::min(to, std::max(current_->duration, from));
  trackTime_ = to;
  if (!current_->events.empty()) RaiseEvents(from, to);
  started_ = true;
  const float d = current_ ? current_->duration : 0.0f;
  if (loop_ && d > 0.0f && trackTime_ > kFoldAfterLoops * d) trackTime_ = std::fmod(trackTime_, d);
}

void AnimationPlayer::RaiseEvents(float from, float to) {
  // Events fire when the play head moves past them: from < t <= to, measured in track time so
  // every loop pass gets its own firing. An event at 0 fires on the first update.
  const Animation* anim = current_;
  const float d = anim->duration;
  std::vector<const EventKey*> passed;
  auto collect = [&](float offset, float lo, float hi, bool includeLo) {
    for (const EventKey& e : anim->events) {
      float t = offset + e.time;
      if ((t > lo || (includeLo && t >= lo)) && t <= hi) passed.push_back(&e);
    }
  };
  if (!loop_ || d <= 0.0f) {
    collect(0.0f, from, to, !started_);
  } else {
    int firstPass = static_cast<int>(std::floor(from / d));
    int lastPass = static_cast<int>(std::floor(to / d));
    lastPass = std::min(lastPass, firstPass + kMaxLoopPassesPerUpdate);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
      collect(float(pass) * d, from, to, !started_ && pass == firstPass);
    }
  }
  if (passed.empty()) return;
  const unsigned generation = generation_;
  for (const EventKey* e : passed) {
    const EventData& def = data_->events[e->event];
    SkeletonEvent ev{def.name, anim->name, e->time, e->intValue, e->floatValue, e->stringValue};
    OnEvent.Invoke(ev);
    if (generation_ != generation) return;
  }
}

void AnimationPlayer::Apply(Skeleton& skeleton) {
  skeleton.SetBonesToSetupPose();
  if (current_) current_->Apply(skeleton, AnimationTime());
}

}  // namespace hush
