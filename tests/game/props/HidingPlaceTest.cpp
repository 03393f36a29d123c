/*
 * Runs the same checks on the cabinet and the hole pipe, built from their registered templates. A
 * table row per place supplies functions that reach its own fields, so the tests themselves use
 * only ICabinet. What the player sees is read as a sprite name, and what they hear as the clip
 * names in the null audio output's history.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"
#include "game/props/Cabinet.h"
#include "game/props/Holepipe.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/TemplateNames.h"
#include "game/services/AudioManager.h"
#include "tests/game/props/SilentTracks.h"

using namespace hush;

namespace {

// Both hiding places as the level places them, read through what the player sees of them.
struct Place {
  const char* templateName;
  SpriteRenderer* (*look)(ICabinet*);
  std::string (*openLook)(ICabinet*);
  std::string (*closedLook)(ICabinet*);
  void (*setOccupied)(ICabinet*, bool);
};

// Each cast holds only because the row's template builds that very class. A further hiding place
// needs just a new row.
const Place kPlaces[] = {
    {TemplateNames::kCabinet, [](ICabinet* c) { return static_cast<Cabinet*>(c)->sprDisplay.Get(); },
     [](ICabinet* c) { return static_cast<Cabinet*>(c)->openCabinet.name; },
     [](ICabinet* c) { return static_cast<Cabinet*>(c)->closeCabinet.name; },
     [](ICabinet* c, bool v) { static_cast<Cabinet*>(c)->stateCabinet = v; }},
    {TemplateNames::kHolepipe, [](ICabinet* c) { return static_cast<Holepipe*>(c)->holepipe.Get(); },
     [](ICabinet* c) { return static_cast<Holepipe*>(c)->openState.name; },
     [](ICabinet* c) { return static_cast<Holepipe*>(c)->closeState.name; },
     [](ICabinet* c, bool v) { static_cast<Holepipe*>(c)->stateHolepipe = v; }},
};

class HidingPlaceTest : public ::testing::TestWithParam<Place> {
 protected:
  HidingPlaceTest() {
    AudioTable table;
    table.soundTracksSerializers = {SilentTrackRow("OpenCabinet"), SilentTrackRow("CloseCabinet")};
    AudioManager::Create(std::move(table));
    Templates::ClearRegistrations();
    GameTemplates::RegisterProps();
  }
  ~HidingPlaceTest() override { Templates::ClearRegistrations(); }

  // The occupied flag is set after the object is made but before its first frame, as a value
  // placed in the level would be.
  ICabinet* Make(bool occupied) {
    ICabinet* c = Instantiate(GetParam().templateName)->GetComponent<ICabinet>();
    GetParam().setOccupied(c, occupied);
    h.Step();
    return c;
  }
  std::string Shown(ICabinet* c) const { return GetParam().look(c)->sprite.name; }
  std::vector<std::string> Heard() const {
    std::vector<std::string> names;
    for (const PlayRecord& r : out->History()) names.push_back(r.clip);
    return names;
  }

  TestHarness h;
  // Declared after the harness, so it is also initialised after it.
  NullAudioOutput* out = &Audio::UseNullOutput();
};

TEST_P(HidingPlaceTest, HidingShutsItAndLeavingOpensItWithTheirSounds) {
  ICabinet* c = Make(false);
  EXPECT_FALSE(c->State());
  EXPECT_EQ(Shown(c), GetParam().openLook(c));
  // If both looks shared a sprite name, the checks on what is shown would prove nothing.
  EXPECT_NE(GetParam().openLook(c), GetParam().closedLook(c));
  c->Close();
  EXPECT_TRUE(c->State());
  EXPECT_EQ(Shown(c), GetParam().closedLook(c));
  c->Open();
  EXPECT_FALSE(c->State());
  EXPECT_EQ(Shown(c), GetParam().openLook(c));
  // Comparing the whole list also proves that an open place makes no sound when it starts.
  EXPECT_EQ(Heard(), (std::vector<std::string>{"CloseCabinet", "OpenCabinet"}));
}

TEST_P(HidingPlaceTest, OneSetOccupiedInTheLevelStartsShutAndSilent) {
  ICabinet* c = Make(true);
  EXPECT_TRUE(c->State());
  EXPECT_EQ(Shown(c), GetParam().closedLook(c));
  EXPECT_TRUE(Heard().empty());
}

// The template name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Places, HidingPlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.templateName); });

}  // namespace
