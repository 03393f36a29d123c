/*
 * Turns skeleton JSON into data and checks both outcomes: a good file yields bones, slots, skins
 * and animations that can be looked up, a bad one yields an empty pointer and a single error line.
 * The tests enter through a path read directly, through text parsed under a made-up file name, and
 * through the shared cache, which remembers failures as well as successes. A log capture placed
 * before the call under test counts the error lines. What loads is also handed to the player and
 * the rig, so that data accepted from damaged text has to survive posing too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonRig.h"

namespace hush {
namespace {

// The intact fixture, which the truncated and damaged texts below are also cut from.
const std::string kMini = std::string(HUSH_FIXTURES_DIR) + "/skeleton/mini.json";

TEST(SkeletonLoader, ReadsEveryPartOfAFile) {
  LogCapture log;
  auto data = SkeletonLoader::Load(kMini);
  ASSERT_TRUE(data);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(data->bones.size(), 3u);
  // The parent is an index into the same list, and the loader insists that a parent is defined
  // before its child, so it is lower than the bone's own index (here 1 for bone 2).
  EXPECT_EQ(data->bones[2].parent, 1);
  EXPECT_EQ(data->FindSlot("hat"), 3);
  ASSERT_NE(data->FindSkin("Look/red_bird"), nullptr);
  EXPECT_EQ(data->FindSkin("Look/red_bird")->Entries().size(), 2u);
  // Sizes come from the region's pixels unless given.
  const AttachmentData& torso = data->attachments[data->FindAttachment("torso")];
  EXPECT_FLOAT_EQ(torso.width, 0.5f);
  EXPECT_FLOAT_EQ(torso.height, 1.0f);
  EXPECT_FLOAT_EQ(data->attachments[data->FindAttachment("cap_red")].tint.g, 0.0f);
  // Durations: explicit, else the last key.
  EXPECT_FLOAT_EQ(data->FindAnimation("walk")->duration, 1.0f);
  EXPECT_FLOAT_EQ(data->FindAnimation("wave")->duration, 2.0f);
  // Events are sorted by time and keep their own values.
  const auto& events = data->FindAnimation("walk")->events;
  // Fatal on a wrong count, because the two events are indexed next. Their values 1 and then 7
  // show the order as well as the values.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].intValue, 1);
  EXPECT_EQ(events[1].intValue, 7);
}

// A small valid file; each broken case below changes one thing in it.
constexpr const char* kBase = R"({"bones":[{"name":"root"},{"name":"b","parent":"root"}],
  "regions":{"r":{"image":"i","rect":[0,0,8,8]}},
  "attachments":{"a":{"region":"r"}},
  "slots":[{"name":"s","bone":"b","attachment":"s"}],
  "skins":[{"name":"default","attachments":{"s":"a"}}],
  "events":{"e":{}},
  "animations":{"go":{"bones":{"b":{"rotate":[{"time":0,"angle":1}]}}}}})";

// Changes the first match only. A pattern that is no longer in the text fails the test, since the
// case would otherwise run on an unbroken file. The check is EXPECT because ASSERT cannot be used
// in a function that returns a value.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A broken file is read once however many characters want it: a truncated one once logged a
// line for every character spawned (tens of thousands in a few bot runs).
TEST(SkeletonLoader, ABrokenFileSharedByManyBodiesGivesOneLine) {
  // The process id in the name keeps test processes running side by side out of each other's
  // files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("hush-skeleton-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "truncated.json").string();
  std::ifstream in(kMini, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The temporary stream closes at the end of this statement, so the half file is fully on disk
  // before the loader opens it.
  std::ofstream(path, std::ios::binary) << text.substr(0, text.size() / 2);
  // Starts with nothing remembered, so the first of the fifty requests really reads the file and
  // logs its line.
  SkeletonLoader::ClearCache();
  LogCapture log;
  for (int body = 0; body < 50; ++body) EXPECT_FALSE(SkeletonLoader::LoadShared(path)) << body;
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_NE(log.Lines().at(0).text.find("truncated.json: not valid JSON"), std::string::npos) << log.Lines()[0].text;
  // The bodies that lack the data ask for their animations every frame: the load's line is all.
  AnimationPlayer lost(nullptr);
  // A player without data refuses quietly, which keeps the count at the one line from the load.
  for (int frame = 0; frame < 50; ++frame) EXPECT_FALSE(lost.SetAnimation("run", true));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // A good file without an animation says so once per name.
  auto mini = SkeletonLoader::LoadShared(kMini);
  ASSERT_TRUE(mini) << "a good file next to it still loads";
  // The player gets a raw pointer, so the shared pointer has to stay alive for as long as the
  // player is used.
  AnimationPlayer player(mini.get());
  // "fly" is asked for 75 times, with both loop flags, and "swim" 25 times, in alternation. That
  // adds two lines to the load's one, making 3; remembering just the last missing name would log
  // far more.
  for (int frame = 0; frame < 50; ++frame) {
    EXPECT_FALSE(player.SetAnimation("fly", true));
    EXPECT_FALSE(player.SetAnimation(frame % 2 ? "fly" : "swim", false));
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  SkeletonLoader::ClearCache();
  std::filesystem::remove_all(dir);
}

// Each broken file must give exactly one error line naming the file and the faulty item.
TEST(SkeletonLoader, BrokenFilesGiveOneLineNamingTheItem) {
  const std::string base = kBase;
  // Besides the broken text, a case holds a label for failure messages and the words the error
  // line must contain. The edits keep the JSON valid except in the first case, so the fault is
  // found in the content: the unknown event case, for instance, moves the old body of "go" to a
  // second animation "x".
  const struct {
    const char* what;
    std::string json;
    const char* mentions;
  } cases[] = {
      {"not json", "{", "not valid JSON"},
      {"unknown parent bone", Replace(base, R"("parent":"root")", R"("parent":"rot")"),
       "field bones[1].parent: expected a bone defined before this one, got \"rot\""},
      {"slot on unknown bone", Replace(base, R"("bone":"b")", R"("bone":"arm")"),
       "field slots[0].bone: expected the name of a bone, got \"arm\""},
      {"unknown region", Replace(base, R"("region":"r")", R"("region":"head")"),
       "field attachments.a.region: expected the name of a region, got \"head\""},
      {"skin names unknown slot", Replace(base, R"({"s":"a"})", R"({"hat":"a"})"),
       "field skins[0].attachments.hat: expected the name of a slot, got \"hat\""},
      {"skin names unknown attachment", Replace(base, R"({"s":"a"})", R"({"s":"cap"})"),
       "field skins[0].attachments.s: expected the name of an attachment, got \"cap\""},
      {"include of unknown skin",
       Replace(base, R"({"name":"default",)", R"({"name":"default","include":["Char/x"],)"),
       "field skins[0].include[0]: expected a skin defined earlier, got \"Char/x\""},
      {"animation on unknown bone", Replace(base, R"({"b":{"rotate")", R"({"leg":{"rotate")"),
       "field animations.go.bones.leg: expected the name of a bone, got \"leg\""},
      {"animation on unknown slot",
       Replace(base, R"("go":{)",
               R"("go":{"slots":{"eyes":{"color":[{"time":0,"color":"#fff"}]}},)"),
       "field animations.go.slots.eyes: expected the name of a slot, got \"eyes\""},
      {"unknown event",
       Replace(base, R"("go":{)", R"("go":{"events":[{"time":0,"name":"boom"}]},"x":{)"),
       "field animations.go.events[0].name: expected the name of an event, got \"boom\""},
      {"attachment key no skin maps",
       Replace(base, R"("go":{)",
               R"("go":{"slots":{"s":{"attachment":[{"time":0,"name":"zz"}]}},)"),
       "field animations.go.slots.s.attachment[0].name: expected an attachment key some skin maps for slot \"s\", got \"zz\""},
      {"bad colour", Replace(base, R"({"region":"r"})", R"({"region":"r","tint":"red"})"),
       "field attachments.a.tint: expected a colour"},
      {"falling key times",
       Replace(base, R"([{"time":0,"angle":1}])",
               R"([{"time":1,"angle":1},{"time":0.5,"angle":2}])"),
       "field animations.go.bones.b.rotate[1].time: expected key times that are non-negative and rising"},
      {"number of the wrong type", Replace(base, R"("angle":1)", R"("angle":"one")"),
       "field animations.go.bones.b.rotate[0].angle: expected a number, got a string"},
      {"image outside the art folder", Replace(base, R"("image":"i")", R"("image":"../../home/any")"),
       "field regions.r.image: expected a name inside the asset folder"},
      {"image from the root", Replace(base, R"("image":"i")", R"("image":"/etc/any")"),
       "field regions.r.image: expected a name inside the asset folder"},
      {"whole pixels", Replace(base, "[0,0,8,8]", "[0,0,8,18446744073709551615]"),
       "field regions.r.rect[3]: expected a whole number from 1 to 2147483647"},
  };
  for (const auto& c : cases) {
    // A new capture for every case, so that the count of 1 belongs to this case alone.
    LogCapture log;
    auto data = SkeletonLoader::Parse(c.json, "broken.json");
    EXPECT_FALSE(data) << c.what;
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.what;
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find("broken.json"), std::string::npos) << c.what << ": " << line;
    EXPECT_NE(line.find(c.mentions), std::string::npos) << c.what << ": " << line;
  }
  // The unchanged base must load without an error; otherwise the cases above could be failing for
  // a reason they all share.
  LogCapture log;
  EXPECT_TRUE(SkeletonLoader::Parse(base, "good.json"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Damaged files (cut short, bytes changed) must never crash the loader: either the file still
// reads, or it is refused with exactly one error line.
TEST(SkeletonLoader, MangledFilesAreRefusedWithOneLineNeverACrash) {
  std::ifstream in(kMini);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An empty text would make the remainders by its size below divide by zero.
  ASSERT_FALSE(text.empty());
  // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  const char kNoise[] = "{}[]\":,0123456789-.eE \\abcxyz#";
  int refused = 0;
  for (int i = 0; i < 1500; ++i) {
    std::string damaged = text;
    if (i % 5 == 0) {
      // The new length runs from 0 to one less than the full size, so at least one byte is lost
      // and the text may end up empty.
      damaged.resize(random() % damaged.size());
    } else {
      // One to four bytes are overwritten: i = 7 gives 1 + 3 = 4. The same place may be hit twice,
      // or get the byte it already had, so some texts still load. The - 1 below leaves out the
      // string's closing zero.
      for (int k = 0; k < 1 + i % 4; ++k)
        damaged[random() % damaged.size()] = kNoise[random() % (sizeof kNoise - 1)];
    }
    LogCapture log;
    auto data = SkeletonLoader::Parse(damaged, "damaged.json");
    // Counted before the rig runs, so lines logged while posing do not matter here.
    EXPECT_EQ(log.Count(LogLevel::Error), data ? 0 : 1) << damaged;
    if (data) {
      SkeletonRig rig(data);  // whatever still loads must also pose and play
      for (const Animation& a : data->animations) {
        rig.SetAnimation(a.name, true);
        rig.Update(0.7f);
      }
      // The quads are not inspected; collecting them from the last pose without a crash is the
      // check.
      std::vector<PosedQuad> quads;
      rig.CollectQuads(quads);
    }
    refused += !data;
  }
  // Just 300 of the 1500 texts are cut short, so passing 500 takes more than 200 refusals among
  // those with changed bytes. A loader that accepted nearly anything would fail here.
  EXPECT_GT(refused, 500);
}

// An exception leaving the load would fail the test, so this holds the loader to an empty result
// and a line with the path.
TEST(SkeletonLoader, MissingFileIsReportedNotThrown) {
  LogCapture log;
  EXPECT_FALSE(SkeletonLoader::Load("/no/such/body.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/body.json"));
}

}  // namespace
}  // namespace hush
