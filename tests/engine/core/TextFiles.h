#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

/// Writes a file whole, replacing what was there.
inline void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

/// A file's bytes, empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// How many captured error lines contain text.
inline int ErrorLinesWith(const hush::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const hush::LogLine& l : log.Lines()) n += l.level == hush::LogLevel::Error && l.text.find(text) != std::string::npos;
  return n;
}
