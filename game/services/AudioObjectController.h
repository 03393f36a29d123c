#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"


/// Plays sound keys on an object's own speaker (characters, monsters, bosses, cabinets, pipes).
/// The speaker is heard from where the object stands: quieter with distance from the scene's
/// AudioListener, and from its side.
class AudioObjectController : public hush::Component {
 public:
  /// The object's own speaker.
  hush::Ref<hush::AudioSource> audioSource;
  /// Whether Awake makes the speaker spatial (a designer may keep one plain).
  bool spatial = true;

  /// A speaker left without a group joins the effects group, so the effects switch reaches it;
  /// and the speaker becomes spatial unless `spatial` was cleared.
  void Awake() override;
  /// Plays a sound key on the object's speaker; a key the table lacks plays nothing.
  void Play(const std::string& track);
};

