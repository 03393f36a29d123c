// The analog stick of the level scenes, and the desktop's keys and controller buttons.
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/gameplay/DesktopControls.h"
#include "game/actors/TouchPad.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/SceneKit.h"

using namespace hush;
using namespace SceneKit;

namespace {

// Sizes in canvas units (1920 x 1080): a ring a thumb can sweep, a knob the thumb covers. The
// ring's art fills its rectangle, so the knob stops where the drawn rim is.
constexpr float kRingDiameter = 300.0f;
constexpr float kKnobDiameter = 140.0f;

UiImage* Part(const std::string& name, RectTransform* parent, const std::string& art,
              float diameter) {
  UiImage* image = Image(name, parent, Color{}, {diameter, diameter});
  image->sprite = Sprite::Load("art/" + art + ".png");
  image->raycastTarget = false;
  return image;
}

}  // namespace

namespace GameplayParts {

TouchPad* BuildStick(RectTransform* screen) {
  // The whole screen is the touch area; the HUD's buttons are built after it and lie on top.
  RectTransform* area = Fill("TouchPad", screen);
  area->gameObject()->SetActive(false);  // the pad reads its ring and knob when it wakes
  auto* catcher = area->gameObject()->AddComponent<UiImage>();
  catcher->color = Palette::Ink.WithAlpha(0.0f);
  UiImage* ring = Part("AnalogBackground", area, "stick_ring", kRingDiameter);
  UiImage* knob = Part("AnalogCenter", area, "stick_knob", kKnobDiameter);
  auto* pad = area->gameObject()->AddComponent<TouchPad>();
  pad->analogBackground = ring->rectTransform();
  pad->analogCenter = knob->rectTransform();
  area->gameObject()->SetActive(true);
  // Outside the screen layer, which panels hide: Back must still reach an open panel.
  GameObject::Create("DesktopControls")->AddComponent<DesktopControls>();
  return pad;
}

}  // namespace GameplayParts
