/*
 * Builds interface parts under a parent RectTransform: icons, groups, buttons, toggles, text
 * displays, currency pills, progress bars and the common body of a panel. Each builder makes a
 * rectangle from a Place, puts images and labels on it, then adds the game component and hands it
 * pointers to those parts. Buttons, cards and currency pills share one bordered look, and the
 * engine button tints its face. The component's fields are filled only after AddComponent returns,
 * so a component cannot count on them while it is being added. Nothing is remembered between
 * calls; the caller gets a plain pointer to what was built.
 */
#include "game/scenes/UiKit.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/ButtonToggleUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/ProgressBarTextUI.h"

using namespace hush;
using namespace SceneKit;

namespace UiKit {
namespace {

// A pressed button reads clearly darker on every face colour of the palette.
constexpr ButtonColors kButtonColors{
    .normalColor = {1.0f, 1.0f, 1.0f, 1.0f},
    .pressedColor = {0.68f, 0.68f, 0.72f, 1.0f},
    .disabledColor = {0.6f, 0.6f, 0.6f, 0.55f},
};
// Below this a caption does not read on a phone held at arm's length.
constexpr float kMinFontSize = 28.0f;
// Outline of every face, as the art's bold outlines.
constexpr float kBorder = 6.0f;

// Both anchors are the same point, so the size delta is the real size, whatever the parent
// measures.
RectTransform* Rect(const std::string& name, RectTransform* parent, const Place& place) {
  return RectTransform::Create(name, parent,
                               {.anchorMin = place.anchor, .anchorMax = place.anchor, .pivot = place.pivot,
                                .anchoredPosition = place.position, .sizeDelta = place.size});
}

// A face with an ink border: a border image with the face inset; returns the face.
UiImage* Face(RectTransform* rect, Color color) {
  // The border image sits on the rectangle's own object, and the face is a child that gives up
  // raycasts, so the face never takes the pointer from the object that carries the button.
  auto* border = rect->gameObject()->AddComponent<UiImage>();
  border->color = Palette::Ink;
  UiImage* face = Image("Face", rect, color, rect->size() - glm::vec2(2 * kBorder));
  // Stretched anchors with a negative size delta keep the six-unit border when the rectangle is
  // resized: a 1400 wide card has a 1388 wide face.
  face->rectTransform()->SetAnchors({0, 0}, {1, 1});
  face->rectTransform()->SetSizeDelta({-2 * kBorder, -2 * kBorder});
  face->raycastTarget = false;
  return face;
}

// Picks dark or light text by the weighted brightness of the face; alpha plays no part. Pure
// yellow gives 0.89 and gets Ink, while pure green gives 0.59, just under the limit, and gets
// Cream.
Color CaptionColor(Color face) {
  float light = 0.3f * face.r + 0.59f * face.g + 0.11f * face.b;
  return light > 0.6f ? Palette::Ink : Palette::Cream;
}

// The target graphic is the face, not the border, so the state colours tint the face and leave the
// ink outline as it is.
hush::Button* EngineButton(RectTransform* rect, UiImage* face) {
  auto* button = rect->gameObject()->AddComponent<hush::Button>();
  button->colors = kButtonColors;
  button->SetTargetGraphic(face);
  return button;
}

}  // namespace

// The size is a box that the art is fitted into with its proportions kept. Icons ignore the
// pointer, so one laid on a button does not block it; a caller that wants to drag an icon must
// turn raycastTarget on.
UiImage* Icon(const std::string& name, RectTransform* parent, const std::string& art, const Place& place) {
  RectTransform* rect = Rect(name, parent, place);
  auto* image = rect->gameObject()->AddComponent<UiImage>();
  image->sprite = Sprite::Load("art/" + art + ".png");
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

RectTransform* Group(const std::string& name, RectTransform* parent, const Place& place) {
  return Rect(name, parent, place);
}

// The face has to exist before the engine button, which takes it as its target graphic.
hush::Button* ButtonBase(const std::string& name, RectTransform* parent, const Place& place, Color color) {
  RectTransform* rect = Rect(name, parent, place);
  return EngineButton(rect, Face(rect, color));
}

namespace {
// A button widget of type T with, when given, a caption; returns the caption too.
template <class T>
T* MakeButton(const std::string& name, RectTransform* parent, const Place& place, Color color,
              const std::string& caption, float fontSize, Text** label) {
  // The caption is parented to _rect, so the widget must come back from ButtonAs with that field
  // set. The caption's box is 24 by 12 smaller than the button: 420 by 180 leaves 396 by 168.
  T* widget = ButtonAs<T>(name, parent, place, color);
  *label = caption.empty() ? nullptr
                           : Label("Caption", widget->_rect, caption, std::max(fontSize, kMinFontSize), CaptionColor(color),
                                   place.size - glm::vec2(24, 12), {0, 0}, TextAnchor::MiddleCenter, true);
  return widget;
}
}  // namespace

// With an empty caption no label object is made, which leaves the button free for an icon or the
// caller's own text.
ButtonUI* Button(const std::string& name, RectTransform* parent, const Place& place, Color color,
                 const std::string& caption, float fontSize) {
  Text* label = nullptr;
  auto* widget = MakeButton<ButtonUI>(name, parent, place, color, caption, fontSize, &label);
  if (label) OneLine(label);
  return widget;
}

ButtonTextUI* TextButton(const std::string& name, RectTransform* parent, const Place& place, Color color,
                         const std::string& caption, float fontSize) {
  Text* label = nullptr;
  // An empty caption still gets its label, for the code to fill.
  auto* widget = MakeButton<ButtonTextUI>(name, parent, place, color, caption.empty() ? " " : caption, fontSize, &label);
  // The single space passed for an empty caption makes MakeButton create the label, so it is not
  // null here.
  widget->_displayText = OneLine(label);
  return widget;
}

// A row with the caption on the left and the switch at the right end. In a 900 wide row the
// caption spans -450 to 150 from the middle and the switch 186 to 446.
ButtonToggleUI* Toggle(const std::string& name, RectTransform* parent, const Place& place, const std::string& caption) {
  RectTransform* row = Rect(name, parent, place);
  OneLine(Label("Caption", row, caption, 48, Palette::Ink, {place.size.x - 300, place.size.y}, {-150, 0},
                TextAnchor::MiddleLeft, true));
  RectTransform* rect =
      Rect("Switch", row, {.size = {260, place.size.y}, .position = {-4, 0}, .anchor = {1, 0.5f}, .pivot = {1, 0.5f}});
  UiImage* face = Face(rect, Palette::Cream);
  auto* widget = rect->gameObject()->AddComponent<ButtonToggleUI>();
  widget->_rect = rect;
  // The button belongs to the switch rather than the row, so pressing the caption does not toggle
  // it.
  widget->_button = EngineButton(rect, face);
  // The two state faces: green ON with the knob right, grey OFF with the knob left.
  auto state = [&](const char* stateName, Color color, const char* text, float knobX) {
    // The height shrinks by 20 for the back and 36 for the knob, so a row must be taller than 36.
    // The text sits opposite the knob: with the knob at 78 its centre is at -70.2.
    UiImage* back = Image(stateName, face->rectTransform(), color, {240, place.size.y - 2 * kBorder - 8});
    back->raycastTarget = false;
    UiImage* knob = Image("Knob", back->rectTransform(), Palette::Cream, {70, place.size.y - 2 * kBorder - 24}, {knobX, 0});
    knob->raycastTarget = false;
    OneLine(Label("Text", back->rectTransform(), text, 34, Palette::Cream, {140, 60}, {-knobX * 0.9f, 0},
                  TextAnchor::MiddleCenter, true));
    return back->gameObject();
  };
  // Both faces lie in the same place and neither is hidden here; which one shows is settled later
  // through onObj and ofObj.
  widget->onObj = state("On", Palette::Green, "settings.on", 78);
  widget->ofObj = state("Off", Palette::InkSoft, "settings.off", -78);
  return widget;
}

DisplayUI* Display(const std::string& name, RectTransform* parent, const Place& place, const std::string& text,
                   float fontSize, Color color, bool bold, TextAnchor alignment) {
  Text* label = Label(name, parent, text, std::max(fontSize, kMinFontSize), color, place.size, place.position, alignment,
                      bold);
  RectTransform* rect = label->rectTransform();
  // Label is not given the anchor or pivot, so they are set here, and the position is written
  // again to be measured from the new anchor.
  rect->SetAnchors(place.anchor, place.anchor);
  rect->SetPivot(place.pivot);
  rect->SetAnchoredPosition(place.position);
  auto* widget = rect->gameObject()->AddComponent<DisplayUI>();
  widget->_rect = rect;
  widget->_displayText = label;
  return widget;
}

CurrencyUI* Currency(const std::string& name, RectTransform* parent, const Place& place, Color badge,
                     const std::string& symbol) {
  RectTransform* rect = Rect(name, parent, place);
  UiImage* face = Face(rect, Palette::Ink.WithAlpha(0.85f));
  face->raycastTarget = false;
  float h = place.size.y;
  // The badge is a square with 8 units free around it: at height 80 it is 64 wide and its centre
  // lies 40 from the left edge.
  UiImage* coin = Image("Icon", rect, badge, {h - 16, h - 16}, {8 + (h - 16) / 2, 0}, {0, 0.5f});
  coin->raycastTarget = false;
  Label("Symbol", coin->rectTransform(), symbol, (h - 16) * 0.55f, Palette::Ink, {h - 16, h - 16}, {0, 0},
        TextAnchor::MiddleCenter, true);
  auto* widget = rect->gameObject()->AddComponent<CurrencyUI>();
  widget->_text = Label("Amount", rect, "0", std::max(h * 0.5f, kMinFontSize), Palette::Cream,
                        {place.size.x - h - 16, h}, {h / 2 + 4, 0}, TextAnchor::MiddleCenter, true);
  // Here _rect is the amount's rectangle, not the whole pill as in the other widgets, so whatever
  // moves or scales it leaves the badge and background alone.
  widget->_rect = widget->_text->rectTransform();
  return widget;
}

ProgressBarTextUI* ProgressBarText(const std::string& name, RectTransform* parent, const Place& place, Color fill) {
  RectTransform* rect = Rect(name, parent, place);
  UiImage* track = rect->gameObject()->AddComponent<UiImage>();
  track->color = Palette::Ink;
  track->raycastTarget = false;
  // The bar keeps its full size, four units inside the track, and progress is shown by the fill
  // amount, which starts at zero.
  UiImage* bar = Image("Fill", rect, fill, place.size - glm::vec2(8, 8));
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillOrigin = FillOrigin::Left;
  bar->SetFillAmount(0.0f);
  bar->raycastTarget = false;
  auto* widget = rect->gameObject()->AddComponent<ProgressBarTextUI>();
  widget->_rect = rect;
  widget->_transparentImageFill = bar;
  // The text is 0.7 of the bar's height but not below the minimum: a 50 high bar gets 35, a 30
  // high one gets 28 instead of 21.
  Text* caption = Label("Caption", rect, "", std::max(place.size.y * 0.7f, kMinFontSize), Palette::Cream, place.size);
  caption->bold = true;
  caption->outlineWidth = 2.5f;
  widget->_displayText = caption;
  return widget;
}

// Fills in a panel that already exists: backdrop, card, motion settings, title and close button.
// Parts the spec leaves out are not created, and their panel fields are not touched.
void LayOutPanel(PanelUI* panel, RectTransform* root, const PanelSpec& spec) {
  if (spec.dim) {
    RectTransform* dim = Fill("Backdrop", root);
    auto* image = dim->gameObject()->AddComponent<UiImage>();
    // The backdrop starts fully transparent, and the panel gets the image so that its alpha can be
    // raised later.
    image->color = Palette::Ink.WithAlpha(0.0f);
    panel->_backgroundImage = image;
  }
  RectTransform* card = Rect("Card", root, {.size = spec.cardSize});
  Face(card, spec.cardColor);
  panel->_rect = card;
  panel->_duration = spec.duration;
  panel->_move = spec.move;
  panel->_scale = spec.scale;
  // Closed cards wait wholly below the screen. The canvas grows taller than 1080 on screens
  // narrower than 16:9 (1440 at 4:3, 1920 when square), so the card's top waits 1080 below the
  // centre, out of sight on any screen up to square.
  panel->_closePanel = {0.0f, -(1080.0f + spec.cardSize.y / 2)};
  // For an 860 high card the closed centre is at -1510 and its top at -1080, below the -960 lower
  // edge of a 1920 high canvas.
  panel->_openPanel = {0.0f, 0.0f};
  panel->_scaleOpenEaseType = hush::Ease::OutBack;
  panel->_scaleCloseEaseType = hush::Ease::InBack;
  if (!spec.title.empty()) {
    // The band lies just inside the border: on an 860 high card it spans 304 to 424 above the
    // centre, with the card's edge at 430.
    UiImage* band = Image("TitleBand", card, Palette::Purple, {spec.cardSize.x - 2 * kBorder, 120},
                          {0, spec.cardSize.y / 2 - kBorder - 60});
    band->raycastTarget = false;
    OneLine(Label("Title", band->rectTransform(), spec.title, 64, Palette::Cream, {spec.cardSize.x - 240, 110}, {0, 0},
                  TextAnchor::MiddleCenter, true))
        ->outlineWidth = 3.0f;
  }
  if (spec.closeButton) {
    // Anchored and pivoted at the card's top right corner, the button keeps its inset for every
    // card size.
    panel->_closeButtonUI = Button("Close", card, {.size = {110, 110}, .position = {-14, -5}, .anchor = {1, 1}, .pivot = {1, 1}},
                                   Palette::Red);
    Icon("Icon", panel->_closeButtonUI->Rect(), "icon_close", {.size = {76, 76}});
  }
}

}  // namespace UiKit
