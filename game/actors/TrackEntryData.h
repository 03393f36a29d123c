#pragma once
#include <string>

/// Designer settings of one animation track entry; no behaviour.
struct TrackEntryData {
  /// Name of the animation referred to.
  std::string animationReference;
  bool loop = false;
  float customDuration = 0.0f;
  bool useBlendDuration = false;
  bool isInitialized = false;
  float mixDuration = 0.0f;
  float holdPrevious = 0.0f;
  float attachmentThreshold = 0.0f;
  float eventThreshold = 0.0f;
  float drawOrderThreshold = 0.0f;
};
