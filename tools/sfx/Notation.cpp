/*
 * Reads the text notation of recipes: note names, written lines and chord symbols. Notes and
 * chords share one reader for the letter and its accidentals, which moves a position forward so
 * the caller can parse the rest. Outputs may be partly filled when a parser returns false, so
 * callers should use them only on success.
 */
#include "tools/sfx/Notation.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace sfx {

namespace {
bool ParsePitchClass(const std::string& text, size_t& pos, int& pc) {
  static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G') return false;
  pc = kLetters[text[pos] - 'A'];
  ++pos;
  while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
    pc += text[pos] == '#' ? 1 : -1;
    ++pos;
  }
  // Folds "Cb" from -1 to 11 and "B#" from 12 to 0. The octave crossing is lost here, so
  // ParseNoteName counts the accidentals again.
  pc = ((pc % 12) + 12) % 12;
  return true;
}
}  // namespace

bool ParseNoteName(const std::string& text, double& midi) {
  size_t pos = 0;
  int pc = 0;
  // Keep the raw accidental offset so "B#3" is C4 and "Cb4" is B3, as a musician reads them.
  if (!ParsePitchClass(text, pos, pc)) return false;
  int accidental = 0;
  for (size_t i = 1; i < pos; ++i) accidental += text[i] == '#' ? 1 : -1;
  static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};
  const int natural = kLetters[text[0] - 'A'];
  if (pos >= text.size()) return false;
  char* end = nullptr;
  const long octave = std::strtol(text.c_str() + pos, &end, 10);
  // Needs a number that reaches the end of the text, so "C" and "C4x" both fail.
  if (end == text.c_str() + pos || *end != '\0' || octave < 0 || octave > 9) return false;
  // "C4" gives 12 * 5 + 0 = 60, and "B#3" gives 12 * 4 + 11 + 1 = 60 as well.
  midi = 12.0 * (octave + 1) + natural + accidental;
  return true;
}

bool ParseLine(const std::string& text, std::vector<WrittenNote>& out, std::string& error) {
  std::istringstream in(text);
  std::string token;
  // Declared outside the loop so a length carries over: "C4:2 E4 r" gives three events of 2 beats.
  double beats = 1.0;
  while (in >> token) {
    if (token == "|") continue;
    const size_t colon = token.find(':');
    const std::string name = token.substr(0, colon);
    if (colon != std::string::npos) {
      char* end = nullptr;
      beats = std::strtod(token.c_str() + colon + 1, &end);
      // An empty length as in "C4:" parses as 0 and is rejected here.
      if (*end != '\0' || beats <= 0.0) {
        error = "bad length in '" + token + "'";
        return false;
      }
    }
    WrittenNote n;
    n.beats = beats;
    if (name == "r") {
      n.rest = true;
    } else if (!ParseNoteName(name, n.midi)) {
      error = "bad note name in '" + token + "'";
      return false;
    }
    out.push_back(n);
  }
  return true;
}

bool ParseChord(const std::string& text, Chord& chord) {
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},   {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},   {"m7b5", {0, 3, 6, 10}},   {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},      {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"aug", {0, 4, 8}},
      {"mmaj7", {0, 3, 7, 11}}, {"9", {0, 4, 7, 10, 14}},  {"m9", {0, 3, 7, 10, 14}},
      {"7sus4", {0, 5, 7, 10}}, {"maj9", {0, 4, 7, 11, 14}}};
  size_t pos = 0;
  if (!ParsePitchClass(text, pos, chord.root)) return false;
  const size_t slash = text.find('/', pos);
  // For "G7/B" the root is 7, the quality "7" and the bass 11. An empty quality is a major triad.
  const std::string quality = text.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
  auto it = kQualities.find(quality);
  if (it == kQualities.end()) return false;
  chord.intervals = it->second;
  chord.bass = chord.root;
  if (slash != std::string::npos) {
    size_t bpos = slash + 1;
    // The bass must be a bare pitch class, so "C/G7" fails.
    if (!ParsePitchClass(text, bpos, chord.bass) || bpos != text.size()) return false;
  }
  return true;
}

}  // namespace sfx
