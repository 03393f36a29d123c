/*
 * Steps a simulated level and checks the timing and choices of three characters: the dummies a
 * monster drops, the doctor walking a circuit of points, and the captain cycling through idles.
 * Deadlines are mostly tested from both sides: the world is stepped to just short of the moment,
 * then past it. A dummy's decision is read from where it puts its marker object, the doctor's from
 * the target of its destination setter. A new world or harness is built for each case, so no timer
 * or character carries over.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/DoctorBoss.h"
#include "game/actors/Spawning.h"
#include "game/props/CanvasBoss.h"
#include "tests/game/actors/MonsterWorld.h"

using namespace hush;

namespace {

// Where the tests that need a hand-placed parent monster put it; dummies and victims are placed as
// offsets from it, so the leash distances can be read straight from the cases.
constexpr glm::vec2 kBossLair{-3.0f, 2.0f};

// A monster keeps at most one dummy on the way: one timeDropDummy seconds after it starts,
// then one more timeDropDummy seconds after each of its dummies explodes.
TEST(DummyBossTest, DropsOnTheParentsIntervalAndIsReplacedAfterExploding) {
  struct Case {
    int timeDropDummy;
    float fps;
  };
  // The same 3 s interval runs at 60 and 25 fps to show that it does not depend on the frame rate.
  // Zero means a drop at once, a negative value no drop at all.
  for (Case c : {Case{3, 60}, Case{3, 25}, Case{0, 60}, Case{-1, 60}}) {
    SCOPED_TRACE(testing::Message() << "timeDropDummy " << c.timeDropDummy << " at " << c.fps << " fps");
    MonsterWorld w(c.fps);
    w.controller->ifDummyBoss = true;
    hush::GameObject* go = hush::Instantiate(TemplateNames::kBossTweezleBird, &w.level->bossPoint->transform());
    auto* m = go->GetComponent<Enemy>();
    m->timeDropDummy = c.timeDropDummy;
    m->StartMove(hush::GameObject::Create("Marker"));
    if (c.timeDropDummy < 0) {
      w.harness.StepSeconds(30.0f);
      EXPECT_TRUE(w.Dummies().empty());
      continue;
    }
    if (c.timeDropDummy == 0) {
      // No step has run yet, so the drop has to happen within the StartMove call itself.
      EXPECT_EQ(w.Dummies().size(), 1u) << "at once, inside StartMove";
    } else {
      // With an interval of 3 this looks at 2.9 s and finds nothing, then at 3.1 s and finds one.
      // The 9 s that follow leave room for three more drops if the interval kept running while the
      // first dummy lives.
      w.harness.StepSeconds(c.timeDropDummy - 0.1f);
      EXPECT_TRUE(w.Dummies().empty());
      w.harness.StepSeconds(0.2f);
      ASSERT_EQ(w.Dummies().size(), 1u);
      w.harness.StepSeconds(3.0f * c.timeDropDummy);
    }
    ASSERT_EQ(w.Dummies().size(), 1u) << "no second dummy while the first one lives";
    DummyBoss* first = w.Dummies()[0];
    EXPECT_EQ(first->_parent.Get(), m);
    // Two characters touching it in the same step ask for one replacement, not two.
    first->Explode();
    first->Explode();
    w.harness.Step(1);
    // With no delay the replacement may already be there after this step, so an empty level is
    // required just for the 3 s cases.
    EXPECT_TRUE(w.Dummies().empty() || c.timeDropDummy == 0);
    w.harness.StepSeconds(c.timeDropDummy + 0.2f);
    EXPECT_EQ(w.Dummies().size(), 1u);
    // Another 7 s for an interval of 3, long enough for a late second replacement to show up.
    w.harness.StepSeconds(2.0f * c.timeDropDummy + 1.0f);
    EXPECT_EQ(w.Dummies().size(), 1u);
  }
}

TEST(DummyBossTest, ModesWithoutDummiesNeverGetOne) {
  MonsterWorld w;
  w.controller->ifDummyBoss = false;
  AddMonster(*w.level, {TemplateNames::kBossGrundleWexley});
  w.harness.StepSeconds(40.0f);
  EXPECT_TRUE(w.Dummies().empty());
}

// On its leash (closer than 3 units to its monster) a dummy goes for the nearest visible
// character at its next check; off the leash it heads back to the monster.
TEST(DummyBossTest, LeashOfThreeUnitsToItsMonster) {
  struct Case {
    float fromParent;
    bool chases;
  };
  // The limit itself counts as off the leash: at exactly 3.0 the dummy goes back, at 2.9 it hunts.
  for (Case c : {Case{2.9f, true}, Case{3.0f, false}, Case{6.0f, false}}) {
    MonsterWorld w;
    Enemy* parent = w.AddMonster(TemplateNames::kBossTweezleBird, kBossLair, false);
    hush::GameObject* go = hush::Instantiate(TemplateNames::kDummyBoss);
    go->transform().SetPosition(glm::vec3(kBossLair + glm::vec2(0.0f, c.fromParent), 0.0f));
    auto* dummy = go->GetComponent<DummyBoss>();
    auto* marker = hush::GameObject::Create("DummyMarker");
    dummy->StartFollow(marker, parent);
    // Holds the dummy at the distance under test; walking during the wait could carry it across
    // the limit before it decides.
    dummy->aiPath->canMove = false;
    Victim* near = w.AddVictim(kBossLair + glm::vec2(5.0f, 5.0f), "Near");
    w.AddVictim(kBossLair + glm::vec2(9.0f, 9.0f), "Far");
    const glm::vec2 before = marker->transform().position2D();
    w.harness.StepSeconds(DummyBoss::kDecideSeconds - 0.1f);
    EXPECT_EQ(marker->transform().position2D(), before) << "no decision before 5.5 s";
    w.harness.StepSeconds(0.2f);
    glm::vec2 expected = c.chases ? near->transform().position2D() : parent->transform().position2D();
    EXPECT_EQ(marker->transform().position2D(), expected) << c.fromParent;
  }
}

TEST(DummyBossTest, RunsOrIdlesAndFacesItsWay) {
  MonsterWorld w;
  auto* dummy = hush::Instantiate(TemplateNames::kDummyBoss)->GetComponent<DummyBoss>();
  dummy->SetMove(2.0f, -1.0f);
  EXPECT_EQ(MonsterWorld::AnimationOf(dummy->skeletonAnimation), "run");
  EXPECT_LT(dummy->transform().localScale.x, 0.0f);
  // Standing still changes the animation but not the facing: the flip from the previous call
  // stays.
  dummy->SetMove(0.0f, 0.0f);
  EXPECT_EQ(MonsterWorld::AnimationOf(dummy->skeletonAnimation), "idle");
  EXPECT_LT(dummy->transform().localScale.x, 0.0f);
}

// The dummy's own catch spares nobody for being dead or hidden, only for being far.
TEST(DummyBossTest, AttackKillsWhoeverIsStillNear) {
  struct Case {
    bool hidden;
    float distance;
    int deaths;
  };
  for (Case c : {Case{false, 0.5f, 1}, Case{true, 0.5f, 1}, Case{false, 2.0f, 0}}) {
    MonsterWorld w;
    auto* dummy = hush::Instantiate(TemplateNames::kDummyBoss)->GetComponent<DummyBoss>();
    Victim* v = w.AddVictim({c.distance, 0.0f});
    v->isCabinetHide = c.hidden;
    // The routine's first part runs inside StartRoutine, which is why isAttack can be checked
    // before any step.
    dummy->StartRoutine(dummy->StartAttack(v));
    EXPECT_TRUE(dummy->isAttack);
    // The margin of 0.05 s past the end of the clip lets the routine settle the catch and clear
    // isAttack.
    w.harness.StepSeconds(dummy->skeletonAnimation->GetDuration("attack") + 0.05f);
    EXPECT_EQ(v->deaths, c.deaths);
    EXPECT_FALSE(dummy->isAttack);
  }
}

// Teardown in the middle of things: a monster that goes leaves its dummy hunting without a
// leash, and exploding asks nobody for a replacement.
TEST(DummyBossTest, OutlivesItsMonster) {
  MonsterWorld w;
  Enemy* parent = w.AddMonster(TemplateNames::kBossTweezleBird, kBossLair, false);
  auto* dummy = hush::Instantiate(TemplateNames::kDummyBoss)->GetComponent<DummyBoss>();
  // Ten units off, far beyond the leash, so with a living monster the dummy would turn back. The
  // victim is about 2.2 units from it, and the marker landing there shows the leash is gone.
  dummy->transform().SetPosition(glm::vec3(kBossLair + glm::vec2(10.0f, 0.0f), 0.0f));
  auto* marker = hush::GameObject::Create("DummyMarker");
  dummy->StartFollow(marker, parent);
  dummy->aiPath->canMove = false;
  Victim* v = w.AddVictim(kBossLair + glm::vec2(12.0f, 1.0f));
  hush::Destroy(parent->gameObject());
  w.harness.StepSeconds(DummyBoss::kDecideSeconds + 0.1f);
  EXPECT_EQ(marker->transform().position2D(), v->transform().position2D());
  dummy->Explode();
  w.harness.StepSeconds(20.0f);
  EXPECT_TRUE(w.Dummies().empty());
}

// Adds a doctor to the monster level, created under the boss point and then moved to a fixed world
// position. The tests step once before they use Point or Heading, so the doctor has its points and
// first target by then.
struct DoctorWorld : MonsterWorld {
  DoctorBoss* doctor = nullptr;
  explicit DoctorWorld(float fps = 60.0f) : MonsterWorld(fps) {
    hush::GameObject* go = hush::Instantiate(TemplateNames::kDoctorBoss, &level->bossPoint->transform());
    go->transform().SetPosition({2.0f, 1.0f, 0.0f});
    doctor = go->GetComponent<DoctorBoss>();
  }
  glm::vec2 Point(int i) const { return doctor->listPoint[i]->transform().position2D(); }
  glm::vec2 Heading() const { return doctor->_aiDestinationSetter->target->transform().position2D(); }
};

TEST(DoctorBossTest, WalksItsCircuitInOrderWhilePointsStayPut) {
  for (float fps : {60.0f, 30.0f}) {
    DoctorWorld w(fps);
    w.harness.Step(1);
    ASSERT_EQ(w.doctor->listPoint.size(), 4u);
    std::vector<glm::vec2> points;
    for (int i = 0; i < 4; ++i) points.push_back(w.Point(i));
    EXPECT_EQ(w.Heading(), points[0]);
    std::vector<int> visited;
    for (int leg = 0; leg < 5; ++leg) {
      int index = w.doctor->_index;
      const float legStart = Time::time;
      // Allows 6 s of steps per leg, 360 at 60 fps and 180 at 30, a little more than the give-up
      // time, so a doctor that gives up fails the time check below rather than this one.
      ASSERT_TRUE(w.harness.StepUntil([&] { return w.doctor->_index != index; }, static_cast<int>(6 * fps)));
      // It moved on because it arrived, not because it gave up.
      EXPECT_LT(Time::time - legStart, DoctorBoss::kGiveUpSeconds - 0.5f);
      // index still holds the point the doctor was heading for, since _index has already moved on
      // to the next.
      EXPECT_LT(glm::distance(w.doctor->transform().position2D(), points[index]), 0.3f);
      visited.push_back(w.doctor->_index);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 0, 1})) << fps;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Point(i), points[i]) << "points do not walk with the doctor";
  }
}

TEST(DoctorBossTest, GivesUpAnUnreachablePointAfterFiveAndAHalfSeconds) {
  DoctorWorld w;
  // Wall the first point in: every cell around it blocked.
  w.harness.Step(1);
  glm::vec3 target = w.doctor->listPoint[0]->transform().position();
  const hush::GridNode* cell = w.grid->GetNode(target);
  ASSERT_NE(cell, nullptr);
  // Blocks a square of 7 x 7 cells centred on the point's own cell.
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) w.grid->SetWalkable(cell->x + dx, cell->y + dy, false);
  // Asks for a new route now that the cells are blocked, as the first step may have planned one
  // across the open floor.
  w.doctor->_aiPath->SearchPath();
  const float start = Time::time;
  ASSERT_TRUE(w.harness.StepUntil([&] { return w.doctor->_index == 1; }, 600));
  EXPECT_NEAR(Time::time - start, DoctorBoss::kGiveUpSeconds, 0.05f);
  EXPECT_EQ(w.Heading(), w.Point(1));
}

// The bubble says the level's goal; the missions have none to show.
TEST(DoctorBossTest, OpensItsBubbleForTheGoalOfTheLevel) {
  for (ModeId goal : {ModeId::BabyBird, ModeId::CaptainWoggle, ModeId::Mission}) {
    DoctorWorld w;
    // Set after the doctor is created but before the first step, so the test relies on the goal
    // being read during that step.
    w.controller->idGame = goal;
    w.harness.Step(1);
    EXPECT_EQ(w.doctor->canvasControl->boxChatObject->activeSelf(), goal != ModeId::Mission);
  }
}

TEST(DoctorBossTest, WithoutPointsItStandsWithoutFailing) {
  MonsterWorld w;
  auto* go = hush::GameObject::Create("Doctor");
  auto* doctor = go->AddComponent<DoctorBoss>();
  // Longer than the 5.5 s give-up time, so moving on from a missing point is covered too.
  w.harness.StepSeconds(7.0f);
  EXPECT_EQ(doctor->_index, 0);
}

TEST(BossCaptainWoggleTest, CyclesItsFourIdlesEveryTwoToTwoPointThreeSeconds) {
  // Five seeds with eight changes each give 40 spells to hold against the random part of the wait.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    hush::TestHarness h({.seed = seed, .fixedDelta = 1.0f / 50.0f});
    auto* captain = hush::GameObject::Create("Captain")->AddComponent<BossCaptainWoggle>();
    captain->timeIdle = 2.0f;
    h.Step(1);
    int index = captain->_index;
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 4);
    float changedAt = Time::time;
    for (int change = 0; change < 8; ++change) {
      ASSERT_TRUE(h.StepUntil([&] { return captain->_index != index; }, 200));
      float spell = Time::time - changedAt;
      EXPECT_GE(spell, 2.0f - 1e-3f);
      // The extra 0.021 s covers one step of 0.02 s, because a change shows up at the first step
      // after the wait ends.
      EXPECT_LE(spell, 2.3f + 0.021f);
      EXPECT_EQ(captain->_index, (index + 1) % 4);
      index = captain->_index;
      changedAt = Time::time;
    }
  }
}

}  // namespace
