#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace hush {

/// Everything one animated body needs, with no scene attached: the skeleton, the animation
/// player, the loop flag, the initial skin name. The world and UI components wrap one; the
/// benchmark and tests use it bare.
class SkeletonRig {
 public:
  /// A rig for `data`; with null data it stays empty and draws nothing.
  explicit SkeletonRig(std::shared_ptr<const SkeletonData> data = nullptr);

  /// Replaces the data and re-initialises.
  void SetData(std::shared_ptr<const SkeletonData> data);
  /// The data the rig poses (null when it has none).
  const SkeletonData* Data() const { return data_.get(); }
  /// Whether the rig has data to pose.
  bool IsValid() const { return skeleton_ != nullptr; }
  /// The skeleton; only while IsValid.
  Skeleton& GetSkeleton() { return *skeleton_; }
  const Skeleton& GetSkeleton() const { return *skeleton_; }
  /// The animation player.
  AnimationPlayer& Player() { return player_; }
  const AnimationPlayer& Player() const { return player_; }

  /// Skin applied when the rig (re-)initialises; empty keeps the default skin only.
  std::string initialSkinName;
  /// Rebuilds the skeleton in its setup pose with the initial skin, replacing any skin set
  /// since; the current animation name and loop flag carry over and restart.
  void Initialize();

  /// Makes the named animation current with a loop flag; the same name and flag again does
  /// not restart it.
  bool SetAnimation(std::string_view name, bool loop);
  /// Makes the named animation current with the rig's loop flag.
  bool SetAnimationName(std::string_view name) { return SetAnimation(name, loop_); }
  /// Name of the current animation.
  std::string_view AnimationName() const { return player_.CurrentName(); }
  /// Loop flag used by SetAnimationName.
  bool Loop() const { return loop_; }
  /// Sets the loop flag used by the next SetAnimationName (the running animation is unchanged).
  void SetLoop(bool loop) { loop_ = loop; }
  /// Duration in seconds of the named animation, 0 when unknown.
  float GetDuration(std::string_view name) const { return player_.GetDuration(name); }

  /// Sets the skin by name (false when the data lacks it).
  bool SetSkin(std::string_view name);
  /// Sets the skin to a copy of `skin`.
  void SetSkin(const Skin& skin);
  /// A skin of the data by name, or null; for composing skins.
  const Skin* FindSkin(std::string_view name) const;
  /// Puts every slot back to its setup attachment and tint.
  void SetSlotsToSetupPose();
  /// Horizontal scale, -1 faces left.
  float ScaleX() const { return skeleton_ ? skeleton_->ScaleX() : 1.0f; }
  /// Sets the horizontal scale.
  void SetScaleX(float scaleX);

  /// Advances the animation by `deltaSeconds` (events fire) and poses the bones.
  void Update(float deltaSeconds);
  /// Appends the posed quads, mapped by `toWorld` and tinted.
  void CollectQuads(std::vector<PosedQuad>& out, const Affine2D& toWorld = {},
                    SkeletonColor tint = {}) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  AnimationPlayer player_;
  bool loop_ = true;
  float pendingScaleX_ = 1.0f;
};

}  // namespace hush
