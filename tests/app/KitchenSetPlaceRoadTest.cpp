// The demo factory's kitchen set in the program itself (its start scene, headless, scripted
// input): its card dragged into the room and let go off the room's middle, the set's ring «Edit»
// opens the kitchen mode, a run of the set's modules is placed from the kitchen menu, and closing
// with the saver's "ДА" puts the kitchen in the room where the set stood, turned as it was. The
// set's own model part is no nameless piece of it, in the set or in the estimate's rows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "catalog/model/FurnitureExportData.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "content/CatalogLoader.h"
#include "core/app/ProjectManager.h"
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
#include "prices/ExelManager.h"
#include "scene/RoomManager.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/KitchenArea.h"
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

namespace {

using namespace DuduverudIzeriv;
using namespace testing_support;
using engine::Vector2;
using engine::Vector3;

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return StepFramesUntil(program, done, seconds);
}

engine::SceneObject* ShownButton(const std::string& name) {
  for (engine::ui::RectTransform* t : engine::World::Current().FindObjectsOfType<engine::ui::RectTransform>())
    if (t->GetSceneObject().GetName() == name && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

engine::SceneObject* ShownText(const std::string& label) {
  for (engine::ui::Text* t : engine::World::Current().FindObjectsOfType<engine::ui::Text>())
    if (t->GetText() == label && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

std::size_t ModulesOf(const ComplexObject& set) {
  std::size_t n = 0;
  for (RoomObject* ro : set.AllObjects()) n += dynamic_cast<CompositeGarnitureObject*>(ro) != nullptr;
  return n;
}

ComplexObject* KitchenOf(std::size_t modules) {
  for (ComplexObject* co : engine::World::Current().FindObjectsOfType<ComplexObject>())
    if (ModulesOf(*co) == modules) return co;
  return nullptr;
}

// A screen point off the interface whose ray from the main camera meets the floor first, over the
// floor point `world` of the room; false when it is not in view.
bool OverTheFloor(const Vector3& world, Vector2& point) {
  const engine::Camera* camera = engine::Camera::GetMain();
  const Vector3 s = camera->WorldToScreenPoint(world);
  if (s.z <= 0 || s.x < 400 || s.x > 1500 || s.y < 150 || s.y > 900) return false;
  point = {s.x, s.y};
  if (!engine::ui::EventSystem::RaycastAll(point).empty()) return false;
  engine::RaycastHit hit;
  return engine::Physics::Raycast(camera->ScreenPointToRay({s.x, s.y, 0}), hit) && hit.GetCollider() &&
         hit.GetCollider()->GetSceneObject().CompareTag(RoomManager::FloorTag);
}

float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

float AngleBetween(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

TEST(KitchenSetPlaceRoad, TheKitchenMadeFromADroppedSetStandsWhereTheSetStood) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    const auto* router = ExelManager::Instance()->FindExelRouter(demo_factory::kPriceRouter);
    return loader && loader->CatalogLoaded && !loader->IsLoading() && router && router->Working;
  })) << "the demo factory's catalogs and prices";
  program.Frames(10);
  RoomTestGUI* editor = RoomTestGUI::inst();
  ASSERT_NE(editor, nullptr);
  auto* room = dynamic_cast<RoomArea*>(editor->CurrentArea());
  ASSERT_NE(room, nullptr);
  const Vector3 centre = room->GetTransform().TransformPoint(room->GetCornerPosition(RoomArea::Corner::Center));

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
  const Furniture* item = card->furniture;

  // Let go over the floor, well off the room's middle.
  Vector2 drop;
  bool found = false;
  for (const Vector3 off : {Vector3(2, 0, -2), Vector3(2, 0, 2), Vector3(-2, 0, -2), Vector3(-2, 0, 2),
                            Vector3(1.5f, 0, 0), Vector3(-1.5f, 0, 0)})
    if (!found) found = OverTheFloor(Vector3(centre.x, room->GetTransform().GetPosition().y, centre.z) + off, drop);
  ASSERT_TRUE(found) << "a floor point off the room's middle in view";
  program.Play(Gesture(Centre(card->GetSceneObject()), drop, 12), 10);
  engine::SceneObject* edit = nullptr;
  ASSERT_TRUE(StepUntil(program, [&] {
    const FurnitureController* fc = editor->currentFurnitureController.Get();
    edit = ShownButton("EditButton");
    return dynamic_cast<ComplexObject*>(editor->CurrentRoomObject.Get()) && fc && fc->furnitureModel == item && edit;
  }, 60)) << "the dropped set stands selected, its ring offers «Edit»";
  program.Frames(5);
  RoomObject* set = editor->CurrentRoomObject.Get();
  const Vector3 setAt = set->GetTransform().GetPosition();
  const float setYaw = set->GetTransform().GetRotation().EulerAngles().y;
  EXPECT_GT(Horizontal(setAt, centre), 0.5f) << "the set stands off the room's middle";

  // «Edit»: the kitchen mode; a run of the set's modules from its menu.
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  IProjectManager* plan = modes->CurrentProjectmanager();
  program.Play(ClickAt(*edit), 5);
  KitchenController* kitchen = KitchenController::inst();
  ASSERT_TRUE(kitchen && kitchen->IsEnabled()) << "the kitchen mode";
  EXPECT_FALSE(set->GetSceneObject().ActiveSelf()) << "the set is hidden while the mode works";
  KitchenMenu* menu = KitchenMenu::inst();
  ASSERT_TRUE(menu && menu->IsOpen());
  ASSERT_EQ(menu->Items().size(), std::size(demo_factory::kKitchenModules));
  const std::vector<engine::SceneObject*> rows = menu->Items();
  for (engine::SceneObject* row : rows) {
    const std::size_t before = kitchen->ka->MainCO() ? ModulesOf(*kitchen->ka->MainCO()) : 0;
    program.Play(ClickAt(*row), 5);
    ASSERT_TRUE(kitchen->ka->MainCO() && ModulesOf(*kitchen->ka->MainCO()) == before + 1) << "a click places a module";
  }
  program.Frames(5);

  // Closed with the saver's "ДА": the kitchen replaces the set, where it stood.
  engine::Transform* close = KitchenPanel::inst()->GetTransform().Find("Закрыть");
  ASSERT_NE(close, nullptr);
  program.Play(ClickAt(close->GetSceneObject()), 3);
  ASSERT_NE(ShownText("Сохранить кухню?"), nullptr);
  engine::SceneObject* yes = ShownText("ДА");
  ASSERT_NE(yes, nullptr);
  program.Play(ClickAt(yes->GetTransform().GetParent()->GetSceneObject()), 10);
  EXPECT_EQ(modes->CurrentProjectmanager(), plan) << "back in the room";
  const std::size_t modules = std::size(demo_factory::kKitchenModules);
  ASSERT_TRUE(StepUntil(program, [&] { return KitchenOf(modules) != nullptr; }, 60)) << "the kitchen stands in the room";
  program.Frames(30);
  ComplexObject* placed = KitchenOf(modules);
  ASSERT_NE(placed, nullptr);
  const Vector3 at = placed->GetTransform().GetPosition();
  EXPECT_NEAR(at.x, setAt.x, 0.01f) << "the kitchen's set stands where the dropped set stood";
  EXPECT_NEAR(at.z, setAt.z, 0.01f);
  EXPECT_NEAR(AngleBetween(placed->GetTransform().GetRotation().EulerAngles().y, setYaw), 0, 0.1f) << "turned as it";
  EXPECT_GT(Horizontal(at, centre), 0.5f) << "not at the room's middle";
  std::size_t sets = 0;
  for (ComplexObject* co : engine::World::Current().FindObjectsOfType<ComplexObject>())
    sets += co->furnitureController.Exists() && co->furnitureController->furnitureModel &&
            co->furnitureController->furnitureModel->IsKitchen();
  EXPECT_EQ(sets, 1u) << "the kitchen replaced the set";

  // The set's own model part is no nameless piece: in the set, nor a row of the estimate.
  for (RoomObject* member : placed->AllObjects()) {
    const FurnitureController* fc = member->furnitureController.Get();
    if (!fc || !fc->furnitureModel) continue;
    EXPECT_FALSE(fc->furnitureModel->name.empty()) << "a member of a nameless item: " << member->GetSceneObject().GetName();
  }
  for (const FurnitureExportData& row : editor->GetFurnitureExportData(true, false, SortFurnituresType::None))
    EXPECT_FALSE(row.fullName.empty()) << "a nameless row under " << row.parentName;
}

}  // namespace
