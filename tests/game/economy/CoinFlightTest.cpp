/*
 * Drives the coin flight on its own, without the game's panels, and counts what a player would see
 * and hear. The fixture wires up the sprites, a landing point and an audio output that only
 * records; each test starts a flight, steps frames until nothing is in flight, then looks at
 * positions and the play history. That history grows through a whole test, so later checks expect
 * running totals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"
#include "game/ui/PanelCoinEffect.h"
#include "game/services/AudioManager.h"

using namespace hush;

namespace {

// A flight of ten plain sprites in world units, with a speaker that counts the pick-up sound.
class CoinFlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    out = &Audio::UseNullOutput();
    AudioTable table;
    // Flights ask for the sound as "CollectCoin", while the history is counted by the clip's name,
    // "coin". The clip is 220 zero samples at 22050 Hz, about 10 ms of silence.
    table.soundTracksSerializers.push_back(
        {"CollectCoin", {{AudioClip::FromSamples("coin", 22050, 1, std::vector<int16_t>(220, 0))}}});
    AudioManager::Create(std::move(table));
    GameObject* go = GameObject::Create("CoinFlight");
    fx = go->AddComponent<PanelCoinEffect>();
    for (int i = 0; i < 10; ++i) fx->_effectCoin.push_back(&GameObject::Create("Coin", &go->transform())->transform());
    target = &GameObject::Create("Counter")->transform();
    target->SetPosition({10, 6, 0});
    fx->_targetCoin = target;
    fx->_effectSpeed = 20;
    fx->_effectForce = 2;
    // Called once the sprites, target, speed and force are set, so that it finds them in place.
    fx->Awake();
    h.Step();
  }
  int Sounds() {
    int n = 0;
    for (const PlayRecord& r : out->History()) n += r.clip == "coin";
    return n;
  }
  int Shown() {
    int n = 0;
    // Being switched on isn't enough: a sprite can be active and still have a scale of zero.
    for (Transform* coin : fx->_effectCoin) n += coin->gameObject()->activeSelf() && coin->localScale.x > 0.0f;
    return n;
  }

  TestHarness h;
  NullAudioOutput* out = nullptr;
  PanelCoinEffect* fx = nullptr;
  Transform* target = nullptr;
};

TEST_F(CoinFlightTest, EachSpriteBurstsSoundsOnceAsItTurnsAndLandsOnTheCounter) {
  EXPECT_EQ(Shown(), 0) << "every sprite starts invisible";
  fx->FromPositionToCoin({0, 0, 0}, 200, "CollectCoin");
  EXPECT_EQ(fx->InFlight(), 10) << "a count above the sprites shows only the sprites";
  h.Step(3);
  EXPECT_EQ(Shown(), 10);
  ASSERT_TRUE(h.StepUntil([&] { return fx->InFlight() == 0; }, 600));
  EXPECT_EQ(Sounds(), 10);
  for (Transform* coin : fx->_effectCoin) {
    EXPECT_NEAR(coin->position().x, 10, 1e-3);
    EXPECT_NEAR(coin->position().y, 6, 1e-3);
  }
  h.StepSeconds(0.3f);
  EXPECT_EQ(Shown(), 0) << "landed sprites shrink away";
  for (Transform* coin : fx->_effectCoin) EXPECT_FALSE(coin->gameObject()->activeSelf()) << "and switch off";

  fx->FromPositionToCoin({0, 0, 0}, 0, "CollectCoin");
  h.StepSeconds(1.0f);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Sounds(), 10) << "a flight of none shows and plays nothing";
}

TEST_F(CoinFlightTest, NoBurstRadiusStillSoundsAndFliesOn) {
  fx->_effectForce = 0;
  fx->FromPositionToCoin({3, 0, 0}, 2, "CollectCoin");
  h.Step(2);
  EXPECT_EQ(Sounds(), 2) << "the burst leg ends at once";
  ASSERT_TRUE(h.StepUntil([&] { return fx->InFlight() == 0; }, 600));
  EXPECT_EQ(Sounds(), 2);
}

TEST_F(CoinFlightTest, ANewFlightRestartsItsSpritesWithoutTheirEarlierLandingOrSound) {
  // With no burst leg the three sounds are out within two frames, so the restart below surely
  // comes after the first sprite's sound.
  fx->_effectForce = 0;
  fx->FromPositionToCoin({-10, 0, 0}, 3, "CollectCoin");
  h.Step(2);
  ASSERT_EQ(Sounds(), 3);
  // Mid-way to the counter, the first sprite is sent off again from elsewhere.
  fx->StartEffect({0, -5, 0}, {0, -8, 0}, 1, "CollectCoin");
  // The restarted sprite gives up its old flight for the new one, so the count is 3, not 4.
  EXPECT_EQ(fx->InFlight(), 3);
  ASSERT_TRUE(h.StepUntil([&] { return fx->InFlight() == 0; }, 600));
  EXPECT_EQ(Sounds(), 4) << "one more turn, for the new flight only";
  EXPECT_NEAR(fx->_effectCoin[0]->position().y, -8, 1e-3) << "it landed where the new flight goes";
}

}  // namespace
