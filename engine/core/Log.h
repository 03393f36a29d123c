#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hush {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

/// One captured log line.
struct LogLine {
  LogLevel level;
  std::string text;
};

/// The engine's diagnostic log. Lines go to stderr unless a capture is active, and to every sink.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// Writes an information line.
  static void Info(std::string_view text);
  /// Writes a warning line.
  static void Warning(std::string_view text);
  /// Writes an error line.
  static void Error(std::string_view text);
  /// Writes a line at the given level.
  static void Write(LogLevel level, std::string_view text);

  /// Adds a sink called for every line; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  /// Removes a sink added with AddSink.
  static void RemoveSink(int id);
  /// Turns the default stderr output on or off (a capture turns it off while it lives).
  static void SetConsoleEnabled(bool enabled);
  /// Lowest level written to the console (sinks always see every line).
  static void SetConsoleLevel(LogLevel level);
};

/// Collects every log line while it lives; silences the console meanwhile. For tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Every line written since the capture started (or since Clear).
  const std::vector<LogLine>& Lines() const { return lines_; }
  /// Whether a line of that level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  /// Whether any line contains the text.
  bool Contains(std::string_view text) const;
  /// How many lines of that level were written.
  int Count(LogLevel level) const;
  /// Forgets the lines captured so far.
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sinkId_;
  bool previousConsole_;
};

}  // namespace hush
