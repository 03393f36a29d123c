// The mission task panels: small hands-on puzzles, one popup each, registered with the UI
// manager by missionId. Mission points of the level layouts name a panel by these ids:
//
//   id  panel                    gesture                                device
//   0   "PanelTaskPower"         press the three breaker switches       ActiveButton x3
//   1   "PanelTaskLeak"          hold the wrench until the bar is full  HoldButton
//   2   "PanelTaskPlug"          drag the plug into the socket          Mover
//   3   "PanelTaskLever"         pull the lever down to the end         CartMover
//   4   "PanelTaskShelf"         drag both jars onto their shelf marks  Mover x2
//   5   "PanelTaskBattery"       tap once, the battery charges itself   HoldButton (no release)
//
// Every panel shows its finished look through SwitchTask devices when the task completes. The
// parts are drawn (assets/art/task_art.py, at the size shown here); what a player tells apart
// differs in shape as well as colour.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiImage.h"
#include "game/props/ActiveButton.h"
#include "game/props/CartMover.h"
#include "game/props/HoldButton.h"
#include "game/props/Mover.h"
#include "game/props/SwitchTask.h"
#include "game/scenes/PanelBuilders.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/PanelTaskUI.h"

using namespace hush;
using namespace SceneKit;

namespace PanelBuilders {
namespace {

constexpr glm::vec2 kTaskCard{1400, 860};
// Seconds of the finished-look animations.
constexpr float kFinishSeconds = 0.3f;
// Holds long enough to be a deliberate act, short enough for a chase.
constexpr float kLeakHoldSeconds = 1.5f;
constexpr float kBatteryChargeSeconds = 2.0f;
// A dropped part snaps when its centre is this close to its mark (canvas units): forgiving
// under a thumb.
constexpr float kSnapDistance = 70.0f;

PanelTaskUI* TaskPanel(RectTransform* parent, int id, const std::string& name, const std::string& title,
                       const std::string& hint) {
  auto* panel = UiKit::Panel<PanelTaskUI>(name, parent, {.cardSize = kTaskCard, .title = title, .duration = 0.3f});
  panel->missionId = id;
  RectTransform* card = panel->Rect();
  Text* hintText = OneLine(Label("Hint", card, hint, 40, Palette::InkSoft, {1200, 70}, {0, 255}));
  panel->_tuto = hintText->gameObject();
  // The banner waits below the card and drops into its middle when the task is done; the card
  // clips it, so on tall screens it does not show below the card while it waits.
  card->gameObject()->AddComponent<RectMask>();
  // The banner waits below the card and drops into its middle when the task is done.
  UiImage* banner = Image("TaskComplete", card, Palette::Green, {900, 200}, {0, -800});
  banner->raycastTarget = false;
  Text* done = Label("Text", banner->rectTransform(), "task.complete", 80, Palette::Cream, {880, 180}, {0, 0},
                     TextAnchor::MiddleCenter, true);
  OneLine(done)->outlineWidth = 4.0f;
  panel->_taskComplete = banner->rectTransform();
  return panel;
}

// A finished-look animation on an object: scale from its own to `to`.
SwitchTask* ScaleOnFinish(GameObject* object, glm::vec3 to) {
  auto* s = object->AddComponent<SwitchTask>();
  s->scale = true;
  s->localScaleEnd = to;
  s->duration = kFinishSeconds;
  return s;
}

SwitchTask* MoveOnFinish(GameObject* object, glm::vec3 to) {
  auto* s = object->AddComponent<SwitchTask>();
  s->position = true;
  s->localPositionEnd = to;
  s->duration = kFinishSeconds;
  return s;
}

UiImage* Solid(const std::string& name, RectTransform* parent, Color color, glm::vec2 size, glm::vec2 position) {
  UiImage* image = Image(name, parent, color, size, position);
  image->raycastTarget = false;
  return image;
}

// A drawn part in its own colours (white tint): "art/<art>.png".
UiImage* Part(const std::string& name, RectTransform* parent, const std::string& art, glm::vec2 size, glm::vec2 position) {
  UiImage* image = Solid(name, parent, Color{}, size, position);
  image->sprite = Sprite::Load("art/" + art + ".png");
  return image;
}

// The same, for a part the player drags (it keeps taking the pointer).
UiImage* Handle(const std::string& name, RectTransform* parent, const std::string& art, glm::vec2 size, glm::vec2 position) {
  UiImage* image = Part(name, parent, art, size, position);
  image->raycastTarget = true;
  return image;
}

// Three breaker switches; each flips up and lights its lamp when pressed. The bulb lights up
// once all three are on.
void BuildPower(RectTransform* parent) {
  PanelTaskUI* panel = TaskPanel(parent, 0, "PanelTaskPower", "task.power.title", "task.power.hint");
  panel->countTask = 3;
  RectTransform* card = panel->Rect();
  Part("Box", card, "task_board", {900, 420}, {-150, -90});
  Part("BulbBase", card, "task_bulb_base", {110, 90}, {480, -170});
  UiImage* bulb = Part("Bulb", card, "task_bulb_off", {190, 190}, {480, -30});
  UiImage* glow = Part("Glow", bulb->rectTransform(), "task_bulb_on", {190, 190}, {0, 0});
  glow->transform().localScale = glm::vec3(0.0f);
  ScaleOnFinish(glow->gameObject(), glm::vec3(1.0f));
  for (int i = 0; i < 3; ++i) {
    float x = -450 + i * 300.0f;
    ButtonUI* button = UiKit::Button("Switch" + std::to_string(i), card, {.size = {200, 340}, .position = {x, -90}},
                                     Palette::Cream);
    // The lamp lights green, and the lever stands up: on is told by where the lever is as well.
    UiImage* lamp = Part("Lamp", button->Rect(), "task_lamp", {70, 70}, {0, 110});
    UiImage* lever = Solid("Lever", button->Rect(), Palette::Ink, {120, 90}, {0, -80});
    auto* device = button->gameObject()->AddComponent<ActiveButton>();
    device->_active = Palette::Green;
    device->_deactivated = Palette::Red;
    device->OnActive.Subscribe([lamp, lever](Color c) {
      lamp->color = c;
      lever->rectTransform()->SetAnchoredPosition({0, 20});
    });
    device->OnReset.Subscribe([lamp, lever](Color c) {
      lamp->color = c;
      lever->rectTransform()->SetAnchoredPosition({0, -80});
    });
    device->OnActive.Subscribe([panel](Color) { panel->TaskComplete(); });
    button->Init([device] { device->Active(); });
  }
}

// A leaking pipe: hold the wrench until the bar is full and the drip stops.
void BuildLeak(RectTransform* parent) {
  PanelTaskUI* panel = TaskPanel(parent, 1, "PanelTaskLeak", "task.leak.title", "task.leak.hint");
  RectTransform* card = panel->Rect();
  Part("Pipe", card, "task_pipe", {1000, 90}, {0, 130});
  Part("Joint", card, "task_joint", {120, 130}, {0, 130});
  UiImage* drip = Part("Drip", card, "task_drop", {50, 80}, {0, 30});
  ScaleOnFinish(drip->gameObject(), glm::vec3(0.0f));
  ButtonUI* wrench = UiKit::Button("Wrench", card, {.size = {420, 180}, .position = {0, -150}}, Palette::Purple);
  Text* caption = OneLine(Label("Caption", wrench->Rect(), "task.leak.hold", 64, Palette::Cream, {380, 160}, {0, 0}, TextAnchor::MiddleCenter, true));
  caption->outlineWidth = 3.0f;
  UiImage* bar = ProgressBar("Bar", card, {700, 50}, {0, -320}, Palette::Green);
  auto* device = wrench->gameObject()->AddComponent<HoldButton>();
  device->_fill = bar;
  device->_fillTime = kLeakHoldSeconds;
  device->OnComplete.Subscribe([panel] { panel->TaskComplete(); });
}

// A plug to drag across the card into its socket; the screen beside it lights up.
void BuildPlug(RectTransform* parent) {
  PanelTaskUI* panel = TaskPanel(parent, 2, "PanelTaskPlug", "task.plug.title", "task.plug.hint");
  RectTransform* card = panel->Rect();
  UiImage* socket = Part("Socket", card, "task_socket", {200, 200}, {420, -60});
  Part("Holes", socket->rectTransform(), "task_socket_holes", {120, 60}, {0, 0});
  // Under the hint line (which ends at 220), not into it.
  UiImage* screen = Part("Screen", card, "task_screen_off", {260, 160}, {420, 122});
  UiImage* lit = Part("Lit", screen->rectTransform(), "task_screen_on", {260, 160}, {0, 0});
  lit->transform().localScale = glm::vec3(0.0f);
  ScaleOnFinish(lit->gameObject(), glm::vec3(1.0f));
  UiImage* plug = Handle("Plug", card, "task_plug", {170, 170}, {-440, -60});
  Part("Prongs", plug->rectTransform(), "task_plug_prongs", {48, 40}, {64, 0});
  auto* mover = plug->gameObject()->AddComponent<Mover>();
  mover->_target = &socket->transform();
  mover->_minDistance = kSnapDistance;
  mover->OnMatchend.Subscribe([panel] { panel->TaskComplete(); });
  panel->OnTaskStart.Subscribe([mover] { mover->Reset(); });
}

// A lever on a rail: pull it all the way down and the gate lifts.
void BuildLever(RectTransform* parent) {
  PanelTaskUI* panel = TaskPanel(parent, 3, "PanelTaskLever", "task.lever.title", "task.lever.hint");
  panel->countTask = 1;  // the lever reports every drag that reaches the bottom
  RectTransform* card = panel->Rect();
  Part("Rail", card, "task_rail", {40, 520}, {-250, -60});
  RectTransform* top = RectTransform::Create("RailTop", card, {.anchoredPosition = {-250, 170}, .sizeDelta = {10, 10}});
  RectTransform* bottom = RectTransform::Create("RailBottom", card, {.anchoredPosition = {-250, -290}, .sizeDelta = {10, 10}});
  Part("Stop", card, "task_stop", {160, 24}, {-250, -330});
  UiImage* gate = Part("Gate", card, "task_gate", {300, 360}, {300, -70});
  MoveOnFinish(gate->gameObject(), {300, 200, 0});
  UiImage* cart = Handle("Handle", card, "task_handle", {220, 120}, {-250, 170});
  OneLine(Label("Grip", cart->rectTransform(), "task.lever.pull", 44, Palette::Cream, {200, 100}, {0, 0}, TextAnchor::MiddleCenter, true))
      ->outlineWidth = 2.5f;
  auto* device = cart->gameObject()->AddComponent<CartMover>();
  device->_start = &top->transform();
  device->_end = &bottom->transform();
  device->OnMatchend.Subscribe([panel] { panel->TaskComplete(); });
  panel->OnTaskStart.Subscribe([device] { device->Reset(); });
}

// Two jars to put on the shelf marks of their colour.
void BuildShelf(RectTransform* parent) {
  PanelTaskUI* panel = TaskPanel(parent, 4, "PanelTaskShelf", "task.shelf.title", "task.shelf.hint");
  panel->countTask = 2;
  RectTransform* card = panel->Rect();
  Part("Shelf", card, "task_shelf", {1100, 76}, {0, 0});
  struct Jar {
    const char* name;
    const char* art;
    const char* markArt;
    const char* lidArt;
    glm::vec2 start, mark;
  };
  // A round jar with a circle on a round mark, a tall jar with a triangle on a tall mark.
  const Jar jars[] = {{"RedJar", "task_jar_round", "task_mark_round", "task_lid_round", {-380, -220}, {-260, 120}},
                      {"TealJar", "task_jar_tall", "task_mark_tall", "task_lid_tall", {380, -220}, {260, 120}}};
  for (const Jar& jar : jars) {
    UiImage* mark = Part(std::string(jar.name) + "Mark", card, jar.markArt, {170, 170}, jar.mark);
    UiImage* part = Handle(jar.name, card, jar.art, {150, 150}, jar.start);
    Part("Lid", part->rectTransform(), jar.lidArt, {160, 30}, {0, 62});
    auto* mover = part->gameObject()->AddComponent<Mover>();
    mover->_target = &mark->transform();
    mover->_minDistance = kSnapDistance;
    mover->OnMatchend.Subscribe([panel] { panel->TaskComplete(); });
    panel->OnTaskStart.Subscribe([mover] { mover->Reset(); });
  }
}

// One tap starts a charge that runs to the end by itself.
void BuildBattery(RectTransform* parent) {
  PanelTaskUI* panel = TaskPanel(parent, 5, "PanelTaskBattery", "task.battery.title", "task.battery.hint");
  RectTransform* card = panel->Rect();
  UiImage* shell = Part("Battery", card, "task_battery", {260, 440}, {-250, -60});
  Part("Cap", card, "task_battery_cap", {110, 52}, {-250, 184});
  UiImage* charge = Part("Charge", shell->rectTransform(), "task_charge", {212, 392}, {0, 0});
  charge->type = ImageType::Filled;
  charge->fillMethod = FillMethod::Vertical;
  charge->fillOrigin = FillOrigin::Bottom;
  charge->SetFillAmount(0.0f);
  ButtonUI* button = UiKit::Button("Charge", card, {.size = {420, 180}, .position = {300, -60}}, Palette::Gold);
  OneLine(Label("Caption", button->Rect(), "task.battery.charge", 60, Palette::Ink, {380, 160}, {0, 0}, TextAnchor::MiddleCenter, true));
  auto* device = button->gameObject()->AddComponent<HoldButton>();
  device->_fill = charge;
  device->_fillTime = kBatteryChargeSeconds;
  device->_enableUp = false;
  device->OnComplete.Subscribe([panel] { panel->TaskComplete(); });
}

}  // namespace

void BuildTaskPanels(RectTransform* parent) {
  BuildPower(parent);
  BuildLeak(parent);
  BuildPlug(parent);
  BuildLever(parent);
  BuildShelf(parent);
  BuildBattery(parent);
}

}  // namespace PanelBuilders
