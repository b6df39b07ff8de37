// Tests of material presets on a placed piece: presets made from the texture catalogs, applying
// texture presets with late downloads, related materials, textures and colours without presets,
// and the chooser's list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "tests/furniture/FurnitureTestSupport.h"
#include "tests/furniture/MaterialTestSupport.h"

namespace DuduverudIzeriv::furniture_furniture_material_presets_test_file {
namespace {

using Presets::MaterialPreset;
using Presets::TexturePreset;
using testing::AddRenderer;
using testing::FakeRoomObject;
using testing::HeldTexturesLoader;

// Checks how a piece turns catalog textures and presets into what its materials show.
// `SetFurniture` reads the item's catalog references, looks them up in the registry and extends or
// creates presets, while the direct calls apply a preset, a texture or a colour to the material
// instances. Downloads stay pending in the fake loader until a test delivers them, which lets it
// choose the order of arrival or destroy the piece first. A choice leaves its mark in several
// places that must agree: the material, `currentUsedMaterials`, the saved choices and the preset.
TexturePreset Tex(const std::string& name, const std::string& url = "", engine::Color color = {1, 1, 1, 1}) {
  TexturePreset t;
  t.textureName = name;
  t.url = url;
  t.color = color;
  return t;
}

// An empty texture list is allowed and gives a preset that names a material but offers nothing.
// Positions follow the order given and become the ids of saved choices.
MaterialPreset Preset(const std::string& material, const std::vector<TexturePreset>& textures) {
  MaterialPreset p;
  p.materialName = material;
  p.presetName = material;
  for (const TexturePreset& t : textures) p.AddTexturePreset(t);
  return p;
}

// Holds the registry and loader as scene objects, which the controller finds without being given
// them. `Catalog` must be called before `SetFurniture`, since presets are built from the registry
// during that call.
class FurnitureMaterialPresetsTest : public ::testing::Test {
 protected:
  engine::World world;
  HeldTexturesLoader* loader = nullptr;
  FurnitureData* registry = nullptr;
  Furniture item;

  void SetUp() override {
    loader = engine::SceneObject::Create("Loader")->AddComponent<HeldTexturesLoader>();
    registry = engine::SceneObject::Create("Registry")->AddComponent<FurnitureData>();
  }

  // A piece with a room object and one renderer per material name.
  FurnitureController* Piece(const std::string& name, const std::vector<std::string>& materialNames) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->AddComponent<FakeRoomObject>();
    auto* fc = o->AddComponent<FurnitureController>();
    for (const std::string& m : materialNames) AddRenderer(*o, name + "/" + m, {m});
    return fc;
  }
  // The match is exact, including case and the " (Instance)" ending, so a material named "фасад"
  // is not found under "Фасад". Null means that no renderer shows it.
  static engine::Material* Shown(FurnitureController* fc, const std::string& material) {
    for (engine::Renderer* r : fc->GetRenderes())
      for (engine::Material* m : r->GetMaterials())
        if (m->GetName() == material + " (Instance)") return m;
    return nullptr;
  }
  // A texture catalog "Ткани" with one subcatalog holding the given entries.
  void Catalog(const std::vector<MaterialTexture>& entries) {
    CatalogTexture cat;
    cat.name = "Ткани";
    SubcatalogTexture sub;
    sub.name = "Велюр";
    sub.textures = entries;
    cat.subcatalogs.push_back(sub);
    registry->textures.push_back(cat);
  }
  // An entry is either a plain colour, with a hex value and no address, or a download, with an
  // address and no hex value.
  static MaterialTexture Entry(const std::string& name, const std::string& hex, const std::string& url) {
    MaterialTexture t;
    t.name = name;
    t.hexColor = hex;
    t.downloadUrl = url;
    return t;
  }
};

TEST_F(FurnitureMaterialPresetsTest, CatalogTexturesExtendModelPresetsAndANewPresetShowsItsFirstTexture) {
  FurnitureController* fc = Piece("Диван", {"Ткань", "Каркас"});
  // Stands for a preset that comes with the model, so it has to be there before the item is bound.
  // The frame gets none and must have one made for it.
  fc->materialPresets.push_back(Preset("Ткань", {Tex("Рогожка")}));
  Catalog({Entry("Алый", "#FF0000", ""), Entry("Орех", "", "tex/oreh.png")});
  FurnitureTextures forCloth, forFrame;
  forCloth.materialName = "Ткань";
  forFrame.materialName = "Каркас";
  FurnitureTxturesCatalogs ref;
  ref.catalogName = "Ткани";
  // The second name matches no subcatalog and is skipped without stopping the first.
  ref.subcatlogsNames = {"Велюр", "Нет такого"};
  forCloth.catalogs = {ref};
  forFrame.catalogs = {ref};
  item.furnitureTextures = {forCloth, forFrame};
  fc->SetFurniture(&item);

  ASSERT_EQ(fc->materialPresets.size(), 2u);
  MaterialPreset& cloth = fc->materialPresets[0];
  // The model's own texture stays first and the two catalog entries follow: 1 + 2 = 3. Existing
  // positions do not shift, so ids saved earlier still point to the same texture.
  ASSERT_EQ(cloth.TexturePresetsCount(), 3);
  EXPECT_EQ(cloth.TryGetTexturePreset(0)->textureName, "Рогожка");
  // A colour entry has no address; the others take the catalog's address.
  EXPECT_TRUE(cloth.TryGetTexturePreset(1)->url.empty());
  EXPECT_EQ(cloth.TryGetTexturePreset(2)->url, "tex/oreh.png");
  // The subcatalog's name is recorded here, not that of the catalog around it.
  EXPECT_EQ(cloth.TryGetTexturePreset(2)->TexturesCatalogName(), "Велюр");
  // The model's own preset is not applied; the binding's first step recorded its first texture.
  EXPECT_EQ(fc->currentUsedMaterials.at("Ткань"), "Рогожка");
  EXPECT_EQ(cloth.CurrentTextureName(), "");
  MaterialPreset& frame = fc->materialPresets[1];
  EXPECT_EQ(frame.presetName, "Каркас");
  EXPECT_FALSE(frame.hideInUI);
  // Showing the first texture of a new preset does not make it the preset's current one. It is
  // recorded in the used materials and the saved choices instead.
  EXPECT_EQ(frame.CurrentTextureName(), "");
  // The new one shows its first texture, a plain colour, and asks for nothing.
  EXPECT_EQ(fc->currentUsedMaterials.at("Каркас"), "Алый");
  EXPECT_EQ(Shown(fc, "Каркас")->GetColor(), engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(loader->requests.empty());
  // Just the newly made preset was applied, so the cloth has no saved choice although its first
  // texture is listed as used.
  ASSERT_EQ(fc->appliedMaterialsPressets.size(), 1u);
  EXPECT_EQ(fc->appliedMaterialsPressets[0].name, "Каркас");
  EXPECT_EQ(fc->appliedMaterialsPressets[0].id, 0);
}

TEST_F(FurnitureMaterialPresetsTest, ACatalogPresetIsNotAppliedOverATextureRestoredFromTheProject) {
  FurnitureController* fc = Piece("Диван", {"Каркас"});
  Catalog({Entry("Алый", "#FF0000", "")});
  FurnitureTextures forFrame;
  forFrame.materialName = "Каркас";
  FurnitureTxturesCatalogs ref;
  ref.catalogName = "Ткани";
  ref.subcatlogsNames = {"Велюр"};
  forFrame.catalogs = {ref};
  item.furnitureTextures = {forFrame};
  // A name already recorded for the material stands for a texture restored from a project. It must
  // keep the new catalog preset from showing its first texture, "Алый".
  fc->currentUsedMaterials["Каркас"] = "Орех";
  // Taken before binding, so the check below compares with the real starting colour instead of
  // assuming one.
  const engine::Color before = Shown(fc, "Каркас")->GetColor();
  fc->SetFurniture(&item);
  EXPECT_EQ(fc->currentUsedMaterials.at("Каркас"), "Орех");
  EXPECT_EQ(Shown(fc, "Каркас")->GetColor(), before);
  EXPECT_TRUE(fc->appliedMaterialsPressets.empty());
}

TEST_F(FurnitureMaterialPresetsTest, OnlyTheLastOfTwoQuickDownloadsEndsUpOnTheMaterial) {
  struct Case {
    const char* name;
    bool firstArrivesFirst;
  };
  for (const Case& c : {Case{"in order", true}, Case{"reversed", false}}) {
    SCOPED_TRACE(c.name);
    FurnitureController* fc = Piece("Кресло", {"Ткань"});
    fc->materialPresets.push_back(Preset("Ткань", {Tex("Лён", "tex/len.png"), Tex("Джут", "tex/jut.png")}));
    MaterialPreset& p = fc->materialPresets[0];
    p.SetCurrentTextureName("Лён");
    // No change-command service is registered by this fixture, and the choice is still applied.
    // Its download remains pending when the second choice is made.
    fc->ChangeTextureCommand(&p);
    p.SetCurrentTextureName("Джут");
    fc->ChangeTextureCommand(&p);
    // The choice is recorded at once, before either file has arrived.
    EXPECT_EQ(fc->currentUsedMaterials.at("Ткань"), "Джут");
    if (c.firstArrivesFirst) {
      // The first file belongs to a choice already replaced, so its arrival must leave the
      // material without a texture.
      loader->Deliver("tex/len.png", "len");
      EXPECT_EQ(Shown(fc, "Ткань")->GetMainTexture(), nullptr);
      loader->Deliver("tex/jut.png", "jut");
    } else {
      loader->Deliver("tex/jut.png", "jut");
      // The outdated file comes last here. If arrivals were applied without checking the current
      // choice, it would overwrite "jut".
      loader->Deliver("tex/len.png", "len");
    }
    ASSERT_NE(Shown(fc, "Ткань")->GetMainTexture(), nullptr);
    EXPECT_EQ(Shown(fc, "Ткань")->GetMainTexture()->GetName(), "jut");
    // The preset keeps the texture it showed, and the cache entry knows its user.
    EXPECT_NE(p.TryGetTexturePreset(1)->texture.Get(), nullptr);
    // The outdated texture is not kept on its own preset entry either.
    EXPECT_EQ(p.TryGetTexturePreset(0)->texture.Get(), nullptr);
    EXPECT_TRUE(loader->Entry("tex/jut.png")->isUsing);
    // The piece is listed once as a user of the file that is shown.
    ASSERT_EQ(loader->Entry("tex/jut.png")->assignToObjects.size(), 1u);
    EXPECT_EQ(loader->Entry("tex/jut.png")->assignToObjects[0].Get(), &fc->GetSceneObject());
    // The second choice replaces the first in the saved list, so one entry remains, with "Джут" at
    // position 1.
    ASSERT_EQ(fc->appliedMaterialsPressets.size(), 1u);
    EXPECT_EQ(fc->appliedMaterialsPressets[0].presetName, "Джут");
    EXPECT_EQ(fc->appliedMaterialsPressets[0].id, 1);
    // The next case uses the same two addresses, so the requests and entries of this one must be
    // gone.
    loader->Reset();
  }
}

TEST_F(FurnitureMaterialPresetsTest, ATextureArrivingAfterThePieceWasDestroyedOnlyReachesTheMaterial) {
  FurnitureController* fc = Piece("Кресло", {"Ткань"});
  fc->materialPresets.push_back(Preset("Ткань", {Tex("Лён", "tex/len.png")}));
  fc->SetMaterialPreset(&fc->materialPresets[0]);
  // Fetched while the controller still exists, because the lookup goes through it.
  engine::Material* shown = Shown(fc, "Ткань");
  // Destroys the controller component, not its scene object, so the renderer and its material live
  // on. The pending download then has to finish without touching the controller.
  engine::Object::DestroyImmediate(fc);
  ASSERT_NE(loader->Deliver("tex/len.png", "len"), nullptr);
  EXPECT_EQ(shown->GetMainTexture()->GetName(), "len");
  // With the piece gone there is nothing to register as a user of the file.
  EXPECT_TRUE(loader->Entry("tex/len.png")->assignToObjects.empty());
}

TEST_F(FurnitureMaterialPresetsTest, ATextureChoiceSetsRelatedMaterialsAndEveryInstanceOfTheMaterial) {
  FurnitureController* fc = Piece("Шкаф", {"Фасад", "Кромка"});
  // The material name differs in case from the preset's "Фасад". Applying the preset must still
  // reach it, unlike the exact comparison in `Shown`.
  AddRenderer(fc->GetSceneObject(), "Второй фасад", {"фасад"});
  TexturePreset oak = Tex("Дуб", "", {0.5f, 0.4f, 0.3f, 1});
  Presets::RelatedTexturePreset edge;
  edge.relatedMaterialName = "Кромка";
  oak.relatedMaterials = {edge};
  fc->materialPresets.push_back(Preset("Фасад", {Tex("Ясень"), oak}));
  // The edge has its own "Дуб" in a different colour, which shows that the related material takes
  // the entry from its own preset rather than copying the facade's 0.5, 0.4, 0.3.
  fc->materialPresets.push_back(Preset("Кромка", {Tex("Ясень", "", {1, 1, 1, 1}), Tex("Дуб", "", {0.2f, 0.2f, 0.2f, 1})}));
  int texturesEvents = 0, priced = 0;
  fc->onUpdateTexture.Add([&] { ++texturesEvents; });
  fc->onUpdatePrice.Add([&](FurnitureController*) { ++priced; });
  fc->materialPresets[0].SetCurrentTextureName("Дуб");
  fc->SetMaterialPreset(&fc->materialPresets[0]);
  int matched = 0;
  // Goes over the renderers directly, since `Shown` would stop at the first facade and miss the
  // one in lower case. Everything but the edge must have the facade's colour, which makes two.
  for (engine::Renderer* r : fc->GetRenderes())
    for (engine::Material* m : r->GetMaterials())
      if (m->GetName() != "Кромка (Instance)") {
        ++matched;
        EXPECT_EQ(m->GetColor(), engine::Color(0.5f, 0.4f, 0.3f, 1));
      }
  EXPECT_EQ(matched, 2);
  // The edge followed with the texture of the same name.
  EXPECT_EQ(fc->currentUsedMaterials.at("Кромка"), "Дуб");
  EXPECT_EQ(Shown(fc, "Кромка")->GetColor(), engine::Color(0.2f, 0.2f, 0.2f, 1));
  ASSERT_TRUE(fc->currentMaterialPresset.has_value());
  // The related edge is applied in the same call but does not replace the facade as the current
  // preset.
  EXPECT_EQ(fc->currentMaterialPresset->materialName, "Фасад");
  // Two materials were set, the facade and its related edge, and each one raises both events: 2
  // and 2.
  EXPECT_EQ(texturesEvents, 2);
  EXPECT_EQ(priced, 2);
}

TEST_F(FurnitureMaterialPresetsTest, MissingPresetsOrSavedChoicesChangeNothing) {
  FurnitureController* fc = Piece("Шкаф", {"Фасад"});
  fc->materialPresets.push_back(Preset("Фасад", {Tex("Ясень")}));
  int events = 0;
  fc->onUpdateTexture.Add([&] { ++events; });
  // The first call names a material without a preset, the second a texture missing from an
  // existing preset. Both must return without raising an event.
  fc->SetMaterialTexturePreset("Корпус", "Ясень");
  fc->SetMaterialTexturePreset("Фасад", "Нет");
  fc->SetMaterialPreset(nullptr);
  fc->ChangeTextureCommand(nullptr);
  // One preset exists, so index 5 is out of range and gives null instead of reading past the list.
  EXPECT_EQ(fc->ApplyCurrentMaterialPresset(5), nullptr);
  EXPECT_EQ(fc->ApplyCurrentMaterialPresset(0), &fc->materialPresets[0]);  // no saved choice: not applied
  EXPECT_EQ(fc->AddMaterialPresset(nullptr), nullptr);
  EXPECT_EQ(fc->GetTexturePresetForMaterial(Shown(fc, "Фасад")), nullptr);
  // With upholstery presets a preset without a current texture or a saved choice does nothing.
  fc->upholsteryPresets.emplace_back().presetName = "Комплект";
  fc->SetMaterialPreset(&fc->materialPresets[0]);
  // Counted over all the calls above, so a single one that applied something would show here.
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(fc->currentUsedMaterials.empty());
  EXPECT_TRUE(fc->appliedMaterialsPressets.empty());
  EXPECT_FALSE(fc->currentMaterialPresset.has_value());
}

TEST_F(FurnitureMaterialPresetsTest, TexturesAndColoursWithoutPresets) {
  FurnitureController* fc = Piece("Стол", {"Столешница"});
  // A preset without textures, so the name recorded below can't have come from one of its entries.
  fc->materialPresets.push_back(Preset("Столешница", {}));
  engine::Texture2D* t = engine::Texture2D::Create(2, 2);
  t->SetName("Мрамор.PNG");
  // The texture goes to the property named in the call. Its name is recorded for the material all
  // the same, without the file extension: "Мрамор.PNG" becomes "Мрамор".
  fc->SetTexture(t, "Столешница", "_BumpMap");
  EXPECT_EQ(Shown(fc, "Столешница")->GetTexture("_BumpMap"), t);
  EXPECT_EQ(fc->materialPresets[0].CurrentTextureName(), "Мрамор");
  EXPECT_EQ(fc->currentUsedMaterials.at("Столешница"), "Мрамор");
  // A null texture has no name to read, and the call must cope with that.
  fc->SetTexture(nullptr, "Столешница", "_MainTex");
  EXPECT_EQ(Shown(fc, "Столешница")->GetMainTexture(), nullptr);
  // ChangeColor compares exactly: the plain name misses the material instances.
  fc->ChangeColor({1, 0, 0, 1}, "Столешница");
  EXPECT_NE(Shown(fc, "Столешница")->GetColor(), engine::Color(1, 0, 0, 1));
  fc->ChangeColor({1, 0, 0, 1}, "Столешница (Instance)");
  EXPECT_EQ(Shown(fc, "Столешница")->GetColor(), engine::Color(1, 0, 0, 1));
  // A loaded texture gives way to an upholstery preset that covers the material, unless forced.
  engine::Texture2D* other = engine::Texture2D::Create(2, 2);
  fc->upholsteryPresets.emplace_back().presetName = "Комплект";
  fc->InitUpholstery();
  // The upholstery preset has to be both initialised and current before it can hold back a loaded
  // texture.
  fc->currentPreset = fc->upholsteryPresets[0];
  // The last argument is the force flag. With false the main texture stays empty, and the same
  // call with true puts the texture on the material.
  fc->SetLoadedTexture(other, "Столешница", "_MainTex", false);
  EXPECT_EQ(Shown(fc, "Столешница")->GetMainTexture(), nullptr);
  fc->SetLoadedTexture(other, "Столешница", "_MainTex", true);
  EXPECT_EQ(Shown(fc, "Столешница")->GetMainTexture(), other);
}

TEST_F(FurnitureMaterialPresetsTest, TheChoosersListDropsPresetsOfMissingMaterialsOnlyForSimpleItems) {
  struct Case {
    const char* name;
    FurnitureType type;
    std::size_t listed;
  };
  for (const Case& c : {Case{"simple", FurnitureType::Simple, 1}, Case{"complex", FurnitureType::Complex, 2}}) {
    SCOPED_TRACE(c.name);
    FurnitureController* fc = Piece("Комод", {"Корпус"});
    Furniture kind;
    kind.type = c.type;
    fc->Init(&kind);
    engine::Texture2D* t = engine::Texture2D::Create(2, 2);
    t->SetName("Венге");
    // Gives the material a texture whose name equals an entry of the preset, so the list can work
    // out what is currently shown.
    Shown(fc, "Корпус")->SetMainTexture(t);
    fc->materialPresets.push_back(Preset("Корпус", {Tex("Венге")}));
    // No renderer of the piece shows "Стекло". The simple item therefore lists 1 preset, while the
    // complex one keeps both.
    fc->materialPresets.push_back(Preset("Стекло", {Tex("Матовое")}));
    const std::vector<MaterialPreset*> list = fc->GetMaterialsPresets();
    ASSERT_EQ(list.size(), c.listed);
    EXPECT_EQ(list[0], &fc->materialPresets[0]);
    // No test code set a current texture on this preset. Building the list took the name from the
    // texture on the material.
    EXPECT_EQ(fc->materialPresets[0].CurrentTextureName(), "Венге");
    EXPECT_TRUE(fc->HaveEditableMaterials());
  }
}

TEST_F(FurnitureMaterialPresetsTest, AChildsPresetsJoinTheListUnlessAnEqualOneIsThere) {
  // The root shows no material itself, so its "Фасад" preset serves the modules.
  FurnitureController* root = Piece("Кухня", {});
  FurnitureController* a = Piece("Модуль 1", {"Фасад"});
  FurnitureController* b = Piece("Модуль 2", {"Фасад", "Ручка"});
  root->materialPresets.push_back(Preset("Фасад", {Tex("Белый")}));
  b->materialPresets.push_back(Preset("Ручка", {Tex("Хром")}));
  root->AttachChild(a, false);
  root->AttachChild(b, false);
  // The children took over the root's preset of a material they show.
  ASSERT_EQ(a->materialPresets.size(), 1u);
  // Its own "Ручка" preset plus the copy of the root's "Фасад".
  ASSERT_EQ(b->materialPresets.size(), 2u);
  const std::vector<MaterialPreset*> list = root->GetMaterialsPresets();
  // The three pieces hold 1 + 1 + 2 = 4 presets. The two copies of "Фасад" equal the root's and
  // are left out, so 2 remain.
  ASSERT_EQ(list.size(), 2u);
  // The root's own preset comes first, and the pointer leads to the root's entry, so editing
  // through the list does not change a module's copy instead.
  EXPECT_EQ(list[0], &root->materialPresets[0]);
  EXPECT_EQ(list[1]->materialName, "Ручка");
}

}  // namespace
}  // namespace DuduverudIzeriv::furniture_furniture_material_presets_test_file
