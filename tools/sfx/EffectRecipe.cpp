/*
 * Turns an effect recipe into finished clips, one for each variant. A variant's layers all render
 * into one buffer of fixed length, which then passes through reverb, DC removal, trimming with
 * fades and normalisation, in that order. The result is measured and must meet the loudness, edge
 * and length limits before it is appended. A failure stops the whole recipe, though clips of
 * earlier variants are already in the output list by then.
 */
#include "tools/sfx/EffectRecipe.h"

#include <algorithm>
#include <cmath>

#include "tools/sfx/Master.h"
#include "tools/sfx/Notation.h"
#include "tools/sfx/RecipeFields.h"
#include "tools/sfx/Voice.h"

namespace sfx {

namespace {

// Every effect is normalised to the same momentary loudness so no key jumps out of the mix.
constexpr double kEffectLoudnessDb = -16.0;
constexpr double kEffectCeilingDb = -1.0;
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.012;
// About 0.0005 in linear terms, half of kEdgeLevel.
constexpr double kSilenceFloorDb = -66.0;
// Wider than the 0.1 dB at which NormaliseEffect stops, so only a real miss fails the recipe.
constexpr double kLoudnessToleranceDb = 1.0;
constexpr float kEdgeLevel = 0.001f;  // -60 dBFS
constexpr double kMaxEffectSeconds = 3.0;

// Pitch multiplies frequencies and speed divides times: pitch 2 is an octave up, speed 2 halves
// the note times. The defaults leave the recipe as written.
struct Variant {
  double pitch = 1.0;
  double speed = 1.0;
  uint64_t seed = 1;
};

}  // namespace

bool RenderEffect(const nlohmann::json& recipe, std::vector<RenderedClip>& out, std::string& error) {
  if (!recipe.contains("name") || !recipe["name"].is_string()) {
    error = "field 'name': expected a string";
    return false;
  }
  const std::string name = recipe["name"].get<std::string>();
  if (!OnlyFields(recipe, {"kind", "name", "maxSeconds", "variants", "reverb", "levelDb", "layers"}, error)) return false;
  if (!recipe.contains("layers") || !recipe["layers"].is_array() || recipe["layers"].empty()) {
    error = "field 'layers': expected a non-empty array";
    return false;
  }
  std::vector<Variant> variants;
  if (auto it = recipe.find("variants"); it != recipe.end()) {
    if (!it->is_array() || it->empty() || it->size() > 3) {
      error = "field 'variants': expected an array of one to three objects";
      return false;
    }
    // Without a seed of its own, a variant takes its position, counted from 1, so its noise
    // differs from its neighbours'.
    uint64_t n = 1;
    for (const auto& v : *it) {
      Variant var;
      var.pitch = Num(v, "pitch", 1.0);
      var.speed = Num(v, "speed", 1.0);
      var.seed = static_cast<uint64_t>(Num(v, "seed", static_cast<double>(n)));
      variants.push_back(var);
      ++n;
    }
  } else {
    variants.push_back({});
  }
  const double maxSeconds = Num(recipe, "maxSeconds", 2.0);

  for (size_t vi = 0; vi < variants.size(); ++vi) {
    const Variant& var = variants[vi];
    // Nothing later lengthens this buffer, so a reverb tail stops at maxSeconds. The default of 2
    // s gives 44100 samples.
    Buffer clip(static_cast<size_t>(maxSeconds * kSampleRate), 0.0f);
    // Spaces the variants' note seeds apart: seed 1 starts its notes at 7920, seed 2 at 15839. The
    // counter runs on across layers.
    uint64_t noteSeed = var.seed * 7919;
    for (size_t li = 0; li < recipe["layers"].size(); ++li) {
      const auto& layer = recipe["layers"][li];
      const std::string where = "layers[" + std::to_string(li) + "]";
      if (!OnlyFields(layer, {"voice", "start", "velocity", "notes", "beatSeconds", "legato", "freq", "gate", "repeat", "every",
                              "repeatGain"},
                      error)) {
        error = where + ": " + error;
        return false;
      }
      VoiceParams voice;
      if (layer.contains("voice") && !ReadVoiceParams(layer["voice"], voice, error)) {
        error = where + ".voice: " + error;
        return false;
      }
      // Time stretch: a faster variant shortens the envelope as well as the note times.
      voice.attack /= var.speed;
      voice.decay /= var.speed;
      voice.release /= var.speed;
      voice.pluckDecay /= var.speed;
      // A value of zero or less is passed on unchanged.
      if (voice.sweepSeconds > 0.0) voice.sweepSeconds /= var.speed;
      const double start = Num(layer, "start", 0.0) / var.speed;
      const double velocity = Num(layer, "velocity", 1.0);
      if (auto notes = layer.find("notes"); notes != layer.end()) {
        std::vector<WrittenNote> line;
        if (!notes->is_string() || !ParseLine(notes->get<std::string>(), line, error)) {
          error = where + ".notes: " + (notes->is_string() ? error : "expected a string");
          return false;
        }
        const double beat = Num(layer, "beatSeconds", 0.1) / var.speed;
        const double legato = Num(layer, "legato", 0.9);
        double t = start;
        for (const WrittenNote& w : line) {
          if (!w.rest) {
            Note n{t, w.beats * beat * legato, MidiToHz(w.midi) * var.pitch, velocity};
            RenderNote(voice, n, ++noteSeed, clip, false);
          }
          // The time advances by the full length while legato shortens just the sounding part.
          // With a beat of 0.1 s and legato 0.9, a one-beat note lasts 0.09 s and the next starts
          // at 0.1 s.
          t += w.beats * beat;
        }
      } else {
        if (!layer.contains("freq") || !layer["freq"].is_number()) {
          error = where + ".freq: expected a number (Hz) or a 'notes' line";
          return false;
        }
        const int repeat = static_cast<int>(Num(layer, "repeat", 1));
        const double every = Num(layer, "every", 0.1) / var.speed;
        for (int r = 0; r < repeat; ++r) {
          // The first hit keeps full velocity, since any gain to the power 0 is 1; repeatGain 0.5
          // then gives 0.5 and 0.25.
          const double decayTo = std::pow(Num(layer, "repeatGain", 1.0), r);
          Note n{start + r * every, Num(layer, "gate", 0.05) / var.speed, layer["freq"].get<double>() * var.pitch,
                 velocity * decayTo};
          RenderNote(voice, n, ++noteSeed, clip, false);
        }
      }
    }
    if (auto rv = recipe.find("reverb"); rv != recipe.end() && rv->is_object()) {
      Reverb reverb(Num(*rv, "room", 0.4), Num(*rv, "damp", 0.5));
      const float mix = static_cast<float>(Num(*rv, "mix", 0.15));
      for (float& s : clip) s += mix * reverb.Process(s);
    }
    // DC goes first, because an offset could hold the tail above the silence floor and the filter
    // would disturb finished fades. Gain comes last, as scaling keeps the zeros at the ends.
    RemoveDc(clip, 25.0);
    TrimAndFade(clip, kSilenceFloorDb, kFadeInSeconds, kFadeOutSeconds);
    const double target = kEffectLoudnessDb + Num(recipe, "levelDb", 0.0);
    NormaliseEffect(clip, target, kEffectCeilingDb);
    // The promises every effect keeps; a recipe that breaks one fails the build.
    const Loudness l = Measure(clip);
    const std::string stem = name + "_" + std::to_string(vi + 1);
    // A silent clip fails here too: NormaliseEffect leaves it alone and it measures -120 dB.
    if (std::fabs(l.momentaryDb - target) > kLoudnessToleranceDb) {
      error = stem + ": loudness " + std::to_string(l.momentaryDb) + " dB, expected " + std::to_string(target) +
              " (the limiter could not reach it: lower the recipe's peaks)";
      return false;
    }
    // The first fade-in factor is exactly 0, so an exact comparison works for the front.
    if (clip.empty() || clip.front() != 0.0f || std::fabs(clip.back()) > kEdgeLevel) {
      error = stem + ": clip does not start and end on silence";
      return false;
    }
    if (l.seconds > kMaxEffectSeconds) {
      error = stem + ": " + std::to_string(l.seconds) + " s long, expected at most 3 s for an effect";
      return false;
    }
    out.push_back({name + "_" + std::to_string(vi + 1), std::move(clip)});
  }
  return true;
}

}  // namespace sfx
