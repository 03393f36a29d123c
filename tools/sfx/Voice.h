#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/sfx/Dsp.h"

namespace sfx {

/// How one voice sounds: the instrument of a music part, or one layer of an effect.
/// Every field has a default so recipes only name what they change.
struct VoiceParams {
  /// "sine", "triangle", "square", "saw", "noise", "pluck" (plucked string) or "fm" (bell, tine).
  std::string wave = "sine";
  int unison = 1;              // oscillators per voice, spread by detuneCents
  double detuneCents = 0.0;
  double sub = 0.0;            // level of a sine one octave down
  double noise = 0.0;          // level of white noise mixed into the oscillator
  double attack = 0.005;       // seconds
  double decay = 0.2;          // seconds from peak to sustain
  double sustain = 0.7;        // level held while the note is down
  double release = 0.15;       // seconds after the note ends
  double gain = 1.0;
  double pitchEnd = 1.0;       // frequency ratio reached at sweepSeconds (exponential sweep)
  double sweepSeconds = 0.0;   // 0: sweep over the whole note
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  double vibratoDelay = 0.0;   // seconds before vibrato fades in
  std::string filter = "none"; // "lp", "hp", "bp" or "none"
  double cutoff = 2000.0;      // Hz at note start
  double cutoffEnd = 0.0;      // Hz reached at note end (0: fixed)
  double envCutoff = 0.0;      // extra Hz added by the amplitude envelope (brightness on attack)
  double resonance = 0.7;
  double highpass = 0.0;       // Hz of a fixed second-stage high-pass (0: off)
  double fmRatio = 2.0;        // modulator / carrier frequency
  double fmIndex = 0.0;        // modulation depth at the start
  double fmDecay = 0.3;        // seconds for the index to fall by 1/e
  double pluckDamp = 0.5;      // 0 bright ring .. 1 dull thud
  double pluckDecay = 1.0;     // seconds for a plucked note to fall by 60 dB (approximate)
  double drive = 0.0;          // soft saturation amount
};

/// Reads the fields present in json over the defaults in base. Unknown fields are errors.
bool ReadVoiceParams(const nlohmann::json& json, VoiceParams& base, std::string& error);

/// Fails with the first field of json that is not in allowed (a misspelt field would
/// otherwise be ignored without a word).
bool OnlyFields(const nlohmann::json& json, std::initializer_list<const char*> allowed, std::string& error);

/// One note to play with a voice.
struct Note {
  double startSeconds = 0.0;
  double gateSeconds = 0.1;  // how long the key is held; the release follows
  double hz = 440.0;
  double velocity = 1.0;
};

/// Renders a note into out starting at its start time. With wrap, samples past the end of out
/// continue at its beginning (seamless music loops); without, they are dropped.
void RenderNote(const VoiceParams& voice, const Note& note, uint64_t seed, Buffer& out, bool wrap);

/// Seconds a note keeps sounding after its start.
double NoteLengthSeconds(const VoiceParams& voice, const Note& note);

}  // namespace sfx
