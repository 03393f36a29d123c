#pragma once
#include <set>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/AudioTable.h"


/// The game's one sound service: a music speaker, a speaker for global effects, the sound
/// keys of the audio table, and the player's music and effects switches, stored and applied
/// to the mixer. The first manager created lives for the whole run; later copies remove
/// themselves.
class AudioManager : public hush::Component {
 public:
  /// The live manager, or empty.
  static inline hush::Ref<AudioManager> instance;
  /// Music rows by key.
  static inline std::unordered_map<std::string, KeyTrack> listMusic;
  /// Sound rows by key; every sound lookup goes through it.
  static inline std::unordered_map<std::string, KeyTrack> listSound;

  /// Output group of the music speaker.
  std::shared_ptr<hush::AudioMixerGroup> mixerMusic;
  /// Output group of every sound-effect speaker.
  std::shared_ptr<hush::AudioMixerGroup> mixerVfx;
  /// Loops the background music.
  hush::Ref<hush::AudioSource> musicSpeaker;
  /// Plays the global sound effects.
  hush::Ref<hush::AudioSource> soundSpeaker;
  /// The audio table.
  AudioTable Serializers;
  /// Kept for designers; nothing reads it.
  bool soundEnabled = true;
  /// Music switch as loaded or last set.
  bool IsMusic = true;
  /// Sound-effect switch as loaded or last set.
  bool IsVfx = true;

  void Awake() override;
  void OnDestroy() override;

  /// Plays a sound key on the live manager's effects speaker; nothing without a manager.
  static void Play(const std::string& v);
  /// Plays a sound key on this manager's effects speaker, cutting off the one playing.
  void PlaySfxGamePlay(const std::string& v);
  /// Starts the menu music (row 0) from its beginning, looping.
  void PlayBackGroundMenu();
  /// Starts one of the gameplay musics (rows 1 to 7) at random, looping.
  void PlayBackGroundGamePlay();
  /// Switches music on or off and stores the choice; the speaker keeps running.
  void Music(bool on);
  /// Switches sound effects on or off and stores the choice.
  void Vfx(bool on);
  /// Looks a key up in the sound rows; false (and an error line) without a live manager.
  static bool TryToGetTrack(const std::string& name, const KeyTrack*& keyTrack);

  /// The game's mixer asset: groups "Music" and "Vfx" under the master, with their levels
  /// exposed as "pitch1" and "pitch2". Made on first use; every speaker routes into it.
  static const std::shared_ptr<hush::AudioMixer>& MainMixer();
  /// Builds a manager object as the start scene holds it: the two speakers routed to the
  /// music and effects groups of MainMixer, and the given table. Returns the new component
  /// (already removing itself when a manager lives).
  static AudioManager* Create(AudioTable table);

 private:
  /// Sound keys asked for and missing from the table, each reported once.
  std::set<std::string> _missingKeysReported;
  void ApplyLevel(const std::shared_ptr<hush::AudioMixerGroup>& group, const char* parameter, bool on) const;
};

