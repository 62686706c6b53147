/*
 * Runs the whole engine one frame at a time, with at most one world alive. `Step` advances the
 * clock, delivers input and queued work, runs fixed steps and updates, then renders and clears up.
 * The order matters, because later stages use what earlier ones did in the same frame. The clock
 * is shared state, which the fixed steps borrow for a while.
 */
#include "engine/world/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/config.h"
#include "engine/console/saved_games.h"
#include "engine/console/toolkit.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/java/java_side.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects/game_object.h"
#include "engine/objects/lifecycle.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/particle_system.h"
#include "engine/runtime/coroutine.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/main_thread.h"
#include "engine/runtime/player_prefs.h"
#include "engine/runtime/time.h"
#include "engine/scenes/scene_manager.h"
#include "engine/social/social.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

bool worldExists = false;

void AdvanceClock(float seconds) {
  detail::Clock& clock = detail::clock;
  clock.unscaledDelta = seconds;
  // At a scale of 0.5, a frame of 0.04 seconds adds 0.04 to the unscaled time and 0.02 to the
  // scaled.
  clock.delta = seconds * clock.scale;
  clock.unscaled += clock.unscaledDelta;
  clock.scaled += clock.delta;
  ++clock.frame;
}

}  // namespace

World::World() {
  // A constructor that throws runs no destructor, so a refused second world leaves the flag set
  // for the first.
  if (std::exchange(worldExists, true)) throw std::logic_error("there is already a world");
}

World::~World() {
  // Shutdown comes before the save, so preferences changed during it are still written. The flag
  // is cleared last, once the run's statics are reset.
  Lifecycle::Shutdown();
  PlayerPrefs::Save();
  JavaSide::EndRun();
  Toolkit::EndRun();
  SavedGames::EndRun();
  detail::ResetRunStatics();
  worldExists = false;
}

void World::Step(float seconds) {
  // Checked before anything moves, so a refused frame leaves the clock untouched.
  if (!std::isfinite(seconds) || seconds < 0) throw std::invalid_argument("a frame takes 0 seconds or more");

  AdvanceClock(seconds);
  InputDevice::BeginFrame();
  JavaSide::RunDueJobs();
  Toolkit::DeliverDue();
  MainThread::RunPosted();
  ui::EventSystem::Process();
  RunInterfaceEvents();
  Lifecycle::StartPending();
  SceneManager::RunImmediateLoad();
  RunFixedSteps();
  Lifecycle::Broadcast(FrameMessage::Update);
  CoroutineScheduler::ResumeAfterUpdate();
  Social::Advance();
  tween::Advance();
  Animator::AdvanceAll();
  NavMeshAgent::AdvanceAll();
  // Comes after the tweens, animators and agents, so late updates see where those have moved
  // things this frame.
  Lifecycle::Broadcast(FrameMessage::LateUpdate);
  SceneManager::AdvanceLoads();
  audio::Runtime::Advance(seconds);
  Graphics::Render();
  Gui::BeginPass();
  Lifecycle::Broadcast(FrameMessage::OnGui);

  CoroutineScheduler::ResumeAtEndOfFrame();
  // Clearing up follows the frame's last broadcast and coroutines, with the release at the very
  // end.
  Lifecycle::DestroyDue();
  SceneManager::FinishActivatedLoad();
  Lifecycle::ReleaseDestroyed();
}

void World::SendApplicationPause(bool paused) {
  for (const Ref<GameObject>& object : GameObject::All()) {
    if (object) object->Send(&Behaviour::OnApplicationPause, paused);
  }
}

void World::SendApplicationFocus(bool focused) {
  for (const Ref<GameObject>& object : GameObject::All()) {
    if (object) object->Send(&Behaviour::OnApplicationFocus, focused);
  }
}

void World::PostInterfaceEvent(std::function<void()> callback) {
  interfaceEvents_.push_back(std::move(callback));
}

void World::RunInterfaceEvents() {
  // The queue is emptied before it runs, so a callback that posts another adds it for the next
  // frame and does not disturb this loop.
  for (const auto& callback : std::exchange(interfaceEvents_, {})) Guard(nullptr, callback);
}

void World::RunFixedSteps() {
  constexpr double kStep = config::kFixedDeltaTime;
  // Fixed updates read the fixed step as their delta, and the frame's own is put back after the
  // loop. It is scaled time, so a time scale of 0 adds no steps.
  const float frameDelta = std::exchange(detail::clock.delta, config::kFixedDeltaTime);
  // Time beyond the cap is dropped, so one slow frame cannot pile up endless steps. If the step
  // were 0.02, a frame of 0.05 would run two steps and carry 0.01 over.
  fixedBacklog_ = std::min(fixedBacklog_ + frameDelta, kStep * config::kMaxFixedStepsPerFrame);
  for (; fixedBacklog_ >= kStep; fixedBacklog_ -= kStep) {
    Lifecycle::Broadcast(FrameMessage::FixedUpdate);
    Rigidbody::IntegrateAll();
    ParticleSystem::SendCollisionMessages();
    Physics::SendTriggerMessages();
  }
  detail::clock.delta = frameDelta;
}

}  // namespace engine
