#pragma once
#include <filesystem>
#include <fstream>
#include <string>

/// Writes a file whole, replacing what was there.
inline void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}
