#pragma once

/// The object tags level contacts are recognised by.
namespace GameTags {
/// A door's interaction area.
inline constexpr const char* kItemActivated = "ItemActivated";
/// A level key.
inline constexpr const char* kItemPullDrag = "ItemPullDrag";
/// A captive captain.
inline constexpr const char* kCaptainWoggle = "CaptainWoggle";
/// The delivery point.
inline constexpr const char* kStartPoint = "StartPoint";
/// A mission point.
inline constexpr const char* kMission = "Mission";
/// A cabinet to hide in.
inline constexpr const char* kCabinet = "Cabinet";
/// A pipe to hide in.
inline constexpr const char* kHolepipe = "Holepipe";
/// The player's object.
inline constexpr const char* kPlayer = "Player";
}  // namespace GameTags
