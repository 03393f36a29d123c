/*
 * Checks the translated texts: that the shipped languages match English, that counts pick the
 * right plural form, that broken files are refused, and that the start language and later changes
 * are chosen properly. A lookup goes from a key to the current language's catalogue, then to
 * English, and at last to the key itself, with the values in braces filled in. Texts holds its
 * state in statics, so the fixture resets and loads it before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TextCatalogue.h"
#include "game/core/Texts.h"

using namespace hush;

namespace {

class TextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Texts::Reset();
    ASSERT_TRUE(Texts::Load());
  }
  void TearDown() override { Texts::Reset(); }
  TestHarness h;
};

// The names in braces of a text, in order of first use.
std::set<std::string> Braces(const std::string& text) {
  // A set sorts the names and drops repeats, so two texts compare equal when they use the same
  // names, whatever the word order of the language.
  std::set<std::string> names;
  for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    size_t end = text.find('}', at);
    // In "{n} coin" the braces are at 0 and 2, so substr(1, 1) gives "n". A brace that is never
    // closed adds no name.
    if (end != std::string::npos) names.insert(text.substr(at + 1, end - at - 1));
  }
  return names;
}

}  // namespace

// Every language has every English key, of the same kind (plain or counted) and with the same
// values in braces, and nothing English lacks: a missing key would fall back to English in the
// middle of a Spanish screen, a lost brace would drop a number.
TEST_F(TextsTest, EveryLanguageHasEveryEnglishKeyWithTheSameValues) {
  const TextCatalogue* english = Texts::Catalogue("en");
  ASSERT_NE(english, nullptr);
  EXPECT_GT(english->entries.size(), 5u);
  for (const std::string& language : Texts::Languages()) {
    const TextCatalogue* own = Texts::Catalogue(language);
    ASSERT_NE(own, nullptr) << language;
    EXPECT_EQ(own->language, language);
    EXPECT_FALSE(own->name.empty());
    for (const auto& [key, entry] : english->entries) {
      const TextCatalogue::Entry* mine = own->Find(key);
      if (!mine) {
        // Not fatal, so one run lists the missing keys together; the continue keeps the null entry
        // from being used below.
        ADD_FAILURE() << language << " lacks " << key;
        continue;
      }
      EXPECT_EQ(mine->plural(), entry.plural()) << language << " " << key;
      // The English text for a count of 2 sets the names that each form must have, so a singular
      // that writes out "one" in place of {n} fails too.
      std::set<std::string> expected = Braces(entry.For("en", 2));
      for (const auto& [form, text] : mine->forms) EXPECT_EQ(Braces(text), expected) << language << " " << key << "." << form;
      if (!mine->plural()) {
        EXPECT_EQ(Braces(mine->text), expected) << language << " " << key;
      }
    }
    // The loop above starts from the English keys and cannot see extra ones, so this goes the
    // other way.
    for (const auto& [key, entry] : own->entries) EXPECT_NE(english->Find(key), nullptr) << language << " has a key English lacks: " << key;
  }
}

TEST_F(TextsTest, CountsPickTheLanguagesPluralForms) {
  // The catalogue's own language is "x": the plural rule comes from the language passed to For(),
  // which lets one pair of forms serve for several languages.
  TextCatalogue c;
  ASSERT_TRUE(c.LoadFromText(R"({"language": "x", "name": "X", "texts": {"coins": {"one": "{n} coin", "other": "{n} coins"}}})", "t.json"));
  const TextCatalogue::Entry* coins = c.Find("coins");
  ASSERT_NE(coins, nullptr);
  struct Case {
    const char* language;
    long long count;
    const char* text;
  } cases[] = {{"en", 0, "{n} coins"},    {"en", 1, "{n} coin"},    {"en", 2, "{n} coins"}, {"es", 0, "{n} coins"},
               {"es", 1, "{n} coin"},     {"pt-BR", 0, "{n} coin"}, {"pt-BR", 1, "{n} coin"}, {"pt-BR", 2, "{n} coins"},
               {"pt-BR", 1000, "{n} coins"}};
  // The languages differ at 0: Brazilian Portuguese takes the singular there, English and Spanish
  // the plural.
  for (const Case& k : cases) EXPECT_EQ(coins->For(k.language, k.count), k.text) << k.language << " " << k.count;
}

TEST_F(TextsTest, BrokenFilesNameTheFieldAndKeepTheOldTexts) {
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"language": "x", "name": "X"})", "t.json: field texts: expected an object"},
      {R"({"language": "x", "name": "X", "texts": {"a": {"b": 3}}})", "t.json: field texts.a.b: expected a text"},
      {R"({"language": "x", "name": "X", "texts": {"a": {"other": "x", "some": "y"}}})", "t.json: field texts.a.some: expected a plural form"},
      {R"({"language": "x", "name": "X", "texts": {"a": {"other": ""}}})", "t.json: field texts.a.other: expected"},
      {R"({"name": "X", "texts": {}})", "t.json: field language: expected"},
  };
  for (const Case& k : cases) {
    // The cases share one harness, so the log is emptied for the count of one error to hold for
    // each text.
    h.log().Clear();
    TextCatalogue c;
    // An entry placed beforehand shows that a refused file neither clears the catalogue nor leaves
    // half of its own texts in it.
    c.entries["kept"].text = "old";
    EXPECT_FALSE(c.LoadFromText(k.json, "t.json")) << k.json;
    ASSERT_EQ(h.log().Count(LogLevel::Error), 1) << k.json;
    // rfind with position 0 can only match at the start, so this checks that the line begins with
    // the expected error.
    EXPECT_EQ(h.log().Lines()[0].text.rfind(k.error, 0), 0u) << h.log().Lines()[0].text;
    EXPECT_EQ(c.entries.size(), 1u);
  }
}

TEST_F(TextsTest, MissingKeysFallBackToEnglishAndUnknownTextsShowAsWritten) {
  ASSERT_TRUE(Texts::SetLanguage("es"));
  EXPECT_EQ(Texts::Get("settings.music"), Texts::Catalogue("es")->Find("settings.music")->text);
  // Shipped Spanish has the key, so the test takes it out to reach the English fallback; the cast
  // is needed because Catalogue() hands out a const pointer.
  const_cast<TextCatalogue*>(Texts::Catalogue("es"))->entries.erase("settings.music");
  EXPECT_EQ(Texts::Get("settings.music"), "MUSIC");
  EXPECT_EQ(Texts::Get("NOT A KEY {n}", {{"n", 3}}), "NOT A KEY 3");
  // A refused language leaves the current one in place, as the next line checks.
  EXPECT_FALSE(Texts::SetLanguage("fr"));
  EXPECT_EQ(Texts::Language(), "es");
}

TEST_F(TextsTest, PseudoTextsAreBracketedAccentedAThirdLongerAndKeepTheirValues) {
  // "Collect" grows from seven letters to nine by doubling the third and the sixth, while {n}
  // passes through so that it can still be filled in.
  EXPECT_EQ(Texts::Pseudo("Collect {n}"), "[Çöllléççt {n}]");
  ASSERT_TRUE(Texts::SetLanguage(Texts::kPseudo));
  std::string text = Texts::Get("settings.languageName", {{"name", "Español"}});
  // The value itself is neither accented nor lengthened; only the brackets go round it.
  EXPECT_EQ(text, "[Español]");
  std::string music = Texts::Get("settings.music");
  EXPECT_EQ(music.front(), '[');
  EXPECT_EQ(music.back(), ']');
  EXPECT_EQ(music.find("MUSIC"), std::string::npos);
}

TEST_F(TextsTest, LocaleNamesAndTagsPickAShippedLanguage) {
  // Region and encoding may differ and case is ignored, and any of these Portuguese tags gives
  // pt-BR. An empty result means that the tag names no shipped language.
  struct Case {
    const char* tag;
    const char* language;
  } cases[] = {{"es_ES.UTF-8", "es"}, {"es-419", "es"}, {"ES", "es"},       {"pt_BR.UTF-8", "pt-BR"}, {"pt-PT", "pt-BR"},
               {"pt", "pt-BR"},       {"en_GB", "en"},  {"C.UTF-8", ""},   {"POSIX", ""},            {"fr_FR", ""},
               {"", ""},              {"de@euro", ""}, {"pseudo", "pseudo"}};
  for (const Case& k : cases) EXPECT_EQ(Texts::FromTag(k.tag), k.language) << k.tag;
}

// The start language: --lang, else the stored choice, else the desktop's locale (LC_ALL before
// LC_MESSAGES before LANG), else the web build's browser tag, else English.
TEST_F(TextsTest, StartLanguageTakesTheOverrideTheStoredChoiceThenTheSystem) {
  // Sources are added from the weakest to the strongest and the earlier ones stay set, so each new
  // answer shows that the latest source outranks those before it.
  EXPECT_EQ(Texts::StartLanguage(), "en");
  Texts::SetSystemTag("pt-BR");
  EXPECT_EQ(Texts::StartLanguage(), "pt-BR");
  setenv("LANG", "es_MX.UTF-8", 1);
  EXPECT_EQ(Texts::StartLanguage(), "es");
  setenv("LC_MESSAGES", "en_US.UTF-8", 1);
  EXPECT_EQ(Texts::StartLanguage(), "en");
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_EQ(Texts::StartLanguage(), "pt-BR");
  Settings::SetString(Texts::kLanguageKey, "es");
  EXPECT_EQ(Texts::StartLanguage(), "es");
  Texts::SetOverride("pseudo");
  EXPECT_EQ(Texts::StartLanguage(), "pseudo");
  // The environment belongs to the whole process, so it must be cleared for later tests. The
  // checks above are not fatal, so this runs even when one fails.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  unsetenv("LANG");
}

// A language change shows every bound widget anew at once, hidden ones too, with its values;
// a widget whose text code has since written itself is left alone.
TEST_F(TextsTest, ChoosingALanguageShowsBoundTextsAnewAndStoresIt) {
  auto label = [](const char* name) {
    auto* rect = RectTransform::Create(name, nullptr, {});
    return rect->gameObject()->AddComponent<Text>();
  };
  Text* title = label("Title");
  Text* hidden = label("Hidden");
  Text* written = label("Written");
  Texts::Set(title, "settings.title");
  Texts::Set(hidden, "settings.languageName", {{"name", "X"}});
  hidden->gameObject()->SetActive(false);
  Texts::Set(written, "settings.music");
  // Writing the text directly ends the widget's tie to its key, which is why "1234" survives the
  // language change below.
  written->SetText("1234");
  h.Step(1);
  Texts::Choose("pt-BR");
  EXPECT_EQ(Settings::GetString(Texts::kLanguageKey), "pt-BR");
  EXPECT_EQ(title->text(), Texts::Catalogue("pt-BR")->Find("settings.title")->text);
  EXPECT_EQ(hidden->text(), "X");
  EXPECT_EQ(written->text(), "1234");
  // An unknown language must not replace the stored choice, or the next start would read a name it
  // cannot use.
  Texts::Choose("nope");
  EXPECT_EQ(Settings::GetString(Texts::kLanguageKey), "pt-BR");
  Destroy(title->gameObject());
  // The step lets the destruction finish before the next change goes through the bound widgets.
  h.Step(1);
  Texts::Choose("es");  // a destroyed widget's binding went with it
  EXPECT_EQ(Texts::Language(), "es");
}
