#pragma once

#include <string>

#include "engine/objects/behaviour.h"
#include "engine/rendering/assets.h"

namespace engine {

/// Plays a movie onto a texture. Nothing is decoded: a player is prepared `prepareSeconds` of real time
/// after `Prepare`, or never when `failsToPrepare` is set, and then plays for as long as it is told.
class VideoPlayer : public Behaviour {
 public:
  static void Describe(TypeInfo& type);

  void Prepare();
  /// Prepares first, if need be, and plays once prepared.
  void Play();
  void Pause();
  /// Stops and forgets the preparation.
  void Stop();

  [[nodiscard]] bool isPrepared() const { return prepared_; }
  [[nodiscard]] bool isPlaying() const { return playing_ && prepared_; }
  [[nodiscard]] bool isPaused() const { return paused_; }

  std::string url;
  /// The movie asset, when no address is set.
  Ref<Object> clip;
  Ref<RenderTexture> targetTexture;
  float prepareSeconds = 0.25f;
  bool failsToPrepare = false;

 private:
  void Update() override;

  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float preparedAt_ = 0;
};

}  // namespace engine
