/*
 * Checks the camera helpers of Utils: the horizontal field of view and the movement of a pointer
 * drag projected onto a plane. Cameras come from one fixture method that places them at y = 10
 * looking down, so drag directions can be predicted by sign without computing exact distances.
 */
#include <gtest/gtest.h>

#include "core/utils/Utils.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventData.h"

using DuduverudIzeriv::Utils;
using engine::Camera;
using engine::Plane;
using engine::Vector3;

namespace {

class UtilsQueries : public ::testing::Test {
 protected:
  Camera* MakeCamera(const char* tag) {
    engine::SceneObject* o = engine::SceneObject::Create("camera");
    o->SetTag(tag);
    o->GetTransform().SetPosition({0, 10, 0});
    o->GetTransform().SetEulerAngles({90, 0, 0});  // looking straight down, +x stays right
    return o->AddComponent<Camera>();
  }
  engine::World world;
};

TEST_F(UtilsQueries, HorizontalFieldOfView) {
  Camera* camera = MakeCamera("Untagged");
  camera->SetFieldOfView(60);
  camera->SetAspect(1);
  EXPECT_NEAR(Utils::GetHorizontalFOV(camera), 60.0f, 1e-3f);
  camera->SetAspect(16.0f / 9.0f);
  // The vertical angle is widened through its tangent, not scaled directly: 2 * atan(tan(30°) * 16
  // / 9) = 91.49 degrees, whereas 60 * 16 / 9 would give 106.7.
  EXPECT_NEAR(Utils::GetHorizontalFOV(camera), 91.4928f, 1e-3f);
}

TEST_F(UtilsQueries, PlaneDragDeltaFollowsThePointer) {
  const Plane floor(Vector3::Up(), Vector3::Zero());
  engine::ui::PointerEventData event;
  event.position = {970, 540};
  // With this delta the pointer moved from x = 960 to 970 at a constant height, so the result on
  // the floor should have only an x part.
  event.delta = {10, 0};

  // Without an event or any camera: zero.
  EXPECT_EQ(Utils::PlaneDragDelta(floor, nullptr), Vector3::Zero());
  EXPECT_EQ(Utils::PlaneDragDelta(floor, &event), Vector3::Zero());

  MakeCamera(engine::kMainCameraTag);
  const Vector3 delta = Utils::PlaneDragDelta(floor, &event);
  EXPECT_GT(delta.x, 0.0f);
  EXPECT_NEAR(delta.y, 0.0f, 1e-4f);
  EXPECT_NEAR(delta.z, 0.0f, 1e-4f);

  // The press camera wins over the main camera: one turned 180 degrees sees the move reversed.
  Camera* pressCamera = MakeCamera("Untagged");
  // Both cameras share one position, so only the half turn can account for the changed sign.
  pressCamera->GetTransform().SetEulerAngles({90, 180, 0});
  event.pressEventCamera = pressCamera;
  const Vector3 reversed = Utils::PlaneDragDelta(floor, &event);
  EXPECT_NEAR(reversed.x, -delta.x, 1e-3f);

  // A plane behind the camera is missed.
  const Plane ceiling(Vector3::Up(), Vector3(0, 20, 0));
  EXPECT_EQ(Utils::PlaneDragDelta(ceiling, &event), Vector3::Zero());
}

}  // namespace
