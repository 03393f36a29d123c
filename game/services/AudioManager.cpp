#include "game/services/AudioManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"

using namespace hush;

namespace {
// Row 0 is the menu music; a game start draws from rows [1, 8).
constexpr int kFirstGameplayRow = 1;
constexpr int kGameplayRowsEnd = 8;

bool StoredSwitch(const char* key) { return Settings::GetInt(key, 1) == 1; }
}  // namespace

void AudioManager::Awake() {
  if (instance) {
    Destroy(gameObject());
  } else {
    instance = this;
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
  if (instance == this) instance.Reset();
}

void AudioManager::ApplyLevel(const std::shared_ptr<AudioMixerGroup>& group, const char* parameter, bool on) const {
  if (!group) return;
  if (auto mixer = group->audioMixer()) mixer->SetFloat(parameter, on ? 1.0f : 0.0f);
}

void AudioManager::Play(const std::string& v) {
  if (AudioManager* manager = instance.Get()) manager->PlaySfxGamePlay(v);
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
  AudioSource* speaker = musicSpeaker.Get();
  if (!speaker || Serializers.musicTracksSerializers.empty()) return;
  speaker->clip = Serializers.musicTracksSerializers[0].AudioClip();
  speaker->loop = true;
  speaker->Play();
}

void AudioManager::PlayBackGroundGamePlay() {
  AudioSource* speaker = musicSpeaker.Get();
  // A table shorter than eight rows would be read past its end; draw only from the rows it has.
  const int end = std::min(kGameplayRowsEnd, static_cast<int>(Serializers.musicTracksSerializers.size()));
  if (!speaker || end <= kFirstGameplayRow) return;
  const int row = Random::Range(kFirstGameplayRow, end);
  speaker->clip = Serializers.musicTracksSerializers[static_cast<size_t>(row)].AudioClip();
  speaker->loop = true;
  speaker->Play();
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
  if (!instance) {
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

