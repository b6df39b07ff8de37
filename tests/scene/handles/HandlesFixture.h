/*
 * Builds a fresh handles manager and two cameras for each test, and turns world points into the
 * screen points a drag is made of. A test picks two world points, passes them through Screen()
 * with one of the cameras and hands the results to a gizmo, so the expected move can be stated in
 * world units.
 */
#pragma once
// The handles manager with its five handles, an orthographic camera looking along +z and one
// looking straight down, and screen points of world points for driving drags.

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"
#include "tests/support/VectorExpect.h"

namespace handles_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::ExpectNear;
using HT = HandlesManager::HandleType;

inline engine::Camera* MakeCamera(const Vector3& position, const engine::Quaternion& rotation) {
  SceneObject* go = SceneObject::Create("camera");
  go->GetTransform().SetPosition(position);
  go->GetTransform().SetRotation(rotation);
  auto* cam = go->AddComponent<engine::Camera>();
  // Parallel rays make a screen distance stand for the same world distance at any depth, so the
  // expected values don't depend on how far the camera is.
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(10);
  return cam;
}

// Drops the depth, since pointer positions have only two coordinates.
inline Vector2 Screen(const engine::Camera& cam, const Vector3& world) {
  const Vector3 s = cam.WorldToScreenPoint(world);
  return {s.x, s.y};
}

template <class T>
T* Gizmo(const char* name) {
  return SceneObject::Create(name)->AddComponent<T>();
}

class HandlesTest : public ::testing::Test {
 protected:
  HandlesTest() {
    manager = SceneObject::Create("Handles")->AddComponent<HandlesManager>();
    // The manager and the fixture share the same gizmo, so tests can compare returned pointers
    // directly. The custom point handle is left unset, and the manager tests rely on that for the
    // case of a type without a handle.
    manager->moveHandle = move = Gizmo<MoveGizmo>("move");
    manager->rotateHandle = rotate = Gizmo<RotateGizmo>("rotate");
    manager->scaleHandle = scale = Gizmo<VolumeScaleGizmo>("scale");
    manager->axisScaleHandle = axisScale = Gizmo<AxisScaleGizmo>("axis scale");
    front = MakeCamera({0, 0, -20}, engine::Quaternion::Identity());
    top = MakeCamera({0, 20, 0}, engine::Quaternion::Euler(90, 0, 0));
  }

  engine::World world;
  HandlesManager* manager = nullptr;
  MoveGizmo* move = nullptr;
  RotateGizmo* rotate = nullptr;
  VolumeScaleGizmo* scale = nullptr;
  AxisScaleGizmo* axisScale = nullptr;
  engine::Camera* front = nullptr;  // looks along +z
  engine::Camera* top = nullptr;    // looks along -y
};

}  // namespace handles_test
