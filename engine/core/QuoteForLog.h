#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hush {

/// Longest piece of outside text an error line repeats, in bytes.
inline constexpr size_t kLogQuoteMaxBytes = 80;

/// Outside text (a file's bytes, an option, a stored key) made safe for one log line: in
/// double quotes, with quotes, backslashes, control bytes and broken UTF-8 escaped, and cut
/// after maxBytes with the full length noted, so a binary or huge input cannot garble or
/// flood the log.
std::string QuoteForLog(std::string_view text, size_t maxBytes = kLogQuoteMaxBytes);

}  // namespace hush
