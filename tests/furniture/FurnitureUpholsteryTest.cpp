// Tests of upholstery presets (the catalog default, dressing a piece and a composite's children,
// late preset textures) and of milling reliefs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "tests/furniture/FurnitureTestSupport.h"
#include "tests/furniture/MaterialTestSupport.h"

namespace DuduverudIzeriv::furniture_furniture_upholstery_test_file {
namespace {

using Presets::MaterialPreset;
using Presets::TexturePreset;
using Presets::UpholsteryPreset;
using testing::AddRenderer;
using testing::FakeRoomObject;

const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

// Only the name and colour are set, so tests recognise a texture by the colour it gives. The
// late-texture test adds an image afterwards.
TexturePreset Tex(const std::string& name, engine::Color color) {
  TexturePreset t;
  t.textureName = name;
  t.color = color;
  return t;
}

// The order of the list matters: an upholstery preset refers to these textures by their position
// in it.
MaterialPreset Preset(const std::string& material, const std::vector<TexturePreset>& textures) {
  MaterialPreset p;
  p.materialName = material;
  p.presetName = material;
  for (const TexturePreset& t : textures) p.AddTexturePreset(t);
  return p;
}

// The ids run parallel to the controller's materialPresets, one texture position per material. For
// the sofa, {2, 1} means blue cloth (third texture) and red legs (second texture).
UpholsteryPreset Upholstery(const std::string& name, std::vector<int> ids) {
  UpholsteryPreset u;
  u.presetName = name;
  u.textureIds = std::move(ids);
  return u;
}

// Googletest builds a new fixture for each test, so neither the scene nor the catalog item carries
// state from one test to the next.
class FurnitureUpholsteryTest : public ::testing::Test {
 protected:
  engine::World world;
  Furniture item;

  // A sofa with cloth and legs; presets: cloth red/green/blue, legs grey/red.
  FurnitureController* Sofa(const std::string& name = "Диван", bool withPresets = true) {
    // The room object is added before the controller, and the renderers follow. With withPresets
    // false the piece has materials but no textures to choose from, which is how the tests make
    // children that depend on their root.
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->AddComponent<FakeRoomObject>();
    auto* fc = o->AddComponent<FurnitureController>();
    AddRenderer(*o, name + "/Ткань", {"Ткань"});
    AddRenderer(*o, name + "/Ножки", {"Ножки"});
    if (withPresets) {
      fc->materialPresets.push_back(Preset("Ткань", {Tex("Красный", kRed), Tex("Зелёный", kGreen), Tex("Синий", kBlue)}));
      fc->materialPresets.push_back(Preset("Ножки", {Tex("Серый", kGrey), Tex("Красный", kRed)}));
    }
    return fc;
  }
  // Looks for the material under its name plus the " (Instance)" suffix, which is how the
  // renderers list it here. The result is null when no renderer has it, and the tests dereference
  // it directly, so a misspelt name crashes instead of failing an expectation.
  static engine::Material* Shown(FurnitureController* fc, const std::string& material) {
    for (engine::Renderer* r : fc->GetRenderes())
      for (engine::Material* m : r->GetMaterials())
        if (m->GetName() == material + " (Instance)") return m;
    return nullptr;
  }
};

TEST_F(FurnitureUpholsteryTest, TheCatalogDefaultIsAPositionFirstThenAName) {
  struct Case {
    const char* id;
    const char* applied;  // empty: none
  };
  // "1" and "0" are valid positions. "5" and "-1" lie outside the three presets and match no name
  // either, so like the unknown word they apply nothing. "Синий" is not a number and is found by
  // name.
  const Case cases[] = {{"1", "1"}, {"Синий", "Синий"}, {"5", ""}, {"-1", ""}, {"Нет", ""}, {"0", "Красный"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case gets its own sofa, so a preset applied by an earlier row cannot make a later one
    // pass.
    FurnitureController* fc = Sofa();
    // "1" names the second preset by position, although the third one is called "1".
    fc->upholsteryPresets = {Upholstery("Красный", {0, 0}), Upholstery("Синий", {2, 1}), Upholstery("1", {1, 0})};
    fc->InitUpholstery();
    int events = 0;
    // The listener is added after InitUpholstery and before SetFurniture, so the count covers the
    // binding alone.
    fc->onUpdateUpholsteryPreset.Add([&] { ++events; });
    item.defaultUpholsteryPresetId = c.id;
    fc->SetFurniture(&item);
    const std::string applied = c.applied;
    EXPECT_EQ(events, applied.empty() ? 0 : 1);
    if (applied.empty()) continue;
    // Row "1" is expected to end at the preset in position 1, "Синий". Its cloth is blue; had the
    // name won, the preset called "1" with ids {1, 0} would have shown green.
    const std::string expected = applied == "1" ? "Синий" : applied;
    EXPECT_EQ(fc->CurrentPreset().presetName, expected);
    EXPECT_EQ(Shown(fc, "Ткань")->GetColor(), expected == "Синий" ? kBlue : kRed);
  }
}

TEST_F(FurnitureUpholsteryTest, WithoutADefaultTheBindingRecordsWhatEachMaterialShows) {
  FurnitureController* fc = Sofa();
  fc->materialPresets.push_back(Preset("Стекло", {Tex("Матовое", kGrey)}));  // not on the model
  fc->SetFurniture(&item);
  // With no upholstery preset, each material is recorded with texture 0 of its own preset: red
  // cloth and grey legs. The glass preset has no renderer and must leave no entry.
  EXPECT_EQ(fc->currentUsedMaterials,
            (PartsDictionary{{"Ткань", "Красный"}, {"Ножки", "Серый"}}));
}

TEST_F(FurnitureUpholsteryTest, AShortPresetDressesTheRemainingMaterialsWithTheirFirstTexture) {
  FurnitureController* fc = Sofa();
  // There is one id for two materials. The cloth takes position 1, green, while the legs have no
  // id and fall back to position 0, grey.
  fc->upholsteryPresets = {Upholstery("Зелёный", {1})};
  fc->InitUpholstery();
  // Puts in a single-material choice and a current material preset beforehand, so that the checks
  // below can see both being cleared.
  fc->appliedMaterialsPressets.emplace_back().name = "Ткань";
  fc->currentMaterialPresset = fc->materialPresets[0];
  int priced = 0;
  fc->onUpdatePrice.Add([&](FurnitureController*) { ++priced; });
  fc->ChangeTexture(fc->upholsteryPresets[0]);
  EXPECT_EQ(Shown(fc, "Ткань")->GetColor(), kGreen);
  EXPECT_EQ(Shown(fc, "Ножки")->GetColor(), kGrey);
  EXPECT_EQ(fc->currentUsedMaterials.at("Ткань"), "Зелёный");
  EXPECT_EQ(fc->currentUsedMaterials.at("Ножки"), "Серый");
  EXPECT_TRUE(fc->appliedMaterialsPressets.empty());
  EXPECT_FALSE(fc->currentMaterialPresset.has_value());
  // The price is announced once for the whole preset, not once per material dressed.
  EXPECT_EQ(priced, 1);
  // Without clearing, single-material choices stay.
  fc->appliedMaterialsPressets.emplace_back().name = "Ножки";
  // The second argument decides whether earlier single-material choices are dropped; here the one
  // for the legs must survive.
  fc->ApplyUpholsteryPreset(&fc->upholsteryPresets[0], false);
  EXPECT_EQ(fc->appliedMaterialsPressets.size(), 1u);
  // A null preset has no effect even with clearing requested, so the choice made above is still
  // there.
  fc->ApplyUpholsteryPreset(nullptr, true);
  EXPECT_EQ(fc->appliedMaterialsPressets.size(), 1u);
}

TEST_F(FurnitureUpholsteryTest, TheRootsChoiceDressesTheChildrenAndClearsTheirChoices) {
  FurnitureController* root = Sofa("Угловой диван");
  root->upholsteryPresets = {Upholstery("Синий", {2, 1})};
  root->InitUpholstery();
  // The parts carry no presets of their own, so the colours checked below can only come from the
  // root's lists.
  FurnitureController* left = Sofa("Левая часть", false);
  FurnitureController* right = Sofa("Правая часть", false);
  root->AttachChild(left, false);
  root->AttachChild(right, false);
  // Only the left part starts with a choice of its own. A preset picked on the root overrides it,
  // unlike the attach case in the next test.
  left->appliedMaterialsPressets.emplace_back().name = "Ткань";
  root->ChangeTexture(root->upholsteryPresets[0]);
  for (FurnitureController* fc : {root, left, right}) {
    SCOPED_TRACE(fc->GetSceneObject().GetName());
    EXPECT_EQ(Shown(fc, "Ткань")->GetColor(), kBlue);
    EXPECT_EQ(Shown(fc, "Ножки")->GetColor(), kRed);
    EXPECT_TRUE(fc->appliedMaterialsPressets.empty());
    // The children also report the root's preset as their current one, not just its colours.
    EXPECT_EQ(fc->CurrentPreset().presetName, "Синий");
  }
}

TEST_F(FurnitureUpholsteryTest, AnAttachedChildWithItsOwnChoicesKeepsThem) {
  FurnitureController* root = Sofa("Угловой диван");
  root->upholsteryPresets = {Upholstery("Синий", {2, 1})};
  root->InitUpholstery();
  // The preset is chosen before anything is attached, so it is AttachChild itself that must dress
  // a new child or leave it alone.
  root->ChangeTexture(root->upholsteryPresets[0]);
  FurnitureController* restored = Sofa("Левая часть", false);
  restored->appliedMaterialsPressets.emplace_back().name = "Ткань";
  // Green differs from the blue of the root's preset, so finding green after the attach proves
  // that the cloth was not redressed.
  Shown(restored, "Ткань")->SetColor(kGreen);
  root->AttachChild(restored, false);
  EXPECT_EQ(Shown(restored, "Ткань")->GetColor(), kGreen);
  // The counterpart without choices: it takes the root's current preset as soon as it is attached.
  FurnitureController* fresh = Sofa("Правая часть", false);
  root->AttachChild(fresh, false);
  EXPECT_EQ(Shown(fresh, "Ткань")->GetColor(), kBlue);
}

TEST_F(FurnitureUpholsteryTest, ALatePresetTextureRedressesOnlyWhenTheCurrentPresetPicksIt) {
  FurnitureController* root = Sofa("Угловой диван");
  // The ids {1, 0} make the cloth pick position 1, which decides which of the two notifications
  // below counts.
  root->upholsteryPresets = {Upholstery("Зелёный", {1, 0})};
  root->InitUpholstery();
  FurnitureController* child = Sofa("Часть", false);
  root->AttachChild(child, false);
  root->ChangeTexture(root->upholsteryPresets[0]);
  engine::Texture2D* velvet = engine::Texture2D::Create(2, 2);
  // The image goes into the preset entry before either notification. A wrong redress on the first
  // call would therefore already show velvet, and the null check after it would catch that.
  root->materialPresets[0].TryGetTexturePreset(1)->texture = velvet;
  root->OnUpdateTexturesInPressets(0, 2, velvet, "Ткань", &root->materialPresets[0], "Синий");  // not picked
  EXPECT_EQ(Shown(child, "Ткань")->GetMainTexture(), nullptr);
  // Material 0 with texture 1 is what the current preset uses, so the root and its attached child
  // both receive the image.
  root->OnUpdateTexturesInPressets(0, 1, velvet, "Ткань", &root->materialPresets[0], "Зелёный");
  EXPECT_EQ(Shown(root, "Ткань")->GetMainTexture(), velvet);
  EXPECT_EQ(Shown(child, "Ткань")->GetMainTexture(), velvet);
}

TEST_F(FurnitureUpholsteryTest, MillingTakesTheObjectsTilingAndMatchesMaterialNamesExactly) {
  engine::SceneObject* o = engine::SceneObject::Create("Шкаф");
  o->AddComponent<FakeRoomObject>();
  auto* fc = o->AddComponent<FurnitureController>();
  // The three names cover the matching against "Фасад": one contains it, one differs in the case
  // of its first letter, and one is unrelated.
  AddRenderer(*o, "Двери", {"Фасад верх", "фасад низ", "Корпус"});
  FurnitureController* child = nullptr;
  {
    engine::SceneObject* c = engine::SceneObject::Create("Антресоль");
    c->AddComponent<FakeRoomObject>();
    child = c->AddComponent<FurnitureController>();
    AddRenderer(*c, "Дверь", {"Фасад"});
  }
  // The list is set on the root only. The child receives it through AttachChild, which is why this
  // comes before the attach.
  fc->millingPressets.materialsName = {"Фасад"};
  Presets::MillingPreset relief;
  relief.texture = engine::Texture2D::Create(2, 2);
  relief.defaultTiling.tilingX = 2;
  relief.defaultTiling.tilingY = 0;  // counts as 1
  Presets::MillingTiling own;
  // An override is found by the name of the scene object, so this must equal the child's name. The
  // root has no entry and uses the default tiling.
  own.name = "Антресоль";
  own.tilingX = 3;
  own.tilingY = 4;
  relief.overrideTiling = {own};
  fc->millingPressets.milling = {relief};
  fc->millingPressets.CurrentMillingId = 0;
  fc->AttachChild(child, false);
  EXPECT_EQ(child->millingPressets.materialsName, fc->millingPressets.materialsName);
  // Null means no relief: the normal map stays empty even though CurrentMillingId already points
  // at entry 0.
  fc->ChangeMilling(nullptr);
  EXPECT_EQ(Shown(fc, "Фасад верх")->GetTexture("_BumpMap"), nullptr);
  fc->ChangeMilling(&fc->millingPressets.milling[0]);

  engine::Material* top = Shown(fc, "Фасад верх");
  EXPECT_EQ(top->GetTexture("_BumpMap"), relief.texture.Get());
  EXPECT_TRUE(top->IsKeywordEnabled("_NORMALMAP"));
  // The default tiling of 2 and 0 becomes (2, 1), because a zero would otherwise stretch the
  // relief to nothing on that axis.
  EXPECT_EQ(top->GetTextureScale("_BumpMap"), engine::Vector2(2, 1));
  EXPECT_EQ(Shown(fc, "фасад низ")->GetTexture("_BumpMap"), nullptr);  // other letter case
  EXPECT_EQ(Shown(fc, "Корпус")->GetTexture("_BumpMap"), nullptr);
  // The child is covered by the same call on the root, but with its own override of 3 by 4.
  EXPECT_EQ(Shown(child, "Фасад")->GetTextureScale("_BumpMap"), engine::Vector2(3, 4));
}

}  // namespace
}  // namespace DuduverudIzeriv::furniture_furniture_upholstery_test_file
