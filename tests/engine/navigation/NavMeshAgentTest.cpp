/*
 * Runs NavMesh path queries and NavMeshAgent walks on a small scene whose distances can be worked
 * out by hand. The fixture creates the ground and wall, then builds the surface's mesh, and the
 * tests query that mesh through the static NavMesh functions or through an agent. Agents are tried
 * both moving their own object and driven by an owner. The last test counts builds to show when a
 * mesh is reused. GoogleTest makes a new fixture for each test, so moving the wall or removing the
 * data affects no other test.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::SceneObject;
using engine::Vector3;

// Makes a visible object with both a mesh filter and a renderer, as geometry for the surface to
// build from. The position is the centre of the shape, so a cube 2 m high needs y = 1 to stand on
// the ground.
SceneObject* Rendered(engine::PrimitiveType type, const Vector3& position, const Vector3& scale) {
  SceneObject* go = SceneObject::Create("Shape");
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(type));
  go->AddComponent<engine::MeshRenderer>();
  go->GetTransform().SetPosition(position);
  go->GetTransform().SetLocalScale(scale);
  return go;
}

// A 10 × 10 m ground with a 6 m long, 2 m high wall across its middle (x -5..1 at z = 0).
class Agents : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the world already exists when the first
  // object is created.
  Agents() {
    Rendered(engine::PrimitiveType::Plane, Vector3::Zero(), Vector3::One());
    // Centre -2 and width 6 reach from x = -5 to 1. The left end meets the edge of the ground,
    // which leaves the right end as the only way round.
    Rendered(engine::PrimitiveType::Cube, {-2, 1, 0}, {6, 2, 0.2f});
    surface = SceneObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    // The radius has to be set before the build, which keeps the walkable area that far from walls
    // and edges.
    surface->agentRadius = 0.3f;
    surface->BuildNavMesh();
  }
  // Sums the straight pieces between neighbouring corners; an empty or single-corner path has
  // length 0.
  float Length(const std::vector<Vector3>& corners) const {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) total += (corners[i] - corners[i - 1]).Magnitude();
    return total;
  }

  engine::World world;
  testing_support::LogCapture log;
  engine::NavMeshSurface* surface = nullptr;
};

TEST_F(Agents, AWalkGoesRoundTheWallFromStartToEnd) {
  engine::NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, -3}, {-3, 0, 3}, path));
  EXPECT_TRUE(path.complete);
  // Start, at least one bend and the end: two corners would mean a straight line through the wall.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -3, 0.05f);
  EXPECT_NEAR(path.corners.back().z, 3, 0.05f);
  // Round the wall's free end at x = 1: longer than the straight 6 m.
  EXPECT_GT(Length(path.corners), 8.0f);
  // The walk must not try the closed left side. Even the shortest line past (1, 0, 0) is two legs
  // of 5 m, well over the 8 m asked for above.
  for (const Vector3& c : path.corners) EXPECT_GT(c.x, -3.1f);

  engine::NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({2, 0.2f, 2}, hit, 0.3f, NavMesh::AllAreas));
  EXPECT_NEAR(hit.position.y, 0, 0.1f);
  // x = 20 is far beyond the ground, which ends at x = 5.
  EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 2}, hit, 0.3f));
}

TEST_F(Agents, AnAgentMovingItselfArrivesWithinItsStoppingDistance) {
  SceneObject* go = SceneObject::Create("Agent");
  go->GetTransform().SetPosition({-3, 0, -3});
  auto* agent = go->AddComponent<NavMeshAgent>();
  agent->stoppingDistance = 0.3f;
  ASSERT_TRUE(agent->SetDestination({-3, 0, 3}));
  // The path is ready as soon as SetDestination returns, so the distance can be read without
  // stepping the world.
  EXPECT_FALSE(agent->PathPending());
  EXPECT_GT(agent->RemainingDistance(), 8.0f);
  // The agent's desired velocity drops to zero on arrival and ends the loop; the cap of 400 steps,
  // 8 simulated seconds, keeps a stuck agent from looping forever.
  for (int i = 0; i < 400 && agent->DesiredVelocity() != Vector3::Zero(); ++i) world.Step(0.02f);
  const Vector3 end = go->GetTransform().GetPosition();
  // It stops about 0.3 m short, not on the destination itself.
  EXPECT_NEAR((end - Vector3(-3, 0, 3)).Magnitude(), 0.3f, 0.1f);
  EXPECT_LE(agent->RemainingDistance(), 0.3f);
}

TEST_F(Agents, AnOwnerDrivenAgentAimsAtTheNextCornerAndForgetsOnReset) {
  SceneObject* go = SceneObject::Create("Agent");
  go->GetTransform().SetPosition({-3, 0, -3});
  auto* agent = go->AddComponent<NavMeshAgent>();
  // With this off, the agent only plans: the step below must leave the object where it is, and the
  // owner reports its own movement through SetNextPosition.
  agent->updatePosition = false;
  agent->speed = 2;
  ASSERT_TRUE(agent->SetDestination({-3, 0, 3}));
  const Vector3 v = agent->DesiredVelocity();
  EXPECT_NEAR(v.Magnitude(), 2, 1e-3f);
  EXPECT_GT(v.x, 0);  // towards the wall's free end first
  world.Step(0.02f);
  EXPECT_EQ(go->GetTransform().GetPosition(), Vector3(-3, 0, -3));
  agent->SetNextPosition({-2.5f, 0, -3});
  EXPECT_NEAR(agent->GetNextPosition().x, -2.5f, 1e-4f);
  agent->ResetPath();
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->DesiredVelocity(), Vector3::Zero());
  agent->Warp({3, 0, 3});
  // Warp sets the agent's position directly, even though the path was just cleared.
  EXPECT_EQ(agent->GetNextPosition(), Vector3(3, 0, 3));
}

TEST_F(Agents, AnUnreachableOrOffMeshDestinationGivesAPartialWalkOrNone) {
  SceneObject* go = SceneObject::Create("Agent");
  go->GetTransform().SetPosition({-3, 0, -3});
  auto* agent = go->AddComponent<NavMeshAgent>();
  // Inside the wall: the walk ends at the mesh point nearest to it.
  ASSERT_TRUE(agent->SetDestination({-2, 0, 0}));
  // The nearest walkable point is about 0.1 m of half wall plus 0.3 m of radius away, so 0.6
  // leaves room for the coarseness of the mesh.
  EXPECT_LT((agent->Corners().back() - Vector3(-2, 0, 0)).Magnitude(), 0.6f);
  // Far away: no walk.
  EXPECT_FALSE(agent->SetDestination({50, 0, 50}));
  // A failed request also drops the earlier path, so the agent does not go on towards the old
  // goal, but the requested point is still kept as the destination.
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->GetDestination(), Vector3(50, 0, 50));
  surface->RemoveData();
  // This destination was reachable in the other tests; without mesh data it fails too.
  EXPECT_FALSE(agent->SetDestination({-3, 0, 3}));
}

TEST_F(Agents, AnUnchangedSceneKeepsItsMeshAndAMovedOrChangedOneIsBuiltAgain) {
  // The fixture's constructor made the first build.
  EXPECT_EQ(surface->BuildCount(), 1);
  ASSERT_TRUE(surface->BuildNavMesh());
  // The second call succeeds but reuses the mesh, so the count stays at 1.
  EXPECT_EQ(surface->BuildCount(), 1);
  engine::NavMeshHit hit;
  // The radius is kept tiny so that the query cannot snap to the floor beside the wall.
  EXPECT_FALSE(NavMesh::SamplePosition({-2, 0, 0}, hit, 0.05f));  // under the wall
  SceneObject* wall = nullptr;
  // Finds the wall by its thickness: its z scale is 0.2, while the ground has 1.
  for (engine::MeshFilter* f : world.FindObjectsOfType<engine::MeshFilter>())
    if (f->GetTransform().GetLocalScale().z < 1) wall = &f->GetSceneObject();
  ASSERT_NE(wall, nullptr);
  wall->GetTransform().SetPosition({-2, 1, 4});
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_EQ(surface->BuildCount(), 2);
  EXPECT_TRUE(NavMesh::SamplePosition({-2, 0, 0}, hit, 0.05f));
  // A changed setting makes the mesh stale just as a moved object does.
  surface->agentRadius = 0.5f;
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_EQ(surface->BuildCount(), 3);
  // Nothing in the scene changes here, but with the data removed there is no mesh to reuse, so the
  // next call has to build.
  surface->RemoveData();
  ASSERT_TRUE(surface->BuildNavMesh());
  EXPECT_EQ(surface->BuildCount(), 4);
}

}  // namespace
