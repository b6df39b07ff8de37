// Parametric facades in the program itself (its start scene, headless): the start scene holds
// the constructor configuration manager; once the company's main configuration is loaded the
// catalog loader reads the company's constructor file from the packed assets and hands it over;
// a placed cabinet whose model has two facade places gets its facade variant, and each place
// shows a baked facade of its size plus the company's overhangs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureDataJson.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/configs/CunstructorConfigsManager.h"
#include "constructors/facades/FacadeAttacmentData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/projects/RoomSaver.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/room/FacadeObject.h"
#include "scene/room/RoomObject.h"
#include "tests/scene/room/FacadeModels.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_facades_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;
using testing_support::StartSceneFixture;

constexpr const char* kCompany = "Фабрика";
constexpr const char* kCompanyFile = R"({
  "facadesConfigs": [{"companyName": "Фабрика", "facadesConfigs": [
    {"isUniversal": true, "leftOverhang": 0.01, "rightOverhang": 0.02, "topOverhang": 0.03, "bottomOverhang": 0.04}]}],
  "legsConfigs": []
})";

// Points the packed assets at a folder of the test's own for its lifetime.
class StreamingAssets {
 public:
  StreamingAssets() : previous_(engine::Paths::StreamingAssetsPath()) {
    engine::Paths::SetStreamingAssetsPath(dir_.Path());
    // The packed configuration folder the catalog loader reads first.
    std::filesystem::create_directories(dir_ / "Configs");
    std::ofstream(dir_ / "Configs" / "ScalePreserverConfig.json") << kCompanyFile;
  }
  ~StreamingAssets() { engine::Paths::SetStreamingAssetsPath(previous_); }

 private:
  testing_support::TempDir dir_;
  std::filesystem::path previous_;
};

// The cabinet's model: a body with two facade places and the facade group that serves them.
SceneObject* CabinetModel() {
  SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  model->SetName("Шкаф");
  model->GetTransform().SetPosition({500, 500, 500});
  model->AddComponent<FurnitureController>();
  SceneObject* group = SceneObject::Create("Фасады");
  group->GetTransform().SetParent(&model->GetTransform(), false);
  auto* part = group->AddComponent<FurnitureChangeblePart>();
  part->groupName = "Фасады";
  part->isFacade = true;
  for (float x : {0.25f, -0.25f}) {
    SceneObject* go = SceneObject::Create("Фасад");
    go->GetTransform().SetParent(&model->GetTransform(), false);
    go->GetTransform().SetLocalPosition({x, 0, 0.51f});
    go->GetTransform().SetLocalScale({0.48f, 0.9f, 0.02f});
    part->facades.emplace_back(go->AddComponent<Facade::FacadeAttacmentData>());
  }
  return model;
}

TEST(FacadesRoad, APlacedCabinetShowsBakedFacadesWithTheCompanysOverhangs) {
  StreamingAssets assets;
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  BundlesLoader::Instance()->downloadBundles = false;  // the test hands the models over
  program.Frames(5);
  CunstructorConfigsManager* configs = CunstructorConfigsManager::Instance();
  ASSERT_NE(configs, nullptr) << "the start scene holds the constructor configuration manager";

  // The company's main configuration is in force: once its furniture catalogs are in (it lists
  // none), the loader reads the constructor file.
  CatalogLoader* loader = CatalogLoader::Instance();
  ASSERT_NE(loader, nullptr) << "the start scene holds the catalog loader";
  loader->mainConfig = MainConfig{};
  loader->mainConfig->companyName = kCompany;
  loader->currentCatalogs.clear();
  loader->StartTask(loader->OnMainCompanyConfigLoaded());
  program.Frames(2);
  ASSERT_EQ(configs->facadesConfigs.size(), 1u);
  EXPECT_EQ(configs->GetFacadesConfig(kCompany)->facadesConfigs.at(0).topOverhang, 0.03f);
  EXPECT_EQ(configs->compositeGarnitureHandlesConfigs.size(), 1u) << "a list the file lacks keeps its built-ins";

  // The catalog browser places the cabinet; its model comes from the bundle loader.
  Furniture cabinet("Шкаф", Size());
  {
    AditionalPartsGroup& facades = cabinet.additionalParts.emplace_back();
    facades.name = "Фасады";
    facades.currentPart = "Гладкий";
    AdditionalParts& smooth = facades.parts.emplace_back();
    smooth.name = "Гладкий";
    smooth.groupName = "Фасады";
  }
  // The catalog record may be rebuilt meanwhile: the option is looked up when it is used.
  auto smooth = [&cabinet]() -> AdditionalParts& {
    for (AditionalPartsGroup& g : cabinet.additionalParts)
      for (AdditionalParts& p : g.Parts())
        if (p.name == "Гладкий") return p;
    throw std::runtime_error("no facade option");
  };
  RoomTestGUI* editor = RoomTestGUI::Instance();
  ASSERT_NE(editor, nullptr);
  editor->CreateSimpleOrComplexFurniture(&cabinet, false);
  program.Frames(1);
  BundlesLoader::Instance()->DeliverBundle(cabinet.GetUrl(), CabinetModel());
  program.Frames(3);
  ASSERT_TRUE(editor->CurrentRoomObject.Exists()) << "the cabinet is placed and selected";
  RoomObject* ro = editor->CurrentRoomObject.Get();
  FurnitureController* fc = ro->furnitureController.Get();
  ASSERT_NE(fc, nullptr);

  // The user picks the facade variant; its facade model arrives.
  fc->SetAdditionalParts(smooth(), true);
  program.Frames(1);
  testing_support::FacadeMaterials mats = testing_support::FacadeMaterials::Make();
  Facade::FacadeObject* facadeModel = testing_support::NinePartFacade("Гладкий", mats);
  facadeModel->GetTransform().SetPosition({-500, 500, 500});
  BundlesLoader::Instance()->DeliverBundle(smooth().GetModelUrl(), &facadeModel->GetSceneObject());
  program.Frames(3);

  const std::vector<Facade::FacadeObject*> built = ro->GetFacades();
  ASSERT_EQ(built.size(), 2u) << "one facade per place";
  for (Facade::FacadeObject* f : built) {
    auto* place = dynamic_cast<Facade::FacadeAttacmentData*>(f->FacadeADRef.Get());
    ASSERT_NE(place, nullptr);
    EXPECT_NE(f, facadeModel);
    EXPECT_FLOAT_EQ(place->TopOverhang(), 0.03f);
    EXPECT_TRUE(f->enableOffset);
    ASSERT_NE(f->MF(), nullptr);
    const engine::Mesh* mesh = f->MF()->GetSharedMesh();
    ASSERT_NE(mesh, nullptr) << "baked";
    EXPECT_EQ(mesh->GetName(), "mesh_" + f->GetSceneObject().GetName());
    EXPECT_EQ(mesh->GetSubMeshCount(), 3);
    const std::vector<engine::Material*> materials = f->MR()->GetSharedMaterials();
    ASSERT_EQ(materials.size(), 3u);
    // The piece's own material copies (" (Instance)"), one per kind of part.
    EXPECT_EQ(materials[0]->GetName().rfind("Frame", 0), 0u) << materials[0]->GetName();
    EXPECT_EQ(materials[1]->GetName().rfind("Frame edge", 0), 0u) << materials[1]->GetName();
    EXPECT_EQ(materials[2]->GetName().rfind("Panel", 0), 0u) << materials[2]->GetName();
    EXPECT_FALSE(f->Center()->GetSceneObject().ActiveInHierarchy()) << "the parts are hidden after the bake";
    // The drawn facade is the place plus the overhangs, centred as the overhangs shift it.
    const Vector3 size = place->GetSize();
    const Vector3 drawn = Vector3::Scale(mesh->GetBounds().size(), f->GetTransform().GetLossyScale());
    EXPECT_NEAR(std::fabs(drawn.x), size.x, 1e-3f);
    EXPECT_NEAR(std::fabs(drawn.y), size.y, 1e-3f);
    const Vector3 centre = f->GetTransform().TransformPoint(mesh->GetBounds().center);
    const Vector3 expected = place->GetPostionWithOverhang();
    EXPECT_NEAR(centre.x, expected.x, 1e-3f);
    EXPECT_NEAR(centre.y, expected.y, 1e-3f);
    EXPECT_NEAR(centre.z, expected.z, 1e-3f);
  }
  EXPECT_NE(built[0]->GetTransform().GetPosition().x, built[1]->GetTransform().GetPosition().x);
}

// The company's catalog with the cabinet and its facade variant, chosen by default.
constexpr const char* kCatalog = R"({"catalogName":"Фабрика","catalogs":[
  {"name":"Шкафы","id":1,"subCatatlogs":[{"name":"Распашные","id":2,"catalogCategory":1,"furnitures":[
    {"name":"Шкаф","id":30,"type":0,
     "additionalParts":[{"name":"Фасады","currentPart":"Гладкий","parts":[{"name":"Гладкий","groupName":"Фасады"}]}]}]}]}]})";

// The company's main configuration and catalog, loaded in a started program; the cabinet.
Furniture* LoadCompany(StartSceneFixture& program) {
  CatalogLoader* loader = CatalogLoader::Instance();
  if (!loader) {
    ADD_FAILURE() << "the start scene holds the catalog loader";
    return nullptr;
  }
  loader->mainConfig = MainConfig{};
  loader->mainConfig->companyName = kCompany;
  loader->onMainConfigLoaded.Invoke();
  // The constructor file is read once the company's configuration is in force; the program's own
  // load of it waits for an unreachable server, as long as a loaded machine makes it.
  loader->currentCatalogs.clear();
  loader->StartTask(loader->OnMainCompanyConfigLoaded());
  CunstructorConfigsManager* configs = CunstructorConfigsManager::Instance();
  EXPECT_TRUE(configs && testing_support::StepFramesUntil(
                             program, [&] { return configs->GetFacadesConfig(kCompany) != nullptr; }, 60))
      << "the company's facade overhangs are read";
  FurnitureData* registry = FurnitureData::inst();
  if (!registry) registry = SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
  FurnitureDataJson file;
  std::string error;
  EXPECT_TRUE(FurnitureDataJson::TryRead(kCatalog, file, error)) << error;
  registry->MergeFromJsonData(std::move(file));
  program.Frames(1);
  return registry->GetFurnitureByFullName("Шкафы:Распашные:30");
}

// Steps frames until the bundle loader is asked for `url`, then hands it `model`.
bool DeliverWhenAsked(StartSceneFixture& program, const std::string& url, SceneObject* model, int frames = 200) {
  for (int i = 0; i < frames; ++i) {
    const std::vector<std::string> queued = BundlesLoader::Instance()->QueuedBundles();
    if (std::find(queued.begin(), queued.end(), url) != queued.end()) {
      BundlesLoader::Instance()->DeliverBundle(url, model);
      program.Frames(3);
      return true;
    }
    program.Frames(1);
  }
  return false;
}

Facade::FacadeObject* FacadeModel(const testing_support::FacadeMaterials& mats) {
  Facade::FacadeObject* f = testing_support::NinePartFacade("Гладкий", mats);
  f->GetTransform().SetPosition({-500, 500, 500});
  return f;
}

TEST(FacadesRoad, ASavedCabinetOpensAgainWithItsFacadeVariantBaked) {
  StreamingAssets assets;
  testing_support::TempDir data;
  const std::filesystem::path file = data / "Кухня.qzx";
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    BundlesLoader::Instance()->downloadBundles = false;  // the test hands the models over
    program.Frames(5);
    Furniture* cabinet = LoadCompany(program);
    ASSERT_NE(cabinet, nullptr);
    RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(cabinet, false);
    ASSERT_TRUE(DeliverWhenAsked(program, cabinet->GetUrl(), CabinetModel()));
    RoomObject* ro = RoomTestGUI::Instance()->CurrentRoomObject.Get();
    ASSERT_NE(ro, nullptr);
    ro->furnitureController->SetAdditionalParts(cabinet->additionalParts.at(0).parts.at(0), true);
    testing_support::FacadeMaterials mats = testing_support::FacadeMaterials::Make();
    ASSERT_TRUE(DeliverWhenAsked(program, "Фасады/Гладкий", &FacadeModel(mats)->GetSceneObject()));
    ASSERT_EQ(ro->GetFacades().size(), 2u);
    auto* saver = ProjectSaver::RoomSaver::inst();
    ASSERT_NE(saver, nullptr);
    ASSERT_TRUE(saver->Save());
    saver->AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  // Started again with the project file: the cabinet's model and then its saved facade variant
  // are asked for, and each place shows its baked facade with the company's overhangs.
  StartSceneFixture program(data.Path(), {file.string()});
  ASSERT_TRUE(program.Built()) << program.Error();
  BundlesLoader::Instance()->downloadBundles = false;  // the test hands the models over
  Furniture* cabinet = LoadCompany(program);
  ASSERT_NE(cabinet, nullptr);
  ASSERT_TRUE(DeliverWhenAsked(program, cabinet->GetUrl(), CabinetModel())) << "the project asks for the cabinet";
  testing_support::FacadeMaterials mats = testing_support::FacadeMaterials::Make();
  ASSERT_TRUE(DeliverWhenAsked(program, "Фасады/Гладкий", &FacadeModel(mats)->GetSceneObject()))
      << "the saved facade variant is asked for";
  std::vector<Facade::FacadeObject*> built;
  for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>())
    for (Facade::FacadeObject* f : ro->GetFacades()) built.push_back(f);
  ASSERT_EQ(built.size(), 2u);
  for (Facade::FacadeObject* f : built) {
    auto* place = dynamic_cast<Facade::FacadeAttacmentData*>(f->FacadeADRef.Get());
    ASSERT_NE(place, nullptr);
    EXPECT_FLOAT_EQ(place->BottomOverhang(), 0.04f);
    ASSERT_NE(f->MF(), nullptr);
    const engine::Mesh* mesh = f->MF()->GetSharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetSubMeshCount(), 3);
    EXPECT_EQ(f->MR()->GetSharedMaterials().size(), 3u);
    const Vector3 drawn = Vector3::Scale(mesh->GetBounds().size(), f->GetTransform().GetLossyScale());
    EXPECT_NEAR(std::fabs(drawn.x), place->GetSize().x, 1e-3f);
    EXPECT_NEAR(std::fabs(drawn.y), place->GetSize().y, 1e-3f);
  }
}

}  // namespace

}  // namespace app_facades_road_test_file
