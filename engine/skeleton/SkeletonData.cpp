/*
 * Finds parts of a loaded skeleton by name, giving an index into the matching list or a pointer to
 * the item. Every lookup goes through one linear scan that is handed a small function returning an
 * item's name.
 */
#include "engine/skeleton/SkeletonData.h"

namespace hush {

namespace {
// The scan stops at the first match, so of two equal names only the earlier can be found. An empty
// list yields -1.
template <class T, class F>
int IndexOf(const std::vector<T>& items, std::string_view name, F nameOf) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (nameOf(items[i]) == name) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

int SkeletonData::FindBone(std::string_view name) const {
  return IndexOf(bones, name, [](const BoneData& b) -> const std::string& { return b.name; });
}

int SkeletonData::FindSlot(std::string_view name) const {
  return IndexOf(slots, name, [](const SlotData& s) -> const std::string& { return s.name; });
}

int SkeletonData::FindAttachmentKey(std::string_view name) const {
  return IndexOf(attachmentKeys, name,
                 [](const std::string& k) -> const std::string& { return k; });
}

int SkeletonData::FindAttachment(std::string_view name) const {
  return IndexOf(attachments, name,
                 [](const AttachmentData& a) -> const std::string& { return a.name; });
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  int i = IndexOf(skins, name, [](const Skin& s) -> const std::string& { return s.Name(); });
  // The pointer leads into the vector itself, so it stays good only until `skins` grows or the
  // data is destroyed.
  return i < 0 ? nullptr : &skins[i];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  int i =
      IndexOf(animations, name, [](const Animation& a) -> const std::string& { return a.name; });
  return i < 0 ? nullptr : &animations[i];
}

int SkeletonData::FindEvent(std::string_view name) const {
  return IndexOf(events, name, [](const EventData& e) -> const std::string& { return e.name; });
}

}  // namespace hush
