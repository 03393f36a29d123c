/*
 * Drives the music and sound manager over a null output that makes no sound but records each
 * start, so a test can ask what a speaker plays, how loud and since when. Clips are silent and
 * named after their row and index, which lets a heard name tell which row and which clip was
 * drawn. Start builds a manager and runs one frame. Restart stands for quitting and reopening the
 * game: stored settings outlive it, while manager and output pointers taken before it must be
 * fetched again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/testing/TestHarness.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioObjectController.h"
#include "game/services/Session.h"

namespace hush {
namespace {

// Mono zeros at 22050 samples a second, so 0.5 seconds gives 11025 samples. Only name and length
// matter here, since the tests read names, volumes and positions from the output.
AudioClipPtr Clip(const std::string& name, float seconds = 1.0f) {
  return AudioClip::FromSamples(name, 22050, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 22050), 0));
}

// The clip name carries its index after '#': Row("CollectItem", 3) holds "CollectItem#0",
// "CollectItem#1" and "CollectItem#2".
KeyTrack Row(const std::string& key, int clips = 1) {
  KeyTrack row{key, {}};
  for (int i = 0; i < clips; ++i) row.track.listAudio.push_back(Clip(key + "#" + std::to_string(i)));
  return row;
}

// A table with music rows "music0".."music<n-1>" and a few sound keys.
AudioTable Table(int musicRows = 8) {
  // Row order counts for music: row 0 is the menu's, and gameplay draws by position from the rows
  // after it. Sounds are looked up by key instead.
  AudioTable table;
  for (int i = 0; i < musicRows; ++i) table.musicTracksSerializers.push_back(Row("music" + std::to_string(i)));
  table.soundTracksSerializers = {Row("Click"), Row("Victory"), Row("CollectItem", 3)};
  return table;
}

float Level(const char* parameter) {
  // Starts at -1, a level no test expects, so a failed lookup cannot pass for a silent or a full
  // group.
  float value = -1.0f;
  EXPECT_TRUE(AudioManager::MainMixer()->GetFloat(parameter, value));
  return value;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  TestHarness harness;
  // Members are initialised in the order they are declared, so the null output is chosen after the
  // harness is up. Restart keeps the same order.
  NullAudioOutput* out = &Audio::UseNullOutput();

  AudioManager* Start(AudioTable table = Table()) {
    AudioManager* manager = AudioManager::Create(std::move(table));
    harness.Step();
    return manager;
  }
  std::string SoundHeard(AudioManager* m) { return out->Sounding(m->soundSpeaker->voice()); }
  std::string MusicHeard(AudioManager* m) { return out->Sounding(m->musicSpeaker->voice()); }
  // The caller must call Start again afterwards, because the manager from before the restart
  // belongs to the run that ended.
  void Restart() {
    harness.Restart();
    out = &Audio::UseNullOutput();
  }
};

// With nothing stored, both switches read as on. The mixer level is set to 0 beforehand, so
// finding 1 proves that the manager writes the level at start and does not merely inherit it.
TEST_F(AudioManagerTest, FirstRunHasMusicAndEffectsOn) {
  AudioManager::MainMixer()->SetFloat("pitch1", 0.0f);  // left over from an earlier run of the mixer
  AudioManager* m = Start();
  EXPECT_TRUE(m->IsMusic);
  EXPECT_TRUE(m->IsVfx);
  EXPECT_FLOAT_EQ(Level("pitch1"), 1.0f);
  EXPECT_FLOAT_EQ(Level("pitch2"), 1.0f);
  EXPECT_EQ(Session::Find<AudioManager>(), m);
}

// Goes through both opposite pairs, music off with effects on and then the reverse, so a switch
// that wrote to the other's setting or mixer group would show up in one of them.
TEST_F(AudioManagerTest, MusicSwitchSurvivesARestartAndLeavesEffectsAlone) {
  AudioManager* m = Start();
  m->PlayBackGroundMenu();
  m->Music(false);
  EXPECT_FLOAT_EQ(Level("pitch1"), 0.0f);
  EXPECT_TRUE(m->musicSpeaker->isPlaying()) << "switching off only silences the group";
  // The voice still runs but is heard at zero: the group's level enters the effective volume,
  // which is why switching back on needs no new start.
  EXPECT_FLOAT_EQ(out->Find(m->musicSpeaker->voice())->effectiveVolume, 0.0f);

  Restart();
  m = Start();
  // The default of -1 tells a stored 0 apart from a setting that was never written.
  EXPECT_EQ(Settings::GetInt("IsMusic", -1), 0);
  EXPECT_FALSE(m->IsMusic);
  EXPECT_TRUE(m->IsVfx);
  EXPECT_FLOAT_EQ(Level("pitch1"), 0.0f);
  EXPECT_FLOAT_EQ(Level("pitch2"), 1.0f);

  m->Vfx(false);
  m->Music(true);
  Restart();
  m = Start();
  EXPECT_TRUE(m->IsMusic);
  EXPECT_FALSE(m->IsVfx);
  EXPECT_FLOAT_EQ(Level("pitch2"), 0.0f);
}

// The values 2 and -1 are there to rule out a plain "not zero" test: a stored value other than 1
// reads as off.
TEST_F(AudioManagerTest, OnlyAStoredOneReadsAsOn) {
  const std::map<int, bool> cases = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (auto [stored, on] : cases) {
    // Written before the restart because the manager takes its switches from the settings when it
    // starts.
    Settings::SetInt("IsMusic", stored);
    Settings::SetInt("IsVfx", stored);
    Restart();
    AudioManager* m = Start();
    EXPECT_EQ(m->IsMusic, on) << stored;
    EXPECT_EQ(m->IsVfx, on) << stored;
    EXPECT_FLOAT_EQ(Level("pitch1"), on ? 1.0f : 0.0f) << stored;
  }
}

TEST_F(AudioManagerTest, ALaterManagerRemovesItselfAndTheFirstKeepsItsKeys) {
  AudioManager* first = Start();
  AudioTable other;
  other.soundTracksSerializers = {Row("Other")};
  AudioManager* copy = AudioManager::Create(std::move(other));
  // The copy is already marked for destruction when Create returns, before a frame has run, so its
  // table has had no chance to replace the first one's keys.
  EXPECT_TRUE(copy->gameObject()->isDestroying());
  harness.Step();
  EXPECT_EQ(Session::Find<AudioManager>(), first);
  EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad);
  EXPECT_EQ(AudioManager::listSound.count("Other"), 0u);
  // The static call finds its manager by itself, so this shows that the first one still answers
  // after the copy is gone.
  AudioManager::Play("Click");
  EXPECT_EQ(SoundHeard(first), "Click#0");
}

// Plain sounds share one speaker, so a new one cuts off the one before. The history holds both
// starts with the same frame number, which shows that the first was really started and then
// replaced, not skipped.
TEST_F(AudioManagerTest, TwoPlaysInOneFrameOnlyTheSecondIsHeard) {
  AudioManager* m = Start();
  AudioManager::Play("Click");
  AudioManager::Play("Victory");
  EXPECT_EQ(SoundHeard(m), "Victory#0");
  ASSERT_EQ(out->History().size(), 2u);
  EXPECT_EQ(out->History()[0].frame, out->History()[1].frame);
}

TEST_F(AudioManagerTest, MissingKeyLogsTheLineAndTheCurrentSoundGoesOn) {
  AudioManager* m = Start();
  AudioManager::Play("Click");
  // Counted after the click, so that the comparison below catches a missing key that starts or
  // restarts anything.
  const size_t starts = out->History().size();
  // A broken table asks for the same lost key at every coin: one line per key, not per play.
  for (int play = 0; play < 20; ++play) {
    AudioManager::Play("NoSuchKey");
    // Odd rounds repeat the first key and even rounds ask for the second: 30 and 10 requests in
    // all, yet two error lines.
    AudioManager::Play(play % 2 ? "NoSuchKey" : "AnotherLostKey");
    harness.Step();
  }
  EXPECT_EQ(harness.log().Count(LogLevel::Error), 2);
  EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "listSound not contiant NoSuchKey"));
  EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "listSound not contiant AnotherLostKey"));
  EXPECT_EQ(out->History().size(), starts);
  // Twenty frames are about a third of a second and the click lasts one second, so it must still
  // be sounding unless a failed lookup stopped it.
  EXPECT_EQ(SoundHeard(m), "Click#0");
}

// The draw is bounded on both sides: row 0 stays with the menu, rows from 8 up are not used, and a
// table with fewer rows narrows the range instead of being read past its end.
TEST_F(AudioManagerTest, GameplayMusicDrawsOnlyRowsOneToSeven) {
  // Longer and shorter tables than the usual eight rows.
  for (int rows : {12, 8, 3}) {
    Restart();
    AudioManager* m = Start(Table(rows));
    std::set<std::string> heard;
    // With seven rows drawn evenly, the chance that one stays unheard in 700 draws is (6/7)^700,
    // which is practically zero, so the sets can be compared for equality.
    for (int i = 0; i < 700; ++i) {
      m->PlayBackGroundGamePlay();
      heard.insert(MusicHeard(m));
      EXPECT_TRUE(m->musicSpeaker->loop);
    }
    std::set<std::string> allowed;
    // For 12 rows this gives music1 to music7, for 3 rows only music1 and music2.
    for (int r = 1; r < std::min(rows, 8); ++r) allowed.insert("music" + std::to_string(r) + "#0");
    EXPECT_EQ(heard, allowed) << rows << " rows";
  }
}

TEST_F(AudioManagerTest, MenuMusicRestartsFromTheBeginningWithAFreshDraw) {
  AudioTable table = Table();
  // Two clips in the menu row make the fresh draw visible; with one clip each restart would look
  // the same.
  table.musicTracksSerializers[0] = Row("menu", 2);
  AudioManager* m = Start(std::move(table));
  m->PlayBackGroundMenu();
  harness.StepSeconds(3.0f);
  // The clip lasts one second and loops, so a position near 3 means that the output counts on
  // through the loops instead of wrapping.
  EXPECT_GT(out->Position(m->musicSpeaker->voice()), 2.9);
  const size_t before = out->History().size();
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) {
    m->PlayBackGroundMenu();
    drawn.insert(out->History().back().clip);
  }
  // Each call adds a start, even when the draw gives the clip that is already playing.
  EXPECT_EQ(out->History().size(), before + 40);
  EXPECT_DOUBLE_EQ(out->Position(m->musicSpeaker->voice()), 0.0);
  EXPECT_TRUE(out->History().back().loop);
  // If the draw is even, forty draws all giving the same clip happen about once in 2^39 runs.
  EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(AudioManagerTest, EachClipOfAThreeClipTrackIsAThirdOfThePlays) {
  Start();
  const KeyTrack* track = nullptr;
  // Must stop the test on failure, since the pointer would still be null in the loop below. The
  // clips are drawn straight from the track, without playing them.
  ASSERT_TRUE(AudioManager::TryToGetTrack("CollectItem", track));
  std::map<std::string, int> counts;
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) counts[track->AudioClip()->name()]++;
  ASSERT_EQ(counts.size(), 3u);
  // Five standard deviations of a fair third over 6000 draws is about 0.03.
  for (auto& [name, n] : counts) EXPECT_NEAR(n / static_cast<double>(draws), 1.0 / 3.0, 0.03) << name;
}

// The chase layer: started with each gameplay loop (and with nothing else), at the same frame,
// silent until a monster says it hunts, in after about a second, out a few seconds after the
// last hunt; at two frame rates, with the hunt said from inside the frame.
TEST(AudioManagerChaseTest, ChaseLayerFollowsTheHuntAtAnyFrameRate) {
  for (float delta : {1.0f / 60.0f, 1.0f / 24.0f}) {
    SCOPED_TRACE(delta);
    TestHarness harness(HarnessOptions{.fixedDelta = delta});
    NullAudioOutput& out = Audio::UseNullOutput();
    AudioTable table = Table(8);
    // Appended after the eight loops so that rows 1 to 7 keep their positions. The layer is found
    // by key: the loop "music3" goes with "music3Chase".
    for (int r = 1; r < 8; ++r) table.musicTracksSerializers.push_back(Row("music" + std::to_string(r) + "Chase"));
    AudioManager* m = AudioManager::Create(std::move(table));
    harness.Step();
    m->PlayBackGroundGamePlay();
    harness.Step();
    const std::string loop = out.Sounding(m->musicSpeaker->voice());
    ASSERT_FALSE(loop.empty());
    // Cuts the loop's name at '#' to get its key back: "music3#0" becomes "music3" and then
    // "music3Chase#0".
    EXPECT_EQ(out.Sounding(m->chaseVoice()), loop.substr(0, loop.find('#')) + "Chase#0");
    // Equal start times keep loop and layer in step, so raising the layer's volume later needs no
    // seek.
    EXPECT_DOUBLE_EQ(out.Find(m->chaseVoice())->startedAt, out.Find(m->musicSpeaker->voice())->startedAt);
    EXPECT_FLOAT_EQ(out.Find(m->chaseVoice())->effectiveVolume, 0.0f);

    GameObject* monster = GameObject::Create("Monster");
    // A hunt has to be reported again in every frame it lasts. Clearing the flag just stops the
    // reports, and the manager has to notice the silence by itself.
    struct Hunter : Component {
      bool hunting = true;
      void Update() override {
        if (hunting) AudioManager::NoteChase();
      }
    };
    Hunter* hunter = monster->AddComponent<Hunter>();
    harness.StepSeconds(0.4f);
    // An even rise over one second would stand near 0.4 here. The wide bounds leave room for the
    // coarser steps at 24 frames a second.
    EXPECT_GT(m->chaseLevel(), 0.2f);
    EXPECT_LT(m->chaseLevel(), 0.8f) << "comes in over about a second, not at once";
    harness.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(m->chaseLevel(), 1.0f);
    EXPECT_GT(out.Find(m->chaseVoice())->effectiveVolume, 0.9f);

    hunter->hunting = false;
    harness.StepSeconds(1.0f);
    // One second after the last report more than half is left, and after four seconds nothing, so
    // the way out is slower than the way in.
    EXPECT_GT(m->chaseLevel(), 0.5f) << "a hunt that stops fades out slowly";
    harness.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(m->chaseLevel(), 0.0f);

    // The menu music has no chase layer: the layer stops and forgets the hunt.
    hunter->hunting = true;
    // Brings the layer up again, so that the zero read after the menu call comes from that call
    // and not from the earlier fade.
    harness.StepSeconds(1.0f);
    m->PlayBackGroundMenu();
    EXPECT_TRUE(out.Sounding(m->chaseVoice()).empty());
    EXPECT_FLOAT_EQ(m->chaseLevel(), 0.0f);
    Destroy(monster);
    harness.Step();
  }
}

// Event sounds sound over a click of the same frame, take their clips in turn and leave the
// seeded random source where it was (the level's world is made from it).
// A browser fetches the music after the menu is up: a loop asked for before its file came
// starts on the first frame it is there, a level's loop together with its chase layer, and
// nothing plays meanwhile (not the menu's loop under a level).
TEST_F(AudioManagerTest, MusicWhoseFileHasNotComeStartsWhenItComes) {
  const std::filesystem::path dir = harness.settingsDir();
  const std::string tone = std::string(HUSH_FIXTURES_DIR) + "/audio/tone_44k_left.ogg";
  // The clips wait for a file at their path, so copying the tone there is the arrival. A name can
  // arrive only once, as copy_file throws if the target exists.
  auto arrive = [&](const char* name) { std::filesystem::copy_file(tone, dir / name); };
  AudioTable table = Table();
  // Every row first shares one file, so the name heard is "game" whichever row is drawn. Row 0
  // then gets its own file for the menu.
  for (KeyTrack& row : table.musicTracksSerializers) row.track.listAudio = {AudioClip::Awaited(dir / "game.ogg")};
  table.musicTracksSerializers[0].track.listAudio = {AudioClip::Awaited(dir / "menu.ogg")};
  for (int i = 1; i < 8; ++i) {
    table.musicTracksSerializers.push_back({"music" + std::to_string(i) + "Chase", {{AudioClip::Awaited(dir / "chase.ogg")}}});
  }
  AudioManager* m = Start(std::move(table));
  m->PlayBackGroundMenu();
  harness.Step(3);
  EXPECT_EQ(MusicHeard(m), "");
  ASSERT_EQ(m->waitingFor().size(), 1u);
  EXPECT_EQ(m->waitingFor()[0]->name(), "menu");
  arrive("menu.ogg");
  harness.Step();
  EXPECT_EQ(MusicHeard(m), "menu");
  EXPECT_FALSE(m->waitingMusic());
  EXPECT_TRUE(m->waitingFor().empty());

  m->PlayBackGroundGamePlay();
  harness.Step();
  // The menu loop goes silent as soon as a level's music is asked for, although its replacement is
  // not there yet.
  EXPECT_EQ(MusicHeard(m), "");
  arrive("game.ogg");
  harness.Step(2);
  EXPECT_EQ(MusicHeard(m), "") << "the loop waits for its layer";
  // The list has shrunk to what is still missing: the loop's own file has come and only the
  // layer's is left.
  ASSERT_EQ(m->waitingFor().size(), 1u);
  EXPECT_EQ(m->waitingFor()[0]->name(), "chase");
  arrive("chase.ogg");
  harness.Step();
  EXPECT_EQ(MusicHeard(m), "game");
  EXPECT_EQ(out->Sounding(m->chaseVoice()), "chase");
  EXPECT_EQ(out->Find(m->chaseVoice())->startedAt, out->Find(m->musicSpeaker->voice())->startedAt);
  // Waiting for a file is an ordinary state and leaves no error line.
  EXPECT_EQ(harness.log().Count(LogLevel::Error), 0);
}

TEST_F(AudioManagerTest, EventSoundsTakeTurnsAndNeverDrawFromTheSeededSource) {
  AudioTable table = Table();
  table.soundTracksSerializers.push_back(Row("WheelTick", 3));
  table.soundTracksSerializers.push_back(Row("WheelPrize"));
  AudioManager* m = Start(std::move(table));
  Random::InitState(7);
  // Takes the number that seed 7 gives first, then seeds again. If a cue or event drew from the
  // source, the same call further down would return a later number of the sequence.
  const int expected = Random::Range(0, 1000000);
  Random::InitState(7);
  std::vector<std::string> ticks;
  for (int i = 0; i < 4; ++i) {
    AudioManager::PlayCue("WheelTick");
    ticks.push_back(out->Sounding(m->cueVoice()));
  }
  // The fourth cue wraps round to the first clip, as the turn is the count modulo three.
  EXPECT_EQ(ticks, (std::vector<std::string>{"WheelTick#0", "WheelTick#1", "WheelTick#2", "WheelTick#0"}));
  AudioManager::PlayEvent("WheelPrize");
  EXPECT_EQ(Random::Range(0, 1000000), expected);
  // Comes after the random check, which covers cues and events only. The three voices are
  // separate, so the click cuts off neither of the others.
  AudioManager::Play("Click");
  EXPECT_EQ(out->Sounding(m->eventVoice()), "WheelPrize#0");
  EXPECT_EQ(out->Sounding(m->cueVoice()), "WheelTick#0");
  EXPECT_EQ(SoundHeard(m), "Click#0");
}

TEST_F(AudioManagerTest, ObjectSpeakersPlayKnownKeysAndStayQuietOtherwise) {
  GameObject* cabinet = GameObject::Create("Cabinet");
  // Kept inactive while it is put together, because the controller sets up its speaker when it
  // wakes and needs audioSource by then. The mixer group checked below is the result.
  cabinet->SetActive(false);
  auto* source = cabinet->AddComponent<AudioSource>();
  auto* controller = cabinet->AddComponent<AudioObjectController>();
  controller->audioSource = source;
  cabinet->SetActive(true);
  EXPECT_EQ(source->outputAudioMixerGroup, AudioManager::MainMixer()->FindGroup("Vfx"));

  // No manager yet: the lookup says so, nothing plays.
  controller->Play("CollectItem");
  EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "AudioManager not instance CollectItem"));
  AudioManager::Play("Click");
  EXPECT_TRUE(out->History().empty());

  AudioManager* m = Start();
  // Drops the error from the call made without a manager, so the count of zero below speaks only
  // for the missing key.
  harness.log().Clear();
  controller->Play("CollectItem");
  // A search from position 0 that returns 0 means "starts with"; any of the three clips may have
  // been drawn.
  EXPECT_EQ(out->Sounding(source->voice()).rfind("CollectItem#", 0), 0u);
  controller->Play("NoSuchKey");
  EXPECT_EQ(harness.log().Lines().size(), 0u) << "a missing key on an object speaker is silent";
  EXPECT_EQ(out->History().size(), 1u);

  // The effects switch reaches object speakers through their group.
  m->Vfx(false);
  EXPECT_FLOAT_EQ(out->Find(source->voice())->effectiveVolume, 0.0f);
}

// In a level every character, monster and cabinet has its own speaker; the player must hear
// which of them is near, and on which side.
TEST_F(AudioManagerTest, ObjectSpeakersAreHeardFromWhereTheyStand) {
  Start();
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<AudioListener>();
  auto speaker = [&](const char* name, glm::vec2 at) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    // Set before the object is switched on, so the speaker wakes in its place.
    go->transform().localPosition = {at.x, at.y, 0.0f};
    auto* controller = go->AddComponent<AudioObjectController>();
    controller->audioSource = go->AddComponent<AudioSource>();
    go->SetActive(true);
    return controller;
  };
  // The listener stands at the origin. The companion is about 8.1 units away on the left and the
  // monster about 4.5 on the right, so distance and side can be told apart.
  AudioObjectController* own = speaker("Own steps", {0.0f, 0.0f});
  AudioObjectController* companion = speaker("Companion", {-8.0f, 1.0f});
  AudioObjectController* monster = speaker("Monster", {4.0f, -2.0f});
  for (AudioObjectController* c : {own, companion, monster}) c->Play("CollectItem");
  // Returns a copy of the voice's state. The lookup is dereferenced unchecked, so call it only for
  // a speaker that has played.
  auto heard = [&](AudioObjectController* c) { return *out->Find(c->audioSource->voice()); };

  EXPECT_FLOAT_EQ(heard(own).effectiveVolume, 1.0f);
  EXPECT_LT(heard(companion).effectiveVolume, heard(monster).effectiveVolume)
      << "the farther, the quieter";
  EXPECT_GT(heard(monster).effectiveVolume, 0.0f);
  EXPECT_LT(heard(companion).pan, 0.0f);
  EXPECT_GT(heard(monster).pan, 0.0f);
}

}  // namespace
}  // namespace hush
