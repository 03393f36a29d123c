#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace hush {

/// Key codes, numerically equal to the platform layer's key codes for the keys the game uses.
namespace Key {
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Backspace = 8;
constexpr int Right = 0x4000004F;
constexpr int Left = 0x40000050;
constexpr int Down = 0x40000051;
constexpr int Up = 0x40000052;
constexpr int AcBack = 0x4000010E;  ///< a phone's Back button
}  // namespace Key

/// Kind of a pointer event.
enum class PointerEventType { Down, Move, Up };

/// One pointer event of this frame, in screen pixels (origin top-left, y down).
struct PointerEvent {
  PointerEventType type;
  int pointerId;
  glm::vec2 position;
};

/// Screen size in pixels and the scale of pixels to the window (for high-DPI screens).
class Screen {
 public:
  static inline int width = 1280;
  static inline int height = 720;
};

/// Pointer and keyboard state, fed once per frame by the platform layer or the test harness.
/// Touch and mouse are one path: the first pointer down is the primary pointer.
class Input {
 public:
  /// Clears the per-frame edges and the event list (start of a frame).
  static void BeginFrame();
  /// Feeds a pointer event.
  static void PushPointer(PointerEventType type, int pointerId, glm::vec2 position);
  /// Feeds a key press or release.
  static void PushKey(int keyCode, bool down);
  /// Feeds typed text (UTF-8, as the platform's text input composes it).
  static void PushText(std::string_view text);
  /// Forgets every pointer and key (focus lost, new engine).
  static void Reset();

  /// Pointer events of this frame in arrival order.
  static const std::vector<PointerEvent>& PointerEvents();
  /// Whether the primary pointer is down.
  static bool IsPointerDown();
  /// Whether the primary pointer went down this frame.
  static bool PointerPressedThisFrame();
  /// Whether the primary pointer went up this frame.
  static bool PointerReleasedThisFrame();
  /// Last known position of the primary pointer.
  static glm::vec2 PointerPosition();
  /// Whether a key is held.
  static bool GetKey(int keyCode);
  /// Whether a key went down this frame.
  static bool GetKeyDown(int keyCode);
  /// Whether a key went up this frame.
  static bool GetKeyUp(int keyCode);
  /// Text typed this frame (UTF-8; empty when none).
  static const std::string& TypedText();
};

}  // namespace hush
