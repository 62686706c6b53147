#include "engine/runtime/log.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>

namespace engine {
namespace {

// spdlog's information, warning and error levels are consecutive, like ours.
constexpr int kLevelOffset = spdlog::level::info;

/// Needs no lock of its own: the distributing sink holds one while it calls.
class ReceiverSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit ReceiverSink(LogSink::Receiver receiver) : receiver_(std::move(receiver)) {}

 private:
  void sink_it_(const spdlog::details::log_msg& line) override {
    receiver_(static_cast<LogLevel>(line.level - kLevelOffset), {line.payload.data(), line.payload.size()});
  }
  void flush_() override {}

  LogSink::Receiver receiver_;
};

struct Backend {
  std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
  spdlog::logger logger{"engine", sinks};
};

Backend& TheBackend() {
  static Backend backend;
  return backend;
}

}  // namespace

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer text;
  fmt::vformat_to(fmt::appender(text), format, args);
  // No sink reads the time, so none is taken: it would be a system call for every line.
  TheBackend().logger.log(spdlog::log_clock::time_point{}, spdlog::source_loc{},
                          static_cast<spdlog::level::level_enum>(static_cast<int>(level) + kLevelOffset),
                          spdlog::string_view_t(text.data(), text.size()));
}

LogSink::LogSink(Receiver receiver) : sink_(std::make_shared<ReceiverSink>(std::move(receiver))) {
  TheBackend().sinks->add_sink(sink_);
}

LogSink::~LogSink() {
  TheBackend().sinks->remove_sink(sink_);
}

}  // namespace engine
