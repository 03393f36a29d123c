/*
 * Hooks a bot player into the engine's input stage and turns what the recorder holds into printed
 * lines, files and an exit code. Start creates the player, hands it recorder_ and registers its
 * per-frame system; Finish reads the same recorder. Finish unhooks the system before it reports,
 * and the destructor unhooks it when Finish was not called.
 */
#include "app/bot/Autoplay.h"

#include <cstdio>

#include "app/bot/AutoplayReport.h"
#include "app/bot/HeatMap.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
// Before the UI's own input stage (order 0), so the thumbs' events reach it the same frame; it
// runs while the scene is paused too, since ads pause the scene and panels wait on the bot.
constexpr int kBotSystemOrder = -100;
}  // namespace

AutoplaySession::AutoplaySession(const AutoplayOptions& options, Outputs outputs)
    : options_(options), outputs_(std::move(outputs)) {}

AutoplaySession::~AutoplaySession() {
  // The system holds a bare pointer to the player, so it must be gone before player_ is destroyed.
  // The engine may already have been torn down by then.
  if (systemId_ && hush::Engine::Exists()) hush::Engine::Get().RemoveSystem(systemId_);
}

void AutoplaySession::Start() {
  player_ = std::make_unique<BotPlayer>(options_, recorder_);
  startedAt_ = std::chrono::steady_clock::now();
  BotPlayer* player = player_.get();
  systemId_ = hush::Engine::Get().AddSystem(hush::FrameStage::Input, [player] { player->Frame(); }, kBotSystemOrder, true);
}

double AutoplaySession::WallSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

int AutoplaySession::Finish() {
  if (systemId_ && hush::Engine::Exists()) hush::Engine::Get().RemoveSystem(systemId_);
  // Zero marks the system as removed, so the destructor does not remove it again.
  systemId_ = 0;
  // Taken before the printing and file writing, so that these do not count as play time.
  double wall = WallSeconds();
  int rc = 0;
  const auto& runs = recorder_.Runs();
  for (const AutoplayReport::ModeSummary& s : AutoplayReport::Summarise(runs)) std::printf("%s\n", AutoplayReport::SummaryLine(s).c_str());
  const Ledger& l = recorder_.ledger();
  std::printf("autoplay ledger: started with %d coins and %d crystals, earned %d and %d, spent %d and %d, "
              "so %d coins and %d crystals; the counters show %d and %d\n",
              l.startCoins, l.startCrystals, l.coinsEarned, l.crystalsEarned, l.coinsSpent, l.crystalsSpent,
              l.ExpectedCoins(), l.ExpectedCrystals(), l.endCoins, l.endCrystals);
  std::printf("autoplay: %zu runs in %.1f game seconds, %.1f wall seconds (%.0f times real time)\n", runs.size(),
              GameSeconds(), wall, wall > 0.0 ? GameSeconds() / wall : 0.0);
  if (player_ && !player_->StopReason().empty()) rc = 1;
  // A failed output sets the code but does not keep the next one from being written.
  if (!outputs_.reportPath.empty() &&
      !AutoplayReport::Write(outputs_.reportPath, AutoplayReport::ToJson(runs, l, GameSeconds(), wall))) {
    rc = 1;
  }
  if (!outputs_.heatmapPath.empty() && !HeatMap::Write(outputs_.heatmapPath, runs)) rc = 1;
  std::fflush(stdout);
  return rc;
}
