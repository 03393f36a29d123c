/*
 * Derives world poses from the parent links and local values, and edits those links. Matrix reads
 * go through World(), which brings the parent chain up to date first and then reuses or rebuilds
 * its own cache. World rotation and scale are instead multiplied up the chain at each call. All
 * transforms share one stamp counter and one current pass number.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace hush {

glm::mat4 Transform::LocalMatrix() const {
  // Translate, rotate, scale: a point is scaled first and moved last. Unrotated, with scale 2 and
  // position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::toMat4(localRotation);
  return glm::scale(m, localScale);
}

namespace {
// Stamps of built world matrices; 0 is never one, so a fresh cache is always built.
uint64_t gNextWorldStamp = 1;
// The read-only pass running (0: none) and how deeply passes nest.
uint64_t gReadOnlyPass = 0;
uint64_t gNextReadOnlyPass = 1;
int gReadOnlyDepth = 0;

}  // namespace

Transform::ReadOnlyPass::ReadOnlyPass() {
  // Only the outermost pass takes a number, so nested passes keep the checks already made.
  if (gReadOnlyDepth++ == 0) gReadOnlyPass = gNextReadOnlyPass++;
}

Transform::ReadOnlyPass::~ReadOnlyPass() {
  if (--gReadOnlyDepth == 0) gReadOnlyPass = 0;
}

const Transform::WorldCache& Transform::World() const {
  WorldCache& c = cache_;
  // Skips both the comparison and the walk upwards, so a local value changed during the pass would
  // go unnoticed.
  if (gReadOnlyPass != 0 && c.checkedInPass == gReadOnlyPass) return c;
  const WorldCache* parentWorld = parent_ ? &parent_->World() : nullptr;
  uint64_t parentStamp = parentWorld ? parentWorld->stamp : 0;
  // An untouched root equals the default cache fields; without the test for 0 it would report
  // stamp 0.
  bool same = c.stamp != 0 && c.parent == parent_ && c.parentStamp == parentStamp &&
              c.position == localPosition && c.rotation == localRotation && c.scale == localScale;
  c.checkedInPass = gReadOnlyPass;
  if (same) return c;
  c.world = parentWorld ? parentWorld->world * LocalMatrix() : LocalMatrix();
  c.position = localPosition;
  c.rotation = localRotation;
  c.scale = localScale;
  c.parent = parent_;
  c.parentStamp = parentStamp;
  // The counter is shared, so no two builds get the same stamp. If a parent goes from stamp 5 to
  // 9, a child that recorded 5 rebuilds.
  c.stamp = gNextWorldStamp++;
  return c;
}

uint64_t Transform::WorldStamp() const { return World().stamp; }

glm::mat4 Transform::LocalToWorldMatrix() const { return World().world; }

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition;
  return glm::vec3(parent_->LocalToWorldMatrix() * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(glm::vec3 p) {
  if (!parent_) {
    localPosition = p;
    return;
  }
  // Needs an invertible parent matrix, hence no zero scale up the chain.
  localPosition = glm::vec3(glm::inverse(parent_->LocalToWorldMatrix()) * glm::vec4(p, 1.0f));
}

glm::quat Transform::rotation() const {
  glm::quat r = localRotation;
  // Each ancestor multiplies from the left, so the root's rotation is applied last.
  for (const Transform* p = parent_; p; p = p->parent_) r = p->localRotation * r;
  return r;
}

void Transform::SetRotation(glm::quat r) {
  // Solves parent * local = r: under a parent turned 30 degrees about Z, a world turn of 90 is
  // stored as 60.
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * r : r;
}

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation = glm::quat(glm::radians(degrees)); }

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale;
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale;
  return s;
}

glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

bool Transform::IsChildOf(const Transform* t) const {
  for (const Transform* p = this; p; p = p->parent_) {
    if (p == t) return true;
  }
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // World values must be read before the link changes, since they are computed through parent_.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Per axis, world scale 6 under parent scale 2 becomes local 3; a zero parent scale would
    // divide by zero, so the world value is stored.
    for (int i = 0; i < 3; ++i) localScale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
  }
  gameObject_->OnParentChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    // For "a/b" this takes "a" and leaves "b"; without a slash it takes the whole rest. An empty
    // path returns this transform.
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_) {
      if (c->gameObject_->name == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  std::erase(sib, this);
  // Clamped after the removal, so the index is the final position: of four siblings three remain,
  // and 9 becomes 3, the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace hush
