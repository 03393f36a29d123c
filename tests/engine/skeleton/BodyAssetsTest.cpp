/*
 * Loads the skeleton files in the source tree's assets folder and checks that they hold the names,
 * footsteps, looks and pose changes expected of them. The table from Bodies() drives the broad
 * check, while the later tests look closely at character.json and bird.json. Most checks read the
 * loaded data directly; the last one plays animations on a SkeletonRig, where each step starts
 * from the pose the step before it left behind. Sheet sizes and portraits are read from the SVG
 * files under assets/art, so HUSH_SOURCE_DIR must point at a full source tree.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRig.h"

namespace hush {
namespace {

// Counts from 0, so 27 with the default format gives "Char/skin00" to "Char/skin26", and "%s%d"
// with 6 gives "Bird/I0" to "Bird/I5". A custom format must take the string first and the int
// second, since that is the order snprintf receives them.
std::vector<std::string> Numbered(const char* prefix, int count, const char* format = "%s%02d") {
  std::vector<std::string> names;
  char buf[64];
  for (int i = 0; i < count; ++i) {
    std::snprintf(buf, sizeof buf, format, prefix, i);
    names.push_back(buf);
  }
  return names;
}

// Keeps the order of the parts and any duplicates; the hat check further down depends on that
// order.
std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The file is relative to assets/skeletons. An empty skins list means that no skin name is checked
// for that body.
struct BodyCase {
  const char* file;
  std::vector<std::string> animations;
  std::vector<std::string> skins;
};

// The names game code asks the bodies for.
const std::vector<BodyCase>& Bodies() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<BodyCase> cases = {
      {"character.json",
       {"idle", "walk", "run", "idle_bird", "walk_bird", "run_bird", "stun", "die_grundle"},
       Concat({Numbered("Char/skin", 27),
               Numbered("Char/bot", 6),
               Numbered("Bird/I", 6, "%s%d"),
               {"Tube/tube", "Tube/tube_check"}})},
      {"bird.json", {"idle"}, Numbered("Bird/I", 6, "%s%d")},
      {"monster_tweezlebird.json", {"idle", "walk", "run", "attack"}, {}},
      {"monster_grundlewexley.json", {"idle", "walk", "run", "attack"}, {}},
      {"monster_quillara.json", {"idle", "walk", "run", "attack"}, {}},
      {"monster_krank.json", {"idle", "walk", "run", "attack"}, {}},
      {"dummy.json", {"idle", "run", "attack"}, {}},
      {"doctor.json", {"idle", "walk", "run"}, {}},
      {"captain.json", {"idle1", "idle2", "idle3", "idle4"}, {}},
  };
  return cases;
}

// Pixel size of an art sheet, read from its SVG's root element.
std::pair<int, int> SheetSize(const std::string& image) {
  std::ifstream in(std::string(HUSH_SOURCE_DIR) + "/assets/art/" + image + ".svg");
  // Only the first 512 bytes are searched. A shorter or missing file leaves the rest as NUL
  // characters, which the pattern simply does not match.
  std::string head(512, '\0');
  in.read(head.data(), head.size());
  std::smatch m;
  // Width and height must be whole numbers, side by side in this order. The {0, 0} fallback makes
  // the caller's bounds check fail for a region of positive extent, so an unreadable sheet does
  // not pass unnoticed.
  if (!std::regex_search(head, m, std::regex(R"re(width="(\d+)" height="(\d+)")re"))) return {0, 0};
  return {std::stoi(m[1]), std::stoi(m[2])};
}

TEST(BodyAssets, EveryBodyLoadsAndProvidesTheNamesTheGameUses) {
  for (const BodyCase& body : Bodies()) {
    SCOPED_TRACE(body.file);
    LogCapture log;
    auto data =
        SkeletonLoader::Load(std::string(HUSH_SOURCE_DIR) + "/assets/skeletons/" + body.file);
    // Stops the whole test at the first file that fails to load, because the data is dereferenced
    // below.
    ASSERT_TRUE(data);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    for (const std::string& a : body.animations) {
      const Animation* anim = data->FindAnimation(a);
      ASSERT_TRUE(anim) << a;
      EXPECT_GT(anim->duration, 0.1f) << a;
    }
    for (const std::string& s : body.skins) EXPECT_TRUE(data->FindSkin(s)) << s;
    // A region may touch the sheet's right or bottom edge but not cross it: x 100 with width 28
    // fits a sheet 128 wide, not one 127 wide.
    for (const RegionData& r : data->regions) {
      auto [w, h] = SheetSize(r.image);
      EXPECT_LE(r.x + r.width, w) << r.name;
      EXPECT_LE(r.y + r.height, h) << r.name;
    }
  }
}

TEST(BodyAssets, EveryFootFallOfWalkAndRunSendsAFootstep) {
  auto data =
      SkeletonLoader::Load(std::string(HUSH_SOURCE_DIR) + "/assets/skeletons/character.json");
  ASSERT_TRUE(data);
  for (const char* name : {"walk", "run", "walk_bird", "run_bird"}) {
    const Animation* a = data->FindAnimation(name);
    ASSERT_TRUE(a);
    int steps = 0;
    // An event key stores an index into data->events, so the name has to be looked up there; each
    // match adds 1.
    for (const EventKey& e : a->events) steps += data->events[e.event].name == "footstep";
    EXPECT_EQ(steps, 2) << name << ": one per foot per cycle";
  }
}

TEST(BodyAssets, LooksAndBirdsAreAllDistinctAndLooksHavePortraits) {
  auto data =
      SkeletonLoader::Load(std::string(HUSH_SOURCE_DIR) + "/assets/skeletons/character.json");
  ASSERT_TRUE(data);
  // Holds each look as its (slot, attachment) index pairs. The indices are comparable because all
  // these looks come from one file.
  std::set<std::vector<std::pair<int, int>>> seen;
  std::vector<std::string> looks = Concat({Numbered("Char/skin", 27), Numbered("Char/bot", 6)});
  for (const std::string& name : looks) {
    std::vector<std::pair<int, int>> entries;
    for (const Skin::Entry& e : data->FindSkin(name)->Entries())
      entries.emplace_back(e.slot, e.attachment);
    EXPECT_TRUE(seen.insert(entries).second) << name << " looks exactly like an earlier one";
    // substr(5) drops "Char/", so "Char/skin03" needs look_skin03.svg.
    std::string icon = std::string(HUSH_SOURCE_DIR) + "/assets/art/look_" + name.substr(5) + ".svg";
    EXPECT_TRUE(std::ifstream(icon).good()) << "no shop portrait " << icon;
  }
  // Silhouettes: each shop look has a hat shape of its own (or none), and the companions' hats
  // are a family no shop look shares, so the player's character never passes for a companion.
  const int hatSlot = data->FindSlot("hat");
  // Maps a hat's region to the first shop look wearing it. Keying by region rather than attachment
  // makes the same shape in another tint count as the same hat. The shop looks come first in the
  // list, so the map is complete before a companion is compared with it.
  std::map<int, std::string> shopHats;
  for (const std::string& name : looks) {
    const Skin::Entry* hat = nullptr;
    for (const Skin::Entry& e : data->FindSkin(name)->Entries())
      if (e.slot == hatSlot) hat = &e;
    if (!hat) continue;
    int region = data->attachments[hat->attachment].region;
    if (name.starts_with("Char/skin")) {
      // emplace leaves an existing entry alone, so on a clash it->second still names the earlier
      // look.
      auto [it, fresh] = shopHats.emplace(region, name);
      EXPECT_TRUE(fresh) << name << " wears the hat shape of " << it->second;
    } else {
      // Companions are only looked up, not added, so they may share hats with each other.
      EXPECT_FALSE(shopHats.contains(region)) << name << " wears a shop look's hat";
    }
  }
  auto birds = SkeletonLoader::Load(std::string(HUSH_SOURCE_DIR) + "/assets/skeletons/bird.json");
  ASSERT_TRUE(birds);
  std::set<std::string> bodies;
  for (int i = 0; i < 6; ++i) {
    const Skin* s = birds->FindSkin("Bird/I" + std::to_string(i));
    // Built from region and tint instead of attachment index, so two birds with differently named
    // attachments but the same art and colours still count as equal.
    std::ostringstream key;
    for (const Skin::Entry& e : s->Entries()) {
      const AttachmentData& a = birds->attachments[e.attachment];
      key << a.region << ':' << a.tint.r << ',' << a.tint.g << ',' << a.tint.b << ';';
    }
    EXPECT_TRUE(bodies.insert(key.str()).second) << "bird " << i;
  }
}

// What the game's carrying and revive rules rely on: the bird shows only with the _bird set and
// survives a stun; a death greys the body out and the next idle brings it back.
TEST(BodyAssets, CharacterCarriesABirdThroughAStunAndRecoversFromDeath) {
  auto data =
      SkeletonLoader::Load(std::string(HUSH_SOURCE_DIR) + "/assets/skeletons/character.json");
  ASSERT_TRUE(data);
  SkeletonRig rig(data);
  // Merges a look and a bird into one skin, so both are available to the animations without
  // changing skins between steps.
  Skin carried("character-base");
  carried.AddSkin(*rig.FindSkin("Char/skin03"));
  carried.AddSkin(*rig.FindSkin("Bird/I2"));
  rig.SetSkin(carried);
  const Skeleton& sk = rig.GetSkeleton();
  // The update is what applies the new animation to the skeleton; the checks after each call read
  // that pose. Slots are not reset in between, so the order of the calls matters.
  auto play = [&](const char* name, bool loop, float seconds) {
    rig.SetAnimation(name, loop);
    rig.Update(seconds);
  };
  play("walk_bird", true, 0.3f);
  EXPECT_EQ(sk.GetAttachmentName("birdBody"), "bird2_body");
  play("stun", false, 0.5f);
  EXPECT_EQ(sk.GetAttachmentName("birdBody"), "bird2_body");
  EXPECT_EQ(sk.GetAttachmentName("eyes"), "eyes_swirl");
  play("walk", true, 0.3f);  // delivered: the skin stays, the bird goes
  EXPECT_EQ(sk.GetAttachmentName("birdBody"), "");
  EXPECT_EQ(sk.GetAttachmentName("eyes"), "eyes_open");

  // A non-looping animation holds its last pose, so a long step is enough to look at its end.
  play("die_grundle", false, 5.0f);
  const int head = data->FindSlot("head");
  EXPECT_LT(sk.Slots()[head].color.r, 0.9f);
  EXPECT_EQ(sk.GetAttachmentName("eyes"), "eyes_x");
  play("idle", true, 0.1f);
  // A keyed slot colour holds until it is keyed again, so idle itself has to restore full red, and
  // within its first 0.1 s.
  EXPECT_FLOAT_EQ(sk.Slots()[head].color.r, 1.0f);
  EXPECT_EQ(sk.GetAttachmentName("eyes"), "eyes_open");
  // The head still comes from the look merged in at the start, so dying and recovering did not
  // lose the skin.
  EXPECT_EQ(sk.GetAttachmentName("head"), "head_skin_4");
}

}  // namespace
}  // namespace hush
