#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/rendering/light.h"
#include "engine/rendering/renderer.h"
#include "interaction/hotspot.h"

/// Gives a renderer a material.
class MaterialSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Apply();

  engine::Ref<engine::Renderer> targetRenderer;
  engine::Ref<engine::Material> appliedMaterial;

 private:
  void Start() override { Apply(); }
};

/// Gives a projector a material.
class ProjectorMaterialSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Apply();

  engine::Ref<engine::Material> appliedMaterial;
  engine::Ref<engine::Projector> targetProjector;

 private:
  void Start() override { Apply(); }
};

/// Sets the main colour of a renderer's own material.
class MaterialColorSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Apply();
  void Reapply() { Apply(); }

  engine::Ref<engine::Renderer> targetRenderer;
  engine::Color colour;

 private:
  void Start() override { Apply(); }
};

/// Gives a group of renderers one material until `Restore` gives back the one they had.
class MaterialGroupSwap : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Keeps the group's material only when the group is not swapped already, so that a second swap
  /// does not lose it. A group with no renderer changes nothing.
  void Apply();
  /// Nothing without a kept material.
  void Restore();

  std::vector<engine::Ref<engine::Renderer>> targetRenderers;
  engine::Ref<engine::Material> swapMaterial;
  engine::Ref<engine::Material> savedMaterial;

 private:
  void Start() override { Apply(); }

  bool swapped_ = false;
};

/// Writes one shader float into one or two materials every frame, so that an animation of `value`
/// drives the shader.
class ShaderFloatSetter : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  float value = 0;
  engine::Ref<engine::Material> materialA;
  bool alsoSecond = false;
  engine::Ref<engine::Material> materialB;

 private:
  void Update() override;
};

/// Shows another material on its own renderer while a hotspot is highlighted.
class MaterialSwapByFlag : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Renderer> targetRenderer;
  engine::Ref<Hotspot> watchedHotspot;
  engine::Ref<engine::Material> initialMaterial;
  engine::Ref<engine::Material> alternateMaterial;

 private:
  void Start() override;
  void Update() override;
};

/// Switches a renderer between its first material and another, one change every interval plus a frame.
class MaterialBlinker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Restore();

  float blinkInterval = 0.1f;
  float blinkTimer = 0;
  engine::Ref<engine::Material> blinkMaterial;
  engine::Ref<engine::Material> initialMaterial;
  engine::Ref<engine::Material> nextMaterial;
  engine::Ref<engine::Renderer> targetRenderer;

 private:
  void Start() override;
  void Update() override;
  void Blink();
};

/// Steps its own renderer through a list of materials at random intervals, and shows a second list while
/// a hotspot is highlighted.
class MaterialCycler : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  std::vector<engine::Ref<engine::Material>> listA;
  std::vector<engine::Ref<engine::Material>> listB;
  float intervalBoundA = 0.5f;
  float intervalBoundB = 0.5f;
  float cycleTimer = 0;
  engine::Ref<engine::Renderer> targetRenderer;
  std::int32_t cycleIndex = 0;
  engine::Ref<Hotspot> watchedHotspot;

 private:
  void Start() override;
  void Update() override;
  /// Skips, logging once, an index the list does not reach.
  void Show(const std::vector<engine::Ref<engine::Material>>& list, const char* listName);

  bool reportedShortList_ = false;
};

/// Fades its own material in from transparent black, then flickers its alpha at random.
class MaterialColorFlicker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Ref<engine::Material> flickerMaterial;
  engine::Color targetColour;
  engine::Color currentColour{0, 0, 0, 0};
  float alphaBoundA = 0;
  float alphaBoundB = 0;
  float minInterval = 0.1f;
  float maxInterval = 0.3f;
  float flickerTimer = 0;

 private:
  void Start() override;
  void Update() override;
};

/// Flashes an object's colour and swaps the materials of up to three groups of renderers.
class TweenedMaterialSwap : public engine::Behaviour {
 public:
  struct Group {
    static void Describe(engine::Fields<Group>& fields);

    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Material> saved;
    engine::Ref<engine::Material> swap;
    /// Set by a swap, cleared by the restore: a swapped group keeps the material it had.
    bool swapped = false;
  };

  static void Describe(engine::TypeInfo& type);

  void FlashAndSwap();
  void Restore();

  engine::Color baseColour;
  engine::Color flashColour;
  float flashDuration = 0.2f;
  float returnDuration = 0.2f;
  engine::Ref<engine::GameObject> flashTarget;
  Group groupA;
  Group groupB;
  Group groupC;

 private:
  void Flash();
};

/// What a group swap shares: the first renderer's material is kept before the first swap only.
void SwapGroupMaterial(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                       engine::Ref<engine::Material>& saved, engine::Ref<engine::Material> swap, bool& swapped);
void RestoreGroupMaterial(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                          engine::Ref<engine::Material> saved, bool& swapped);
