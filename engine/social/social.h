#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/run_static.h"

namespace engine {

/// The platform's accounts and achievements. There is no platform: the local user's sign-in is answered
/// as `answer` says, `answerFrames` frames after it was asked for, and achievements are only recorded.
/// The list of the local user's achievements is `achievements` followed by those reported complete,
/// answered in the next frame. Every answer comes on the main thread.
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
  /// Every progress report, complete or not, with the progress it gave.
  [[nodiscard]] static const std::vector<std::pair<std::string, double>>& progressReports() {
    return progressReports_;
  }
  [[nodiscard]] static int achievementsShown() { return achievementsShown_; }

  /// For the frame loop: delivers the answers that are due.
  static void Advance();

  static inline Answer& answer = RunStatic(Answer::Success);
  static inline std::int32_t& answerFrames = RunStatic<std::int32_t>(3);
  /// What the platform holds for the local user before any report.
  static inline auto& achievements = RunStatic<std::vector<Achievement>>();

 private:
  struct Pending {
    std::int64_t dueFrame;
    std::function<void()> deliver;
  };

  static void Later(std::int64_t frames, std::function<void()> deliver);

  static inline bool& authenticated_ = RunStatic(false);
  static inline int& authenticateCount_ = RunStatic(0);
  static inline auto& reported_ = RunStatic<std::vector<Achievement>>();
  static inline auto& progressReports_ = RunStatic<std::vector<std::pair<std::string, double>>>();
  static inline int& achievementsShown_ = RunStatic(0);
  static inline auto& pending_ = RunStatic<std::vector<Pending>>();
};

}  // namespace engine
