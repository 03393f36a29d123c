/*
 * Drives InputScript, which turns lines of text into input events and plays them into the static
 * Input state, where the tests read them back. Parse takes the whole text first; then each frame
 * runs Input::BeginFrame, Feed with the frame number, elapsed seconds and screen size, and only
 * then the queries, since one-frame states such as key presses belong to the frame just fed.
 * Refused text must leave no events and log one error. Input and Screen outlive a single test, so
 * tests that leave them changed put them back at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/testing/TestHarness.h"

namespace hush {
namespace {

TEST(InputScript, EventsArriveAtTheirFrameInScreenPixels) {
  TestHarness h;
  InputScript script;
  ASSERT_TRUE(script.Parse("# a drag, a tap and a key\n"
                           "0 down 960 540\n"
                           "2 move 1920 1080   # bottom-right corner\n"
                           "3 up 1920 1080\n"
                           "0.1s tap 0 0\n"
                           "10 key back\n"
                           "11 text Hush rooms\n",
                           "drag.txt"));
  // The comment line and the trailing comment count for nothing, and the tap is one event although
  // it plays as a down and an up.
  EXPECT_EQ(script.EventCount(), 6u);
  // The rate is passed because a line may be timed in seconds: at 60 frames per second the tap at
  // 0.1s falls on frame 6, so the text line at 11 is still the last.
  EXPECT_EQ(script.LastFrame(60.0f), 11);
  // A 1280 x 720 screen: the 1920 x 1080 canvas scales by 2/3.
  const glm::vec2 screen(1280.0f, 720.0f);
  // A snapshot is copied out each frame because the next BeginFrame starts a new frame of input;
  // the checks after the loop can then look at any frame.
  struct Seen {
    int64_t frame;
    std::vector<PointerEvent> pointers;
    bool back;
    std::string typed;
  };
  std::vector<Seen> seen;
  // Runs one frame past the last event, so that frame 12 can show the typed text gone again.
  for (int64_t f = 0; f < 13; ++f) {
    Input::BeginFrame();
    // Frame number and seconds go in together because the script uses both kinds of time: at f = 6
    // the clock reads 6 / 60 = 0.1, when the tap is due.
    script.Feed(f, f / 60.0, screen);
    seen.push_back({f, Input::PointerEvents(), Input::GetKeyDown(Key::AcBack), Input::TypedText()});
  }
  EXPECT_TRUE(script.Finished());
  ASSERT_EQ(seen[0].pointers.size(), 1u);
  EXPECT_EQ(seen[0].pointers[0].type, PointerEventType::Down);
  // 960 x 2/3 = 640 and 540 x 2/3 = 360, so the canvas centre lands on the screen centre.
  EXPECT_EQ(seen[0].pointers[0].position, glm::vec2(640.0f, 360.0f));
  EXPECT_TRUE(seen[1].pointers.empty());
  ASSERT_EQ(seen[2].pointers.size(), 1u);
  EXPECT_EQ(seen[2].pointers[0].position, glm::vec2(1280.0f, 720.0f));
  ASSERT_EQ(seen[3].pointers.size(), 1u);
  EXPECT_EQ(seen[3].pointers[0].type, PointerEventType::Up);
  // The tap waits for the lines before it, then goes down and up on consecutive frames.
  ASSERT_EQ(seen[6].pointers.size(), 1u);
  EXPECT_EQ(seen[6].pointers[0].type, PointerEventType::Down);
  ASSERT_EQ(seen[7].pointers.size(), 1u);
  EXPECT_EQ(seen[7].pointers[0].type, PointerEventType::Up);
  EXPECT_TRUE(seen[10].back);
  EXPECT_FALSE(seen[11].back);
  EXPECT_EQ(seen[11].typed, "Hush rooms");
  EXPECT_EQ(seen[12].typed, "");
  // The key line is a full press: by now the key has also been let go, not just stopped counting
  // as newly pressed.
  EXPECT_FALSE(Input::GetKey(Key::AcBack));
}

TEST(InputScript, ControllerEventsPlugPressAndMoveLikeTheDevice) {
  TestHarness h;
  InputScript script;
  // Lines without a controller number act on the first controller, number 0. Axis names ignore
  // case, as LeftY shows.
  ASSERT_TRUE(script.Parse("0 padconnect\n"
                           "1 padaxis leftx 1\n"
                           "1 padaxis LeftY -0.5\n"
                           "2 pad a\n"
                           "3 paddown start 1\n"
                           "5 paddisconnect 1\n",
                           "pad.txt"));
  struct Seen {
    int pads;
    glm::vec2 stick;
    bool aDown, aHeld, startHeld, startUp;
  };
  std::vector<Seen> seen;
  for (int64_t f = 0; f < 7; ++f) {
    Input::BeginFrame();
    script.Feed(f, f / 60.0, glm::vec2(1920.0f, 1080.0f));
    seen.push_back({Input::GamepadCount(), Input::GetGamepadStick(GamepadStick::Left),
                    Input::GetGamepadButtonDown(GamepadButton::A), Input::GetGamepadButton(GamepadButton::A),
                    Input::GetGamepadButton(GamepadButton::Start), Input::GetGamepadButtonUp(GamepadButton::Start)});
  }
  EXPECT_EQ(seen[0].pads, 1);
  EXPECT_EQ(seen[0].stick, glm::vec2(0.0f));
  EXPECT_EQ(seen[1].stick, glm::vec2(1.0f, 0.5f));  // y up: pushed up is negative on the device
  // The pad line presses and releases by itself: A is down and held on frame 2 and free on frame
  // 3, whereas paddown leaves Start held until something ends it.
  EXPECT_TRUE(seen[2].aDown && seen[2].aHeld);
  EXPECT_FALSE(seen[3].aHeld);
  EXPECT_EQ(seen[3].pads, 2);  // a second controller, by its first event
  EXPECT_TRUE(seen[4].startHeld);
  // Pulling a controller out lets go of what it held.
  EXPECT_TRUE(seen[5].startUp);
  EXPECT_FALSE(seen[5].startHeld);
  EXPECT_EQ(seen[5].pads, 1);
  // The first controller is still plugged in with its stick pushed, so the shared input state is
  // cleared for whatever runs next.
  Input::Reset();
}

// Each case pairs a bad script with a fragment its error must contain, so rewording a parser
// message means updating this table.
TEST(InputScript, MalformedLinesGiveOneLineNamingFileAndLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"0 down 10 20\nabc down 1 2\n", "line 2"},
      {"-3 down 1 2\n", "frame number"},
      {"0 down 10\n", "down X Y"},
      {"0 down ten 20\n", "numbers"},
      {"0 jump 1 2\n", "unknown event \"jump\""},
      {"0 key hyperspace\n", "unknown key"},
      {"1.5x down 1 2\n", "frame number"},
      {"0 down 1 2 -1\n", "pointer id"},
      {"0\n", "expected an event"},
      {"99999999999 tap 1 2\n", "frame number"},
      {"1e300s tap 1 2\n", "time"},
      {"0 text   \n", "text WORDS"},
      {"0 pad z\n", "unknown controller button"},
      {"0 padaxis leftz 1\n", "unknown controller axis"},
      {"0 padaxis leftx 2\n", "axis value"},
      {"0 padaxis leftx\n", "padaxis AXIS VALUE [PAD]"},
      {"0 paddown a 99\n", "controller number"},
      {"0 padconnect 1 2\n", "padconnect [PAD]"},
  };
  for (const Case& c : cases) {
    // A fresh harness for each case keeps the log to that case's own errors, which the count of
    // exactly one relies on.
    TestHarness h;
    InputScript script;
    EXPECT_FALSE(script.Parse(c.text, "bad.txt")) << c.text;
    EXPECT_EQ(script.EventCount(), 0u);
    EXPECT_EQ(h.log().Count(LogLevel::Error), 1) << c.text;
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "bad.txt")) << c.text;
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, c.expected)) << c.text << " -> " << h.log().Lines().back().text;
  }
  TestHarness h;
  InputScript script;
  EXPECT_FALSE(script.Load(HUSH_FIXTURES_DIR "/platform/no_such_script.txt"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "no_such_script.txt"));
}

// Damages a working script at random and checks that Parse either accepts it silently or refuses
// it with one error.
TEST(InputScript, MangledScriptsNeverCrashAndFailWithOneLine) {
  TestHarness h;
  std::ifstream in(HUSH_FIXTURES_DIR "/render/sandbox_tour.txt");
  std::string seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(seed.empty());
  const char kAlphabet[] = "0123456789 .-sxe#\ndownmoveuptapkeytextpadaxisleft\t\r\xff";
  // The fixed starting value makes every run produce the same texts, so a failure can be repeated.
  // The multiplication wraps, which is well defined for unsigned types, and the shift keeps the
  // high bits because the low bits of such a generator repeat quickly.
  uint64_t state = 12345;
  auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33);
  };
  for (int round = 0; round < 2000; ++round) {
    std::string text = seed;
    int edits = 1 + next() % 8;
    // The empty check comes before the modulo by text.size(), which would otherwise divide by zero
    // once erasing has used up the text.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      size_t at = next() % text.size();
      switch (next() % 3) {
        // The - 1 leaves out the terminating zero of the literal.
        case 0: text[at] = kAlphabet[next() % (sizeof(kAlphabet) - 1)]; break;
        // Removes one to four characters; erase stops at the end of the string, so a cut near the
        // end needs no check.
        case 1: text.erase(at, 1 + next() % 4); break;
        default: text.insert(at, 1, kAlphabet[next() % (sizeof(kAlphabet) - 1)]); break;
      }
    }
    h.log().Clear();
    InputScript script;
    bool ok = script.Parse(text, "mangled.txt");
    EXPECT_EQ(h.log().Count(LogLevel::Error), ok ? 0 : 1) << text;
    // Holds for refused scripts as well, and keeps the last frame at 20736001 or below, well
    // inside an int.
    EXPECT_LE(script.LastFrame(60.0f), 86400 * 240 + 1);
    // Only accepted scripts are played, and for 200 frames at most, because a mangled frame number
    // may lie millions of frames away.
    for (int64_t f = 0; ok && f < 200; ++f) {
      Input::BeginFrame();
      script.Feed(f, f / 60.0, glm::vec2(640.0f, 360.0f));
    }
  }
  Input::Reset();
}

}  // namespace
}  // namespace hush

namespace hush {
namespace {

// What a recording writes comes back as it was: pixels as they stand, frame lengths, key
// codes without a name, pauses; a recording cut inside a line loses only that line.
TEST(InputScript, RecordingLinesReplayExactly) {
  TestHarness h;
  InputScript script;
  std::vector<bool> pauses;
  script.SetPauseHandler([&](bool p) { pauses.push_back(p); });
  ASSERT_TRUE(script.Parse(std::string(InputScript::kRecordingFirstLine) +
                               "\n# stored {}\n"
                               "0 screen 800 600\n"
                               "0 down 201.333328px 99.5px 3\n"
                               "0 dt 0.0203732\n"
                               "1 up 201.333328px 99.5px 3\n"
                               "1 keydown 0x4000003E\n"
                               "1 pause 1\n"
                               "1 dt 0.25\n"
                               "2 hover 5px 6px\n"
                               "2 dt 0.0166666675\n"
                               "2 end\n"
                               "3 down 1 2 4",  // killed while writing this line
                           "cut.rec"));
  // The text has no line break after its last line, so the down at frame 3 is dropped: the last
  // frame stays 2, where the end line stands.
  EXPECT_TRUE(script.GivesFrameTimes());
  EXPECT_EQ(script.EndFrame(), 2);
  EXPECT_EQ(script.LastFrame(60.0f), 2);
  Input::BeginFrame();
  script.Feed(0, 0.0, glm::vec2(1280.0f, 720.0f));
  // The script's own screen line wins over the 1280 x 720 passed to Feed.
  EXPECT_EQ(Screen::width, 800);
  ASSERT_EQ(Input::PointerEvents().size(), 1u);
  // Coordinates marked px skip the canvas scaling, so they must compare exactly equal, not merely
  // close.
  EXPECT_EQ(Input::PointerEvents()[0].position, glm::vec2(201.333328f, 99.5f));
  EXPECT_EQ(Input::PointerEvents()[0].pointerId, 3);
  EXPECT_EQ(script.FrameSeconds(1.0f / 60.0f), 0.0203732f);
  Input::BeginFrame();
  script.Feed(1, 0.02, glm::vec2(800.0f, 600.0f));
  EXPECT_TRUE(Input::GetKeyDown(Key::F5));
  EXPECT_EQ(pauses, std::vector<bool>{true});
  Input::BeginFrame();
  script.Feed(2, 0.27, glm::vec2(800.0f, 600.0f));
  glm::vec2 hover;
  EXPECT_TRUE(Input::HoverPosition(hover) && hover == glm::vec2(5.0f, 6.0f));
  EXPECT_TRUE(script.Finished());
  // A frame without a length of its own keeps the caller's.
  Input::BeginFrame();
  script.Feed(3, 0.3, glm::vec2(800.0f, 600.0f));
  // The argument is the fallback: frame 3 has no dt line, so 0.5 comes back unchanged.
  EXPECT_EQ(script.FrameSeconds(0.5f), 0.5f);
  // The screen line changed these static values, so they are set back by hand.
  Screen::width = 1280;
  Screen::height = 720;
}

TEST(InputScript, KeyNamesAndCodesGoBothWays) {
  for (int code : {int('a'), int('7'), Key::Return, Key::Space, Key::Left, Key::AcBack, Key::F5, Key::KeypadEnter}) {
    // Named keys and those written as hex codes must both survive the round trip, since a
    // recording stores keys as this text.
    EXPECT_EQ(InputScript::KeyCode(InputScript::KeyName(code)), code) << InputScript::KeyName(code);
  }
  EXPECT_EQ(InputScript::KeyName(Key::Return), "return");
  EXPECT_EQ(InputScript::KeyName(Key::F5), "0x4000003E");
  // Zero is the answer for text that gives no key, so a code of zero counts as none.
  EXPECT_EQ(InputScript::KeyCode("0xZZ"), 0);
  EXPECT_EQ(InputScript::KeyCode("0x0"), 0);
}

TEST(InputScript, RefusesRecordingLinesThatDoNotFit) {
  TestHarness h;
  // Among the refusals are a point mixing px with canvas units, and dt and end lines timed in
  // seconds, which a tap may be. No line here ends in a line break, yet each is still parsed,
  // because only a recording drops its unfinished last line.
  const char* bad[] = {"0 down 1px 2", "0 dt 0", "0 dt 2", "1s dt 0.1", "0 pause 2", "0 screen 0 10",
                       "1s end", "0 hover 1"};
  for (const char* line : bad) {
    InputScript script;
    EXPECT_FALSE(script.Parse(line, "bad.rec")) << line;
    EXPECT_EQ(script.EventCount(), 0u) << line;
  }
  // A plain script keeps a last line without a line break.
  InputScript plain;
  ASSERT_TRUE(plain.Parse("0 down 1 2\n3 up 1 2", "plain.txt"));
  EXPECT_EQ(plain.EventCount(), 2u);
}

}  // namespace
}  // namespace hush
