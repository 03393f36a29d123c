#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hush {

class GameObject;

/// Position, rotation and scale of a game object relative to its parent. World values are
/// derived from the parent chain on demand. Angles are in degrees.
///
/// The world matrix is kept between calls: it is built again only when this transform's local
/// values, its parent or anything up the parent chain changed since (the locals are plain
/// fields, so the check compares them with the values the matrix was built from, up the chain).
/// Inside a ReadOnlyPass each transform is checked once.
class Transform {
 public:
  /// While one lives, nothing moves, turns, scales or re-parents a transform, so a world matrix
  /// checked once in the pass holds for the rest of it: passes that read thousands of world
  /// poses (culling, bringing colliders up to date) check each chain once instead of once per
  /// call. Passes nest.
  class ReadOnlyPass {
   public:
    ReadOnlyPass();
    ~ReadOnlyPass();
    ReadOnlyPass(const ReadOnlyPass&) = delete;
    ReadOnlyPass& operator=(const ReadOnlyPass&) = delete;
  };

  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  /// The object this transform belongs to.
  GameObject* gameObject() const { return gameObject_; }

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  /// World position.
  glm::vec3 position() const;
  /// Moves the object so its world position becomes p.
  void SetPosition(glm::vec3 p);
  /// World position in the plane.
  glm::vec2 position2D() const { return glm::vec2(position()); }
  /// World rotation.
  glm::quat rotation() const;
  /// Turns the object so its world rotation becomes r.
  void SetRotation(glm::quat r);
  /// Local rotation as Euler angles in degrees (x, y, z).
  glm::vec3 localEulerAngles() const;
  /// Sets the local rotation from Euler angles in degrees.
  void SetLocalEulerAngles(glm::vec3 degrees);
  /// World rotation as Euler angles in degrees.
  glm::vec3 eulerAngles() const;
  /// Sets the world rotation from Euler angles in degrees.
  void SetEulerAngles(glm::vec3 degrees);
  /// Product of the scales up the parent chain (exact when no parent is rotated non-uniformly).
  glm::vec3 lossyScale() const;

  /// The object's local +Y axis in the world (forward for top-down actors).
  glm::vec3 up() const;
  /// The object's local +X axis in the world.
  glm::vec3 right() const;

  /// Local-to-parent matrix.
  glm::mat4 LocalMatrix() const;
  /// Local-to-world matrix.
  glm::mat4 LocalToWorldMatrix() const;
  /// A number that changes whenever the world matrix changes (never 0): what is derived from
  /// the world pose holds while it stays the same.
  uint64_t WorldStamp() const;
  /// Maps a local point to the world.
  glm::vec3 TransformPoint(glm::vec3 local) const;
  /// Maps a world point into this transform's local space.
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  /// Parent transform, or null at the root.
  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world position, rotation and scale are kept,
  /// otherwise the local values are kept. A parent inside this object's own subtree is refused.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  /// The root of this transform's hierarchy.
  Transform* root();
  /// Children in sibling order.
  const std::vector<Transform*>& children() const { return children_; }
  /// Number of children.
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Child by sibling index (null when out of range).
  Transform* GetChild(int index) const;
  /// Direct child by object name, or a path "a/b/c"; null when absent.
  Transform* Find(std::string_view path) const;
  /// Index among the parent's children.
  int GetSiblingIndex() const;
  /// Moves this transform to a sibling index (drawn later = on top, for UI).
  void SetSiblingIndex(int index);
  /// Moves this transform to the end of its siblings.
  void SetAsLastSibling();
  /// Moves this transform to the start of its siblings.
  void SetAsFirstSibling();
  /// Whether this transform is t or below it.
  bool IsChildOf(const Transform* t) const;

 private:
  friend class GameObject;
  friend class Engine;
  // The world matrix and what it was built from; `worldStamp_` changes whenever it is built
  // again, so a child sees that its parent's matrix is not the one it used.
  struct WorldCache {
    glm::mat4 world{1.0f};
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    const Transform* parent = nullptr;
    uint64_t parentStamp = 0;
    uint64_t stamp = 0;
    uint64_t checkedInPass = 0;  // the ReadOnlyPass that last found it current
  };
  const WorldCache& World() const;

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldCache cache_;
};

}  // namespace hush
