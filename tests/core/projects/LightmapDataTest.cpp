// The baked lightmaps of a plan: records found by world bounds, the scene's set, objects lit once,
// objects that carry their own lightmaps, and the data bundle's record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Assets.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "projects/LightmapObjectData.h"
#include "projects/LightmapSceneManager.h"
#include "projects/LigtmapSceneData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using engine::Vector3;
using engine::Vector4;

// LightmapSettings is static state that outlives a test. It is reset on both sides, so that a set
// left by one test can't change the counts and indices another one checks, here or in another
// fixture.
class Lightmaps : public ::testing::Test {
 protected:
  void SetUp() override { engine::LightmapSettings::Reset(); }
  void TearDown() override { engine::LightmapSettings::Reset(); }

  // A unit cube renderer at `at`, named `name`.
  engine::MeshRenderer* Cube(const std::string& name, const Vector3& at, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    // The parent comes first and the position after it, so the position set last is the one that
    // stays for a child as well.
    if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
    o->GetTransform().SetPosition(at);
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
    return o->AddComponent<engine::MeshRenderer>();
  }
  // The size of 1 is that of the cube mesh, so a record at a cube's position has the cube's
  // bounds. The name stays unset: a match does not need it.
  static LigtmapSceneData::RendererData Record(const Vector3& center, int index, Vector4 so = {0.5f, 0.5f, 0, 0}) {
    LigtmapSceneData::RendererData r;
    r.m_bounds = engine::Bounds(center, Vector3(1, 1, 1));
    r.m_iLightmapIndex = index;
    r.m_lightmapScaleOffset = so;
    return r;
  }
  static engine::Texture2D* Image() { return engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false); }

  engine::World world;
};

TEST_F(Lightmaps, ARendererMatchesARecordWithinTheToleranceInclusive) {
  struct Case {
    float dx;
    bool matches;
  };
  // The cases put the tolerance between 0.00005 and 0.0002, on both sides of the recorded center.
  // Near 1 a float has steps of about 0.0000001, so 1.00005 really differs from 1 and the second
  // case does not pass by rounding.
  for (const Case c : {Case{0.0f, true}, Case{0.00005f, true}, Case{0.0002f, false}, Case{-0.0002f, false}}) {
    // Each round gets its own data with one record; with shared data a record from an earlier
    // round could match the new box.
    auto* data = engine::Assets::Create<LigtmapSceneData>();
    data->m_rendererDatas.push_back(Record({1 + c.dx, 0, 0}, 2));
    engine::MeshRenderer* r = Cube("Box", {1, 0, 0});
    EXPECT_EQ(data->TryApplyRenderer(r), c.matches) << c.dx;
    // -1 is the index of a renderer without a lightmap, and a failed match has to leave it
    // untouched.
    EXPECT_EQ(r->GetLightmapIndex(), c.matches ? 2 : -1) << c.dx;
    if (c.matches) {
      EXPECT_FLOAT_EQ(r->GetLightmapScaleOffset().x, 0.5f);
    }
  }
}

TEST_F(Lightmaps, TheFirstOfTwoEqualRecordsWinsAndLinePartsAreSkipped) {
  auto* data = engine::Assets::Create<LigtmapSceneData>();
  // Both records have the same bounds and differ only in the index, so reading back 1 and not 5
  // shows that the first match ends the search.
  data->m_rendererDatas = {Record({0, 0, 0}, 1), Record({0, 0, 0}, 5)};
  engine::MeshRenderer* box = Cube("Box", {0, 0, 0});
  // The capture starts before the call whose message it has to hear.
  testing_support::LogCapture log;
  EXPECT_TRUE(data->TryApplyRenderer(box));
  EXPECT_EQ(box->GetLightmapIndex(), 1);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Lightmap Applied to: "));
  // These cubes stand exactly on the recorded bounds that the box has just matched, so only their
  // names can be the reason for the refusal.
  for (const char* name : {"CapLine", "ArrowLine"}) {
    engine::MeshRenderer* line = Cube(name, {0, 0, 0});
    EXPECT_FALSE(data->TryApplyRenderer(line)) << name;
    EXPECT_EQ(line->GetLightmapIndex(), -1) << name;
  }
  EXPECT_FALSE(data->TryApplyRenderer(nullptr));
}

TEST_F(Lightmaps, BakingKeepsTheSceneSetAndOneRecordPerRenderer) {
  engine::Texture2D* a = Image();
  engine::Texture2D* b = Image();
  // Two different images are installed, so that a mixed-up order would show: index 1 has to lead
  // to the second one.
  engine::LightmapSettings::SetLightmaps({{a, {}, {}}, {b, {}, {}}});
  engine::MeshRenderer* r = Cube("Wall", {2, 1, 0});
  r->SetLightmapIndex(1);
  r->SetLightmapScaleOffset({0.25f, 0.25f, 0.5f, 0});
  auto* data = engine::Assets::Create<LigtmapSceneData>();
  // An old record that fits no renderer here. It has to survive the empty bake and be gone after
  // the real one.
  data->m_rendererDatas.push_back(Record({9, 9, 9}, 0));
  data->BakeAllData({});
  EXPECT_EQ(data->m_rendererDatas.size(), 1u) << "an empty list changes nothing";
  // One record is left of three candidates: the old one is replaced, the null is skipped and the
  // wall is stored with its name, index and scene set.
  data->BakeAllData({r, nullptr});
  ASSERT_EQ(data->m_rendererDatas.size(), 1u);
  EXPECT_EQ(data->m_rendererDatas[0].m_sName, "Wall");
  EXPECT_EQ(data->m_rendererDatas[0].m_iLightmapIndex, 1);
  ASSERT_EQ(data->m_texturesArr.size(), 2u);
  EXPECT_EQ(data->m_texturesArr[1].m_lightmapColor.Get(), b);

  // Applying installs the set non-directional, in order.
  engine::LightmapSettings::Reset();
  data->ApplyLightmapData();
  EXPECT_EQ(engine::LightmapSettings::GetLightmapsMode(), engine::LightmapsMode::NonDirectional);
  ASSERT_EQ(engine::LightmapSettings::Count(), 2);
  EXPECT_EQ(engine::LightmapSettings::ColorAt(1), b);
  // The index is cleared and then found again through the bounds that the bake stored, which
  // closes the round from renderer to record and back.
  r->SetLightmapIndex(-1);
  EXPECT_TRUE(data->TryApplyRenderer(r));
  EXPECT_EQ(r->GetLightmapIndex(), 1);
}

TEST_F(Lightmaps, TheManagerLightsEachObjectOnceAndInstallsTheSetOnce) {
  engine::SceneObject& host = *engine::SceneObject::Create("Managers");
  auto* manager = host.AddComponent<LightmapSceneManager>();
  auto* data = engine::Assets::Create<LigtmapSceneData>();
  data->m_texturesArr.push_back({Image(), {}, {}});
  data->m_rendererDatas.push_back(Record({0, 0, 0}, 0));
  // With the data assigned directly there is nothing to download, so the static call below can
  // light the wall at once.
  manager->m_data = data;
  engine::SceneObject& wall = *engine::SceneObject::Create("Wall");
  // The renderer sits on a child while the wall itself is handed in, so lighting has to search
  // below the object it is given.
  engine::MeshRenderer* part = Cube("Part", {0, 0, 0}, &wall);
  LightmapSceneManager::ApplyLightmaps(&wall, false);
  EXPECT_TRUE(manager->LightmapsApplied());
  EXPECT_EQ(part->GetLightmapIndex(), 0);
  // Rebuilt ten times: the first hand-in only.
  for (int i = 0; i < 10; ++i) {
    // Clearing the index makes a second lighting visible: if the wall were handled again, the
    // record would put 0 back.
    part->SetLightmapIndex(-1);
    LightmapSceneManager::ApplyLightmaps(&wall, false);
    EXPECT_EQ(part->GetLightmapIndex(), -1) << i;
  }
}

TEST_F(Lightmaps, WithoutDataNameAndDataNothingIsLitOrAsked) {
  engine::SceneObject& host = *engine::SceneObject::Create("Managers");
  auto* manager = host.AddComponent<LightmapSceneManager>();
  engine::SceneObject& wall = *engine::SceneObject::Create("Wall");
  engine::MeshRenderer* part = Cube("Part", {0, 0, 0}, &wall);
  LightmapSceneManager::ApplyLightmaps(&wall, false);
  // Ready means here that there is nothing left to wait for, not that data exists. That is why the
  // object is dropped at once and does not stay in the waiting list.
  EXPECT_TRUE(manager->DataReady());
  EXPECT_FALSE(manager->DataLoading());
  EXPECT_FALSE(manager->LightmapsApplied());
  EXPECT_EQ(manager->WaitingCount(), 0u);
  EXPECT_EQ(part->GetLightmapIndex(), -1);
}

TEST_F(Lightmaps, ObjectsWaitForTheProjectAndAreLitWhenItHasLoaded) {
  engine::SceneObject& host = *engine::SceneObject::Create("Managers");
  auto* manager = host.AddComponent<LightmapSceneManager>();
  // The flag holds objects back although the data is already there; they collect in the waiting
  // list until ApplyAllLightMaps is called.
  manager->m_applyAfterProjectLoaded = true;
  auto* data = engine::Assets::Create<LigtmapSceneData>();
  // The data has no textures, yet index 3 arrives on the renderer: a record's index is copied
  // without a check against the size of the set.
  data->m_rendererDatas.push_back(Record({0, 0, 0}, 3));
  manager->m_data = data;
  engine::SceneObject& floor = *engine::SceneObject::Create("Floor");
  engine::MeshRenderer* part = Cube("Part", {0, 0, 0}, &floor);
  LightmapSceneManager::ApplyLightmaps(&floor, false);
  EXPECT_EQ(manager->WaitingCount(), 1u);
  EXPECT_EQ(part->GetLightmapIndex(), -1);
  manager->ApplyAllLightMaps();
  EXPECT_EQ(manager->WaitingCount(), 0u);
  EXPECT_EQ(part->GetLightmapIndex(), 3);
}

TEST_F(Lightmaps, AnObjectStoresTheLightmapsItUsesInIndexOrder) {
  std::vector<engine::LightmapData> set;
  // Eight images make 3 and 7 valid indices, while 12 lies past the end.
  for (int i = 0; i < 8; ++i) set.push_back({Image(), {}, {}});
  engine::LightmapSettings::SetLightmaps(set);
  engine::SceneObject& object = *engine::SceneObject::Create("Lamp");
  engine::MeshRenderer* a = Cube("A", {0, 0, 0}, &object);
  engine::MeshRenderer* b = Cube("B", {2, 0, 0}, &object);
  engine::MeshRenderer* none = Cube("C", {4, 0, 0}, &object);
  a->SetLightmapIndex(7);
  b->SetLightmapIndex(3);
  b->SetRealtimeLightmapIndex(12);  // outside the set: ignored
  (void)none;
  auto* data = object.AddComponent<LightmapObjectData>();
  data->SaveObjectData();
  // Only the used entries are stored, sorted by their scene index: 3 goes to slot 0 and 7 to slot
  // 1.
  ASSERT_EQ(data->m_textures.size(), 2u);
  EXPECT_EQ(data->m_textures[0].m_lightmapColor.Get(), set[3].lightmapColor.Get());
  EXPECT_EQ(data->m_textures[1].m_lightmapColor.Get(), set[7].lightmapColor.Get());
  ASSERT_EQ(data->m_renderers.size(), 2u) << "a renderer without lightmaps is not stored";
  // The stored index counts within the object's own list, so A's 7 becomes 1 and B's 3 becomes 0.
  // The renderers keep their order A, B although the textures were sorted the other way round.
  EXPECT_EQ(data->m_renderers[0].m_iLightmapIndex, 1);
  EXPECT_EQ(data->m_renderers[1].m_iLightmapIndex, 0);
  // The 12 had no entry in the set, so it is stored as -1, the same as no realtime lightmap.
  EXPECT_EQ(data->m_renderers[1].m_iRealtimeLightmapIndex, -1);
}

TEST_F(Lightmaps, AnObjectsLightmapsJoinTheSceneSetAfterItsCurrentEntries) {
  std::vector<engine::LightmapData> set;
  for (int i = 0; i < 4; ++i) set.push_back({Image(), {}, {}});
  engine::LightmapSettings::SetLightmaps(set);
  engine::SceneObject& object = *engine::SceneObject::Create("Lamp");
  engine::MeshRenderer* a = Cube("A", {0, 0, 0}, &object);
  auto* data = object.AddComponent<LightmapObjectData>();
  data->m_textures = {{Image(), {}, {}}, {Image(), {}, {}}};
  // The values are the renderer, its lightmap index, its realtime index and the scale and offset
  // for each of the two.
  data->m_renderers.push_back({a, 1, -1, {0.5f, 0.5f, 0, 0}, {1, 1, 0, 0}});
  data->ApplyLightmapsToRenderers();
  EXPECT_EQ(engine::LightmapSettings::Count(), 6);
  // The scene had 4 entries, so the object's own index 1 becomes 4 + 1 = 5 and the set grows to 6.
  EXPECT_EQ(a->GetLightmapIndex(), 5);
  // Adding the 4 to -1 would give 3, a valid slot with a foreign image, so -1 must be left out of
  // the shift.
  EXPECT_EQ(a->GetRealtimeLightmapIndex(), -1) << "a stored -1 stays -1";
}

TEST_F(Lightmaps, ThroughMaterialsTheRenderersOwnMaterialTakesTheImage) {
  engine::SceneObject& object = *engine::SceneObject::Create("Lamp");
  engine::MeshRenderer* a = Cube("A", {0, 0, 0}, &object);
  a->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Standard")));
  auto* data = object.AddComponent<LightmapObjectData>();
  engine::Texture2D* image = Image();
  data->m_textures = {{image, {}, {}}};
  data->m_renderers.push_back({a, 0, -1, {0.5f, 0.25f, 0.1f, 0}, {1, 1, 0, 0}});
  data->m_bApplyToMaterial = true;
  // Nothing calls the component directly: with the flag set beforehand, one frame of the world is
  // enough for it to apply its data.
  world.StepFrames(1);
  engine::Material* own = a->GetSharedMaterial();
  ASSERT_NE(own, nullptr);
  // The renderer began with the Standard shader, so this name shows that the shader was exchanged
  // as well as the texture set.
  EXPECT_EQ(own->GetShader()->GetName(), "Custom/RotatingTextureLightmap");
  EXPECT_EQ(own->GetTexture("_CustomLightmap"), image);
  EXPECT_FLOAT_EQ(own->GetVector("_CustomLightmap_ST").y, 0.25f);
  EXPECT_FLOAT_EQ(own->GetFloat("_LightmapAttenuation"), 2.5f);
}

TEST_F(Lightmaps, TheDataRecordReadsFromItsTextAndRefusesBrokenOnes) {
  engine::Texture2D* image = Image();
  std::string error;
  // Images are not part of the text. The 0 in m_lightmapColor is a position in the image list
  // passed along with it.
  LigtmapSceneData* data = LigtmapSceneData::FromJson(
      R"({"m_rendererDatas":[{"m_sName":"Floor","m_bounds":{"center":[1,0,2],"extents":[2,0.05,2]},
          "m_iLightmapIndex":0,"m_lightmapScaleOffset":[0.5,0.5,0.25,0]}],
          "m_texturesArr":[{"m_lightmapColor":0}]})",
      {image}, error);
  ASSERT_NE(data, nullptr) << error;
  ASSERT_EQ(data->m_rendererDatas.size(), 1u);
  // The text holds extents, which are half sizes: 2 in the record gives a size of 4.
  EXPECT_FLOAT_EQ(data->m_rendererDatas[0].m_bounds.size().x, 4.0f);
  // The text leaves this index out. It has to read as -1, because 0 would point at the first
  // lightmap.
  EXPECT_EQ(data->m_rendererDatas[0].m_iRealtimeLightmapIndex, -1);
  ASSERT_EQ(data->m_texturesArr.size(), 1u);
  EXPECT_EQ(data->m_texturesArr[0].m_lightmapColor.Get(), image);
  EXPECT_FALSE(data->m_texturesArr[0].m_shadowMask.Exists());
  // In order: text that is cut off, a list as the root, an object where a list belongs, image 3
  // when only one image is given, and a center with two numbers instead of three.
  for (const char* broken : {"{", "[]", R"({"m_rendererDatas":{}})", R"({"m_texturesArr":[{"m_lightmapColor":3}]})",
                             R"({"m_rendererDatas":[{"m_bounds":{"center":[1,2],"extents":[1,1,1]}}]})"}) {
    std::string why;
    EXPECT_EQ(LigtmapSceneData::FromJson(broken, {image}, why), nullptr) << broken;
    EXPECT_NE(why.find("The lightmap data does not read"), std::string::npos) << broken;
  }
}

}  // namespace
}  // namespace DuduverudIzeriv
