#pragma once
#include <map>
#include <string>
#include <string_view>

/// The texts of one language, read from assets/data/texts/CODE.json. Keys say where a text is
/// used ("settings.title"): the file nests them in groups, { "settings": { "title": ... } }.
/// A text is a string, or for a text with a count an object of plural forms
/// ({ "one": "{n} coin", "other": "{n} coins" }; "other" is required). Texts name their values
/// in braces ("{n}", "{h}h {m}m").
class TextCatalogue {
 public:
  /// One text: plain, or by plural form ("one", "other", ...).
  struct Entry {
    std::string text;
    std::map<std::string, std::string> forms;
    bool plural() const { return !forms.empty(); }
    /// The text for a count in a language (plain texts ignore it).
    const std::string& For(std::string_view language, long long count) const;
  };

  /// The language's code as the file gives it ("es", "pt-BR").
  std::string language;
  /// The language's own name, as the language setting shows it ("Español").
  std::string name;
  /// Every text by its full key.
  std::map<std::string, Entry> entries;

  /// Reads a catalogue; a broken file logs one line naming the file and the field and leaves
  /// the catalogue as it was.
  bool LoadFromText(const std::string& text, const std::string& fileName);
  /// Reads data/texts/CODE.json (or any asset name).
  bool LoadAsset(const std::string& asset);
  /// The entry of a key, null when the catalogue has none.
  const Entry* Find(std::string_view key) const;

  /// The plural form a count takes in a language: "one" or "other" for the languages we ship
  /// (Portuguese counts 0 and 1 as one, English and Spanish only 1).
  static const char* PluralForm(std::string_view language, long long count);
};
