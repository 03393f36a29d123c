#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"


/// Plays sound keys on an object's own speaker (characters, monsters, bosses, cabinets, pipes).
class AudioObjectController : public hush::Component {
 public:
  /// The object's own speaker.
  hush::Ref<hush::AudioSource> audioSource;

  /// A speaker left without a group joins the effects group, so the effects switch reaches it.
  void Awake() override;
  /// Plays a sound key on the object's speaker; a key the table lacks plays nothing.
  void Playe(const std::string& track);
};

