#include "app/bot/BotPlayer.h"

#include <cstdio>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "app/bot/RunRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// The menu's groups slide in for about a second before its cards take taps.
constexpr double kMenuSettleSeconds = 1.2;
// A card tapped while the menu stays up this long did not start anything.
constexpr double kCardNoResponseSeconds = 4.0;
// A caught player with no offer in this long (the revive offer counts down 7.2 s) is given up.
constexpr double kCaughtNoOfferSeconds = 9.0;
// After a result the win or lose panel follows; without one in this long the level is left.
constexpr double kResultNoPanelSeconds = 8.0;
// Seconds between two presses of the settings button while leaving.
constexpr double kLeaveRetrySeconds = 1.5;
// The scene a first start on a device plays.
constexpr int kTutorialScene = 3;
// How often the player looks and decides (real seconds): twenty times a second, quicker than a
// person reacts.
constexpr double kDecisionSeconds = 0.05 - 1e-6;

}  // namespace

BotPlayer::BotPlayer(const AutoplayOptions& options, RunRecorder& recorder)
    : options_(options), recorder_(recorder), level_(options.seed), panels_(options.ads, recorder) {
  // A line of what the player sees and does four times a second, on the error stream.
  trace_ = std::getenv("HUSH_AUTOPLAY_TRACE") != nullptr;
}

std::string BotPlayer::Doing() const {
  if (finished_) return "done";
  return level_.Intent();
}

void BotPlayer::Stop(const std::string& reason) {
  if (!reason.empty() && stopReason_.empty()) {
    stopReason_ = reason;
    hush::Log::Error("Autoplay: " + reason);
  }
  finished_ = true;
  hands_.LiftAll();
}

void BotPlayer::Frame() {
  if (finished_) return;
  float dt = hush::Engine::Get().RealFrameSeconds();
  now_ += dt;
  recorder_.Frame(dt);
  // The thumbs move every frame; the eyes and the mind at a person's pace. A gesture under way
  // (a tap's second frame, a drag) needs no new decision.
  sinceDecision_ += dt;
  if (sinceDecision_ < kDecisionSeconds) {
    hands_.Feed(dt);
    return;
  }
  decisionSeconds_ = sinceDecision_;
  sinceDecision_ = 0.0;
  Sight sight = eyes_.Look(now_);
  if (sight.scene != lastScene_) {
    lastScene_ = sight.scene;
    eyes_.Forget();
    menuSince_ = -1.0;
    tappedCardAt_ = -1.0;
  }
  if (sight.loading || sight.adShowing) {
    // Nothing to do while a scene loads or an ad plays (a rewarded ad pays once it has run).
    if (sight.adShowing) panels_.AdShowing(now_);
    hands_.LiftAll();
    return;
  }

  const PanelSight* task = nullptr;
  bool otherPanel = false;
  for (const PanelSight& p : sight.panels) {
    if (TaskSolver::IsTaskPanel(p)) {
      task = &p;
    } else {
      otherPanel = true;
    }
  }
  if (task || otherPanel) {
    level_.Pause(hands_);
    if (task) {
      tasks_.Work(*task, now_, hands_);
    } else {
      panels_.Answer(sight, now_, leaving_, hands_);
    }
  } else if (sight.inLevel) {
    PlayLevel(sight, now_);
  } else if (sight.menu.shown) {
    PlayMenu(sight, now_);
  } else {
    hands_.LetGoOfStick();
  }
  hands_.Feed(dt);
  if (trace_ && ++traceFrames_ % 5 == 0) {
    std::string panels;
    for (const PanelSight& p : sight.panels) panels += " " + p.name;
    float monster = -1.0f;
    for (const SeenThing& t : sight.things) {
      if (t.kind == SeenKind::Monster) {
        float d = glm::length(t.position - sight.player);
        if (monster < 0.0f || d < monster) monster = d;
      }
    }
    std::fprintf(stderr, "bot %7.2f scene %d %-8s at %6.2f %6.2f monster %5.1f arrows %zu things %zu use %s%s hud %s %d/%d%s\n",
                 now_, sight.scene, level_.Intent().c_str(), sight.player.x, sight.player.y, monster, sight.arrows.size(),
                 sight.things.size(), sight.hud.useShown ? sight.hud.useIcon.c_str() : "-", sight.playerCarrying ? " carrying" : "",
                 sight.hud.timer.c_str(), sight.hud.goalDone, sight.hud.goalTotal, panels.c_str());
  }
}

void BotPlayer::PlayLevel(const Sight& sight, double now) {
  menuSince_ = -1.0;
  double dt = decisionSeconds_;
  if (!levelSeen_) {
    levelSeen_ = true;
    levelNow_ = 0.0;
    caughtSince_ = -1.0;
    leaving_ = false;
    recorder_.LevelShown(sight.layout, CountDownFromTimerText(sight.hud.timer), sight.scene == kTutorialScene);
    level_.Begin(sight);
  }
  levelNow_ += dt;
  RunRecord* run = recorder_.Current();
  if (run && recorder_.InRun() && !run->hung && !recorder_.HasResult() && run->seconds > run->LimitSeconds()) {
    recorder_.Hung();
    hush::Log::Error("Autoplay: run " + std::to_string(run->index) + " (" + run->layout + ") went past " +
                     std::to_string(static_cast<int>(run->LimitSeconds())) + " s, the longest its level can last");
    leaving_ = true;
  }
  if (sight.playerCaught) {
    if (caughtSince_ < 0.0) caughtSince_ = now;
  } else {
    caughtSince_ = -1.0;
  }
  if (caughtSince_ >= 0.0 && now - caughtSince_ > kCaughtNoOfferSeconds && !recorder_.HasResult()) leaving_ = true;
  if (recorder_.HasResult()) {
    if (resultSince_ < 0.0) resultSince_ = now;
    level_.Pause(hands_);
    if (now - resultSince_ > kResultNoPanelSeconds) leaving_ = true;
  } else {
    resultSince_ = -1.0;
  }
  if (leaving_) {
    level_.Pause(hands_);
    if (sight.hud.settingsShown && hands_.Idle() && now - leaveAskedAt_ > kLeaveRetrySeconds &&
        BotEyes::ReachesFirst(sight.hud.settingsAt, sight.hud.settingsObject.Get())) {
      hands_.Tap(sight.hud.settingsAt);
      leaveAskedAt_ = now;
    }
    return;
  }
  if (!recorder_.HasResult()) level_.Play(sight, levelNow_, hands_);
}

int BotPlayer::ChooseCard(const MenuSight& menu) {
  int crystals = menu.crystals;
  if (options_.mode >= 0) return options_.mode;
  // A locked mode the diamonds now pay for is bought (and so played) first.
  for (size_t i = 0; i < menu.cards.size(); ++i) {
    const CardSight& c = menu.cards[i];
    if (!c.open && !c.comingSoon && c.price > 0 && crystals >= c.price) return static_cast<int>(i);
  }
  std::vector<int> open;
  for (size_t i = 0; i < menu.cards.size(); ++i) {
    if (menu.cards[i].open) open.push_back(static_cast<int>(i));
  }
  if (open.empty()) return -1;
  return open[static_cast<size_t>(cycle_++) % open.size()];
}

void BotPlayer::PlayMenu(const Sight& sight, double now) {
  hands_.LetGoOfStick();
  if (menuSince_ < 0.0) menuSince_ = now;
  if (recorder_.InRun() && tappedCardAt_ < 0.0) {
    // Back on the menu after a run.
    recorder_.EndRun();
    levelSeen_ = false;
    leaving_ = false;
  }
  Ledger& ledger = recorder_.ledger();
  if (ledger.startCoins < 0 && sight.menu.coins >= 0) {
    ledger.startCoins = sight.menu.coins;
    ledger.startCrystals = sight.menu.crystals;
  }
  if (now - menuSince_ < kMenuSettleSeconds) return;
  if (tappedCardAt_ >= 0.0) {
    if (now - tappedCardAt_ > kCardNoResponseSeconds) {
      const RunRecord* run = recorder_.Current();
      Stop("the card of mode " + std::to_string(run ? run->mode : -1) + " was tapped and no run started");
    }
    return;
  }
  if (runsStarted_ >= options_.runs) {
    ledger.endCoins = sight.menu.coins;
    ledger.endCrystals = sight.menu.crystals;
    finished_ = true;
    return;
  }
  int index = ChooseCard(sight.menu);
  if (index < 0 || index >= static_cast<int>(sight.menu.cards.size())) {
    Stop(index < 0 ? "no mode on the menu is open" : "the menu has no mode " + std::to_string(index));
    return;
  }
  const CardSight& card = sight.menu.cards[static_cast<size_t>(index)];
  if (!card.open && (card.comingSoon || sight.menu.crystals < card.price)) {
    Stop("mode " + std::to_string(index) + " (" + card.title + ") is " +
         (card.comingSoon ? std::string("coming soon") : "locked: " + std::to_string(card.price) + " diamonds, " +
                                                             std::to_string(sight.menu.crystals) + " owned"));
    return;
  }
  if (!hands_.Idle() || !card.button.Tappable()) return;
  hands_.Tap(card.button.at);
  tappedCardAt_ = now;
  if (!card.open) ledger.crystalsSpent += card.price;
  recorder_.BeginRun(index, card.title);
  ++runsStarted_;
}
