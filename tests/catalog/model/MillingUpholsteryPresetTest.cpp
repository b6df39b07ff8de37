/*
 * Tests three ways of dressing furniture: milling reliefs set as a bump map with tiling that
 * depends on the object, upholstery presets that pick one texture per material, and an element
 * controller that applies a material preset to a model. An upholstery preset resolves its ids
 * against the material presets of the FurnitureController given to it, so it depends on that
 * component staying alive. The element controller matches presets to the renderers' materials by
 * name. The fixture captures the log, because several rules show only in whether a message
 * appears.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "furniture/FurnitureElementController.h"
#include "catalog/model/MaterialPreset.h"
#include "catalog/model/MillingPreset.h"
#include "catalog/model/UpholsteryPreset.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using DuduverudIzeriv::Presets::FurnitureMilling;
using DuduverudIzeriv::Presets::MaterialPreset;
using DuduverudIzeriv::Presets::MillingPreset;
using DuduverudIzeriv::Presets::MillingTiling;
using DuduverudIzeriv::Presets::TexturePreset;
using DuduverudIzeriv::Presets::UpholsteryPreset;
using engine::Color;
using engine::Vector2;

class PresetsTest : public ::testing::Test {
 protected:
  engine::Texture2D* NamedTexture(const std::string& name) {
    engine::Texture2D* t = engine::Texture2D::Create(2, 2);
    t->SetName(name);
    return t;
  }
  // The tests read this shader's bump, tiling and glossiness properties, and the material name is
  // what the element controller matches against.
  engine::Material* Standard(const std::string& name) {
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
    m->SetName(name);
    return m;
  }
  // A material preset of `count` texture presets named "<material><i>".
  MaterialPreset Preset(const std::string& material, int count) {
    MaterialPreset mp;
    mp.materialName = material;
    // Preset("A", 3) holds A0, A1 and A2, so a texture's name shows both the material and the id
    // it was resolved from.
    for (int i = 0; i < count; ++i) mp.AddNewTexturePreset(NamedTexture(material + std::to_string(i)));
    return mp;
  }

  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(PresetsTest, MillingUsesTheObjectsOverrideTilingWithZeroTakenAsOne) {
  MillingPreset milling;
  milling.texture = NamedTexture("relief");
  milling.defaultTiling.tilingX = 3;
  milling.defaultTiling.tilingY = 4;
  MillingTiling over;
  over.name = "Door";
  // Zero counts as 1 for tiling, so this override gives (1, 2) and not (0, 2).
  over.tilingX = 0;
  over.tilingY = 2;
  over.offsetX = 0.5f;
  milling.overrideTiling.push_back(over);
  struct Case {
    const char* object;
    Vector2 tiling, offset;
  };
  // "Door" has an override and takes its tiling and offset; "Drawer" has none and takes the
  // default tiling 3 by 4.
  const Case cases[] = {{"Door", Vector2(1, 2), Vector2(0.5f, 0)}, {"Drawer", Vector2(3, 4), Vector2(0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    engine::Material* m = Standard("m");
    milling.SetMilling(m, c.object);
    EXPECT_EQ(m->GetTexture("_BumpMap"), milling.texture.Get());
    // The keyword is expected along with the texture, since a Standard shader switches normal
    // mapping on through _NORMALMAP.
    EXPECT_TRUE(m->IsKeywordEnabled("_NORMALMAP"));
    EXPECT_EQ(m->GetTextureScale("_BumpMap"), c.tiling);
    // The relief's tiling goes to the main texture as well, so milling a material also changes how
    // its colour texture repeats.
    EXPECT_EQ(m->GetMainTextureScale(), c.tiling);
    EXPECT_EQ(m->GetTextureOffset("_BumpMap"), c.offset);
    EXPECT_EQ(m->GetMainTextureOffset(), c.offset);
    // Neither number is set in this test; a milled material has to end up with both.
    EXPECT_FLOAT_EQ(m->GetFloat("_BumpScale"), -1);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.25f);
  }
  milling.SetMilling(nullptr, "Door");  // ignored
}

TEST_F(PresetsTest, CurrentMillingIsNullOutsideTheListWhileTheTextureFallsBackToTheFirst) {
  FurnitureMilling fm;
  EXPECT_FALSE(fm.HaveMilling());
  EXPECT_EQ(fm.GetMillingTexture(), nullptr);
  for (const char* name : {"a", "b"}) {
    MillingPreset p;
    p.texture = NamedTexture(name);
    fm.milling.push_back(p);
  }
  // With two entries the valid ids are 0 and 1, so 2 is just past the end. The milling is then
  // null, while the texture getter still gives the first relief.
  fm.CurrentMillingId = 2;
  EXPECT_EQ(fm.CurrentMilling(), nullptr);
  EXPECT_EQ(fm.GetMillingTexture(), fm.milling[0].texture.Get());
  fm.CurrentMillingId = -1;
  EXPECT_EQ(fm.GetCurrentMillingPresset(), nullptr);
  // The id is found by searching the list for this texture.
  fm.SetCurrentMilling(fm.milling[1].texture.Get());
  EXPECT_EQ(fm.CurrentMillingId, 1);
  EXPECT_EQ(fm.CurrentMilling(), &fm.milling[1]);
  // An unknown texture leaves the earlier choice of 1 in place instead of clearing it.
  fm.SetCurrentMilling(NamedTexture("other"));
  EXPECT_EQ(fm.CurrentMillingId, 1);
  EXPECT_EQ(fm.MillingTextures().size(), 2u);
  fm.materialsName = {"Фасад"};
  // The names need not be equal: the listed "Фасад" also covers the longer "Фасад_верх".
  EXPECT_TRUE(fm.ContainsMaterial("Фасад_верх"));
  EXPECT_FALSE(fm.ContainsMaterial("Корпус"));
  // The current choice is not written.
  const std::string json = engine::JsonUtility::ToJson(fm);
  EXPECT_EQ(json.find("CurrentMillingId"), std::string::npos);
  // An empty list is still written, as [], not left out.
  EXPECT_NE(json.find("\"overrideTiling\":[]"), std::string::npos);
}

TEST_F(PresetsTest, UpholsteryIdsPastTheEndTakeTextureZero) {
  auto* fc = engine::SceneObject::Create("Sofa")->AddComponent<FurnitureController>();
  fc->materialPresets = {Preset("A", 3), Preset("B", 3), Preset("C", 1)};
  UpholsteryPreset up;
  // Ids go by position in materialPresets: 2 belongs to A, while B and C have no id and get 0.
  // That resolves to A2, B0 and C0.
  up.textureIds = {2};
  up.SetTexturePresets(fc);
  const std::vector<TexturePreset*> got = up.GetTexturePresets();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0]->texture->GetName(), "A2");
  EXPECT_EQ(got[1]->texture->GetName(), "B0");
  EXPECT_EQ(got[2]->texture->GetName(), "C0");
  EXPECT_EQ(got[1]->attachedMaterialName, "B");
  EXPECT_TRUE(up.HaveTextures());
  EXPECT_EQ(up.GetTextureIcon()->GetName(), "A2");
  EXPECT_TRUE(up.IsTextureIdInThisPresset(0, 2));
  // B does resolve to texture 0, but only through the fallback; ids that are really listed count
  // here.
  EXPECT_FALSE(up.IsTextureIdInThisPresset(1, 0));
  EXPECT_TRUE(up.ContainsMaterial("B"));
  // An id pointing nowhere skips its material.
  up.textureIds = {2, 5};
  EXPECT_EQ(up.GetTexturePresets().size(), 2u);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(PresetsTest, UpholsteryWithoutAComponentLogsAndFindsNothing) {
  UpholsteryPreset up;
  up.SetTexturePresets(nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "FurnitureController is null"));
  EXPECT_TRUE(up.GetTexturePresets().empty());
  // True even with no component to resolve against, so it does not promise that GetTexturePresets
  // returns anything.
  EXPECT_TRUE(up.HaveTextures());
  EXPECT_EQ(up.GetTextureIcon(), nullptr);
  EXPECT_EQ(up.GetColorIcon(), Color(1, 1, 1, 1));
  EXPECT_FALSE(up.ContainsMaterial("A"));

  // A destroyed component counts as absent.
  auto* fc = engine::SceneObject::Create("Sofa")->AddComponent<FurnitureController>();
  fc->materialPresets = {Preset("A", 1)};
  UpholsteryPreset live;
  live.SetTexturePresets(fc);
  // Destroying the object takes its component along. The preset still refers to that component and
  // must notice this instead of reading its presets.
  engine::Object::DestroyImmediate(&fc->GetSceneObject());
  EXPECT_TRUE(live.GetTexturePresets().empty());
}

TEST_F(PresetsTest, ElementControllerAppliesTheChoiceToMatchingMaterialsOnly) {
  engine::SceneObject* model = engine::SceneObject::Create("Shelf");
  engine::SceneObject* part = engine::SceneObject::Create("Part");
  part->GetTransform().SetParent(&model->GetTransform(), false);
  part->SetActive(false);  // inactive parts count too
  auto* renderer = part->AddComponent<engine::MeshRenderer>();
  // "Wood" is the slot that should change; "Metal" is there to show that other slots do not.
  renderer->SetSharedMaterials({Standard("Wood"), Standard("Metal")});
  auto* ec = model->AddComponent<FurnitureElementController>();

  MaterialPreset none = Preset("Wood", 1);  // no current choice
  ec->SetMaterialPreset(&none);
  ec->SetMaterialPreset(nullptr);
  // Has to come before the real choice below, which logs this very message.
  EXPECT_FALSE(log.Has(engine::LogType::Log, "SetMaterialPreset"));

  // Lower case on purpose: the model's material is "Wood", and the match ignores case.
  MaterialPreset wood = Preset("wood", 2);
  wood.TryGetTexturePreset(1)->color = Color(1, 0, 0, 1);
  wood.TryGetTexturePreset(1)->SetSmoothness(0.6f);
  // Selects texture 1, the one given a colour and smoothness above, so all three must arrive on
  // the material together.
  wood.SetCurrentTextureName("wood1");
  ec->SetMaterialPreset(&wood);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "SetMaterialPreset Shelf"));
  const std::vector<engine::Material*> mats = renderer->GetMaterials();
  ASSERT_EQ(mats.size(), 2u);
  EXPECT_EQ(mats[0]->GetMainTexture(), wood.TryGetTexturePreset(1)->texture.Get());
  EXPECT_EQ(mats[0]->GetColor(), Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(mats[0]->GetFloat("_Glossiness"), 0.6f);
  EXPECT_EQ(mats[1]->GetMainTexture(), nullptr);

  // Presets are kept only if the model has a material of that name, so "Glass" is dropped. "WOOD"
  // matches "Wood" and keeps its own spelling.
  ec->SetElementMaterialPressets({Preset("WOOD", 1), Preset("Glass", 1)});
  ASSERT_EQ(ec->MaterialPresets().size(), 1u);
  EXPECT_EQ(ec->MaterialPresets()[0].materialName, "WOOD");
}

}  // namespace
