#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace hush {

/// Reads skeleton files (JSON, see assets/skeletons/README.md). A broken file never throws: it
/// logs one error line naming the file and the offending item, and yields null.
class SkeletonLoader {
 public:
  /// Reads and checks the file at `path`; null (and one error line) when it is unusable.
  static std::shared_ptr<const SkeletonData> Load(const std::string& path);
  /// Same as Load, but a path read before returns the same shared data (or null, without
  /// another line, when it failed).
  static std::shared_ptr<const SkeletonData> LoadShared(const std::string& path);
  /// Checks and builds skeleton data from JSON text; `path` only names it in messages.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& path);
  /// Forgets what LoadShared kept (bodies already built keep their data).
  static void ClearCache();
};

}  // namespace hush
