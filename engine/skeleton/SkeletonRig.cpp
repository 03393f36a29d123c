/*
 * Poses one skeleton from one animation player and keeps the two in step. SetData goes through
 * Initialize, which builds both anew from the data, while Update advances the player, applies its
 * pose to the skeleton and then computes the world transforms, in that order. Without data there
 * is no skeleton, and the calls that need one do nothing or report false or null.
 */
#include "engine/skeleton/SkeletonRig.h"

namespace hush {

SkeletonRig::SkeletonRig(std::shared_ptr<const SkeletonData> data) {
  SetData(std::move(data));
}

void SkeletonRig::SetData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  Initialize();
}

void SkeletonRig::Initialize() {
  std::string name(player_.CurrentName());
  bool loop = player_.Loop();
  // A live skeleton's own scale wins; pendingScaleX_ serves a facing set while no skeleton
  // existed.
  float scaleX = skeleton_ ? skeleton_->ScaleX() : pendingScaleX_;
  // Subscribers stay: game code subscribes once and re-initialises when the skin changes.
  auto events = std::move(player_.OnEvent);
  float timeScale = player_.timeScale;
  skeleton_.reset();
  player_ = AnimationPlayer(data_.get());
  player_.OnEvent = std::move(events);
  player_.timeScale = timeScale;
  if (!data_) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  skeleton_->SetScaleX(scaleX);
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  skeleton_->SetSlotsToSetupPose();
  // An animation the new data lacks is dropped, so the rig then stands in its setup pose.
  if (!name.empty() && data_->FindAnimation(name)) player_.SetAnimation(name, loop);
  // Posed at once, so the rig can be drawn before its first Update.
  player_.Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

bool SkeletonRig::SetAnimation(std::string_view name, bool loop) {
  loop_ = loop;
  return player_.SetAnimation(name, loop);
}

bool SkeletonRig::SetSkin(std::string_view name) {
  return skeleton_ && skeleton_->SetSkin(name);
}

void SkeletonRig::SetSkin(const Skin& skin) {
  if (skeleton_) skeleton_->SetSkin(skin);
}

const Skin* SkeletonRig::FindSkin(std::string_view name) const {
  return data_ ? data_->FindSkin(name) : nullptr;
}

void SkeletonRig::SetSlotsToSetupPose() {
  if (skeleton_) skeleton_->SetSlotsToSetupPose();
}

void SkeletonRig::SetScaleX(float scaleX) {
  pendingScaleX_ = scaleX;
  if (skeleton_) skeleton_->SetScaleX(scaleX);
}

void SkeletonRig::Update(float deltaSeconds) {
  if (!skeleton_) return;
  player_.Update(deltaSeconds);
  player_.Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonRig::CollectQuads(std::vector<PosedQuad>& out, const Affine2D& toWorld,
                               SkeletonColor tint) const {
  if (skeleton_) skeleton_->CollectQuads(out, toWorld, tint);
}

}  // namespace hush
