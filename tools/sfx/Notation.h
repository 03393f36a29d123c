#pragma once
#include <string>
#include <vector>

namespace sfx {

/// One event of a written line: a pitch (or a rest) and a length in beats.
struct WrittenNote {
  bool rest = false;
  double midi = 60.0;
  double beats = 1.0;
};

/// Parses a note name such as "C4", "F#3", "Bb5" into a MIDI number. False when malformed.
bool ParseNoteName(const std::string& text, double& midi);

/// Parses a written line: space-separated "Name:beats" tokens, "r:beats" rests, "|" bar lines
/// (ignored). A token without ":beats" keeps the previous length. False with a message on error.
bool ParseLine(const std::string& text, std::vector<WrittenNote>& out, std::string& error);

/// Chord tones as semitones above the root, read from a symbol such as "Am", "F#m7", "Bbmaj7",
/// "Edim", "G7/B" (the part after '/' is the bass note). False when malformed.
struct Chord {
  int root = 0;                // pitch class, C = 0
  int bass = 0;                // pitch class of the lowest note
  std::vector<int> intervals;  // from the root, ascending
};
bool ParseChord(const std::string& text, Chord& chord);

}  // namespace sfx
