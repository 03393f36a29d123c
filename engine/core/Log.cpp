/*
 * Passes each log line to stderr and to registered callbacks, using one process-wide state behind
 * a mutex. Info, Warning and Error all go through Write, which copies that state under the lock
 * and does its printing and calling after releasing it. LogCapture is built on the same public
 * calls: it mutes the console, adds a sink that stores lines, and undoes both when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace hush {
namespace {

struct LogState {
  // Not recursive, so code holding it must not call another Log method that locks. LogCapture's
  // constructor ends its locked scope before SetConsoleEnabled for that reason.
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool console = true;
  LogLevel consoleLevel = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // Sinks are copied out so a sink may log or remove itself without deadlocking.
  std::vector<std::pair<int, Sink>> sinks;
  bool console;
  LogLevel consoleLevel;
  {
    std::lock_guard lock(State().mutex);
    sinks = State().sinks;
    console = State().console;
    consoleLevel = State().consoleLevel;
  }
  if (console && level >= consoleLevel) {
    // A string_view need not end in a null byte, so its length is passed as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  // Works on the copy: a sink removed during this loop still gets this line, and one added now
  // first sees the next.
  for (auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  int id = State().nextId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& s) { return s.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().console = enabled;
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

LogCapture::LogCapture() {
  {
    std::lock_guard lock(State().mutex);
    previousConsole_ = State().console;
  }
  Log::SetConsoleEnabled(false);
  // The sink holds this, so the capture must stay at its address until the destructor removes the
  // sink.
  sinkId_ = Log::AddSink(
      [this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  // Restores the saved setting, not plain true, so captures nest: an inner one saves false and
  // puts false back, keeping the outer one's silence.
  Log::SetConsoleEnabled(previousConsole_);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& line : lines_) {
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& line : lines_) {
    if (line.text.find(text) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& line : lines_) n += line.level == level ? 1 : 0;
  return n;
}

}  // namespace hush
