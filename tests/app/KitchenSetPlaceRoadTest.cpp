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

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/FurnitureExportData.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/IKitchenEditorHost.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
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
#include "engine/ui/InputField.h"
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
#include "tests/app/KitchenRoadSupport.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/panels/TransformPanel.h"
#include "ui/panels/TransformParamsValues.h"
#include "ui/toolkit/SizeValueInput.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_kitchen_set_place_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using namespace testing_support;
using namespace kitchen_road;
using engine::Vector2;
using engine::Vector3;

class KitchenSetPlaceRoad : public KitchenRoadTest {};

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

TEST_F(KitchenSetPlaceRoad, TheKitchenMadeFromADroppedSetStandsWhereTheSetStood) {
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
TEST_F(KitchenSetPlaceRoad, AKitchenForASetOffTheRoomsStandsAgainstTheWallItWasNearestFacingTheRoom) {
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

// A floor point of the kitchen room in view of the main camera, off the interface, with its screen
// point; false when none of the points tried is.
bool KitchenFloorInView(const KitchenArea& area, const Vector3& offset, Vector3& world, Vector2& point) {
  const Vector3 centre = area.GetTransform().TransformPoint(area.GetCornerPosition(RoomArea::Corner::Center));
  const float floor = area.GetTransform().TransformPoint(area.GetCornerPosition(RoomArea::Corner::BackLeft)).y;
  world = Vector3(centre.x, floor, centre.z) + offset;
  const engine::Camera* camera = engine::Camera::GetMain();
  const Vector3 s = camera->WorldToScreenPoint(world);
  if (s.z <= 0 || s.x < 420 || s.x > 1500 || s.y < 150 || s.y > 950) return false;
  point = {s.x, s.y};
  if (!engine::ui::EventSystem::RaycastAll(point).empty()) return false;
  engine::RaycastHit hit;
  return engine::Physics::Raycast(camera->ScreenPointToRay({s.x, s.y, 0}), hit) && hit.GetCollider() &&
         hit.GetCollider()->GetSceneObject().CompareTag(RoomManager::FloorTag);
}

// The gap between two modules' carcasses (their boxes) along the first one's right.
float CarcassGap(const RoomObject& a, const RoomObject& b) {
  const Vector3 side = Vector3::Normalize(a.GetTransform().GetRight());
  const float along = std::abs(Vector3::Dot(b.WPos() - a.WPos(), side));
  return along - (a.Size().x + b.Size().x) / 2;
}

// The kitchen mode opened from the dropped set's «Edit».
KitchenController* OpenTheKitchenMode(StartSceneFixture& program, const DroppedSet& dropped) {
  program.Play(ClickAt(*dropped.edit), 5);
  KitchenController* kitchen = KitchenController::inst();
  EXPECT_TRUE(kitchen && kitchen->IsEnabled() && kitchen->ka.Exists() && kitchen->ka->MainCO()) << "the kitchen mode";
  EXPECT_TRUE(KitchenMenu::inst() && KitchenMenu::inst()->IsOpen());
  return kitchen && kitchen->IsEnabled() && kitchen->ka.Exists() && kitchen->ka->MainCO() && KitchenMenu::inst() &&
                 KitchenMenu::inst()->IsOpen()
             ? kitchen
             : nullptr;
}

// A module chosen in the kitchen menu follows the pointer over the kitchen room and stays where
// a press lets it go; the next ones chosen stand beside the last one, carcass against carcass.
TEST_F(KitchenSetPlaceRoad, AChosenModuleFollowsThePointerUntilAPressLetsItGoAndTheNextOnesStandFlush) {
  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  KitchenController* kitchen = OpenTheKitchenMode(program, dropped);
  ASSERT_NE(kitchen, nullptr);
  const std::vector<engine::SceneObject*> rows = KitchenMenu::inst()->Items();
  ASSERT_GE(rows.size(), 3u);
  const KitchenArea& area = *kitchen->ka;
  const float floor = area.GetTransform().TransformPoint(area.GetCornerPosition(RoomArea::Corner::BackLeft)).y;
  // The mode's camera looks at the middle of the kitchen room's floor.
  IKitchenEditorHost* host = Provider<IKitchenEditorHost>::Get();
  ASSERT_NE(host, nullptr);
  const Vector3 middle = area.GetTransform().TransformPoint(area.GetCornerPosition(RoomArea::Corner::Center));
  host->SetCameraTarget(Vector3(middle.x, floor, middle.z));
  program.Frames(40);
  // Seen from inside the room, under its ceiling.
  {
    engine::Transform& eye = engine::Camera::GetMain()->GetTransform();
    const Vector3 target(middle.x, floor, middle.z + 0.3f);
    eye.SetPosition(Vector3(middle.x, floor + 2.1f, middle.z - 1.6f));
    eye.SetRotation(engine::Quaternion::LookRotation(target - eye.GetPosition(), Vector3::Up()));
    program.Frames(3);
  }

  // Chosen: it is in hand while the pointer is still over the menu.
  program.Play(ClickAt(*rows[0]), 5);
  RoomObject* first = kitchen->CurrentRoomObject.Get();
  ASSERT_NE(dynamic_cast<CompositeGarnitureObject*>(first), nullptr);
  EXPECT_EQ(kitchen->CarriedModule(), first) << "the chosen module follows the pointer";

  // Over the kitchen room's floor it stands under the pointer, on the floor.
  Vector3 at, other;
  Vector2 point, otherPoint;
  bool found = false, foundOther = false;
  const Vector3 roomSize = area.Bounds().size();
  for (float dz = -roomSize.z / 2 + 0.4f; dz < roomSize.z / 2 - 0.4f && !foundOther; dz += 0.2f)
    for (float dx = -roomSize.x / 2 + 0.4f; dx < roomSize.x / 2 - 0.4f && !foundOther; dx += 0.2f) {
      Vector3 w;
      Vector2 p;
      if (!KitchenFloorInView(area, Vector3(dx, 0, dz), w, p)) continue;
      if (!found) {
        at = w, point = p, found = true;
      } else if (Horizontal(w, at) > 0.9f) {
        other = w, otherPoint = p, foundOther = true;
      }
    }
  ASSERT_TRUE(found && foundOther) << "two points of the kitchen room's floor in view";
  program.Play(Move(point) + "wait 1\n" + Move(point + Vector2(2, 0)) + "wait 1\n", 2);
  auto under = [](const RoomObject& ro, const Vector3& p) {
    const Vector3 mn = ro.WorldBoundsMin(), mx = ro.WorldBoundMax();
    return p.x > mn.x - 0.02f && p.x < mx.x + 0.02f && p.z > mn.z - 0.02f && p.z < mx.z + 0.02f;
  };
  EXPECT_TRUE(under(*first, at)) << "under the pointer: the module's box from (" << first->WorldBoundsMin().x << ", "
                                 << first->WorldBoundsMin().z << ") to (" << first->WorldBoundMax().x << ", "
                                 << first->WorldBoundMax().z << "), the floor point (" << at.x << ", " << at.z << ")";
  EXPECT_NEAR(first->WorldBoundsMin().y, floor, 2e-3f) << "on the kitchen room's floor";

  // A press there lets it go: the pointer moving on leaves it where it is.
  program.Play(ClickAt(point), 3);
  EXPECT_EQ(kitchen->CarriedModule(), nullptr) << "let go";
  const Vector3 letGo = first->GetTransform().GetPosition();
  EXPECT_TRUE(under(*first, at)) << "where it was let go";
  program.Play(Move(otherPoint) + "wait 1\n" + Move(otherPoint + Vector2(3, 3)) + "wait 1\n", 3);
  EXPECT_LT((first->GetTransform().GetPosition() - letGo).Magnitude(), 1e-4f) << "it stays where it was let go";
  EXPECT_TRUE(kitchen->ka->MainCO()->ContainsRoomObject(first)) << "a member of the set";

  // The next two, chosen one after the other, stand beside the last one, carcasses flush.
  program.Play(ClickAt(*rows[1]), 5);
  RoomObject* second = kitchen->CurrentRoomObject.Get();
  ASSERT_TRUE(second && second != first);
  program.Play(ClickAt(*rows[2]), 5);
  RoomObject* third = kitchen->CurrentRoomObject.Get();
  ASSERT_TRUE(third && third != second);
  EXPECT_EQ(kitchen->CarriedModule(), third) << "the last one chosen is in hand";
  for (auto [a, b] : {std::pair<RoomObject*, RoomObject*>{first, second}, {second, third}}) {
    SCOPED_TRACE(b->GetSceneObject().GetName());
    const float gap = CarcassGap(*a, *b);
    EXPECT_GE(gap, -1e-5f) << "not into the one before it";
    EXPECT_LT(gap, 2e-4f) << "carcass against carcass";
    EXPECT_NEAR(b->WorldBoundsMin().y, a->WorldBoundsMin().y, 1e-3f);
  }
}

// The first module chosen stands on the set's own model (its plinth), at its left end, on the
// floor: the run grows along the plinth, not beside it in the middle of the room.
TEST_F(KitchenSetPlaceRoad, TheFirstChosenModuleStandsOnTheSetsOwnModelAtItsLeftEnd) {
  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  KitchenController* kitchen = OpenTheKitchenMode(program, dropped);
  ASSERT_NE(kitchen, nullptr);
  const KitchenArea& area = *kitchen->ka;
  engine::Bounds model;
  auto modelIn = [&area, &model] {
    bool any = false;
    for (const auto& h : area.MainCO()->skinObjects)
      if (const RoomObject* part = h.Get())
        for (const engine::Renderer* r : part->GetSceneObject().GetComponentsInChildren<engine::Renderer>(false)) {
          if (!any) model = r->GetBounds(), any = true;
          model.Encapsulate(r->GetBounds());
        }
    return any;
  };
  ASSERT_TRUE(StepFramesUntil(program, modelIn, 20)) << "the set's own model comes";
  const std::vector<engine::SceneObject*> rows = KitchenMenu::inst()->Items();
  ASSERT_FALSE(rows.empty());
  program.Play(ClickAt(*rows[0]), 5);
  RoomObject* first = kitchen->CurrentRoomObject.Get();
  ASSERT_NE(dynamic_cast<CompositeGarnitureObject*>(first), nullptr);
  const float floor = area.GetTransform().TransformPoint(area.GetCornerPosition(RoomArea::Corner::BackLeft)).y;
  EXPECT_NEAR(first->WorldBoundsMin().x, model.min().x, 0.01f) << "at the model's left end";
  EXPECT_NEAR(first->WorldBoundsCenter().z, model.center.z, 0.01f) << "along the model";
  EXPECT_NEAR(first->WorldBoundsMin().y, floor, 0.01f) << "on the floor";
}

// An element without a size takes its model's size; one with neither a size nor a model makes no
// module.
TEST_F(KitchenSetPlaceRoad, AnElementWithoutASizeTakesItsModelsSizeAndOneWithoutAModelMakesNone) {
  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  KitchenController* kitchen = OpenTheKitchenMode(program, dropped);
  ASSERT_NE(kitchen, nullptr);
  const auto elements = FurnitureData::inst()->GetElements(const_cast<Furniture*>(kitchen->furniture));
  ASSERT_TRUE(elements && !elements->empty());
  const FurnitureElement& module = *elements->front();
  ASSERT_FALSE(module.GetUrl().empty()) << "the demo's modules have models";

  static FurnitureElement unsized;
  unsized = module;
  unsized.size = Size();
  RoomObject* ro = kitchen->CreateObject(&unsized);
  ASSERT_NE(ro, nullptr);
  ASSERT_TRUE(StepUntil(program, [&] { return ro->SkinTrs() && ro->Size().x > 0; }, 60)) << "its model has come";
  program.Frames(3);
  const Vector3 size = ro->Size();
  const engine::Bounds seen = [&] {
    const std::vector<engine::Renderer*> renderers = ro->SkinTrs()->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true);
    engine::Bounds b = renderers.empty() ? engine::Bounds() : renderers.front()->GetBounds();
    for (const engine::Renderer* r : renderers) b.Encapsulate(r->GetBounds());
    return b;
  }();
  EXPECT_GT(size.x, 0.1f);
  EXPECT_GT(size.y, 0.1f);
  EXPECT_GT(size.z, 0.1f);
  EXPECT_NEAR(size.y, seen.size().y, 0.02f) << "the module's box is its model's";
  const FurnitureController* fc = ro->furnitureController.Get();
  ASSERT_NE(fc, nullptr);
  EXPECT_GT(fc->currentSize.width, 0.1f) << "its size record too";
  EXPECT_GT(fc->currentSize.height, 0.1f);
  EXPECT_GT(fc->currentSize.length, 0.1f);

  // Without a size, and its model not in the pack: the module waiting for it goes again.
  static FurnitureElement nothing;
  nothing = module;
  nothing.name = "Без размера и модели";
  nothing.linkModelName.clear();
  nothing.size = Size();
  const std::size_t members = kitchen->ka->MainCO()->AllObjects().size();
  const engine::Handle<RoomObject> waiting(kitchen->CreateObject(&nothing));
  EXPECT_TRUE(StepUntil(program, [&] { return !waiting.Exists(); }, 60)) << "no zero-size module is left";
  program.Frames(2);
  EXPECT_EQ(kitchen->ka->MainCO()->AllObjects().size(), members);
  EXPECT_EQ(kitchen->CarriedModule(), nullptr);
}

// The kitchen placed in the room shows its own sizes in the size tab of the selection's panel.
TEST_F(KitchenSetPlaceRoad, ThePlacedKitchensSizeTabShowsItsSizes) {
  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  ComplexObject* placed = MakeTheKitchen(program, dropped);
  ASSERT_NE(placed, nullptr);
  RoomTestGUI* editor = RoomTestGUI::inst();
  if (editor->CurrentRoomObject.Get() != placed) editor->SelectRoomObject(placed);
  program.Frames(3);
  TransformPanel* panel = engine::World::Current().FindObjectOfType<TransformPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->scaleTab.Exists() && panel->scaleTab->GetSceneObject().ActiveInHierarchy()) << "its size tab";
  program.Play(ClickAt(panel->scaleTab->GetSceneObject()), 3);
  TransformParamsValues* sizes = panel->scale.Get();
  ASSERT_TRUE(sizes && sizes->GetSceneObject().ActiveInHierarchy()) << "the size tab is open";
  const Vector3 expected(placed->WidthFD(), placed->HeightFD(), placed->DepthFD());
  for (int axis = 0; axis < 3; ++axis) {
    SizeValueInput* field = (axis == 0 ? sizes->xInput : axis == 1 ? sizes->yInput : sizes->zInput).Get();
    ASSERT_NE(field, nullptr);
    std::string shown;
    if (field->input.Exists() && field->input->GetSceneObject().ActiveInHierarchy()) shown = field->input->GetText();
    else if (field->fixedSizeText.Exists()) shown = field->fixedSizeText->GetText();
    std::replace(shown.begin(), shown.end(), ',', '.');
    SCOPED_TRACE("axis " + std::to_string(axis) + " shows \"" + shown + "\"");
    const float value = shown.empty() ? 0 : std::strtof(shown.c_str(), nullptr);
    const float metres = value / 1000;  // the panel shows millimetres
    EXPECT_GT(metres, 0.3f) << "a size, not 0";
    EXPECT_NEAR(metres, expected[axis], 0.01f);
  }
}

}  // namespace

}  // namespace app_kitchen_set_place_road_test_file
