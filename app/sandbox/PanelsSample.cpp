// Sandbox sample: panels on the UI canvas. A button slides a panel in and out (with a dimming
// background that catches the pointer while it shows; it first opens by itself); the panel holds a
// text, a paged scroll view with arrow buttons, a fill bar and a radial timer. With the sprites
// sample, an arrow at the screen edge points at its key whenever the camera does not show it.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/sandbox/SampleKit.h"
#include "app/sandbox/SandboxSample.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WaypointIndicator.h"

namespace hush::panels_sample {
namespace {
constexpr float kPanelSlideSeconds = 0.4f;
constexpr float kShowFirstAfterSeconds = 0.3f;
constexpr float kDimAlpha = 0.6f;
constexpr glm::vec2 kPanelClosed{0.0f, -900.0f};
constexpr glm::vec2 kPanelOpen{0.0f, 0.0f};
constexpr float kPageScrollSeconds = 0.15f;
constexpr int kPages = 3;
constexpr float kTimerPeriodSeconds = 4.0f;

using SampleKit::Box;
using SampleKit::kCream;
using SampleKit::kGold;
using SampleKit::kInk;
using SampleKit::kPink;
using SampleKit::kTeal;
using SampleKit::Label;

// A right-pointing triangle with an outline, so the sample needs no art files.
Sprite ArrowSprite() {
  constexpr int kSize = 64;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Inside when |y - mid| is below the half-height left at this x.
      float half = (kSize - x) * 0.5f;
      float dy = std::abs(y + 0.5f - kSize * 0.5f);
      float edge = half - dy;
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      bool outline = edge < 4.0f || x < 4;
      p[0] = outline ? 0x2b : 0xff;
      p[1] = outline ? 0x22 : 0xe1;
      p[2] = outline ? 0x35 : 0x4d;
      p[3] = static_cast<uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255.0f);
    }
  }
  return Sprite{.texture = Texture::FromSurface(s, "sandbox arrow"), .name = "arrow"};
}

Button* MakeButton(const std::string& name, RectTransform* parent, const RectSpec& spec,
                   std::string_view caption, Color color) {
  UiImage* face = Box(name, parent, spec, color);
  Label(name + " Caption", face->rectTransform(),
        {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, caption, 40.0f, kInk);
  return face->gameObject()->AddComponent<Button>();
}

/// Slides the card between its closed and open places and fades the dimmer.
class SandboxPanel : public Component {
 public:
  Ref<RectTransform> card;
  Ref<CanvasGroup> dimmer;
  bool open = false;

  // Shown once on its own a moment after the start, so the sample opens on its subject.
  void Start() override {
    Invoke(
        [this] {
          if (!open) Toggle();
        },
        kShowFirstAfterSeconds);
  }

  void Toggle() {
    open = !open;
    Tweens::Kill(this);
    UiTweens::AnchoredPosition(card.Get(), open ? kPanelOpen : kPanelClosed, kPanelSlideSeconds)
        .SetEase(open ? Ease::OutBack : Ease::InQuad)
        .SetId(this);
    UiTweens::Fade(dimmer.Get(), open ? kDimAlpha : 0.0f, kPanelSlideSeconds * 0.5f).SetId(this);
    // The dimmer swallows taps behind the panel only while it shows.
    dimmer->blocksRaycasts = open;
  }
};

/// Drives the bar and the timer so there is always something filling.
class SandboxFills : public Component {
 public:
  Ref<UiImage> bar, timer;
  void Update() override {
    float t = Time::time;
    if (bar) bar->SetFillAmount(0.5f + 0.5f * std::sin(t * 1.3f));
    if (timer) timer->SetFillAmount(1.0f - std::fmod(t, kTimerPeriodSeconds) / kTimerPeriodSeconds);
  }
};

void Build() {
  Canvas* canvas = Canvas::Create({.name = "Sandbox Canvas",
                                   .renderMode = RenderMode::ScreenSpaceCamera,
                                   .sortingOrder = 10,
                                   .camera = Camera::main()});
  RectTransform* root = canvas->rectTransform();
  const RectSpec full{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};

  Label("Title", root,
        {.anchorMin = {0.5f, 1},
         .anchorMax = {0.5f, 1},
         .pivot = {0.5f, 1},
         .anchoredPosition = {0, -30},
         .sizeDelta = {1000, 80}},
        "Sandbox: panels", 56.0f, kCream);

  // The dimmer and the panel card; the card waits below the screen.
  UiImage* dim = Box("Dimmer", root, full, kInk);
  auto* dimGroup = dim->gameObject()->AddComponent<CanvasGroup>();
  dimGroup->alpha = 0.0f;
  dimGroup->blocksRaycasts = false;
  UiImage* card =
      Box("Panel", root, {.anchoredPosition = kPanelClosed, .sizeDelta = {1000, 700}}, kCream);
  auto* panel = card->gameObject()->AddComponent<SandboxPanel>();
  panel->card = card->rectTransform();
  panel->dimmer = dimGroup;
  Label("Panel Text", card->rectTransform(),
        {.anchorMin = {0, 1},
         .anchorMax = {1, 1},
         .pivot = {0.5f, 1},
         .anchoredPosition = {0, -30},
         .sizeDelta = {-80, 120}},
        "A panel that slides in. Swipe the pages or use the arrows.", 40.0f, kInk);

  UiImage* view =
      Box("Pages", card->rectTransform(), {.anchoredPosition = {0, 70}, .sizeDelta = {700, 260}},
          kInk.WithAlpha(0.15f));
  view->gameObject()->AddComponent<RectMask>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = RectTransform::Create("Content", view->rectTransform(),
                                                 {.anchorMin = {0, 0},
                                                  .anchorMax = {0, 1},
                                                  .pivot = {0, 0.5f},
                                                  .sizeDelta = {700.0f * kPages, 0}});
  scroll->SetContent(content);
  const Color pageColours[kPages] = {kPink, kTeal, kGold};
  for (int i = 0; i < kPages; ++i) {
    UiImage* page = Box("Page", content,
                        {.anchorMin = {0, 0},
                         .anchorMax = {0, 1},
                         .pivot = {0, 0.5f},
                         .anchoredPosition = {700.0f * i + 20.0f, 0},
                         .sizeDelta = {660, -40}},
                        pageColours[i]);
    Label("Page Text", page->rectTransform(), full, "Page " + std::to_string(i + 1), 64.0f, kInk);
  }
  auto page = std::make_shared<int>(0);
  auto goTo = [scroll, page](int delta) {
    *page = std::clamp(*page + delta, 0, kPages - 1);
    UiTweens::HorizontalNormalizedPosition(scroll, static_cast<float>(*page) / (kPages - 1),
                                           kPageScrollSeconds);
  };
  MakeButton("Left", card->rectTransform(),
             {.anchoredPosition = {-420, 70}, .sizeDelta = {90, 120}}, "<", kGold)
      ->onClick.Subscribe([goTo] { goTo(-1); });
  MakeButton("Right", card->rectTransform(),
             {.anchoredPosition = {420, 70}, .sizeDelta = {90, 120}}, ">", kGold)
      ->onClick.Subscribe([goTo] { goTo(1); });

  UiImage* barBack =
      Box("Bar Back", card->rectTransform(),
          {.anchoredPosition = {-80, -150}, .sizeDelta = {600, 50}}, kInk.WithAlpha(0.25f));
  UiImage* bar = Box("Bar", barBack->rectTransform(), full, kTeal);
  bar->type = ImageType::Filled;
  UiImage* timer = Box("Timer", card->rectTransform(),
                       {.anchoredPosition = {330, -150}, .sizeDelta = {110, 110}}, kPink);
  timer->type = ImageType::Filled;
  timer->fillMethod = FillMethod::Radial360;
  timer->fillOrigin = FillOrigin::RadialTop;
  auto* fills = card->gameObject()->AddComponent<SandboxFills>();
  fills->bar = bar;
  fills->timer = timer;
  MakeButton("Close", card->rectTransform(),
             {.anchorMin = {0.5f, 0},
              .anchorMax = {0.5f, 0},
              .pivot = {0.5f, 0},
              .anchoredPosition = {0, 30},
              .sizeDelta = {300, 90}},
             "Close", kGold)
      ->onClick.Subscribe([panel] { panel->Toggle(); });

  // The dimmer closes the panel too.
  dim->gameObject()->AddComponent<Button>()->onClick.Subscribe([panel] { panel->Toggle(); });
  dim->gameObject()->GetComponent<Button>()->colors.pressedColor = Color{};

  MakeButton("Open Panel", root,
             {.anchorMin = {1, 0},
              .anchorMax = {1, 0},
              .pivot = {1, 0},
              .anchoredPosition = {-40, 40},
              .sizeDelta = {360, 110}},
             "Panel", kGold)
      ->onClick.Subscribe([panel] { panel->Toggle(); });
  // Panels go on top of everything else on the canvas.
  dim->transform().SetAsLastSibling();
  card->transform().SetAsLastSibling();

  // An arrow at the screen edge towards the key of the sprites sample.
  if (GameObject* key = Engine::Get().Find("Key")) {
    RectTransform* holder = RectTransform::Create("Key Waypoint", root, full);
    holder->transform().SetSiblingIndex(1);
    UiImage* arrow = Box("Arrow", holder, {.sizeDelta = {90, 90}}, Color{});
    arrow->sprite = ArrowSprite();
    arrow->raycastTarget = false;
    holder->gameObject()->AddComponent<WaypointIndicator>()->SetTarget(key);
  }
}

}  // namespace
}  // namespace hush::panels_sample

HUSH_SANDBOX_SAMPLE(panels, 20, hush::panels_sample::Build)
