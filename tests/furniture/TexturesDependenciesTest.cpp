// Tests of the pictures a furniture model names: the load a frame after it is shown, the folder
// the pictures come from, material pictures on their target and its namesakes, failed pictures,
// the light graphics version, preset and milling pictures, repeated loads, the forced refresh,
// and the queries of the lists.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/MaterialPreset.h"
#include "catalog/model/MillingPreset.h"
#include "content/TextureContainer.h"
#include "core/base/MaterialSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/TexturesDependencies.h"
#include "tests/furniture/FurnitureTestSupport.h"
#include "tests/furniture/MaterialTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using engine::Material;
using engine::SceneObject;
using testing::HeldTexturesLoader;
using TD = TexturesDependencies;

class TexturesDependenciesTest : public ::testing::Test {
 protected:
  engine::World world;
  HeldTexturesLoader* loader = nullptr;
  Furniture item;
  SceneObject* model = nullptr;
  FurnitureController* fc = nullptr;
  Material* oak = nullptr;      // the target material
  Material* oakToo = nullptr;   // another material of the same name
  Material* metal = nullptr;

  void SetUp() override {
    loader = SceneObject::Create("Loader")->AddComponent<HeldTexturesLoader>();
    item.name = "Комод";
    item.textureFolder = "Fab/Комоды";
  }
  void TearDown() override {
    MaterialSettings::IsLiteVersion = nullptr;
    MaterialSettings::UseDiffuseShaders = nullptr;
  }

  // A model with two renderers: "Дуб" + "Металл", and a second "Дуб"; placed when asked.
  SceneObject* Model(bool placed, const std::string& name = "Комод(Clone)") {
    model = SceneObject::Create(name);
    if (placed) model->AddComponent<testing::FakeRoomObject>();
    fc = model->AddComponent<FurnitureController>();
    fc->furnitureModel = &item;
    std::vector<Material*> first = testing::AddRenderer(*model, "Корпус", {"Дуб", "Металл"})->GetSharedMaterials();
    oak = first[0];
    metal = first[1];
    oakToo = testing::AddRenderer(*model, "Ящик", {"Дуб"})->GetSharedMaterial();
    return model;
  }
  // The component with pictures oak.tga (0), gloss.png (1), ao.png (2) for the target's main
  // texture, metallic-gloss and occlusion maps, plus one dependency naming no picture.
  TD* Dependencies(SceneObject& on) {
    auto* td = on.AddComponent<TD>();
    td->texturesNames = {{"oak", "oak.tga"}, {"gloss", "gloss.png"}, {"ao", "ao.png"}};
    td->materialDependencies = {{0, oak, "_MainTex"}, {1, oak, "_MetallicGlossMap"}, {2, oak, "_OcclusionMap"},
                                {7, oak, "_BumpMap"}};
    return td;
  }
  std::vector<std::string> Asked() const {
    std::vector<std::string> out;
    for (const auto& r : loader->requests) out.push_back(r.url);
    return out;
  }
  // What each renderer under the model shows for a material named "Дуб", in order.
  std::vector<engine::Texture*> OakShown(const std::string& property) const {
    std::vector<engine::Texture*> out;
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
      for (Material* m : r->GetSharedMaterials())
        if (m->GetName().rfind("Дуб", 0) == 0) out.push_back(m->GetTexture(property));
    return out;
  }
};

TEST_F(TexturesDependenciesTest, AShownModelAsksForItsPicturesAFrameLaterAndPutsThemInPlace) {
  TD* td = Dependencies(*Model(true));
  EXPECT_EQ(td->FurnController(), fc);
  EXPECT_TRUE(loader->requests.empty());
  EXPECT_FALSE(td->loading);
  world.StepFrames(1);
  EXPECT_TRUE(td->loading);
  // oak.tga is asked for as oak.png; the dependency without a picture asks nothing.
  EXPECT_EQ(Asked(), (std::vector<std::string>{"Furniture/Fab/Комоды/oak.png", "Furniture/Fab/Комоды/gloss.png",
                                               "Furniture/Fab/Комоды/ao.png"}));
  engine::Texture* picture = loader->Deliver("Furniture/Fab/Комоды/oak.png", "oak");
  EXPECT_EQ(oak->GetMainTexture(), picture);
  // Every renderer shows it on its "Дуб" material; "Металл" keeps none.
  EXPECT_EQ(OakShown("_MainTex"), (std::vector<engine::Texture*>{picture, picture}));
  EXPECT_EQ(metal->GetMainTexture(), nullptr);
  const TextureContainer* entry = loader->Entry("Furniture/Fab/Комоды/oak.png");
  ASSERT_EQ(entry->assignToObjects.size(), 1u);
  EXPECT_EQ(entry->assignToObjects[0].Get(), model);
  // Shown again, it does not load again.
  model->SetActive(false);
  model->SetActive(true);
  world.StepFrames(1);
  EXPECT_EQ(loader->requests.size(), 2u);
}

TEST_F(TexturesDependenciesTest, AModelHiddenBeforeItsFrameAsksForItsPicturesWhenShownAgain) {
  // A model is shown, hidden and shown again within one frame (a catalog card's model picked up
  // and dropped into the room): hiding it stops its waiting load, showing it again loads.
  TD* td = Dependencies(*Model(true));
  model->SetActive(false);
  world.StepFrames(1);
  EXPECT_TRUE(loader->requests.empty()) << "a hidden model asks for nothing";
  model->SetActive(true);
  world.StepFrames(1);
  EXPECT_TRUE(td->loading);
  ASSERT_EQ(Asked().size(), 3u);
  engine::Texture* picture = loader->Deliver("Furniture/Fab/Комоды/oak.png", "oak");
  EXPECT_EQ(OakShown("_MainTex"), (std::vector<engine::Texture*>{picture, picture}));
  // Hidden and shown again once loaded, it does not ask again.
  const std::size_t waiting = loader->requests.size();
  model->SetActive(false);
  model->SetActive(true);
  world.StepFrames(2);
  EXPECT_EQ(loader->requests.size(), waiting);
}

TEST_F(TexturesDependenciesTest, TheFolderIsTheOwnOneElseTheItemsFolderElseItsTexturePathElseTheName) {
  struct Case {
    std::string own, folder;
    bool legacy;
    std::string expected;
  };
  item.catalogName = "Спальни";
  const std::vector<Case> cases = {{"Мойки/Мойка 1", "Fab/Комоды", false, "Furniture/Мойки/Мойка 1/a.png"},
                                   {"", "Fab/Комоды", false, "Furniture/Fab/Комоды/a.png"},
                                   {"", "", false, "Furniture/Спальни/Комод/a.png"},
                                   {"", "", true, "Furniture/Комод/a.png"}};
  for (const Case& c : cases) {
    item.textureFolder = c.folder;
    item.legacyPathVersion = c.legacy;
    TD* td = Model(true)->AddComponent<TD>();
    td->texturesPath = c.own;
    EXPECT_EQ(td->GetTexturePath("a.png"), c.expected);
  }
  // Without a catalog item the object's name stands for the folder.
  TD* bare = Model(true, "Тумба(Clone)")->AddComponent<TD>();
  fc->furnitureModel = nullptr;
  EXPECT_EQ(bare->GetTexturePath("a.png"), "Furniture/Тумба/a.png");
  // A part of a complex object whose furniture has an item takes no name for the folder; with a
  // complex object without an item the name stands again.
  SceneObject* parentObject = SceneObject::Create("Кухня");
  auto* parent = parentObject->AddComponent<FurnitureController>();
  Furniture kitchen;
  kitchen.name = "Кухня";
  parent->furnitureModel = &kitchen;
  auto* part = model->GetComponent<testing::FakeRoomObject>();
  ASSERT_NE(part, nullptr);
  part->parentComplex = parent;
  EXPECT_EQ(bare->GetTexturePath("a.png"), "Furniture//a.png");
  parent->furnitureModel = nullptr;
  EXPECT_EQ(bare->GetTexturePath("a.png"), "Furniture/Тумба/a.png");
}

TEST_F(TexturesDependenciesTest, AModelThatIsNotPlacedAndHasNoFolderRemovesItsComponent) {
  TD* td = Dependencies(*Model(false));
  const engine::Handle<TD> handle(td);
  EXPECT_EQ(td->GetTexturePath("a.png"), "");
  world.StepFrames(2);
  EXPECT_FALSE(handle.Exists());
  EXPECT_TRUE(loader->requests.empty());
  // With a folder of its own it loads without being placed.
  TD* own = Dependencies(*Model(false));
  own->LoadFromPath("Фасады/Прямой");
  world.StepFrames(1);
  EXPECT_EQ(loader->requests.size(), 3u);
  EXPECT_EQ(loader->requests[0].url, "Furniture/Фасады/Прямой/oak.png");
}

TEST_F(TexturesDependenciesTest, AFailedPictureLeavesTheMaterialsAsTheyWere) {
  Dependencies(*Model(true));
  world.StepFrames(1);
  engine::Texture* before = engine::Texture2D::Create(2, 2);
  oak->SetMainTexture(before);
  for (bool withError : {true, false}) {
    TextureContainer failed("Furniture/Fab/Комоды/oak.png");
    failed.loadingError = withError;
    failed.loadRetryCounter = 4;
    ASSERT_EQ(loader->requests[0].url, failed.url);
    loader->requests[0].callback(&failed);
    EXPECT_EQ(oak->GetMainTexture(), before);
    EXPECT_EQ(oakToo->GetMainTexture(), nullptr);
    EXPECT_TRUE(failed.assignToObjects.empty());
  }
}

TEST_F(TexturesDependenciesTest, TheLightGraphicsVersionAndThePhoneShadersAskForNoMetallicGlossMap) {
  for (auto* flag : {&MaterialSettings::IsLiteVersion, &MaterialSettings::UseDiffuseShaders}) {
    SCOPED_TRACE(flag == &MaterialSettings::IsLiteVersion ? "light version" : "phone shaders");
    loader->Reset();
    *flag = [] { return true; };
    Dependencies(*Model(true));
    world.StepFrames(1);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"Furniture/Fab/Комоды/oak.png", "Furniture/Fab/Комоды/ao.png"}));
    *flag = nullptr;
  }
}

TEST_F(TexturesDependenciesTest, PresetAndMillingPicturesGoToTheFurnituresPresets) {
  Model(true);
  Presets::MaterialPreset wood;
  wood.materialName = "Дуб";
  wood.presetName = "Дуб";
  wood.AddTexturePreset({});
  Presets::TexturePreset walnut;
  walnut.textureName = "Орех";
  wood.AddTexturePreset(walnut);
  fc->materialPresets = {wood};
  fc->millingPressets.milling.resize(1);
  int told = 0;
  fc->onUpdateTexturePresset = [&told](FurnitureController*) { ++told; };
  auto* td = model->AddComponent<TD>();
  td->texturesNames = {{"walnut", "walnut.tga"}, {"relief", "relief.tga"}};
  TD::MaterialPresetDependency dep;
  dep.mpId = 0;
  dep.texturesDependencies = {{1, 0, nullptr}, {5, 0, nullptr}};  // the second names no preset
  td->presetDependencies = {dep};
  td->millingDependencies = {{0, 1, {}}, {3, 1, {}}};
  world.StepFrames(1);
  const std::string walnutUrl = "Furniture/Fab/Комоды/walnut.png", reliefUrl = "Furniture/Fab/Комоды/relief.tga";
  // The milling picture keeps its file name.
  EXPECT_EQ(Asked(), (std::vector<std::string>{walnutUrl, walnutUrl, reliefUrl, reliefUrl}));
  engine::Texture* w = loader->Deliver(walnutUrl, "walnut.png");
  loader->Deliver(walnutUrl, "walnut.png");
  EXPECT_EQ(fc->materialPresets[0].TryGetTexturePreset(1)->texture.Get(), w);
  EXPECT_EQ(fc->materialPresets[0].TryGetTexturePreset(0)->texture.Get(), nullptr);
  EXPECT_EQ(w->GetName(), "Орех");
  EXPECT_EQ(told, 1);
  engine::Texture* r = loader->Deliver(reliefUrl, "relief");
  loader->Deliver(reliefUrl, "relief");
  EXPECT_EQ(fc->millingPressets.milling[0].texture.Get(), r);
  EXPECT_EQ(r->GetWrapMode(), engine::TextureWrapMode::Clamp);
  for (const std::string& url : {walnutUrl, reliefUrl}) {
    ASSERT_EQ(loader->Entry(url)->assignToObjects.size(), 1u);
    EXPECT_EQ(loader->Entry(url)->assignToObjects[0].Get(), model);
  }
}

TEST_F(TexturesDependenciesTest, AsksBeforeTheFrameAreOneLoadAndANewFolderLoadsAgain) {
  TD* td = Dependencies(*Model(true));
  td->ForceLoad();
  td->LoadFromPath("Мойки/Мойка 1");
  world.StepFrames(1);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"Furniture/Мойки/Мойка 1/oak.png", "Furniture/Мойки/Мойка 1/gloss.png",
                                               "Furniture/Мойки/Мойка 1/ao.png"}));
  loader->Reset();
  td->LoadFromPath("Мойки/Мойка 2");
  world.StepFrames(1);
  EXPECT_EQ(loader->requests.size(), 3u);
  EXPECT_EQ(loader->requests[0].url, "Furniture/Мойки/Мойка 2/oak.png");
}

TEST_F(TexturesDependenciesTest, TheForcedRefreshTakesAFlaggedPictureButLeavesTheNamesakes) {
  // Without a furniture component only the component itself places the pictures.
  TD* td = Dependencies(*Model(false));
  engine::Object::DestroyImmediate(fc);
  td->texturesPath = "Fab/Комоды";
  world.StepFrames(1);
  engine::Texture* loaded = loader->Deliver("Furniture/Fab/Комоды/oak.png", "oak");
  EXPECT_EQ(oakToo->GetMainTexture(), loaded);
  loader->Reset();
  oakToo->SetMainTexture(nullptr);

  td->UpdateMaterials();
  ASSERT_EQ(loader->requests.size(), 3u);
  TextureContainer flagged("Furniture/Fab/Комоды/oak.png");
  engine::Texture* fresh = engine::Texture2D::Create(2, 2);
  flagged.texture = fresh;
  flagged.loadingError = true;
  loader->requests[0].callback(&flagged);
  EXPECT_EQ(oak->GetMainTexture(), fresh);
  EXPECT_EQ(oakToo->GetMainTexture(), nullptr);
}

TEST_F(TexturesDependenciesTest, ASavedChoiceForTheMaterialKeepsTheNamesakesPictures) {
  TD* td = Dependencies(*Model(true));
  engine::Texture* chosen = engine::Texture2D::Create(2, 2);
  oakToo->SetMainTexture(chosen);
  engine::Texture* picture = engine::Texture2D::Create(2, 2);
  td->CheckMaterialProperty(oak, picture, "Дуб", "_MainTex", fc);
  EXPECT_EQ(oakToo->GetMainTexture(), picture);
  EXPECT_EQ(oak->GetMainTexture(), nullptr);  // the target is left to the caller
  Presets::SavedMaterialPresset saved;
  saved.name = "Дуб";
  saved.presetName = "Дуб";
  fc->appliedMaterialsPressets = {saved};
  oakToo->SetMainTexture(chosen);
  td->CheckMaterialProperty(oak, picture, "Дуб", "_MainTex", fc);
  EXPECT_EQ(oakToo->GetMainTexture(), chosen);
  // SetTexture puts a picture on every namesake; none changes nothing.
  td->SetTexture(picture, "дуб (Instance)", "_BumpMap");
  EXPECT_EQ(OakShown("_BumpMap"), (std::vector<engine::Texture*>{picture, picture}));
  td->SetTexture(nullptr, "Дуб", "_BumpMap");
  EXPECT_EQ(oak->GetTexture("_BumpMap"), picture);
}

TEST_F(TexturesDependenciesTest, TheQueriesOfTheLists) {
  TD* td = Dependencies(*Model(true));
  EXPECT_TRUE(td->HaveTextures());
  EXPECT_TRUE(td->HaveOcclusionMap());
  EXPECT_EQ(td->GetTextureId("gloss"), 1);
  EXPECT_EQ(td->GetTextureId("gloss.png"), -1);
  EXPECT_EQ(td->GetTextureName(-1), nullptr);
  EXPECT_EQ(td->GetTextureName(3), nullptr);
  ASSERT_NE(td->GetTextureName(2), nullptr);
  EXPECT_EQ(td->GetTextureName(2)->nameWithExtension, "ao.png");
  EXPECT_EQ(td->GetMaterialsNamesAndTexturesNames(),
            (std::map<std::string, std::string>{{"_MainTex", "oak"}, {"_MetallicGlossMap", "gloss"}, {"_OcclusionMap", "ao"}}));
  const std::vector<std::pair<std::string, std::string>> tga = {
      {"wood.tga", "wood.png"}, {"wood.TGA", "wood.TGA"}, {"a.b.tga", "a.png"}, {"tgamap", "tgamap.png"}, {"wood.jpg", "wood.jpg"}};
  for (const auto& [in, out] : tga) EXPECT_EQ(TD::RemoveTga(in), out) << in;
  td->materialDependencies[2].materialProperty = "_BumpMap";
  EXPECT_FALSE(td->HaveOcclusionMap());
  td->Clear();
  EXPECT_FALSE(td->HaveTextures());
  EXPECT_TRUE(td->materialDependencies.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv
