/*
 * Checks how renderers are merged into fewer meshes, in two separate ways. CombineMeshes gathers
 * the meshes of usable renderers in order, moves them to world space and starts a new result
 * whenever the 16-bit vertex budget would be exceeded; given a name, it also builds an object with
 * one child for each result. CombineChildrenMeshes instead groups the children of one object by
 * material into a single mesh with one submesh per material. The filtered component walk, which
 * picks renderers out of an object tree, is tested on its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/geometry/MeshUtils.h"
#include "engine/render/Assets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using DuduverudIzeriv::MeshUtils;
using engine::Material;
using engine::Mesh;
using engine::Renderer;
using engine::SceneObject;
using engine::Vector3;

namespace {

// A mesh of `vertices` points along x with `subMeshes` one-triangle submeshes.
Mesh* LineOfPoints(const std::string& name, std::size_t vertices, int subMeshes = 1) {
  Mesh* mesh = Mesh::Create(name);
  // Sixteen-bit indices cannot address this many vertices, so the format is widened before the
  // data goes in.
  if (vertices > engine::kMaxVertices16) mesh->SetIndexFormat(engine::IndexFormat::UInt32);
  std::vector<Vector3> points(vertices);
  // y alternates between 0 and 1, so the first three points form a real triangle and not a flat
  // line.
  for (std::size_t i = 0; i < vertices; ++i) points[i] = {static_cast<float>(i) * 0.001f, static_cast<float>(i % 2), 0};
  mesh->SetVertices(std::move(points));
  mesh->SetSubMeshCount(subMeshes);
  // The submeshes reuse the same triangle, so they add indices but no vertices; at least three
  // vertices are needed.
  for (int s = 0; s < subMeshes; ++s) mesh->SetTriangles({0, 1, 2}, s);
  return mesh;
}

Material* NamedMaterial(const std::string& name) {
  // Works on a copy, so that naming it does not rename the shared default material.
  Material* m = Material::Create(*Material::GetDefault());
  m->SetName(name);
  return m;
}

class MeshUtilsTest : public ::testing::Test {
 protected:
  // Builds an object with filter and renderer and returns the renderer. The mesh may be null,
  // which gives a renderer with nothing to draw.
  Renderer* Shown(const std::string& name, Mesh* mesh, std::vector<Material*> materials, const Vector3& position = {}) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(position);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterials(materials);
    return r;
  }

  engine::World world;
};

TEST_F(MeshUtilsTest, SplitsAtTheVertexBudget) {
  struct Case {
    const char* name;
    std::vector<std::size_t> sources;
    std::vector<std::size_t> combined;
  };
  // Sources are packed in order without being cut. 30000 + 30000 fits, but 10000 more would make
  // 70000, over 65535, so it opens a second mesh; two of 40000 cannot share one either.
  const Case cases[] = {
      {"30000 + 30000 + 10000", {30000, 30000, 10000}, {60000, 10000}},
      {"40000 + 40000", {40000, 40000}, {40000, 40000}},
      {"one at the limit", {65535}, {65535}},
      {"65535 + 3", {65535, 3}, {65535, 3}},
      {"small ones", {100, 200, 300}, {600}},
  };
  Material* material = NamedMaterial("wood");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Renderer*> renderers;
    for (std::size_t n : c.sources) renderers.push_back(Shown("part", LineOfPoints("m", n), {material}));
    const auto containers = MeshUtils::CombineMeshes(renderers);
    ASSERT_EQ(containers.size(), c.combined.size());
    for (std::size_t i = 0; i < containers.size(); ++i) {
      const Mesh* mesh = containers[i].m_mesh.Get();
      ASSERT_NE(mesh, nullptr);
      EXPECT_EQ(mesh->GetName(), "Combined Mesh");
      EXPECT_EQ(mesh->GetVertexCount(), c.combined[i]);
      // Staying within the budget is what lets the results keep 16-bit indices.
      EXPECT_EQ(mesh->GetIndexFormat(), engine::IndexFormat::UInt16);
      EXPECT_FALSE(containers[i].isSkinedMesh);
      // The transform of a combined container is a zero matrix, not identity. Applying it would
      // collapse the mesh to a point.
      EXPECT_EQ(containers[i].m_tfm, engine::Matrix4x4::Zero());
    }
  }
}

TEST_F(MeshUtilsTest, SingleMeshOverTheBudgetIsAnError) {
  Material* material = NamedMaterial("wood");
  struct Case {
    const char* name;
    std::vector<std::size_t> sources;
  };
  // 65536 is one vertex over the limit. In the second case the small mesh is accepted first, and
  // the error must still name the large one.
  const Case cases[] = {{"alone", {65536}}, {"after a small one", {100, 70000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Renderer*> renderers;
    // The vertex count goes into the name so that the message can be matched to its source.
    for (std::size_t n : c.sources) renderers.push_back(Shown("part", LineOfPoints("Huge" + std::to_string(n), n), {material}));
    try {
      MeshUtils::CombineMeshes(renderers);
      // Reached only if nothing was thrown; without it, a missing error would pass unnoticed.
      ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Mesh vertex count exceeded, but 'm_combs' count == 0; Huge" +
                                           std::to_string(c.sources.back()));
    }
  }
}

TEST_F(MeshUtilsTest, SubmeshesAndMaterialsPairUp) {
  Material* a = NamedMaterial("A");
  Material* b = NamedMaterial("B");
  std::vector<Renderer*> renderers{
      Shown("one submesh, two materials", LineOfPoints("m1", 3, 1), {a, b}),
      Shown("two submeshes, one material", LineOfPoints("m2", 3, 2), {b}),
      Shown("two and two", LineOfPoints("m3", 3, 2), {a, b}, {5, 0, 0}),
  };
  const auto containers = MeshUtils::CombineMeshes(renderers);
  ASSERT_EQ(containers.size(), 1u);
  const Mesh* mesh = containers[0].m_mesh.Get();
  // Pairing stops at the shorter list: the first source keeps A and drops B, the second keeps one
  // submesh with B, and the third keeps both, which makes four. Equal materials are not merged
  // here.
  EXPECT_EQ(mesh->GetSubMeshCount(), 4);
  std::vector<std::string> names;
  for (const auto& m : containers[0].m_mats) names.push_back(m.Exists() ? m->GetName() : "<none>");
  // The renderers' own material copies, one per kept submesh.
  EXPECT_EQ(names, (std::vector<std::string>{"A (Instance)", "B (Instance)", "A (Instance)", "B (Instance)"}));
  // Positions are in world space: the third source sits at x = 5.
  EXPECT_FLOAT_EQ(mesh->GetVertices()[6].x, 5.0f);
}

TEST_F(MeshUtilsTest, OnlyEnabledMeshAndSkinnedRenderersContribute) {
  Material* material = NamedMaterial("wood");
  Renderer* disabled = Shown("disabled", LineOfPoints("d", 10), {material});
  disabled->SetEnabled(false);
  SceneObject* lineObject = SceneObject::Create("line");
  auto* line = lineObject->AddComponent<engine::LineRenderer>();
  line->SetSharedMaterial(material);
  Renderer* noMesh = Shown("no mesh", nullptr, {material});
  SceneObject* rendererOnly = SceneObject::Create("renderer only");
  auto* lonely = rendererOnly->AddComponent<engine::MeshRenderer>();
  lonely->SetSharedMaterial(material);

  // Each source fails for its own reason: switched off, not a mesh renderer, an empty filter, or
  // no filter at all.
  std::vector<Renderer*> nothing{disabled, line, noMesh, lonely};
  EXPECT_TRUE(MeshUtils::MeshContainer::GetContainers(nothing).empty());
  EXPECT_TRUE(MeshUtils::CombineMeshes(nothing).empty());
  EXPECT_TRUE(MeshUtils::CombineMeshes(std::vector<Renderer*>{}).empty());

  // A skinned renderer is baked into a temporary mesh that is gone after combining.
  SceneObject* body = SceneObject::Create("body");
  body->GetTransform().SetPosition({0, 3, 0});
  auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
  skin->SetSharedMesh(LineOfPoints("skin", 12));
  skin->SetSharedMaterial(material);
  // Counted after the skin's own mesh exists but before the plain one is made, so the difference
  // at the end has to allow for the latter.
  const std::size_t meshesBefore = engine::Assets::FindAll<Mesh>().size();
  std::vector<Renderer*> renderers{disabled, skin, Shown("plain", LineOfPoints("p", 5), {material})};
  const auto containers = MeshUtils::CombineMeshes(renderers);
  ASSERT_EQ(containers.size(), 1u);
  // 12 skinned and 5 plain vertices; the disabled renderer's 10 are left out.
  EXPECT_EQ(containers[0].m_mesh->GetVertexCount(), 17u);
  EXPECT_FLOAT_EQ(containers[0].m_mesh->GetVertices()[0].y, 3.0f);
  // One new combined mesh plus the plain source made above; the baked copy is destroyed.
  EXPECT_EQ(engine::Assets::FindAll<Mesh>().size(), meshesBefore + 2);
}

TEST_F(MeshUtilsTest, CombinedObjectGetsNumberedChildren) {
  const std::size_t objectsBefore = world.AllObjects().size();
  // With nothing to combine the result is null, and no empty object may be left in the world.
  EXPECT_EQ(MeshUtils::CombineMeshes(std::vector<Renderer*>{}, "BakedRoomObjects"), nullptr);
  EXPECT_EQ(world.AllObjects().size(), objectsBefore);

  Material* material = NamedMaterial("wood");
  // Together these exceed the vertex budget, which forces two results and therefore two children.
  std::vector<Renderer*> renderers{Shown("a", LineOfPoints("a", 40000), {material}),
                                   Shown("b", LineOfPoints("b", 40000), {material}, {1, 2, 3})};
  SceneObject* baked = MeshUtils::CombineMeshes(renderers, "BakedRoomObjects");
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->GetName(), "BakedRoomObjects");
  EXPECT_EQ(baked->GetTransform().GetPosition(), Vector3::Zero());
  ASSERT_EQ(baked->GetTransform().GetChildCount(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const SceneObject& child = baked->GetTransform().GetChild(i)->GetSceneObject();
    EXPECT_EQ(child.GetName(), "BakedRoomObjects" + std::to_string(i));
    const auto* filter = child.GetComponent<engine::MeshFilter>();
    const auto* renderer = child.GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(filter && renderer);
    EXPECT_EQ(filter->GetSharedMesh()->GetVertexCount(), 40000u);
    ASSERT_EQ(renderer->GetSharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->GetSharedMaterials()[0]->GetName(), "wood (Instance)");
  }
  // The first point of b lies at its local origin, so in the merged mesh it shows b's position.
  // The parent stands at the origin and does not shift it.
  EXPECT_EQ(baked->GetTransform().GetChild(1)->GetSceneObject().GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetVertices()[0],
            Vector3(1, 2, 3));
}

TEST_F(MeshUtilsTest, FilteredWalkSkipsNamedTaggedAndInactiveSubtrees) {
  SceneObject* root = SceneObject::Create("room");
  auto make = [&](const std::string& name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetParent(&parent->GetTransform(), false);
    o->AddComponent<engine::MeshRenderer>();
    return o;
  };
  SceneObject* wall = make("wall", root);
  SceneObject* arrow = make("ArrowMeter", root);
  make("arrowTip", arrow);
  SceneObject* hidden = make("hidden", root);
  make("underHidden", hidden);
  // Only the parent is switched off. Its child underHidden has to be skipped because of the
  // parent, not because of its own setting.
  hidden->SetActive(false);
  SceneObject* tagged = make("tagged", wall);
  tagged->SetTag("Helper");
  make("window", wall);

  const std::vector<std::string> ignoreNames{"ArrowMeter"};
  const std::vector<std::string> ignoreTags{"Helper"};
  // A match removes the whole subtree, so arrowTip goes with ArrowMeter although its own name is
  // not listed, while window stays although its sibling is tagged.
  const auto renderers = MeshUtils::GetComponentsInChildrenFiltered<Renderer>(root, ignoreNames, ignoreTags);
  std::vector<std::string> names;
  for (const Renderer* r : renderers) names.push_back(r->GetSceneObject().GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"wall", "window"}));

  const auto all = MeshUtils::GetComponentsInChildrenFiltered<Renderer>(root, {}, {});
  // Empty filters still leave out inactive objects: of the seven renderers made, hidden and
  // underHidden are missing.
  EXPECT_EQ(all.size(), 5u);  // wall, tagged, window, ArrowMeter, arrowTip
}

TEST_F(MeshUtilsTest, CombineChildrenMeshesGroupsByMaterial) {
  Material* a = NamedMaterial("A");
  Material* b = NamedMaterial("B");
  SceneObject* source = SceneObject::Create("source");
  auto child = [&](Mesh* mesh, Material* material, const Vector3& position) {
    Renderer* r = Shown("child", mesh, {material}, position);
    r->GetTransform().SetParent(&source->GetTransform(), true);
    return r;
  };
  // A child with B comes first on purpose: groups follow the order in which materials are first
  // met, not their names.
  child(LineOfPoints("b1", 4), b, {0, 0, 0});
  child(LineOfPoints("a1", 5), a, {1, 0, 0});
  child(LineOfPoints("b2", 6), b, {2, 0, 0});
  child(LineOfPoints("two submeshes", 7, 2), a, {3, 0, 0});  // skipped
  child(LineOfPoints("no material", 8), nullptr, {4, 0, 0});  // skipped
  child(nullptr, a, {5, 0, 0});                                // skipped

  SceneObject* combined = MeshUtils::CombineChildrenMeshes(source);
  ASSERT_NE(combined, nullptr);
  const Mesh* mesh = combined->GetComponent<engine::MeshFilter>()->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  // 4 + 5 + 6 vertices; the three skipped children add nothing.
  EXPECT_EQ(mesh->GetVertexCount(), 15u);
  ASSERT_EQ(mesh->GetSubMeshCount(), 2);
  // One triangle from each of the two B children, joined in a single submesh.
  EXPECT_EQ(mesh->GetIndices(0).size(), 6u);  // b1 and b2
  EXPECT_EQ(mesh->GetIndices(1).size(), 3u);  // a1
  const auto materials = combined->GetComponent<engine::MeshRenderer>()->GetSharedMaterials();
  // The pointers themselves are compared: this path hands on the shared materials, whereas
  // CombineMeshes yields instance copies. Their order must match the submeshes.
  EXPECT_EQ(materials, (std::vector<Material*>{b, a}));
  // Merged in world space, group b first: b2's first vertex follows b1's four and sits at x = 2.
  EXPECT_FLOAT_EQ(mesh->GetVertices()[4].x, 2.0f);
  EXPECT_EQ(source->GetTransform().GetChildCount(), 6u);  // the source is unchanged
}

}  // namespace
