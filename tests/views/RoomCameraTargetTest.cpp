#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "scene/SceneInstaller.h"
#include "scene/room/RoomObject.h"
#include "tests/support/VectorExpect.h"
#include "tests/views/RoomCameraFixture.h"

namespace room_camera_test {
namespace {

using testing_support::ExpectNear;

TEST_F(RoomCameraTest, TheHeightOverTheFloorPutsTheTargetThereAtOnceAndTheDefaultComesBack) {
  camera->MoveTargetToFloorLevel(3.0f, 2.0f, 0);  // a storey from 2 to 4 m
  camera->m_targetPosition = {1, 2.5f, -1};
  camera->SetDistanceFromFloor(0.9f);
  EXPECT_FLOAT_EQ(camera->heightFromFloor, 0.9f);
  ExpectNear(camera->m_targetPosition, {1, 2.9f, -1}, 1e-5f);
  ExpectNear(targetObject->GetTransform().GetPosition(), {1, 2.9f, -1}, 1e-5f);
  const float dumping = camera->dumpingFactor;
  camera->SetDefaultDistanceFromFloor();
  ExpectNear(camera->m_targetPosition, {1, 2.5f, -1}, 1e-5f);
  EXPECT_FLOAT_EQ(camera->dumpingFactor, dumping) << "the smoothing stays as it was";
}

TEST_F(RoomCameraTest, AimingAtThePieceInTheMiddleKeepsTheOldTargetToGoBackTo) {
  // Nothing in the middle: nothing changes.
  const Vector3 start = camera->m_targetPosition;
  camera->MoveTargetToRaycastObject();
  ExpectNear(camera->m_targetPosition, start, 1e-5f);

  // A piece straight ahead of the camera, once the rig has come to rest (room objects stand on
  // their own layer, named as the program names it).
  engine::LayerMask::SetLayerName(kBoxObjectLayer, "BoxObject");
  Step(100);
  const engine::Transform& eye = cam->GetTransform();
  const Vector3 ahead = eye.GetPosition() + eye.GetForward() * 4;
  SceneObject* piece = SceneObject::Create("Piece");
  piece->GetTransform().SetPosition(ahead);
  piece->SetLayer(engine::LayerMask::NameToLayer("Default"));
  piece->AddComponent<engine::BoxCollider>();
  piece->AddComponent<RoomObject>();
  Step();
  const Vector3 before = targetObject->GetTransform().GetPosition();
  camera->MoveTargetToRaycastObject();
  ExpectNear(camera->m_targetPosition, ahead, 1e-4f);
  EXPECT_NEAR(camera->desiredDistance, (ahead - rig->GetTransform().GetPosition()).Magnitude(), 1e-3f);
  camera->ResetTargetToCachedPosition();
  ExpectNear(camera->m_targetPosition, before, 1e-4f);
}

}  // namespace
}  // namespace room_camera_test
