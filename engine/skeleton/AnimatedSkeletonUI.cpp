/*
 * Draws a rig inside a UI rectangle. Update only advances the animation; Draw fits the body to the
 * current rectangle, collects its quads and converts their corners to screen space. Nothing posed
 * is kept from one draw to the next, so layout changes take effect at once.
 */
#include "engine/skeleton/AnimatedSkeletonUI.h"

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/ui/RectTransform.h"

namespace hush {

bool AnimatedSkeletonUI::SetDataAsset(std::string_view assetName) {
  auto data = SkeletonLoader::LoadShared(Assets::Find(assetName).string());
  SetData(data);
  return data != nullptr;
}

void AnimatedSkeletonUI::SetData(std::shared_ptr<const SkeletonData> data) {
  textures_.Bind(data.get());
  rig_.SetData(std::move(data));
}

void AnimatedSkeletonUI::Update() {
  rig_.Update(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void AnimatedSkeletonUI::Draw(const UiDrawContext& context) {
  RectTransform* rt = rectTransform();
  // The unitsTall test also protects the division below.
  if (!rig_.IsValid() || !rt || unitsTall <= 0.0f) return;
  Color c = DrawColor(context.groupAlpha);
  if (c.a <= 0.0f) return;
  UiRect r = rt->rect();
  float s = r.size.y / unitsTall;
  // One scale serves both axes, so the body keeps its proportions and may overflow a narrow
  // rectangle. With unitsTall 1.45, a rectangle 290 high gives s = 200, and the skeleton's origin
  // lands at the middle of the bottom edge.
  Affine2D toLocal{s, 0.0f, 0.0f, s, r.min.x + r.size.x * 0.5f, r.min.y};
  quads_.clear();
  rig_.CollectQuads(quads_, toLocal);
  for (const PosedQuad& q : quads_) {
    const RegionData& reg = *q.region;
    glm::vec2 corners[4] = {context.ToScreen(q.corners[0]), context.ToScreen(q.corners[1]),
                            context.ToScreen(q.corners[2]), context.ToScreen(q.corners[3])};
    context.list.AddQuad(textures_.For(q.region),
                         RectF{float(reg.x), float(reg.y), float(reg.width), float(reg.height)},
                         corners, c * Color{q.tint.r, q.tint.g, q.tint.b, q.tint.a});
  }
}

}  // namespace hush
