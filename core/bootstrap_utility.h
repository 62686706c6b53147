#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

/// Makes the boot scene run once per run, whichever scene the run starts in.
class BootstrapUtility {
 public:
  /// The first call loads the boot scene; later ones do nothing.
  static void Init();
  /// A short text for the presence, with a prefix and suffix by text language (0 to 11).
  [[nodiscard]] static std::string LanguageText(std::int32_t textLanguage);

  static inline bool& initialised = engine::RunStatic(false);
};

/// Carried by the scenes other than the boot scene: when it starts, a scene opened directly hands
/// over to the boot scene.
class BootstrapTrigger : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& /*type*/) {}

 private:
  void Start() override { BootstrapUtility::Init(); }
};
