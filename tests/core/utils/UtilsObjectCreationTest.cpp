/*
 * Checks how Utils creates objects: primitives without a collider, and LoadFromResourcesOrDefault,
 * which copies a registered template or falls back to a primitive. Each test has its own World,
 * while Resources is reached through static calls and is emptied in TearDown. Colliders are
 * checked through GetComponent and, for primitives, also by casting a ray at the shape. Results
 * must appear in the active scene and leave a stored template as it was.
 */
#include <gtest/gtest.h>

#include "core/utils/Utils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Primitive.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using DuduverudIzeriv::Utils;
using engine::Collider;
using engine::PrimitiveType;
using engine::Resources;
using engine::SceneObject;
using engine::Vector3;

namespace {

class UtilsObjectCreation : public ::testing::Test {
 protected:
  // Runs before the World member is destroyed, so the registry lets go of its entries while their
  // objects' world still exists. Without it, paths registered in one test would be found in the
  // next.
  void TearDown() override { Resources::Clear(); }
  engine::World world;
};

TEST_F(UtilsObjectCreation, PrimitiveWithoutColliderIsMissedByRays) {
  struct Case {
    PrimitiveType type;
    engine::Ray ray;  // hits the shape with its collider
  };
  const engine::Ray down({0, 5, 0}, {0, -1, 0});
  // The quad needs its own ray along z: it stands upright, and a ray going down would run along
  // its surface.
  const Case cases[] = {
      {PrimitiveType::Sphere, down},   {PrimitiveType::Capsule, down},
      {PrimitiveType::Cylinder, down}, {PrimitiveType::Cube, down},
      {PrimitiveType::Plane, down},    {PrimitiveType::Quad, engine::Ray({0, 0, -5}, {0, 0, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::PrimitiveMesh::Name(c.type));
    SceneObject* withCollider = engine::Primitive::Create(c.type);
    // A control: the ray does hit the ordinary primitive, so the miss further down is due to the
    // absent collider and not to poor aim.
    ASSERT_TRUE(engine::Physics::Raycast(c.ray, 100));
    // Must be gone at once, or the second ray would hit this object.
    engine::Object::DestroyImmediate(withCollider);

    SceneObject* object = Utils::CreatePrimitiveWithoutCollider(c.type);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<Collider>(), nullptr);
    ASSERT_NE(object->GetComponent<engine::MeshFilter>(), nullptr);
    // The mesh is the shared one for that primitive type, not a copy.
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->GetSharedMesh(), engine::PrimitiveMesh::Get(c.type));
    EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_FALSE(engine::Physics::Raycast(c.ray, 100));
    engine::Object::DestroyImmediate(object);
  }
}

TEST_F(UtilsObjectCreation, LoadFallsBackToTheDefaultPrimitive) {
  // Puts something that is not a scene object under a path, to show that finding an entry is not
  // enough.
  Resources::Register("Materials/Wood", engine::Material::Create(*engine::Material::GetDefault()));
  SceneObject* placed = SceneObject::Create("placed");
  Resources::Register("Gone", placed);
  // Destroyed after registration, so the path "Gone" now leads to an object that no longer exists.
  engine::Object::DestroyImmediate(placed);

  struct Case {
    const char* path;
    PrimitiveType type;
    bool destroyColliders;
    const char* name;
    bool hasCollider;
  };
  // Each row reaches the fallback for a different reason. The "Sphere" row keeps its collider,
  // since the flag also governs primitives.
  const Case cases[] = {
      {"Nothing/Here", PrimitiveType::Cube, true, "Cube", false},
      {"", PrimitiveType::Sphere, false, "Sphere", true},
      {"Materials/Wood", PrimitiveType::Cube, true, "Cube", false},  // not a scene object
      {"Gone", PrimitiveType::Quad, true, "Quad", false},            // destroyed since
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SceneObject* object = Utils::LoadFromResourcesOrDefault(c.path, c.type, c.destroyColliders);
    ASSERT_NE(object, nullptr);
    // The fallback has the plain name of the primitive, without the "(Clone)" that marks a copied
    // template.
    EXPECT_EQ(object->GetName(), c.name);
    EXPECT_EQ(object->GetComponent<Collider>() != nullptr, c.hasCollider);
    EXPECT_EQ(object->GetScene(), &world.GetActiveScene());
  }
  // The default arguments: a cube without a collider.
  SceneObject* cube = Utils::LoadFromResourcesOrDefault("Nothing/Here");
  EXPECT_EQ(cube->GetComponent<engine::MeshFilter>()->GetSharedMesh(), engine::PrimitiveMesh::Get(PrimitiveType::Cube));
  EXPECT_EQ(cube->GetComponent<Collider>(), nullptr);
}

// A stored template "Chair" (in a scene without a name) with a collider on itself, on an active
// child and on an inactive child.
TEST_F(UtilsObjectCreation, LoadCopiesTheStoredTemplate) {
  // A second scene beside the active one; the template lives here and must not be counted among
  // the active scene's objects.
  engine::Scene& stored = world.CreateScene("");
  SceneObject* chair = SceneObject::Create("Chair", &stored);
  // A position away from the origin shows that the copy takes over the placement of the template.
  chair->GetTransform().SetPosition({1, 2, 3});
  chair->AddComponent<engine::BoxCollider>();
  SceneObject* leg = SceneObject::Create("Leg", &stored);
  leg->GetTransform().SetParent(&chair->GetTransform(), false);
  leg->AddComponent<engine::SphereCollider>();
  SceneObject* hidden = SceneObject::Create("Hidden", &stored);
  hidden->GetTransform().SetParent(&chair->GetTransform(), false);
  hidden->AddComponent<engine::BoxCollider>();
  hidden->SetActive(false);
  Resources::Register("Furniture/Chair", chair);
  // Makes sure the setup is valid before the copies are tested.
  ASSERT_TRUE(Utils::IsTemplateAsset(chair));

  // The removing pass comes first on purpose for the check: if it stripped the template and not
  // the copy, the second pass would find no colliders.
  for (const bool destroyColliders : {true, false}) {
    SCOPED_TRACE(destroyColliders);
    SceneObject* copy = Utils::LoadFromResourcesOrDefault("Furniture/Chair", PrimitiveType::Cube, destroyColliders);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, chair);
    EXPECT_EQ(copy->GetName(), "Chair(Clone)");
    EXPECT_EQ(copy->GetScene(), &world.GetActiveScene());
    EXPECT_FALSE(Utils::IsTemplateAsset(copy));
    EXPECT_EQ(copy->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(copy->GetTransform().GetPosition(), Vector3(1, 2, 3));
    // The inactive child is copied as well, and both children are indexed below.
    ASSERT_EQ(copy->GetTransform().GetChildCount(), 2u);
    SceneObject& copiedLeg = copy->GetTransform().GetChild(0)->GetSceneObject();
    SceneObject& copiedHidden = copy->GetTransform().GetChild(1)->GetSceneObject();
    EXPECT_EQ(copiedLeg.GetScene(), &world.GetActiveScene());
    // Checked right after the call with no frame in between, so the colliders must already be
    // gone.
    EXPECT_EQ(copy->GetComponent<Collider>() != nullptr, !destroyColliders);
    EXPECT_EQ(copiedLeg.GetComponent<Collider>() != nullptr, !destroyColliders);
    // Inactive descendants keep theirs.
    EXPECT_NE(copiedHidden.GetComponent<Collider>(), nullptr);
  }
  // The template itself is untouched and nothing is left behind in the open scene.
  EXPECT_NE(chair->GetComponent<Collider>(), nullptr);
  EXPECT_NE(leg->GetComponent<Collider>(), nullptr);
  // One root for each of the two copies. The template is in the other scene, and a leftover
  // primitive or helper object would raise the count.
  EXPECT_EQ(world.GetActiveScene().RootCount(), 2u);
}

}  // namespace
