#pragma once
#include <string>

#include "game/core/Texts.h"

namespace hush {
class Text;
}

/// Which text widgets show which catalogue key with which values, so a language change can
/// show each anew. Kept beside the scene rather than as components on the widgets: a binding
/// adds no object, so binding a caption moves no seeded world.
namespace TextBindings {

/// Binds a widget to a key and its values and shows the text now.
void Bind(hush::Text* text, std::string key, Texts::Args args);
/// Shows every bound text anew, in the language in use. A widget whose text code has written
/// itself since it was bound is left alone (its binding is stale); a destroyed one is forgotten.
void ApplyAll();
/// The key a widget is bound to, null when none (or the binding is stale).
const std::string* KeyOf(const hush::Text* text);

}  // namespace TextBindings
