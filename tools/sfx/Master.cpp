/*
 * Measures finished clips and reshapes them in place: gain, soft limiting, trimming, fades and DC
 * removal. Both loudness meters read an ear-weighted copy, so weighting never reaches the output.
 * The two normalisers loop through meter, gain and limiter until the reading is close to the
 * target or the passes run out. Nothing is kept between calls, as filter state lives in locals.
 */
#include "tools/sfx/Master.h"

#include <algorithm>
#include <cmath>

namespace sfx {

namespace {

constexpr double kWindowSeconds = 0.1;
constexpr double kCutTailFadeSeconds = 0.08;

// Rough ear weighting: a 60 Hz high-pass and a +4 dB shelf above ~1.5 kHz.
Buffer Weighted(const Buffer& in) {
  Buffer out(in.size());
  Svf hp, lp;
  for (size_t i = 0; i < in.size(); ++i) {
    const float x = hp.Process(in[i], FilterMode::HighPass, 60.0, 0.7);
    const float low = lp.Process(x, FilterMode::LowPass, 1500.0, 0.7);
    out[i] = low + (x - low) * 1.58f;
  }
  return out;
}

// Keeps a running sum of squares over the last 4410 samples. The divisor is the full window even
// before it fills, so a 441-sample click reads 10 dB below the same level held for 100 ms.
double MomentaryDb(const Buffer& clip) {
  const Buffer w = Weighted(clip);
  const size_t window = static_cast<size_t>(kWindowSeconds * kSampleRate);
  double best = 0.0, sum = 0.0;
  for (size_t i = 0; i < w.size(); ++i) {
    sum += static_cast<double>(w[i]) * w[i];
    if (i >= window) sum -= static_cast<double>(w[i - window]) * w[i - window];
    best = std::max(best, sum / static_cast<double>(window));
  }
  return GainToDb(std::sqrt(std::max(best, 0.0)));
}

double WeightedRmsDb(const Buffer& clip) {
  const Buffer w = Weighted(clip);
  double sum = 0.0;
  for (float s : w) sum += static_cast<double>(s) * s;
  // An empty clip divides by 1 instead of 0 and reads as the -120 dB floor.
  return GainToDb(std::sqrt(sum / std::max<size_t>(w.size(), 1)));
}

double PeakOf(const Buffer& clip) {
  double peak = 0.0;
  for (float s : clip) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

// Soft knee: untouched below the knee, then a tanh curve that never passes the ceiling.
void SoftLimit(Buffer& clip, double ceiling) {
  const double knee = ceiling * 0.7;
  for (float& s : clip) {
    const double a = std::fabs(s);
    if (a <= knee) continue;
    // The curve meets the knee with slope 1, so there is no corner. With a ceiling of 1.0 the knee
    // is 0.7, and a sample of 1.0 becomes 0.7 + 0.3 * tanh(1), about 0.93.
    const double over = (a - knee) / (ceiling - knee);
    const double shaped = knee + (ceiling - knee) * std::tanh(over);
    s = static_cast<float>(std::copysign(shaped, s));
  }
}

double ApplyGain(Buffer& clip, double gainDb, double ceilingDb) {
  const double g = DbToGain(gainDb);
  for (float& s : clip) s = static_cast<float>(s * g);
  SoftLimit(clip, DbToGain(ceilingDb));
  return gainDb;
}

}  // namespace

Loudness Measure(const Buffer& clip) {
  Loudness l;
  l.seconds = static_cast<double>(clip.size()) / kSampleRate;
  l.peakDb = GainToDb(PeakOf(clip));
  double sum = 0.0;
  for (float s : clip) sum += static_cast<double>(s) * s;
  l.rmsDb = GainToDb(std::sqrt(sum / std::max<size_t>(clip.size(), 1)));
  l.momentaryDb = MomentaryDb(clip);
  return l;
}

double NormaliseEffect(Buffer& clip, double targetDb, double ceilingDb) {
  // Silence reads -120 dB at any gain, so the loop would add up a huge, meaningless total.
  if (PeakOf(clip) <= 0.0) return 0.0;
  // Limiting lowers loudness a little, so settle in a few passes.
  double total = 0.0;
  for (int pass = 0; pass < 4; ++pass) {
    const double diff = targetDb - MomentaryDb(clip);
    if (std::fabs(diff) < 0.1) break;
    total += ApplyGain(clip, diff, ceilingDb);
  }
  // Sum of the gains asked for; what the limiter took back is not subtracted.
  return total;
}

double NormaliseLoop(Buffer& left, Buffer& right, double targetDb, double ceilingDb) {
  if (PeakOf(left) <= 0.0 && PeakOf(right) <= 0.0) return 0.0;
  double total = 0.0;
  for (int pass = 0; pass < 3; ++pass) {
    // Indexed by the left length, so right must be at least as long.
    Buffer middle(left.size());
    for (size_t i = 0; i < left.size(); ++i) middle[i] = 0.5f * (left[i] + right[i]);
    const double diff = targetDb - WeightedRmsDb(middle);
    if (std::fabs(diff) < 0.1) break;
    ScaleLoop(left, right, diff, ceilingDb);
    total += diff;
  }
  return total;
}

void ScaleLoop(Buffer& left, Buffer& right, double gainDb, double ceilingDb) {
  ApplyGain(left, gainDb, ceilingDb);
  ApplyGain(right, gainDb, ceilingDb);
}

void TrimAndFade(Buffer& clip, double floorDb, double fadeInSeconds, double fadeOutSeconds) {
  const double floor = DbToGain(floorDb);
  // Stays 0 when no sample exceeds the floor, leaving at most the tail plus one sample.
  size_t last = 0;
  for (size_t i = 0; i < clip.size(); ++i) {
    if (std::fabs(clip[i]) > floor) last = i;
  }
  size_t tail = static_cast<size_t>(fadeOutSeconds * kSampleRate);
  // A tail cut short by the recipe's length limit is still audible: give it a longer fade.
  if (last + tail + 1 > clip.size())
    tail = std::max(tail, static_cast<size_t>(kCutTailFadeSeconds * kSampleRate));
  // With 10000 samples, last at 9500 and an 882-sample tail, 10383 overruns the clip: all 10000
  // stay and the final 3528 fade.
  clip.resize(std::min(clip.size(), last + tail + 1));
  const size_t in = std::min(clip.size(), static_cast<size_t>(fadeInSeconds * kSampleRate));
  for (size_t i = 0; i < in; ++i) clip[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
  const size_t out = std::min(clip.size(), tail);
  for (size_t i = 0; i < out; ++i) {
    const size_t idx = clip.size() - out + i;
    // Counting from i + 1 brings the very last sample to zero gain.
    clip[idx] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * (i + 1) / out));
  }
}

void RemoveDc(Buffer& clip, double hz) {
  const double r = std::exp(-2.0 * kPi * hz / kSampleRate);
  double prevIn = 0.0, prevOut = 0.0;
  for (float& s : clip) {
    // A constant input cancels in s - prevIn, leaving an output that decays by r per sample.
    const double y = s - prevIn + r * prevOut;
    prevIn = s;
    prevOut = y;
    s = static_cast<float>(y);
  }
}

}  // namespace sfx
