/*
 * Turns a JSON song recipe into a loop of samples, plus an optional second stem to play over it.
 * RenderSong has BuildSong lay out tempo, scale and chords; PartNotes then writes the pitched
 * parts as notes in beats, while drum patterns are read directly in the render loop. Each part
 * gets its own track, which is echoed, panned and added to a StereoBus along with a reverb send.
 * FinishBus, level scaling and the seam test follow in that order. Random draws come from seeded
 * generators in sequence, so reordering parts or draws changes the result.
 */
#include "tools/sfx/SongRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "tools/sfx/Master.h"
#include "tools/sfx/Notation.h"
#include "tools/sfx/RecipeFields.h"
#include "tools/sfx/Voice.h"

namespace sfx {

namespace {

// Music sits a few dB under the effects so clicks and pick-ups read over it.
constexpr double kMusicLoudnessDb = -21.0;
constexpr double kMusicCeilingDb = -1.0;
// Given in seconds rather than beats, so the looseness of the playing is the same at any tempo.
constexpr double kTimingJitterSeconds = 0.006;
constexpr double kVelocityJitter = 0.08;
constexpr double kDefaultReverbSend = 0.25;
// Long enough that a level rarely hears the loop come round twice, short enough to stay light.
constexpr double kMinLoopSeconds = 60.0;
constexpr double kMaxLoopSeconds = 90.0;

using json = nlohmann::json;

// A value of the wrong type yields the fallback just as a missing one does, without an error.
// Callers that must insist on a string test for it themselves.
std::string Str(const json& j, const char* key, const std::string& fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// BuildSong appends these in time order, each starting where the one before it ends. ChordAt
// depends on that, because it compares a beat only with the end of a span.
struct ChordSpan {
  double startBeat;
  double beats;
  Chord chord;
};

struct Song {
  double bpm = 90.0;
  int beatsPerBar = 4;
  int bars = 0;
  int keyPc = 0;
  std::vector<int> scale;  // pitch classes
  double swing = 0.0;
  std::vector<ChordSpan> chords;
  double SecondsPerBeat() const { return 60.0 / bpm; }
  double TotalBeats() const { return static_cast<double>(bars) * beatsPerBar; }
  // Returns the first span that ends after the beat. The small tolerance gives a beat that
  // rounding left just under a boundary to the next chord, so 3.9999999999 counts as 4. A beat
  // past the end gets the last chord, so the list must not be empty.
  const ChordSpan& ChordAt(double beat) const {
    for (const ChordSpan& c : chords) {
      if (beat < c.startBeat + c.beats - 1e-9) return c;
    }
    return chords.back();
  }
  // Beat position to seconds, with swing pushing every off-beat eighth late.
  double BeatToSeconds(double beat) const {
    // Counts in eighths: beat 1.5 is eighth 3, which is odd and whole, so swing 0.2 moves it to
    // beat 1.6, or about 1.067 s at 90 bpm. Beat 1.25 is eighth 2.5 and stays put, so sixteenths
    // between the eighths do not swing.
    const double eighth = beat * 2.0;
    const double frac = eighth - std::floor(eighth);
    const bool offbeat = static_cast<int64_t>(std::floor(eighth + 1e-9)) % 2 == 1 && frac < 1e-6;
    return (beat + (offbeat ? swing * 0.5 : 0.0)) * SecondsPerBeat();
  }
};

bool ScaleOf(const std::string& name, std::vector<int>& steps) {
  static const std::map<std::string, std::vector<int>> kScales = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},         {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"harmonicMinor", {0, 2, 3, 5, 7, 8, 11}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}},
      {"phrygian", {0, 1, 3, 5, 7, 8, 10}},      {"lydian", {0, 2, 4, 6, 7, 9, 11}},
      {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},    {"pentatonicMinor", {0, 3, 5, 7, 10}},
      {"pentatonicMajor", {0, 2, 4, 7, 9}}};
  auto it = kScales.find(name);
  if (it == kScales.end()) return false;
  // The steps count semitones from the key note, not from C. ScalePitches subtracts keyPc before
  // it looks a pitch up here.
  steps = it->second;
  return true;
}

// Every MIDI pitch of the song's scale from 24 to 108, ascending.
std::vector<int> ScalePitches(const Song& song) {
  std::vector<int> out;
  for (int m = 24; m <= 108; ++m) {
    const int pc = ((m - song.keyPc) % 12 + 12) % 12;
    if (std::find(song.scale.begin(), song.scale.end(), pc) != song.scale.end()) out.push_back(m);
  }
  return out;
}

// Chord tones placed in the octave band around centre, ascending (a compact voicing that moves
// little from chord to chord because every chord gathers around the same centre).
std::vector<int> Voicing(const Chord& c, int centre) {
  // The band runs from centre - 6 up to but not including centre + 6, twelve semitones, so each
  // pitch class has exactly one place in it. Around 60, Am (root 9, intervals 0, 3, 7) gives 57,
  // 60 and 64, which is an inversion rather than a stack on the root.
  std::vector<int> notes;
  for (int iv : c.intervals) {
    int m = c.root + iv;
    while (m < centre - 6) m += 12;
    while (m >= centre + 6) m -= 12;
    notes.push_back(m);
  }
  std::sort(notes.begin(), notes.end());
  // Intervals an octave apart fold onto the same pitch. Dropping the duplicate stops that tone
  // from sounding twice as strong, but it also means a voicing can have fewer notes than the chord
  // has intervals.
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

// Searches an octave either way, which is enough to meet each chord tone. The strict comparison
// keeps the first of two equally near pitches: around 62 in C major, 60 and 64 are both two away,
// and 60 wins because the root comes first in the intervals.
int NearestChordTone(const Chord& c, int around) {
  int best = around, bestDist = 100;
  for (int iv : c.intervals) {
    const int pc = (c.root + iv) % 12;
    for (int m = around - 12; m <= around + 12; ++m) {
      if (((m % 12) + 12) % 12 != pc) continue;
      const int d = std::abs(m - around);
      if (d < bestDist) bestDist = d, best = m;
    }
  }
  return best;
}

// A note scheduled in beats, before humanising and conversion to seconds.
struct BeatNote {
  double beat;
  double beats;
  double midi;
  double velocity;
};

// Writes a melody from motifs: each phrase letter of the form ("AABA") gets its own rhythm and
// contour, and a repeated letter re-sings the same shape over the new chords, so the line is
// recognisable but follows the harmony. Strong beats land on chord tones.
std::vector<BeatNote> GenerateMelody(const Song& song, const json& gen) {
  // The melody has a generator of its own, seeded from its own settings, so changes to other parts
  // or to the song's seed leave the tune as it was.
  Rng rng(static_cast<uint64_t>(Num(gen, "seed", 1)));
  const int phraseBars = static_cast<int>(Num(gen, "phraseBars", 2));
  const double step = Num(gen, "step", 0.5);
  const double density = Num(gen, "density", 0.5);
  const std::string form = Str(gen, "form", "AABA");
  const int centre = 12 * (static_cast<int>(Num(gen, "octave", 5)) + 1) + song.keyPc;
  const int range = static_cast<int>(Num(gen, "range", 8));
  const std::vector<int> pitches = ScalePitches(song);
  const int stepsPerPhrase = static_cast<int>(phraseBars * song.beatsPerBar / step);

  struct Motif {
    std::vector<int> onsets;
    std::vector<int> moves;
  };
  std::map<char, Motif> motifs;
  for (char letter : form) {
    // A letter draws its motif once, where it first appears in the form. The draws follow that
    // order, so "AABA" and "BBAB" give the first letter the same rhythm and contour.
    if (motifs.count(letter)) continue;
    Motif m;
    // The last two steps of a phrase do not start a note, which leaves room to breathe before the
    // next phrase.
    for (int s = 0; s < stepsPerPhrase - 2; ++s) {
      const double beatInBar = std::fmod(s * step, song.beatsPerBar);
      // Strong means a whole beat with an even index, so beats 0 and 2 of a 4/4 bar. At the
      // default density of 0.5 such a step gets a note with probability 0.8, and the others with
      // 0.4. Step 0 gets one without a draw, so a motif is not empty.
      const bool strong = std::fabs(beatInBar - std::round(beatInBar)) < 1e-9 &&
                          static_cast<int>(beatInBar) % 2 == 0;
      if (s == 0 || rng.Uniform() < (strong ? density + 0.3 : density * 0.8)) m.onsets.push_back(s);
    }
    int dir = rng.Uniform() < 0.5 ? 1 : -1;
    for (size_t i = 0; i < m.onsets.size(); ++i) {
      // The line tends to keep its direction, turning with probability 0.3, and moves mostly by
      // one scale step, otherwise by two. Moves are counted in scale steps, not semitones, which
      // is what lets one motif fit different chords.
      if (rng.Uniform() < 0.3) dir = -dir;
      const int size = rng.Uniform() < 0.7 ? 1 : 2;
      m.moves.push_back(i == 0 ? 0 : dir * size);
    }
    motifs[letter] = m;
  }

  std::vector<BeatNote> out;
  int current = NearestChordTone(song.chords.front().chord, centre);
  const double phraseBeats = phraseBars * song.beatsPerBar;
  // Only whole phrases are written. With two-bar phrases, 17 bars hold 8 phrases and the last bar
  // stays silent.
  const int phrases = static_cast<int>(song.TotalBeats() / phraseBeats);
  for (int p = 0; p < phrases; ++p) {
    const Motif& m = motifs[form[static_cast<size_t>(p) % form.size()]];
    // True for the last phrase of each pass through the form: with "AABA" that is phrases 3, 7, 11
    // and so on, counted from 0.
    const bool cadence = (p + 1) % static_cast<int>(form.size()) == 0;
    for (size_t i = 0; i < m.onsets.size(); ++i) {
      const double beat = p * phraseBeats + m.onsets[i] * step;
      // A note lasts until the next onset. The last one of a phrase stops a beat before the phrase
      // ends: in a default phrase of 8 beats, an onset at 6.5 sounds until 7.
      const double next = i + 1 < m.onsets.size() ? p * phraseBeats + m.onsets[i + 1] * step
                                                  : (p + 1) * phraseBeats - 1.0;
      // The current pitch may be a chord tone outside the scale, and then this finds the next
      // scale pitch above it. The clamps keep the index inside the list at both ends.
      auto idx = std::lower_bound(pitches.begin(), pitches.end(), current) - pitches.begin();
      int move = m.moves[i];
      int target = pitches[static_cast<size_t>(
          std::clamp<long>(idx + move, 0, static_cast<long>(pitches.size()) - 1))];
      // A move that leaves the range is taken in the opposite direction instead. With centre 72
      // and range 8 the line turns back beyond 64 or 80. The limit is a soft one, since the chord
      // snap below can still carry a note slightly past it.
      if (target > centre + range || target < centre - range) {
        target = pitches[static_cast<size_t>(
            std::clamp<long>(idx - move, 0, static_cast<long>(pitches.size()) - 1))];
      }
      const double beatInBar = std::fmod(beat, song.beatsPerBar);
      const bool strong = std::fabs(beatInBar - std::round(beatInBar)) < 1e-9 &&
                          static_cast<int>(beatInBar) % 2 == 0;
      const Chord& chord = song.ChordAt(beat).chord;
      if (strong) target = NearestChordTone(chord, target);
      const bool last = i + 1 == m.onsets.size();
      if (last && cadence) {
        // Phrase ends rest on the chord root so the form closes before the loop comes round.
        int root = chord.root;
        while (root < target - 6) root += 12;
        while (root > target + 6) root -= 12;
        target = root;
      }
      // The next move starts from the pitch really sung, after any snap to the chord, so repeats
      // of a motif drift with the harmony instead of copying the same pitches.
      current = target;
      // The cap of two beats turns a long gap between onsets into a shorter note followed by
      // silence.
      out.push_back(
          {beat, std::min(next - beat, 2.0), static_cast<double>(target), strong ? 1.0 : 0.8});
    }
  }
  return out;
}

// Bar ranges [from, to) in which a part rests: drop-outs, so a loop breathes and builds.
bool ReadMutes(const json& part, const Song& song, std::vector<std::pair<double, double>>& mutes,
               std::string& error) {
  auto it = part.find("mute");
  if (it == part.end()) return true;
  if (!it->is_array()) {
    error = "mute: expected an array of [fromBar, toBar] pairs";
    return false;
  }
  for (const auto& range : *it) {
    if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number()) {
      error = "mute: expected an array of [fromBar, toBar] pairs";
      return false;
    }
    // Bars are counted from 0 and may be fractional. In 4/4, [4, 6] becomes beats 16 to 24, so a
    // note on beat 24 plays again.
    mutes.push_back(
        {range[0].get<double>() * song.beatsPerBar, range[1].get<double>() * song.beatsPerBar});
  }
  return true;
}

// The start is included and the end is not. The tolerance on both sides makes a beat with a
// rounding error fall on the same side as the exact one.
bool InAny(const std::vector<std::pair<double, double>>& ranges, double beat) {
  for (const auto& [from, to] : ranges) {
    if (beat >= from - 1e-9 && beat < to - 1e-9) return true;
  }
  return false;
}

// One voice of a drum sound, played at a fixed pitch. The gate is in seconds, unlike the lengths
// of pitched notes, so drums do not stretch with the tempo.
struct DrumLayer {
  VoiceParams voice;
  double hz;
  double gate;
};

// The keys of this map decide which fields of a drum part are read as patterns. A new drum also
// has to be added to both field lists in RenderSong, the one for parts and the one for fills,
// before a recipe can use it.
std::map<std::string, std::vector<DrumLayer>> DrumKit() {
  std::map<std::string, std::vector<DrumLayer>> kit;
  VoiceParams kick;
  kick.wave = "sine";
  kick.attack = 0.002, kick.decay = 0.18, kick.sustain = 0.0, kick.release = 0.05;
  kick.pitchEnd = 0.4, kick.sweepSeconds = 0.08;
  kit["kick"] = {{kick, 110.0, 0.12}};
  // Voices copied from another keep what they do not override: the snare's tone and the tom take
  // the kick's sweep time, and the shaker and brush take the hat's zero sustain. Changing the kick
  // or the hat therefore changes those drums too.
  VoiceParams snareTone = kick;
  snareTone.wave = "triangle", snareTone.pitchEnd = 0.8, snareTone.decay = 0.08,
  snareTone.gain = 0.5;
  VoiceParams snareNoise;
  snareNoise.wave = "noise", snareNoise.filter = "bp", snareNoise.cutoff = 2200,
  snareNoise.resonance = 0.8;
  snareNoise.attack = 0.001, snareNoise.decay = 0.14, snareNoise.sustain = 0.0,
  snareNoise.release = 0.05;
  snareNoise.gain = 0.7;
  kit["snare"] = {{snareTone, 190.0, 0.05}, {snareNoise, 1.0, 0.08}};
  VoiceParams hat;
  hat.wave = "noise", hat.filter = "hp", hat.cutoff = 7000, hat.attack = 0.001, hat.decay = 0.04;
  hat.sustain = 0.0, hat.release = 0.02, hat.gain = 0.35;
  kit["hat"] = {{hat, 1.0, 0.02}};
  VoiceParams shaker = hat;
  shaker.filter = "bp", shaker.cutoff = 6000, shaker.resonance = 1.2, shaker.attack = 0.015,
  shaker.decay = 0.05;
  shaker.gain = 0.3;
  kit["shaker"] = {{shaker, 1.0, 0.03}};
  VoiceParams rim;
  rim.wave = "noise", rim.filter = "bp", rim.cutoff = 1700, rim.resonance = 4.0,
  rim.attack = 0.0005;
  rim.decay = 0.03, rim.sustain = 0.0, rim.release = 0.02, rim.gain = 0.8;
  VoiceParams rimTone = rim;
  rimTone.wave = "sine", rimTone.filter = "none", rimTone.gain = 0.4;
  kit["rim"] = {{rim, 1.0, 0.01}, {rimTone, 820.0, 0.01}};
  VoiceParams brush = hat;
  brush.filter = "bp", brush.cutoff = 3500, brush.resonance = 0.5, brush.attack = 0.03,
  brush.decay = 0.12;
  brush.release = 0.08, brush.gain = 0.3;
  kit["brush"] = {{brush, 1.0, 0.06}};
  VoiceParams tom = kick;
  tom.pitchEnd = 0.7, tom.decay = 0.25, tom.gain = 0.7;
  kit["tom"] = {{tom, 150.0, 0.1}};
  return kit;
}

// Runs a stateful effect over the loop twice and keeps the second pass, so the effect's state
// at the loop start equals its state at the loop end: no seam.
template <class Fn>
Buffer Looped(const Buffer& in, Fn&& process) {
  // The second pass overwrites the first, which only serves to bring the effect into its running
  // state. The callable must keep that state between passes, and its owner should start it fresh
  // for each buffer.
  Buffer out(in.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < in.size(); ++i) out[i] = process(in[i]);
  }
  return out;
}

bool BuildSong(const json& r, Song& song, std::string& error) {
  song.bpm = Num(r, "bpm", 90.0);
  song.beatsPerBar = static_cast<int>(Num(r, "beatsPerBar", 4));
  song.swing = Num(r, "swing", 0.0);
  // The tempo is a divisor in SecondsPerBeat, and the check also keeps the length of the buffers
  // within reason.
  if (song.bpm < 30.0 || song.bpm > 240.0) {
    error = "field 'bpm': expected 30 to 240";
    return false;
  }
  // The key is read as a chord symbol, but only its root is used. "Am" is accepted and means the
  // same as "A"; a minor song has to say so in 'scale'.
  Chord key;
  if (!ParseChord(Str(r, "key", "C"), key)) {
    error = "field 'key': expected a note name such as \"A\" or \"F#\"";
    return false;
  }
  song.keyPc = key.root;
  if (!ScaleOf(Str(r, "scale", "major"), song.scale)) {
    error = "field 'scale': unknown scale";
    return false;
  }
  if (!r.contains("chords") || !r["chords"].is_array() || r["chords"].empty()) {
    error = "field 'chords': expected an array of bars";
    return false;
  }
  const int repeat = static_cast<int>(Num(r, "repeat", 1));
  double beat = 0.0;
  for (int rep = 0; rep < repeat; ++rep) {
    for (const auto& bar : r["chords"]) {
      if (!bar.is_string()) {
        error = "field 'chords': expected strings";
        return false;
      }
      std::istringstream in(bar.get<std::string>());
      std::vector<Chord> inBar;
      std::string sym;
      while (in >> sym) {
        Chord c;
        if (!ParseChord(sym, c)) {
          error = "field 'chords': bad chord '" + sym + "'";
          return false;
        }
        inBar.push_back(c);
      }
      if (inBar.empty()) {
        error = "field 'chords': empty bar";
        return false;
      }
      // Chords share their bar equally: "Am F" in 4/4 gives two beats each, and three chords give
      // 1.333. Such fractions add up with small rounding errors, hence the tolerances wherever
      // beats are compared.
      const double each = static_cast<double>(song.beatsPerBar) / inBar.size();
      for (const Chord& c : inBar) {
        song.chords.push_back({beat, each, c});
        beat += each;
      }
      // Repeats are written out in full, so 8 bars with repeat 3 count as 24 here, and the bar
      // numbers in 'from', 'to' and 'mute' refer to those 24.
      ++song.bars;
    }
  }
  return true;
}

// Collects the notes of one part, in beats.
bool PartNotes(const Song& song, const json& part, std::vector<BeatNote>& notes,
               std::string& error) {
  // Notes are written for the whole song regardless of 'from', 'to' and 'mute', which RenderSong
  // applies later. An arpeggio or a bass rhythm therefore resumes after a drop-out where it would
  // have been, instead of starting over.
  const std::string type = Str(part, "type", "");
  const int octave = static_cast<int>(Num(part, "octave", 4));
  const int centre = 12 * (octave + 1) + song.keyPc;
  if (type == "pad") {
    for (const ChordSpan& c : song.chords) {
      for (int m : Voicing(c.chord, centre))
        notes.push_back({c.startBeat, c.beats, static_cast<double>(m), 1.0});
    }
  } else if (type == "arp") {
    const double step = Num(part, "step", 0.5);
    const double gate = Num(part, "gate", 0.9);
    std::vector<int> pattern;
    if (part.contains("pattern") && part["pattern"].is_array()) {
      for (const auto& p : part["pattern"]) pattern.push_back(p.is_number() ? p.get<int>() : 0);
    }
    if (pattern.empty()) pattern = {0, 1, 2, 1};
    // Counts steps across the whole song, not per bar, so a pattern whose length does not divide
    // the bar shifts against it. A rest still advances the count, because the loop header
    // increments it.
    int i = 0;
    for (double b = 0.0; b < song.TotalBeats() - 1e-9; b += step, ++i) {
      const ChordSpan& c = song.ChordAt(b);
      const std::vector<int> v = Voicing(c.chord, centre);
      const int k = pattern[static_cast<size_t>(i) % pattern.size()];
      if (k < 0) continue;  // rest in the pattern
      const int n = static_cast<int>(v.size());
      // Indices beyond the voicing climb by octaves: with three notes, 4 is the second note an
      // octave up. The first step of a bar is played at full velocity and the others at 0.8.
      const int m = v[static_cast<size_t>(k % n)] + 12 * (k / n);
      const double inBar = std::fmod(b, song.beatsPerBar);
      notes.push_back({b, step * gate, static_cast<double>(m), inBar < 1e-9 ? 1.0 : 0.8});
    }
  } else if (type == "bass") {
    const double step = Num(part, "step", 0.5);
    const std::string rhythm = Str(part, "rhythm", "x.......");
    const int stepsPerBar = static_cast<int>(std::round(song.beatsPerBar / step));
    for (int bar = 0; bar < song.bars; ++bar) {
      for (int s = 0; s < stepsPerBar; ++s) {
        // The rhythm string runs on across bar lines and wraps at its own end, so with 8 steps to
        // a bar a 16-character string makes a two-bar figure.
        const char ch = rhythm[static_cast<size_t>((bar * stepsPerBar + s)) % rhythm.size()];
        if (ch == '.' || ch == '-') continue;
        const double b = bar * song.beatsPerBar + s * step;
        // Each '-' lengthens the note before it, but only within the bar. At step 0.5, "x--" has
        // length 3 and sounds for 3 * 0.5 * 0.85 = 1.275 beats.
        int len = 1;
        while (s + len < stepsPerBar &&
               rhythm[static_cast<size_t>((bar * stepsPerBar + s + len)) % rhythm.size()] == '-')
          ++len;
        const ChordSpan& c = song.ChordAt(b);
        // The default is the chord's lowest note, so "G7/B" puts B in the bass, while '5' counts
        // from the root.
        int pc = c.chord.bass;
        if (ch == '5') pc = c.chord.root + 7;
        if (ch == '3') pc = c.chord.root + c.chord.intervals[1];
        // Folds the pitch into the octave that starts at C, whatever the key. At octave 2 an E is
        // 40, and the fifth of F# (6 + 7 = 13) becomes the C# below the root, not above it. Only
        // 'o' leaves that octave.
        int m = 12 * (octave + 1) + ((pc % 12) + 12) % 12;
        if (ch == 'o') m += 12;
        notes.push_back({b, len * step * 0.85, static_cast<double>(m), ch == 'X' ? 1.0 : 0.85});
      }
    }
  } else if (type == "melody") {
    // A 'generate' block takes precedence, and a 'line' beside it is not read.
    if (part.contains("generate")) {
      notes = GenerateMelody(song, part["generate"]);
    } else {
      std::vector<WrittenNote> line;
      if (!part.contains("line") || !part["line"].is_string() ||
          !ParseLine(part["line"].get<std::string>(), line, error)) {
        if (error.empty()) error = "expected 'line' (a written melody) or 'generate'";
        return false;
      }
      const double legato = Num(part, "legato", 0.92);
      double b = Num(part, "startBeat", 0.0);
      double lineBeats = 0.0;
      for (const WrittenNote& w : line) lineBeats += w.beats;
      // A short line repeats until the song ends, so a four-bar tune can carry sixteen bars.
      for (double origin = b; origin < song.TotalBeats() - 1e-9; origin += lineBeats) {
        double t = origin;
        for (const WrittenNote& w : line) {
          // The note sounds a little shorter than written, while t advances by the full length.
          // The gap separates repeated pitches without shifting what follows.
          if (!w.rest) notes.push_back({t, w.beats * legato, w.midi, 1.0});
          t += w.beats;
        }
        if (!part.value("loop", true)) break;
      }
    }
  } else if (type != "drums") {
    error = "unknown part type '" + type + "' (pad, arp, bass, melody, drums)";
    return false;
  }
  return true;
}

// The two ears of a loop being rendered, and the mono send into its reverb.
struct StereoBus {
  explicit StereoBus(size_t length) : left(length, 0.0f), right(length, 0.0f), send(length, 0.0f) {}
  Buffer left, right, send;
};

// Where a part sits when its recipe does not say: the low end and the drums in the middle, the
// accompaniment and the tunes to alternate sides, so two arpeggios never sit on each other.
double DefaultPan(const std::string& type, int& arps, int& melodies) {
  // The counters advance as each part is placed, so the first arpeggio goes left, the second
  // right, the third left again.
  if (type == "arp") return (arps++ % 2 == 0) ? -0.35 : 0.35;
  if (type == "melody") return (melodies++ % 2 == 0) ? 0.15 : -0.25;
  return 0.0;
}

// Adds the reverb (two tails a few samples apart, one per ear) and removes DC; both stateful,
// so they run looped.
void FinishBus(StereoBus& bus, const json& rv) {
  const double room = Num(rv, "room", 0.6), damp = Num(rv, "damp", 0.5);
  const float wetGain = static_cast<float>(Num(rv, "mix", 1.0));
  constexpr int kRightEarSpread = 23;
  // Both rooms hear the same mono send and differ only in the spread, which makes the two tails
  // unlike enough to sound wide. The wet buffers are complete before anything is added to the
  // ears.
  Reverb leftRoom(room, damp), rightRoom(room, damp, kRightEarSpread);
  const Buffer wetLeft = Looped(bus.send, [&](float x) { return leftRoom.Process(x); });
  const Buffer wetRight = Looped(bus.send, [&](float x) { return rightRoom.Process(x); });
  for (size_t i = 0; i < bus.left.size(); ++i) {
    bus.left[i] += wetLeft[i] * wetGain;
    bus.right[i] += wetRight[i] * wetGain;
  }
  // This is the coefficient of a one-pole high-pass at 25 Hz, a value just under 1. A constant
  // input makes x - prevIn zero, and the remaining output decays away. It runs after the reverb is
  // mixed in, so an offset in the tails goes too.
  const double dcR = std::exp(-2.0 * kPi * 25.0 / kSampleRate);
  for (Buffer* ear : {&bus.left, &bus.right}) {
    // Declared inside the loop so that the right ear does not start from the left ear's state.
    double prevIn = 0.0, prevOut = 0.0;
    *ear = Looped(*ear, [&](float x) {
      const double y = x - prevIn + dcR * prevOut;
      prevIn = x;
      prevOut = y;
      return static_cast<float>(y);
    });
  }
}

// Seamless means the step from the last sample to the first is an ordinary one, in each ear.
bool SeamlessOrSay(const StereoBus& bus, std::string& error) {
  for (const Buffer* ear : {&bus.left, &bus.right}) {
    const Buffer& mix = *ear;
    // The measure of an ordinary step is taken from the loop itself: the value that 99.9 percent
    // of its neighbouring differences do not exceed. For 10000 steps that is index 9990 in sorted
    // order, and nth_element finds it without a full sort. Leaving out the largest few keeps sharp
    // drum hits from excusing a jump. A silent loop passes, as 0 is not greater than 0.
    std::vector<float> steps(mix.size() - 1);
    for (size_t i = 0; i + 1 < mix.size(); ++i) steps[i] = std::fabs(mix[i + 1] - mix[i]);
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000),
                     steps.end());
    const float ordinary = steps[steps.size() * 999 / 1000];
    if (std::fabs(mix.front() - mix.back()) > ordinary) {
      error = "the loop jumps where it wraps around (step " +
              std::to_string(mix.front() - mix.back()) + ")";
      return false;
    }
  }
  return true;
}

// Left goes to the even positions and right to the odd ones, the two-channel layout that WriteOgg
// reads.
Buffer Interleaved(const StereoBus& bus) {
  Buffer out(bus.left.size() * 2);
  for (size_t i = 0; i < bus.left.size(); ++i) {
    out[2 * i] = bus.left[i];
    out[2 * i + 1] = bus.right[i];
  }
  return out;
}

}  // namespace

// Appends the main loop to out and, if the recipe has a chase, a mono clip named with "_chase". On
// failure the error names the field or part at fault. The main loop is appended before the chase
// is scaled and tested, so callers must not use out after a false return.
bool RenderSong(const json& r, std::vector<RenderedClip>& out, std::string& error) {
  if (!r.contains("name") || !r["name"].is_string()) {
    error = "field 'name': expected a string";
    return false;
  }
  if (!OnlyFields(r,
                  {"kind", "name", "bpm", "beatsPerBar", "key", "scale", "seed", "swing", "chords",
                   "repeat", "instruments", "parts", "chase", "reverb", "levelDb"},
                  error)) {
    return false;
  }
  Song song;
  if (!BuildSong(r, song, error)) return false;
  const double seconds = song.TotalBeats() * song.SecondsPerBeat();
  // Every track and bus has this one length, which is what keeps the parts and the chase aligned.
  // At 90 bpm, 24 bars of 4/4 are 96 beats, or 64 s.
  const size_t length = static_cast<size_t>(std::llround(seconds * kSampleRate));
  // One generator serves the timing and velocity jitter of all parts in turn. Adding a note to one
  // part therefore changes the jitter of everything rendered after it, the chase included.
  Rng rng(static_cast<uint64_t>(Num(r, "seed", 1)));

  std::map<std::string, VoiceParams> instruments;
  if (auto it = r.find("instruments"); it != r.end()) {
    for (auto inst = it->begin(); inst != it->end(); ++inst) {
      VoiceParams v;
      if (!ReadVoiceParams(inst.value(), v, error)) {
        error = "instruments." + inst.key() + ": " + error;
        return false;
      }
      instruments[inst.key()] = v;
    }
  }
  const auto kit = DrumKit();

  if (!r.contains("parts") || !r["parts"].is_array()) {
    error = "field 'parts': expected an array";
    return false;
  }
  if (r.contains("chase") && !r["chase"].is_array()) {
    error = "field 'chase': expected an array of parts";
    return false;
  }
  // Shared by all parts and raised for each rendered voice, so that two hits of the same drum get
  // different seeds while the same recipe still gives the same run of seeds.
  uint64_t noteSeed = 1;
  // Renders one list of parts into a stereo bus: each part panned (constant power, centre at
  // full level in both ears) and sent to the shared reverb.
  auto renderParts = [&](const json& parts, const std::string& field, StereoBus& bus) -> bool {
    int arps = 0, melodies = 0;
    for (size_t pi = 0; pi < parts.size(); ++pi) {
      const json& part = parts[pi];
      const std::string where = field + "[" + std::to_string(pi) + "]";
      if (!OnlyFields(part, {"type",   "instrument", "gain",     "reverb", "from",      "to",
                             "octave", "transpose",  "echo",     "step",   "gate",      "pattern",
                             "rhythm", "line",       "generate", "legato", "startBeat", "loop",
                             "kick",   "snare",      "hat",      "shaker", "rim",       "brush",
                             "tom",    "mute",       "fill",     "pan"},
                      error)) {
        error = where + ": " + error;
        return false;
      }
      // Both are given in bars and converted to beats, with 'to' excluded. Without them a part
      // plays through the whole song.
      const double from = Num(part, "from", 0) * song.beatsPerBar;
      const double to = Num(part, "to", song.bars) * song.beatsPerBar;
      std::vector<std::pair<double, double>> mutes;
      if (!ReadMutes(part, song, mutes, error)) {
        error = where + "." + error;
        return false;
      }
      const double gain = Num(part, "gain", 0.5);
      // Each part is rendered alone first, so that its echo, pan and reverb amount apply to
      // nothing else.
      Buffer track(length, 0.0f);
      auto humanise = [&](double beat) {
        return song.BeatToSeconds(beat) + rng.Bipolar() * kTimingJitterSeconds;
      };
      if (Str(part, "type", "") == "drums") {
        const double step = Num(part, "step", 0.25);
        const int stepsPerBar = static_cast<int>(std::round(song.beatsPerBar / step));
        // A fill: on the last bar of every `every` bars the drums it names play its one-bar
        // patterns instead (a turnaround that tells the ear a new phrase is coming).
        const json fill = part.value("fill", json::object());
        int fillEvery = 0;
        if (!fill.empty()) {
          if (!fill.is_object() ||
              !OnlyFields(fill, {"every", "kick", "snare", "hat", "shaker", "rim", "brush", "tom"},
                          error)) {
            error = where + ".fill: " + (error.empty() ? "expected an object" : error);
            return false;
          }
          fillEvery = static_cast<int>(Num(fill, "every", 4));
          if (fillEvery < 1) {
            error = where + ".fill.every: expected a whole number of bars, 1 or more";
            return false;
          }
        }
        std::map<std::string, std::string> patterns, fills;
        for (auto it = part.begin(); it != part.end(); ++it) {
          if (kit.count(it.key()))
            patterns[it.key()] = it->is_string() ? it->get<std::string>() : "";
        }
        for (auto it = fill.begin(); it != fill.end(); ++it) {
          if (!kit.count(it.key())) continue;
          fills[it.key()] = it->is_string() ? it->get<std::string>() : "";
          // emplace leaves an existing pattern alone. A drum named only in the fill gets a
          // one-step rest, because the loop below goes through the patterns and would otherwise
          // pass over it.
          patterns.emplace(it.key(), std::string(1, '.'));  // a drum heard only in the fills
        }
        for (const auto& [name, pat] : patterns) {
          auto drum = kit.find(name);
          // Fields that are not strings were stored as empty text above, so this one test catches
          // both a wrong type and an empty pattern, which could not be indexed.
          if (pat.empty() || (fills.count(name) && fills[name].empty())) {
            error = where + "." + name + ": expected a pattern string";
            return false;
          }
          for (int bar = 0; bar < song.bars; ++bar) {
            // With 'every' at 4 the fill falls on bars 3, 7, 11, counted from 0. Drums the fill
            // does not name keep their usual pattern in those bars.
            const bool fillBar =
                fillEvery > 0 && bar % fillEvery == fillEvery - 1 && fills.count(name);
            const std::string& use = fillBar ? fills[name] : pat;
            for (int s = 0; s < stepsPerBar; ++s) {
              const double b = bar * song.beatsPerBar + s * step;
              // A fill is read from the start of its bar. A normal pattern is indexed from the
              // start of the song, so it can span several bars and carries on after a fill as if
              // it had been playing.
              const size_t at =
                  fillBar ? static_cast<size_t>(s) : static_cast<size_t>(bar * stepsPerBar + s);
              const char ch = use[at % use.size()];
              if (ch == '.' || b < from || b >= to || InAny(mutes, b)) continue;
              // 'X' is an accent, 'g' a quiet stroke, and any other character but '.' an ordinary
              // hit. The jitter is a fraction of the level, so quiet strokes vary by less in
              // absolute terms.
              const double vel = (ch == 'X'   ? 1.0
                                  : ch == 'g' ? 0.35
                                              : 0.75) *
                                 (1.0 + rng.Bipolar() * kVelocityJitter);
              const double t = humanise(b);
              // All layers of a hit share one start time and one velocity. Drawing them per layer
              // would pull the tone and the noise of a snare apart.
              for (const DrumLayer& layer : drum->second) {
                RenderNote(layer.voice, {t, layer.gate, layer.hz, vel * gain}, ++noteSeed, track,
                           true);
              }
            }
          }
        }
      } else {
        const std::string instName = Str(part, "instrument", "");
        auto inst = instruments.find(instName);
        if (inst == instruments.end()) {
          error = where + ".instrument: no instrument named '" + instName + "'";
          return false;
        }
        std::vector<BeatNote> notes;
        if (!PartNotes(song, part, notes, error)) {
          error = where + ": " + error;
          return false;
        }
        const double transpose = Num(part, "transpose", 0.0);
        // Set in the environment, this variable prints the line to stderr without affecting the
        // render. Pitches include the transposition, with 69 shown as A4, and notes that 'from',
        // 'to' or 'mute' will silence are listed too.
        if (std::getenv("HUSH_SFX_PRINT_MELODY") && Str(part, "type", "") == "melody") {
          // For whoever tunes a recipe: the line as written or generated, one bar per row.
          static const char* kNames[] = {"C",  "C#", "D",  "Eb", "E",  "F",
                                         "F#", "G",  "Ab", "A",  "Bb", "B"};
          std::string text = r["name"].get<std::string>() + " " + where + ":";
          int bar = -1;
          for (const BeatNote& n : notes) {
            const int b = static_cast<int>(n.beat / song.beatsPerBar);
            if (b != bar) text += "\n  | ", bar = b;
            const int m = static_cast<int>(std::lround(n.midi + transpose));
            text += std::string(kNames[m % 12]) + std::to_string(m / 12 - 1) + ":" +
                    std::to_string(n.beats).substr(0, 4) + " ";
          }
          std::fprintf(stderr, "%s\n", text.c_str());
        }
        for (const BeatNote& n : notes) {
          // Skipped notes make no random draws, so muting a bar also changes the jitter of the
          // notes that follow.
          if (n.beat < from - 1e-9 || n.beat >= to - 1e-9 || InAny(mutes, n.beat)) continue;
          const double vel = n.velocity * gain * (1.0 + rng.Bipolar() * kVelocityJitter);
          // The jitter can place a note on beat 0 before the start of the loop, and the clamp
          // holds it at 0.
          const double t = std::max(0.0, humanise(n.beat));
          RenderNote(inst->second,
                     {t, n.beats * song.SecondsPerBeat(), MidiToHz(n.midi + transpose), vel},
                     ++noteSeed, track, true);
        }
      }
      if (auto echo = part.find("echo"); echo != part.end() && echo->is_object()) {
        // Tempo-locked echo, wrapped around the loop like everything else.
        const size_t delay =
            static_cast<size_t>(Num(*echo, "beats", 0.75) * song.SecondsPerBeat() * kSampleRate);
        const float feedback = static_cast<float>(Num(*echo, "feedback", 0.35));
        const float wet = static_cast<float>(Num(*echo, "mix", 0.3));
        // The default of 0.75 beats is half a second at 90 bpm. The minimum of one sample keeps
        // the modulo below from dividing by zero when the delay is 0.
        Buffer line(std::max<size_t>(delay, 1), 0.0f);
        size_t pos = 0;
        Svf tone;
        track = Looped(track, [&](float x) {
          // The slot at pos was written one full delay ago, so it is read before being
          // overwritten. The low-pass sits in the feedback path only: the first repeat is as
          // bright as the note, and later ones grow duller. Looped's second pass starts with the
          // line still full, which carries repeats from the loop's end over its start.
          const float d = line[pos];
          line[pos] = x + tone.Process(d, FilterMode::LowPass, 3000.0, 0.6) * feedback;
          pos = (pos + 1) % line.size();
          return x + d * wet;
        });
      }
      const float sendAmount = static_cast<float>(Num(part, "reverb", kDefaultReverbSend));
      // DefaultPan is called even if the recipe gives a pan, so a part placed by hand still takes
      // its turn in the alternation.
      const double pan = std::clamp(
          Num(part, "pan", DefaultPan(Str(part, "type", ""), arps, melodies)), -1.0, 1.0);
      // A pan of 0 gives 1.0 in both ears, and -0.35 gives about 1.23 left and 0.69 right. The
      // squares of the two add up to 2 at any position, so a part keeps its power as it moves; at
      // the extremes one ear gets about 1.41.
      const float left = static_cast<float>(std::cos((pan + 1.0) * kPi / 4.0) * std::sqrt(2.0));
      const float right = static_cast<float>(std::sin((pan + 1.0) * kPi / 4.0) * std::sqrt(2.0));
      for (size_t i = 0; i < length; ++i) {
        bus.left[i] += track[i] * left;
        bus.right[i] += track[i] * right;
        // The send is taken before panning, so a part's place in the stereo image does not alter
        // how much reverb it gets.
        bus.send[i] += track[i] * sendAmount;
      }
    }
    return true;
  };

  const json rv = r.value("reverb", json::object());
  const std::string name = r["name"].get<std::string>();
  // The chase has its own bus, so its reverb tails stay out of the main loop and are heard only
  // when the stem plays.
  StereoBus main(length), chase(length);
  if (!renderParts(r["parts"], "parts", main)) return false;
  const bool hasChase = r.contains("chase") && !r["chase"].empty();
  if (hasChase && !renderParts(r["chase"], "chase", chase)) return false;
  // This has to come before the level is set, because the reverb adds to what NormaliseLoop is
  // given.
  for (StereoBus* bus : {&main, &chase}) FinishBus(*bus, rv);
  // The chase stem plays over the loop at the loop's own scale, so the balance between the two
  // is the recipe's.
  const double gainDb = NormaliseLoop(main.left, main.right,
                                      kMusicLoudnessDb + Num(r, "levelDb", 0.0), kMusicCeilingDb);
  // The limits apply to the finished length. For example, 16 bars of 4/4 at 90 bpm last 42.7 s and
  // are refused, while a tempo of 60 makes them 64 s.
  if (seconds < kMinLoopSeconds || seconds > kMaxLoopSeconds) {
    error = "loop is " + std::to_string(seconds) +
            " s, expected 60 to 90 s (change the bars, repeats or tempo)";
    return false;
  }
  if (!SeamlessOrSay(main, error)) return false;
  out.push_back({name, Interleaved(main), 2});
  if (hasChase) {
    // Uses the gain found for the main loop instead of measuring the chase, which would raise a
    // sparse stem to the level of the full music.
    ScaleLoop(chase.left, chase.right, gainDb, kMusicCeilingDb);
    if (!SeamlessOrSay(chase, error)) {
      error = "chase: " + error;
      return false;
    }
    // Drums and a pulse in the middle of the room: one channel is enough, and half the download.
    Buffer middle(length);
    // Halving the sum keeps a centred part at its level, since it is at full level in both ears. A
    // part panned hard to one side comes out at about 0.71.
    for (size_t i = 0; i < length; ++i) middle[i] = 0.5f * (chase.left[i] + chase.right[i]);
    out.push_back({name + "_chase", std::move(middle), 1});
  }
  return true;
}

}  // namespace sfx
