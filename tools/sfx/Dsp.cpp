#include "tools/sfx/Dsp.h"

#include <algorithm>
#include <cmath>

namespace sfx {

uint64_t Rng::Next() {
  // splitmix64: tiny, fast, and good enough for noise and choices.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

namespace {
// Correction applied around each discontinuity of a naive saw or square.
double PolyBlep(double t, double dt) {
  // With t/dt = u, the value climbs from -1 to 0 just after the wrap, and from 0 to 1 just before
  // it. Subtracted from the saw, it brings both sides of the jump to 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

float Oscillator::Next(Wave wave, double hz, Rng& rng) {
  // The cap keeps the two correction windows in PolyBlep from overlapping, and lets a single
  // subtraction wrap the phase below.
  const double dt = std::min(hz / kSampleRate, 0.49);
  double out = 0.0;
  switch (wave) {
    case Wave::Sine:
      out = std::sin(2.0 * kPi * phase_);
      break;
    case Wave::Saw:
      out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Wave::Square:
    case Wave::Triangle: {
      out = phase_ < 0.5 ? 1.0 : -1.0;
      out += PolyBlep(phase_, dt);
      // The square falls at phase 0.5, so shifting by half a cycle puts that edge at the wrap
      // PolyBlep expects.
      out -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
      if (wave == Wave::Triangle) {
        // A leaky integral of the band-limited square is a band-limited triangle.
        triState_ = dt * 4.0 * out + (1.0 - dt * 0.05) * triState_;
        out = triState_;
      }
      break;
    }
    case Wave::Noise:
      out = rng.Bipolar();
      break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(out);
}

float Svf::Process(float x, FilterMode mode, double hz, double q) {
  if (hz != lastHz_ || q != lastQ_) {
    // The tangent is the costly part; sweeps call with a new cutoff only every few samples.
    lastHz_ = hz;
    lastQ_ = q;
    const double g = std::tan(kPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate);
    // The floor on q avoids a division by zero and limits k_ to 20.
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  const double k = k_, a1 = a1_, a2 = a2_, a3 = a3_;
  const double v3 = x - ic2_;
  const double v1 = a1 * ic1_ + a2 * v3;
  const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (mode) {
    case FilterMode::LowPass:
      return static_cast<float>(v2);
    case FilterMode::BandPass:
      return static_cast<float>(v1);
    case FilterMode::HighPass:
      return static_cast<float>(x - k * v1 - v2);
  }
  return x;
}

Reverb::Reverb(double room, double damp, int spread)
    : feedback_(static_cast<float>(0.7 + 0.28 * room)), damp_(static_cast<float>(damp)) {
  // Mutually prime delay lengths (in samples at 22.05 kHz, scaled to the output rate) keep the
  // echoes from stacking; the room sounds the same size at any rate.
  const auto scaled = [&](int len) { return static_cast<size_t>(len * kSampleRate / 22050 + spread); };
  for (int len : {557, 593, 641, 683, 733, 787}) combs_.push_back({std::vector<float>(scaled(len)), 0, 0.0f});
  for (int len : {277, 211, 107}) allpasses_.push_back({std::vector<float>(scaled(len)), 0});
}

float Reverb::Process(float x) {
  float sum = 0.0f;
  for (Comb& c : combs_) {
    const float y = c.line[c.pos];
    // A one-pole low-pass inside the feedback loop, so highs fade faster than lows on each round
    // trip.
    c.store = y * (1.0f - damp_) + c.store * damp_;
    c.line[c.pos] = x + c.store * feedback_;
    c.pos = (c.pos + 1) % c.line.size();
    sum += y;
  }
  sum *= 1.0f / static_cast<float>(combs_.size());
  for (Allpass& a : allpasses_) {
    const float buffered = a.line[a.pos];
    const float y = buffered - sum;
    a.line[a.pos] = sum + buffered * 0.5f;
    a.pos = (a.pos + 1) % a.line.size();
    sum = y;
  }
  return sum;
}

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
double GainToDb(double gain) { return gain <= 1e-6 ? -120.0 : 20.0 * std::log10(gain); }

}  // namespace sfx
