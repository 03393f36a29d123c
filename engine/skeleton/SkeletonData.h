#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonColor.h"
#include "engine/skeleton/Skin.h"

namespace hush {

/// A bone of the setup pose. Parents come before their children.
struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0.0f, y = 0.0f;  // world units, in the parent's frame (y up)
  float rotation = 0.0f;     // degrees, counter-clockwise
  float scaleX = 1.0f, scaleY = 1.0f;
};

/// A rectangle of a rasterised art sheet, in pixels from the image's top-left corner.
struct RegionData {
  std::string name;
  std::string image;  // art name: assets/art/<image>.svg, rasterised to <image>.png
  int x = 0, y = 0, width = 0, height = 0;
};

/// A textured quad placed on a bone: a region with offset, rotation, scale, size and tint.
struct AttachmentData {
  std::string name;
  int region = -1;
  float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
  float width = 0.0f, height = 0.0f;  // world units
  SkeletonColor tint;
};

/// A slot: a place in the draw order on a bone, showing at most one attachment.
struct SlotData {
  std::string name;
  int bone = -1;
  int attachmentKey = -1;  // what the setup pose asks the skin for, -1 for nothing
  SkeletonColor color;
};

/// A named event animations can key, with default values.
struct EventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

/// Everything one skeleton file describes. Immutable once loaded; shared by every body
/// that uses the file.
class SkeletonData {
 public:
  std::string path;  // the file it came from, for diagnostics
  float pixelsPerUnit = 256.0f;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // in draw order, back to front
  std::vector<RegionData> regions;
  std::vector<AttachmentData> attachments;
  std::vector<std::string> attachmentKeys;
  std::vector<Skin> skins;
  int defaultSkin = -1;  // the skin consulted when the current skin lacks a slot's key
  std::vector<EventData> events;
  std::vector<Animation> animations;

  /// Index of the bone with that name, or -1.
  int FindBone(std::string_view name) const;
  /// Index of the slot with that name, or -1.
  int FindSlot(std::string_view name) const;
  /// Index of the attachment key with that name, or -1.
  int FindAttachmentKey(std::string_view name) const;
  /// Index of the attachment with that name, or -1.
  int FindAttachment(std::string_view name) const;
  /// The skin with that name, or null.
  const Skin* FindSkin(std::string_view name) const;
  /// The animation with that name, or null.
  const Animation* FindAnimation(std::string_view name) const;
  /// Index of the event with that name, or -1.
  int FindEvent(std::string_view name) const;
};

}  // namespace hush
