#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/AdNetworkOptions.h"
#include "engine/ads/Reachability.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/LocalClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataValue.h"
#include "game/core/Root.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"

/// The whole game on the test harness, started up to the main menu, for the economy's panels:
/// a test makes the harness (choosing the frame rate, the ad fill and the clock), seeds the
/// stored settings a device would have, then starts the game.
class EconomyGame : public ::testing::Test {
 protected:
  static constexpr int64_t kHour = 36'000'000'000;
  static constexpr int64_t kMinute = 600'000'000;

  /// A fresh harness (and device); the ad network fills as asked.
  void MakeHarness(hush::HarnessOptions options = {}, hush::AdFill fill = hush::AdFill::Always) {
    hush::AdNetworkOptions ads;
    ads.fill = fill;
    hush::ConfigureAdNetwork(ads);
    h = std::make_unique<hush::TestHarness>(options);
  }
  /// Starts the game as a device does, up to the main menu with its popups settled.
  void StartGame() {
    Root::ResetStatics();
    hush::Reachability::SetForcedOnline(true);
    hush::Settings::SetInt("IsTuto", 1);
    GameScenes::RegisterAll();
    hush::SceneManager::LoadScene(GameScenes::kStart);
    h->Step(2);
    ASSERT_TRUE(h->StepUntil([] { return hush::SceneManager::ActiveSceneIndex() == GameScenes::kMenu; }, 600));
    h->StepSeconds(1.5f);
  }
  /// The app is closed and started again on the same device, later by `later` ticks.
  void Relaunch(int64_t later = 0) {
    h->AdvanceClock(later);
    Root::ResetStatics();
    h->Restart();
    StartGame();
  }
  /// The stored stamp as a device keeps it, `ago` ticks before the harness clock.
  void SeedLastOpenGame(int64_t ago) { hush::Settings::SetString("LastOpenGame", std::to_string(h->clockTicks() - ago)); }

  void TearDown() override {
    h.reset();
    hush::Reachability::SetForcedOnline(false);
    hush::ConfigureAdNetwork({});
    hush::SceneManager::ClearRegistrations();
    Root::ResetStatics();
  }

  UIManager* ui() { return Root::UIManager(); }
  UIMain* menu() { return ui()->_tutoWindow; }
  int Coins() { return Root::CurrencyCoin()->Value(); }
  int Crystals() { return Root::CurrencyCrystal()->Value(); }
  /// Taps the middle of a widget's rectangle, as a finger would (what covers it takes the tap).
  void Tap(const hush::Component* widget) {
    glm::vec3 world = widget->transform().position();
    h->Tap({world.x, hush::Screen::height - world.y});
  }
  static bool Shown(const hush::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  /// A panel of the UI canvas by its class.
  template <class T>
  T* Panel() {
    for (const auto& panel : ui()->allPanels()) {
      if (auto* p = dynamic_cast<T*>(panel.Get())) return p;
    }
    return nullptr;
  }

  std::unique_ptr<hush::TestHarness> h;
};
