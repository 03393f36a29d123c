/*
 * Holds the changing pose of one body over shared, read-only skeleton data. Local bone values and
 * slot keys are set first, UpdateWorldTransform then chains the bones from the root, and
 * CollectQuads turns the visible slots into quads. Each slot keeps both its key and the attachment
 * that key resolves to, so a skin change can resolve it again.
 */
#include "engine/skeleton/Skeleton.h"

#include <string>

#include "engine/core/Log.h"

namespace hush {

// The data must not be null. The arrays are sized first because the setup pose is written into
// existing entries.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones.size());
  slots_.resize(data_->slots.size());
  SetToSetupPose();
  UpdateWorldTransform();
}

void Skeleton::SetBonesToSetupPose() {
  const auto& setup = data_->bones;
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& b = bones_[i];
    b.x = setup[i].x;
    b.y = setup[i].y;
    b.rotation = setup[i].rotation;
    b.scaleX = setup[i].scaleX;
    b.scaleY = setup[i].scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = data_->slots[i].color;
    SetSlotAttachmentKey(static_cast<int>(i), data_->slots[i].attachmentKey);
  }
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

// The current skin wins and the default skin fills its gaps, so a partial skin need only hold what
// differs. Returns -1 when neither has the key or the key itself is negative.
int Skeleton::Resolve(int slot, int key) const {
  if (key < 0) return -1;
  int a = skin_.GetAttachment(slot, key);
  if (a < 0 && data_->defaultSkin >= 0)
    a = data_->skins[data_->defaultSkin].GetAttachment(slot, key);
  return a;
}

void Skeleton::SetSlotAttachmentKey(int slot, int key) {
  slots_[slot].attachmentKey = key;
  slots_[slot].attachment = Resolve(slot, key);
}

void Skeleton::SetSkin(const Skin& skin) {
  // The skin is copied, so the caller's may change or go away afterwards. Keys stay as they were;
  // only what they resolve to is refreshed.
  skin_ = skin;
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].attachment = Resolve(static_cast<int>(i), slots_[i].attachmentKey);
  }
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = data_->FindSkin(name);
  if (!skin) {
    Log::Error("skeleton " + data_->path + ": no skin \"" + std::string(name) + "\"");
    return false;
  }
  SetSkin(*skin);
  return true;
}

const AttachmentData* Skeleton::GetAttachment(int slot) const {
  // The pointer leads into the shared data and is valid only as long as that data lives.
  int a = slots_[slot].attachment;
  return a < 0 ? nullptr : &data_->attachments[a];
}

std::string_view Skeleton::GetAttachmentName(std::string_view slotName) const {
  int slot = data_->FindSlot(slotName);
  if (slot < 0) return {};
  const AttachmentData* a = GetAttachment(slot);
  return a ? std::string_view(a->name) : std::string_view();
}

void Skeleton::UpdateWorldTransform() {
  const auto& setup = data_->bones;
  // The body's scale enters above the root bones: scaleX -1 mirrors everything about x = 0 without
  // touching any bone's own values.
  Affine2D root{scaleX_, 0.0f, 0.0f, scaleY_, 0.0f, 0.0f};
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& b = bones_[i];
    Affine2D local = Affine2D::FromTRS(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
    int parent = setup[i].parent;
    // Reads the parent's world transform from this same pass, so parents must come before their
    // children in the data; otherwise a child would follow last update's parent.
    b.world = (parent < 0 ? root : bones_[parent].world) * local;
  }
}

// Appends in slot order, which is the draw order, and does not clear out. It uses the stored world
// transforms, so they must be current.
void Skeleton::CollectQuads(std::vector<PosedQuad>& out, const Affine2D& toWorld,
                            SkeletonColor tint) const {
  const auto& attachments = data_->attachments;
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (slot.attachment < 0) continue;
    const AttachmentData& a = attachments[slot.attachment];
    SkeletonColor color = tint * slot.color * a.tint;
    // Fully transparent slots produce no quad, so there can be fewer quads than slots.
    if (color.a <= 0.0f) continue;
    const Bone& bone = bones_[data_->slots[i].bone];
    // Read right to left: a unit square is sized and placed on its bone, then carried into the
    // body and the world. Width 2 with scaleX 0.5 gives 1, so its corners lie 0.5 either side of
    // the centre.
    Affine2D m = toWorld * bone.world *
                 Affine2D::FromTRS(a.x, a.y, a.rotation, a.scaleX * a.width, a.scaleY * a.height);
    PosedQuad& q = out.emplace_back();
    // Points into the shared data, so quads must not outlive it.
    q.region = &data_->regions[a.region];
    q.corners[0] = m.Apply({-0.5f, 0.5f});
    q.corners[1] = m.Apply({0.5f, 0.5f});
    q.corners[2] = m.Apply({0.5f, -0.5f});
    q.corners[3] = m.Apply({-0.5f, -0.5f});
    q.tint = color;
    q.order = static_cast<int>(i);
  }
}

}  // namespace hush
