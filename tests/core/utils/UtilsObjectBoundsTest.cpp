/*
 * Checks how Utils and MeshTransform measure the size and place of objects.
 * GetGlobalBoundsOfObject works from renderers, while CalculateGlobalBoundsOfObject works from
 * meshes; GetObjectMeshes returns MeshTransform records, which are measured through
 * CalculateWorldBounds. GetLocalBoundsOfObject and GetWorldCornersOfObject give the box in the
 * object's own orientation. Tests build their objects with Shape and take BoxMesh where the box
 * must not be centred on its pivot. Baked skinned meshes stay in the static Utils::skinMeshCache
 * between calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/MeshTransform.h"
#include "core/utils/Utils.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/VectorExpect.h"

// This file's own names, apart from the other files compiled in its unit.
namespace core_utils_utils_object_bounds_test_file {

using DuduverudIzeriv::MeshTransform;
using DuduverudIzeriv::Utils;
using engine::Bounds;
using engine::Mesh;
using engine::PrimitiveMesh;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

using testing_support::ExpectNear;

// A mesh of the eight corners of the box from min to max (triangles use every corner).
Mesh* BoxMesh(const Vector3& mn, const Vector3& mx) {
  Mesh* mesh = Mesh::Create("box");
  // Bounds takes a centre and a size: the corners {0, 0, 0} and {2, 1, 1} give centre {1, 0.5,
  // 0.5} and size {2, 1, 1}.
  const auto corners = Utils::BoundsPoints(Bounds((mn + mx) * 0.5f, mx - mn));
  mesh->SetVertices(std::vector<Vector3>(corners.begin(), corners.end()));
  // Three triangles are enough to name the indices 0 to 7. They do not form a closed box, so this
  // mesh is good for measuring and not for drawing.
  mesh->SetTriangles({0, 1, 2, 3, 4, 5, 5, 6, 7});
  // Must follow SetVertices, since renderers take their box from the mesh's stored bounds.
  mesh->RecalculateBounds();
  return mesh;
}

class UtilsObjectBounds : public ::testing::Test {
 protected:
  // The parent is set before the position, so localPosition is relative to that parent. A null
  // mesh leaves the object without filter and renderer, as a plain group node.
  SceneObject* Shape(const std::string& name, SceneObject* parent, Mesh* mesh, const Vector3& localPosition = {}) {
    SceneObject* o = SceneObject::Create(name);
    if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
    o->GetTransform().SetLocalPosition(localPosition);
    if (mesh) {
      o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
      o->AddComponent<engine::MeshRenderer>();
    }
    return o;
  }

  engine::World world;
};

TEST_F(UtilsObjectBounds, NothingToMeasureGivesTheSmallestBox) {
  // Placed away from the origin to show that the fallback box is centred on the object and not on
  // the world.
  SceneObject* empty = Shape("empty", nullptr, nullptr, {3, 4, 5});
  Shape("child", empty, nullptr);
  for (const Bounds& box : {Utils::GetGlobalBoundsOfObject(empty), Utils::GetGlobalBoundsOfObject(empty, "Tag"),
                            Utils::CalculateGlobalBoundsOfObject(empty)}) {
    ExpectNear(box.center, {3, 4, 5});
    // The tolerance has to be far below the side of 0.0001, or a box of zero size would pass as
    // well.
    ExpectNear(box.size(), {0.0001f, 0.0001f, 0.0001f}, 1e-7f);
  }
}

TEST_F(UtilsObjectBounds, RendererBoxesAndTheFilteringVariant) {
  SceneObject* root = Shape("root", nullptr, nullptr);
  // The cube has side 1 around its centre, so at x = 10 it spans 9.5 to 10.5.
  Shape("cube", root, PrimitiveMesh::Build(PrimitiveType::Cube), {10, 0, 0});

  const Bounds plain = Utils::GetGlobalBoundsOfObject(root);
  ExpectNear(plain.min(), {9.5f, -0.5f, -0.5f});
  ExpectNear(plain.max(), {10.5f, 0.5f, 0.5f});
  // The filtering variant starts from the default box, so it reaches back to the world origin.
  const Bounds filtered = Utils::GetGlobalBoundsOfObject(root, "");
  // Just min.x shows the pull of the origin, because the cube already spans 0 on y and z.
  ExpectNear(filtered.min(), {0, -0.5f, -0.5f});
  ExpectNear(filtered.max(), {10.5f, 0.5f, 0.5f});

  struct Case {
    const char* name;
    const char* tag;
    bool skippedByFilter;
  };
  // The name rows vary the letter case and the position of the matched word; the tag row is
  // skipped for its tag alone. The Cyrillic name matches no skipped word and is counted.
  const Case cases[] = {
      {"ArrowLine_left", "Untagged", true}, {"CAPLINE", "Untagged", true}, {"wallArrow", "Untagged", true},
      {"Shelf", "Hidden", true},           {"Shelf", "Untagged", false},  {"Стрелка", "Untagged", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.tag);
    // Raised to y = 20, its top at 20.5 shows that it was counted; otherwise the first cube's top
    // at 0.5 remains.
    SceneObject* extra = Shape(c.name, root, PrimitiveMesh::Build(PrimitiveType::Cube), {0, 20, 0});
    extra->SetTag(c.tag);
    EXPECT_NEAR(Utils::GetGlobalBoundsOfObject(root).max().y, 20.5f, 1e-4f);  // the plain form counts all
    EXPECT_NEAR(Utils::GetGlobalBoundsOfObject(root, "Hidden").max().y, c.skippedByFilter ? 0.5f : 20.5f, 1e-4f);
    // Removed before the next row, which would otherwise still reach 20.5.
    engine::Object::DestroyImmediate(extra);
  }

  // Every renderer skipped: the default box.
  SceneObject* arrows = Shape("arrows", nullptr, nullptr, {5, 5, 5});
  // Skipped because of its name. Its parent stands at {5, 5, 5}, yet the resulting box is at the
  // world origin, unlike the fallback for an object with no renderers.
  Shape("arrow", arrows, PrimitiveMesh::Build(PrimitiveType::Cube), {1, 1, 1});
  const Bounds none = Utils::GetGlobalBoundsOfObject(arrows, "");
  ExpectNear(none.center, {0, 0, 0});
  ExpectNear(none.size(), {0, 0, 0});

  // Renderers of inactive objects do not count.
  SceneObject* far = Shape("far", root, PrimitiveMesh::Build(PrimitiveType::Cube), {-50, 0, 0});
  // If it were counted, min.x would be -50.5.
  far->SetActive(false);
  ExpectNear(Utils::GetGlobalBoundsOfObject(root).min(), {9.5f, -0.5f, -0.5f});
}

TEST_F(UtilsObjectBounds, LocalBoundsIgnoreThePlacementAndRestoreIt) {
  SceneObject* parent = Shape("parent", nullptr, nullptr, {1, 2, 3});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  // The measured child sits between two siblings, so a restore that put it back at the end or the
  // front would give a wrong index.
  SceneObject* first = Shape("first", parent, nullptr);
  SceneObject* child = Shape("child", parent, nullptr, {4, 0, 0});
  SceneObject* last = Shape("last", parent, nullptr);
  // A 2 x 1 x 1 box off the pivot, so a rotation would change an axis-aligned world box.
  Shape("body", child, BoxMesh({0, 0, 0}, {2, 1, 1}));
  child->GetTransform().SetLocalScale({1, 1, 3});

  // Taken before the rotation as the reference; the rotated object has to give the same box.
  const Bounds unrotated = Utils::GetLocalBoundsOfObject(child);
  child->GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
  const Quaternion rotation = child->GetTransform().GetLocalRotation();
  const Bounds rotated = Utils::GetLocalBoundsOfObject(child);
  ExpectNear(rotated.center, unrotated.center);
  ExpectNear(rotated.size(), unrotated.size());
  // Without the scale reset the sizes are world units (parent 2, own 1, 1, 3).
  ExpectNear(rotated.min(), {0, 0, 0});
  // Mesh size times parent scale times own scale: 2 * 2 * 1 = 4, 1 * 2 * 1 = 2 and 1 * 2 * 3 = 6.
  ExpectNear(rotated.max(), {4, 2, 6});

  // With the flag set, the scales of the parent and of the object both drop out, and the box has
  // the mesh's own size.
  const Bounds unscaled = Utils::GetLocalBoundsOfObject(child, true);
  ExpectNear(unscaled.max(), {2, 1, 1});
  const Bounds filtered = Utils::GetLocalBoundsOfObject(child, true, "Untagged");
  ExpectNear(filtered.center, {0, 0, 0});  // every renderer carries the tag: the default box

  engine::Transform& t = child->GetTransform();
  // Four measurements have run by now. Parent, sibling order, position, rotation and scale must be
  // as they were before, since callers measure objects that are in use.
  EXPECT_EQ(t.GetParent(), &parent->GetTransform());
  EXPECT_EQ(t.GetSiblingIndex(), 1u);
  EXPECT_EQ(parent->GetTransform().GetChild(0), &first->GetTransform());
  EXPECT_EQ(parent->GetTransform().GetChild(2), &last->GetTransform());
  ExpectNear(t.GetLocalPosition(), {4, 0, 0});
  EXPECT_TRUE(t.GetLocalRotation() == rotation);
  ExpectNear(t.GetLocalScale(), {1, 1, 3});
}

TEST_F(UtilsObjectBounds, WorldCornersAreTheOrientedLocalBox) {
  SceneObject* object = Shape("object", nullptr, BoxMesh({0, 0, 0}, {2, 1, 1}), {1, 0, 0});
  object->GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));  // +x turns to -z
  const auto corners = Utils::GetWorldCornersOfObject(object);
  // Bottom four corners first, going round, then the top four in the same order. The rotation
  // takes local {x, y, z} to {z, y, -x}: the corner {2, 0, 1} becomes {1, 0, -2}, and moved by {1,
  // 0, 0} it is {2, 0, -2}, the third entry.
  const std::array<Vector3, 8> expected{Vector3{1, 0, 0},  Vector3{1, 0, -2}, Vector3{2, 0, -2}, Vector3{2, 0, 0},
                                        Vector3{1, 1, 0},  Vector3{1, 1, -2}, Vector3{2, 1, -2}, Vector3{2, 1, 0}};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(corners[i], expected[i]);
  }
}

TEST_F(UtilsObjectBounds, MeshBoxes) {
  SceneObject* root = Shape("root", nullptr, nullptr);
  SceneObject* cube = Shape("cube", root, PrimitiveMesh::Build(PrimitiveType::Cube), {1, 0, 0});
  // Side 1 times scale 2 gives a box from 0 to 2 on x, centred at 1.
  cube->GetTransform().SetLocalScale({2, 2, 2});

  Bounds box = Utils::CalculateGlobalBoundsOfObject(root);
  ExpectNear(box.center, {1, 0, 0});
  ExpectNear(box.size(), {2, 2, 2});

  // A filter without a renderer, or without a mesh, is not measured; a tagged one is skipped.
  SceneObject* bare = Shape("bare", root, nullptr, {30, 0, 0});
  // This object and the next stand 30 units out on either side, so measuring one by mistake would
  // stretch the box at once.
  bare->AddComponent<engine::MeshFilter>()->SetSharedMesh(PrimitiveMesh::Build(PrimitiveType::Cube));
  SceneObject* noMesh = Shape("noMesh", root, nullptr, {-30, 0, 0});
  noMesh->AddComponent<engine::MeshFilter>();
  noMesh->AddComponent<engine::MeshRenderer>();
  SceneObject* tagged = Shape("tagged", root, PrimitiveMesh::Build(PrimitiveType::Cube), {0, 30, 0});
  tagged->SetTag("Skip");
  // Of the four objects below root, just the first cube has a mesh, a renderer and no skipped tag.
  EXPECT_EQ(Utils::GetObjectMeshes(root, "Skip").size(), 1u);
  box = Utils::CalculateGlobalBoundsOfObject(root, "Skip");
  ExpectNear(box.center, {1, 0, 0});
  ExpectNear(box.size(), {2, 2, 2});
  EXPECT_NEAR(Utils::CalculateGlobalBoundsOfObject(root).max().y, 30.5f, 1e-4f);
}

TEST_F(UtilsObjectBounds, SkinnedMeshesAreBakedIntoOneCachedMeshPerSource) {
  SceneObject* root = Shape("root", nullptr, nullptr);
  Shape("plain", root, PrimitiveMesh::Build(PrimitiveType::Cube));
  Mesh* source = BoxMesh({0, 0, 0}, {1, 2, 1});
  SceneObject* body = Shape("body", root, nullptr, {5, 0, 0});
  // A scale other than 1 is needed to show below that it does not enter the placement of the baked
  // mesh.
  body->GetTransform().SetLocalScale({3, 3, 3});
  body->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(source);

  const std::vector<MeshTransform> meshes = Utils::GetObjectMeshes(root, "");
  // An assertion, because the next lines index into the result.
  ASSERT_EQ(meshes.size(), 2u);
  ASSERT_NE(meshes[0].Smr(), nullptr);  // skinned first
  EXPECT_EQ(meshes[1].Smr(), nullptr);
  // The record refers to the baked mesh, not to the renderer's shared one.
  EXPECT_NE(meshes[0].mesh.Get(), source);
  // Ids are compared and not pointers, since the address of a destroyed mesh can be used again by
  // a new one.
  const engine::ObjectId cachedId = meshes[0].mesh.Id();
  // The key is the id of the source mesh, so renderers that share a source also share one cache
  // entry.
  EXPECT_EQ(Utils::skinMeshCache.at(source->GetId()).Id(), cachedId);

  // The baked box is placed by position and rotation only.
  const Bounds baked = meshes[0].CalculateWorldBounds();
  ExpectNear(baked.min(), {5, 0, 0});
  // With the scale of 3 applied, the far corner would be at {8, 6, 3}.
  ExpectNear(baked.max(), {6, 2, 1});

  // A second call reuses the cached mesh; a destroyed entry is made again.
  EXPECT_EQ(Utils::GetObjectMeshes(root, "")[0].mesh.Id(), cachedId);
  // Destroys the baked mesh while the cache still has an entry for it. The next call must notice
  // that the handle is dead and bake again, not hand it out.
  engine::Object::DestroyImmediate(Utils::skinMeshCache.at(source->GetId()).Get());
  const auto again = Utils::GetObjectMeshes(root, "");
  ASSERT_EQ(again.size(), 2u);
  EXPECT_NE(again[0].mesh.Id(), cachedId);
  EXPECT_TRUE(again[0].mesh.Exists());

  // A skinned renderer without a mesh is skipped.
  Shape("empty skin", root, nullptr)->AddComponent<engine::SkinnedMeshRenderer>();
  EXPECT_EQ(Utils::GetObjectMeshes(root, "").size(), 2u);
}

TEST_F(UtilsObjectBounds, MeshTransformRecord) {
  SceneObject* holder = Shape("holder", nullptr, nullptr, {1, 0, 0});
  holder->GetTransform().SetLocalScale({2, 2, 2});
  Mesh* cube = PrimitiveMesh::Build(PrimitiveType::Cube);

  // The inner catch checks the message and throws again, so that EXPECT_THROW can still check the
  // type.
  EXPECT_THROW(
      {
        try {
          MeshTransform(nullptr, &holder->GetTransform(), nullptr);
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(), "Mesh can't be null");
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_THROW(
      {
        try {
          // The renderer is null as well, but that is allowed, as the record below shows; the
          // missing transform is what must be reported.
          MeshTransform(cube, nullptr, nullptr);
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(), "Transform can't be null");
          throw;
        }
      },
      std::invalid_argument);

  // A readable mesh without a renderer is measured from its world vertices.
  const MeshTransform record(cube, &holder->GetTransform(), nullptr);
  EXPECT_EQ(record.Smr(), nullptr);
  Bounds box = record.CalculateWorldBounds();
  ExpectNear(box.center, {1, 0, 0});
  // The unit cube's vertices are scaled by the holder's 2 and moved to x = 1.
  ExpectNear(box.size(), {2, 2, 2});
  EXPECT_EQ(record.GetWorldVertices().size(), cube->GetVertexCount());

  // An unreadable mesh takes the renderer's box (here a stale mesh box, to tell them apart).
  SceneObject* shown = Shape("shown", nullptr, nullptr);
  Mesh* locked = BoxMesh({0, 0, 0}, {1, 1, 1});
  shown->AddComponent<engine::MeshFilter>()->SetSharedMesh(locked);
  auto* renderer = shown->AddComponent<engine::MeshRenderer>();
  // Makes the mesh unreadable, so its vertices have to be filled in before this line.
  locked->UploadMeshData(true);
  // The vertices span 1 unit and the stored box 10, so a size of 10 can only come from the
  // renderer.
  locked->SetBounds(Bounds({0, 0, 0}, {10, 10, 10}));
  const MeshTransform lockedRecord(locked, &shown->GetTransform(), renderer);
  ExpectNear(lockedRecord.CalculateWorldBounds().size(), {10, 10, 10});

  // A mesh without vertices: a zero-size box at the transform.
  const MeshTransform emptyRecord(Mesh::Create("empty"), &holder->GetTransform(), nullptr);
  box = emptyRecord.CalculateWorldBounds();
  ExpectNear(box.center, {1, 0, 0});
  ExpectNear(box.size(), {0, 0, 0});
}

// Works on a plain list of points, so neither the fixture nor a World is needed.
TEST(MeshTransformVertexToBounds, MinimumToMaximum) {
  const std::vector<Vector3> points{{0, 0, 0}, {2, 4, -2}};
  const Bounds box = MeshTransform::VertexToBounds(points);
  // Minimum and maximum are taken per axis: {0, 0, -2} and {2, 4, 0}. The size stays positive
  // although the second point has the smaller z.
  ExpectNear(box.center, {1, 2, -1});
  ExpectNear(box.size(), {2, 4, 2});
  // No points: the default box rather than an infinite one.
  const Bounds none = MeshTransform::VertexToBounds({});
  ExpectNear(none.center, {0, 0, 0});
  ExpectNear(none.size(), {0, 0, 0});
}

}  // namespace

}  // namespace core_utils_utils_object_bounds_test_file
