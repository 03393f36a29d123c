#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace hush {
class Text;
}  // namespace hush

/// Gives a label a random name from a names file when it is first shown. The file is split
/// once per run and shared by every label, whichever file they name.
class RandomName : public hush::Component {
 public:
  /// The label that shows the name.
  hush::Text* nameTxt = nullptr;
  /// Asset name of the names file, one name a line (e.g. "data/names.txt").
  std::string namesFile;
  /// The names, split once at line feeds (empty entries kept) by the first label to run.
  static inline std::vector<std::string> names;
  static inline bool namesLoaded = false;

  void Start() override;
  /// Splits text at every line feed, keeping empty entries and carriage returns.
  static std::vector<std::string> Split(const std::string& text);
};
