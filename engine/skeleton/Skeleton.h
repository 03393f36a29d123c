#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/Affine2D.h"
#include "engine/skeleton/SkeletonColor.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"

namespace hush {

/// One attachment ready to draw: its art region, its four corners and its tint.
struct PosedQuad {
  const RegionData* region = nullptr;
  glm::vec2 corners[4];  // top-left, top-right, bottom-right, bottom-left of the region
  SkeletonColor tint;
  int order = 0;  // place in the body's draw order, 0 at the back
};

/// A posable instance of skeleton data: the bones' current local values and world transforms,
/// each slot's attachment and tint, the current skin and the horizontal flip.
class Skeleton {
 public:
  /// A bone's current local pose and its transform to skeleton space.
  struct Bone {
    float x, y, rotation, scaleX, scaleY;
    Affine2D world;
  };
  /// A slot's current state.
  struct Slot {
    int attachmentKey = -1;
    int attachment = -1;  // resolved through the skin, -1 when nothing shows
    SkeletonColor color;
  };

  /// An instance in the setup pose with the data's default skin only.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  /// The data this skeleton poses.
  const SkeletonData& Data() const { return *data_; }
  /// Shared handle to the data.
  const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
  /// Bones, in the data's order.
  std::vector<Bone>& Bones() { return bones_; }
  const std::vector<Bone>& Bones() const { return bones_; }
  /// Slots, in draw order.
  const std::vector<Slot>& Slots() const { return slots_; }

  /// Puts every bone back to its setup values.
  void SetBonesToSetupPose();
  /// Puts every slot back to its setup attachment and tint, resolved through the current skin.
  void SetSlotsToSetupPose();
  /// Both of the above.
  void SetToSetupPose();

  /// Makes a copy of `skin` the current skin; every slot shows what it now maps to.
  void SetSkin(const Skin& skin);
  /// The data's skin of that name; false (current skin kept, error logged) when there is none.
  bool SetSkin(std::string_view name);
  /// The current skin.
  const Skin& GetSkin() const { return skin_; }

  /// Asks a slot to show the attachment the skin maps to `key` (-1 shows nothing).
  void SetSlotAttachmentKey(int slot, int key);
  /// Sets a slot's tint.
  void SetSlotColor(int slot, SkeletonColor color) { slots_[slot].color = color; }
  /// The attachment a slot shows, or null.
  const AttachmentData* GetAttachment(int slot) const;
  /// Name of the attachment a slot shows, empty when none (for inspection and tests).
  std::string_view GetAttachmentName(std::string_view slotName) const;

  /// Horizontal scale; -1 mirrors the body to face left.
  float ScaleX() const { return scaleX_; }
  /// Sets the horizontal scale.
  void SetScaleX(float scaleX) { scaleX_ = scaleX; }
  /// Vertical scale.
  float ScaleY() const { return scaleY_; }
  /// Sets the vertical scale.
  void SetScaleY(float scaleY) { scaleY_ = scaleY; }

  /// Recomputes every bone's transform from the local poses and the flip.
  void UpdateWorldTransform();
  /// Appends one quad per showing attachment, back to front, mapped by `toWorld` and tinted.
  void CollectQuads(std::vector<PosedQuad>& out, const Affine2D& toWorld = {},
                    SkeletonColor tint = {}) const;

 private:
  int Resolve(int slot, int key) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  Skin skin_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
};

}  // namespace hush
