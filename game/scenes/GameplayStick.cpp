// The analog stick of the level scenes, and the desktop's keys and controller buttons.
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/actors/DesktopControls.h"
#include "game/actors/TouchPad.h"
#include "game/scenes/GameplayParts.h"
#include "game/scenes/SceneKit.h"

using namespace hush;
using namespace SceneKit;

namespace {

// Sizes in canvas units (1920 x 1080): a ring a thumb can sweep, a knob the thumb covers.
// Each disc has a thin rim of a contrasting colour, so the stick reads on light and dark floors.
constexpr float kRingDiameter = 300.0f;
constexpr float kKnobDiameter = 140.0f;
constexpr float kRimWidth = 8.0f;

// A round image: a radial fill shown whole is a disc.
UiImage* Disc(const std::string& name, RectTransform* parent, Color color, float diameter) {
  UiImage* disc = Image(name, parent, color, {diameter, diameter});
  disc->type = ImageType::Filled;
  disc->fillMethod = FillMethod::Radial360;
  disc->SetFillAmount(1.0f);
  disc->raycastTarget = false;
  return disc;
}

}  // namespace

namespace GameplayParts {

TouchPad* BuildStick(RectTransform* screen) {
  // The whole screen is the touch area; the HUD's buttons are built after it and lie on top.
  RectTransform* area = Fill("TouchPad", screen);
  area->gameObject()->SetActive(false);  // the pad reads its ring and knob when it wakes
  auto* catcher = area->gameObject()->AddComponent<UiImage>();
  catcher->color = Palette::Ink.WithAlpha(0.0f);
  UiImage* ring = Disc("AnalogBackground", area, Palette::Cream.WithAlpha(0.5f), kRingDiameter);
  Disc("Inside", ring->rectTransform(), Palette::Ink.WithAlpha(0.35f), kRingDiameter - 2 * kRimWidth);
  UiImage* knob = Disc("AnalogCenter", area, Palette::Ink.WithAlpha(0.45f), kKnobDiameter);
  Disc("Face", knob->rectTransform(), Palette::Cream.WithAlpha(0.92f), kKnobDiameter - 2 * kRimWidth);
  auto* pad = area->gameObject()->AddComponent<TouchPad>();
  pad->analogBackground = ring->rectTransform();
  pad->analogCenter = knob->rectTransform();
  area->gameObject()->SetActive(true);
  // Outside the screen layer, which panels hide: Back must still reach an open panel.
  GameObject::Create("DesktopControls")->AddComponent<DesktopControls>();
  return pad;
}

}  // namespace GameplayParts
