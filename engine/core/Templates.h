#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace hush {

class GameObject;
class Transform;

/// A reusable object a level designer places many times (a door, a key, a monster): a name
/// bound to a factory that builds a fresh, independent copy of the object and its children each
/// time it is instantiated. Holding a Template by value is how designer fields refer to one.
struct Template {
  std::string name;
  /// Whether a factory is registered under the name.
  bool IsValid() const;
};

/// The process-wide registry of templates.
class Templates {
 public:
  using Factory = std::function<GameObject*()>;
  /// Registers (or replaces) a template factory. The factory creates a root object.
  static void Register(std::string name, Factory factory);
  /// Whether a template is registered.
  static bool Has(std::string_view name);
  /// Removes every registration (tests).
  static void ClearRegistrations();
};

/// Builds a fresh copy of a template under parent (local values kept); null and one error line
/// when no template has that name.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
/// Builds a copy at a world position.
GameObject* Instantiate(std::string_view templateName, glm::vec3 position, Transform* parent = nullptr);
/// Builds a copy of a template held by value.
inline GameObject* Instantiate(const Template& t, Transform* parent = nullptr) { return Instantiate(t.name, parent); }

}  // namespace hush
