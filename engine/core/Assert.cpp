#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace hush {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  // Straight to stderr, unbuffered: the log may be captured by a test, and the process ends now.
  std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", file, line, condition, message);
  std::fflush(stderr);
  std::abort();
}

}  // namespace hush
