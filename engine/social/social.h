#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/run_static.h"

namespace engine {

/// The platform's accounts and achievements. There is no platform: the local user's sign-in is answered
/// as `answer` says, `answerFrames` frames after it was asked for, and achievements are only recorded.
class Social {
 public:
  enum class Answer : std::int32_t { Success, Failure, None };

  struct Achievement {
    std::string id;
    bool completed = false;
  };

  static void Authenticate(std::function<void(bool)> done);
  static void ReportProgress(std::string id, double progress, std::function<void(bool)> done);
  static void LoadAchievements(std::function<void(std::vector<Achievement>)> done);
  static void ShowAchievementsUI();

  [[nodiscard]] static bool authenticated() { return authenticated_; }
  [[nodiscard]] static int authenticateCount() { return authenticateCount_; }
  [[nodiscard]] static const std::vector<Achievement>& reported() { return reported_; }

  /// For the frame loop: delivers the answers that are due.
  static void Advance();

  static inline Answer& answer = RunStatic(Answer::Success);
  static inline std::int32_t& answerFrames = RunStatic<std::int32_t>(3);

 private:
  struct Pending {
    std::int64_t dueFrame;
    std::function<void()> deliver;
  };

  static void Later(std::int64_t frames, std::function<void()> deliver);

  static inline bool& authenticated_ = RunStatic(false);
  static inline int& authenticateCount_ = RunStatic(0);
  static inline auto& reported_ = RunStatic<std::vector<Achievement>>();
  static inline auto& pending_ = RunStatic<std::vector<Pending>>();
};

}  // namespace engine
