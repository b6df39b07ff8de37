/*
 * Runs the box-overlap and mouse-raycast helpers of Utils against a real physics world holding two
 * cubes. The fixture owns the world and fills it in SetUp, so each test starts from the same scene
 * and may move objects, change layers or add a camera. The overlap tests are tables whose results
 * are reduced to sorted object names. The raycast test runs as one sequence, where later checks
 * depend on the camera and layer state left by earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils/Utils.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using DuduverudIzeriv::Utils;
using engine::Collider;
using engine::Quaternion;
using engine::QueryTriggerInteraction;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr int kFarLayer = 8;

// Sorting makes the comparison independent of the order in which physics reports hits, so expected
// lists must be alphabetical: "far" before "near".
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (Collider* c : colliders) names.push_back(c->GetSceneObject().GetName());
  std::sort(names.begin(), names.end());
  return names;
}

// Two unit cubes on the x axis: "near" at the origin (layer 0), "far" at x = 5 (its own layer,
// a trigger).
class UtilsPhysicsQueries : public ::testing::Test {
 protected:
  SceneObject* MakeCube(const char* name, const Vector3& position, int layer) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(position);
    o->SetLayer(layer);
    o->AddComponent<engine::BoxCollider>();
    return o;
  }
  void SetUp() override {
    nearCube = MakeCube("near", Vector3::Zero(), 0);
    farCube = MakeCube("far", {5, 0, 0}, kFarLayer);
    // The far cube is the only trigger, which is what lets the Ignore case drop it while the near
    // cube stays.
    farCube->GetComponent<Collider>()->SetTrigger(true);
  }

  engine::World world;
  SceneObject* nearCube = nullptr;
  SceneObject* farCube = nullptr;
};

using NameList = std::vector<std::string>;

TEST_F(UtilsPhysicsQueries, PlatformOverlapBox) {
  const Quaternion alongZ = Quaternion::Euler(0, 90, 0);
  struct Case {
    const char* name;
    Vector3 center, halfExtents;
    Quaternion rotation;
    int mask;
    QueryTriggerInteraction triggers;
    NameList expected;
  };
  // Cube faces lie at x = ±0.5 and at 4.5 and 5.5. The long box spans -0.5 to 5.5 and meets both;
  // turned by 90 degrees it covers only 2.4 to 2.6 and meets neither. The tiny box has a squared
  // length of 3 * (5e-6)^2 = 7.5e-11, under the 1e-10 limit, while 0.01 gives 1e-4 and counts.
  // Mask -1 has every layer bit set.
  const Case cases[] = {
      {"zero half extents inside a cube", {0, 0, 0}, {0, 0, 0}, Quaternion::Identity(), -1,
       QueryTriggerInteraction::Collide, {}},
      {"squared length below 1e-10", {0, 0, 0}, {5e-6f, 5e-6f, 5e-6f}, Quaternion::Identity(), -1,
       QueryTriggerInteraction::Collide, {}},
      {"small but not zero", {0, 0, 0}, {0.01f, 0, 0}, Quaternion::Identity(), -1,
       QueryTriggerInteraction::Collide, {"near"}},
      {"long box over both", {2.5f, 0, 0}, {3, 0.1f, 0.1f}, Quaternion::Identity(), -1,
       QueryTriggerInteraction::Collide, {"far", "near"}},
      {"the same box turned along z", {2.5f, 0, 0}, {3, 0.1f, 0.1f}, alongZ, -1, QueryTriggerInteraction::Collide, {}},
      {"mask of the far layer", {2.5f, 0, 0}, {3, 0.1f, 0.1f}, Quaternion::Identity(), 1 << kFarLayer,
       QueryTriggerInteraction::Collide, {"far"}},
      {"triggers ignored", {2.5f, 0, 0}, {3, 0.1f, 0.1f}, Quaternion::Identity(), -1,
       QueryTriggerInteraction::Ignore, {"near"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(Utils::PlatformOverlapBox(c.center, c.halfExtents, c.rotation, c.mask, c.triggers)), c.expected);
  }
}

TEST_F(UtilsPhysicsQueries, OverlapBoxOnCheckBoxGivesTheSphereHitsOrNone) {
  struct Case {
    const char* name;
    Vector3 center, halfExtents;
    Quaternion rotation;
    int mask;
    NameList expected;
  };
  // In the first case the box covers x 0.3 to 2.7, but its half diagonal is about 3.23, so a
  // sphere around it reaches 4.73, past the far cube's face at 4.5. With the mask on the far layer
  // that same box touches no allowed cube, so the result is empty although the sphere would still
  // find one.
  const Case cases[] = {
      // The box touches only the near cube, the sphere around it reaches both: both come back.
      {"box on one, sphere on both", {1.5f, 0, 0}, {1.2f, 0.1f, 3}, Quaternion::Identity(), -1, {"far", "near"}},
      // Turned, the box lies between the cubes: the sphere still reaches both, the box test fails.
      {"box between the cubes", {2.5f, 0, 0}, {3, 0.1f, 0.1f}, Quaternion::Euler(0, 90, 0), -1, {}},
      {"box on the masked-out cube only", {1.5f, 0, 0}, {1.2f, 0.1f, 3}, Quaternion::Identity(), 1 << kFarLayer, {}},
      {"nothing near", {0, 50, 0}, {1, 1, 1}, Quaternion::Identity(), -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(Utils::OverlapBoxOnCheckBox(c.center, c.halfExtents, c.rotation, c.mask,
                                                QueryTriggerInteraction::Collide)),
              c.expected);
  }
}

TEST_F(UtilsPhysicsQueries, RaycastObjectUnderTheMouse) {
  engine::InputDriver drive;
  // The pointer has to map to a ray that meets the near cube once the camera looks straight down
  // on it; the checks below rely on this point.
  drive.MoveMouse({960, 540});
  world.Step(1.0f / 60);

  // No main camera yet.
  EXPECT_EQ(Utils::GetRaycastObject(), nullptr);

  SceneObject* cameraObject = SceneObject::Create("camera");
  cameraObject->SetTag(engine::kMainCameraTag);
  cameraObject->GetTransform().SetPosition({0, 10, 0});
  cameraObject->GetTransform().SetEulerAngles({90, 0, 0});
  engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  // The clip plane lies far beyond the 10000 ray length, so the distance checks below measure the
  // ray and not the camera's range.
  camera->SetFarClipPlane(100000);

  EXPECT_EQ(Utils::GetRaycastObject(), nearCube);
  // The mask leaves out the near cube, and the far cube at x = 5 is not under the pointer, so
  // nothing remains to be hit.
  EXPECT_EQ(Utils::GetRaycastObject(1 << kFarLayer), nullptr);

  // The default mask is every layer, the "Ignore Raycast" layer included.
  nearCube->SetLayer(2);
  EXPECT_EQ(Utils::GetRaycastObject(), nearCube);
  nearCube->SetLayer(0);

  // The ray is 10000 long.
  cameraObject->GetTransform().SetPosition({0, 9999, 0});
  // The cube's top face is at y = 0.5, about 9998.5 below this camera and within reach; from y =
  // 10001 it is about 10000.5 away and missed.
  EXPECT_EQ(Utils::GetRaycastObject(), nearCube);
  cameraObject->GetTransform().SetPosition({0, 10001, 0});
  EXPECT_EQ(Utils::GetRaycastObject(), nullptr);
  // The camera returns to y = 10 so that the last null comes from the pointer's position and not
  // from the ray's length.
  cameraObject->GetTransform().SetPosition({0, 10, 0});

  // Off the cube the ray hits nothing.
  drive.MoveMouse({10, 10});
  world.Step(1.0f / 60);
  EXPECT_EQ(Utils::GetRaycastObject(), nullptr);
}

}  // namespace
