// Sandbox sample: the UI canvas over the sprites sample. A button slides a panel in and out
// (with a dimming background that catches the pointer while it shows), the panel holds a text,
// a paged scroll view with arrow buttons, a fill bar and a radial timer; a stick in the lower
// left is dragged by the finger; an arrow at the screen edge points at the key whenever the
// camera does not show it.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/sandbox/SandboxSample.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WaypointIndicator.h"

namespace hush {
namespace {
// The code builds one demo canvas in Build and then leaves it running on callbacks and Update.
// Every button that opens or closes the card ends in SandboxPanel::Toggle, which flips one flag
// and starts the tweens for the card and the dimmer. SandboxStick keeps no position of its own:
// the ring's place on the canvas is its memory between pointer events. SandboxFills works from the
// clock alone. Build must create the objects before it wires them into these components, and it
// settles the sibling order last because that order decides what covers what.
constexpr float kPanelSlideSeconds = 0.4f;
constexpr float kDimAlpha = 0.6f;
// Build places the card here and Toggle sends it back here, so the starting layout and the closed
// state agree.
constexpr glm::vec2 kPanelClosed{0.0f, -900.0f};
constexpr glm::vec2 kPanelOpen{0.0f, 0.0f};
constexpr float kPageScrollSeconds = 0.15f;
constexpr int kPages = 3;
// Both half the ring's drawn size and the limit on the knob's travel, so the knob's centre stops
// on the edge of the ring.
constexpr float kStickRadius = 110.0f;
constexpr float kTimerPeriodSeconds = 4.0f;

const Color kInk = Color::FromHex(0x2b2235);
const Color kCream = Color::FromHex(0xfff4e0);
const Color kPink = Color::FromHex(0xf58cbc);
const Color kTeal = Color::FromHex(0x2fb5a8);
const Color kGold = Color::FromHex(0xffe14d);

// A right-pointing triangle with an outline, so the sample needs no art files.
Sprite ArrowSprite() {
  constexpr int kSize = 64;
  // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, which is
  // why the loop can write p[0] to p[3] directly.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Inside when |y - mid| is below the half-height left at this x.
      float half = (kSize - x) * 0.5f;
      // The half pixel samples the middle of the row, which keeps the shape symmetric: rows 31 and
      // 32 both give 0.5.
      float dy = std::abs(y + 0.5f - kSize * 0.5f);
      float edge = half - dy;
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      // The band also covers pixels outside the triangle, where edge is negative, so the softened
      // rim blends from ink and not from gold. The left side needs its own test because edge is
      // large there: at x = 0, y = 32 it is 31.5.
      bool outline = edge < 4.0f || x < 4;
      // The two colours repeat kInk and kGold byte by byte; a change to those constants has to be
      // made here as well.
      p[0] = outline ? 0x2b : 0xff;
      p[1] = outline ? 0x22 : 0xe1;
      p[2] = outline ? 0x35 : 0x4d;
      // Coverage runs from clear to opaque within one pixel of the slanted sides. On row 32, x =
      // 60 gives edge 1.5 and full alpha, while x = 63 gives edge 0 and is clear.
      p[3] = static_cast<uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255.0f);
    }
  }
  return Sprite{.texture = Texture::FromSurface(s, "sandbox arrow"), .name = "arrow"};
}

UiImage* Box(const std::string& name, RectTransform* parent, const RectSpec& spec, Color color) {
  RectTransform* rt = RectTransform::Create(name, parent, spec);
  auto* image = rt->gameObject()->AddComponent<UiImage>();
  image->color = color;
  return image;
}

// Labels are no raycast targets, so a caption lying over a button leaves the tap to the button's
// face.
Text* Label(const std::string& name, RectTransform* parent, const RectSpec& spec, std::string_view text,
            float size, Color color) {
  RectTransform* rt = RectTransform::Create(name, parent, spec);
  auto* label = rt->gameObject()->AddComponent<Text>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->alignment = TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  return label;
}

// The caption is anchored to all four corners of the face and so follows its size. The returned
// Button has no action until the caller subscribes to onClick.
Button* MakeButton(const std::string& name, RectTransform* parent, const RectSpec& spec, std::string_view caption,
                   Color color) {
  UiImage* face = Box(name, parent, spec, color);
  Label(name + " Caption", face->rectTransform(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}},
        caption, 40.0f, kInk);
  return face->gameObject()->AddComponent<Button>();
}

/// Slides the card between its closed and open places and fades the dimmer.
class SandboxPanel : public Component {
 public:
  Ref<RectTransform> card;
  Ref<CanvasGroup> dimmer;
  bool open = false;

  void Toggle() {
    open = !open;
    // Both tweens below carry this component as their id, so a toggle in mid-slide drops them
    // first. Otherwise the old and new tweens would pull the card and the dimmer in opposite
    // directions.
    Tweens::Kill(this);
    UiTweens::AnchoredPosition(card.Get(), open ? kPanelOpen : kPanelClosed, kPanelSlideSeconds)
        .SetEase(open ? Ease::OutBack : Ease::InQuad)
        .SetId(this);
    // The fade takes half the slide, 0.2 of 0.4 seconds, and needs the id as much as the slide
    // does for Kill to find it.
    UiTweens::Fade(dimmer.Get(), open ? kDimAlpha : 0.0f, kPanelSlideSeconds * 0.5f).SetId(this);
    // The dimmer swallows taps behind the panel only while it shows.
    dimmer->blocksRaycasts = open;
  }
};

/// A floating stick: the ring appears where the finger lands, the knob follows it within the
/// ring.
class SandboxStick : public Component,
                     public IPointerDownHandler,
                     public IInitializePotentialDragHandler,
                     public IDragHandler,
                     public IPointerUpHandler {
 public:
  Ref<RectTransform> ring, knob;
  Ref<Text> readout;

  void OnPointerDown(PointerEventData& d) override {
    ring->gameObject()->SetActive(true);
    Place(d, true);
  }
  // Without the threshold even the smallest movement after the press reaches OnDrag, so the knob
  // does not lag behind the finger.
  void OnInitializePotentialDrag(PointerEventData& d) override { d.useDragThreshold = false; }
  void OnDrag(PointerEventData& d) override { Place(d, false); }
  // Placing with the centre under the finger makes the offset zero, so the readout returns to
  // 0.00, 0.00 before the ring is hidden.
  void OnPointerUp(PointerEventData& d) override {
    Place(d, true);
    ring->gameObject()->SetActive(false);
  }

 private:
  // With `both` set the ring moves to the pointer and the knob returns to its middle; without it
  // the ring stays and only the knob moves. If the screen point cannot be converted, ring, knob
  // and readout keep their last state.
  void Place(PointerEventData& d, bool both) {
    auto* area = gameObject()->GetComponent<RectTransform>();
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, d.position, d.pressEventCamera, &local)) return;
    glm::vec2 center = glm::vec2(ring->transform().localPosition);
    if (both) center = local;
    glm::vec2 offset = local - center;
    float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Shortens the offset to the radius but keeps its direction: (220, 0) has length 220, is
    // scaled by 0.5 and becomes (110, 0), read out as 1.00, 0.00. A zero length never reaches the
    // division.
    if (length > kStickRadius) offset *= kStickRadius / length;
    ring->transform().localPosition = glm::vec3(center, 0.0f);
    // The knob is a child of the ring, so the offset alone is its local position.
    knob->transform().localPosition = glm::vec3(offset, 0.0f);
    char text[64];
    std::snprintf(text, sizeof text, "stick %.2f, %.2f", offset.x / kStickRadius, offset.y / kStickRadius);
    readout->SetText(text);
  }
};

/// Drives the bar and the timer so there is always something filling.
class SandboxFills : public Component {
 public:
  Ref<UiImage> bar, timer;
  void Update() override {
    float t = Time::time;
    // The sine is shifted and halved to stay within 0 to 1, the range of a fill.
    if (bar) bar->SetFillAmount(0.5f + 0.5f * std::sin(t * 1.3f));
    // Runs down from full and jumps back every period: one second into the four leaves 0.75.
    if (timer) timer->SetFillAmount(1.0f - std::fmod(t, kTimerPeriodSeconds) / kTimerPeriodSeconds);
  }
};

void Build() {
  Canvas* canvas = Canvas::Create({.name = "Sandbox Canvas", .renderMode = RenderMode::ScreenSpaceCamera,
                                   .sortingOrder = 10, .camera = Camera::main()});
  RectTransform* root = canvas->rectTransform();
  const RectSpec full{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

  Label("Title", root, {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .anchoredPosition = {0, -30}, .sizeDelta = {1000, 80}},
        "Sandbox: sprites and UI", 56.0f, kCream);

  // The stick's touch area covers the lower-left quarter; ring and knob appear on touch.
  UiImage* pad = Box("Stick Area", root, {.anchorMin = {0, 0}, .anchorMax = {0.4f, 0.5f}, .sizeDelta = {0, 0}},
                     Color{1, 1, 1, 0.06f});
  UiImage* ring = Box("Ring", pad->rectTransform(), {.sizeDelta = {2 * kStickRadius, 2 * kStickRadius}}, kCream.WithAlpha(0.35f));
  // Ring and knob ignore the pointer so that presses land on the pad, which holds the
  // SandboxStick.
  ring->raycastTarget = false;
  UiImage* knob = Box("Knob", ring->rectTransform(), {.sizeDelta = {90, 90}}, kPink);
  knob->raycastTarget = false;
  ring->gameObject()->SetActive(false);
  auto* stick = pad->gameObject()->AddComponent<SandboxStick>();
  stick->ring = ring->rectTransform();
  stick->knob = knob->rectTransform();
  // The readout hangs on the pad and not on the ring, so it stays visible while the ring is
  // hidden.
  stick->readout = Label("Stick Readout", pad->rectTransform(),
                         {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .anchoredPosition = {20, -10}, .sizeDelta = {500, 50}},
                         "drag here", 32.0f, kCream);
  stick->readout->alignment = TextAnchor::UpperLeft;

  // The dimmer and the panel card; the card waits below the screen.
  UiImage* dim = Box("Dimmer", root, full, kInk);
  auto* dimGroup = dim->gameObject()->AddComponent<CanvasGroup>();
  // Alpha and blocking have to match SandboxPanel's initial `open = false`, since the first Toggle
  // opens.
  dimGroup->alpha = 0.0f;
  dimGroup->blocksRaycasts = false;
  UiImage* card = Box("Panel", root, {.anchoredPosition = kPanelClosed, .sizeDelta = {1000, 700}}, kCream);
  auto* panel = card->gameObject()->AddComponent<SandboxPanel>();
  panel->card = card->rectTransform();
  panel->dimmer = dimGroup;
  Label("Panel Text", card->rectTransform(),
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .anchoredPosition = {0, -30}, .sizeDelta = {-80, 120}},
        "A panel that slides in. Swipe the pages or use the arrows.", 40.0f, kInk);

  UiImage* view = Box("Pages", card->rectTransform(), {.anchoredPosition = {0, 70}, .sizeDelta = {700, 260}}, kInk.WithAlpha(0.15f));
  view->gameObject()->AddComponent<RectMask>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  // Content is three views wide, 2100 units. Each page starts 20 units into its 700-unit slot and
  // is 660 wide, so page 2 spans 720 to 1380 and is centred when its slot fills the view.
  RectTransform* content = RectTransform::Create(
      "Content", view->rectTransform(), {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {700.0f * kPages, 0}});
  scroll->SetContent(content);
  // A larger kPages without another colour here still compiles, but the added pages get a default
  // Color.
  const Color pageColours[kPages] = {kPink, kTeal, kGold};
  for (int i = 0; i < kPages; ++i) {
    UiImage* page = Box("Page", content, {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f},
                                          .anchoredPosition = {700.0f * i + 20.0f, 0}, .sizeDelta = {660, -40}},
                        pageColours[i]);
    Label("Page Text", page->rectTransform(), full, "Page " + std::to_string(i + 1), 64.0f, kInk);
  }
  // The page number is shared because both arrow handlers hold a copy of goTo and run after Build
  // has returned.
  auto page = std::make_shared<int>(0);
  auto goTo = [scroll, page](int delta) {
    *page = std::clamp(*page + delta, 0, kPages - 1);
    // Maps the page to 0 to 1, so the middle of three pages is 1 / 2 = 0.5. The cast prevents
    // integer division, and kPages must stay above 1.
    UiTweens::HorizontalNormalizedPosition(scroll, static_cast<float>(*page) / (kPages - 1), kPageScrollSeconds);
  };
  MakeButton("Left", card->rectTransform(), {.anchoredPosition = {-420, 70}, .sizeDelta = {90, 120}}, "<", kGold)
      ->onClick.Subscribe([goTo] { goTo(-1); });
  MakeButton("Right", card->rectTransform(), {.anchoredPosition = {420, 70}, .sizeDelta = {90, 120}}, ">", kGold)
      ->onClick.Subscribe([goTo] { goTo(1); });

  UiImage* barBack = Box("Bar Back", card->rectTransform(), {.anchoredPosition = {-80, -150}, .sizeDelta = {600, 50}}, kInk.WithAlpha(0.25f));
  UiImage* bar = Box("Bar", barBack->rectTransform(), full, kTeal);
  bar->type = ImageType::Filled;
  UiImage* timer = Box("Timer", card->rectTransform(), {.anchoredPosition = {330, -150}, .sizeDelta = {110, 110}}, kPink);
  timer->type = ImageType::Filled;
  timer->fillMethod = FillMethod::Radial360;
  timer->fillOrigin = FillOrigin::RadialTop;
  auto* fills = card->gameObject()->AddComponent<SandboxFills>();
  fills->bar = bar;
  fills->timer = timer;
  MakeButton("Close", card->rectTransform(),
             {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .anchoredPosition = {0, 30}, .sizeDelta = {300, 90}},
             "Close", kGold)
      ->onClick.Subscribe([panel] { panel->Toggle(); });

  // The dimmer closes the panel too.
  dim->gameObject()->AddComponent<Button>()->onClick.Subscribe([panel] { panel->Toggle(); });
  dim->gameObject()->GetComponent<Button>()->colors.pressedColor = Color{};

  MakeButton("Open Panel", root,
             {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .anchoredPosition = {-40, 40}, .sizeDelta = {360, 110}},
             "Panel", kGold)
      ->onClick.Subscribe([panel] { panel->Toggle(); });
  // Panels go on top of everything else on the canvas.
  dim->transform().SetAsLastSibling();
  // The card goes last, after the dimmer; the other way round the dimmer would cover the card and
  // take its taps.
  card->transform().SetAsLastSibling();

  // An arrow at the screen edge towards the key of the sprites sample.
  if (GameObject* key = Engine::Get().Find("Key")) {
    RectTransform* holder = RectTransform::Create("Key Waypoint", root, full);
    // A new child would be drawn over the open panel. Index 1 puts the waypoint just after the
    // title, beneath the stick, the dimmer and the card.
    holder->transform().SetSiblingIndex(1);
    UiImage* arrow = Box("Arrow", holder, {.sizeDelta = {90, 90}}, Color{});
    arrow->sprite = ArrowSprite();
    arrow->raycastTarget = false;
    holder->gameObject()->AddComponent<WaypointIndicator>()->SetTarget(key);
  }
}

}  // namespace
}  // namespace hush

HUSH_SANDBOX_SAMPLE(ui, 20, hush::Build)
