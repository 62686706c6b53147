/*
 * Moves mesh vertices with Perlin noise through three deformers and recomputes the expected
 * positions from each one's phase. MeshOf() gives a filter a shared mesh, and the deformers must
 * write to the filter's own copy, so that the rest shape can still be read. The phase is read
 * after the last frame and before the next, since it has to be the one that the vertices were
 * written with. Noise is sampled at the rest positions, never at the moved ones, so displacements
 * do not build up.
 */
#include "scene/mesh_deformers.h"

#include "engine/maths/noise.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class MeshDeformersTest : public WorldTest {
 protected:
  /// A filter on a new object whose shared mesh has these vertices.
  Ref<MeshFilter> MeshOf(std::vector<Vector3> vertices, Vector3 position = {}) {
    shared = CreateAsset<Mesh>("Plant");
    shared->vertices = std::move(vertices);
    // The bounds are worked out once here; the wobble test then expects them to stay as they are
    // while the vertices move.
    shared->RecalculateBounds();
    const auto filter = Spawn<MeshFilter>("Plant", [&](MeshFilter& f) { f.sharedMesh = shared; });
    filter->transform().SetPosition(position);
    return filter;
  }

  // Holds the mesh of the latest MeshOf() call; the next call replaces it.
  Ref<Mesh> shared;
};

TEST_F(MeshDeformersTest, WobbleWeighsByHeightOnItsOwnMeshInOneArray) {
  for (const bool invert : {false, true}) {
    const std::vector<Vector3> rest = {{0.3f, 0, 0.1f}, {0.5f, 1, 0.2f}, {0.7f, 2, 0.4f}};
    const auto filter = MeshOf(rest);
    const auto wobble = filter->gameObject().AddComponent<MeshNoiseWobble>([&](MeshNoiseWobble& w) {
      w.amplitudeX = 2;
      w.amplitudeY = 3;
      w.speed = 0.5f;
      w.noiseScale = 1.5f;
      w.invertWeight = invert;
    });
    Step();
    const Ref<Mesh> own = filter->mesh();
    // Taken after the first frame, when the filter has its own mesh, so that the next frame can
    // show whether the array was reallocated.
    const Vector3* storage = own->vertices.data();
    const Bounds bounds = own->bounds;
    Step();
    EXPECT_EQ(own->vertices.data(), storage) << "the mesh's array is written over, never replaced";
    EXPECT_EQ(own->bounds, bounds);
    EXPECT_EQ(shared->vertices, rest) << "other users of the mesh stay still";

    // Two frames at speed 0.5: 2/64 * 0.5 = 1/64.
    const float phase = 2 * kFrameTime * 0.5f;
    EXPECT_FLOAT_EQ(wobble->phase, phase);
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const Vector3 v = rest[i];
      // Heights run from 0 to 2, so y / 2 is the share of the height: the bottom vertex stays and
      // the top one moves fully, or the other way round when inverted. The middle one has weight
      // 0.5 both ways.
      const float weight = invert ? 1 - v.y / 2 : v.y / 2;
      const Vector3 expected{v.x + PerlinNoise(v.z * 1.5f + phase, v.y * 1.5f + phase) * 2 * weight,
                             v.y - PerlinNoise(v.x * 1.5f + phase, v.z * 1.5f + phase) * 3 * weight, v.z};
      EXPECT_THAT(own->vertices[i], IsNear(expected, 1e-6f)) << i << (invert ? " inverted" : "");
    }
  }
}

TEST_F(MeshDeformersTest, WobbleWithoutHeightOrAmplitudeOrSpeedHoldsItsShape) {
  const std::vector<Vector3> flat = {{0, 1, 0}, {1, 1, 1}};
  // All vertices share one height, so there is no range to divide by; the mesh must stay still,
  // with a single log line over all the frames.
  const auto level = MeshOf(flat);
  level->gameObject().AddComponent<MeshNoiseWobble>();
  const auto still = MeshOf({{0, 1, 0}, {1, 1, 1}, {0, 3, 0}});
  still->gameObject().AddComponent<MeshNoiseWobble>([](MeshNoiseWobble& w) {
    w.amplitudeX = 0;
    w.amplitudeY = 0;
  });
  const auto frozen = MeshOf({{0, 0, 0}, {1, 2, 3}});
  frozen->gameObject().AddComponent<MeshNoiseWobble>([](MeshNoiseWobble& w) { w.speed = 0; });
  Step();
  const std::vector<Vector3> frozenShape = frozen->mesh()->vertices;
  StepSeconds(1);
  EXPECT_EQ(level->mesh()->vertices, flat);
  EXPECT_EQ(log.Count("at one height"), 1);
  EXPECT_EQ(still->mesh()->vertices, (std::vector<Vector3>{{0, 1, 0}, {1, 1, 1}, {0, 3, 0}}));
  // Speed 0 stops the phase, not the displacement: the shape differs from the rest shape but no
  // longer changes.
  EXPECT_NE(frozenShape, (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}));
  EXPECT_EQ(frozen->mesh()->vertices, frozenShape);
}

TEST_F(MeshDeformersTest, WaveDeformerTakesTheFirstPositiveInfluenceFixedAtStart) {
  // Makes a marker whose weight is 1 at its centre and falls to 0 at its reference point, which
  // sits one radius away along x. Its place has to be set before the deformer's first frame, when
  // it is measured.
  const auto marker = [&](Vector3 centre, float radius) {
    const auto influence = Spawn<DistanceInfluence>("Marker");
    const auto reference = GameObject::Create("Edge");
    influence->transform().SetPosition(centre);
    reference->transform().SetPosition(centre + Vector3(radius, 0, 0));
    influence->centre = &influence->transform();
    influence->referencePoint = &reference->transform();
    return influence;
  };
  // In world space the mesh sits 10 to the right: centre, on the first radius, inside both, outside all.
  const std::vector<Vector3> rest = {{0, 0, 0}, {2, 0, 0}, {-0.5f, 0, 0}, {0, 0, 9}};
  const auto filter = MeshOf(rest, {10, 0, 0});
  const auto wide = marker({10, 0, 0}, 2);
  const auto near = marker({9.5f, 0, 0}, 1);
  const auto deformer = filter->gameObject().AddComponent<MeshWaveDeformer>([&](MeshWaveDeformer& d) {
    // The order decides. The third vertex is at 9.5 in the world: 0.5 from the wide marker's
    // centre, so 1 - 0.5/2 = 0.75, and 0 from the near one's, which would give 1. The wide marker
    // is listed first, so 0.75 holds.
    d.influences = {wide, near};
  });
  Step();
  EXPECT_FALSE(wide->gameObject().activeSelf()) << "a marker hides once measured";
  wide->transform().SetPosition({50, 0, 0});  // Too late: the weights are fixed.
  Step();
  // A reference to the live array, so it must be read before another frame runs.
  const std::vector<Vector3>& now = filter->mesh()->vertices;
  const float phase = deformer->phase;
  const auto movedX = [&](std::size_t i) { return now[i].x - rest[i].x; };
  EXPECT_FLOAT_EQ(movedX(0), PerlinNoise(phase, phase)) << "weight 1 at the centre";
  EXPECT_EQ(movedX(1), 0) << "weight 0 on the radius";
  EXPECT_FLOAT_EQ(movedX(2), PerlinNoise(phase, phase) * 0.75f) << "the first marker's weight, not the larger";
  EXPECT_EQ(now[3], rest[3]);

  const auto bare = MeshOf({{0, 0, 0}, {1, 1, 1}});
  // Without influences no vertex has a weight, so the mesh keeps its shape.
  bare->gameObject().AddComponent<MeshWaveDeformer>();
  StepSeconds(0.5f);
  EXPECT_EQ(bare->mesh()->vertices, (std::vector<Vector3>{{0, 0, 0}, {1, 1, 1}}));
}

TEST_F(MeshDeformersTest, WaveDeformerWeighsTheWorldPointsOfARotatedMeshUnderAnUnevenScale) {
  const auto parent = GameObject::Create("Bed");
  // Uneven scale above a rotated child skews the mesh, so its world points come out right only
  // through the full transform, not from a position, a rotation and a scale taken apart.
  parent->transform().localScale = {3, 1, 1};
  const auto filter = MeshOf({{1, 0, 0}, {0, 0, 0}});
  filter->transform().SetParent(&parent->transform(), Keep::LocalPose);
  filter->transform().localRotation = Euler({0, 45, 0});
  const auto influence = Spawn<DistanceInfluence>("Marker");
  const auto reference = GameObject::Create("Edge");
  // Turned by 45 degrees and then stretched by 3 along x, the vertex lands near (2.12, 0, -0.71).
  // The mesh origin is about 2.2 away, well outside the marker's radius of 0.5.
  const Vector3 centre = filter->transform().TransformPoint({1, 0, 0});
  influence->transform().SetPosition(centre);
  reference->transform().SetPosition(centre + Vector3(0.5f, 0, 0));
  influence->centre = &influence->transform();
  influence->referencePoint = &reference->transform();
  const auto deformer = filter->gameObject().AddComponent<MeshWaveDeformer>(
      [&](MeshWaveDeformer& d) { d.influences = {influence}; });
  Step(2);
  const float phase = deformer->phase;
  // With noise of 0 here, a vertex that never moved would pass the check below.
  ASSERT_NE(PerlinNoise(phase, phase), 0);
  EXPECT_FLOAT_EQ(filter->mesh()->vertices[0].x - 1, PerlinNoise(phase, phase)) << "weight 1 on the centre";
  EXPECT_EQ(filter->mesh()->vertices[1], Vector3(0, 0, 0)) << "the origin is outside the marker";
}

TEST_F(MeshDeformersTest, WaveMovesEachLayerAlikeOnThreeAxes) {
  // The first two vertices share the height 1 and differ in x and z, while the third is a layer of
  // its own.
  const std::vector<Vector3> rest = {{0, 1, 0}, {3, 1, -2}, {1, 2, 5}};
  const auto filter = MeshOf(rest);
  const auto wave = filter->gameObject().AddComponent<MeshNoiseWave>([](MeshNoiseWave& w) {
    w.amplitudeY = 1;
    w.amplitudeZ = 2;
  });
  Step();
  const std::vector<Vector3>& now = filter->mesh()->vertices;
  const float p = wave->phase;
  // The lift samples noise by height alone, so equal heights rise equally. Along x the noise is
  // taken from z and y, and along z from x and y, which is why vertex (3, 1, -2) uses -2 and 1,
  // then 3 and 1.
  EXPECT_EQ(now[0].y - rest[0].y, now[1].y - rest[1].y);
  EXPECT_FLOAT_EQ(now[2].y - rest[2].y, PerlinNoise(2 + p, 2 + p));
  EXPECT_FLOAT_EQ(now[1].x - rest[1].x, PerlinNoise(-2 + p, 1 + p));
  EXPECT_FLOAT_EQ(now[1].z - rest[1].z, PerlinNoise(3 + p, 1 + p) * 2);
  EXPECT_EQ(Spawn<MeshNoiseWave>()->amplitudeY, 0) << "by default it does not move up";
}

}  // namespace
