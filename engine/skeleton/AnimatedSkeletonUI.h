#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonRig.h"
#include "engine/skeleton/SkeletonTextures.h"
#include "engine/ui/Graphic.h"

namespace hush {

/// An animated skeleton body drawn on a UI canvas (skin previews). The body stands on the
/// bottom centre of its RectTransform, scaled so `unitsTall` skeleton units fill the rectangle's
/// height; it draws in the canvas's hierarchy order like any image and advances on real time
/// by default, so a paused game still shows a living preview.
class AnimatedSkeletonUI : public Graphic {
 public:
  /// Skeleton units that span the rectangle's height: a character with its tallest hat is
  /// about 1.36 units from its feet, so the default frames every look whole.
  float unitsTall = 1.45f;
  /// Advance on real time (default) or game time.
  bool unscaledTime = true;

  AnimatedSkeletonUI() { raycastTarget = false; }

  /// Uses the skeleton file at an asset name; false when it cannot be loaded.
  bool SetDataAsset(std::string_view assetName);
  /// Uses already loaded data.
  void SetData(std::shared_ptr<const SkeletonData> data);
  /// The skin a rebuild applies.
  std::string& initialSkinName() { return rig_.initialSkinName; }
  /// Rebuilds the preview with the initial skin (replacing the current skin).
  void Initialize() { rig_.Initialize(); }
  /// Current animation by name with a loop flag.
  bool SetAnimation(std::string_view name, bool loop) { return rig_.SetAnimation(name, loop); }
  /// Sets the skin by name.
  bool SetSkin(std::string_view name) { return rig_.SetSkin(name); }
  /// The rig, for anything else.
  SkeletonRig& Rig() { return rig_; }

  void Update() override;
  void Draw(const UiDrawContext& context) override;

 private:
  SkeletonRig rig_;
  SkeletonTextures textures_;
  std::vector<PosedQuad> quads_;
};

}  // namespace hush
