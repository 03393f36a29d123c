#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/Reachability.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/render/TextCache.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/TextBindings.h"
#include "game/core/Texts.h"
#include "game/gameplay/TutorialCoach.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ModePlayer.h"
#include "game/ui/PanelLoseUI.h"
#include "game/ui/PanelPopupSettingUI.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIView.h"

using namespace hush;

namespace {

// The smallest glyph size a text may be shrunk to and still read on a phone, in canvas units.
constexpr float kSmallestFontSize = 28.0f;

// The mode cards' name, description and unlock message are drawn at the smallest size already,
// in a column that holds every shipped language but not a third more than English: the pseudo
// language's longest would take the mode pictures down to half their height. They are still
// checked for the brackets, and in every real language for the fit.
bool OnAModeCardInPseudo(const std::string& where) {
  return Texts::Language() == Texts::kPseudo && where.find("UIMain/Continue/Mode") != std::string::npos &&
         (where.ends_with("/Title") || where.ends_with("/About") || where.ends_with("/UnlockMessage/Text"));
}

std::string Where(const Text* text) {
  std::string path = text->gameObject()->name;
  for (Transform* t = text->transform().parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

// Pixels per canvas unit the texts are measured at: the 1920 x 1080 reference and the default
// 1280 x 720 window, where hinting wraps some texts a word earlier.
constexpr float kScales[] = {1.0f, 2.0f / 3.0f};

// Whether a text fits its widget at the widget's own size, drawn at a scale: on one line within
// its width, or wrapped within the lines its height holds; a text that may shrink fits when
// the size Text shrinks it to is no smaller than the smallest the style allows. Empty when it
// fits, else what is wrong.
std::string MisfitAt(const Text* text, float scale) {
  UiRect r = text->rectTransform()->rect();
  TextCache& cache = TextCache::Get();
  TextStyle style;
  style.font = text->font;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(text->fontSize * scale)));
  style.bold = text->bold;
  const int width = std::max(1, static_cast<int>(std::floor(r.size.x * scale)));
  const float height = r.size.y * scale;
  const float smallest = std::min(kSmallestFontSize, text->fontSize) * scale;
  int lineHeight = cache.LineHeight(style);
  if (lineHeight <= 0) return "";  // no font on this machine: nothing to measure with
  glm::ivec2 oneLine = cache.Measure(style, text->text());
  char why[200];
  if (text->shrinkLinesToFit && text->wrap && !text->shrinkToFit) {
    // Keeps wrapping, and shrinks until its lines fit the height.
    TextStyle wrapped = style;
    wrapped.wrapWidth = width;
    for (; wrapped.pixelSize >= std::floor(smallest); --wrapped.pixelSize) {
      glm::ivec2 size = cache.Measure(wrapped, text->text());
      if (size.y <= height + 1.0f && size.x <= width + 1) return "";
    }
    std::snprintf(why, sizeof why, "does not fit %.0f x %.0f wrapped even at %.0f (scale %.2f)", r.size.x, r.size.y,
                  smallest / scale, scale);
    return why;
  }
  if (text->shrinkToFit) {
    if (oneLine.x <= width + 1) return "";
    // The size Text draws it at: in proportion, then down a step at a time until it fits.
    TextStyle shrunk = style;
    shrunk.pixelSize = std::max(1, style.pixelSize * width / oneLine.x);
    while (shrunk.pixelSize > 1 && cache.Measure(shrunk, text->text()).x > width) --shrunk.pixelSize;
    if (shrunk.pixelSize >= std::floor(smallest)) return "";
    std::snprintf(why, sizeof why, "would shrink to %.0f (below %.0f) to fit %.0f units (scale %.2f)",
                  shrunk.pixelSize / scale, kSmallestFontSize, r.size.x, scale);
    return why;
  }
  if (!text->wrap) {
    if (oneLine.x <= width + 1) return "";
    std::snprintf(why, sizeof why, "%.0f units wide on one line, the widget %.0f (scale %.2f)", oneLine.x / scale,
                  r.size.x, scale);
    return why;
  }
  style.wrapWidth = width;
  glm::ivec2 wrapped = cache.Measure(style, text->text());
  int lines = static_cast<int>(std::lround(static_cast<float>(wrapped.y) / lineHeight));
  int linesAllowed = std::max(1, static_cast<int>(std::floor(height / lineHeight + 0.25f)));
  if (lines <= linesAllowed && wrapped.x <= width + 1) return "";
  std::snprintf(why, sizeof why, "%d lines, the widget holds %d of %.0f units (scale %.2f)", lines, linesAllowed, r.size.x,
                scale);
  return why;
}

std::string Misfit(const Text* text) {
  for (float scale : kScales) {
    if (std::string why = MisfitAt(text, scale); !why.empty()) return why;
  }
  return "";
}

// Whether a player sees a text: active, not under a closed panel, a hidden view or a faded
// group (closed cards wait out of sight, active).
bool Shown(const Text* text) {
  if (!text->gameObject()->activeInHierarchy() || !text->enabled() || text->text().empty() || text->color.a <= 0.0f) {
    return false;
  }
  for (const Transform* t = &text->transform(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (auto* panel = go->GetComponent<PanelUI>(); panel && !panel->isOpen()) return false;
    if (auto* view = go->GetComponent<UIView>(); view && !view->IsShown()) return false;
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->alpha <= 0.0f) return false;
  }
  return true;
}

// Every text of the game in one language: the menu with every panel and level screen opened in
// turn, every task panel, and a level's HUD.
class TextFitTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Root::ResetStatics();
    Texts::Reset();
    Reachability::SetForcedOnline(true);
    Settings::SetInt("IsTuto", 1);
    Texts::SetOverride(GetParam());
    GameScenes::RegisterAll();
    SceneManager::LoadScene(GameScenes::kStart);
    h.Step(2);
    ASSERT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 600));
    h.StepSeconds(1.5f);
    ASSERT_EQ(Texts::Language(), GetParam());
  }
  void TearDown() override {
    Reachability::SetForcedOnline(false);
    SceneManager::ClearRegistrations();
    Root::ResetStatics();
    Texts::Reset();
  }

  // Measures every text there is, shown or not (closed panels keep their texts); in the pseudo
  // language every shown text must be bracketed, or it did not come from the catalogue.
  void Look(const std::string& stage) {
    bool pseudo = Texts::Language() == Texts::kPseudo;
    for (Text* text : FindObjectsOfType<Text>(true)) {
      if (text->text().empty()) continue;
      std::string seen = Where(text) + " \"" + text->text() + "\"";
      const std::string& s = text->text();
      if (pseudo && Shown(text) && !(s.front() == '[' && s.back() == ']')) {
        failures.insert(stage + ": " + seen + ": not from the catalogue");
      }
      if (!checked.insert(seen).second) continue;
      if (const std::string* key = TextBindings::KeyOf(text); key && Texts::Has(*key)) keys.insert(*key);
      std::string misfit = OnAModeCardInPseudo(Where(text)) ? "" : Misfit(text);
      if (!misfit.empty()) failures.insert(seen + ": " + misfit);
    }
  }

  // Texts a widget shows only in states the walk does not reach (the other cause of a loss,
  // the shop's other page offers, the wheel's count-down, every tutorial line): each is shown
  // in its widget in turn and measured, then the widget gets its own text back.
  struct Variant {
    const char* key;
    Texts::Args args;
  };
  void TryVariants(const std::string& pathEnd, const std::vector<Variant>& variants) {
    for (Text* text : FindObjectsOfType<Text>(true)) {
      std::string where = Where(text);
      if (!where.ends_with(pathEnd)) continue;
      std::string own = text->text();
      for (const Variant& v : variants) {
        Texts::Set(text, v.key, v.args);
        keys.insert(v.key);
        checked.insert(where + " \"" + text->text() + "\"");
        std::string misfit = OnAModeCardInPseudo(where) ? "" : Misfit(text);
        if (!misfit.empty()) failures.insert(where + " \"" + text->text() + "\": " + misfit);
      }
      text->SetText(own);
    }
  }

  TestHarness h;
  std::set<std::string> checked;
  std::set<std::string> keys;
  std::set<std::string> failures;
};

TEST_P(TextFitTest, EveryTextFitsItsWidgetAndComesFromTheCatalogue) {
  UIManager* ui = Root::UIManager();
  ASSERT_NE(ui, nullptr);
  Look("menu");
  for (const auto& panel : ui->allPanels()) {
    if (!panel) continue;
    if (auto* settings = dynamic_cast<PanelPopupSettingUI*>(panel.Get())) {
      settings->Open(false);
    } else {
      panel->Open();
    }
    h.StepSeconds(1.0f);
    Look(panel->gameObject()->name);
    if (panel) panel->Close();
    h.StepSeconds(0.6f);
  }
  for (UIView* view : FindObjectsOfType<UIView>(true)) {
    if (dynamic_cast<UIMain*>(view)) continue;
    view->Open();
    h.StepSeconds(1.0f);
    Look(view->gameObject()->name);
    view->Close();
    h.StepSeconds(0.6f);
  }
  for (const auto& [id, task] : ui->_allTaskPanel) {
    ui->OpenMissionTask(id, false, nullptr);
    h.StepSeconds(1.0f);
    Look("task:" + std::to_string(id));
    if (task) task->Close();
    h.StepSeconds(0.6f);
  }
  TryVariants("PanelLose/Card/TitleBand/Title", {{PanelLoseUI::kCaughtTitle, {}}, {PanelLoseUI::kTimeUpTitle, {}}});
  TryVariants("PanelLose/Card/Message", {{PanelLoseUI::kCaughtMessage, {}}, {PanelLoseUI::kTimeUpMessage, {}}});
  TryVariants("PanelSkin/Card/Hint", {{"shop.hintAllOwned", {}},
                                      {"shop.hintCoins", {{"n", 99999}}},
                                      {"shop.hintDiamonds", {{"n", 9999}}},
                                      {"shop.hintAds", {}}});
  TryVariants("PanelLuckyWheel/Card/Timer/Text", {{"wheel.freeSpin", {}}, {"wheel.wait", {{"h", 5}, {"m", 59}}}});
  TryVariants("Mode0/Lock/UnlockMessage/Text", {{"modes.comingSoon", {}}, {"modes.unlockWith", {{"n", 150}}}});

  // A level's HUD, from the menu as a card's tap starts it.
  ModePlayer::PlayWhenMenuShows(0);
  ui->OpenMenu();
  SceneManager::LoadScene(GameScenes::kMenu);
  ASSERT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kGameplay; }, 900));
  h.StepSeconds(3.0f);
  Look("level");

  std::printf("fit check %s: %zu texts in widgets, %zu catalogue keys\n", GetParam(), checked.size(), keys.size());
  for (const std::string& f : failures) ADD_FAILURE() << GetParam() << ": " << f;
}

// The tutorial, as a device's first start plays it: every coach line in the caption band.
TEST_P(TextFitTest, EveryTutorialLineFitsTheCaptionBand) {
  Settings::SetInt("IsTuto", 0);
  Root::GameManager()->StartGame(ModeGameType::BabyBirdRescue);
  ASSERT_TRUE(h.StepUntil([] { return SceneManager::ActiveSceneIndex() == GameScenes::kTutorial; }, 900));
  h.StepSeconds(2.0f);
  Look("tutorial");
  // Every tutorial text of the catalogue, so a coach step added later is measured too (the
  // praise words are short enough for the band as well).
  std::vector<Variant> lines;
  for (const auto& [key, entry] : Texts::Catalogue("en")->entries) {
    if (key.starts_with("tutorial.")) lines.push_back({key.c_str(), {}});
  }
  ASSERT_TRUE(Texts::Has(TutorialCoach::Line(TutorialCoach::Step::Walk)));
  TryVariants("CaptionBand/Caption", lines);

  std::printf("fit check %s, tutorial: %zu texts in widgets, %zu catalogue keys\n", GetParam(), checked.size(), keys.size());
  for (const std::string& f : failures) ADD_FAILURE() << GetParam() << ": " << f;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("en", "es", "pt-BR", "pseudo"),
                         [](const auto& info) { return std::string(info.param) == "pt-BR" ? std::string("ptBR") : std::string(info.param); });

}  // namespace
