/*
 * Turns operations called by name into requests to the console services and logs each reply. A
 * request looks the services up afresh and ends silently when there are none. The reply comes back
 * through a callback that only posts a closure, so the logging itself happens on the main thread.
 */
#include "platform/rankings_probe.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/rendering/cursor.h"
#include "engine/runtime/main_thread.h"
#include "platform/console_services.h"

namespace {

const engine::Register<RankingsProbe> registerRankingsProbe{
    "A diagnostic that asks the console's rankings and logs what comes back."};

}  // namespace

void RankingsProbe::Describe(engine::TypeInfo& type) {
  type.Operation("SubmitScore", &RankingsProbe::SubmitScore);
  type.Operation("ReadRange", &RankingsProbe::ReadRange);
  type.Operation("RestoreInput", &RankingsProbe::RestoreInput);
}

void RankingsProbe::SubmitScore(std::int32_t boardId, std::int32_t score) {
  const auto services = ConsoleServices::Instance();
  if (!services) return;
  // The callbacks run on the toolkit's thread; the log line waits for the main thread.
  services->SetScore(boardId, score, 0, [](std::int32_t rank) {
    engine::MainThread::Post([rank] { engine::Log::Info("Rankings probe: the score reached rank {}", rank); });
  });
}

void RankingsProbe::ReadRange(std::int32_t boardId, std::int32_t startRank, std::int32_t count) {
  const auto services = ConsoleServices::Instance();
  if (!services) return;
  services->GetRangeOfRanks(boardId, startRank, count, [](const std::vector<RankEntry>& entries) {
    // The entries are captured by copy: the callback gets a reference, which may no longer be
    // valid when the main thread runs the closure.
    engine::MainThread::Post([entries] {
      for (const RankEntry& entry : entries)
        engine::Log::Info("Rankings probe: {}. {} with {}", entry.rank, entry.onlineId, entry.score);
    });
  });
}

void RankingsProbe::RestoreInput() {
  engine::Cursor::visible = true;
  engine::Input::simulateMouseWithTouches = true;
}
