#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "scene/configuration_fault.h"

/// Two flags that animations and scene data set, and operations that clear them.
class FlagPairHolder : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void ClearBoth();
  void ClearA();
  void ClearB();

  bool FlagA = false;
  bool FlagB = false;
};

/// Writes the opposite of `Flag` into the first serialised flag of each target.
class PairedFlagInverter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  engine::Ref<engine::Component> FirstTarget;
  engine::Ref<engine::Component> SecondTarget;
  bool Flag = true;

 private:
  void Start() override { Apply(); }

  ConfigurationFault targetWithoutFlag_;
};

/// Sets a run-long flag of its own, which nothing reads.
class StaticFlagSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  static inline bool& flag = engine::RunStatic(false);

 private:
  void Start() override { Apply(); }
};

/// What `ComponentValueCopier` adds: a component that only holds a reference.
class HeldReference : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Object> Value;
};

/// Adds a `HeldReference` to `Target` at every call, with `Value` in its first reference field.
class ComponentValueCopier : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  void Apply();

  engine::Ref<engine::GameObject> Target;
  engine::Ref<engine::Object> Value;

 private:
  void Start() override { Apply(); }
};

/// Kept across scene loads; the last one to wake is the instance.
class PersistentSingletonHolder : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  /// The instance; when there is none, the holder on the object of the fixed name, if any.
  [[nodiscard]] static engine::Ref<PersistentSingletonHolder> Instance();

 private:
  void Awake() override;
  /// Empties the slot, whichever holder it holds.
  void OnDestroy() override;

  static inline auto& instance_ = engine::RunStatic<engine::Ref<PersistentSingletonHolder>>();
};

/// The helper that `PersistentHelperFactory` makes.
class PersistentHelper : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
};

class PersistentHelperFactory : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);
  /// Makes an object of the fixed name with a `PersistentHelper` when there is no helper.
  [[nodiscard]] static engine::Ref<PersistentHelper> Instance();

 private:
  static inline auto& instance_ = engine::RunStatic<engine::Ref<PersistentHelper>>();
};

/// Once armed, renames each target after its audio event's path, less the first `SkipCount`
/// characters, and disarms. A target without an emitter or with a shorter path is logged and skipped.
class ObjectRenamer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::vector<engine::Ref<engine::GameObject>> RenameTargets;
  bool RenameArmed = false;
  std::int32_t SkipCount = 10;

 private:
  void Update() override;
  void Rename(engine::GameObject& target) const;
};

/// Once armed, appends `NameSuffix` to every active object under `RenameRoot`, itself included.
class ChildRenamer : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  bool RenameArmed = false;
  engine::Ref<engine::GameObject> RenameRoot;
  std::string NameSuffix;

 private:
  void Update() override;
};

// Components and records without behaviour, which scenes carry as markers.

class EmptyBehaviourA : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo&) {}

 private:
  void Start() override {}
  void Update() override {}
};
class EmptyBehaviourB : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo&) {}

 private:
  void Start() override {}
};
class EmptyBehaviourC : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo&) {}
};
class EmptyBehaviourE : public EmptyBehaviourA {};
class EmptyBehaviourF : public EmptyBehaviourC {};
class EmptyBehaviourG : public EmptyBehaviourA {};
class EmptyBehaviourH : public EmptyBehaviourA {};

/// Plain records: assets of game data with no fields that anything reads.
class SerializedRecordA : public engine::Object {
 public:
  static void Describe(engine::TypeInfo&) {}
};
class SerializedRecordB : public engine::Object {
 public:
  static void Describe(engine::TypeInfo&) {}
};
