/*
 * Indexes the new shaders by name, then rebinds the materials whose shader name is found there;
 * the others keep theirs.
 */
#include "game/props/UpdateMaterials.h"

#include <unordered_map>

void UpdateMaterials::Test() {
  std::unordered_map<std::string, std::shared_ptr<Shader>> byName;
  for (const auto& shader : _newShaders) {
    // emplace leaves an existing entry alone, so a later duplicate name is ignored.
    if (shader) byName.emplace(shader->name, shader);
  }
  for (const auto& material : _allMaterials) {
    if (!material || !material->shader) continue;
    if (auto found = byName.find(material->shader->name); found != byName.end()) material->shader = found->second;
  }
}
