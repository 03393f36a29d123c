/*
 * Turns a language's JSON into a flat map from dotted keys to entries and picks the wording that
 * fits a count. LoadAsset hands the asset's text to LoadFromText, which parses it and lets
 * ReadGroup walk the nested groups recursively. The result is gathered in a local catalogue and
 * moved into this object as the last step, so a failure on the way changes nothing here.
 */
#include "game/core/TextCatalogue.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/JsonReader.h"

namespace {

constexpr std::array<std::string_view, 6> kPluralForms = {"zero", "one", "two", "few", "many", "other"};

bool IsPluralForm(std::string_view name) {
  for (std::string_view f : kPluralForms) {
    if (f == name) return true;
  }
  return false;
}

// Reads one group of texts (an object of texts and groups) into entries under prefix.
bool ReadGroup(hush::JsonReader& reader, const nlohmann::json& group, const std::string& path, const std::string& prefix,
               std::map<std::string, TextCatalogue::Entry>& entries) {
  for (const auto& [name, value] : group.items()) {
    // Top-level names stay bare; below that the path is joined with dots, so "title" inside
    // "settings" becomes "settings.title".
    std::string key = prefix.empty() ? name : prefix + "." + name;
    std::string where = hush::JsonReader::Field(path, name);
    TextCatalogue::Entry entry;
    if (value.is_string()) {
      entry.text = value.get<std::string>();
    } else if (value.is_object() && value.contains("other")) {
      // The presence of "other" marks an object as plural forms, so a group cannot hold a text of
      // that name: its remaining names would have to be plural forms too.
      for (const auto& [form, text] : value.items()) {
        std::string formPath = hush::JsonReader::Field(where, form);
        if (!IsPluralForm(form)) return reader.Fail(formPath, "a plural form (zero, one, two, few, many, other)");
        if (!reader.StringValue(text, formPath, entry.forms[form], false)) return false;
      }
    } else if (value.is_object()) {
      if (!ReadGroup(reader, value, where, key, entries)) return false;
      // The nested call has stored the group's texts; going on would add an empty entry under the
      // group's own key.
      continue;
    } else {
      return reader.Fail(where, "a text, plural forms with \"other\", or a group of texts, got " +
                                    hush::JsonReader::Describe(value));
    }
    entries[key] = std::move(entry);
  }
  return true;
}

}  // namespace

const std::string& TextCatalogue::Entry::For(std::string_view language, long long count) const {
  if (forms.empty()) return text;
  auto it = forms.find(PluralForm(language, count));
  // ReadGroup accepts forms only together with "other", so at() finds it for loaded entries; an
  // Entry built by hand without it would throw here.
  return it != forms.end() ? it->second : forms.at("other");
}

const char* TextCatalogue::PluralForm(std::string_view language, long long count) {
  if (language.substr(0, 2) == "pt") return count == 0 || count == 1 ? "one" : "other";
  return count == 1 ? "one" : "other";
}

bool TextCatalogue::LoadFromText(const std::string& text, const std::string& fileName) {
  hush::JsonReader reader(fileName);
  nlohmann::json root;
  if (!reader.Parse(text, root)) return false;
  TextCatalogue loaded;
  if (!reader.String(root, "", "language", loaded.language, false)) return false;
  if (!reader.String(root, "", "name", loaded.name, false)) return false;
  const nlohmann::json* texts = reader.Object(root, "", "texts");
  if (!texts || !ReadGroup(reader, *texts, "texts", "", loaded.entries)) return false;
  *this = std::move(loaded);
  return true;
}

bool TextCatalogue::LoadAsset(const std::string& asset) {
  std::string text;
  if (!hush::Assets::ReadText(asset, text)) return false;
  return LoadFromText(text, asset);
}

const TextCatalogue::Entry* TextCatalogue::Find(std::string_view key) const {
  auto it = entries.find(std::string(key));
  return it != entries.end() ? &it->second : nullptr;
}
