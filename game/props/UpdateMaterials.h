#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

/// A named shader program as level data refers to it.
struct Shader {
  std::string name;
};

/// A material drawing with one shader.
struct Material {
  std::shared_ptr<Shader> shader;
};

/// Maintenance: re-binds materials to newer shaders of the same name.
class UpdateMaterials : public hush::Component {
 public:
  std::vector<std::shared_ptr<Shader>> _newShaders;
  std::vector<std::shared_ptr<Material>> _allMaterials;

  /// Every material whose shader's name is among _newShaders gets that shader (the first of a
  /// name wins).
  void Test();
};
