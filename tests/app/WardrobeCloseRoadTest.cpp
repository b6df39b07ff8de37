// The catalog's made-to-order wardrobe in the program itself (its start scene, headless, the demo
// factory's content, scripted input): its card dragged into the room opens the wardrobe
// constructor over the room, and the constructor's "Закрыть" leaves the room as it was: the same
// active objects, cameras, lights and renderers, and the room camera where the user left it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "content/CatalogLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/catalog/CatalogItemBase.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

std::string PathOf(const engine::SceneObject& o) {
  std::string path = o.GetName();
  for (const engine::Transform* t = o.GetTransform().GetParent(); t; t = t->GetParent())
    path = t->GetSceneObject().GetName() + "/" + path;
  return path;
}

// What draws a frame: the active objects, the enabled cameras, lights and renderers on them. The
// engine's pointer router (made at the first press on the scene) and the passing toasts are not
// the room's.
std::map<std::string, int> WhatDraws() {
  std::map<std::string, int> drawn;
  for (engine::SceneObject* o : engine::World::Current().AllObjects()) {
    const std::string path = PathOf(*o);
    // (The pointer's press router and the tweens' runner are made by the first press and the
    // first tween, wherever they come from.)
    if (!o->ActiveInHierarchy() || path == "PointerPressRouter" || path == "TweenRunner" ||
        path.rfind("DialogManager/Toast", 0) == 0)
      continue;
    ++drawn["object " + path];
  }
  for (engine::Camera* c : engine::Camera::GetAllCameras())
    if (c->IsActiveAndEnabled()) ++drawn["camera " + PathOf(c->GetSceneObject())];
  for (engine::Light* l : engine::World::Current().FindObjectsOfType<engine::Light>())
    if (l->IsActiveAndEnabled())
      ++drawn["light " + PathOf(l->GetSceneObject()) + " shadows " + std::to_string(static_cast<int>(l->GetShadows()))];
  for (engine::Renderer* r : engine::World::Current().FindObjectsOfType<engine::Renderer>())
    if (r->IsActiveAndEnabled()) ++drawn["renderer " + PathOf(r->GetSceneObject())];
  return drawn;
}

std::string Difference(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  std::string out;
  for (const auto& [k, n] : before)
    if (!after.count(k) || after.at(k) != n) out += "\n- " + k;
  for (const auto& [k, n] : after)
    if (!before.count(k) || before.at(k) != n) out += "\n+ " + k;
  return out;
}

TEST(WardrobeCloseRoad, ClosingTheConstructorOfADroppedWardrobeLeavesTheRoomAndItsCameraAsTheyWere) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::ContentRootScope root(DemoContentPack::Folder().string());
  ASSERT_FALSE(::testing::Test::HasFailure());
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return loader && loader->CatalogLoaded && !loader->IsLoading();
  }, 120));
  program.Frames(30);
  FurnitureItem* card = testing_support::OpenCatalogCard(program, "Спальня", demo_factory::kWardrobeSubcatalog,
                                                         demo_factory::kWardrobeName);
  ASSERT_NE(card, nullptr) << "the made-to-order wardrobe's card";
  program.Frames(10);
  RoomCamera* room = RoomCamera::inst();
  ASSERT_NE(room, nullptr);
  const CameraPosition left = room->GetCachedCameraPosition();
  const std::map<std::string, int> before = WhatDraws();

  // The card dragged into the room: the constructor opens over it and its camera frames the
  // wardrobe.
  engine::Vector2 drop;
  ASSERT_TRUE(testing_support::FloorPointNear({1920 * 0.35f, 1080 * 0.45f}, drop)) << "a floor in view";
  program.Play(testing_support::Gesture(testing_support::Centre(card->GetSceneObject()), drop, 12), 10);
  CupboardPanel* panel = CupboardPanel::inst();
  CupboardManager* manager = CupboardManager::inst.Get();
  ASSERT_TRUE(panel && panel->IsShown()) << "the wardrobe constructor's panel";
  ASSERT_TRUE(manager && manager->GetSceneObject().ActiveInHierarchy() && manager->GetCupboardArea());
  program.Frames(10);
  EXPECT_GT((room->GetTransform().GetPosition() - left.cameraPosition).Magnitude(), 0.5f)
      << "the constructor's camera moved the rig to frame the wardrobe";

  // Its "Закрыть": the wardrobe is not kept, the room comes back as it was.
  engine::Transform* close = panel->GetTransform().Find("Закрыть");
  ASSERT_NE(close, nullptr);
  program.Play(testing_support::ClickAt(close->GetSceneObject()), 5);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_FALSE(manager->GetSceneObject().ActiveInHierarchy()) << "the constructor is put away";
  program.Frames(20);
  EXPECT_TRUE(room->IsEnabled()) << "the room camera takes the view again";
  EXPECT_EQ(Difference(before, WhatDraws()), "") << "what draws a frame is what drew before";
  const CameraPosition back = room->GetCachedCameraPosition();
  EXPECT_LT((back.cameraPosition - left.cameraPosition).Magnitude(), 0.01f)
      << "the camera where the user left it: (" << left.cameraPosition.x << ", " << left.cameraPosition.y << ", "
      << left.cameraPosition.z << "), now (" << back.cameraPosition.x << ", " << back.cameraPosition.y << ", "
      << back.cameraPosition.z << ")";
  EXPECT_LT(engine::Quaternion::Angle(back.cameraRotation, left.cameraRotation), 0.1f) << "looking the same way";
  EXPECT_LT((back.targetPosition - left.targetPosition).Magnitude(), 0.01f) << "at the same target";
}

}  // namespace
