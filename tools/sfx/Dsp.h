#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

/// Output sample rate of every clip the tool writes: the rate the game opens its device at, so
/// nothing is resampled on the way out, and the air above 5 kHz that bells, hats and noise need.
inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

/// Float samples at kSampleRate: one channel, or two interleaved (left, right).
using Buffer = std::vector<float>;

/// Small deterministic generator so a recipe renders the same bytes on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  /// Next raw 64-bit value.
  uint64_t Next();
  /// Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  /// Uniform in [-1, 1).
  double Bipolar() { return Uniform() * 2.0 - 1.0; }
  /// Uniform integer in [0, n).
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Uniform() * n); }

 private:
  uint64_t state_;
};

/// Waveforms an oscillator can produce.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Band-limited (polyBLEP) oscillator, so bright waves do not alias into hiss.
class Oscillator {
 public:
  /// Next sample for the given frequency in Hz.
  float Next(Wave wave, double hz, Rng& rng);
  /// Starts the phase at a fraction of a cycle.
  void SetPhase(double phase) { phase_ = phase; }

 private:
  double phase_ = 0.0;
  double triState_ = 0.0;
};

/// Kinds of response of the state-variable filter.
enum class FilterMode { LowPass, HighPass, BandPass };

/// Zero-delay-feedback state-variable filter; stable under per-sample cutoff sweeps.
class Svf {
 public:
  /// Filters one sample at cutoff hz with resonance q (0.5 gentle .. 10 sharp).
  float Process(float x, FilterMode mode, double hz, double q);

 private:
  double ic1_ = 0.0, ic2_ = 0.0;
  double lastHz_ = -1.0, lastQ_ = -1.0;
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
};

/// Small plate-like reverb (parallel combs into series allpasses).
class Reverb {
 public:
  /// room in [0, 1) sets decay, damp in [0, 1) darkens the tail. A spread of a few samples
  /// lengthens every delay line, so a second reverb with another spread gives the other ear a
  /// tail of its own (a wide room instead of one in the middle of the head).
  Reverb(double room, double damp, int spread = 0);
  /// Wet output for one input sample.
  float Process(float x);

 private:
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
  float feedback_;
  float damp_;
};

/// MIDI note number to Hz (A4 = 69 = 440 Hz).
double MidiToHz(double midi);
/// Decibels to a linear gain.
double DbToGain(double db);
/// A linear level to decibels (floor at -120 dB).
double GainToDb(double gain);

}  // namespace sfx
