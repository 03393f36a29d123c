#pragma once
#include <string>
#include <string_view>

#include "game/core/TextArgs.h"

namespace hush {
class Text;
}

/// Which text widgets show which catalogue key with which values, so a language change can
/// show each anew. Kept beside the scene rather than as components on the widgets: a binding
/// adds no object, so binding a caption moves no seeded world.
namespace TextBindings {

/// The text of a key with its values filled in, in the language in use (Texts::Get).
using TextOf = std::string (*)(std::string_view key, const TextArgs& args);

/// Binds a widget to a key and its values and shows their text, shown, now.
void Bind(hush::Text* text, std::string key, TextArgs args, std::string shown);
/// Shows every bound text anew as textOf gives it. A widget whose text code has written itself
/// since it was bound is left alone (its binding is stale); a destroyed one is forgotten.
void ApplyAll(TextOf textOf);
/// The key a widget is bound to, null when none (or the binding is stale).
const std::string* KeyOf(const hush::Text* text);

}  // namespace TextBindings
