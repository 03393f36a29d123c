#pragma once
#include <filesystem>
#include <string>

namespace hush {

/// Reads a whole regular file in reads sized from its length. Returns 0, or the errno of the
/// failure: ENOENT when it is missing, EISDIR for a folder, EINVAL for anything else that is
/// not a regular file (a device, a pipe), or whatever open or read reported.
int ReadWholeFile(const std::filesystem::path& path, std::string& out);

}  // namespace hush
