// Faults the whole road found, checked where a user sees them, through the program itself (its
// start scene, headless, on the demo factory's content, reached through its controls): the
// wardrobe panel's doors page shows its captions apart, the wardrobe's camera frames it whole and large, and a wardrobe and a
// kitchen dragged in from the catalog and made in their constructors stand in the room the user
// works in.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/ContentRoot.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "content/CatalogLoader.h"
#include "core/app/ProjectManager.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "scene/room/RoomObject.h"
#include "tests/road/RoadSteps.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using namespace testing_support;

// The shown captions under `root` that cover one another, as "a / b" lines.
std::string CoveringCaptions(engine::SceneObject& root) {
  struct Caption {
    std::string text;
    engine::Rect rect;
  };
  std::vector<Caption> shown;
  for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>(false))
    if (!text->GetText().empty() && text->GetSceneObject().ActiveInHierarchy())
      shown.push_back({text->GetText(), engine::ui::RectTransform::Of(text->GetSceneObject())->GetScreenRect()});
  std::string found;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const engine::Rect& a = shown[i].rect;
      const engine::Rect& b = shown[j].rect;
      if (a.xMin() + 0.5f < b.xMax() && b.xMin() + 0.5f < a.xMax() && a.yMin() + 0.5f < b.yMax() &&
          b.yMin() + 0.5f < a.yMax())
        found += shown[i].text + " / " + shown[j].text + "\n";
    }
  return found;
}

bool InARoom(const RoomObject& ro) {
  PlanArea::PlanFloor* floor = PlanManager::Inst->planArea->FirstFloor();
  for (const auto& room : floor->Rooms())
    if (room->IsPointInsideRoom(ro.GetTransform().GetPosition())) return true;
  return false;
}

TEST(RoadFaults, TheDoorsPageShowsItsCaptionsApartAndTheMadeWardrobeAndKitchenStandInTheRoom) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  road::ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(road::WaitForCatalogs(program));
  program.Frames(10);
  engine::ui::DialogManager::Instance().HideAll();
  ASSERT_GT(PlanManager::Inst->planArea->FirstFloor()->RoomsCount(), 0) << "the start's room";

  // The catalog's made-to-order wardrobe dragged into the room opens the wardrobe constructor over
  // it; the doors page of its panel, opened by its tab.
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  IProjectManager* room = modes->CurrentProjectmanager();
  const std::vector<RoomObject*> objectsBefore = engine::World::Current().FindObjectsOfType<RoomObject>();
  CupboardPanel* panel = road::DragInTheMadeToOrderWardrobe(program);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(modes->CurrentProjectmanager(), room) << "over the room";
  engine::Transform* doorsTab = panel->GetTransform().Find("Двери");
  ASSERT_NE(doorsTab, nullptr);
  program.Play(ClickAt(doorsTab->GetSceneObject()), 5);
  ASSERT_TRUE(panel->doorsPanel.Exists() && panel->doorsPanel->GetSceneObject().ActiveInHierarchy());
  ASSERT_TRUE(panel->doorsPanel->doors.Exists());
  EXPECT_GE(panel->doorsPanel->doors->DoorViews().size(), 2u) << "the wardrobe's doors are listed";
  EXPECT_EQ(CoveringCaptions(panel->doorsPanel->GetSceneObject()), "");

  // The wardrobe's camera has it whole in the view, left of the panel, and large.
  program.Frames(60);
  CupboardManager* manager = CupboardManager::inst.Get();
  ASSERT_TRUE(manager && manager->GetCupboardArea());
  ASSERT_GT(manager->GetCupboardArea()->GetAllBounds().size().y, 1.0f);
  road::ExpectTheWardrobeWholeAndLargeInView(*manager, *panel);
  // Back to the body page, as a user leaves it, and to the room with the panel's "Закрыть",
  // without keeping the wardrobe.
  engine::Transform* bodyTab = panel->GetTransform().Find("Корпус");
  ASSERT_NE(bodyTab, nullptr);
  program.Play(ClickAt(bodyTab->GetSceneObject()), 3);
  engine::Transform* close = panel->GetTransform().Find("Закрыть");
  ASSERT_NE(close, nullptr);
  program.Play(ClickAt(close->GetSceneObject()), 5);
  EXPECT_FALSE(panel->IsShown()) << "the constructor closes";
  ASSERT_EQ(modes->CurrentProjectmanager(), room);
  EXPECT_EQ(engine::World::Current().FindObjectsOfType<RoomObject>().size(), objectsBefore.size())
      << "the wardrobe let go unkept leaves the room as it was";

  // A wardrobe and a kitchen dragged in from the catalog, made in their constructors and kept.
  std::vector<RoomObject*> placed;
  road::MakeAWardrobeAndAKitchen(program, [](const std::string&) {}, data.Path(), placed);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_TRUE(InARoom(*placed[0])) << "the wardrobe stands in the room, at "
                                   << placed[0]->GetTransform().GetPosition().x << ", "
                                   << placed[0]->GetTransform().GetPosition().z;
  EXPECT_TRUE(InARoom(*placed[1])) << "the kitchen stands in the room, at "
                                   << placed[1]->GetTransform().GetPosition().x << ", "
                                   << placed[1]->GetTransform().GetPosition().z;
}

}  // namespace
