/*
 * Drives JsonReader with small texts and checks both what it gives back and what it logs, then
 * checks how outside text is quoted for log lines. A table runs each text through Parse and one
 * read: a success must leave the log empty, a failure exactly one error line. A second test goes
 * on using a reader after its first fault, when later reads must neither write nor log. The caller
 * hands in the path of the parent value, so a nested read can name the full place of a fault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/QuoteForLog.h"

using namespace hush;
using Json = JsonReader::Json;

namespace {

// One read of the file {"n": ..., "o": {...}} and what it must give: the value read, or the
// one error line.
struct ReadCase {
  const char* text;
  std::function<bool(JsonReader&, const Json&, std::string&)> read;  // puts what it read in the string
  // A case sets either this or line and leaves the other null; the loop takes a non-null value to
  // mean that the read must succeed.
  const char* value;  // expected value when the read succeeds
  const char* line;   // expected error line when it fails
};

// The odd starting value exposes a read that reports success without writing. The string is filled
// on failure too, but failing cases never compare it.
bool ReadInt(JsonReader& r, const Json& root, std::string& got, int min = INT_MIN, int max = INT_MAX) {
  int v = -12345;
  bool ok = r.Int(root, "", "n", v, min, max);
  got = std::to_string(v);
  return ok;
}

TEST(JsonReader, EachKindReadsOrFailsWithOneLineNamingFileFieldAndWhatWasExpected) {
  const ReadCase cases[] = {
      {R"({"n": 7})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, "7", nullptr},
      {R"({"n": -2147483648})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, "-2147483648", nullptr},
      {R"({"n": 500.0})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, "500", nullptr},
      {R"({"n": 500.5})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, nullptr,
       "f.json: field n: expected a whole number, got 500.5"},
      {R"({"n": "7"})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, nullptr,
       "f.json: field n: expected a whole number, got a string"},
      {R"({"m": 7})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, nullptr,
       "f.json: field n: expected a whole number, got nothing"},
      {R"({"n": 2147483648})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, nullptr,
       "f.json: field n: expected a whole number from -2147483648 to 2147483647, got 2147483648"},
      {R"({"n": 18446744073709551615})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, nullptr,
       "f.json: field n: expected a whole number from -2147483648 to 2147483647, got 18446744073709551615"},
      {R"({"n": -9223372036854775809})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, nullptr,
       "expected a whole number from -2147483648 to 2147483647"},
      {R"({"n": 1e300})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s); }, nullptr,
       "expected a whole number from -2147483648 to 2147483647"},
      {R"({"n": -1})", [](auto& r, auto& j, auto& s) { return ReadInt(r, j, s, 0, 9); }, nullptr,
       "f.json: field n: expected a whole number from 0 to 9, got -1"},
      {R"({"n": 2.5})",
       [](auto& r, auto& j, auto& s) {
         float f = 0;
         bool ok = r.Float(j, "", "n", f);
         // std::to_string prints six decimals, hence 2.500000 as the expected value.
         s = std::to_string(f);
         return ok;
       },
       "2.500000", nullptr},
      {R"({"n": 1e300})",
       [](auto& r, auto& j, auto&) {
         // 1e300 is finite as a double but far above the largest float, about 3.4e38, so it has to
         // be refused and not turned into infinity.
         float f = 0;
         return r.Float(j, "", "n", f);
       },
       nullptr, "f.json: field n: expected a finite number, got 1e+300"},
      {R"({"n": 1})",
       [](auto& r, auto& j, auto&) {
         // Optional does not excuse a wrong kind: a number that is present is a fault and is not
         // taken as true.
         bool b = false;
         return r.OptionalBool(j, "", "n", b);
       },
       nullptr, "f.json: field n: expected true or false, got 1"},
      {R"({"o": {"deep": [1, {"s": 5}]}})",
       [](auto& r, auto& j, auto&) {
         // The pointers are used unchecked because this text holds both "o" and "deep". Item adds
         // the index to the path, giving o.deep[1], and the failing read adds .s to that.
         const Json* deep = r.Array(*r.Object(j, "", "o"), "o", "deep");
         std::string s;
         return r.String((*deep)[1], JsonReader::Item("o.deep", 1), "s", s);
       },
       nullptr, "f.json: field o.deep[1].s: expected a string, got 5"},
      {R"({"o": {"s": ""}})",
       [](auto& r, auto& j, auto&) {
         std::string s;
         // The last argument, false, refuses an empty string, which is otherwise the right kind of
         // value.
         return r.String(j["o"], "o", "s", s, false);
       },
       nullptr, "f.json: field o.s: expected a non-empty string"},
      {R"({"o": []})",
       [](auto& r, auto& j, auto&) { return r.OptionalObject(j, "", "o") != nullptr; },
       nullptr, "f.json: field o: expected an object, got an array"},
      {R"({"n": 1})",
       [](auto& r, auto& j, auto& s) {
         // A missing optional array comes back as an empty array and not as nullptr, so a caller
         // can loop over it and keep nullptr for a fault.
         const Json* list = r.OptionalArray(j, "", "list");
         s = list ? std::to_string(list->size()) : "null";
         return list != nullptr;
       },
       "0", nullptr},
      {R"({"n": null})",
       [](auto& r, auto& j, auto&) { return r.Array(j, "", "n") != nullptr; },
       nullptr, "f.json: field n: expected an array, got null"},
      // A key from the file that is not a plain name is quoted, control bytes escaped.
      {"{\"o\": {\"odd key\\u0007\": true}}",
       [](auto& r, auto& j, auto&) {
         int v;
         // The JSON escape in the text decodes to byte 7, which is what \a is in C++, so the key
         // is found and the complaint is about its value.
         return r.Int(j["o"], "o", "odd key\a", v);
       },
       nullptr, "f.json: field o.\"odd key\\x07\": expected a whole number, got true"},
      {"[1]", [](auto&, auto&, auto&) { return true; }, nullptr,
       "f.json: field (top level): expected an object, got an array"},
      // Where the text stops making sense, as an editor counts lines and columns.
      {"{\"n\": ", [](auto&, auto&, auto&) { return true; }, nullptr, "f.json: not valid JSON (at the end)"},
      {"{\n  \"a\": 1,\n  \"b\": tru\n}", [](auto&, auto&, auto&) { return true; }, nullptr,
       "f.json: not valid JSON (line 3, column 11)"},
      {"{\"a\": 1}}", [](auto&, auto&, auto&) { return true; }, nullptr, "f.json: not valid JSON (line 1, column 9)"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh capture for each case, so the line counts below start from zero.
    LogCapture log;
    JsonReader reader("f.json");
    Json root;
    std::string got;
    // The cases with broken text or a top level that is no object must fail in Parse. Their read
    // just returns true, so if Parse let such a text through, ok would be true and the case would
    // fail.
    const bool ok = reader.Parse(c.text, root) && c.read(reader, root, got);
    if (c.value) {
      EXPECT_TRUE(ok);
      EXPECT_EQ(got, c.value);
      EXPECT_TRUE(log.Lines().empty());
      EXPECT_FALSE(reader.failed());
    } else {
      EXPECT_FALSE(ok);
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
      // A search and not a comparison, because some cases give only a part of the line.
      EXPECT_NE(log.Lines()[0].text.find(c.line), std::string::npos) << log.Lines()[0].text;
      EXPECT_EQ(reader.error(), log.Lines()[0].text);
    }
  }
}

// Loaders chain their reads: after the first fault nothing more is logged or written.
TEST(JsonReader, AfterTheFirstFaultReadsFailQuietlyAndLeaveTheirOutput) {
  LogCapture log;
  JsonReader reader("f.json");
  Json root;
  ASSERT_TRUE(reader.Parse(R"({"a": "x", "b": 3, "c": "secret-value"})", root));
  int a = 0, b = 0;
  EXPECT_FALSE(reader.Int(root, "", "a", a));
  // The value of b is a valid int; this fails only because the read of a has already put the
  // reader in its failed state.
  EXPECT_FALSE(reader.Int(root, "", "b", b));
  int c = 0;
  EXPECT_FALSE(reader.Int(root, "", "c", c));
  EXPECT_EQ(b, 0) << "a read after a fault writes nothing";
  // Reads that return a pointer show the same quiet failure as nullptr.
  EXPECT_EQ(reader.Array(root, "", "b"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("field a"), std::string::npos);

  // A string's text never reaches a line: some files hold account keys.
  JsonReader second("f.json");
  // A new reader is needed, since the first has already failed and would give no message for c.
  // The parsed root can be shared between readers.
  EXPECT_FALSE(second.Int(root, "", "c", c));
  EXPECT_EQ(second.error().find("secret"), std::string::npos) << second.error();

  // A caller that words its own line keeps the log clean.
  log.Clear();
  JsonReader kept("f.json", JsonReader::Report::Keep);
  EXPECT_FALSE(kept.Int(root, "", "a", a));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(kept.error(), "f.json: field a: expected a whole number, got a string");
}

// Texts with control bytes are built with an explicit length, because a plain literal would end at
// its first zero byte: the 8 bytes of the nul case would shrink to 3. In the broken UTF-8 case, c3
// lacks its continuation byte, ff occurs in no UTF-8 text, and ed a0 80 encodes a surrogate.
TEST(QuoteForLog, OutsideTextIsQuotedEscapedAndCapped) {
  const struct {
    std::string text;
    // Counts bytes of the input, before escaping. With a cap of 3, the 4-byte text keeps a, b and
    // c3, although c3 alone prints as four characters. The size added after a cut is that of the
    // whole text.
    size_t cap;
    std::string quoted;
  } cases[] = {
      {"plain", 80, "\"plain\""},
      {"a\"b\\c", 80, "\"a\\\"b\\\\c\""},
      {std::string("\x01\x1b[2J\n\t\x7f", 8), 80, "\"\\x01\\x1b[2J\\n\\t\\x7f\""},
      {std::string("nul\0byte", 8), 80, "\"nul\\x00byte\""},
      {"caf\xc3\xa9 \xf0\x9f\x90\xa6", 80, "\"caf\xc3\xa9 \xf0\x9f\x90\xa6\""},  // well-formed UTF-8 stays
      {"\xc3(\xff\xed\xa0\x80", 80, "\"\\xc3(\\xff\\xed\\xa0\\x80\""},         // broken UTF-8 does not
      {std::string(200, 'x'), 5, "\"xxxxx\"... (200 bytes)"},
      {"ab\xc3\xa9", 3, "\"ab\\xc3\"... (4 bytes)"},  // a character cut by the cap is escaped
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteForLog(c.text, c.cap), c.quoted) << c.text;
}

}  // namespace
