#include "game/core/TextBindings.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace TextBindings {
namespace {

struct Binding {
  hush::Ref<hush::Text> text;
  std::string key;
  TextArgs args;
  std::string shown;  // the text the binding last showed
};

std::unordered_map<const hush::Text*, Binding>& All() {
  static auto* all = new std::unordered_map<const hush::Text*, Binding>();  // outlives widgets destroyed at exit
  return *all;
}

// Drops the bindings of destroyed widgets (a new widget may later take the same address).
void Forget() {
  for (auto it = All().begin(); it != All().end();) it = it->second.text ? std::next(it) : All().erase(it);
}

}  // namespace

void Bind(hush::Text* text, std::string key, TextArgs args, std::string shown) {
  if (!text) return;
  // Levels come and go: keep the table to the widgets that live.
  static size_t forgetAt = 1024;
  if (All().size() >= forgetAt) {
    Forget();
    forgetAt = std::max<size_t>(1024, All().size() * 2);
  }
  Binding& b = All()[text];
  b.text = text;
  b.key = std::move(key);
  b.args = std::move(args);
  b.shown = std::move(shown);
  text->SetText(b.shown);
}

void ApplyAll(TextOf textOf) {
  Forget();
  for (auto& [widget, b] : All()) {
    if (b.text->text() != b.shown) continue;
    b.shown = textOf(b.key, b.args);
    b.text->SetText(b.shown);
  }
}

const std::string* KeyOf(const hush::Text* text) {
  auto it = All().find(text);
  if (it == All().end() || !it->second.text || it->second.text->text() != it->second.shown) return nullptr;
  return &it->second.key;
}

}  // namespace TextBindings
