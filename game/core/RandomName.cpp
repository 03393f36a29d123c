/*
 * Gives a label a random name from a list that the first successful read fills for every later
 * label.
 */
#include "game/core/RandomName.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/core/Texts.h"

// The text after the last line feed is an entry too: "Ann\nBob\n" yields "Ann", "Bob" and an empty
// string.
std::vector<std::string> RandomName::Split(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t lf = text.find('\n', start);
    if (lf == std::string::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, lf - start));
    start = lf + 1;
  }
}

void RandomName::Start() {
  if (!namesLoaded) {
    std::string text;
    // namesLoaded stays false here, so the next label tries its own file.
    if (!hush::Assets::ReadText(namesFile, text)) return;  // logged; the label keeps its text
    names = Split(text);
    namesLoaded = true;
  }
  if (nameTxt && !names.empty()) {
    Texts::Set(nameTxt, "names.character", {{"name", names[hush::Random::Stream("interface").Range(0, static_cast<int>(names.size()))]}});
  }
}
