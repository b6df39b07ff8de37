// The demo factory's kitchen set in the program itself (its start scene, headless, scripted
// input): its card dragged into the room and let go off the room's middle, the set's ring «Edit»
// opens the kitchen mode, a run of the set's modules is placed from the kitchen menu, and closing
// with the saver's "ДА" puts the kitchen in the room where the set stood, turned as it was (a set
// standing off the rooms has it stood against the wall it was nearest to). The set's own model
// part is no nameless piece of it, in the set or in the estimate's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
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
#include "engine/render/Renderer.h"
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

// The program started on the demo factory's content, with its catalogs and prices.
void Start(StartSceneFixture& program) {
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
void DropTheSet(StartSceneFixture& program, DroppedSet& dropped) {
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

// «Edit»: the kitchen mode, a run of every module of the set's menu, closed with «Закрыть» and the
// saver's "ДА": back in the room, the kitchen made replaces the set.
ComplexObject* MakeTheKitchen(StartSceneFixture& program, const DroppedSet& dropped) {
  ProjectManager* modes = ProjectManager::inst();
  EXPECT_NE(modes, nullptr);
  if (!modes) return nullptr;
  IProjectManager* plan = modes->CurrentProjectmanager();
  program.Play(ClickAt(*dropped.edit), 5);
  KitchenController* kitchen = KitchenController::inst();
  EXPECT_TRUE(kitchen && kitchen->IsEnabled()) << "the kitchen mode";
  if (!kitchen || !kitchen->IsEnabled()) return nullptr;
  EXPECT_FALSE(dropped.set->GetSceneObject().ActiveSelf()) << "the set is hidden while the mode works";
  KitchenMenu* menu = KitchenMenu::inst();
  EXPECT_TRUE(menu && menu->IsOpen());
  if (!menu || !menu->IsOpen()) return nullptr;
  EXPECT_EQ(menu->Items().size(), std::size(demo_factory::kKitchenModules));
  const std::vector<engine::SceneObject*> rows = menu->Items();
  for (engine::SceneObject* row : rows) {
    const std::size_t before = kitchen->ka->MainCO() ? ModulesOf(*kitchen->ka->MainCO()) : 0;
    program.Play(ClickAt(*row), 5);
    EXPECT_TRUE(kitchen->ka->MainCO() && ModulesOf(*kitchen->ka->MainCO()) == before + 1) << "a click places a module";
  }
  program.Frames(5);

  engine::Transform* close = KitchenPanel::inst()->GetTransform().Find("Закрыть");
  EXPECT_NE(close, nullptr);
  if (!close) return nullptr;
  program.Play(ClickAt(close->GetSceneObject()), 3);
  EXPECT_NE(ShownText("Сохранить кухню?"), nullptr);
  engine::SceneObject* yes = ShownText("ДА");
  EXPECT_NE(yes, nullptr);
  if (!yes) return nullptr;
  program.Play(ClickAt(yes->GetTransform().GetParent()->GetSceneObject()), 10);
  EXPECT_EQ(modes->CurrentProjectmanager(), plan) << "back in the room";
  const std::size_t modules = std::size(demo_factory::kKitchenModules);
  EXPECT_TRUE(StepUntil(program, [&] { return KitchenOf(modules) != nullptr; }, 60)) << "the kitchen stands in the room";
  program.Frames(30);
  std::size_t sets = 0;
  for (ComplexObject* co : engine::World::Current().FindObjectsOfType<ComplexObject>())
    sets += co->furnitureController.Exists() && co->furnitureController->furnitureModel &&
            co->furnitureController->furnitureModel->IsKitchen();
  EXPECT_EQ(sets, 1u) << "the kitchen replaced the set";
  return KitchenOf(modules);
}

TEST(KitchenSetPlaceRoad, TheKitchenMadeFromADroppedSetStandsWhereTheSetStood) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  StartSceneFixture program(data.Path());
  Start(program);
  if (HasFatalFailure()) return;
  RoomTestGUI* editor = RoomTestGUI::inst();
  auto* room = dynamic_cast<RoomArea*>(editor->CurrentArea());
  const Vector3 centre = room->GetTransform().TransformPoint(room->GetCornerPosition(RoomArea::Corner::Center));
  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  const Vector3 setAt = dropped.set->GetTransform().GetPosition();
  const float setYaw = dropped.set->GetTransform().GetRotation().EulerAngles().y;

  ComplexObject* placed = MakeTheKitchen(program, dropped);
  ASSERT_NE(placed, nullptr);
  const Vector3 at = placed->GetTransform().GetPosition();
  EXPECT_NEAR(at.x, setAt.x, 0.01f) << "the kitchen's set stands where the dropped set stood";
  EXPECT_NEAR(at.z, setAt.z, 0.01f);
  EXPECT_NEAR(AngleBetween(placed->GetTransform().GetRotation().EulerAngles().y, setYaw), 0, 0.1f) << "turned as it";
  EXPECT_GT(Horizontal(at, centre), 0.5f) << "not at the room's middle";

  // The set's own model part is no nameless piece: in the set, nor a row of the estimate.
  for (RoomObject* member : placed->AllObjects()) {
    const FurnitureController* fc = member->furnitureController.Get();
    if (!fc || !fc->furnitureModel) continue;
    EXPECT_FALSE(fc->furnitureModel->name.empty()) << "a member of a nameless item: " << member->GetSceneObject().GetName();
  }
  for (const FurnitureExportData& row : editor->GetFurnitureExportData(true, false, SortFurnituresType::None))
    EXPECT_FALSE(row.fullName.empty()) << "a nameless row under " << row.parentName;
}

// A set standing off the rooms (beyond a wall, as a drop past the walls leaves it): its kitchen
// stands in the room with the back of its run against the wall the set was nearest to, every
// module facing the room, the run along the wall beside where the set stood.
TEST(KitchenSetPlaceRoad, AKitchenForASetOffTheRoomsStandsAgainstTheWallItWasNearestFacingTheRoom) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  StartSceneFixture program(data.Path());
  Start(program);
  if (HasFatalFailure()) return;
  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  PlanManager* plans = PlanManager::Inst.Get();
  ASSERT_TRUE(plans && plans->planArea && plans->planArea->SelectedFloor());
  PlanArea::PlanFloor& floor = *plans->planArea->SelectedFloor();
  std::shared_ptr<PlanRoom> home;
  for (const auto& r : floor.Rooms())
    if (r && r->IsPointInsideRoom(dropped.set->GetTransform().GetPosition())) home = r;
  ASSERT_NE(home, nullptr) << "the set was let go in a room";
  const engine::Bounds inner = home->InnerBounds();
  ASSERT_GT(inner.size().z, 2.0f);

  // The set pushed beyond the room's wall at +x, beside the wall's middle.
  const float besideZ = inner.center.z + 0.4f;
  const Vector3 off(inner.max().x + 0.45f, dropped.set->GetTransform().GetPosition().y, besideZ);
  dropped.set->GetTransform().SetPosition(off);
  program.Frames(3);
  for (const auto& r : floor.Rooms()) ASSERT_FALSE(r && r->IsPointInsideRoom(off)) << "the set stands off the rooms";

  ComplexObject* placed = MakeTheKitchen(program, dropped);
  ASSERT_NE(placed, nullptr);
  // What the user sees of each module: its model's world box.
  auto shown = [](const RoomObject& member, engine::Bounds& box) {
    const engine::Transform* skin = member.SkinTrs();
    if (!skin) return false;
    const std::vector<engine::Renderer*> renderers = skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) return false;
    box = renderers.front()->GetBounds();
    for (const engine::Renderer* r : renderers) box.Encapsulate(r->GetBounds());
    return true;
  };
  auto modulesOf = [](const ComplexObject& kitchen) {
    std::vector<RoomObject*> out;
    for (RoomObject* member : kitchen.AllObjects())
      if (dynamic_cast<CompositeGarnitureObject*>(member)) out.push_back(member);
    return out;
  };
  // The kitchen is stood against the wall by what its models show, once they are in.
  engine::Bounds run;
  ASSERT_TRUE(StepUntil(program, [&] {
    bool first = true;
    for (RoomObject* member : placed->AllObjects()) {
      engine::Bounds box;
      if (!shown(*member, box)) return false;
      if (first) run = box, first = false;
      run.Encapsulate(box);
    }
    return !first && std::abs(run.max().x - inner.max().x) < 0.01f;
  }, 60)) << "the kitchen's back against the wall: its models reach x " << run.max().x << ", the wall's inner side is at "
          << inner.max().x;
  EXPECT_TRUE(home->IsPointInsideRoom(placed->GetTransform().GetPosition())) << "the kitchen's own place is in the room";
  const std::vector<RoomObject*> modules = modulesOf(*placed);
  EXPECT_EQ(modules.size(), std::size(demo_factory::kKitchenModules));
  for (RoomObject* member : modules) {
    const Vector3 front = member->GetWorldForwardByFacialDirection();
    EXPECT_NEAR(front.x, -1, 1e-3f) << member->GetSceneObject().GetName() << " faces the room, away from the wall";
    EXPECT_NEAR(front.z, 0, 1e-3f);
  }
  for (RoomObject* member : placed->AllObjects()) {
    engine::Bounds box;
    ASSERT_TRUE(shown(*member, box));
    EXPECT_GE(box.min().x, inner.min().x - 0.01f) << member->GetSceneObject().GetName() << " inside the room";
    EXPECT_LE(box.max().x, inner.max().x + 0.01f);
    EXPECT_GE(box.min().z, inner.min().z - 0.01f);
    EXPECT_LE(box.max().z, inner.max().z + 0.01f);
  }
  EXPECT_TRUE(home->IsPointInsideRoom(run.center)) << "the kitchen stands in the room";
  EXPECT_NEAR(run.center.z, besideZ, 0.02f) << "along the wall beside where the set stood";
}

}  // namespace
