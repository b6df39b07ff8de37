// A kitchen module's bundle with a cornice bar: the bar stands on an object of its own below the
// model's root, and the root's resize configuration names it as the top cornice, in the bundle's
// model and in each copy placed from it. A configuration naming an object the model lacks, or
// text that is no configuration, fails the bundle with the reason.

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

#include "engine/render/AssetBundle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/resize/ScalePreserverConfig.h"
#include "furniture/resize/ScalePreserverConfigReader.h"
#include "scene/materials/SquareCalculator.h"
#include "scene/materials/SquareCalculatorReader.h"
#include "tools/demo_factory/lib/CompanyKitchenSets.h"
#include "tools/demo_factory/lib/GlbExport.h"

namespace {

using demo_factory::GlbExtras;
using demo_factory::Model;

// A box of two meshes: the body (x −0.5 … 0.5) and a thin bar along its top.
Model BodyAndBar() {
  Model model;
  const auto quad = [&model](float x0, float x1, float y, int material) {
    demo_factory::ModelMesh& m = model.meshes.emplace_back();
    m.positions = {x0, y, 0, x1, y, 0, x1, y + 0.05f, 0, x0, y + 0.05f, 0};
    m.normals = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    m.indices = {0, 1, 2, 0, 2, 3};
    m.material = material;
  };
  quad(-0.5f, 0.5f, 0.0f, 0);
  quad(-0.3f, 0.3f, 0.7f, 1);
  model.materials.resize(2);
  model.materials[0].name = "Корпус";
  model.materials[1].name = "Карниз";
  return model;
}

engine::AssetBundle* Load(const std::string& glb, std::string& error) {
  return engine::AssetBundle::LoadFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(glb.data()), glb.size()),
                                             "module_android", &error);
}

GlbExtras WithConfig(const std::string& json) {
  GlbExtras extras;
  extras.children.push_back({"Карниз", {1}});
  extras.components.emplace_back("DuduverudIzeriv.ScalePreserverConfig", json);
  return extras;
}

TEST(KitModuleBundle, TheCorniceBarIsTheTopCorniceOfTheModelAndOfEachCopy) {
  engine::World world;
  DuduverudIzeriv::RegisterScalePreserverConfigReader();
  std::string error;
  engine::AssetBundle* bundle =
      Load(demo_factory::ToGlb(BodyAndBar(), "module", "Kit/module", {}, {}, WithConfig(R"({"m_topBaguettes": {"m_forward": "Карниз"}})")),
           error);
  ASSERT_NE(bundle, nullptr) << error;
  auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(model, nullptr);
  // The body keeps the first mesh alone; the bar has the second on its object.
  EXPECT_EQ(model->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 2u);
  const auto* config = model->GetComponent<DuduverudIzeriv::ScalePreserverConfig>();
  ASSERT_NE(config, nullptr) << "the root's configuration is read";
  engine::SceneObject* bar = config->m_topBaguettes.m_forward.Get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetName(), "Карниз");
  EXPECT_EQ(bar->GetTransform().GetParent(), &model->GetTransform());
  const auto* filter = bar->GetComponent<engine::MeshFilter>();
  ASSERT_NE(filter, nullptr);
  EXPECT_NEAR(filter->GetSharedMesh()->GetBounds().size().x, 0.6f, 1e-4f);
  EXPECT_EQ(config->m_topBaguettes.m_left.Get(), nullptr);
  EXPECT_EQ(config->m_topBaguettes.m_right.Get(), nullptr);

  // A copy's configuration names the copy's own bar.
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*model, nullptr);
  const auto* copied = copy->GetComponent<DuduverudIzeriv::ScalePreserverConfig>();
  ASSERT_NE(copied, nullptr);
  engine::SceneObject* copiedBar = copied->m_topBaguettes.m_forward.Get();
  ASSERT_NE(copiedBar, nullptr);
  EXPECT_NE(copiedBar, bar);
  EXPECT_EQ(copiedBar->GetTransform().GetParent(), &copy->GetTransform());
}

TEST(KitModuleBundle, AConfigurationNamingNoPartOfTheModelOrNoRecordFailsTheBundle) {
  engine::World world;
  DuduverudIzeriv::RegisterScalePreserverConfigReader();
  const struct {
    const char* json;
    const char* why;
  } cases[] = {
      {R"({"m_topBaguettes": {"m_forward": "Цоколь"}})", "no object Цоколь"},
      {R"({"m_topBaguettes": {"m_forward": 3}})", "is not a name"},
      {R"({"m_topBaguettes": ["Карниз"]})", "is not an object"},
      {R"(["Карниз"])", "is not an object"},
      {R"({"m_topBaguettes": )", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_EQ(Load(demo_factory::ToGlb(BodyAndBar(), "module", "Kit/module", {}, {}, WithConfig(c.json)), error), nullptr);
    EXPECT_NE(error.find("ScalePreserverConfig"), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

// Every module of a demo set measures its planks and materials for calculators that price by
// area: its bundle's root carries a square calculator, which finds the module's own body.
TEST(KitModuleBundle, EveryModuleOfADemoSetMeasuresItsMaterialsWithItsSquareCalculator) {
  engine::World world;
  DuduverudIzeriv::RegisterScalePreserverConfigReader();
  DuduverudIzeriv::RegisterSquareCalculatorReader();
  demo_factory::KitchenSetDef kit;
  kit.company = "Фабрика";
  kit.name = "Проба";
  kit.id = 7000;
  kit.elements = "Проба";
  kit.facades = "Фасады";
  kit.facadeColours = {{"Белый", "#ffffff"}};
  kit.modules = {{.name = "Шкаф 600", .id = 7001, .size = {0.6f, 0.72f, 0.3f}, .price = 100, .facade = true},
                 {.name = "Шкаф 400", .id = 7002, .size = {0.4f, 0.72f, 0.3f}, .price = 80, .cornice = true}};
  std::map<std::string, std::string> files;
  demo_factory::Json versions = demo_factory::Json::array(), textures = demo_factory::Json::array();
  demo_factory::MakeKitchenSet(kit, "Проба", {200, 200, 200}, "res", files, versions, textures);
  int modules = 0;
  for (const auto& [path, bytes] : files) {
    if (path.find("/Bundles/") == std::string::npos) continue;
    SCOPED_TRACE(path);
    std::string error;
    engine::AssetBundle* bundle = Load(bytes, error);
    ASSERT_NE(bundle, nullptr) << error;
    auto* model = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
    ASSERT_NE(model, nullptr);
    if (path.find("/" + std::string(demo_factory::kKitchenModulesFolder) + "/") == std::string::npos) {
      EXPECT_EQ(model->GetComponent<DuduverudIzeriv::SquareCalculator>(), nullptr) << "the set's own plinth is no module";
      continue;
    }
    ++modules;
    // A piece placed from it.
    engine::SceneObject* piece = engine::SceneObject::Instantiate(*model, nullptr);
    piece->SetActive(true);
    auto* calculator = piece->GetComponent<DuduverudIzeriv::SquareCalculator>();
    ASSERT_NE(calculator, nullptr) << "the module's root measures it";
    std::string name;
    float square = 0;
    calculator->CalculateMaterialsSquare("корпус", name, square);
    EXPECT_EQ(name, "корпус");
    EXPECT_GT(square, 0.1f) << "the body's area";
  }
  EXPECT_EQ(modules, 2);
}

}  // namespace
