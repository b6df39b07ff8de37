/*
 * Builds a small engine world for each test and lets the test act on it through simulated input
 * and frame steps. The constructor sets up the scene and runs one frame, after which clicks pass
 * through the input driver and take effect as frames are stepped. Pipes can also be made directly,
 * without the creation UI; they too need a frame before the manager knows them. The scene pointers
 * are borrowed from the world and go stale if a test destroys their objects. The camera's screen
 * size is static, so it outlives a test and is reset by the destructor.
 */
#pragma once
// A world for the pipe tools: a main camera looking straight down on a 20 × 20 m floor box (top
// face at y = 0) over a 1000 × 1000 screen, 50 pixels to the metre, the handles manager with a
// points handle, and the pipes manager.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputDriver.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/pipes/PipesManager.h"
#include "plan/pipes/PolyPipe.h"
#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace pipes_test {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::PipesConstructor;
using engine::Vector2;
using engine::Vector3;
using testing_support::ExpectNear;

// An ASSERT leaves only this function, so the first bad value ends the check while the calling
// test runs on. An empty mesh passes.
inline void ExpectFinite(const engine::Mesh& mesh) {
  for (const Vector3& v : mesh.GetVertices()) ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  for (const Vector3& n : mesh.GetNormals()) ASSERT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
}

class PipesTest : public ::testing::Test {
 protected:
  PipesTest() {
    driver.SetScreen(1000, 1000);
    engine::Camera::SetScreenSize(1000, 1000);
    engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera");
    camObject->SetTag(engine::kMainCameraTag);
    camera = camObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the height of the view: 1000 pixels cover 20 m, which gives the factor 50 in Screen.
    // Changing either number shifts every click.
    camera->SetOrthographicSize(10);
    camObject->GetTransform().SetPosition({0, 20, 0});
    camObject->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    ground = engine::Primitive::Create(engine::PrimitiveType::Cube);
    // The cube is 1 m high, so its centre lies half a metre down to bring the top to y = 0.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->GetTransform().SetLocalScale({20, 1, 20});
    handles = engine::SceneObject::Create("Handles")->AddComponent<HandlesManager>();
    handles->customPointsHandle = points = engine::SceneObject::Create("points")->AddComponent<PointsGizmo>();
    manager = engine::SceneObject::Create("Pipes")->AddComponent<PipesManager>();
    Frame();
  }
  ~PipesTest() override { engine::Camera::SetScreenSize(1920, 1080); }

  // Plan point (x, z) on the screen.
  static Vector2 Screen(float x, float z) { return {500 + 50 * x, 500 + 50 * z}; }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
  // Press and release get a frame each; with both in one frame the button would already be up when
  // the world steps. The pointer moves first, so the press lands on the target.
  void ClickAt(float x, float z) {
    driver.MoveMouse(Screen(x, z));
    driver.MouseDown(0);
    Frame();
    driver.MouseUp(0);
    Frame();
  }
  // A registered pipe through the world points (registered at its first frame).
  PolyPipe* Pipe(std::initializer_list<Vector3> pts, float radius = 0.2f) {
    // At least two points are required: the first two create the pipe and the rest are appended.
    auto it = pts.begin();
    PolyPipe* pipe = PolyPipe::CreateNewPipeObject(*it, *(it + 1));
    for (it += 2; it != pts.end(); ++it) pipe->AddPoint(*it);
    pipe->m_fPipeRadius = radius;
    Frame();
    return pipe;
  }

  // Declared before the log and the input driver, so it is built before them and destroyed after
  // them.
  engine::World world;
  testing_support::LogCapture log;
  engine::InputDriver driver;
  engine::Camera* camera = nullptr;
  engine::SceneObject* ground = nullptr;
  HandlesManager* handles = nullptr;
  PointsGizmo* points = nullptr;
  PipesManager* manager = nullptr;
};

}  // namespace pipes_test
