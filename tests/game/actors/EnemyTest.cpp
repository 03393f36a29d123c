#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "game/actors/BossQuillara.h"
#include "game/actors/Player0.h"
#include "game/actors/Spawning.h"
#include "game/props/MissionInLevel.h"
#include "game/services/AudioManager.h"
#include "tests/game/actors/MonsterWorld.h"
#include "game/services/Session.h"

using namespace hush;

namespace {

constexpr glm::vec2 kEnemyLair{4.0f, 4.0f};

// Fair but frightening: every hunter is slower than a running player, so one who sees it coming
// gets away, and no monster floods a level with dummies.
TEST(EnemyTest, EveryMonsterTemplateIsOutrunByTheRunningPlayer) {
  MonsterWorld w;
  // The table's rows as written (the clips themselves are synthesised by the build).
  std::ifstream file(std::string(HUSH_SOURCE_DIR) + "/assets/data/audio_table.json");
  nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
  ASSERT_FALSE(table.is_discarded());
  auto hasSound = [&](const std::string& key) {
    for (const auto& row : table["soundTracksSerializers"]) {
      if (row.value("key", "") == key) return true;
    }
    return false;
  };
  for (const char* name : {TemplateNames::kBossTweezleBird, TemplateNames::kBossGrundleWexley,
                           TemplateNames::kBossQuillara, TemplateNames::kBossKrankAI}) {
    auto* m = Instantiate(name)->GetComponent<Enemy>();
    ASSERT_NE(m, nullptr) << name;
    EXPECT_GT(m->currentSpeed, 0.5f * Player0::kMoveSpeed) << name;
    EXPECT_LT(m->currentSpeed, Player0::kMoveSpeed) << name;
    EXPECT_GE(m->timeDropDummy, 8) << name;
    EXPECT_TRUE(m->skeletonAnimation->isValid()) << name;
    EXPECT_GT(m->skeletonAnimation->GetDuration("attack"), 0.0f) << name;
    EXPECT_TRUE(hasSound(m->attackSound)) << name << " " << m->attackSound;
  }
  auto* dummy = Instantiate(TemplateNames::kDummyBoss)->GetComponent<DummyBoss>();
  EXPECT_LT(dummy->currentSpeed, Player0::kMoveSpeed);
  EXPECT_EQ(dummy->gameObject()->layer, LayerMask::NameToLayer("Dummy"));
}

// A player who runs at full stick the moment a monster turns on it keeps its lead.
TEST(EnemyTest, AFleeingPlayerKeepsItsLead) {
  for (const char* name : {TemplateNames::kBossTweezleBird, TemplateNames::kBossGrundleWexley,
                           TemplateNames::kBossQuillara, TemplateNames::kBossKrankAI}) {
    MonsterWorld w(30.0f);
    // The monster starts 2.5 units behind the victim, and that is the lead that has to be kept.
    Enemy* m = w.AddMonster(name, {-12.0f, 0.0f}, true, true);
    Victim* v = w.AddVictim({-9.5f, 0.0f});
    // Four seconds at 30 fps, which is 120 frames.
    for (int frame = 0; frame < 4 * 30; ++frame) {
      v->transform().SetPosition(v->transform().position() + glm::vec3(Player0::kMoveSpeed * Time::deltaTime, 0, 0));
      w.harness.Step(1);
    }
    EXPECT_EQ(v->deaths, 0) << name;
    EXPECT_GT(glm::distance(m->transform().position2D(), v->transform().position2D()), 2.5f) << name;
    // The monster must have covered more than 6 units, or the lead could come from it standing
    // still.
    EXPECT_GT(m->transform().position().x, -6.0f) << name << " chased all the way";
  }
}

TEST(EnemyTest, AttacksWithinOneUnitAndOnlyChasesBeyondIt) {
  struct Case {
    float distance;
    bool attacked;
  };
  for (Case c : {Case{0.3f, true}, Case{1.0f, true}, Case{1.01f, false}, Case{4.0f, false}}) {
    MonsterWorld w;
    Enemy* m = w.AddMonster(TemplateNames::kBossTweezleBird, kEnemyLair);
    Victim* v = w.AddVictim(kEnemyLair + glm::vec2(c.distance, 0.0f));
    w.harness.Step(1);
    EXPECT_EQ(m->isAttack, c.attacked) << c.distance;
    if (c.attacked) {
      EXPECT_EQ(m->characterCaught.Get(), v);
      EXPECT_EQ(MonsterWorld::AnimationOf(m->skeletonAnimation), "attack");
    } else {
      EXPECT_EQ(MonsterWorld::MarkerOf(m), v->transform().position2D()) << c.distance;
    }
  }
}

// The victim has the first tenth of the attack animation to get away or hide; after the kill
// check nothing saves it, and the attack runs its full length either way.
struct EscapeCase {
  const char* name;
  float fps;
  float atSeconds;  // when the victim acts, from the start of the attack
  enum { Stay, Hide, StepAway, StepNotFarEnough, DieElsewhere } action;
  int deathsByMonster;
  // GoogleTest finds this by name and prints the case's name in place of its raw bytes.
  friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
};

class AttackTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(AttackTest, KillCheckAtATenthOfTheAttack) {
  const EscapeCase& c = GetParam();
  MonsterWorld w(c.fps);
  Enemy* m = w.AddMonster(TemplateNames::kBossTweezleBird, kEnemyLair);
  Victim* v = w.AddVictim(kEnemyLair + glm::vec2(0.6f, 0.0f));
  w.harness.Step(1);
  ASSERT_TRUE(m->isAttack);
  const float attackSeconds = m->skeletonAnimation->GetDuration("attack");
  const float start = Time::time;
  w.harness.StepUntil([&] { return Time::time - start >= c.atSeconds; });
  switch (c.action) {
    case EscapeCase::Hide:
      v->isCabinetHide = true;
      break;
    case EscapeCase::StepAway:
      v->transform().SetPosition(glm::vec3(kEnemyLair + glm::vec2(0.0f, 2.0f), 0.0f));
      break;
    case EscapeCase::StepNotFarEnough:
      v->transform().SetPosition(glm::vec3(kEnemyLair + glm::vec2(0.0f, 1.99f), 0.0f));
      break;
    case EscapeCase::DieElsewhere:
      v->isDead = true;
      break;
    case EscapeCase::Stay:
      break;
  }
  w.harness.StepUntil([&] { return !m->isAttack; });
  EXPECT_EQ(v->deaths, c.deathsByMonster);
  EXPECT_NEAR(Time::time - start, attackSeconds, 1.5f / c.fps);
  EXPECT_FALSE(m->characterCaught);
}

// Acting by 0.05 s has to be in time and acting at 0.2 s too late, so these cases suit an attack
// of roughly half a second to two seconds. The low frame rate shows that the check does not depend
// on short frames.
INSTANTIATE_TEST_SUITE_P(
    Escapes, AttackTest,
    ::testing::Values(EscapeCase{"Stays60", 60, 0.0f, EscapeCase::Stay, 1},
                      EscapeCase{"Stays24", 24, 0.0f, EscapeCase::Stay, 1},
                      EscapeCase{"Hides60", 60, 0.02f, EscapeCase::Hide, 0},
                      EscapeCase{"Hides24", 24, 0.0f, EscapeCase::Hide, 0},
                      EscapeCase{"StepsTwoAway", 60, 0.05f, EscapeCase::StepAway, 0},
                      EscapeCase{"StepsJustShort", 60, 0.05f, EscapeCase::StepNotFarEnough, 1},
                      EscapeCase{"HidesTooLate", 60, 0.2f, EscapeCase::Hide, 1},
                      EscapeCase{"LeavesTooLate24", 24, 0.2f, EscapeCase::StepAway, 1},
                      EscapeCase{"AlreadyDead", 60, 0.02f, EscapeCase::DieElsewhere, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyTest, HuntsAndCatchesAStandingCharacter) {
  for (float fps : {60.0f, 30.0f}) {
    MonsterWorld w(fps);
    Enemy* m = w.AddMonster(TemplateNames::kBossGrundleWexley, kEnemyLair, true, true);
    // The victim is about 7.6 units away, down and to the left, so the monster has to walk and to
    // face left.
    Victim* v = w.AddVictim(kEnemyLair + glm::vec2(-7.0f, -3.0f));
    EXPECT_TRUE(w.harness.StepUntil([&] { return v->deaths > 0; }, static_cast<int>(6 * fps))) << fps;
    EXPECT_LE(glm::distance(m->transform().position2D(), v->transform().position2D()), 1.0f + 0.5f);
    EXPECT_EQ(m->_right, false) << "it walked left to its victim";
    EXPECT_LT(m->transform().localScale.x, 0.0f);
  }
}

// A fresh monster first walks to its random point for 5.5 s; then it re-targets on its own
// period, so a character who moves is followed late by up to one period.
TEST(EnemyTest, FirstHuntsAfterFiveAndAHalfSecondsThenOnItsPeriod) {
  struct Case {
    const char* templateName;
    float period;
  };
  for (Case c : {Case{TemplateNames::kBossTweezleBird, 0.2f}, Case{TemplateNames::kBossQuillara, 0.6f}}) {
    MonsterWorld w;
    Enemy* m = w.AddMonster(c.templateName, kEnemyLair, false);
    Victim* v = w.AddVictim(kEnemyLair + glm::vec2(5.0f, 0.0f));
    // The random point of the first walk will not match the victim's exact position, so equal
    // positions mean the hunt has begun.
    w.harness.StepUntil([&] { return MonsterWorld::MarkerOf(m) == v->transform().position2D(); });
    EXPECT_NEAR(Time::time, Enemy::kFirstHuntSeconds, 0.05f) << c.templateName;
    // The victim jumps right after a re-target, so the wait that follows is one whole period.
    v->transform().SetPosition(glm::vec3(kEnemyLair + glm::vec2(0.0f, 6.0f), 0.0f));
    const float moved = Time::time;
    w.harness.StepUntil([&] { return MonsterWorld::MarkerOf(m) == v->transform().position2D(); });
    EXPECT_NEAR(Time::time - moved, c.period, 0.05f) << c.templateName;
  }
}

TEST(EnemyTest, IgnoresAPlayerAtAMissionTaskAndRoamsInstead) {
  MonsterWorld w;
  Enemy* m = w.AddMonster(TemplateNames::kBossTweezleBird, kEnemyLair);
  auto* playerObject = GameObject::Create("Player");
  playerObject->transform().SetPosition(glm::vec3(kEnemyLair + glm::vec2(0.5f, 0.0f), 0.0f));
  auto* player = playerObject->AddComponent<Player0>();
  player->SetEnabled(false);  // steering is not under test
  w.level->listCharacter.push_back(player);
  player->listMission = GameObject::Create("Mission")->AddComponent<MissionInLevel>();
  Victim* companion = w.AddVictim(kEnemyLair + glm::vec2(-0.7f, 0.0f), "Companion");

  w.harness.Step(1);
  EXPECT_FALSE(m->isAttack) << "the companion next to it is not hunted either";
  glm::vec2 roam = MonsterWorld::MarkerOf(m);
  EXPECT_NE(roam, companion->transform().position2D());
  EXPECT_NE(roam, player->transform().position2D());

  // Leaving the task makes the player fair game again at the next period.
  player->listMission.Reset();
  w.harness.StepSeconds(0.25f);
  EXPECT_TRUE(m->isAttack);
  EXPECT_EQ(m->characterCaught.Get(), player);
}

TEST(EnemyTest, MovementAnimationAndFacingFollowTheVelocity) {
  MonsterWorld w;
  Enemy* m = w.AddMonster(TemplateNames::kBossKrankAI, kEnemyLair, false);
  m->transform().localScale = {1.5f, 1.2f, 1.0f};
  const float tiny = std::numeric_limits<float>::denorm_min();
  struct Case {
    float speed, xSpeed;
    const char* animation;
    float scaleX;
  };
  for (Case c : {Case{0.0f, 0.0f, "idle", 1.5f}, Case{tiny, -tiny, "idle", 1.5f}, Case{2 * tiny, -1.0f, "walk", -1.5f},
                 Case{0.099f, 0.0f, "walk", -1.5f}, Case{0.1f, 0.5f, "run", 1.5f}, Case{3.0f, 2 * tiny, "run", 1.5f},
                 Case{3.0f, -2 * tiny, "run", -1.5f}}) {
    m->SetMove(c.speed, c.xSpeed);
    EXPECT_EQ(MonsterWorld::AnimationOf(m->skeletonAnimation), c.animation) << c.speed;
    EXPECT_EQ(m->transform().localScale.x, c.scaleX) << c.xSpeed;
    EXPECT_EQ(m->_right, c.scaleX > 0.0f);
    EXPECT_EQ(m->transform().localScale.y, 1.2f);
  }
}

TEST(EnemyTest, StopFreezesForGoodAndSparesTheVictimOfACutAttack) {
  MonsterWorld w;
  Enemy* m = w.AddMonster(TemplateNames::kBossTweezleBird, kEnemyLair, true, true);
  Victim* v = w.AddVictim(kEnemyLair + glm::vec2(0.8f, 0.0f));
  w.harness.Step(1);
  ASSERT_TRUE(m->isAttack);
  m->Stop();
  const glm::vec3 at = m->transform().position();
  w.harness.StepSeconds(8.0f);
  EXPECT_EQ(v->deaths, 0);
  EXPECT_EQ(MonsterWorld::AnimationOf(m->skeletonAnimation), "idle");
  EXPECT_EQ(m->transform().position(), at);
  EXPECT_FALSE(m->enabled());
  EXPECT_FALSE(m->aiPath->enabled());
  EXPECT_FALSE(m->isAttack);
}

// The victim's object and then the whole level go while the monster is busy with them.
TEST(EnemyTest, KeepsGoingWhenItsVictimAndItsLevelGo) {
  MonsterWorld w;
  Enemy* m = w.AddMonster(TemplateNames::kBossTweezleBird, kEnemyLair, true, true);
  Victim* v = w.AddVictim(kEnemyLair + glm::vec2(0.5f, 0.0f));
  w.harness.Step(1);
  ASSERT_TRUE(m->isAttack);
  Destroy(v->gameObject());
  w.harness.StepSeconds(1.0f);
  EXPECT_FALSE(m->isAttack);
  m->transform().SetParent(nullptr);  // the monster stays, its level goes
  Ref<Enemy> alive = m;
  Destroy(w.level->gameObject());
  w.harness.StepSeconds(1.0f);
  EXPECT_EQ(LevelController::Running(), nullptr);
  ASSERT_TRUE(alive);
  EXPECT_TRUE(alive->enabled());
}

TEST(EnemyTest, StopAllFreezesEveryMonsterOfTheLevel) {
  MonsterWorld w;
  w.controller->ifDummyBoss = true;
  AddMonster(*w.level, {TemplateNames::kBossTweezleBird});
  AddMonster(*w.level, {TemplateNames::kBossQuillara});
  ASSERT_EQ(w.level->listMonster.size(), 2u);
  w.harness.StepSeconds(1.0f);
  w.controller->rules.StopAll();
  std::vector<glm::vec3> at;
  for (auto& m : w.level->listMonster) at.push_back(m->transform().position());
  w.harness.StepSeconds(20.0f);
  for (size_t i = 0; i < at.size(); ++i) {
    EXPECT_EQ(w.level->listMonster[i]->transform().position(), at[i]);
    EXPECT_EQ(MonsterWorld::AnimationOf(w.level->listMonster[i]->skeletonAnimation), "idle");
  }
  EXPECT_TRUE(w.Dummies().empty()) << "a stopped monster drops no more dummies";
}

// A monster that picks someone to hunt shows it: the mark over its head while it hunts, the
// pointer while it hunts within reach of the player, and one spot sound per new target from its
// own (spatial) speaker; nothing once it roams or has stopped.
TEST(EnemyTest, AHuntShowsItsMarkItsPointerAndOneSpotSoundPerNewTarget) {
  for (float fps : {60.0f, 20.0f}) {
    SCOPED_TRACE(fps);
    MonsterWorld w(fps);
    NullAudioOutput& out = Audio::UseNullOutput();
    AudioTable table;
    KeyTrack spot{Enemy::kSpotSound, {}};
    spot.track.listAudio.push_back(AudioClip::FromSamples("spot", 22050, 1, std::vector<int16_t>(2205, 0)));
    table.soundTracksSerializers.push_back(spot);
    AudioManager::Create(std::move(table));
    Enemy* m = w.AddMonster(TemplateNames::kBossTweezleBird, kEnemyLair);
    ASSERT_TRUE(m->huntMark) << "the template gives every monster its mark";
    m->huntArrow = GameObject::Create("Pointer");
    auto* player = GameObject::Create("Player")->AddComponent<Player0>();
    player->SetEnabled(false);  // steering is not under test
    player->transform().SetPosition(glm::vec3(kEnemyLair + glm::vec2(4.0f, 0.0f), 0.0f));
    w.level->listCharacter.push_back(player);
    w.controller->player = player;
    auto spots = [&] {
      size_t n = 0;
      for (const PlayRecord& r : out.History()) n += r.clip == "spot" ? 1u : 0u;
      return n;
    };
    w.harness.Step(2);
    EXPECT_EQ(m->hunted(), player);
    EXPECT_TRUE(m->huntMark->activeSelf());
    EXPECT_TRUE(m->huntArrow->activeSelf());
    EXPECT_EQ(spots(), 1u);
    w.harness.StepSeconds(1.0f);
    EXPECT_EQ(spots(), 1u) << "the same target: no second sound";

    // Far off, it still hunts (the mark) but the pointer is for the near ones.
    player->transform().SetPosition(glm::vec3(kEnemyLair + glm::vec2(Enemy::kPointerUnits + 1.0f, 0.0f), 0.0f));
    w.harness.StepSeconds(0.3f);
    EXPECT_TRUE(m->huntMark->activeSelf());
    EXPECT_FALSE(m->huntArrow->activeSelf());
    // Hidden: nobody to hunt.
    player->isCabinetHide = true;
    w.harness.StepSeconds(0.3f);
    EXPECT_EQ(m->hunted(), nullptr);
    EXPECT_FALSE(m->huntMark->activeSelf());
    // Out again once the sound's pause is over: a new pick, a new sound; then the level's end.
    w.harness.StepSeconds(Enemy::kSpotRepeatSeconds);
    player->isCabinetHide = false;
    w.harness.StepSeconds(0.3f);
    EXPECT_EQ(spots(), 2u);
    m->Stop();
    EXPECT_FALSE(m->huntMark->activeSelf());
    EXPECT_FALSE(m->huntArrow->activeSelf());
  }
}

}  // namespace
