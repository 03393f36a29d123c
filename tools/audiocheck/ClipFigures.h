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
  /// RMS over the whole clip, unweighted, dBFS; and the same through the 300 Hz high-pass.
  double rmsDb = -120.0;
  double phoneRmsDb = -120.0;
  /// Share of the clip's energy above 300 Hz, 0..1.
  double shareAbove300Hz = 0.0;
  /// Shares of the clip's energy above 1 kHz and above 2 kHz, 0..1: how bright it is.
  double shareAbove1kHz = 0.0;
  double shareAbove2kHz = 0.0;
  /// Step across the wrap from the last sample to the first, over the clip's 99.9th percentile
  /// step (a loop is seamless at 1 or below).
  double seamRatio = 0.0;

  /// What a small phone speaker takes away (dB): the plain RMS through the 300 Hz high-pass
  /// against the RMS without it. Not the weighted loudness of the loudest 100 ms: the ear
  /// weighting already turns the low end down and the loudest moment is often the bright
  /// attack, so a door whose body is all below 300 Hz read as losing a fraction of a dB.
  double PhoneLossDb() const { return rmsDb - phoneRmsDb; }
};

/// Measures mono samples at the synthesiser's rate.
ClipFigures Measure(const sfx::Buffer& samples);

}  // namespace audiocheck
