#pragma once

#include <string>
#include <vector>

#include "core/config.h"
#include "engine/engine.h"
#include "interaction/config.h"

class PointClickInput;
class PointerController;
class RailFollower;

/// Hands the play to another character once a story flag is set: switches objects on and off, takes
/// some out of play, and gives the character to the camera follower. It hands over when its object
/// becomes active and, should the flag be set by then, once more on the first frame at or after the
/// delay of scaled time, in case something took the character back meanwhile.
class StoryFlagSwitch : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::GameObject> character;
  /// These three, and the entries of the lists, may be left unset.
  engine::Ref<engine::GameObject> secondObject;
  engine::Ref<engine::GameObject> thirdObject;
  engine::Ref<engine::GameObject> fourthObject;
  std::vector<engine::Ref<engine::GameObject>> objectsToShow;
  std::vector<engine::Ref<engine::GameObject>> objectsToHide;
  /// Moved to the hidden layer, their hotspots disabled.
  std::vector<engine::Ref<engine::GameObject>> objectsToTakeOutOfPlay;
  engine::Ref<RailFollower> cameraFollower;
  /// These two get the character's navigator.
  engine::Ref<PointClickInput> mouseController;
  engine::Ref<PointerController> gamepadController;
  std::string storyFlagName{config::kDefaultStoryFlagName};
  /// Scaled seconds.
  float handOverDelay = 0.1f;
  bool handedOver = false;

 private:
  void OnEnable() override;
  void Update() override;

  void HandOver();
};
