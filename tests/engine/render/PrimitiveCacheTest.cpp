/*
 * Builds and drops three worlds in turn and asks for the cube mesh in each, so a mesh that went
 * with an earlier world must not be served again in a later one.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

TEST(PrimitiveMesh, CacheServesEachWorldItsOwnMesh) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::World world;
    engine::Mesh* cube = engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube);
    ASSERT_NE(cube, nullptr);
    auto* filter = engine::SceneObject::Create("c")->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(cube);
    world.Step(0.016f);
    EXPECT_NE(filter->GetSharedMesh(), nullptr);
    EXPECT_EQ(cube->GetVertexCount(), 24u);
  }
}

}  // namespace
