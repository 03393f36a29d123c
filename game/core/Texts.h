#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/core/TextArgs.h"
#include "game/core/TextCatalogue.h"

namespace hush {
class Text;
}

/// Every text a player reads, in the language in use: captions, titles, buttons, tutorial
/// lines, numbers, times and counts all come from the text catalogues under data/texts/.
///
/// A text is asked for by its key, with named values for its braces. A key the language lacks
/// falls back to English (the catalogue check in the tests reports it); a text that is no key at
/// all shows as written, so a caption not yet in the catalogue still reads, and the pseudo
/// language, which brackets every catalogue text, shows it up at a glance.
class Texts {
 public:
  /// The stored key of the chosen language ("en", "es", "pt-BR"; absent: the system's).
  static constexpr const char* kLanguageKey = "Language";
  /// The testing language: English lengthened by a third, accented and bracketed.
  static constexpr const char* kPseudo = "pseudo";

  /// A value for a text's braces (TextArgs.h).
  using Arg = TextArg;
  using Args = TextArgs;

  /// Reads the catalogue of every shipped language. False when English, the fallback of every
  /// other, did not load (the game cannot start then); a broken other language logs its line
  /// and falls back to English.
  static bool Load();
  /// The asset name of a language's catalogue ("data/texts/es.json").
  static std::string AssetOf(std::string_view language);
  /// The languages a player can choose, in the setting's order.
  static const std::vector<std::string>& Languages();
  /// A language's catalogue, null when it is not loaded.
  static const TextCatalogue* Catalogue(std::string_view language);

  /// The language in use.
  static const std::string& Language();
  /// Uses a language from now on and shows every text bound to a widget anew in it; false for a
  /// code that is neither a shipped language nor the pseudo one (nothing changes then).
  static bool SetLanguage(std::string_view language);
  /// Whether a code is a shipped language or the pseudo one.
  static bool IsLanguage(std::string_view language);
  /// The language's own name ("Español"), for the language setting.
  static std::string NameOf(std::string_view language);
  /// The language to start in: the one --lang gave, else the stored one, else the system's,
  /// else English.
  static std::string StartLanguage();
  /// The language of this run's --lang (empty: none); it wins over the stored one but is not
  /// stored.
  static void SetOverride(std::string_view language);
  /// The player's choice in the settings: used at once and stored.
  static void Choose(std::string_view language);

  /// The shipped language a locale name or language tag asks for ("es_ES.UTF-8", "es-419",
  /// "pt", "pt_BR"), empty when none fits.
  static std::string FromTag(std::string_view tag);
  /// The desktop's language from LC_ALL, LC_MESSAGES and LANG (the first set), empty when none
  /// fits; or the tag given to SetSystemTag.
  static std::string SystemLanguage();
  /// Gives the system's language tag where there is no locale environment: the web build
  /// passes the browser's language (navigator.language) here before the game starts.
  static void SetSystemTag(std::string_view tag);

  /// The text of a key in the language in use, with its values filled in.
  static std::string Get(std::string_view key, const Args& args = {});
  /// Shows a key's text in a widget and keeps it bound there, so a language change shows it
  /// anew.
  static void Set(hush::Text* text, std::string_view key, Args args = {});
  /// Whether the English catalogue has a key.
  static bool Has(std::string_view key);

  /// The pseudo form of an English text: letters accented, every third one doubled (a third
  /// longer), the whole in brackets; the braces' names stay as they are.
  static std::string Pseudo(std::string_view english);

  /// Back to English and the shipped catalogues unloaded (tests).
  static void Reset();
};
