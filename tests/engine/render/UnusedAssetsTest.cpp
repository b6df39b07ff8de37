// The sweep of unused assets: what no handle holds goes (a material first, then the textures it
// held), what a scene object's component, a cache's handle or the keep flag holds stays; handles
// count their copies and stop counting for an object that is gone.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UnusedAssets.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

std::uint32_t Count(const Object* o) { return detail::HandleCount(o->GetId()); }

TEST(HandleCount, CopiesAssignmentsAndResetsCountAndAGoneObjectCountsNone) {
  World world;
  Texture2D* picture = Texture2D::Create(2, 2);
  Texture2D* other = Texture2D::Create(2, 2);
  EXPECT_EQ(Count(picture), 0u);
  {
    Handle<Texture2D> a(picture);
    Handle<Texture2D> b = a;
    Handle<Object> c = a;
    EXPECT_EQ(Count(picture), 3u);
    std::vector<Handle<Texture2D>> many(10, a);
    EXPECT_EQ(Count(picture), 13u);
    many.clear();
    b = other;
    EXPECT_EQ(Count(picture), 2u);
    EXPECT_EQ(Count(other), 1u);
    b = b;
    EXPECT_EQ(Count(other), 1u);
    Handle<Texture2D> moved = std::move(a);
    EXPECT_EQ(Count(picture), 3u) << "a moved handle still refers";
    a.Reset();
    EXPECT_EQ(Count(picture), 2u);
    const ObjectId id = picture->GetId();
    Object::DestroyImmediate(picture);
    Assets::CollectGarbage();
    EXPECT_EQ(detail::HandleCount(id), 0u);
    // The slot's next object starts uncounted, whatever the old handles do.
    Texture2D* next = Texture2D::Create(2, 2);
    c.Reset();
    moved.Reset();
    EXPECT_EQ(Count(next), 0u);
    Handle<Texture2D> held(next);
    EXPECT_EQ(Count(next), 1u);
  }
  EXPECT_EQ(Count(other), 0u);
}

TEST(UnusedAssets, WhatNoHandleHoldsIsFreedAndWhatIsHeldOrKeptStays) {
  World world;
  Shader* standard = Shader::Find("Standard");
  ASSERT_NE(standard, nullptr);

  // Drawn: a renderer's material with its texture, and the filter's mesh.
  Texture2D* drawnPicture = Texture2D::Create(2, 2);
  Material* drawnMaterial = Material::Create(standard);
  drawnMaterial->SetTexture("_MainTex", drawnPicture);
  Mesh* drawnMesh = Mesh::Create("drawn");
  SceneObject* object = SceneObject::Create("Drawn");
  object->AddComponent<MeshFilter>()->SetSharedMesh(drawnMesh);
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(drawnMaterial);
  // Held by a cache's handle, and kept by its flag.
  const Handle<Texture2D> cache(Texture2D::Create(2, 2));
  Texture2D* kept = Texture2D::Create(2, 2);
  kept->SetHideFlags(HideFlags::DontUnloadUnusedAsset);
  // Nobody's: a picture, a mesh, and a material whose picture only it holds (known by id only).
  const ObjectId orphan = Texture2D::Create(2, 2)->GetId();
  const ObjectId orphanMesh = Mesh::Create("orphan")->GetId();
  Texture2D* onlyInMaterial = Texture2D::Create(2, 2);
  Material* orphanMaterial = Material::Create(standard);
  orphanMaterial->SetTexture("_MainTex", onlyInMaterial);
  const ObjectId material = orphanMaterial->GetId(), inMaterial = onlyInMaterial->GetId();
  const ObjectId drawn[] = {drawnPicture->GetId(), drawnMaterial->GetId(), drawnMesh->GetId()};

  EXPECT_EQ(UnloadUnusedAssets(), 4u);
  for (const ObjectId id : {orphan, orphanMesh, material}) EXPECT_EQ(Object::Find(id), nullptr);
  EXPECT_EQ(Object::Find(inMaterial), nullptr) << "freed in the round after its material";
  for (const ObjectId id : drawn) EXPECT_NE(Object::Find(id), nullptr) << "a scene object draws it";
  EXPECT_TRUE(cache.Exists());
  EXPECT_NE(Object::Find(kept->GetId()), nullptr);
  EXPECT_EQ(Shader::Find("Standard"), standard) << "shaders are not swept";

  // Once the object is gone, its mesh and material (and the material's picture) follow.
  Object::DestroyImmediate(object);
  world.StepFrames(1);
  EXPECT_EQ(UnloadUnusedAssets(), 3u);
  for (const ObjectId id : drawn) EXPECT_EQ(Object::Find(id), nullptr);
  EXPECT_EQ(UnloadUnusedAssets(), 0u);
}

TEST(UnusedAssets, AskedForInAFrameTheSweepRunsOnceAtItsEnd) {
  World world;
  const ObjectId first = Texture2D::Create(2, 2)->GetId();
  UnloadUnusedAssetsAtEndOfFrame();
  UnloadUnusedAssetsAtEndOfFrame();
  EXPECT_NE(Object::Find(first), nullptr) << "not within the call";
  world.StepFrames(1);
  EXPECT_EQ(Object::Find(first), nullptr);
  const ObjectId second = Texture2D::Create(2, 2)->GetId();
  UnloadUnusedAssetsAtEndOfFrame();
  world.StepFrames(1);
  EXPECT_EQ(Object::Find(second), nullptr) << "asked again in a later frame";
}

}  // namespace
