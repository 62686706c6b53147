/*
 * Models a player's state with four flags and a ready time, without decoding anything. `Prepare`
 * sets the time, `Update` turns preparing into prepared once it has come, and `Play` may be called
 * before then, since `isPlaying` also waits for `prepared_`.
 */
#include "engine/video/video_player.h"

#include "engine/data/type_registry.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"

namespace engine {
namespace {
const Register<VideoPlayer> registerVideoPlayer{"Plays a movie onto a texture."};
}

void VideoPlayer::Describe(TypeInfo& type) {
  type.Field("url", &VideoPlayer::url);
  type.Field("clip", &VideoPlayer::clip);
  type.Field("targetTexture", &VideoPlayer::targetTexture);
  type.Field("prepareSeconds", &VideoPlayer::prepareSeconds);
  type.Field("failsToPrepare", &VideoPlayer::failsToPrepare);
  type.Operation("Prepare", &VideoPlayer::Prepare);
  type.Operation("Play", &VideoPlayer::Play);
  type.Operation("Pause", &VideoPlayer::Pause);
  type.Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Prepare() {
  if (preparing_ || prepared_) return;
  preparing_ = true;
  // Called at 10 seconds with a wait of 0.25, the video is ready at the first `Update` from 10.25
  // on.
  preparedAt_ = Time::unscaledTime() + prepareSeconds;
  Log::Info("Preparing the video {}", url);
}

void VideoPlayer::Play() {
  Prepare();
  // Logs only a start or a resume, not a repeated call.
  if (!playing_ || paused_) Log::Info("Playing the video {}", url);
  paused_ = false;
  playing_ = true;
}

void VideoPlayer::Pause() {
  paused_ = true;
  Log::Info("Paused the video {}", url);
}

void VideoPlayer::Stop() {
  if (playing_ || preparing_ || prepared_) Log::Info("Stopped the video {}", url);
  preparing_ = prepared_ = playing_ = paused_ = false;
}

void VideoPlayer::Update() {
  if (!preparing_ || Time::unscaledTime() < preparedAt_) return;
  // Cleared on failure too, so the error is logged once and `Prepare` can be called again.
  preparing_ = false;
  if (failsToPrepare) {
    Log::Error("The video {} cannot be prepared", url);
    return;
  }
  prepared_ = true;
}

}  // namespace engine
