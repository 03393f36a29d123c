#pragma once
#include "tools/sfx/Dsp.h"

namespace sfx {

/// Loudness figures of a finished clip, as the tool reports them.
struct Loudness {
  double seconds = 0.0;
  double peakDb = -120.0;      // highest absolute sample, dBFS
  double rmsDb = -120.0;       // RMS over the whole clip, dBFS
  double momentaryDb = -120.0; // loudest 100 ms window of the weighted signal, dBFS
};

/// Measures a clip. The momentary figure weights the signal like the ear does at moderate
/// level (low end down, presence up), so a click and a jingle that read alike sound alike.
Loudness Measure(const Buffer& clip);

/// Scales a short effect so its momentary loudness reaches targetDb, with the peak held at or
/// below ceilingDb by a soft limiter. Returns the gain in dB it applied.
double NormaliseEffect(Buffer& clip, double targetDb, double ceilingDb);

/// Scales a stereo music loop so the weighted RMS of its middle (the two ears averaged, what a
/// mono phone speaker plays) reaches targetDb, peaks held at ceilingDb. Returns the gain in dB.
double NormaliseLoop(Buffer& left, Buffer& right, double targetDb, double ceilingDb);

/// Scales both ears of a loop by gainDb, peaks held at ceilingDb.
void ScaleLoop(Buffer& left, Buffer& right, double gainDb, double ceilingDb);

/// Drops trailing samples below floorDb (keeping a short tail) and fades both ends with a
/// raised cosine so a clip never starts or stops on a step.
void TrimAndFade(Buffer& clip, double floorDb, double fadeInSeconds, double fadeOutSeconds);

/// Removes DC and sub-audible rumble (first-order high-pass at hz).
void RemoveDc(Buffer& clip, double hz);

}  // namespace sfx
