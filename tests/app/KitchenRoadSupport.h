#pragma once
// What the kitchen roads through the program's start scene share: stepping until a condition
// holds, shown buttons and texts, a set's modules, a floor point in view off the interface, the
// program started on the demo factory's content (and a test fixture that starts it), and the demo
// kitchen set dragged from its card into the room and let go off the room's middle.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "content/CatalogLoader.h"
#include "editor/RoomTestGUI.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "prices/ExelManager.h"
#include "scene/RoomManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace kitchen_road {

using namespace DuduverudIzeriv;
using namespace testing_support;
using engine::Vector2;
using engine::Vector3;

inline bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return StepFramesUntil(program, done, seconds);
}

inline engine::SceneObject* ShownButton(const std::string& name) {
  for (engine::ui::RectTransform* t : engine::World::Current().FindObjectsOfType<engine::ui::RectTransform>())
    if (t->GetSceneObject().GetName() == name && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

inline engine::SceneObject* ShownText(const std::string& label) {
  for (engine::ui::Text* t : engine::World::Current().FindObjectsOfType<engine::ui::Text>())
    if (t->GetText() == label && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

inline std::size_t ModulesOf(const ComplexObject& set) {
  std::size_t n = 0;
  for (RoomObject* ro : set.AllObjects()) n += dynamic_cast<CompositeGarnitureObject*>(ro) != nullptr;
  return n;
}

inline ComplexObject* KitchenOf(std::size_t modules) {
  for (ComplexObject* co : engine::World::Current().FindObjectsOfType<ComplexObject>())
    if (ModulesOf(*co) == modules) return co;
  return nullptr;
}

// A screen point off the interface whose ray from the main camera meets the floor first, over the
// floor point `world` of the room; false when it is not in view.
inline bool OverTheFloor(const Vector3& world, Vector2& point) {
  const engine::Camera* camera = engine::Camera::GetMain();
  const Vector3 s = camera->WorldToScreenPoint(world);
  if (s.z <= 0 || s.x < 400 || s.x > 1500 || s.y < 150 || s.y > 900) return false;
  point = {s.x, s.y};
  if (!engine::ui::EventSystem::RaycastAll(point).empty()) return false;
  engine::RaycastHit hit;
  return engine::Physics::Raycast(camera->ScreenPointToRay({s.x, s.y, 0}), hit) && hit.GetCollider() &&
         hit.GetCollider()->GetSceneObject().CompareTag(RoomManager::FloorTag);
}

inline float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

inline float AngleBetween(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The program started on the demo factory's content, with its catalogs and prices.
inline void Start(StartSceneFixture& program) {
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    const auto* router = ExelManager::Instance()->FindExelRouter(demo_factory::kPriceRouter);
    return loader && loader->CatalogLoaded && !loader->IsLoading() && router && router->Working;
  })) << "the demo factory's catalogs and prices";
  program.Frames(10);
}

// The set dragged from its card in the kitchen's made-to-order sets and let go over the floor well
// off the room's middle: it stands selected, its ring offering «Edit».
struct DroppedSet {
  const Furniture* item = nullptr;
  RoomObject* set = nullptr;
  engine::SceneObject* edit = nullptr;
};
inline void DropTheSet(StartSceneFixture& program, DroppedSet& dropped) {
  RoomTestGUI* editor = RoomTestGUI::inst();
  ASSERT_NE(editor, nullptr);
  auto* room = dynamic_cast<RoomArea*>(editor->CurrentArea());
  ASSERT_NE(room, nullptr);
  // The middle of the plan's room where the plan has one (the room area of the start stands apart
  // from it), else of the room area.
  Vector3 centre = room->GetTransform().TransformPoint(room->GetCornerPosition(RoomArea::Corner::Center));
  if (PlanManager* plans = PlanManager::Inst.Get(); plans && plans->planArea && plans->planArea->SelectedFloor())
    for (const auto& planRoom : plans->planArea->SelectedFloor()->Rooms())
      if (planRoom) {
        centre = planRoom->InnerBounds().center;
        break;
      }

  // The kitchen's made-to-order sets, the card of the set.
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  ASSERT_NE(menus, nullptr);
  if (!menus->mainCatalog->FindItem("Кухня")) menus->ShowMainCatalog();
  program.Frames(3);
  ASSERT_NE(menus->mainCatalog->FindItem("Кухня"), nullptr);
  program.Play(ClickAt(menus->mainCatalog->FindItem("Кухня")->GetSceneObject()), 3);
  ASSERT_NE(menus->mainCatalog->FindItem(demo_factory::kKitchenSubcatalog), nullptr);
  program.Play(ClickAt(menus->mainCatalog->FindItem(demo_factory::kKitchenSubcatalog)->GetSceneObject()), 3);
  FurnitureItem* card = nullptr;
  for (auto& h : menus->itemsPanel->furnitureItems)
    if (h.Exists() && h->furniture && h->furniture->name == demo_factory::kKitchenName) card = h.Get();
  ASSERT_NE(card, nullptr) << "the set's card";
  dropped.item = card->furniture;

  // Let go over the floor, well off the room's middle.
  Vector2 drop;
  bool found = false;
  for (const Vector3 off : {Vector3(2, 0, -2), Vector3(2, 0, 2), Vector3(-2, 0, -2), Vector3(-2, 0, 2),
                            Vector3(1.5f, 0, 0), Vector3(-1.5f, 0, 0)})
    if (!found) found = OverTheFloor(Vector3(centre.x, room->GetTransform().GetPosition().y, centre.z) + off, drop);
  ASSERT_TRUE(found) << "a floor point off the room's middle in view";
  program.Play(Gesture(Centre(card->GetSceneObject()), drop, 12), 10);
  ASSERT_TRUE(StepUntil(program, [&] {
    const FurnitureController* fc = editor->currentFurnitureController.Get();
    dropped.edit = ShownButton("EditButton");
    return dynamic_cast<ComplexObject*>(editor->CurrentRoomObject.Get()) && fc && fc->furnitureModel == dropped.item &&
           dropped.edit;
  }, 60)) << "the dropped set stands selected, its ring offers «Edit»";
  program.Frames(5);
  dropped.set = editor->CurrentRoomObject.Get();
  EXPECT_GT(Horizontal(dropped.set->GetTransform().GetPosition(), centre), 0.5f) << "the set stands off the room's middle";
}

// A kitchen road's test: the program started on the demo factory's content (its catalogs and
// prices in) before the test's body runs.
class KitchenRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
    Start(program);
  }

  ContentRootScope root{DemoContentPack::Folder().string()};
  TempDir data;
  StartSceneFixture program{data.Path()};
};

}  // namespace kitchen_road
