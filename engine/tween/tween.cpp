/*
 * Plays sequences of tweens by handing the current step's setter an eased progress each frame. A
 * Tween only describes a change: its `begin` runs when the step's turn comes, reads the starting
 * value and returns the setter that writes the blend. Play queues a Playback in the shared deque
 * and Advance moves it on. Kill merely flags it, so finished and killed playbacks leave the deque
 * at the end of Advance.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/runtime/guard.h"
#include "engine/runtime/time.h"

namespace engine::tween {
namespace {

// The second half mirrors the first, and both meet at 0.5. With power 3, t = 0.25 gives 0.5^3 / 2
// = 0.0625 and t = 0.75 gives 0.9375.
float InOut(float t, float power) {
  return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutCubic:
      return InOut(t, 3);
    case Ease::InOutFlash:
    case Ease::InOutQuad:
      return InOut(t, 2);
    case Ease::Linear:
      break;
  }
  return t;
}

class Playback {
 public:
  explicit Playback(Sequence sequence) : sequence_(std::move(sequence)) {}

  // One frame's time can finish several steps: with durations of 0.1 and 0.5, a first frame of
  // 0.25 completes the first step and puts the second at 0.15 / 0.5 = 0.3 of its time.
  void Advance() {
    if (ended_) return;
    elapsed_ += sequence_.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    try {
      while (step_ < sequence_.steps.size()) {
        if (!AdvanceStep(sequence_.steps[step_])) return;
      }
      // Set before the callback, so that inside it PlayingCount no longer counts this sequence.
      ended_ = true;
      if (sequence_.onComplete) sequence_.onComplete();
    } catch (const std::exception& error) {
      // A std::exception from a step or from onComplete ends this sequence alone; the others play
      // on.
      ended_ = true;
      ReportUnhandled(sequence_.steps.empty() ? nullptr : sequence_.steps.front().target.Get(), error);
    }
  }

  void Stop() { ended_ = true; }
  [[nodiscard]] bool ended() const { return ended_; }
  // A target matches through any step of the sequence, finished or still to come.
  [[nodiscard]] bool Plays(Ref<Object> target) const {
    return !ended_ && std::ranges::find(sequence_.steps, target, &Tween::target) != sequence_.steps.end();
  }

 private:
  /// True when the step is complete; the time it did not need goes to the next.
  bool AdvanceStep(const Tween& tween) {
    if (!tween.target) Stop();
    if (ended_) return false;
    // Begun only now, so the start is read after the earlier steps have written their last values.
    if (!setter_) setter_ = tween.begin();

    // A zero, negative or NaN duration becomes 0, which avoids the division below and completes
    // the step at once.
    const float duration = tween.duration > 0 ? tween.duration : 0;
    if (elapsed_ < duration) {
      setter_(Eased(tween.ease, elapsed_ / duration));
      return false;
    }
    // The last call passes exactly 1, whatever the ease. Emptying setter_ makes the next step call
    // its own `begin`.
    std::exchange(setter_, nullptr)(1);
    elapsed_ -= duration;
    ++step_;
    // The setter may have killed this sequence, and then onComplete must not run.
    return !ended_;
  }

  Sequence sequence_;
  std::size_t step_ = 0;
  Tween::Setter setter_;
  float elapsed_ = 0;
  bool ended_ = false;
};

/// A deque, so that a callback can play more without moving the playback it was called from.
auto& playbacks = RunStatic<std::deque<Playback>>();

Tween::Setter TurnTo(Ref<Transform> target, Quaternion rotation) {
  return [=, from = target->rotation()](float t) { target->SetRotation(glm::slerp(from, rotation, t)); };
}

Tween MoveAlong(Ref<Transform> target, int axis, float value, float duration, Ease ease) {
  return {target, duration, ease, [=] {
            return [=, from = target->position()[axis]](float t) {
              Vector3 position = target->position();
              position[axis] = std::lerp(from, value, t);
              target->SetPosition(position);
            };
          }};
}

}  // namespace

Tween Move(Ref<Transform> target, Vector3 position, float duration, Ease ease) {
  return {target, duration, ease, [=] {
            return
                [=, from = target->position()](float t) { target->SetPosition(glm::mix(from, position, t)); };
          }};
}

Tween MoveX(Ref<Transform> target, float x, float duration, Ease ease) {
  return MoveAlong(target, 0, x, duration, ease);
}

Tween MoveY(Ref<Transform> target, float y, float duration, Ease ease) {
  return MoveAlong(target, 1, y, duration, ease);
}

Tween MoveZ(Ref<Transform> target, float z, float duration, Ease ease) {
  return MoveAlong(target, 2, z, duration, ease);
}

Tween MaterialColor(Ref<Material> target, Color color, float duration, Ease ease) {
  return To(
      target, [target] { return target->color; }, [target](Color value) { target->color = value; }, color,
      duration, ease);
}

Tween Scale(Ref<Transform> target, Vector3 scale, float duration, Ease ease) {
  return {target, duration, ease, [=] {
            return [=, from = target->localScale](float t) { target->localScale = glm::mix(from, scale, t); };
          }};
}

Tween Rotate(Ref<Transform> target, Quaternion rotation, float duration, Ease ease) {
  return {target, duration, ease, [=] { return TurnTo(target, rotation); }};
}

Tween LookAt(Ref<Transform> target, Vector3 point, float duration, AxisConstraint constraint) {
  return {target, duration, Ease::OutQuad, [=]() -> Tween::Setter {
            Vector3 direction = point - target->position();
            if (constraint == AxisConstraint::Y) direction.y = 0;
            // This setter changes nothing, but the step still lasts its full duration, so later
            // steps keep their timing.
            if (Normalized(direction) == Vector3{}) return [](float) {};
            return TurnTo(target, LookRotation(direction));
          }};
}

void Play(Sequence sequence) {
  playbacks.emplace_back(std::move(sequence));
}

void Play(Tween tween) {
  Play(Sequence{{std::move(tween)}});
}

void Kill(Ref<Object> target) {
  for (Playback& playback : playbacks) {
    if (playback.Plays(target)) playback.Stop();
  }
}

int PlayingCount(Ref<Object> target) {
  return static_cast<int>(
      std::ranges::count_if(playbacks, [&](const Playback& playback) { return playback.Plays(target); }));
}

void Advance() {
  // The count is taken first, so what a callback plays is first advanced in the next frame.
  // Erasing waits until the loop is over because it moves playbacks.
  for (std::size_t i = 0, count = playbacks.size(); i < count; ++i) playbacks[i].Advance();
  std::erase_if(playbacks, [](const Playback& playback) { return playback.ended(); });
}

}  // namespace engine::tween
