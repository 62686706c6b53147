#pragma once

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/rendering/assets.h"

/// Shows one of two pictures on its object's image: the German one for German texts, the other else.
class LocalisedImage : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Refresh();

  engine::Ref<engine::Sprite> germanPicture;
  engine::Ref<engine::Sprite> otherPicture;

 private:
  void OnEnable() override { Refresh(); }
};

/// Shows the text of the current text language on its object's plain text, or else on its styled text.
/// The texts are declared in the order of the scene data, where French comes before Czech.
class LocalisedText : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Also called by the pause menu after a change of language. A language outside 0 to 11 changes nothing.
  void Refresh();

  std::string german;
  std::string english;
  std::string spanish;
  std::string russian;
  std::string french;
  std::string czech;
  std::string ukrainian;
  std::string chineseTraditional;
  std::string chineseSimplified;
  std::string korean;
  std::string japanese;
  std::string polish;

 private:
  void OnEnable() override { Refresh(); }
};
