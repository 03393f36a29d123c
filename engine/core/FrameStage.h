#pragma once

namespace hush {

/// Where a system runs in the frame. The frame is, in order: Input, Physics, (Start and Update
/// of components), (routines and delayed calls), Tweens, (LateUpdate of components),
/// PostLateUpdate, (deferred destruction), (scene activation), EndOfFrame, Render.
enum class FrameStage { Input, Physics, Tweens, PostLateUpdate, EndOfFrame, Render };

}  // namespace hush
