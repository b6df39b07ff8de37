// Picking pipes by the pointer ray, the manager's registry and selection, and the points handle.
#include "engine/physics/RaycastHit.h"
#include "tests/plan/pipes/PipesFixture.h"

namespace pipes_test {
namespace {

using engine::Ray;

TEST(PipesRayCylinder, HitsTheSideAndTheEndDiscs) {
  const struct {
    const char* what;
    Ray ray;
    bool hit;
    // Measured along the ray to the first surface ahead of its origin: from y = 5 down to the top
    // at 0.2 is 4.8, and from the axis outwards it is 0.2. Rows that miss leave it unused.
    float distance;
  } cases[] = {
      {"side from above", Ray({0.5f, 5, 0}, {0, -1, 0}), true, 4.8f},
      {"side from below", Ray({0.5f, -5, 0}, {0, 1, 0}), true, 4.8f},
      {"beside the pipe", Ray({0.5f, 5, 0.3f}, {0, -1, 0}), false, 0},
      {"past the end", Ray({1.3f, 5, 0}, {0, -1, 0}), false, 0},
      {"end disc along the axis", Ray({-3, 0.1f, 0}, {1, 0, 0}), true, 3},
      {"behind the origin", Ray({0.5f, 5, 0}, {0, 1, 0}), false, 0},
      {"from inside", Ray({0.5f, 0, 0}, {0, 1, 0}), true, 0.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Compared only after a hit; what a miss leaves in it is not laid down here.
    float d = -1;
    EXPECT_EQ(PipesManager::RayCylinderIntersection(c.ray, {0, 0, 0}, {1, 0, 0}, 0.2f, d), c.hit);
    if (c.hit) {
      EXPECT_NEAR(d, c.distance, 1e-4f);
    }
  }
  float d = 0;
  // With equal ends there is no axis, so the call reports a miss although the ray runs straight
  // through the point.
  EXPECT_FALSE(PipesManager::RayCylinderIntersection(Ray({0, 5, 0}, {0, -1, 0}), {0, 0, 0}, {0, 0, 0}, 0.2f, d));
}

TEST_F(PipesTest, NearestPipeAlongTheRayIsPicked) {
  // The top of this pipe is at 0.2 + 0.2 = 0.4, that of the crossing one at 1 + 0.1 = 1.1. A ray
  // from y = 10 over the crossing meets them after 9.6 and 8.9, so the upper pipe wins although it
  // was registered second.
  PolyPipe* low = Pipe({{-2, 0.2f, 0}, {2, 0.2f, 0}}, 0.2f);
  PolyPipe* high = Pipe({{0, 1, -2}, {0, 1, 2}}, 0.1f);
  EXPECT_EQ(manager->Pipes(), (std::vector<PolyPipe*>{low, high}));
  // Registering also hangs the pipe's object under the manager's.
  EXPECT_EQ(&low->GetTransform().GetParent()->GetSceneObject(), &manager->GetSceneObject());
  Vector3 point;
  EXPECT_EQ(PipesManager::GetPipeByRaycast(Ray({0, 10, 0}, {0, -1, 0}), manager->Pipes(), point), high);
  ExpectNear(point, {0, 1.1f, 0});
  EXPECT_EQ(PipesManager::GetPipeByRaycast(Ray({1, 10, 0}, {0, -1, 0}), manager->Pipes(), point), low);
  ExpectNear(point, {1, 0.4f, 0});
  EXPECT_EQ(PipesManager::GetPipeByRaycast(Ray({5, 10, 5}, {0, -1, 0}), manager->Pipes(), point), nullptr);
  // A miss resets the point to zero; the hit of the call before does not stay in it.
  ExpectNear(point, Vector3::Zero());
  EXPECT_EQ(PipesManager::GetPipeByRaycast(Ray({0, 10, 0}, {0, -1, 0}), {}, point), nullptr);
  // Picking follows the centre line as clicked, in world space.
  low->GetTransform().SetPosition(low->GetTransform().GetPosition() + Vector3(0, 0, 3));
  EXPECT_TRUE(PipesManager::HasRaycast(low, Ray({1, 10, 3}, {0, -1, 0}), point));
  // A null pipe counts as a miss.
  EXPECT_FALSE(PipesManager::HasRaycast(nullptr, Ray({1, 10, 3}, {0, -1, 0}), point));
}

TEST_F(PipesTest, RegistryRefusesNullAndRepeats) {
  PolyPipe* pipe = Pipe({{0, 0.2f, 0}, {1, 0.2f, 0}});
  EXPECT_FALSE(manager->AddPipe(nullptr));
  // The frame inside Pipe has already registered it, so this is the second attempt.
  EXPECT_FALSE(manager->AddPipe(pipe));
  EXPECT_FALSE(manager->RemovePipe(nullptr));
  EXPECT_TRUE(manager->RemovePipe(pipe));
  EXPECT_FALSE(manager->RemovePipe(pipe));
  EXPECT_TRUE(manager->Pipes().empty());
}

TEST_F(PipesTest, SelectingShowsThePointsHandleAndDeselectingHidesIt) {
  PolyPipe* pipe = Pipe({{0, 0.2f, 0}, {1, 0.2f, 0}, {1, 0.2f, 1}});
  EXPECT_TRUE(manager->SwitchSelectedPipe(pipe));
  // The result tells whether the selection changed, so choosing the same pipe again gives false.
  EXPECT_FALSE(manager->SwitchSelectedPipe(pipe));
  EXPECT_EQ(manager->SelectedPipe(), pipe);
  EXPECT_TRUE(points->GetSceneObject().ActiveSelf());
  // The handle gets one point for each clicked vertex, in world space; the fillets of the tube do
  // not show up among them.
  ASSERT_EQ(points->points.size(), 3u);
  ExpectNear(points->points[2], {1, 0.2f, 1});
  EXPECT_TRUE(manager->SwitchSelectedPipe(nullptr));
  EXPECT_FALSE(points->GetSceneObject().ActiveSelf());
  EXPECT_EQ(manager->SelectedPipe(), nullptr);
}

TEST_F(PipesTest, DraggingAHandlePointMovesTheVertexOffTheSurfaceAndRebuilds) {
  PolyPipe* pipe = Pipe({{0, 0.2f, 0}, {1, 0.2f, 0}, {1, 0.2f, 1}}, 0.2f);
  pipe->RecalculateMesh();
  const engine::Handle<engine::Mesh> before(pipe->MeshFilter()->GetSharedMesh());
  // Selecting comes before dragging, because it is what hands the pipe's points to the handle.
  manager->SwitchSelectedPipe(pipe);
  // Index 2 is the last vertex. The drag starts at its place on the screen and ends over the floor
  // at (3, 2).
  ASSERT_TRUE(points->DragPoint(2, *camera, Screen(1, 1), Screen(3, 2)));
  points->EndDrag();
  // The floor's top at (3, 0, 2), the normal up, a pipe radius above.
  ExpectNear(pipe->GetPoints()[2], {3, 0.2f, 2});
  // The drag rebuilt the tube and destroyed the mesh it had, so only the handle may be used to ask
  // about it.
  EXPECT_FALSE(before.Exists());
  ASSERT_NE(pipe->MeshFilter()->GetSharedMesh(), nullptr);
  ExpectFinite(*pipe->MeshFilter()->GetSharedMesh());
  // A drag onto nothing moves nothing.
  EXPECT_FALSE(points->DragPoint(2, *camera, Screen(3, 2), Screen(15, 15)));
  ExpectNear(pipe->GetPoints()[2], {3, 0.2f, 2});
}

TEST_F(PipesTest, RemovingTheSelectedPipeHidesTheHandles) {
  PolyPipe* pipe = Pipe({{0, 0.2f, 0}, {1, 0.2f, 0}});
  manager->SwitchSelectedPipe(pipe);
  ASSERT_TRUE(points->GetSceneObject().ActiveSelf());
  manager->DestroySelectedPipe();
  EXPECT_TRUE(pipe->GetSceneObject().ActiveSelf());  // deferred
  // The destruction takes effect during this frame; only then is the pipe off the list and the
  // handle hidden.
  Frame();
  EXPECT_FALSE(points->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(manager->Pipes().empty());
  EXPECT_EQ(manager->SelectedPipe(), nullptr);  // a destroyed pipe counts as none
  manager->DestroySelectedPipe();               // nothing left to destroy
}

// A pipe whose selection breaks.
class BrokenHandles : public HandlesManager {
 public:
  // Stands in for a handles manager that fails while hiding, which is what deselecting a pipe asks
  // of it. The text of the exception has to turn up in the log.
  void HideAllHandles() override { throw std::runtime_error("handles broke"); }
};

TEST_F(PipesTest, FailingDeselectIsLoggedAndTheSelectionStillChanges) {
  // Destroyed at once rather than at the end of a frame, so the broken manager created next is the
  // only one left. The fixture's `handles` pointer is stale from here on.
  engine::Object::DestroyImmediate(&handles->GetSceneObject());
  engine::SceneObject::Create("Broken")->AddComponent<BrokenHandles>();
  PolyPipe* a = Pipe({{0, 0.2f, 0}, {1, 0.2f, 0}});
  PolyPipe* b = Pipe({{0, 0.2f, 2}, {1, 0.2f, 2}});
  EXPECT_TRUE(manager->SwitchSelectedPipe(a));
  // Moving from `a` to `b` deselects `a` and so runs into the exception. It is caught and logged,
  // and the switch still completes and returns true.
  EXPECT_TRUE(manager->SwitchSelectedPipe(b));
  EXPECT_EQ(manager->SelectedPipe(), b);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "deselecting a pipe failed: handles broke"));
}

TEST_F(PipesTest, WithoutHandlesManagerNothingIsShown) {
  engine::Object::DestroyImmediate(&handles->GetSceneObject());
  PolyPipe* pipe = Pipe({{0, 0.2f, 0}, {1, 0.2f, 0}});
  EXPECT_TRUE(manager->SwitchSelectedPipe(pipe));
  EXPECT_TRUE(manager->SwitchSelectedPipe(nullptr));
  // A scene without a handles manager is an accepted state: selecting works and logs no error.
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

}  // namespace
}  // namespace pipes_test
