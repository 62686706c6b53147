/*
 * Checks that the camera's conversions between screen and world undo one another on an 800 by 600
 * screen. The fixture puts the camera at z -10 looking along +Z, so the z of a screen point is the
 * world z plus 10, and is negative behind the camera.
 */
#include "engine/rendering/camera.h"

#include "engine/rendering/screen.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class CameraTest : public WorldTest {
 protected:
  CameraTest() {
    Screen::SetResolution({800, 600});
    camera->transform().localPosition = {0, 2, -10};
  }

  Ref<Camera> camera = Spawn<Camera>("Camera");
};

TEST_F(CameraTest, ScreenRaysAndProjectionsAgree) {
  const Ray centre = camera->ScreenPointToRay({400, 300, 0});
  EXPECT_THAT(centre.direction, IsAt(0, 0, 1));
  // The ray starts 0.3 in front of the camera: -10 + 0.3 = -9.7.
  EXPECT_THAT(centre.origin, IsAt(0, 2, -9.7f));

  const Vector3 points[] = {{0, 2, 0}, {3, 1, 4}, {-5, 0, 20}};
  for (const Vector3& world : points) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const Ray ray = camera->ScreenPointToRay(screen);
    // This lands on the point only if the direction has unit length.
    const Vector3 along = ray.origin + ray.direction * Distance(ray.origin, world);
    EXPECT_THAT(along, IsNear(world, 1e-3f));
    EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(world, 1e-3f));
  }
  EXPECT_THAT(camera->ScreenToWorldPoint({400, 300, 5}), IsAt(0, 2, -5));
  EXPECT_THAT(camera->WorldToScreenPoint({0, 2, 0}), IsAt(400, 300, 10));
  EXPECT_LT(camera->WorldToScreenPoint({0, 2, -20}).z, 0);
}

TEST_F(CameraTest, TheViewportAndFieldOfViewShapeTheProjection) {
  camera->fieldOfView = 90;
  // At 10 m a 90 degree view is 20 m high: 1 m is 30 pixels.
  EXPECT_THAT(camera->WorldToScreenPoint({0, 3, 0}), IsAt(400, 330, 10, 1e-3f));
  // The right half of the screen spans x 400 to 800, so its centre is 600.
  camera->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_THAT(camera->WorldToScreenPoint({0, 2, 0}), IsAt(600, 300, 10, 1e-3f));
}

}  // namespace
