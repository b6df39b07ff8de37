// Tests that facade objects made for a facade group are carried by the opening animation.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/BundlesLoader.h"
#include "engine/scene/World.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/furniture/PartsTestSupport.h"

namespace DuduverudIzeriv {
namespace {

TEST(FacadeAnimationHook, NewFacadeObjectsAreCarriedByTheirPlacesDoorOrTheNearestOne) {
  engine::World world;
  Furniture item;
  item.additionalParts = {testing::Group("Фасады", {"Гладкий"}, "Гладкий")};
  engine::SceneObject* root = engine::SceneObject::Create("Шкаф");
  auto* ro = root->AddComponent<testing::FacadeRoomObject>();
  auto* fc = root->AddComponent<FurnitureController>();
  fc->Init(&item);
  fc->SetRoomObject(ro);
  FurnitureChangeblePart* facades = testing::AddChangeable(*root, "Фасады");
  facades->isFacade = true;
  auto* tween = root->AddComponent<TweenAnimation>();
  tween->additionalAnimationTargets.emplace();
  std::vector<std::shared_ptr<AnimationTarget>> doors;
  std::vector<testing::FacadePoint*> points;
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* hinge = engine::SceneObject::Create("Петля");
    hinge->GetTransform().SetParent(&root->GetTransform(), false);
    hinge->GetTransform().SetLocalPosition({0.8f * static_cast<float>(i), 0, 0});
    // The first place hangs on its hinge; the second sits beside its door.
    engine::SceneObject* go = engine::SceneObject::Create("Точка");
    go->GetTransform().SetParent(i == 0 ? &hinge->GetTransform() : &root->GetTransform(), false);
    go->GetTransform().SetPosition({0.8f * static_cast<float>(i) + 0.2f, 0, 0});
    auto* point = go->AddComponent<testing::FacadePoint>();
    facades->facades.emplace_back(point);
    points.push_back(point);
    doors.push_back(std::make_shared<AnimationTarget>(&hinge->GetTransform(), AnimationType::Rotate));
    tween->additionalAnimationTargets->push_back(doors.back());
  }
  fc->changeblesParts.clear();
  fc->InitChangableParts();
  fc->SetAdditionalParts(testing::PartOf(item, "Фасады", "Гладкий"), true);
  engine::SceneObject* facadeTemplate = testing::Template("Фасад");
  facadeTemplate->AddComponent<testing::FakeFacadeObject>();
  BundlesLoader::Instance()->DeliverBundle(BundlesLoader::Instance()->QueuedBundles().front(), facadeTemplate);
  ASSERT_EQ(facades->fasades.size(), 2u);
  EXPECT_EQ(doors[0]->tempChild, points[0]->facadeObject);  // its place's parent is the hinge
  // The second object's place, the part and the object all hang on the root, which no target
  // moves: it goes by distance, to the nearest door not holding a nearer object.
  EXPECT_EQ(doors[1]->tempChild, points[1]->facadeObject);
}

}  // namespace
}  // namespace DuduverudIzeriv
