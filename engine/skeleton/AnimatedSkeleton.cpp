/*
 * Shows a rig in the world: each LateUpdate advances the animation, then Pose caches world-space
 * quads and their bounding box. Submit and WorldBounds only read that cache, so a change made
 * directly on the rig shows after the next Pose.
 */
#include "engine/skeleton/AnimatedSkeleton.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace hush {

namespace {
Affine2D PlaneOf(const glm::mat4& m) {
  // glm matrices are indexed column first: columns 0 and 1 hold the axes, column 3 the
  // translation.
  return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}
}  // namespace

bool AnimatedSkeleton::SetDataAsset(std::string_view assetName) {
  auto data = SkeletonLoader::LoadShared(Assets::Find(assetName).string());
  SetData(data);
  return data != nullptr;
}

void AnimatedSkeleton::SetData(std::shared_ptr<const SkeletonData> data) {
  // Must precede the move below, which leaves data empty.
  textures_.Bind(data.get());
  rig_.SetData(std::move(data));
  Pose();
}

void AnimatedSkeleton::LateUpdate() {
  rig_.Update(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  Pose();
}

void AnimatedSkeleton::Pose() {
  // Cleared before the early return, so a body without data submits nothing and has empty bounds.
  quads_.clear();
  bounds_ = {};
  if (!rig_.IsValid() || !gameObject()) return;
  rig_.CollectQuads(quads_, PlaneOf(transform().LocalToWorldMatrix()));
  // The box starts inside out, so the first corner sets both limits.
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (const PosedQuad& q : quads_) {
    for (glm::vec2 c : q.corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
  }
  if (!quads_.empty()) bounds_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

RectF AnimatedSkeleton::WorldBounds() const {
  return bounds_;
}

void AnimatedSkeleton::Submit(DrawList& list) {
  for (const PosedQuad& q : quads_) {
    const RegionData& r = *q.region;
    Color tint = color * Color{q.tint.r, q.tint.g, q.tint.b, q.tint.a};
    list.AddQuad(textures_.For(q.region),
                 RectF{float(r.x), float(r.y), float(r.width), float(r.height)}, q.corners, tint);
  }
}

}  // namespace hush
