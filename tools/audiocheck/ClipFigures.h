#pragma once
#include <string>

#include "tools/sfx/Dsp.h"

namespace audiocheck {

/// What the measurement tool reads off one clip.
struct ClipFigures {
  double seconds = 0.0;
  /// Loudest 100 ms, ear-weighted, dBFS: the synthesiser's own loudness figure.
  double loudnessDb = -120.0;
  /// The same after a phone-speaker-like high-pass at 300 Hz: what a small speaker plays.
  double phoneLoudnessDb = -120.0;
  /// Share of the clip's energy above 300 Hz, 0..1.
  double shareAbove300Hz = 0.0;
  /// Shares of the clip's energy above 1 kHz and above 2 kHz, 0..1: how bright it is.
  double shareAbove1kHz = 0.0;
  double shareAbove2kHz = 0.0;
  /// Step across the wrap from the last sample to the first, over the clip's 99.9th percentile
  /// step (a loop is seamless at 1 or below).
  double seamRatio = 0.0;

  /// Loudness a small phone speaker loses (dB).
  double PhoneLossDb() const { return loudnessDb - phoneLoudnessDb; }
};

/// Measures mono samples at the synthesiser's rate.
ClipFigures Measure(const sfx::Buffer& samples);

}  // namespace audiocheck
