/*
 * Poses a skeleton body into a cached list of world-space quads and hands them to the draw list.
 * Setting data or a late update refreshes the quads and their bounding box together through Pose;
 * WorldBounds and Submit only read that cache. A transform moved after the last Pose therefore
 * shows at its old place until the next one.
 */
#include "engine/skeleton/AnimatedSkeleton.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace hush {

namespace {
// glm indexes columns first, so m[3] is the translation; the z parts are dropped.
Affine2D PlaneOf(const glm::mat4& m) {
  return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}
}  // namespace

bool AnimatedSkeleton::SetDataAsset(std::string_view assetName) {
  auto data = SkeletonLoader::LoadShared(Assets::Find(assetName).string());
  // A failed load is passed on as null too, so it replaces whatever body was there before.
  SetData(data);
  return data != nullptr;
}

void AnimatedSkeleton::SetData(std::shared_ptr<const SkeletonData> data) {
  // Bind comes first because the next line moves the pointer away.
  textures_.Bind(data.get());
  rig_.SetData(std::move(data));
  Pose();
}

void AnimatedSkeleton::LateUpdate() {
  rig_.Update(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  Pose();
}

void AnimatedSkeleton::Pose() {
  quads_.clear();
  bounds_ = {};
  if (!rig_.IsValid() || !gameObject()) return;
  rig_.CollectQuads(quads_, PlaneOf(transform().LocalToWorldMatrix()));
  // Starts inside out, so the first corner sets both ends; with no quads these values must not
  // reach bounds_.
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
  // An empty body keeps its zero bounds instead of growing a rim-sized box. Otherwise width 2 with
  // rim 0.25 gives 2.5.
  if (rimColor.a <= 0.0f || rimWidth <= 0.0f || bounds_.w <= 0.0f) return bounds_;
  return {bounds_.x - rimWidth, bounds_.y - rimWidth, bounds_.w + 2 * rimWidth, bounds_.h + 2 * rimWidth};
}

void AnimatedSkeleton::Submit(DrawList& list) {
  if (rimColor.a > 0.0f && rimWidth > 0.0f) SubmitRim(list);
  for (const PosedQuad& q : quads_) {
    const RegionData& r = *q.region;
    Color tint = color * Color{q.tint.r, q.tint.g, q.tint.b, q.tint.a};
    list.AddQuad(textures_.For(q.region),
                 RectF{float(r.x), float(r.y), float(r.width), float(r.height)}, q.corners, tint);
  }
}

void AnimatedSkeleton::SubmitRim(DrawList& list) {
  // The silhouette drawn shifted eight ways round a circle, all before the body itself, so only
  // the band outside the body's outline stays in view, whatever its parts overlap.
  constexpr float kDiagonal = 0.70710678f;
  const glm::vec2 shifts[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                              {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
  for (const PosedQuad& q : quads_) {
    const RegionData& r = *q.region;
    const RectF source{float(r.x), float(r.y), float(r.width), float(r.height)};
    // A slot faded out (or the whole body) takes its rim with it.
    const Color tint = rimColor.WithAlpha(rimColor.a * color.a * q.tint.a);
    // Alphas multiply: rim 1, body 0.5 and slot 0.5 draw at 0.25.
    if (tint.a <= 0.0f) continue;
    const TextureRef& silhouette = textures_.SilhouetteFor(q.region);
    for (glm::vec2 shift : shifts) {
      glm::vec2 corners[4];
      for (int i = 0; i < 4; ++i) corners[i] = q.corners[i] + shift * rimWidth;
      list.AddQuad(silhouette, source, corners, tint);
    }
  }
}

}  // namespace hush
