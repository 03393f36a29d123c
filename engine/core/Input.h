#pragma once
#include <functional>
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
constexpr int Tab = 9;
constexpr int LeftShift = 0x400000E1;
constexpr int RightShift = 0x400000E5;
constexpr int KeypadEnter = 0x40000058;
constexpr int F5 = 0x4000003E;
}  // namespace Key

/// Buttons of a game controller, in the platform layer's game-controller order (a standard
/// layout whatever the make: A is the bottom face button, Start the right-hand menu button).
enum class GamepadButton {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
};
/// Number of GamepadButton values.
inline constexpr int kGamepadButtonCount = 15;

/// Axes of a game controller, in the platform layer's order. Sticks run from -1 to 1 with y
/// down (pushed up is negative, as on the screen); triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
/// Number of GamepadAxis values.
inline constexpr int kGamepadAxisCount = 6;

/// The two sticks of a game controller.
enum class GamepadStick { Left, Right };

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

/// One input event as it reached Input, for whoever writes the session down (a recording).
struct InputRecord {
  enum class Kind { Pointer, Key, Text, PadConnect, PadButton, PadAxis, Hover, Unhover, Reset };
  Kind kind = Kind::Pointer;
  PointerEventType pointer = PointerEventType::Down;
  /// Pointer id, key code, or controller number.
  int id = 0;
  /// Pointer or hover position (screen pixels).
  glm::vec2 position{0.0f};
  /// Controller button or axis.
  int control = 0;
  /// Key or button down, controller connected.
  bool down = false;
  /// Axis value.
  float value = 0.0f;
  std::string_view text{};
};

/// Pointer and keyboard state, fed once per frame by the platform layer or the test harness.
/// Touch and mouse are one path: the first pointer down is the primary pointer.
class Input {
 public:
  /// Clears the per-frame edges and the event list (start of a frame).
  static void BeginFrame();
  /// Sets (or, with an empty function, removes) the one listener told of every event fed in,
  /// in the order it arrives.
  static void SetRecorder(std::function<void(const InputRecord&)> recorder);
  /// Feeds a pointer event.
  static void PushPointer(PointerEventType type, int pointerId, glm::vec2 position);
  /// Feeds a key press or release.
  static void PushKey(int keyCode, bool down);
  /// Feeds typed text (UTF-8, as the platform's text input composes it).
  static void PushText(std::string_view text);
  /// A game controller was connected (true) or disconnected; padId is the platform layer's small
  /// number for it. Disconnecting releases whatever it held.
  static void PushGamepadConnected(int padId, bool connected);
  /// Feeds a game-controller button; an unknown pad counts as connected from then on.
  static void PushGamepadButton(int padId, GamepadButton button, bool down);
  /// Feeds a game-controller axis value (clamped to its range); an unknown pad counts as
  /// connected from then on.
  static void PushGamepadAxis(int padId, GamepadAxis axis, float value);
  /// The mouse is over this screen position with no button held (a touch screen has no such
  /// thing); it stays until it moves again, a button is pressed or ClearHover.
  static void PushHover(glm::vec2 position);
  /// The mouse left the window.
  static void ClearHover();
  /// Forgets every pointer, key and game controller (focus lost, new engine).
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
  /// Where the mouse hovers, with no button held; false when it does not (touch, outside the
  /// window, a button down).
  static bool HoverPosition(glm::vec2& out);

  /// Number of game controllers connected.
  static int GamepadCount();
  /// Whether a button is held on any game controller.
  static bool GetGamepadButton(GamepadButton button);
  /// Whether a button went down this frame on any game controller.
  static bool GetGamepadButtonDown(GamepadButton button);
  /// Whether a button went up this frame on any game controller (disconnecting counts).
  static bool GetGamepadButtonUp(GamepadButton button);
  /// An axis of the game controller that deflects it most (0 without one).
  static float GetGamepadAxis(GamepadAxis axis);
  /// A stick of the game controller that deflects it most, y up (world and canvas convention);
  /// raw, with no dead zone: each use decides its own.
  static glm::vec2 GetGamepadStick(GamepadStick stick);
};

}  // namespace hush
