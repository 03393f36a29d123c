/*
 * Turns voice settings and a note into audio that is mixed into a float buffer. JSON is read over
 * an existing VoiceParams, so a recipe only needs to name the fields it changes, and the result is
 * checked before use. RenderNote then builds one note sample by sample: source (plucked line, FM
 * pair or unison oscillators), sub and noise layers, filters, drive, then envelope and gain.
 * Oscillator, filter and random state lives only for that call, so notes share nothing but the
 * output buffer they add into.
 */
#include "tools/sfx/Voice.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

// Fast sweeps (a kick's drop) still step in under half a millisecond at this rate.
constexpr int kControlSamples = 8;

// Leaves `wave` untouched when the name is unknown; RenderNote relies on this to keep its Sine
// default for "pluck" and "fm", which are not oscillator shapes.
bool ParseWave(const std::string& name, Wave& wave) {
  if (name == "sine") wave = Wave::Sine;
  else if (name == "triangle") wave = Wave::Triangle;
  else if (name == "square") wave = Wave::Square;
  else if (name == "saw") wave = Wave::Saw;
  else if (name == "noise") wave = Wave::Noise;
  else return false;
  return true;
}

// Amplitude envelope value at time t (seconds from note start) for a key held gate seconds.
double Envelope(const VoiceParams& v, double t, double gate) {
  // Level while the key is down: a linear rise to 1, then the decay. With attack 0.1, decay 0.2
  // and sustain 0.5, time 0.3 gives 0.5 + 0.5 * exp(-4.6), about 0.505.
  auto held = [&](double time) {
    if (time < v.attack) return time / std::max(v.attack, 1e-6);
    const double d = time - v.attack;
    // Exponential approach to the sustain level; reaches it to within 1% after `decay`.
    return v.sustain + (1.0 - v.sustain) * std::exp(-4.6 * d / std::max(v.decay, 1e-6));
  };
  if (t < gate) return held(t);
  // The release starts from the level reached at note-off, so a key let go halfway through the
  // attack fades from 0.5 rather than jumping to the sustain level.
  const double level = held(gate);
  const double r = t - gate;
  if (r >= v.release) return 0.0;
  // Cosine-shaped release so the note ends on a zero slope: no click at note-off.
  return level * 0.5 * (1.0 + std::cos(kPi * r / std::max(v.release, 1e-6)));
}

}  // namespace

// Overwrites only the fields present in `json`, so `base` carries the defaults or a preset. Fields
// are stored as they are read: after a false return `base` may already be partly changed.
bool ReadVoiceParams(const nlohmann::json& json, VoiceParams& base, std::string& error) {
  if (!json.is_object()) {
    error = "expected an object of voice settings";
    return false;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& k = it.key();
    const auto& val = it.value();
    auto num = [&](double& field) {
      if (!val.is_number()) {
        error = "field '" + k + "': expected a number";
        return false;
      }
      field = val.get<double>();
      return true;
    };
    auto str = [&](std::string& field) {
      if (!val.is_string()) {
        error = "field '" + k + "': expected a string";
        return false;
      }
      field = val.get<std::string>();
      return true;
    };
    bool ok = true;
    if (k == "wave") ok = str(base.wave);
    else if (k == "filter") ok = str(base.filter);
    else if (k == "unison") {
      // Truncated, then clamped to 1..7: 3.7 becomes 3, 0 becomes 1 and 12 becomes 7. The lower
      // bound matters because RenderNote reads osc[0] for FM and sizes its oscillator list from
      // this.
      double u = 1;
      ok = num(u);
      base.unison = std::clamp(static_cast<int>(u), 1, 7);
    }
    else if (k == "detuneCents") ok = num(base.detuneCents);
    else if (k == "sub") ok = num(base.sub);
    else if (k == "noise") ok = num(base.noise);
    else if (k == "attack") ok = num(base.attack);
    else if (k == "decay") ok = num(base.decay);
    else if (k == "sustain") ok = num(base.sustain);
    else if (k == "release") ok = num(base.release);
    else if (k == "gain") ok = num(base.gain);
    else if (k == "pitchEnd") ok = num(base.pitchEnd);
    else if (k == "sweepSeconds") ok = num(base.sweepSeconds);
    else if (k == "vibratoHz") ok = num(base.vibratoHz);
    else if (k == "vibratoCents") ok = num(base.vibratoCents);
    else if (k == "vibratoDelay") ok = num(base.vibratoDelay);
    else if (k == "cutoff") ok = num(base.cutoff);
    else if (k == "cutoffEnd") ok = num(base.cutoffEnd);
    else if (k == "envCutoff") ok = num(base.envCutoff);
    else if (k == "resonance") ok = num(base.resonance);
    else if (k == "highpass") ok = num(base.highpass);
    else if (k == "fmRatio") ok = num(base.fmRatio);
    else if (k == "fmIndex") ok = num(base.fmIndex);
    else if (k == "fmDecay") ok = num(base.fmDecay);
    else if (k == "pluckDamp") ok = num(base.pluckDamp);
    else if (k == "pluckDecay") ok = num(base.pluckDecay);
    else if (k == "drive") ok = num(base.drive);
    else {
      error = "unknown voice field '" + k + "'";
      return false;
    }
    if (!ok) return false;
  }
  // The names are checked after the merge, so a bad value inherited through `base` is rejected
  // too. `w` is a throwaway; only the success of the parse counts.
  Wave w;
  if (base.wave != "pluck" && base.wave != "fm" && !ParseWave(base.wave, w)) {
    error = "field 'wave': expected sine, triangle, square, saw, noise, pluck or fm, got '" + base.wave + "'";
    return false;
  }
  if (base.filter != "none" && base.filter != "lp" && base.filter != "hp" && base.filter != "bp") {
    error = "field 'filter': expected lp, hp, bp or none, got '" + base.filter + "'";
    return false;
  }
  return true;
}

// Checks key names only, not value types, and stops at the first unknown key. An empty object
// passes.
bool OnlyFields(const nlohmann::json& json, std::initializer_list<const char*> allowed, std::string& error) {
  if (!json.is_object()) {
    error = "expected an object";
    return false;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    bool known = false;
    for (const char* a : allowed) known = known || it.key() == a;
    if (!known) {
      error = "unknown field '" + it.key() + "'";
      return false;
    }
  }
  return true;
}

// A string falls silent by itself, so a long gate is cut at pluckDecay: gate 2, pluckDecay 0.8 and
// release 0.1 last 0.9 seconds. The pluck branch of envelopeAt uses the same minimum and must stay
// in step with this.
double NoteLengthSeconds(const VoiceParams& voice, const Note& note) {
  if (voice.wave == "pluck") return std::min(note.gateSeconds, voice.pluckDecay) + voice.release;
  return note.gateSeconds + voice.release;
}

// Adds to `out` without clearing it, so notes can be layered. With `wrap`, samples beyond either
// end re-enter at the other; without it they are dropped.
void RenderNote(const VoiceParams& v, const Note& note, uint64_t seed, Buffer& out, bool wrap) {
  if (out.empty()) return;
  Rng rng(seed);
  const double length = NoteLengthSeconds(v, note);
  const int64_t count = static_cast<int64_t>(length * kSampleRate);
  const int64_t start = static_cast<int64_t>(std::llround(note.startSeconds * kSampleRate));
  const int64_t size = static_cast<int64_t>(out.size());
  const double sweepTime = v.sweepSeconds > 0.0 ? v.sweepSeconds : length;
  const bool pluck = v.wave == "pluck";
  const bool fm = v.wave == "fm";
  Wave wave = Wave::Sine;
  ParseWave(v.wave, wave);
  FilterMode mode = v.filter == "hp" ? FilterMode::HighPass : v.filter == "bp" ? FilterMode::BandPass : FilterMode::LowPass;

  std::vector<Oscillator> osc(static_cast<size_t>(v.unison));
  std::vector<double> detune(osc.size(), 1.0);
  for (size_t u = 0; u < osc.size(); ++u) {
    osc[u].SetPhase(rng.Uniform());
    // Spreads the voices evenly from -1 to 1: three voices get -1, 0 and 1, so 10 detuneCents
    // gives ratios of about 0.994, 1 and 1.006. A lone voice stays in tune and avoids dividing by
    // zero.
    const double spread = osc.size() == 1 ? 0.0 : (static_cast<double>(u) / (osc.size() - 1) - 0.5) * 2.0;
    detune[u] = std::pow(2.0, spread * v.detuneCents / 1200.0);
  }
  Oscillator subOsc, modOsc;
  Svf filter, highpass;

  // Plucked string: a noise burst circulating in a delay line one period long, low-passed on
  // each pass so the high partials die first.
  std::vector<float> line;
  size_t linePos = 0;
  double loopGain = 1.0;
  if (pluck) {
    // The delay length fixes the pitch, so pitch sweeps and vibrato do not bend the string itself.
    // At least two samples are needed because each pass blends a sample with its neighbour.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kSampleRate / note.hz));
    line.resize(period);
    Svf shape;
    for (auto& s : line) s = shape.Process(static_cast<float>(rng.Bipolar()), FilterMode::LowPass, 1500.0 + 6000.0 * (1.0 - v.pluckDamp), 0.6);
    // Per-pass gain chosen so the string loses 60 dB over pluckDecay seconds.
    loopGain = std::pow(10.0, -3.0 / (note.hz * std::max(v.pluckDecay, 0.05)));
  }
  // The two blend weights sum to 1, leaving the overall loss per pass to loopGain. A pluckDamp of
  // 0.5 gives 0.725 and 0.275.
  const float pluckAvg = static_cast<float>(0.5 + 0.45 * v.pluckDamp);

  const bool filtered = v.filter != "none";
  double hz = note.hz, cut = v.cutoff, fmIndex = v.fmIndex;
  // Envelope shape at a sample index; evaluated at control rate and interpolated in between.
  auto envelopeAt = [&](int64_t index) {
    const double t = static_cast<double>(index) / kSampleRate;
    // Plucks skip decay and sustain, since the delay line already dies away; only the attack and
    // release shape them.
    if (!pluck) return Envelope(v, t, note.gateSeconds);
    double e = t < v.attack ? t / std::max(v.attack, 1e-6) : 1.0;
    const double held = std::min(note.gateSeconds, v.pluckDecay);
    if (t > held) {
      const double r = (t - held) / std::max(v.release, 1e-6);
      e = r >= 1.0 ? 0.0 : e * 0.5 * (1.0 + std::cos(kPi * r));
    }
    return e;
  };
  double envFrom = envelopeAt(0), envTo = envelopeAt(kControlSamples);
  for (int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const int64_t phase = i % kControlSamples;
    // The old end point becomes the new start, which keeps the ramp continuous and costs one
    // envelope evaluation per block.
    if (phase == 0 && i > 0) {
      envFrom = envTo;
      envTo = envelopeAt(i + kControlSamples);
    }
    const double env = envFrom + (envTo - envFrom) * (static_cast<double>(phase) / kControlSamples);
    // The gate test keeps the silent first sample of an attack from being skipped, as pitch,
    // cutoff and oscillators must start there.
    if (env <= 0.0 && t > note.gateSeconds) continue;

    // Pitch and cutoff move slowly next to the audio: refresh them every kControlSamples.
    if (i % kControlSamples == 0) {
      // pitchEnd is a ratio reached geometrically, then held: 0.5 ends an octave down and passes
      // 0.707 halfway through the sweep.
      hz = v.pitchEnd == 1.0 ? note.hz : note.hz * std::pow(v.pitchEnd, std::min(t / sweepTime, 1.0));
      if (v.vibratoCents > 0.0 && t > v.vibratoDelay) {
        const double fade = std::min((t - v.vibratoDelay) / 0.3, 1.0);
        hz *= std::pow(2.0, fade * v.vibratoCents * std::sin(2.0 * kPi * v.vibratoHz * t) / 1200.0);
      }
      cut = v.cutoff;
      // Also geometric, but over the whole note: 8000 to 500 passes 2000 at the midpoint.
      if (v.cutoffEnd > 0.0) cut = v.cutoff * std::pow(v.cutoffEnd / v.cutoff, std::min(t / length, 1.0));
      cut += v.envCutoff * env;
      if (fm) fmIndex = v.fmIndex * std::exp(-t / std::max(v.fmDecay, 1e-4));
    }

    double s = 0.0;
    if (pluck) {
      const float y = line[linePos];
      const float next = line[(linePos + 1) % line.size()];
      line[linePos] = static_cast<float>(loopGain * (pluckAvg * y + (1.0f - pluckAvg) * next));
      linePos = (linePos + 1) % line.size();
      s = y;
    } else if (fm) {
      const double mod = modOsc.Next(Wave::Sine, hz * v.fmRatio, rng) * fmIndex;
      // Phase modulation through a frequency offset keeps the carrier's pitch centred.
      s = osc[0].Next(Wave::Sine, hz * (1.0 + mod * v.fmRatio * 0.5), rng);
    } else {
      for (size_t u = 0; u < osc.size(); ++u) s += osc[u].Next(wave, hz * detune[u], rng);
      // Detuned voices add roughly in power, so dividing by the square root keeps loudness
      // similar: four voices are halved.
      s /= std::sqrt(static_cast<double>(osc.size()));
    }
    if (v.sub > 0.0) s += v.sub * subOsc.Next(Wave::Sine, hz * 0.5, rng);
    if (v.noise > 0.0) s += v.noise * rng.Bipolar();
    if (filtered) {
      s = filter.Process(static_cast<float>(s), mode, cut, v.resonance);
    }
    if (v.highpass > 0.0) s = highpass.Process(static_cast<float>(s), FilterMode::HighPass, v.highpass, 0.7);
    // Dividing by tanh(1 + drive) maps an input of 1 back to 1, so more drive adds saturation
    // without raising that peak.
    if (v.drive > 0.0) s = std::tanh(s * (1.0 + v.drive)) / std::tanh(1.0 + v.drive);
    // Applied after the drive, so the amount of distortion does not change as the note fades.
    s *= env * v.gain * note.velocity;

    // May be negative or past the end. Dropped samples have still advanced the oscillators and
    // filters, so a note starting before the buffer enters mid-sound. When wrapping, index 2300 in
    // a 1000-sample buffer lands on 300, and a long note can overlap itself.
    int64_t idx = start + i;
    if (wrap) {
      while (idx >= size) idx -= size;
      while (idx < 0) idx += size;
    } else if (idx < 0 || idx >= size) {
      continue;
    }
    out[static_cast<size_t>(idx)] += static_cast<float>(s);
  }
}

}  // namespace sfx
