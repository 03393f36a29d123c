/*
 * Turns the running game into JSON and into a 64-bit hash, so that two moments or two runs can be
 * compared. GameState reads the game manager, the controller, the level and the HUD, and the rest
 * builds on it: WorldHash hashes its text together with the engine's objects, and Take adds the
 * open panels, the settings, the language and that hash. Write puts Take's result into a file.
 * Game parts that are absent come out as null or as an empty list.
 */
#include "game/scenes/StateSnapshot.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/ui/Text.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/Character.h"
#include "game/actors/Enemy.h"
#include "game/actors/Player0.h"
#include "game/core/GameManager.h"
#include "game/core/Root.h"
#include "game/core/Texts.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/props/Door.h"
#include "game/props/GamePlayMenu.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

using nlohmann::json;

namespace {

// FNV-1a, 64 bits: simple, stable across builds and platforms.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      h_ ^= p[i];
      h_ *= 1099511628211ull;
    }
  }
  void Text(const std::string& s) {
    Bytes(s.data(), s.size());
    // The closing zero byte marks where a string ends; without it "ab" followed by "c" would hash
    // the same as "a" followed by "bc".
    Bytes("\0", 1);
  }
  template <class T>
  void Value(T v) {
    // Hashes the raw bytes of v, so T must be a plain type without padding, like the bool and the
    // floats passed here. 0.0 and -0.0 hash differently.
    Bytes(&v, sizeof v);
  }
  uint64_t Get() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

json Position(const hush::Component* c) {
  glm::vec3 p = c->transform().position();
  return {{"x", p.x}, {"y", p.y}};
}

json CharacterState(const Character* c) {
  json o = Position(c);
  o["name"] = c->gameObject()->name;
  o["isDead"] = c->isDead;
  o["isWin"] = c->isWin;
  o["isCabinetHide"] = c->isCabinetHide;
  o["isStunned"] = c->isStunned;
  o["isMove"] = c->isMove;
  // The look the body wears ("Char/skin03"): the shop's selection shows here for the player.
  hush::AnimatedSkeleton* body = c->skeletonAnimation.Get();
  o["skin"] = body ? json(body->initialSkinName()) : json(nullptr);
  // What it carries to the start point.
  const hush::Component* item = c->keyDrop.Get();
  // A null item fails both casts, so carrying nothing and carrying some other kind of object both
  // come out as null.
  o["carrying"] = dynamic_cast<const KeyLevel*>(item)            ? json("bird")
                  : dynamic_cast<const BossCaptainWoggle*>(item) ? json("captain")
                                                                 : json(nullptr);
  return o;
}

// Writes the same top-level keys on every call, with or without a level, so a reader need not test
// for them. The json(...) around both arms of the conditionals gives the two one common type.
json GameState() {
  json s;
  s["scene"] = hush::SceneManager::ActiveSceneIndex();
  GameManager* gm = Root::GameManager();
  s["mode"] = gm ? json(static_cast<int>(gm->_modeGame)) : json(nullptr);
  s["modeName"] = gm ? json(ModeGameTypeName(gm->_modeGame)) : json(nullptr);
  s["gameStarted"] = gm ? json(gm->gameStart()) : json(nullptr);
  s["targetMode"] = GameController::targetMode;
  GameController* gc = Session::Find<GameController>();
  LevelController* level = gc ? gc->levelController.Get() : nullptr;
  s["level"] = level ? json(level->gameObject()->name) : json(nullptr);
  s["goal"] = gc ? json(std::string(ModeIdName(gc->idGame))) : json(nullptr);
  s["timer"] = gc ? json(gc->timerTotal) : json(nullptr);
  GamePlayMenu* hud = gc ? gc->gamePlayMenu.Get() : nullptr;
  // The clock as the player reads it.
  const DisplayUI* clock = hud ? hud->timer.Get() : nullptr;
  bool clockShown = clock && clock->_displayText && clock->gameObject()->activeInHierarchy();
  s["hudClock"] = clockShown ? json(clock->_displayText->text()) : json(nullptr);
  s["goalDone"] = hud ? json(hud->_countComplete) : json(nullptr);
  s["goalTotal"] = hud ? json(hud->_total) : json(nullptr);
  Player0* player = gc ? gc->player.Get() : nullptr;
  s["player"] = player ? CharacterState(player) : json(nullptr);
  json characters = json::array(), monsters = json::array(), keys = json::array(), captains = json::array(),
       missions = json::array(), doors = json::array();
  s["startPoint"] = level && level->startPoint ? Position(level->startPoint.Get()) : json(nullptr);
  if (level) {
    for (Door* door : level->gameObject()->GetComponentsInChildren<Door>(true)) {
      json o = Position(door);
      o["opened"] = door->opened;
      o["moving"] = door->_onUpdate;
      doors.push_back(o);
    }
    // Empty entries are skipped here and in the lists below, so an index can differ from the
    // level's own: A, empty, B puts B at index 1.
    for (const auto& c : level->listCharacter) {
      if (c) characters.push_back(CharacterState(c.Get()));
    }
    for (const auto& m : level->listMonster) {
      if (!m) continue;
      json o = Position(m.Get());
      o["name"] = m->gameObject()->name;
      o["isAttack"] = m->isAttack;
      o["hunting"] = m->hunted() != nullptr;
      monsters.push_back(o);
    }
    for (const auto& k : level->listKey) {
      if (!k) continue;
      json o = Position(k.Get());
      o["idIcon"] = k->idIcon;
      o["active"] = k->gameObject()->activeSelf();
      keys.push_back(o);
    }
    for (const auto& c : level->listBossCaptain) {
      if (!c) continue;
      json o = Position(c.Get());
      o["active"] = c->gameObject()->activeSelf();
      captains.push_back(o);
    }
    for (const auto& m : level->listMissionIngame) {
      if (!m) continue;
      json o = Position(m.Get());
      o["name"] = m->gameObject()->name;
      o["completed"] = m->completed;
      o["waiting"] = m->waiting;
      missions.push_back(o);
    }
  }
  s["characters"] = characters;
  s["monsters"] = monsters;
  s["keys"] = keys;
  s["captains"] = captains;
  s["missions"] = missions;
  s["doors"] = doors;
  // The frame number is part of what WorldHash hashes, so hashes are comparable only when taken at
  // the same frame.
  s["frame"] = hush::Time::frameCount;
  return s;
}

}  // namespace

namespace StateSnapshot {

uint64_t WorldHash() {
  Hasher h;
  // The json type keeps object keys sorted, so the order of the assignments in GameState does not
  // affect the hash, while adding or renaming a key there does.
  h.Text(GameState().dump());
  if (hush::Engine::Exists()) {
    for (hush::GameObject* go : hush::Engine::Get().AllObjects()) {
      // Objects already being destroyed are left out. The others are hashed in the order
      // AllObjects gives them and with their exact float bits, so another order or the slightest
      // move changes the result.
      if (!go || go->isDestroying()) continue;
      h.Text(go->name);
      h.Value(go->activeSelf());
      glm::vec3 p = go->transform().position();
      h.Value(p.x);
      h.Value(p.y);
    }
  }
  return h.Get();
}

json Take() {
  json s = GameState();
  json panels = json::array();
  for (const std::string& name : UIManager::OpenWindowNames()) panels.push_back(name);
  s["panels"] = panels;
  // Every task panel is a PanelTaskUI; its object's name says which puzzle is up.
  json task = nullptr;
  for (PanelTaskUI* panel : hush::FindObjectsOfType<PanelTaskUI>(true)) {
    // There is no break, so if several task panels are open the last one found is reported.
    if (panel->isOpen()) task = panel->gameObject()->name;
  }
  s["task"] = task;
  json stored = json::object();
  for (const auto& [key, value] : hush::Settings::Values()) {
    if (const int* i = std::get_if<int>(&value)) {
      stored[key] = *i;
    } else {
      // A value that is not an int has to be a string: std::get throws on another type, so a new
      // kind of setting needs its own branch.
      stored[key] = std::get<std::string>(value);
    }
  }
  s["stored"] = stored;
  s["language"] = Texts::Language();
  char hex[17];
  // Sixteen zero-padded digits and the terminator fill the 17 bytes. As a string the value keeps
  // all 64 bits even for readers that hold JSON numbers as doubles. WorldHash gathers the state
  // afresh, so the keys added in Take do not enter the hash.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(WorldHash()));
  s["hash"] = hex;
  return s;
}

bool Write(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Take runs only if the file opened. A missing folder is not created: the open fails, and the
  // check below logs the error and returns false.
  if (out) out << Take().dump(2) << "\n";
  // A full disk shows only when the last of the file is written out.
  if (out.is_open()) out.close();
  if (!out) {
    hush::Log::Error("--state-out: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace StateSnapshot
