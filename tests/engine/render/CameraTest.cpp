/*
 * Checks how a camera maps points between world, viewport and screen, which boxes its frustum
 * takes in, which camera counts as the main one, and how far a line's bounds reach. The tests
 * share a fixture that sets the screen to 1920 × 1080 before each of them and owns the world in
 * which cameras and objects are made. Expected numbers mostly follow from that screen size and
 * from defaults the tests leave alone: a vertical field of view of 60 degrees, a near plane at 0.3
 * and an orthographic half height of 5.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"

using namespace engine;

namespace {

using testing_support::ExpectNear;

// Gives each test a new world, so cameras and tags from one test cannot affect the main camera of
// another.
class CameraTest : public ::testing::Test {
 protected:
  // The screen size is static and outlives a test, so it is set again each time.
  void SetUp() override { Camera::SetScreenSize(1920, 1080); }
  // Adds an enabled camera on a new root object. The object has no main-camera tag, so
  // Camera::GetMain passes over it until a test sets one.
  Camera* Make(const Vector3& position, const Vector3& euler) {
    SceneObject* o = SceneObject::Create("camera");
    o->GetTransform().SetPosition(position);
    o->GetTransform().SetEulerAngles(euler);
    return o->AddComponent<Camera>();
  }
  World world;
};

TEST_F(CameraTest, WorldToViewportAndBack) {
  // At 90 degrees the half height at depth 5 is 5 × tan 45° = 5, so y = -2.5 lies at 0.5 - 2.5 /
  // 10 = 0.25. A camera turned to +x has -z on its right, so a point 2.5 further along +z appears
  // left of the centre, also at 0.25. In orthographic mode the half height is 5 and aspect 2 makes
  // the half width 10. The third viewport component is the depth along the view.
  struct Case {
    const char* name;
    bool ortho;
    Vector3 position, euler, world, viewport;
  } cases[] = {
      {"centre", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0.5f, 0.5f, 5}},
      {"right edge", false, {0, 0, 0}, {0, 0, 0}, {5, 0, 5}, {1, 0.5f, 5}},
      {"lower quarter", false, {0, 0, 0}, {0, 0, 0}, {0, -2.5f, 5}, {0.5f, 0.25f, 5}},
      {"turned to +x", false, {0, 0, -10}, {0, 90, 0}, {5, 0, -10}, {0.5f, 0.5f, 5}},
      {"turned, left of centre", false, {0, 0, -10}, {0, 90, 0}, {5, 0, -7.5f}, {0.25f, 0.5f, 5}},
      {"ortho corner", true, {0, 0, 0}, {0, 0, 0}, {10, 5, 3}, {1, 1, 3}},
      {"ortho centre far", true, {1, 1, 0}, {0, 0, 0}, {1, 1, 100}, {0.5f, 0.5f, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* cam = Make(c.position, c.euler);
    cam->SetFieldOfView(90);
    cam->SetOrthographic(c.ortho);
    cam->SetAspect(c.ortho ? 2.0f : 1.0f);
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
    const Vector3 screen = cam->WorldToScreenPoint(c.world);
    // Screen coordinates run up to 1920, so float rounding is larger than in the viewport and the
    // tolerance is wider.
    ExpectNear(screen, {c.viewport.x * 1920, c.viewport.y * 1080, c.viewport.z}, 1e-2f);
    ExpectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f);
  }
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlane) {
  Camera* cam = Make({0, 1, 0}, {0, 0, 0});
  // No aspect was set, so the camera takes it from the screen.
  EXPECT_NEAR(cam->GetAspect(), 1920.0f / 1080.0f, 1e-5f);
  const Ray centre = cam->ScreenPointToRay({960, 540, 0});
  // The camera stands at y = 1 and its near plane is 0.3 ahead, which is where the ray starts.
  ExpectNear(centre.origin, {0, 1, 0.3f});
  ExpectNear(centre.direction, {0, 0, 1});
  const Ray corner = cam->ScreenPointToRay({1920, 1080, 0});
  // The ray through the upper-right corner passes the far corner of the view.
  const float halfH = std::tan(30.0f * Mathf::kDeg2Rad);
  // At depth 1 the upper-right corner is tan 30° ≈ 0.577 up and 0.577 × 1920 / 1080 ≈ 1.026 to the
  // right.
  ExpectNear(corner.direction, Vector3(halfH * 1920.0f / 1080.0f, halfH, 1).Normalized());
  cam->SetOrthographic(true);
  const Ray flat = cam->ScreenPointToRay({0, 0, 0});
  ExpectNear(flat.direction, {0, 0, 1});
  // Pixel (0, 0) is the lower-left corner. It lies 5 × 1.778 ≈ 8.889 left of the camera and 5
  // below it: 1 - 5 = -4.
  ExpectNear(flat.origin, {-5 * 1920.0f / 1080.0f, -4, 0.3f}, 1e-3f);

  // The camera now draws to the right half of the screen, 960 pixels wide from x = 960. Pixel 1440
  // is 480 into it, which is the middle.
  cam->SetRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(cam->GetPixelWidth(), 960);
  ExpectNear(cam->ScreenToViewportPoint({1440, 540, 0}), {0.5f, 0.5f, 0});
}

TEST_F(CameraTest, FrustumPlanesTestBoxes) {
  Camera* cam = Make({0, 0, 0}, {0, 0, 0});
  cam->SetFieldOfView(90);
  cam->SetAspect(1);
  cam->SetFarClipPlane(100);
  const auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
  // With 90 degrees and aspect 1 the right edge is at x = z. The box centred at x = 5.3 spans x
  // from 4.8 to 5.8 and z from 4.5 to 5.5, so its corner at (4.8, 5.5) is inside although its
  // centre is not. Touching the frustum in part is enough.
  struct Case {
    const char* name;
    Bounds box;
    bool inside;
  } cases[] = {
      {"in front", Bounds({0, 0, 5}, {1, 1, 1}), true},
      {"behind", Bounds({0, 0, -5}, {1, 1, 1}), false},
      {"past the far plane", Bounds({0, 0, 150}, {1, 1, 1}), false},
      {"far to the side", Bounds({100, 0, 5}, {1, 1, 1}), false},
      {"across the right edge", Bounds({5.3f, 0, 5}, {1, 1, 1}), true},
      {"around the camera", Bounds({0, 0, 0}, {10, 10, 10}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.inside);
  }
  // Normals point inwards: the near plane's is the view direction.
  ExpectNear(planes[4].normal, {0, 0, 1});
}

TEST_F(CameraTest, MainCameraIsFoundByTagAndRenderersByFrustum) {
  EXPECT_EQ(Camera::GetMain(), nullptr);
  Camera* other = Make({0, 0, 0}, {0, 0, 0});
  // The main camera looks along -z and the other along +z, so a box on the z axis is in front of
  // just one of them.
  Camera* main = Make({0, 0, 0}, {0, 180, 0});
  main->GetSceneObject().SetTag(kMainCameraTag);
  EXPECT_EQ(Camera::GetMain(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::GetMain(), nullptr);
  main->SetEnabled(true);

  SceneObject* box = SceneObject::Create("box");
  box->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh::Get(PrimitiveType::Cube));
  auto* r = box->AddComponent<MeshRenderer>();
  box->GetTransform().SetPosition({0, 0, 10});
  EXPECT_TRUE(r->IsVisible());
  // A culling mask of 0 leaves this camera no layer to draw, so it no longer makes the box visible
  // even though the box is in its frustum.
  other->SetCullingMask(0);
  EXPECT_FALSE(r->IsVisible());  // the main camera looks the other way
  box->GetTransform().SetPosition({0, 0, -10});
  EXPECT_TRUE(r->IsVisible());
  r->SetEnabled(false);
  EXPECT_FALSE(r->IsVisible());
}

// The main camera is the first enabled camera in scene order (objects pre-order over the loaded
// scenes, then the cameras of one object in their order) on an active object carrying the tag,
// whatever the order the cameras were made in, and follows every change of those.
TEST_F(CameraTest, MainCameraIsTheFirstTaggedInSceneOrderAndFollowsChanges) {
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* first = SceneObject::Create("first");
  first->GetTransform().SetParent(&parent->GetTransform(), false);
  // Made before `first` but placed after it: creation order is not scene order.
  Camera* late = Make({0, 0, 0}, {0, 0, 0});
  Camera* early = first->AddComponent<Camera>();
  Camera* second = first->AddComponent<Camera>();
  late->GetSceneObject().SetTag(kMainCameraTag);
  first->SetTag(kMainCameraTag);
  SceneObject& lateObject = late->GetSceneObject();
  struct Step {
    const char* name;
    std::function<void()> change;
    Camera* expected;
  };
  // The steps build on one another: each change is applied to the state the previous steps left.
  // `second`, for example, stays disabled from the third step on, so reordering or removing a step
  // changes later expectations.
  const std::vector<Step> steps = {
      {"pre-order: the parent's child before a later root", [] {}, early},
      {"the first camera disabled: the next of the same object", [&] { early->SetEnabled(false); }, second},
      {"both disabled: the later root", [&] { second->SetEnabled(false); }, late},
      {"enabled again", [&] { early->SetEnabled(true); }, early},
      {"the parent switched off", [&] { parent->SetActive(false); }, late},
      {"on again", [&] { parent->SetActive(true); }, early},
      {"the tag taken off", [&] { first->SetTag(kUntagged); }, late},
      {"the later root moved first among the roots",
       [&] {
         first->SetTag(kMainCameraTag);
         // Becoming the first child of `parent` puts the later object ahead of `first` in
         // pre-order. Both carry the tag and have an enabled camera, so position alone decides.
         lateObject.GetTransform().SetParent(&parent->GetTransform(), false);
         lateObject.GetTransform().SetSiblingIndex(0);
       },
       late},
      {"the later one destroyed", [&] { Object::DestroyImmediate(&lateObject); }, early},
      {"the tag on no camera", [&] { first->SetTag("Other"); }, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_EQ(Camera::GetMain(), step.expected);
  }
  // A tagged camera in a second scene comes after the first scene's, and goes with its scene.
  first->SetTag(kMainCameraTag);
  // The last step left the tag "Other" on `first`, so the tag is put back before the scenes are
  // compared. While both cameras qualify the first scene wins; once `first` loses the tag, the
  // second scene supplies the main camera.
  Scene& other = world.CreateScene("Other");
  SceneObject* elsewhere = SceneObject::Create("elsewhere", &other);
  elsewhere->SetTag(kMainCameraTag);
  Camera* elsewhereCamera = elsewhere->AddComponent<Camera>();
  EXPECT_EQ(Camera::GetMain(), early);
  first->SetTag(kUntagged);
  EXPECT_EQ(Camera::GetMain(), elsewhereCamera);
  EXPECT_TRUE(world.UnloadScene(other));
  EXPECT_EQ(Camera::GetMain(), nullptr);
}

TEST_F(CameraTest, LineRendererBoundsCoverItsPoints) {
  SceneObject* o = SceneObject::Create("line");
  o->GetTransform().SetPosition({10, 0, 0});
  auto* line = o->AddComponent<LineRenderer>();
  line->SetStartWidth(0.2f);
  line->SetEndWidth(0.1f);
  line->SetPositions({{0, 0, 0}, {2, 1, 0}});
  Bounds b = line->GetBounds();
  // The box is widened on all axes by half the larger width, 0.2 / 2 = 0.1. The points are in
  // world space by default, so the object's own position at x = 10 plays no part.
  ExpectNear(b.min(), {-0.1f, -0.1f, -0.1f});
  ExpectNear(b.max(), {2.1f, 1.1f, 0.1f});
  line->SetUseWorldSpace(false);
  b = line->GetBounds();
  // In local space the object's position counts: 10 + 0 - 0.1 = 9.9.
  ExpectNear(b.min(), {9.9f, -0.1f, -0.1f});
}

}  // namespace
