#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

/// One logical input named for the two desktop platforms, whose input tables differ. On every other
/// platform it reads as not pressed and 0, without asking the engine.
class PlatformInput : public engine::Object {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] bool GetButton() const;
  [[nodiscard]] bool GetButtonDown() const;
  [[nodiscard]] bool GetButtonUp() const;
  [[nodiscard]] float GetAxis() const;
  [[nodiscard]] float GetAxisRaw() const;

  /// The name on the platform the game runs on, if that is Windows or macOS.
  [[nodiscard]] std::optional<std::string> Name() const;

  std::string windowsName;
  std::string macName;
};

// A named input that the game data does not define reads as not pressed and 0, logged once per name.
[[nodiscard]] float AxisOrZero(std::string_view name);
[[nodiscard]] bool ButtonOrFalse(std::string_view name);
[[nodiscard]] bool ButtonDownOrFalse(std::string_view name);
[[nodiscard]] bool ButtonUpOrFalse(std::string_view name);

// An input the scene left unset reads as at rest.
[[nodiscard]] float AxisOf(const engine::Ref<PlatformInput>& input);
[[nodiscard]] bool ButtonOf(const engine::Ref<PlatformInput>& input);
[[nodiscard]] bool ButtonDownOf(const engine::Ref<PlatformInput>& input);
