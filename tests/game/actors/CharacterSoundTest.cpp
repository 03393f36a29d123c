/*
 * Checks which clips a character's own speaker starts: footsteps while walking, a pickup sound and
 * a cry on some deaths. The fixture fills the audio table with silent clips and spawns a player;
 * the tests then count the play records of that player's voice in the null output's history.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/props/GameTags.h"
#include "game/props/KeyLevel.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioObjectController.h"
#include "tests/game/actors/ActorFixture.h"

using namespace hush;

namespace {

KeyTrack Row(const std::string& key) {
  KeyTrack row{key, {}};
  // 2205 zero samples at 22050 Hz are a tenth of a second of silence; the clip carries the row's
  // key as its name, which is what Started compares.
  row.track.listAudio.push_back(
      AudioClip::FromSamples(key, 22050, 1, std::vector<int16_t>(2205, 0)));
  return row;
}

class CharacterSoundTest : public ::testing::Test {
 protected:
  CharacterSoundTest() {
    AudioTable table;
    table.soundTracksSerializers = {Row("CharacterFootStep"), Row("Helpme"), Row("CollectItem")};
    AudioManager::Create(std::move(table));
    player = world.SpawnPlayer();
    h.Step();
  }
  // How often the player's own speaker started a clip.
  int Started(const std::string& clip) const {
    VoiceId voice = player->audioControl->audioSource->voice();
    int n = 0;
    for (const PlayRecord& r : out->History()) n += r.voice == voice && r.clip == clip;
    return n;
  }

  TestHarness h;
  // Declared before the world, so the null output is in place before the constructor body creates
  // the AudioManager and spawns the player.
  NullAudioOutput* out = &Audio::UseNullOutput();
  ActorLevel world;
  Player0* player = nullptr;
};

TEST_F(CharacterSoundTest, FeetSoundWhileWalkingAndAPickupOnTheCharactersOwnSpeaker) {
  h.Step(60);
  EXPECT_EQ(Started("CharacterFootStep"), 0);  // standing still
  h.KeyDown(Key::Right);
  h.Step(60);
  // The run cycle puts a foot down twice in its half second.
  EXPECT_GE(Started("CharacterFootStep"), 3);
  h.KeyUp(Key::Right);
  auto* go = GameObject::Create("Bird");
  go->tag = GameTags::kItemPullDrag;
  go->AddComponent<BoxCollider2D>()->isTrigger = true;
  go->AddComponent<KeyLevel>();
  player->OnTriggerEnter2D(go->GetComponent<Collider2D>());
  EXPECT_EQ(Started("CollectItem"), 1);
}

TEST_F(CharacterSoundTest, AboutFourDeathsInTenCallForHelp) {
  int deaths = 0;
  for (int i = 0; i < 200; ++i) {
    player->Die();
    ++deaths;
    h.Step();
  }
  // With 200 deaths the tolerance accepts 60 to 100 cries.
  EXPECT_NEAR(Started("Helpme") / static_cast<double>(deaths), 0.4, 0.1);
}

}  // namespace
