// Tests of the pictures of changeable-part models: a loaded model asks for its pictures from the
// folder of its key, a model that names none loses the component at once, and facade objects
// ask from the group's folder under the parent furniture's item (nothing without a parent).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "furniture/TexturesDependencies.h"
#include "tests/furniture/MaterialTestSupport.h"
#include "tests/furniture/PartsTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;
using testing::Group;
using testing::PartOf;

// A model template whose component names one picture for its renderer's "Сталь" material.
SceneObject* TemplateWithPictures(const std::string& name, bool withPictures) {
  SceneObject* t = testing::Template(name);
  engine::MeshRenderer* r = testing::AddRenderer(*t, "Чаша", {"Сталь"});
  auto* td = t->AddComponent<TexturesDependencies>();
  if (withPictures) {
    td->texturesNames = {{"steel", "steel.tga"}};
    td->materialDependencies = {{0, r->GetSharedMaterial(), "_MainTex"}};
  }
  return t;
}

class PartModelTexturesTest : public ::testing::Test {
 protected:
  engine::World world;
  testing::HeldTexturesLoader* textures = nullptr;
  Furniture item;

  void SetUp() override {
    textures = SceneObject::Create("Textures")->AddComponent<testing::HeldTexturesLoader>();
    item.additionalParts = {Group("Мойки", {"Мойка 1", "Мойка 2"})};
  }
  std::vector<std::string> Asked() const {
    std::vector<std::string> out;
    for (const auto& r : textures->requests) out.push_back(r.url);
    return out;
  }
};

TEST_F(PartModelTexturesTest, ALoadedModelAsksForItsPicturesFromTheFolderOfItsKey) {
  testing::Placed p = testing::Place(item, "Тумба");
  FurnitureChangeblePart* sinks = testing::AddChangeable(*p.object, "Мойки");
  p.fc->changeblesParts.clear();
  p.fc->InitChangableParts();
  p.fc->SetAdditionalParts(PartOf(item, "Мойки", "Мойка 1"), true);
  SceneObject* tpl = TemplateWithPictures("Мойка 1", true);
  tpl->AddComponent<FurnitureController>();
  BundlesLoader::Instance()->DeliverBundle("Мойки/Мойка 1", tpl);
  ASSERT_TRUE(sinks->model);
  auto* td = sinks->model->GetComponent<TexturesDependencies>();
  ASSERT_NE(td, nullptr);
  EXPECT_EQ(td->texturesPath, "Мойки/Мойка 1");
  // The model's own furniture component is gone; the pictures still have their folder.
  EXPECT_EQ(sinks->model->GetComponent<FurnitureController>(), nullptr);
  world.StepFrames(1);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"Furniture/Мойки/Мойка 1/steel.png"}));
  engine::Texture* steel = textures->Deliver("Furniture/Мойки/Мойка 1/steel.png", "steel");
  const auto* r = sinks->model->GetComponentInChildren<engine::MeshRenderer>(true);
  EXPECT_EQ(r->GetSharedMaterial()->GetMainTexture(), steel);

  // A model that names no picture loses the component at once and asks for nothing.
  p.fc->SetAdditionalParts(PartOf(item, "Мойки", "Мойка 2"), true);
  BundlesLoader::Instance()->DeliverBundle("Мойки/Мойка 2", TemplateWithPictures("Мойка 2", false));
  ASSERT_TRUE(sinks->model);
  EXPECT_EQ(sinks->model->GetComponent<TexturesDependencies>(), nullptr);
  textures->Reset();
  world.StepFrames(1);
  EXPECT_TRUE(textures->requests.empty());
}

TEST_F(PartModelTexturesTest, FacadeObjectsAskFromTheGroupsFolderUnderTheParentFurnituresItem) {
  Furniture kitchen;
  kitchen.name = "Кухня Лайт";
  kitchen.catalogName = "Кухни";
  item.additionalParts = {Group("Фасады", {"Гладкий", "Рамочный"}, "Гладкий")};
  for (bool withParent : {false, true}) {
    // A key of its own each time: a model already in memory would arrive a frame later.
    const char* option = withParent ? "Рамочный" : "Гладкий";
    SceneObject* root = SceneObject::Create("Модуль");
    auto* ro = root->AddComponent<testing::FacadeRoomObject>();
    auto* fc = root->AddComponent<FurnitureController>();
    fc->Init(&item);
    fc->SetRoomObject(ro);
    if (withParent) {
      auto* whole = SceneObject::Create("Кухня")->AddComponent<FurnitureController>();
      whole->furnitureModel = &kitchen;
      fc->parent = whole;
    }
    FurnitureChangeblePart* facades = testing::AddChangeable(*root, "Фасады");
    facades->isFacade = true;
    for (int i = 0; i < 2; ++i) {
      SceneObject* go = SceneObject::Create("Точка");
      go->GetTransform().SetParent(&root->GetTransform(), false);
      go->GetTransform().SetLocalScale({0.4f, 0.7f, 0.02f});
      facades->facades.emplace_back(go->AddComponent<testing::FacadePoint>());
    }
    fc->changeblesParts.clear();
    fc->InitChangableParts();
    fc->SetAdditionalParts(PartOf(item, "Фасады", option), true);
    SceneObject* tpl = TemplateWithPictures("Фасад", true);
    tpl->AddComponent<testing::FakeFacadeObject>();
    BundlesLoader* bundles = BundlesLoader::Instance();
    const std::vector<std::string> queued = bundles->QueuedBundles();
    ASSERT_FALSE(queued.empty());
    bundles->DeliverBundle(queued.front(), tpl);
    ASSERT_EQ(facades->fasades.size(), 2u);
    for (const auto& f : facades->fasades) {
      const auto* td = f->GetComponent<TexturesDependencies>();
      ASSERT_NE(td, nullptr);
      EXPECT_EQ(td->texturesPath, withParent ? "Кухни/Кухня Лайт/Фасады" : "");
    }
    textures->Reset();
    world.StepFrames(1);
    // Without a folder a facade object, which has no furniture component, asks for nothing.
    const std::string url = "Furniture/Кухни/Кухня Лайт/Фасады/steel.png";
    const std::vector<std::string> expected = withParent ? std::vector<std::string>{url, url} : std::vector<std::string>{};
    EXPECT_EQ(Asked(), expected) << withParent;
  }
}

}  // namespace
}  // namespace DuduverudIzeriv
