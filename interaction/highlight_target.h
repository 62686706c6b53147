#pragma once

#include <array>
#include <vector>

#include "engine/data/operation_call.h"
#include "engine/engine.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

/// A menu item: it can be highlighted, unhighlighted and submitted, and it links to its neighbours.
/// The pointer entering it highlights it.
class HighlightTargetBase : public engine::Behaviour, public engine::ui::PointerHandler {
 public:
  static void Describe(engine::TypeInfo& type);

  virtual void Highlight() = 0;
  virtual void Unhighlight() = 0;
  /// Runs the submit event.
  virtual void Submit();

  /// Vertical minus, vertical plus, horizontal minus, horizontal plus.
  std::array<engine::Ref<HighlightTargetBase>, 4> links;
  /// Taken where a link is empty, in the same order.
  std::array<engine::Ref<HighlightTargetBase>, 4> fallbackLinks;
  /// Scene bindings, run by `Submit`.
  std::vector<engine::OperationCall> submitEvent;
  /// Set by a subclass's `Highlight`, cleared by its `Unhighlight`.
  bool highlighted = false;

 private:
  void OnPointerEnter(const engine::ui::PointerEvent& /*event*/) override { Highlight(); }
};

/// Swaps its renderer's material and recolours its graphics while highlighted.
class HoverHighlight : public HighlightTargetBase {
 public:
  static void Describe(engine::TypeInfo& type);

  void Highlight() override;
  void Unhighlight() override;
  /// Logs, then runs the submit event.
  void Submit() override;

  engine::Ref<engine::Renderer> TargetRenderer;
  engine::Ref<engine::Material> InitialMaterial;
  std::vector<engine::Ref<engine::ui::Graphic>> ChildParts;
  engine::Ref<engine::Material> HighlightMaterial;
  engine::Ref<engine::ui::Graphic> OwnGraphic;
  engine::Color NormalColour;
  engine::Color HighlightColour;
  /// Cleared by every change of highlight.
  bool HoverFlag = false;

 private:
  void Start() override;
  void LookUp();
  void Paint(bool highlight, engine::Ref<engine::Material> material, engine::Color colour);
};
