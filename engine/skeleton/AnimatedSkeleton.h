#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonRig.h"
#include "engine/skeleton/SkeletonTextures.h"

namespace hush {

/// An animated skeleton body in the world, drawn through the sprite sorting (sortingLayer,
/// sortingOrder) like any renderer: all its attachments share the renderer's place in the
/// order and keep the body's own draw order among themselves. The animation advances in
/// LateUpdate, after game code has chosen this frame's animation, and events fire there.
class AnimatedSkeleton : public Renderer {
 public:
  /// Tint multiplied into every attachment.
  Color color{};
  /// Advance on real time (menus, pause screens) instead of game time.
  bool unscaledTime = false;
  /// A flat rim of this colour round the whole body's outline, behind it (clear: none), so the
  /// body stands out from a ground of any colour.
  Color rimColor{0.0f, 0.0f, 0.0f, 0.0f};
  /// How far the rim reaches out from the outline, in world units.
  float rimWidth = 0.0f;

  /// Uses the skeleton file at an asset name ("skeletons/character.json"); false (and the body
  /// stays empty) when it cannot be loaded.
  bool SetDataAsset(std::string_view assetName);
  /// Uses already loaded data.
  void SetData(std::shared_ptr<const SkeletonData> data);
  /// Whether the body has data.
  bool isValid() const { return rig_.IsValid(); }

  /// The skin a re-initialisation applies.
  std::string& initialSkinName() { return rig_.initialSkinName; }
  /// Rebuilds the body in its setup pose with the initial skin (replacing the current skin).
  void Initialize() {
    rig_.Initialize();
    Pose();
  }
  /// Current animation by name with a loop flag; the same name and flag again keep it running.
  bool SetAnimation(std::string_view name, bool loop) { return rig_.SetAnimation(name, loop); }
  /// Current animation by name with the current loop flag.
  bool SetAnimationName(std::string_view name) { return rig_.SetAnimationName(name); }
  /// Name of the current animation.
  std::string_view animationName() const { return rig_.AnimationName(); }
  /// Loop flag used by SetAnimationName.
  bool loop() const { return rig_.Loop(); }
  /// Sets the loop flag used by SetAnimationName.
  void SetLoop(bool loop) { rig_.SetLoop(loop); }
  /// Duration in seconds of an animation of this body, 0 when it has none of that name.
  float GetDuration(std::string_view name) const { return rig_.GetDuration(name); }
  /// Sets the skin by name.
  bool SetSkin(std::string_view name) { return rig_.SetSkin(name); }
  /// Sets the skin to a copy of a composed skin.
  void SetSkin(const Skin& skin) { rig_.SetSkin(skin); }
  /// A skin of this body's data by name, or null.
  const Skin* FindSkin(std::string_view name) const { return rig_.FindSkin(name); }
  /// Puts every slot back to its setup attachment and tint.
  void SetSlotsToSetupPose() { rig_.SetSlotsToSetupPose(); }
  /// Horizontal scale: -1 faces left.
  float scaleX() const { return rig_.ScaleX(); }
  /// Sets the horizontal scale.
  void SetScaleX(float scaleX) { rig_.SetScaleX(scaleX); }
  /// Events as the animation passes them.
  Event<const SkeletonEvent&>& OnEvent() { return rig_.Player().OnEvent; }
  /// The rig, for anything the shortcuts above do not cover.
  SkeletonRig& Rig() { return rig_; }

  void LateUpdate() override;
  RectF WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  void Pose();
  void SubmitRim(DrawList& list);

  SkeletonRig rig_;
  SkeletonTextures textures_;
  std::vector<PosedQuad> quads_;
  RectF bounds_{};
};

}  // namespace hush
