/*
 * Turns the running scene into one Sight value per look: the level, then the open panels, then the
 * menu. Level objects come from cached candidate lists, refilled on two timers, while position,
 * activity and state are read afresh each look, so a list entry counts as seen only once it passes
 * the view test. Entries can vanish between refills, so they are tested before use. Panels have a
 * small memory of their own, which tells how long each has been open. The static helpers place
 * buttons on the screen and test by raycast whether a tap would land on them.
 */
#include "app/bot/BotEyes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ads/AdServiceHost.h"
#include "engine/ads/HouseAdOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/actors/BossCaptainWoggle.h"
#include "game/actors/Character.h"
#include "game/actors/DummyBoss.h"
#include "game/actors/Enemy.h"
#include "game/actors/Player0.h"
#include "game/actors/TouchPad.h"
#include "game/core/Root.h"
#include "game/gameplay/GameController.h"
#include "game/props/KeyLevel.h"
#include "game/actors/LevelController.h"
#include "game/props/MissionInLevel.h"
#include "game/props/StartLevelPoint.h"
#include "game/ui/CanvasScreenSpace.h"
#include "game/props/Cabinet.h"
#include "game/props/Door.h"
#include "game/props/GamePlayMenu.h"
#include "game/props/Holepipe.h"
#include "game/ui/ButtonSelectModeUI.h"
#include "game/ui/ButtonTextUI.h"
#include "game/ui/ButtonUI.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/DisplayUI.h"
#include "game/ui/PanelUI.h"
#include "game/ui/PanelTaskUI.h"
#include "game/ui/UIMain.h"
#include "game/ui/UIManager.h"
#include "game/services/Session.h"

using hush::GameObject;
using hush::Ref;

namespace {

// Things come and go (dummies are dropped, birds carried off): the list of what could come into
// view is gathered again this often, in real seconds. The view itself is read every look.
constexpr double kCandidateRefreshSeconds = 0.5;
// Seconds between full searches of the scene. A change of scene forces one at once, whatever this
// says.
constexpr double kFullGatherSeconds = 3.0;
// Menu and panel names the eyes know by their place in the manager.
constexpr const char* kCoinCounter = "Coins";
constexpr const char* kCrystalCounter = "Diamonds";

// Replaces the list with what the scene holds now. With includeInactive, an object switched on
// between two gathers is already listed, and the activity test in LookAtLevel decides whether it
// counts.
template <class T>
void Gather(std::vector<Ref<T>>& out, bool includeInactive) {
  out.clear();
  for (T* t : hush::FindObjectsOfType<T>(includeInactive)) out.emplace_back(t);
}

// Edges count as inside. The test takes a single point, so an object whose position lies outside
// the view is not seen even if part of it reaches in.
bool InView(const hush::RectF& view, glm::vec2 p) {
  return p.x >= view.x && p.x <= view.xMax() && p.y >= view.y && p.y <= view.yMax();
}

// A whole number at the start of a text ("12" of "12/30"), or -1.
int LeadingNumber(const std::string& text) {
  // Skips whatever precedes the first digit, so "x12" gives 12. atoi then stops at the first
  // character that is no digit.
  size_t i = 0;
  while (i < text.size() && (text[i] < '0' || text[i] > '9')) ++i;
  // No digit at all, or an empty text. This keeps "nothing to read" apart from a real 0.
  if (i == text.size()) return -1;
  return std::atoi(text.c_str() + i);
}

// A missing display and a display without a label both read as an empty text.
std::string TextOf(const DisplayUI* display) {
  return display && display->_displayText ? display->_displayText->text() : std::string();
}

bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

// The raycast runs when this is called, while `shown` and `at` date from the look. Ask in the same
// frame as the look, or the point may be stale.
bool ButtonSight::Tappable() const { return shown && BotEyes::ReachesFirst(at, object.Get()); }

// The pointer leads into this panel's own vector, so it lasts no longer than the Sight holding it.
// With equal names the first wins.
const ButtonSight* PanelSight::Button(const std::string& buttonName) const {
  for (const ButtonSight& b : buttons) {
    if (b.name == buttonName) return &b;
  }
  return nullptr;
}

// Names carry the prefix or suffix LookAtPanels gives them, such as "Coins/Amount" or
// "<button>/Caption"; a bare display name matches only a display without a parent. An empty result
// means either no such text or an empty one.
std::string PanelSight::Text(const std::string& displayName) const {
  for (const auto& [name, text] : texts) {
    if (name == displayName) return text;
  }
  return {};
}

// Searches the menu's plain buttons; the mode cards are kept in `cards` and are not found here.
const ButtonSight* MenuSight::Button(const std::string& buttonName) const {
  for (const ButtonSight& b : buttons) {
    if (b.name == buttonName) return &b;
  }
  return nullptr;
}

const PanelSight* Sight::Panel(const std::string& panelName) const {
  for (const PanelSight& p : panels) {
    if (p.name == panelName) return &p;
  }
  return nullptr;
}

// Corners 0 and 2 are diagonal, so their midpoint is the centre even of a turned rectangle: (0,0)
// and (200,100) give (100,50). A null rectangle gives (-1,-1), which ReachesFirst rejects as off
// the screen.
glm::vec2 BotEyes::ScreenCenter(const hush::RectTransform* rect) {
  if (!rect) return glm::vec2(-1.0f);
  auto corners = rect->GetWorldCorners();
  glm::vec3 middle = 0.5f * (corners[0] + corners[2]);
  return hush::RectTransformUtility::WorldToScreenPoint(rect, middle);
}

bool BotEyes::ReachesFirst(glm::vec2 screen, const GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  if (screen.x < 0.0f || screen.y < 0.0f || screen.x > hush::Screen::width || screen.y > hush::Screen::height) return false;
  hush::RaycastResult hit = hush::EventSystem::Get().Raycast(screen);
  if (!hit.gameObject) return false;
  // A hit on a child counts, since a button's label or icon may be what the ray meets first. A hit
  // on anything else means something covers the object.
  return hit.gameObject == object || hit.gameObject->transform().IsChildOf(&object->transform());
}

ButtonSight BotEyes::SeeButton(const ButtonUI* button) {
  ButtonSight b;
  if (!button) return b;
  b.name = button->gameObject()->name;
  // The button's own references come first; the component lookup serves buttons that have none
  // set.
  const hush::RectTransform* rect = button->Rect() ? button->Rect() : button->gameObject()->GetComponent<hush::RectTransform>();
  b.at = ScreenCenter(rect);
  const hush::Button* engineButton = button->_button ? button->_button : button->gameObject()->GetComponent<hush::Button>();
  b.object = button->gameObject();
  // Shown here means active and accepting presses. A ButtonUI with no engine button behind it has
  // nothing to disable it, so being active is enough. Whether something covers it is left to
  // Tappable.
  b.shown = Shown(button->gameObject()) && (!engineButton || engineButton->IsInteractable());
  return b;
}

// Scene -1 makes the next RefreshCandidates treat the scene as new and gather everything, whatever
// the timers say. The panel memory stays, because LookAtPanels prunes it against the open panels
// itself.
void BotEyes::Forget() {
  keys_.clear();
  captains_.clear();
  missions_.clear();
  startPoints_.clear();
  monsters_.clear();
  sceneMonsters_.clear();
  dummies_.clear();
  hidingPlaces_.clear();
  doors_.clear();
  companions_.clear();
  arrows_.clear();
  candidatesScene_ = -1;
  candidatesAt_ = -1.0;
  fullGatherAt_ = -1.0;
}

void BotEyes::RefreshCandidates(double now) {
  int scene = hush::SceneManager::ActiveSceneIndex();
  bool newScene = scene != candidatesScene_;
  // Lists gathered at 10.0 serve a look at 10.3 unchanged and are renewed from 10.5 on. A new
  // scene does not wait.
  if (!newScene && now - candidatesAt_ < kCandidateRefreshSeconds) return;
  candidatesScene_ = scene;
  candidatesAt_ = now;
  // Everything the level holds, now and then: a search over every object is dear.
  if (newScene || now - fullGatherAt_ >= kFullGatherSeconds) {
    fullGatherAt_ = now;
    Gather(keys_, true);
    Gather(captains_, true);
    Gather(missions_, true);
    Gather(startPoints_, true);
    Gather(hidingPlaces_, false);
    Gather(doors_, false);
    Gather(arrows_, true);
    // Kept apart from monsters_, which is rebuilt on every refresh: this slower result is its
    // starting point, so it must be filled before the merge below.
    Gather(sceneMonsters_, false);
  }
  // What moves about and comes and goes, more often: the level's own lists of its walkers.
  monsters_.clear();
  companions_.clear();
  dummies_.clear();
  for (const auto& m : sceneMonsters_) {
    if (m) monsters_.push_back(m);
  }
  if (LevelController* level = LevelController::Running()) {
    for (const auto& m : level->listMonster) {
      // A monster may be in both the scene search and the level's list; without the search it
      // would be reported twice.
      if (m && std::find(monsters_.begin(), monsters_.end(), m) == monsters_.end()) monsters_.push_back(m);
    }
    for (const auto& c : level->listCharacter) {
      // The level's character list can include the player, who is no companion of itself.
      if (c && !dynamic_cast<Player0*>(c.Get())) companions_.push_back(c);
    }
    if (GameObject* parent = level->bossPoint.Get()) {
      for (DummyBoss* d : parent->GetComponentsInChildren<DummyBoss>(false)) dummies_.emplace_back(d);
    }
  }
}

Sight BotEyes::Look(double now) {
  Sight sight;
  // Scene and loading state come first because the level and menu readers test `sight.loading` and
  // give up while it is set.
  sight.scene = hush::SceneManager::ActiveSceneIndex();
  sight.loading = hush::SceneManager::IsLoading();
  if (auto* ads = hush::Engine::Get().FindService<hush::AdServiceHost>()) sight.adShowing = ads->Overlay().IsPresenting();
  LookAtLevel(sight, now);
  LookAtPanels(sight, now);
  LookAtMenu(sight);
  return sight;
}

void BotEyes::LookAtLevel(Sight& sight, double now) {
  GameController* gc = Session::Find<GameController>();
  Player0* player = gc ? gc->player.Get() : nullptr;
  hush::Camera* camera = hush::Camera::main();
  // Leaving here keeps inLevel at its default, and BotPlayer then turns to the menu. The candidate
  // lists are not touched either.
  if (!player || !camera || sight.loading) return;
  RefreshCandidates(now);
  sight.inLevel = true;
  if (LevelController* level = gc->levelController.Get()) sight.layout = level->gameObject()->name;
  sight.player = player->transform().position2D();
  // A caught player lies still; a revived one walks again while it is still spared.
  sight.playerCaught = player->isDead && !player->isMove;
  sight.playerHidden = player->isCabinetHide;
  sight.playerStunned = player->isStunned;
  sight.playerCarrying = static_cast<bool>(player->keyDrop);
  sight.view = camera->ViewRect();
  const hush::RectF& view = sight.view;

  // The single gate for everything reported in the level: the object must be active and its
  // position inside the camera's view. `available` means something different for each kind, as the
  // calls below set it.
  auto see = [&](SeenKind kind, GameObject* object, bool available, bool moving = false) {
    if (!object || !object->activeInHierarchy()) return;
    glm::vec2 p = object->transform().position2D();
    if (!InView(view, p)) return;
    sight.things.push_back({kind, p, object, available, moving});
  };
  for (auto& k : keys_) {
    if (k) see(SeenKind::Key, k->gameObject(), true);
  }
  for (auto& c : captains_) {
    if (c) see(SeenKind::Captain, c->gameObject(), true);
  }
  for (auto& m : missions_) {
    if (m) see(SeenKind::Mission, m->gameObject(), m->isOpen());
  }
  for (auto& s : startPoints_) {
    if (s) see(SeenKind::StartPoint, s->gameObject(), true);
  }
  for (auto& m : monsters_) {
    // An attacking monster is still reported, but as not available.
    if (m) see(SeenKind::Monster, m->gameObject(), !m->isAttack);
  }
  for (auto& d : dummies_) {
    // A dummy being destroyed can still be found for a while, so it is left out explicitly.
    if (d && !d->gameObject()->isDestroying()) see(SeenKind::Dummy, d->gameObject(), true);
  }
  for (auto& h : hidingPlaces_) {
    if (!h) continue;
    // Pipes and cabinets share one list through their common base; the cast tells them apart. A
    // true State() makes the place unavailable.
    see(dynamic_cast<Holepipe*>(h.Get()) ? SeenKind::Pipe : SeenKind::Cabinet, h->gameObject(), !h->State());
  }
  for (auto& d : doors_) {
    // A door counts as available once it is open and has stopped moving. One still swinging open
    // is reported as unavailable and moving.
    if (d) see(SeenKind::Door, d->gameObject(), d->opened && !d->_onUpdate, d->_onUpdate);
  }
  for (auto& c : companions_) {
    if (c && !c->isDead) see(SeenKind::Companion, c->gameObject(), true);
  }

  // The arrows on the screen's edge. An arrow is read where it sits and the way it points: the
  // line through it in that direction runs through what it points at.
  for (auto& a : arrows_) {
    hush::WaypointIndicator* w = a.Get();
    // An arrow whose target is on the screen adds nothing, as the target can then be seen
    // directly.
    if (!w || !w->isActiveAndEnabled() || !w->isShowing() || w->isTargetOnScreen()) continue;
    hush::RectTransform* arrow = w->arrow();
    GameObject* target = w->target();
    if (!arrow || !target || !Shown(arrow->gameObject())) continue;
    glm::vec2 at = ScreenCenter(arrow);
    glm::vec3 along = arrow->transform().rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec2 dir(along);
    float offset = glm::radians(w->angleOffsetDegrees);
    // Turns the direction back by the arrow's own angle offset. With an offset of 90 degrees and
    // the arrow's x axis along (0,1), the result is (1,0).
    dir = glm::vec2(dir.x * std::cos(-offset) - dir.y * std::sin(-offset), dir.x * std::sin(-offset) + dir.y * std::cos(-offset));
    // Dropping z can leave almost nothing of the vector, and normalizing a zero length would give
    // no usable direction.
    if (glm::length(dir) < 1e-4f) continue;
    ArrowBearing b;
    b.identity = target;
    // The kind follows from the target's components, tested in this order; a target with none of
    // them keeps the default kind.
    if (target->GetComponent<KeyLevel>()) {
      b.kind = ArrowKind::Key;
    } else if (target->GetComponent<BossCaptainWoggle>()) {
      b.kind = ArrowKind::Captain;
    } else if (target->GetComponent<MissionInLevel>()) {
      b.kind = ArrowKind::Mission;
    } else if (target->GetComponent<StartLevelPoint>()) {
      b.kind = ArrowKind::StartPoint;
    }
    b.from = glm::vec2(camera->ScreenToWorldPoint(at));
    b.direction = glm::normalize(dir);
    sight.arrows.push_back(b);
  }

  GamePlayMenu* hud = gc->gamePlayMenu.Get();
  CanvasScreenSpace* layer = Session::Find<CanvasScreenSpace>();
  sight.hud.shown = hud && Shown(hud->gameObject()) && (!layer || Shown(layer->gameObject()));
  if (!hud) return;
  // The outer test asks only whether the button is active. One that takes no presses still gives
  // its place and icon, with useShown false.
  if (ButtonUI* use = hud->_useButton.Get(); use && Shown(use->gameObject())) {
    ButtonSight b = SeeButton(use);
    sight.hud.useShown = b.shown;
    sight.hud.useAt = b.at;
    sight.hud.useObject = b.object;
    if (hud->_useIcon) sight.hud.useIcon = hud->_useIcon->sprite.name;
  }
  if (ButtonUI* settings = hud->_settingButton.Get()) {
    ButtonSight b = SeeButton(settings);
    sight.hud.settingsShown = b.shown;
    sight.hud.settingsAt = b.at;
    sight.hud.settingsObject = b.object;
  }
  LevelContext* level = LevelContext::Running();
  if (TouchPad* pad = level ? level->touchPad.Get() : nullptr; pad && Shown(pad->gameObject())) {
    sight.hud.stickArea = pad->gameObject();
    sight.hud.ringShown = pad->activeAnalog();
  }
  if (hud->image) sight.hud.goalIcon = hud->image->sprite.name;
  sight.hud.timer = TextOf(hud->timer.Get());
  std::string count = TextOf(hud->completeCount.Get());
  // "3/10" gives 3 done of 10. Without a slash both keep their defaults; a side without digits
  // reads -1.
  if (size_t slash = count.find('/'); slash != std::string::npos) {
    sight.hud.goalDone = LeadingNumber(count.substr(0, slash));
    sight.hud.goalTotal = LeadingNumber(count.substr(slash + 1));
  }
}

UIManager* BotEyes::Manager() {
  // The root's manager; a scene made without the root (a test's) may hold one of its own.
  if (UIManager* ui = Root::UIManager()) return ui;
  return hush::FindObjectOfType<UIManager>();
}

void BotEyes::LookAtPanels(Sight& sight, double now) {
  UIManager* ui = Manager();
  if (!ui) return;
  std::vector<PanelUI*> open;
  for (const auto& p : ui->allPanels()) {
    if (p && p->isOpen()) open.push_back(p.Get());
  }
  for (const auto& [id, p] : ui->_allTaskPanel) {
    // A task panel may also be among the manager's panels, so it is added only if not yet listed.
    if (p && p->isOpen() && std::find(open.begin(), open.end(), p.Get()) == open.end()) open.push_back(p.Get());
  }
  // Forgets panels that closed or were destroyed, so one opened again starts counting from zero.
  std::erase_if(panelsSeen_, [&](const auto& seen) {
    return !seen.first || std::find(open.begin(), open.end(), seen.first.Get()) == open.end();
  });
  for (PanelUI* p : open) {
    auto seen = std::find_if(panelsSeen_.begin(), panelsSeen_.end(), [p](const auto& s) { return s.first.Get() == p; });
    if (seen == panelsSeen_.end()) {
      panelsSeen_.emplace_back(p, now);
      // Adding an entry can move the vector's storage and invalidate the iterator, so it is taken
      // again from the end.
      seen = panelsSeen_.end() - 1;
    }
    PanelSight panel;
    panel.name = p->gameObject()->name;
    panel.panel = p;
    // First seen at 12.0 and looked at now at 13.5 gives 1.5; on the first look it is 0.
    panel.openSeconds = static_cast<float>(now - seen->second);
    for (ButtonUI* b : p->gameObject()->GetComponentsInChildren<ButtonUI>(false)) panel.buttons.push_back(SeeButton(b));
    for (DisplayUI* d : p->gameObject()->GetComponentsInChildren<DisplayUI>(false)) {
      // By the group it sits in as well ("Coins/Amount"): several displays share a name.
      hush::Transform* parent = d->transform().parent();
      std::string group = parent ? parent->gameObject()->name + "/" : std::string();
      panel.texts.emplace_back(group + d->gameObject()->name, TextOf(d));
    }
    for (ButtonTextUI* b : p->gameObject()->GetComponentsInChildren<ButtonTextUI>(false)) {
      panel.texts.emplace_back(b->gameObject()->name + "/Caption", b->_displayText ? b->_displayText->text() : std::string());
    }
    sight.panels.push_back(std::move(panel));
  }
}

void BotEyes::LookAtMenu(Sight& sight) {
  UIManager* ui = Manager();
  if (!ui || !ui->_tutoWindow || sight.loading) return;
  UIMain* menu = ui->_tutoWindow;
  sight.menu.shown = ui->IsMenuOpen();
  if (!sight.menu.shown) return;
  for (ButtonSelectModeUI* card : menu->buttonSelectModeUIs) {
    // Hidden cards are skipped, so an index into sight.menu.cards, which BotPlayer uses as the
    // mode, counts the visible cards.
    if (!card || !Shown(card->gameObject())) continue;
    CardSight c;
    c.button = SeeButton(card);
    c.title = TextOf(card->title);
    bool locked = Shown(card->lockMode);
    c.open = !locked;
    std::string message = TextOf(card->unlockMsgDiamond);
    c.comingSoon = locked && message.find("SOON") != std::string::npos;
    if (locked && !c.comingSoon) {
      // The price is on the card: in the unlock line, or on the spend badge once affordable.
      c.price = LeadingNumber(card->spendDiamond && Shown(card->spendDiamond->gameObject()) ? TextOf(card->spendDiamond) : message);
    }
    sight.menu.cards.push_back(c);
  }
  for (CurrencyUI* counter : menu->gameObject()->GetComponentsInChildren<CurrencyUI>(false)) {
    hush::Transform* parent = counter->transform().parent();
    std::string owner = parent ? parent->gameObject()->name : std::string();
    // A counter without a readable number gives -1, and BotPlayer waits for a coin count of at
    // least 0 before it notes the starting balance.
    int value = counter->_text ? LeadingNumber(counter->_text->text()) : -1;
    // The counters are told apart by the name of the object they sit in; those under other parents
    // are ignored.
    if (owner == kCoinCounter) sight.menu.coins = value;
    if (owner == kCrystalCounter) sight.menu.crystals = value;
  }
  for (ButtonUI* b : {menu->_buttonLucky, menu->_buttonSkin, menu->_buttonSetting}) {
    if (b) sight.menu.buttons.push_back(SeeButton(b));
  }
}
