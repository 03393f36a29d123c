/*
 * Builds the plain UI and camera objects that scenes are put together from in code. The builders
 * that take a parent hang a new RectTransform under it, add a component where one is needed and
 * hand back a pointer for further setup. The larger ones are made of the smaller: Backdrop calls
 * Background, which calls WorldCamera and Fill, and then lays two Labels over the result.
 */
#include "game/scenes/SceneKit.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/core/Texts.h"

using namespace hush;

namespace SceneKit {

RectTransform* Fill(const std::string& name, RectTransform* parent) {
  return RectTransform::Create(name, parent, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
}

UiImage* Image(const std::string& name, RectTransform* parent, Color color, glm::vec2 size, glm::vec2 position,
               glm::vec2 anchor) {
  // Both anchors are the same point, so the rectangle does not stretch with its parent and
  // sizeDelta is its full size.
  auto* rect = RectTransform::Create(name, parent,
                                     {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = position, .sizeDelta = size});
  auto* image = rect->gameObject()->AddComponent<UiImage>();
  image->color = color;
  return image;
}

Text* Label(const std::string& name, RectTransform* parent, const std::string& text, float fontSize, Color color,
            glm::vec2 size, glm::vec2 position, TextAnchor alignment, bool bold) {
  auto* rect = RectTransform::Create(name, parent, {.anchoredPosition = position, .sizeDelta = size});
  auto* label = rect->gameObject()->AddComponent<Text>();
  // An empty text sets no key, so the caller can set one afterwards with arguments, as the start
  // scene does for its "File" label.
  if (!text.empty()) Texts::Set(label, text);
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = alignment;
  label->bold = bold;
  label->raycastTarget = false;
  return label;
}

Text* OneLine(Text* text) {
  text->wrap = false;
  text->shrinkToFit = true;
  return text;
}

UiImage* ProgressBar(const std::string& name, RectTransform* parent, glm::vec2 size, glm::vec2 position, Color fill) {
  // The track is 12 units larger than the fill in each direction, which leaves a rim of 6 all
  // round: a {500, 60} bar gets a {512, 72} track.
  UiImage* track = Image(name, parent, Palette::InkSoft, size + glm::vec2(12, 12), position);
  track->raycastTarget = false;
  auto* trackRect = track->rectTransform();
  UiImage* bar = Image(name + "Fill", trackRect, fill, size);
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillOrigin = FillOrigin::Left;
  bar->SetFillAmount(0.0f);
  bar->raycastTarget = false;
  return bar;
}

Camera* WorldCamera(Color background) {
  auto* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<Camera>();
  camera->backgroundColor = background;
  // The scene hears through its camera until something nearer the action (the player) takes
  // over with a listener of its own.
  go->AddComponent<AudioListener>();
  return camera;
}

RectTransform* Background(Color background) {
  // The camera comes with the background, so a scene that uses this or Backdrop must not call
  // WorldCamera as well, or it ends up with two cameras and two listeners.
  WorldCamera(background);
  Canvas* canvas = Canvas::Create({.name = "SceneCanvas"});
  RectTransform* fill = Fill("Backdrop", canvas->rectTransform());
  auto* back = fill->gameObject()->AddComponent<UiImage>();
  back->color = background;
  back->raycastTarget = false;
  return fill;
}

void Backdrop(const std::string& title, const std::string& subtitle, Color background) {
  RectTransform* fill = Background(background);
  Label("Title", fill, title, 110, Palette::Cream, {1600, 180}, {0, 80}, TextAnchor::MiddleCenter, true);
  Label("Subtitle", fill, subtitle, 44, Palette::Lilac, {1600, 120}, {0, -60});
}

}  // namespace SceneKit
