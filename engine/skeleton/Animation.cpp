/*
 * Evaluates an animation's timelines at one time and writes the results into a skeleton's bones
 * and slots. World transforms are left untouched, so they must be updated afterwards.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace hush {

void Animation::Apply(Skeleton& skeleton, float time) const {
  auto& bones = skeleton.Bones();
  float v[4];
  for (const BoneTimeline& t : boneTimelines) {
    Skeleton::Bone& b = bones[t.bone];
    t.curve.Evaluate(time, v);
    switch (t.property) {
      case BoneProperty::Rotate:
        // Accumulates, so applying twice without resetting the bones would double the offset.
        b.rotation += v[0];
        break;
      case BoneProperty::Translate:
        b.x += v[0];
        b.y += v[1];
        break;
      case BoneProperty::Scale:
        b.scaleX *= v[0];
        b.scaleY *= v[1];
        break;
    }
  }
  for (const ColorTimeline& t : colorTimelines) {
    t.curve.Evaluate(time, v);
    skeleton.SetSlotColor(t.slot, {v[0], v[1], v[2], v[3]});
  }
  for (const AttachmentTimeline& t : attachmentTimelines) {
    if (t.times.empty()) continue;
    // Finds the last key at or before time: with keys at 0, 0.5 and 1, time 0.7 gives 2 - 1 = 1.
    int i =
        static_cast<int>(std::upper_bound(t.times.begin(), t.times.end(), time) - t.times.begin()) -
        1;
    if (i < 0) i = 0;
    // Resolving a key searches the skins, so unchanged keys skip it.
    if (skeleton.Slots()[t.slot].attachmentKey != t.keys[i]) {
      skeleton.SetSlotAttachmentKey(t.slot, t.keys[i]);
    }
  }
}

}  // namespace hush
