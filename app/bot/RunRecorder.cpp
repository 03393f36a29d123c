#include "app/bot/RunRecorder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/actors/Character.h"
#include "game/actors/Player0.h"
#include "game/gameplay/GameController.h"
#include "game/actors/LevelController.h"
#include "game/services/Session.h"

namespace {
// The game state's lines for a run's result.
constexpr std::string_view kWinLine = "Win Game";
constexpr std::string_view kLoseLine = "lose Game";
// A rise of the count-down this big in one frame is extra time.
constexpr float kExtraTimeJump = 10.0f;
}  // namespace

RunRecorder::RunRecorder() {
  sinkId_ = hush::Log::AddSink([this](hush::LogLevel level, std::string_view text) {
    OnLogLine(static_cast<int>(level), std::string(text));
  });
}

RunRecorder::~RunRecorder() { hush::Log::RemoveSink(sinkId_); }

void RunRecorder::OnLogLine(int level, const std::string& text) {
  if (level == static_cast<int>(hush::LogLevel::Error)) ++errorLines_;
  RunRecord* run = Current();
  if (!inRun_ || !run || run->outcome != RunOutcome::Unfinished) return;
  if (text == kWinLine) run->outcome = RunOutcome::Win;
  if (text == kLoseLine) run->outcome = lastOfferRevive_ ? RunOutcome::Caught : RunOutcome::TimedOut;
}

void RunRecorder::BeginRun(int mode, const std::string& modeName) {
  RunRecord r;
  r.index = static_cast<int>(runs_.size());
  r.mode = mode;
  r.modeName = modeName;
  runs_.push_back(r);
  inRun_ = true;
  inLevel_ = false;
  lastTimer_ = -2000.0f;
  lastOfferRevive_ = true;
  caught_.clear();
}

void RunRecorder::LevelShown(const std::string& layout, double startTimer, bool tutorial) {
  RunRecord* run = Current();
  if (!inRun_ || !run || inLevel_) return;
  inLevel_ = true;
  std::string name = layout;
  if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  run->layout = name;
  run->startTimer = startTimer;
  run->tutorial = tutorial;
}

bool RunRecorder::HasResult() const {
  const RunRecord* run = Current();
  return run && run->outcome != RunOutcome::Unfinished;
}

void RunRecorder::Frame(float seconds) {
  sessionSeconds_ += seconds;
  RunRecord* run = Current();
  if (!inRun_ || !inLevel_ || !run || run->outcome != RunOutcome::Unfinished) return;
  run->seconds += seconds;
  LevelController* level = LevelController::Running();
  if (!level) return;
  glm::vec2 origin = level->gameObject()->transform().position2D();
  for (const auto& ref : level->listCharacter) {
    const Character* c = ref.Get();
    if (!c) continue;
    // A catch lays the character down; a count-down that runs out marks the player without
    // stopping it, and a revived player walks again.
    bool down = c->isDead && !c->isMove;
    auto seen = std::find(caught_.begin(), caught_.end(), c);
    if (down && seen == caught_.end()) {
      caught_.push_back(c);
      run->catches.push_back({c->transform().position2D() - origin, dynamic_cast<const Player0*>(c) != nullptr});
    } else if (!down && seen != caught_.end()) {
      // Only the player gets up again: revived.
      caught_.erase(seen);
      if (dynamic_cast<const Player0*>(c)) ++run->revives;
    }
  }
  if (GameController* gc = Session::Find<GameController>()) {
    // Extra time lifts the count-down by 15 in one step; nothing else raises it.
    if (lastTimer_ >= -1000.0f && gc->timerTotal > lastTimer_ + kExtraTimeJump) ++run->extraTimes;
    lastTimer_ = gc->timerTotal;
  }
}

void RunRecorder::OfferShown(bool revive) {
  RunRecord* run = Current();
  if (!inRun_ || !run) return;
  lastOfferRevive_ = revive;
  (revive ? run->reviveOffers : run->timeOutOffers)++;
}

void RunRecorder::Earned(int coins, int crystals) {
  ledger_.coinsEarned += coins;
  ledger_.crystalsEarned += crystals;
  if (RunRecord* run = Current(); run && inRun_) {
    run->coinsEarned += coins;
    run->crystalsEarned += crystals;
  }
}

void RunRecorder::Abandoned() {
  RunRecord* run = Current();
  if (run && run->outcome == RunOutcome::Unfinished) run->outcome = RunOutcome::Abandoned;
}

void RunRecorder::Hung() {
  if (RunRecord* run = Current()) run->hung = true;
}

void RunRecorder::EndRun() {
  if (!inRun_) return;
  // Back on the menu without a result: the run was given up.
  Abandoned();
  inRun_ = false;
  inLevel_ = false;
}
