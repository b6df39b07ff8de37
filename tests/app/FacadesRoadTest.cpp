// Parametric facades in the program itself (its start scene, headless): the start scene holds
// the constructor configuration manager; once the company's main configuration is loaded the
// catalog loader reads the company's constructor file from the packed assets and hands it over;
// a placed cabinet whose model has two facade places gets its facade variant, and each place
// shows a baked facade of its size plus the company's overhangs.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Furniture.h"
#include "constructors/configs/CunstructorConfigsManager.h"
#include "constructors/facades/FacadeAttacmentData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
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
    std::ofstream(dir_ / "ScalePreserverConfig.json") << kCompanyFile;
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
  program.Frames(5);
  CunstructorConfigsManager* configs = CunstructorConfigsManager::Instance();
  ASSERT_NE(configs, nullptr) << "the start scene holds the constructor configuration manager";

  // The company's main configuration arrives: the loader reads the constructor file.
  auto* loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
  loader->mainConfig = MainConfig{};
  loader->mainConfig->companyName = kCompany;
  loader->onMainConfigLoaded.Invoke();
  program.Frames(1);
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

}  // namespace
