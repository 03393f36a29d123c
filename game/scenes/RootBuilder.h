#pragma once
#include <string>

namespace hush {
class CanvasGroup;
class RectTransform;
class UiImage;
}  // namespace hush

/// The pieces of the start scene that outlive it: the root with its managers and the UI canvas.
namespace RootBuilder {

/// Loading screens sit above every other canvas.
constexpr int kLoadingCanvasOrder = 1000;

/// A full-screen loading screen with the title, a caption and a bar; returns the bar and fills
/// in the screen's canvas group.
hush::UiImage* BuildLoadingScreen(hush::RectTransform* parent, hush::CanvasGroup*& group, const std::string& caption);

/// The root object: catalogues, persistent values, game state, and the UI canvas (with the UI
/// manager and the loading screen) under it. A second root built by a reloaded start scene
/// destroys itself and builds nothing.
void BuildRoot();

}  // namespace RootBuilder
