/*
 * Holds the loaded catalogues and the language in use in one shared state and answers text lookups
 * from it. Get finds the entry for a key, takes the plural form for the value named "n" and lets
 * Fill replace the braces; Set does the same and also binds the widget. SetLanguage changes the
 * state and then has the bindings ask Get again. At start-up StartLanguage only names a language:
 * it takes effect when passed to SetLanguage.
 */
#include "game/core/Texts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "game/core/TextBindings.h"

namespace {

constexpr const char* kEnglish = "en";

struct TextsState {
  // The transparent std::less<> lets find take a string_view without building a string.
  std::map<std::string, TextCatalogue, std::less<>> catalogues;
  std::string language = kEnglish;
  std::string override;
  std::string systemTag;
  bool loadTried = false;
};

TextsState& State() {
  static TextsState state;
  return state;
}

// Accented stand-ins for the ASCII letters the pseudo language changes (UTF-8).
const char* AccentOf(char c) {
  switch (c) {
    case 'a': return "á";
    case 'e': return "é";
    case 'i': return "í";
    case 'o': return "ö";
    case 'u': return "ü";
    case 'n': return "ñ";
    case 'c': return "ç";
    case 'y': return "ý";
    case 'A': return "Å";
    case 'E': return "É";
    case 'I': return "Í";
    case 'O': return "Ö";
    case 'U': return "Ü";
    case 'N': return "Ñ";
    case 'C': return "Ç";
    case 'Y': return "Ý";
    default: return nullptr;
  }
}

// Makes a single pass over the pattern, so braces inside an inserted value are not filled again.
// "{h}h {m}m" with h = 1 and m = 5 gives "1h 5m".
std::string Fill(std::string_view pattern, const Texts::Args& args) {
  std::string out;
  out.reserve(pattern.size() + 8);
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      size_t end = pattern.find('}', i);
      if (end != std::string_view::npos) {
        std::string_view name = pattern.substr(i + 1, end - i - 1);
        auto arg = std::find_if(args.begin(), args.end(), [&](const Texts::Arg& a) { return a.name == name; });
        if (arg != args.end()) {
          if (const auto* number = std::get_if<long long>(&arg->value)) {
            out += std::to_string(*number);
          } else {
            out += std::get<std::string>(arg->value);
          }
          // The loop's ++i then steps past the closing brace.
          i = end;
          continue;
        }
      }
    }
    // An unclosed brace or a name without a value lands here too: the brace is copied and the scan
    // goes on behind it, so the placeholder stays visible.
    out += pattern[i];
  }
  return out;
}

// The count that picks the plural form is the integer value named "n". A string under that name
// does not count, and without a number the count is 0, which is "other" in English but "one" in
// Portuguese.
long long CountOf(const Texts::Args& args) {
  for (const auto& a : args) {
    if (a.name == "n") {
      if (const auto* number = std::get_if<long long>(&a.value)) return *number;
    }
  }
  return 0;
}

}  // namespace

std::string Texts::AssetOf(std::string_view language) { return "data/texts/" + std::string(language) + ".json"; }

const std::vector<std::string>& Texts::Languages() {
  static const std::vector<std::string> languages = {"en", "es", "pt-BR"};
  return languages;
}

bool Texts::Load() {
  TextsState& s = State();
  // Set before reading, so a failed load is not repeated by each later Get or Has.
  s.loadTried = true;
  bool englishOk = false;
  for (const std::string& language : Languages()) {
    TextCatalogue catalogue;
    std::string asset = AssetOf(language);
    if (!catalogue.LoadAsset(asset)) {
      // Drops a copy from an earlier load, so lookups in this language fall back to English
      // instead of showing old texts.
      s.catalogues.erase(language);
      continue;
    }
    if (language == kEnglish) englishOk = true;
    s.catalogues[language] = std::move(catalogue);
  }
  return englishOk;
}

const TextCatalogue* Texts::Catalogue(std::string_view language) {
  auto it = State().catalogues.find(language);
  return it != State().catalogues.end() ? &it->second : nullptr;
}

const std::string& Texts::Language() { return State().language; }

bool Texts::IsLanguage(std::string_view language) {
  return language == kPseudo || std::find(Languages().begin(), Languages().end(), language) != Languages().end();
}

bool Texts::SetLanguage(std::string_view language) {
  if (!IsLanguage(language)) return false;
  State().language = std::string(language);
  // The new language must be stored first, because Get reads it from the state while the bindings
  // are shown anew.
  TextBindings::ApplyAll(&Texts::Get);
  return true;
}

std::string Texts::NameOf(std::string_view language) {
  if (language == kPseudo) return Pseudo("Pseudo");
  const TextCatalogue* c = Catalogue(language);
  return c ? c->name : std::string(language);
}

void Texts::SetOverride(std::string_view language) { State().override = std::string(language); }

std::string Texts::StartLanguage() {
  // The override is returned as given, without FromTag; SetLanguage refuses a code it does not
  // know.
  if (!State().override.empty()) return State().override;
  // A stored value that fits no shipped language becomes empty here, and the choice passes on to
  // the system's language.
  std::string stored = FromTag(hush::Settings::GetString(kLanguageKey, ""));
  if (!stored.empty()) return stored;
  std::string system = SystemLanguage();
  return system.empty() ? kEnglish : system;
}

void Texts::Choose(std::string_view language) {
  // A refused code is not stored either.
  if (!SetLanguage(language)) return;
  hush::Settings::SetString(kLanguageKey, std::string(language));
}

std::string Texts::FromTag(std::string_view tag) {
  // "pt_BR.UTF-8@euro": the language before the region, the region before the rest.
  size_t cut = tag.find_first_of(".@");
  // With neither sign present, cut is npos and the whole tag stays. "pt_BR.UTF-8" becomes "pt_BR",
  // then "pt_br" in lower case, then the primary part "pt", which gives "pt-BR".
  tag = tag.substr(0, cut);
  std::string lower;
  for (char c : tag) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string primary = lower.substr(0, lower.find_first_of("-_"));
  if (primary == "en") return "en";
  if (primary == "es") return "es";
  // Brazilian Portuguese is the Portuguese we ship: closer to a reader in Portugal than English.
  if (primary == "pt") return "pt-BR";
  if (lower == kPseudo) return kPseudo;
  return "";
}

void Texts::SetSystemTag(std::string_view tag) { State().systemTag = std::string(tag); }

std::string Texts::SystemLanguage() {
  // The order the C library reads them in: LC_ALL overrides LC_MESSAGES overrides LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable that is not empty decides, even if its language is not shipped: with
    // LC_ALL=fr_FR and LANG=es_ES the result is empty, and neither LANG nor the system tag is
    // asked.
    if (value && *value) return FromTag(value);
  }
  return FromTag(State().systemTag);
}

std::string Texts::Get(std::string_view key, const Args& args) {
  TextsState& s = State();
  // A widget built before the start-up load (tests that build one panel) still reads its text.
  if (!s.loadTried) Load();
  bool pseudo = s.language == kPseudo;
  const TextCatalogue* english = Catalogue(kEnglish);
  const TextCatalogue* own = pseudo ? english : Catalogue(s.language);
  const TextCatalogue::Entry* entry = own ? own->Find(key) : nullptr;
  std::string_view language = s.language;
  if (!entry && english) {
    entry = english->Find(key);
    // The plural rule must follow the catalogue the text came from: for a count of 0, a Portuguese
    // player's fallback text takes the English "other", not the Portuguese "one".
    language = kEnglish;
  }
  if (!entry) return Fill(key, args);
  const std::string& pattern = entry->For(pseudo ? kEnglish : language, CountOf(args));
  // Pseudo runs before Fill, so inserted values keep their plain letters; it leaves the brace
  // names alone, so Fill can still match them.
  return Fill(pseudo ? Pseudo(pattern) : pattern, args);
}

void Texts::Set(hush::Text* text, std::string_view key, Args args) {
  // Get must use the arguments before the next line moves them into the binding.
  std::string shown = Get(key, args);
  TextBindings::Bind(text, std::string(key), std::move(args), std::move(shown));
}

bool Texts::Has(std::string_view key) {
  if (!State().loadTried) Load();
  const TextCatalogue* english = Catalogue(kEnglish);
  return english && english->Find(key);
}

// "coin" becomes "[çöííñ]": the third letter is doubled. The letter count runs on across words,
// and text in braces does not add to it.
std::string Texts::Pseudo(std::string_view english) {
  std::string out = "[";
  int letters = 0;
  for (size_t i = 0; i < english.size(); ++i) {
    char c = english[i];
    if (c == '{') {
      size_t end = english.find('}', i);
      if (end != std::string_view::npos) {
        out += english.substr(i, end - i + 1);
        i = end;
        continue;
      }
    }
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      out += c;
      continue;
    }
    const char* accent = AccentOf(c);
    std::string letter = accent ? accent : std::string(1, c);
    out += letter;
    if (++letters % 3 == 0) out += letter;
  }
  return out + "]";
}

// Pointers from Catalogue dangle after this. Clearing loadTried makes the next Get or Has load
// again; widget bindings and the stored language are not touched.
void Texts::Reset() {
  TextsState& s = State();
  s.catalogues.clear();
  s.language = kEnglish;
  s.override.clear();
  s.systemTag.clear();
  s.loadTried = false;
}
