#include <gtest/gtest.h>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace engine_navigation_nav_mesh_surface_test_file {

namespace {

using engine::NavMeshSurface;
using engine::SceneObject;
using engine::Vector3;

// A 10 × 10 m ground plane (the plane primitive scaled by 1), optionally under `parent`.
SceneObject* Ground(const Vector3& position, engine::Transform* parent = nullptr) {
  SceneObject* go = SceneObject::Create("Ground");
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Plane));
  go->AddComponent<engine::MeshRenderer>();
  if (parent) go->GetTransform().SetParent(parent, false);
  go->GetTransform().SetPosition(position);
  return go;
}

// A standing box 0.5 m wide, 1.8 m high and 0.3 m deep with its foot at `foot`, below `parent`;
// its mesh hangs one object below the returned root.
SceneObject* StandingBox(const Vector3& foot, engine::Transform& parent) {
  SceneObject* root = SceneObject::Create("Standing");
  root->GetTransform().SetParent(&parent, false);
  root->GetTransform().SetPosition(foot);
  SceneObject* body = SceneObject::Create("Body");
  body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
  body->AddComponent<engine::MeshRenderer>();
  body->GetTransform().SetParent(&root->GetTransform(), false);
  body->GetTransform().SetLocalPosition(Vector3(0.0f, 0.9f, 0.0f));
  body->GetTransform().SetLocalScale(Vector3(0.5f, 1.8f, 0.3f));
  return root;
}

class NavMesh : public ::testing::Test {
 protected:
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(NavMesh, AGroundPlaneGivesAWalkingMeshThatPointsSnapTo) {
  Ground(Vector3::Zero());
  auto* surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_TRUE(surface->HasNavMesh());
  EXPECT_GT(surface->PolygonCount(), 0);
  Vector3 hit;
  ASSERT_TRUE(surface->SamplePosition(Vector3(1.0f, 0.5f, 2.0f), 1.0f, hit));
  EXPECT_NEAR(hit.x, 1.0f, 0.05f);
  EXPECT_NEAR(hit.y, 0.0f, 0.1f);
  EXPECT_NEAR(hit.z, 2.0f, 0.05f);
  // Far from the mesh, and near its edge inside the agent radius, nothing is found.
  EXPECT_FALSE(surface->SamplePosition(Vector3(30.0f, 0.0f, 0.0f), 1.0f, hit));
  EXPECT_EQ(hit, Vector3(30.0f, 0.0f, 0.0f));
  surface->RemoveData();
  EXPECT_FALSE(surface->HasNavMesh());
  EXPECT_FALSE(surface->SamplePosition(Vector3(1.0f, 0.0f, 2.0f), 1.0f, hit));
}

TEST_F(NavMesh, CollectingChildrenLeavesOtherGroundOut) {
  Ground(Vector3(100.0f, 0.0f, 0.0f));
  auto* surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();
  surface->collectObjects = engine::CollectObjects::Children;
  Ground(Vector3::Zero(), &surface->GetTransform());
  ASSERT_TRUE(surface->BuildNavMesh());
  Vector3 hit;
  EXPECT_TRUE(surface->SamplePosition(Vector3(0.0f, 0.0f, 0.0f), 0.5f, hit));
  EXPECT_FALSE(surface->SamplePosition(Vector3(100.0f, 0.0f, 0.0f), 0.5f, hit));
}

// A figure standing on the floor is no obstacle of the mesh it walks on: the floor under it stays
// walkable and its walk starts where it stands; a piece of furniture of the same shape blocks.
TEST_F(NavMesh, AWalkingBodyIsLeftOutOfTheBuildWhileFurnitureBlocks) {
  auto* surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();
  surface->collectObjects = engine::CollectObjects::Children;
  Ground(Vector3::Zero(), &surface->GetTransform());
  SceneObject* figure = StandingBox(Vector3(-2.0f, 0.0f, 0.0f), surface->GetTransform());
  auto* body = figure->AddComponent<engine::CharacterController>();
  body->height = 1.8f;
  body->radius = 0.25f;
  body->center = Vector3(0.0f, 0.9f, 0.0f);
  StandingBox(Vector3(2.0f, 0.0f, 0.0f), surface->GetTransform());
  ASSERT_TRUE(surface->BuildNavMesh());
  Vector3 hit;
  ASSERT_TRUE(surface->SamplePosition(Vector3(-2.0f, 0.0f, 0.0f), 0.3f, hit)) << "the floor under the figure";
  EXPECT_NEAR(hit.x, -2.0f, 0.05f);
  EXPECT_NEAR(hit.y, 0.0f, 0.05f);
  EXPECT_NEAR(hit.z, 0.0f, 0.05f);
  EXPECT_FALSE(surface->SamplePosition(Vector3(2.0f, 0.0f, 0.0f), 0.3f, hit)) << "the floor under the furniture";
  std::vector<Vector3> corners;
  bool complete = false;
  ASSERT_TRUE(surface->FindPath(Vector3(-2.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 3.0f), corners, complete, 0.3f));
  EXPECT_TRUE(complete);
  EXPECT_NEAR((corners.front() - Vector3(-2.0f, 0.0f, 0.0f)).Magnitude(), 0.0f, 0.05f) << "the walk starts at its feet";
  // A controller switched off (a seated figure) still marks a walking body.
  body->SetEnabled(false);
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_TRUE(surface->SamplePosition(Vector3(-2.0f, 0.0f, 0.0f), 0.3f, hit));
}

TEST_F(NavMesh, NothingToWalkOnIsReportedAndLeavesNoMesh) {
  auto* surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();
  surface->collectObjects = engine::CollectObjects::Children;
  Ground(Vector3::Zero());  // not below the surface
  EXPECT_FALSE(surface->BuildNavMesh());
  EXPECT_FALSE(surface->HasNavMesh());
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no meshes"));
  // A wall standing upright gives nothing walkable.
  SceneObject* wall = Ground(Vector3::Zero(), &surface->GetTransform());
  wall->GetTransform().SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
  EXPECT_FALSE(surface->BuildNavMesh());
  EXPECT_EQ(surface->PolygonCount(), 0);
}

}  // namespace

}  // namespace engine_navigation_nav_mesh_surface_test_file
