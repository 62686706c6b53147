#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string_view>

namespace spdlog::sinks {
class sink;
}

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Any thread may write to it; lines go to every `LogSink` that exists.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Receives the log's lines, one at a time, for as long as it lives. The receiver must not log.
class LogSink {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogSink(Receiver receiver);
  ~LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

 private:
  std::shared_ptr<spdlog::sinks::sink> sink_;
};

}  // namespace engine
