#pragma once
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/AudioTable.h"

/// The game's one sound service: a music speaker, a speaker for global effects, the sound
/// keys of the audio table, and the player's music and effects switches, stored and applied
/// to the mixer. The first manager created lives for the whole run, reached through the session
/// (Session::Find<AudioManager>); later copies remove themselves.
class AudioManager : public hush::Component {
 public:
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
  /// Music switch as loaded or last set.
  bool IsMusic = true;
  /// Sound-effect switch as loaded or last set.
  bool IsVfx = true;

  void Awake() override;
  void OnDestroy() override;
  /// Fades the chase layer towards where the hunts of this frame want it.
  void Update() override;

  /// Plays a sound key on the live manager's effects speaker; nothing without a manager.
  static void Play(const std::string& v);
  /// Plays a sound key on this manager's effects speaker, cutting off the one playing.
  void PlaySfxGamePlay(const std::string& v);
  /// Plays a sound key on the live manager's event speaker (cutting off only the event sound
  /// playing), its clips in turn; nothing without a manager.
  static void PlayEvent(const std::string& key);
  /// The same on the cue speaker.
  static void PlayCue(const std::string& key);
  /// Says that a monster hunts the player now. Said every frame of a hunt, it brings the chase
  /// layer in; once nobody says it, the layer fades out.
  static void NoteChase();
  /// Level of the chase layer, 0 (silent) to 1.
  float chaseLevel() const { return chaseLevel_; }
  /// The voices of the event sounds, of the cues and of the chase layer, for reading back what
  /// a null output recorded. They are voices of the manager's own, not speaker objects: a level's
  /// world is laid out in the order of its objects, and three more here would move every one
  /// made after them.
  hush::VoiceId eventVoice() const { return eventVoice_; }
  hush::VoiceId cueVoice() const { return cueVoice_; }
  hush::VoiceId chaseVoice() const { return chaseVoice_; }
  /// Starts the menu music (row 0) from its beginning, looping.
  void PlayBackGroundMenu();
  /// Starts one of the gameplay musics (rows 1 to 7) at random, looping.
  void PlayBackGroundGamePlay();
  /// The music loop asked for whose file has not come yet (a browser fetches the music after
  /// the menu is up); it starts, with its chase layer, on the first frame both are there. Null
  /// when no music waits.
  const hush::AudioClipPtr& waitingMusic() const { return waitingMusic_; }
  /// The clips of the waiting music whose files are not in yet: its loop, its chase layer, or
  /// both (the browser fetches these first).
  std::vector<hush::AudioClipPtr> waitingFor() const;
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
  void StartMusic(hush::AudioClipPtr clip, std::string musicKey);
  void StartChaseLayer(const std::string& musicKey);
  hush::AudioClipPtr ChaseClip(const std::string& musicKey) const;
  void PlayInTurn(const std::string& key, hush::VoiceId voice);

  // The event sounds (a prize, a revive, a new skin) and the short cues that come in runs (a
  // panel's swish, the wheel's ticks, a count-down, a task's steps) each have a voice apart from
  // the effects speaker, so the click of the button that caused one does not cut it off; the
  // chase layer loops on its own voice in step with the gameplay music.
  hush::VoiceId eventVoice_ = hush::Audio::NewVoice();
  hush::VoiceId cueVoice_ = hush::Audio::NewVoice();
  hush::VoiceId chaseVoice_ = hush::Audio::NewVoice();
  bool chasePlaying_ = false;
  float chaseLevel_ = 0.0f;
  float appliedChaseLevel_ = 0.0f;
  float chaseHeldSeconds_ = 0.0f;
  std::unordered_map<std::string, size_t> nextEventVariant_;
  hush::AudioClipPtr waitingMusic_;
  std::string waitingKey_;
};

