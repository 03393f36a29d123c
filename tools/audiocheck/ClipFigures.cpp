#include "tools/audiocheck/ClipFigures.h"

#include <algorithm>
#include <cmath>

#include "tools/sfx/Master.h"

namespace audiocheck {

namespace {
// A phone's speaker gives little below 300 Hz: a plain second-order Butterworth high-pass there
// (12 dB an octave, as a measuring tool's "highpass 300" is) stands in for it, so the loss we
// report is the one anyone measures with such a filter and an RMS meter.
constexpr double kPhoneCutoffHz = 300.0;
constexpr double kButterworthQ = 0.7071;

sfx::Buffer HighPass(const sfx::Buffer& in, double hz) {
  sfx::Buffer out = in;
  sfx::Svf hp;
  for (float& s : out) s = hp.Process(s, sfx::FilterMode::HighPass, hz, kButterworthQ);
  return out;
}

double Energy(const sfx::Buffer& b) {
  double e = 0.0;
  for (float s : b) e += static_cast<double>(s) * s;
  return e;
}

double SeamRatio(const sfx::Buffer& b) {
  // Too few steps for a 99.9th percentile.
  if (b.size() < 1000) return 0.0;
  std::vector<float> steps(b.size() - 1);
  for (size_t i = 0; i + 1 < b.size(); ++i) steps[i] = std::fabs(b[i + 1] - b[i]);
  const size_t at = steps.size() * 999 / 1000;
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(at), steps.end());
  // The floor keeps a constant clip from dividing by zero.
  const double ordinary = std::max(steps[at], 1e-6f);
  return std::fabs(b.front() - b.back()) / ordinary;
}
}  // namespace

ClipFigures Measure(const sfx::Buffer& samples) {
  ClipFigures f;
  const sfx::Loudness plain = sfx::Measure(samples);
  f.seconds = plain.seconds;
  f.loudnessDb = plain.momentaryDb;
  const sfx::Buffer phone = HighPass(samples, kPhoneCutoffHz);
  const sfx::Loudness phonePlain = sfx::Measure(phone);
  f.phoneLoudnessDb = phonePlain.momentaryDb;
  f.rmsDb = plain.rmsDb;
  f.phoneRmsDb = phonePlain.rmsDb;
  const double total = Energy(samples);
  f.shareAbove300Hz = total > 0.0 ? Energy(phone) / total : 0.0;
  f.shareAbove1kHz = total > 0.0 ? Energy(HighPass(samples, 1000.0)) / total : 0.0;
  f.shareAbove2kHz = total > 0.0 ? Energy(HighPass(samples, 2000.0)) / total : 0.0;
  f.seamRatio = SeamRatio(samples);
  return f;
}

}  // namespace audiocheck
