#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/maths/matrix.h"
#include "engine/rendering/mesh.h"

/// A marker that weights the vertices near its centre: 1 at the centre, falling to 0 at the distance of
/// its reference point. It hides itself once it has measured that distance.
class DistanceInfluence : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// `weight` when it is positive already, so that the first marker to weigh a point wins.
  [[nodiscard]] float Evaluate(engine::Vector3 point, float weight);
  void Measure();

  engine::Ref<engine::Transform> referencePoint;
  engine::Ref<engine::Transform> centre;
  bool measured = false;
  float referenceDistance = 0;

 private:
  void Start() override { Measure(); }
};

/// What the three deformers share: the mesh filter's own mesh and its rest vertices, and a phase that
/// grows with scaled time. The mesh's normals and bounds stay as they were.
class MeshNoiseDeformer : public engine::Behaviour {
 public:
  static void DescribeNoise(engine::TypeInfo& type);

  [[nodiscard]] const std::vector<engine::Vector3>& outputVertices() const { return outputVertices_; }

  float phase = 0;
  float amplitudeX = 1;
  float amplitudeY = 1;
  float speed = 1;
  float noiseScale = 1;

 protected:
  /// Takes the mesh and its rest vertices; false without a mesh.
  bool TakeMesh();
  /// Advances the phase by the frame and writes the output to the mesh.
  void AdvancePhase();
  void Upload();

  engine::Ref<engine::Mesh> mesh_;
  std::vector<engine::Vector3> restVertices_;
  /// The same length as the rest vertices, made once.
  std::vector<engine::Vector3> outputVertices_;
};

/// A deformer whose vertices each carry a weight, given once at start: x and y move by the weighted noise.
class MeshWeightedDeformer : public MeshNoiseDeformer {
 public:
  /// x and y moved by the weighted noise; for the benchmark and the deformers.
  static void DeformWeighted(const std::vector<engine::Vector4>& base, std::vector<engine::Vector3>& output,
                             float phase, float scale, float amplitudeX, float amplitudeY);

 protected:
  void Update() override;

  /// Rest position and weight.
  std::vector<engine::Vector4> baseVertices_;
};

/// Sways a mesh by its height: the top most, the base not at all (or the reverse).
class MeshNoiseWobble : public MeshWeightedDeformer {
 public:
  static void Describe(engine::TypeInfo& type);

  bool invertWeight = false;

 private:
  void Start() override;
};

/// Moves only the parts of a mesh near its markers, weighted once at start from where they stand then.
class MeshWaveDeformer : public MeshWeightedDeformer {
 public:
  static void Describe(engine::TypeInfo& type);

  std::vector<engine::Ref<DistanceInfluence>> influences;

 private:
  void Start() override;

  engine::Matrix4x4 localToWorld_{1};
};

/// Moves a whole mesh on all three axes, without weights.
class MeshNoiseWave : public MeshNoiseDeformer {
 public:
  static void Describe(engine::TypeInfo& type);

  MeshNoiseWave() { amplitudeY = 0; }

  float amplitudeZ = 1;

 private:
  void Start() override;
  void Update() override;
};
