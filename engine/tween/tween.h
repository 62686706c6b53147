#pragma once

#include <functional>
#include <vector>

#include "engine/objects/transform.h"
#include "engine/rendering/assets.h"

/// Changes that play out over time, advanced once a frame after the coroutines.
///
///     tween::Play(tween::Move(door, {0, 2, 0}, 0.5f));
///     tween::Play({.steps = {tween::Scale(marker, big, 1, Ease::InOutFlash), tween::Scale(marker, small,
///     1)}});
namespace engine::tween {

enum class Ease {
  Linear,
  OutQuad,
  InOutCubic,
  /// A single flash: quadratic on the way in and on the way out.
  InOutFlash,
  /// Speeds up over the first half and slows down over the second, quadratically.
  InOutQuad,
};

/// One change of one object. It ends quietly, with the rest of its sequence, if the object is destroyed.
struct Tween {
  /// Takes the eased progress, from 0 to 1.
  using Setter = std::function<void(float)>;

  Ref<Object> target;
  float duration = 0;
  Ease ease = Ease::OutQuad;
  /// Runs when the tween's turn comes, which is when it reads its starting value.
  std::function<Setter()> begin;
};

/// Tweens that play one after another.
struct Sequence {
  std::vector<Tween> steps;
  /// Not called when the sequence is killed or loses a target.
  std::function<void()> onComplete{};
  bool unscaledTime = false;
};

enum class AxisConstraint {
  None,
  /// Turns about the vertical axis only.
  Y,
};

/// To a world position.
[[nodiscard]] Tween Move(Ref<Transform> target, Vector3 position, float duration, Ease ease = Ease::OutQuad);
/// One world coordinate to a value. The other two are read at each step, so others may move them meanwhile.
[[nodiscard]] Tween MoveX(Ref<Transform> target, float x, float duration, Ease ease = Ease::OutQuad);
[[nodiscard]] Tween MoveY(Ref<Transform> target, float y, float duration, Ease ease = Ease::OutQuad);
[[nodiscard]] Tween MoveZ(Ref<Transform> target, float z, float duration, Ease ease = Ease::OutQuad);
/// To a local scale.
[[nodiscard]] Tween Scale(Ref<Transform> target, Vector3 scale, float duration, Ease ease = Ease::OutQuad);
/// To a world rotation, the short way round.
[[nodiscard]] Tween Rotate(Ref<Transform> target, Quaternion rotation, float duration,
                           Ease ease = Ease::OutQuad);
/// Until it faces a world point. A point that gives no direction leaves the rotation alone.
[[nodiscard]] Tween LookAt(Ref<Transform> target, Vector3 point, float duration,
                           AxisConstraint constraint = AxisConstraint::None);

/// Any value that blends linearly (floats, vectors, colours), read through `get` when its turn comes
/// and written through `set`. It ends with its target.
template <class Value, class Get, class Set>
[[nodiscard]] Tween To(Ref<Object> target, Get get, Set set, Value end, float duration,
                       Ease ease = Ease::OutQuad) {
  return {target, duration, ease, [get, set, end]() -> Tween::Setter {
            const Value start = get();
            return [set, start, end](float t) { set(start + (end - start) * t); };
          }};
}

/// A material's main colour.
[[nodiscard]] Tween MaterialColor(Ref<Material> target, Color color, float duration,
                                  Ease ease = Ease::OutQuad);

/// Where several change one value, the one played last has the last word in each frame.
void Play(Sequence sequence);
void Play(Tween tween);

/// Stops, where they stand, the sequences that have a tween of this target.
void Kill(Ref<Object> target);
/// How many sequences with a tween of this target are playing.
[[nodiscard]] int PlayingCount(Ref<Object> target);

/// For the frame loop.
void Advance();

}  // namespace engine::tween
