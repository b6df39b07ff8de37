// Rays against rendered triangles: the nearest triangle of one hierarchy or of the whole world,
// the reach, and which renderers take part.
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RendererRaycast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

using engine::Ray;
using engine::RendererHit;
using engine::RendererRaycast;
using engine::SceneObject;
using engine::Vector3;

// The cubes name no world when they are created and land in the one this fixture holds, which is
// new for each test, so no cube of one test stands in another's ray.
class RendererRaycastTest : public ::testing::Test {
 protected:
  // A unit cube mesh renderer at `at`, scaled by `size`.
  SceneObject* Cube(const char* name, const Vector3& at, const Vector3& size = Vector3(1, 1, 1)) {
    SceneObject* o = SceneObject::Create(name);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
    o->AddComponent<engine::MeshRenderer>();
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetLocalScale(size);
    return o;
  }
  engine::World world;
};

// The far cube is created first, so answering with the first one found would fail. The near cube
// of size 2 centred at z = 5 spans 4 to 6, hence the distance of 4.
TEST_F(RendererRaycastTest, TheNearestTriangleOfTheWorldIsHitWithItsPointAndNormal) {
  Cube("far", {0, 0, 10});
  SceneObject* near = Cube("near", {0, 0, 5}, {2, 2, 2});
  RendererHit hit;
  ASSERT_TRUE(RendererRaycast::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
  EXPECT_EQ(&hit.renderer->GetSceneObject(), near);
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);  // faces the ray's origin
}

TEST_F(RendererRaycastTest, OneHierarchyIgnoresTheRestAndTheReachCuts) {
  SceneObject* parent = Cube("parent", {0, 0, 20});
  SceneObject* child = Cube("child", {0, 0, 30});
  // Keeping the world placement leaves the child at z = 30, behind its parent on the same ray.
  child->GetTransform().SetParent(&parent->GetTransform(), true);
  Cube("other", {0, 0, 5});
  RendererHit hit;
  ASSERT_TRUE(RendererRaycast::Raycast(Ray({0, 0, 0}, {0, 0, 1}), *parent, hit, 1000));
  EXPECT_EQ(&hit.renderer->GetSceneObject(), parent);
  // The parent's front face is at 20 - 0.5 = 19.5, beyond a reach of 10. The other cube, at 4.5,
  // is within it but outside the hierarchy.
  EXPECT_FALSE(RendererRaycast::Raycast(Ray({0, 0, 0}, {0, 0, 1}), *parent, hit, 10));
  EXPECT_FALSE(RendererRaycast::Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit, 1000));  // nothing above
}

TEST_F(RendererRaycastTest, InactiveAndDisabledRenderersAreNotHit) {
  SceneObject* hidden = Cube("hidden", {0, 0, 5});
  SceneObject* disabled = Cube("disabled", {0, 0, 8});
  // The cube that counts stands last, so either of the two before it would win if it still took
  // part.
  Cube("seen", {0, 0, 11});
  hidden->SetActive(false);
  disabled->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  RendererHit hit;
  ASSERT_TRUE(RendererRaycast::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
  EXPECT_EQ(hit.renderer->GetSceneObject().GetName(), "seen");
}

}  // namespace
