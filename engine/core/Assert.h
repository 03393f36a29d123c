#pragma once

// HUSH_ASSERT(condition, message): stops the program with one line naming the file, the line,
// the condition and the message when an invariant that only a bug can break does not hold (a
// stale handle dereferenced, a record released twice). On in every preset; compiled out only
// in a plain Release build, where HUSH_ASSERTS is 0 and the condition is not evaluated. Not for
// bad input or a situation a caller may meet: those get an error line and go on.
#ifndef HUSH_ASSERTS
#ifdef NDEBUG
#define HUSH_ASSERTS 0
#else
#define HUSH_ASSERTS 1
#endif
#endif

namespace hush {

/// Prints the failed assertion to the standard error stream and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);

}  // namespace hush

#if HUSH_ASSERTS
#define HUSH_ASSERT(condition, message)                                              \
  do {                                                                               \
    if (!(condition)) ::hush::AssertFailed(#condition, message, __FILE__, __LINE__); \
  } while (false)
#else
#define HUSH_ASSERT(condition, message) \
  do {                                  \
    (void)sizeof(!(condition));         \
  } while (false)
#endif
