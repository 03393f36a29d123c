/*
 * Keeps one map from template name to factory and builds objects by looking a name up and calling
 * its factory. The overload that takes a position goes through the plain one, so an unknown name
 * is logged in one place and comes back as null.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace hush {
namespace {
// Built on first call, so registering from another file's static initializer works.
std::map<std::string, Templates::Factory, std::less<>>& TemplateRegistry() {
  static std::map<std::string, Templates::Factory, std::less<>> registry;
  return registry;
}
}  // namespace

bool Template::IsValid() const { return Templates::Has(name); }

void Templates::Register(std::string name, Factory factory) { TemplateRegistry()[std::move(name)] = std::move(factory); }

bool Templates::Has(std::string_view name) { return TemplateRegistry().find(name) != TemplateRegistry().end(); }

void Templates::ClearRegistrations() { TemplateRegistry().clear(); }

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
  auto it = TemplateRegistry().find(templateName);
  if (it == TemplateRegistry().end() || !it->second) {
    Log::Error("Instantiate: no template named \"" + std::string(templateName) + "\" is registered");
    return nullptr;
  }
  GameObject* go = it->second();
  if (go && parent) go->transform().SetParent(parent, false);
  return go;
}

GameObject* Instantiate(std::string_view templateName, glm::vec3 position, Transform* parent) {
  GameObject* go = Instantiate(templateName, parent);
  // Set after parenting, because SetPosition converts the world position through the current
  // parent.
  if (go) go->transform().SetPosition(position);
  return go;
}

}  // namespace hush
