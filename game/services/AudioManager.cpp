#include "game/services/AudioManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "game/services/Session.h"

using namespace hush;

namespace {
// Row 0 is the menu music; a game start draws from rows [1, 8).
constexpr int kFirstGameplayRow = 1;
constexpr int kGameplayRowsEnd = 8;

// The chase layer comes in quickly (the hunt has begun) and leaves slowly (it may come back).
// A hunt is held for a little longer than the last frame that said so, so a monster that re-targets
// a frame late does not make the layer stutter.
constexpr float kChaseFadeInSeconds = 0.8f;
constexpr float kChaseFadeOutSeconds = 3.0f;
constexpr float kChaseHoldSeconds = 0.25f;
// The music row of a gameplay track's chase layer: its key with this after it.
constexpr const char* kChaseSuffix = "Chase";

// A switch never stored counts as on; a stored value other than 1 counts as off.
bool StoredSwitch(const char* key) { return Settings::GetInt(key, 1) == 1; }
}  // namespace

void AudioManager::Awake() {
  if (!Session::Claim(this)) {
    Destroy(gameObject());
  } else {
    listMusic.clear();
    listMusic.reserve(Serializers.musicTracksSerializers.size());
    listSound.clear();
    listSound.reserve(Serializers.soundTracksSerializers.size());
    DontDestroyOnLoad(gameObject());
    if (enabled()) {
      for (const KeyTrack& t : Serializers.musicTracksSerializers) listMusic.emplace(t.key, t);
      for (const KeyTrack& t : Serializers.soundTracksSerializers) listSound.emplace(t.key, t);
    }
  }
  IsMusic = StoredSwitch("IsMusic");
  IsVfx = StoredSwitch("IsVfx");
  ApplyLevel(mixerMusic, "pitch1", IsMusic);
  ApplyLevel(mixerVfx, "pitch2", IsVfx);
}

void AudioManager::OnDestroy() {
  Session::Release(this);
  for (VoiceId voice : {eventVoice_, cueVoice_, chaseVoice_}) Audio::Output().Release(voice);
}

void AudioManager::ApplyLevel(const std::shared_ptr<AudioMixerGroup>& group, const char* parameter, bool on) const {
  if (!group) return;
  if (auto mixer = group->audioMixer()) mixer->SetFloat(parameter, on ? 1.0f : 0.0f);
}

void AudioManager::Play(const std::string& v) {
  if (AudioManager* manager = Session::Find<AudioManager>()) manager->PlaySfxGamePlay(v);
}

void AudioManager::PlayEvent(const std::string& key) {
  if (AudioManager* manager = Session::Find<AudioManager>()) manager->PlayInTurn(key, manager->eventVoice_);
}

void AudioManager::PlayCue(const std::string& key) {
  if (AudioManager* manager = Session::Find<AudioManager>()) manager->PlayInTurn(key, manager->cueVoice_);
}

void AudioManager::PlayInTurn(const std::string& key, VoiceId voice) {
  auto it = listSound.find(key);
  if (it == listSound.end()) {
    Log::Error("listSound not contiant " + key);
    return;
  }
  const auto& clips = it->second.track.listAudio;
  if (clips.empty()) return;
  // Variations take turns instead of being drawn: an interface sound must not move the seeded
  // random source that the level's world is made from.
  size_t& next = nextEventVariant_[key];
  Audio::Output().Play(voice, {.clip = clips[next++ % clips.size()], .group = mixerVfx});
}

void AudioManager::NoteChase() {
  if (AudioManager* manager = Session::Find<AudioManager>()) manager->chaseHeldSeconds_ = kChaseHoldSeconds;
}

void AudioManager::Update() {
  if (waitingMusic_) {
    const AudioClipPtr chase = ChaseClip(waitingKey_);
    if (waitingMusic_->Arrived() && (!chase || chase->Arrived())) StartMusic(waitingMusic_, waitingKey_);
  }
  if (!chasePlaying_) return;
  const float dt = Time::deltaTime;
  const bool hunted = chaseHeldSeconds_ > 0.0f;
  chaseHeldSeconds_ = std::max(0.0f, chaseHeldSeconds_ - dt);
  chaseLevel_ = hunted ? std::min(1.0f, chaseLevel_ + dt / kChaseFadeInSeconds)
                       : std::max(0.0f, chaseLevel_ - dt / kChaseFadeOutSeconds);
  if (chaseLevel_ != appliedChaseLevel_) {
    appliedChaseLevel_ = chaseLevel_;
    Audio::Output().SetVolume(chaseVoice_, chaseLevel_);
  }
}

AudioClipPtr AudioManager::ChaseClip(const std::string& musicKey) const {
  auto it = listMusic.find(musicKey + kChaseSuffix);
  if (musicKey.empty() || it == listMusic.end() || it->second.track.listAudio.empty()) return nullptr;
  // The row's one clip, taken without a draw from the seeded random source.
  return it->second.track.listAudio.front();
}

std::vector<AudioClipPtr> AudioManager::waitingFor() const {
  std::vector<AudioClipPtr> missing;
  if (!waitingMusic_) return missing;
  for (const AudioClipPtr& clip : {waitingMusic_, ChaseClip(waitingKey_)}) {
    if (clip && !clip->Arrived()) missing.push_back(clip);
  }
  return missing;
}

void AudioManager::StartMusic(AudioClipPtr clip, std::string musicKey) {
  AudioSource* speaker = musicSpeaker.Get();
  if (!speaker) return;
  const AudioClipPtr chase = ChaseClip(musicKey);
  if ((clip && !clip->Arrived()) || (chase && !chase->Arrived())) {
    // Nothing plays meanwhile rather than the music of before: the menu's loop under a level.
    speaker->Stop();
    StartChaseLayer("");
    waitingMusic_ = std::move(clip);
    waitingKey_ = std::move(musicKey);
    return;
  }
  waitingMusic_.reset();
  waitingKey_.clear();
  speaker->clip = std::move(clip);
  speaker->loop = true;
  speaker->Play();
  StartChaseLayer(musicKey);
}

void AudioManager::StartChaseLayer(const std::string& musicKey) {
  Audio::Output().Stop(chaseVoice_);
  chasePlaying_ = false;
  chaseLevel_ = appliedChaseLevel_ = 0.0f;
  chaseHeldSeconds_ = 0.0f;
  const AudioClipPtr chase = ChaseClip(musicKey);
  AudioSource* speaker = musicSpeaker.Get();
  if (!chase || !speaker) return;
  // Started with the loop and as long as it; a stream that began a device buffer earlier is
  // caught up to the sample.
  Audio::Output().Play(chaseVoice_, {.clip = chase, .loop = true, .volume = 0.0f, .group = mixerMusic, .inStepWith = speaker->voice()});
  chasePlaying_ = true;
}

void AudioManager::PlaySfxGamePlay(const std::string& v) {
  auto it = listSound.find(v);
  if (it == listSound.end()) {
    // A key a broken table lost is asked for at every coin and tap: one line per key says it.
    if (_missingKeysReported.insert(v).second) Log::Error("listSound not contiant " + v);
    return;
  }
  AudioSource* speaker = soundSpeaker.Get();
  if (!speaker) return;
  speaker->clip = it->second.AudioClip();
  speaker->Play();
}

void AudioManager::PlayBackGroundMenu() {
  if (!musicSpeaker || Serializers.musicTracksSerializers.empty()) return;
  StartMusic(Serializers.musicTracksSerializers[0].AudioClip(), "");
}

void AudioManager::PlayBackGroundGamePlay() {
  AudioSource* speaker = musicSpeaker.Get();
  // A table shorter than eight rows would be read past its end; draw only from the rows it has.
  const int end = std::min(kGameplayRowsEnd, static_cast<int>(Serializers.musicTracksSerializers.size()));
  if (!speaker || end <= kFirstGameplayRow) return;
  const int row = Random::Stream("sound").Range(kFirstGameplayRow, end);
  const KeyTrack& track = Serializers.musicTracksSerializers[static_cast<size_t>(row)];
  StartMusic(track.AudioClip(), track.key);
}

void AudioManager::Music(bool on) {
  IsMusic = on;
  Settings::SetInt("IsMusic", on ? 1 : 0);
  ApplyLevel(mixerMusic, "pitch1", on);
}

void AudioManager::Vfx(bool on) {
  IsVfx = on;
  Settings::SetInt("IsVfx", on ? 1 : 0);
  ApplyLevel(mixerVfx, "pitch2", on);
}

bool AudioManager::TryToGetTrack(const std::string& name, const KeyTrack*& keyTrack) {
  keyTrack = nullptr;
  if (!Session::Find<AudioManager>()) {
    Log::Error("AudioManager not instance " + name);
    return false;
  }
  auto it = listSound.find(name);
  if (it == listSound.end()) return false;
  keyTrack = &it->second;
  return true;
}

const std::shared_ptr<AudioMixer>& AudioManager::MainMixer() {
  static const std::shared_ptr<AudioMixer> mixer = [] {
    auto m = AudioMixer::Create("Main");
    // These parameter names must match the ones passed to ApplyLevel, or the switches would not
    // reach their groups.
    m->ExposeLevel("pitch1", m->AddGroup("Music"));
    m->ExposeLevel("pitch2", m->AddGroup("Vfx"));
    return m;
  }();
  return mixer;
}

AudioManager* AudioManager::Create(AudioTable table) {
  // Built inactive so every designer field is in place before Awake runs, as with a template.
  GameObject* root = GameObject::Create("AudioManager");
  root->SetActive(false);
  const auto& mixer = MainMixer();
  auto* music = GameObject::Create("MusicSpeaker", &root->transform())->AddComponent<AudioSource>();
  music->outputAudioMixerGroup = mixer->FindGroup("Music");
  music->loop = true;
  auto* sound = GameObject::Create("SoundSpeaker", &root->transform())->AddComponent<AudioSource>();
  sound->outputAudioMixerGroup = mixer->FindGroup("Vfx");
  auto* manager = root->AddComponent<AudioManager>();
  manager->mixerMusic = music->outputAudioMixerGroup;
  manager->mixerVfx = sound->outputAudioMixerGroup;
  manager->musicSpeaker = music;
  manager->soundSpeaker = sound;
  manager->Serializers = std::move(table);
  root->SetActive(true);
  return manager;
}
