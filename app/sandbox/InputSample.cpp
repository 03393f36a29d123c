// Sandbox sample: steering. A character on its own floor walks where a floating stick, the
// keys (WASD or the arrows) or a controller's left stick send it: the stick's ring appears where
// the finger lands in the lower-left part of the screen and its knob follows the finger; a line
// at the top says which input steers and where to.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/sandbox/SampleKit.h"
#include "app/sandbox/SandboxSample.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace hush::input_sample {
namespace {
using namespace SampleKit;

// The sample's own area of the world, away from the other world samples.
constexpr glm::vec2 kArea{0.0f, 40.0f};
constexpr int kFloorTilesX = 18;
constexpr int kFloorTilesY = 10;
constexpr float kViewHalfHeightUnits = 5.5f;
constexpr float kStickRadius = 110.0f;
constexpr float kWalkSpeedUnitsPerSecond = 4.0f;
// A controller's stick at rest drifts a little; below this it counts as let go.
constexpr float kPadDeadZone = 0.2f;
constexpr float kNoseOffsetUnits = 0.45f;

/// A floating stick: the ring appears where the finger lands, the knob follows it within the
/// ring, and both go when the finger lifts. value() is the knob's offset, 0 to 1 each way.
class SampleStick : public Component,
                    public IPointerDownHandler,
                    public IInitializePotentialDragHandler,
                    public IDragHandler,
                    public IPointerUpHandler {
 public:
  Ref<RectTransform> ring, knob;

  glm::vec2 value() const { return value_; }

  void OnPointerDown(PointerEventData& d) override {
    ring->gameObject()->SetActive(true);
    Place(d, true);
  }
  void OnInitializePotentialDrag(PointerEventData& d) override { d.useDragThreshold = false; }
  void OnDrag(PointerEventData& d) override { Place(d, false); }
  void OnPointerUp(PointerEventData&) override {
    value_ = glm::vec2(0.0f);
    ring->gameObject()->SetActive(false);
  }

 private:
  void Place(PointerEventData& d, bool both) {
    auto* area = gameObject()->GetComponent<RectTransform>();
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, d.position,
                                                                  d.pressEventCamera, &local))
      return;
    glm::vec2 center = both ? local : glm::vec2(ring->transform().localPosition);
    glm::vec2 offset = local - center;
    float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    if (length > kStickRadius) offset *= kStickRadius / length;
    ring->transform().localPosition = glm::vec3(center, 0.0f);
    knob->transform().localPosition = glm::vec3(offset, 0.0f);
    value_ = offset / kStickRadius;
  }

  glm::vec2 value_{0.0f};
};

/// Moves the character by the stick, else the keys, else a controller, and says which.
class SampleSteering : public Component {
 public:
  Ref<SampleStick> stick;
  Ref<Text> readout;
  Ref<GameObject> nose;

  void Update() override {
    const char* source = "nothing";
    glm::vec2 dir = stick ? stick->value() : glm::vec2(0.0f);
    if (dir != glm::vec2(0.0f)) {
      source = "stick";
    } else if (glm::vec2 keys = Keys(); keys != glm::vec2(0.0f)) {
      dir = keys / std::sqrt(keys.x * keys.x + keys.y * keys.y);
      source = "keys";
    } else if (glm::vec2 pad = Input::GetGamepadStick(GamepadStick::Left);
               pad.x * pad.x + pad.y * pad.y > kPadDeadZone * kPadDeadZone) {
      dir = {pad.x, -pad.y};  // the controller's y points down
      source = "controller";
    }
    glm::vec3& p = transform().localPosition;
    p.x = std::clamp(p.x + dir.x * kWalkSpeedUnitsPerSecond * Time::deltaTime,
                     kArea.x - kFloorTilesX * 0.5f + 0.5f, kArea.x + kFloorTilesX * 0.5f - 0.5f);
    p.y = std::clamp(p.y + dir.y * kWalkSpeedUnitsPerSecond * Time::deltaTime,
                     kArea.y - kFloorTilesY * 0.5f + 0.5f, kArea.y + kFloorTilesY * 0.5f - 0.5f);
    if (dir.x != 0.0f && nose)
      nose->transform().localPosition.x = std::copysign(kNoseOffsetUnits, dir.x);
    if (readout) {
      char text[96];
      std::snprintf(text, sizeof text, "steered by %s: %.2f, %.2f", source, dir.x, dir.y);
      readout->SetText(text);
    }
  }

 private:
  static glm::vec2 Keys() {
    auto held = [](int letter, int arrow) { return Input::GetKey(letter) || Input::GetKey(arrow); };
    return {static_cast<float>(held('d', Key::Right)) - static_cast<float>(held('a', Key::Left)),
            static_cast<float>(held('w', Key::Up)) - static_cast<float>(held('s', Key::Down))};
  }
};

void Build() {
  Floor("Input Floor", kArea, kFloorTilesX, kFloorTilesY);
  GameObject* walker = SpriteObject("Steered", kArea, DiskSprite(0xf58cbc, 1.0f), 5);
  // A nose on the side it walks towards.
  GameObject* nose = SpriteObject("Nose", {kNoseOffsetUnits, 0.1f}, DiskSprite(0xffe14d, 0.3f), 6,
                                  &walker->transform());
  Focus(&walker->transform(), kViewHalfHeightUnits);

  Canvas* canvas = Canvas::Create({.name = "Input Canvas", .sortingOrder = 5});
  RectTransform* root = canvas->rectTransform();
  // The stick's touch area covers the lower-left part; ring and knob appear on touch.
  UiImage* pad =
      Box("Stick Area", root, {.anchorMin = {0, 0}, .anchorMax = {0.4f, 0.5f}, .sizeDelta = {0, 0}},
          Color{1, 1, 1, 0.06f});
  UiImage* ring = Box("Ring", pad->rectTransform(),
                      {.sizeDelta = {2 * kStickRadius, 2 * kStickRadius}}, kCream.WithAlpha(0.35f));
  ring->sprite = DiskSprite(0xfff4e0, 1.0f);
  ring->raycastTarget = false;
  UiImage* knob = Box("Knob", ring->rectTransform(), {.sizeDelta = {90, 90}}, kPink);
  knob->sprite = DiskSprite(0xffffff, 1.0f);
  knob->raycastTarget = false;
  ring->gameObject()->SetActive(false);
  auto* stick = pad->gameObject()->AddComponent<SampleStick>();
  stick->ring = ring->rectTransform();
  stick->knob = knob->rectTransform();

  Text* readout = Label("Steering Readout", root,
                        {.anchorMin = {0.5f, 1},
                         .anchorMax = {0.5f, 1},
                         .pivot = {0.5f, 1},
                         .anchoredPosition = {0, -130},
                         .sizeDelta = {1400, 60}},
                        "steer with the stick, WASD, the arrows or a controller", 40.0f, kCream);
  readout->outlineWidth = 3.0f;
  auto* steering = walker->AddComponent<SampleSteering>();
  steering->stick = stick;
  steering->readout = readout;
  steering->nose = nose;
}

}  // namespace
}  // namespace hush::input_sample

HUSH_SANDBOX_SAMPLE(input, 40, hush::input_sample::Build)
