// The kitchen mode's view in the program itself (its start scene, headless, scripted input, the
// demo factory's kitchen set): opened from the dropped set's «Edit», the mode's camera looks at
// the run in the middle of the view once its models are in, the kitchen room's floor and far
// walls are seen around it (the ceiling and the walls between the camera and the room are not
// drawn); a kitchen made for a set that stands turned stands turned with every part of it, the
// set's own model part too.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/app/ProjectManager.h"
#include "editor/RoomTestGUI.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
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
#include "engine/math/Matrix4x4.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanSchemeData.h"
#include "plan/WallPartMono.h"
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
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_kitchen_view_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using namespace testing_support;
using namespace kitchen_road;
using engine::Vector2;
using engine::Vector3;

class KitchenViewRoad : public KitchenRoadTest {};

// What the user sees of a member: its model's drawn world box; false before its model is in.
bool Seen(const RoomObject& member, engine::Bounds& box) {
  const engine::Transform* skin = member.SkinTrs();
  if (!skin) return false;
  bool any = false;
  for (const engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>(false)) {
    if (!r->IsEnabled()) continue;
    if (!any) box = r->GetBounds(), any = true;
    box.Encapsulate(r->GetBounds());
  }
  return any;
}

// The whole set as seen, once every member's model is in.
bool SeenSet(const ComplexObject& set, engine::Bounds& box) {
  bool first = true;
  for (const RoomObject* member : set.AllObjects()) {
    engine::Bounds b;
    if (!Seen(*member, b)) return false;
    if (first) box = b, first = false;
    box.Encapsulate(b);
  }
  return !first;
}

// «Edit»: the kitchen mode; a click on each row of its menu places a run of the set's modules.
KitchenController* OpenTheKitchenMode(StartSceneFixture& program, const DroppedSet& dropped) {
  program.Play(ClickAt(*dropped.edit), 5);
  KitchenController* kitchen = KitchenController::inst();
  EXPECT_TRUE(kitchen && kitchen->IsEnabled()) << "the kitchen mode";
  if (!kitchen || !kitchen->IsEnabled() || !kitchen->ka.Exists()) return nullptr;
  KitchenMenu* menu = KitchenMenu::inst();
  EXPECT_TRUE(menu && menu->IsOpen());
  if (!menu || !menu->IsOpen()) return nullptr;
  for (engine::SceneObject* row : menu->Items()) {
    const std::size_t before = kitchen->ka->MainCO() ? ModulesOf(*kitchen->ka->MainCO()) : 0;
    program.Play(ClickAt(*row), 5);
    EXPECT_TRUE(kitchen->ka->MainCO() && ModulesOf(*kitchen->ka->MainCO()) == before + 1) << "a click places a module";
  }
  return kitchen;
}

// «Закрыть» and the saver's "ДА": back in the mode the user came from, the kitchen placed there.
void CloseWithYes(StartSceneFixture& program) {
  engine::Transform* close = KitchenPanel::inst()->GetTransform().Find("Закрыть");
  ASSERT_NE(close, nullptr);
  program.Play(ClickAt(close->GetSceneObject()), 3);
  engine::SceneObject* yes = ShownText("ДА");
  ASSERT_NE(yes, nullptr);
  program.Play(ClickAt(yes->GetTransform().GetParent()->GetSceneObject()), 10);
}

// The kitchen room's slab or wall the screen point's ray meets first, none when it meets none.
const engine::SceneObject* RoomSurfaceAt(const KitchenManager& manager, const Vector2& point) {
  engine::RaycastHit hit;
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({point.x, point.y, 0}), hit) || !hit.GetCollider()) return nullptr;
  const engine::SceneObject* go = &hit.GetCollider()->GetSceneObject();
  if (go == manager.floor.Get()) return go;
  for (const engine::SceneObject* wall : manager.WallObjects())
    if (go == wall) return go;
  return nullptr;
}

TEST_F(KitchenViewRoad, TheRunStandsInTheMiddleOfTheViewInItsRoom) {
  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  KitchenController* kitchen = OpenTheKitchenMode(program, dropped);
  ASSERT_NE(kitchen, nullptr);
  KitchenManager* manager = kitchen->kitchen.Get();
  ASSERT_NE(manager, nullptr);
  const engine::Camera* camera = engine::Camera::GetMain();
  ASSERT_NE(camera, nullptr);

  // Once every model is in, the camera settles on the run: its seen middle at the view's middle.
  const float w = static_cast<float>(engine::Camera::GetScreenWidth());
  const float h = static_cast<float>(engine::Camera::GetScreenHeight());
  engine::Bounds run;
  Vector3 onScreen;
  ASSERT_TRUE(StepUntil(program, [&] {
    if (!kitchen->ka->MainCO() || !SeenSet(*kitchen->ka->MainCO(), run)) return false;
    onScreen = camera->WorldToScreenPoint(run.center);
    return onScreen.z > 0 && std::abs(onScreen.x - w / 2) < 0.08f * w && std::abs(onScreen.y - h / 2) < 0.08f * h;
  }, 60)) << "the run's middle " << onScreen.x << ", " << onScreen.y << " on a screen of " << w << " × " << h;
  program.Frames(30);
  onScreen = camera->WorldToScreenPoint(run.center);
  EXPECT_NEAR(onScreen.x, w / 2, 0.08f * w) << "it stays there";
  EXPECT_NEAR(onScreen.y, h / 2, 0.08f * h);
  // The whole run is in view.
  for (float x : {run.min().x, run.max().x})
    for (float y : {run.min().y, run.max().y})
      for (float z : {run.min().z, run.max().z}) {
        const Vector3 corner = camera->WorldToScreenPoint(Vector3(x, y, z));
        EXPECT_GT(corner.z, 0);
        EXPECT_GT(corner.x, 0);
        EXPECT_LT(corner.x, w);
        EXPECT_GT(corner.y, 0);
        EXPECT_LT(corner.y, h);
      }

  // The ceiling is hidden; a wall is drawn exactly when the camera is on the room's side of it.
  ASSERT_NE(manager->roof.Get(), nullptr);
  EXPECT_FALSE(manager->roof->ActiveInHierarchy()) << "the kitchen room's ceiling is hidden";
  const Vector3 eye = camera->GetTransform().GetPosition();
  const engine::Bounds inner = kitchen->ka->Bounds();
  int drawnWalls = 0;
  for (engine::SceneObject* wall : manager->WallObjects()) {
    ASSERT_NE(wall, nullptr);
    const engine::Renderer* r = wall->GetComponent<engine::Renderer>();
    ASSERT_NE(r, nullptr);
    const Vector3 local = manager->GetTransform().InverseTransformPoint(eye);
    const Vector3 centre = manager->GetTransform().InverseTransformPoint(wall->GetTransform().GetPosition());
    const Vector3 out = Vector3(centre.x - inner.center.x, 0, centre.z - inner.center.z);
    const bool roomSide = Vector3::Dot(local - centre, out) <= 0;
    EXPECT_EQ(r->IsEnabled(), roomSide) << wall->GetName() << " at " << centre.x << ", " << centre.z;
    drawnWalls += r->IsEnabled();
    EXPECT_NE(r->GetSharedMaterial(), nullptr) << "a wall has its material";
  }
  EXPECT_GE(drawnWalls, 2) << "the far walls stand behind the run";

  // Seen on the screen: the floor around the run and a wall behind it change the picture where
  // the camera's rays meet them; the run's pixels near the view's middle change when it is hidden.
  Vector2 floorAt, wallAt;
  bool floorFound = false, wallFound = false;
  for (int gy = 200; gy <= 880 && !(floorFound && wallFound); gy += 40)
    for (int gx = 420; gx <= 1480 && !(floorFound && wallFound); gx += 40) {
      const Vector2 p(static_cast<float>(gx), static_cast<float>(gy));
      if (!engine::ui::EventSystem::RaycastAll(p).empty()) continue;
      const engine::SceneObject* surface = RoomSurfaceAt(*manager, p);
      if (!surface) continue;
      // Away from the run's picture, so that hiding the surface shows what is behind it.
      const Vector3 c = camera->WorldToScreenPoint(run.center);
      if (std::abs(p.x - c.x) < 250 && std::abs(p.y - c.y) < 200) continue;
      if (surface == manager->floor.Get() && !floorFound) floorAt = p, floorFound = true;
      if (surface != manager->floor.Get() && !wallFound && surface->GetComponent<engine::Renderer>()->IsEnabled())
        wallAt = p, wallFound = true;
    }
  ASSERT_TRUE(floorFound) << "the kitchen room's floor is in view";
  ASSERT_TRUE(wallFound) << "a wall of the kitchen room is in view";
  const engine::Texture2D shown = program.Shot();
  auto hiddenShot = [&](engine::SceneObject* go) {
    engine::Renderer* r = go->GetComponent<engine::Renderer>();
    r->SetEnabled(false);
    program.Frames(1);
    const engine::Texture2D picture = program.Shot();
    r->SetEnabled(true);
    return picture;
  };
  const engine::Texture2D noFloor = hiddenShot(manager->floor.Get());
  const int fx = static_cast<int>(floorAt.x), fy = static_cast<int>(floorAt.y);
  EXPECT_GT(ChangedShare(shown, noFloor, fx - 10, fy - 10, fx + 10, fy + 10, 2), 0.8f) << "the floor is seen";
  engine::SceneObject* wallObject = nullptr;
  for (engine::SceneObject* wall : manager->WallObjects())
    if (RoomSurfaceAt(*manager, wallAt) == wall) wallObject = wall;
  ASSERT_NE(wallObject, nullptr);
  manager->SetEnabled(false);  // the walls stay as they are drawn now while one is hidden
  const engine::Texture2D noWall = hiddenShot(wallObject);
  manager->SetEnabled(true);
  const int wx = static_cast<int>(wallAt.x), wy = static_cast<int>(wallAt.y);
  EXPECT_GT(ChangedShare(shown, noWall, wx - 10, wy - 10, wx + 10, wy + 10, 2), 0.8f) << "the wall is seen";
  // The run near the view's middle: hiding its models changes the middle of the picture.
  std::vector<engine::Renderer*> runRenderers;
  for (RoomObject* member : kitchen->ka->MainCO()->AllObjects())
    if (engine::Transform* skin = member->SkinTrs())
      for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>(false))
        if (r->IsEnabled()) runRenderers.push_back(r);
  for (engine::Renderer* r : runRenderers) r->SetEnabled(false);
  program.Frames(1);
  const engine::Texture2D noRun = program.Shot();
  for (engine::Renderer* r : runRenderers) r->SetEnabled(true);
  const int cx = static_cast<int>(w / 2), cy = static_cast<int>(h / 2);
  EXPECT_GT(ChangedShare(shown, noRun, cx - 60, cy - 40, cx + 60, cy + 40, 4), 0.5f) << "the run is seen at the view's middle";
}

// A set turned a quarter round before its kitchen is made: the kitchen placed in its stead stands
// turned as the set stood, every module and the set's own model part with it.
TEST_F(KitchenViewRoad, AKitchenForATurnedSetStandsTurnedWithItsOwnModelPart) {
  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  dropped.set->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  program.Frames(3);
  const float setYaw = dropped.set->GetTransform().GetRotation().EulerAngles().y;
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  IProjectManager* plan = modes->CurrentProjectmanager();
  KitchenController* kitchen = OpenTheKitchenMode(program, dropped);
  ASSERT_NE(kitchen, nullptr);
  // Each member's turn against the set's, as the kitchen mode made them.
  std::vector<float> madeTurns;
  ASSERT_TRUE(StepUntil(program, [&] {
    engine::Bounds b;
    return kitchen->ka->MainCO() && SeenSet(*kitchen->ka->MainCO(), b);
  }, 60)) << "the models in the kitchen mode";
  for (RoomObject* member : kitchen->ka->MainCO()->AllObjects())
    madeTurns.push_back(member->GetTransform().GetRotation().EulerAngles().y);
  CloseWithYes(program);
  if (HasFatalFailure()) return;
  ASSERT_EQ(modes->CurrentProjectmanager(), plan) << "back in the room";
  const std::size_t modules = std::size(demo_factory::kKitchenModules);
  ComplexObject* placed = nullptr;
  engine::Bounds seenRun;
  ASSERT_TRUE(StepUntil(program, [&] {
    placed = KitchenOf(modules);
    return placed && SeenSet(*placed, seenRun);
  }, 60)) << "the kitchen stands in the room with its models";
  program.Frames(30);
  ASSERT_EQ(placed, KitchenOf(modules));
  EXPECT_NEAR(AngleBetween(placed->GetTransform().GetRotation().EulerAngles().y, setYaw), 0, 0.5f) << "turned as the set";
  const std::vector<RoomObject*> members = placed->AllObjects();
  ASSERT_EQ(members.size(), madeTurns.size());
  ASSERT_FALSE(placed->skinObjects.empty()) << "the set's own model part";
  for (std::size_t i = 0; i < members.size(); ++i)
    EXPECT_NEAR(AngleBetween(members[i]->GetTransform().GetRotation().EulerAngles().y, madeTurns[i] + setYaw), 0, 0.5f)
        << members[i]->GetSceneObject().GetName() << " turned with the kitchen";
  // The set's own model part lies along the run: its long side where the modules stand side by side.
  for (const auto& h : placed->skinObjects) {
    engine::Bounds part;
    ASSERT_TRUE(h.Exists() && Seen(*h, part));
    EXPECT_LT(part.size().x, part.size().z) << "the model part lies along the run (along z), size " << part.size().x
                                            << " × " << part.size().z;
  }
  EXPECT_LT(seenRun.size().x, seenRun.size().z) << "the run goes along z";
}

// The start room with one wall slanted (its far end moved out across the floor): a set pushed
// beyond that wall has its kitchen stood against it, every module's back flush on the wall's
// inner side and none of it through the wall.
TEST_F(KitchenViewRoad, AKitchenAgainstAWallNotSquareToTheAxesStandsFlushOnIt) {
  PlanManager* plans = PlanManager::Inst.Get();
  ASSERT_TRUE(plans && plans->planArea && plans->planArea->SelectedFloor());
  PlanArea::PlanFloor& floor = *plans->planArea->SelectedFloor();
  // The node furthest along +x and +z goes out by a metre along x: the wall at +x slants.
  Serialization::FloorSchemeData scheme = floor.SerializeScheme();
  ASSERT_FALSE(scheme.nodesD.empty());
  Serialization::PlanNodeData* corner = &scheme.nodesD.front();
  for (Serialization::PlanNodeData& n : scheme.nodesD)
    if (n.pos.x + n.pos.y > corner->pos.x + corner->pos.y) corner = &n;
  corner->pos.x += 1.0f;
  floor.DestroyWalls();
  floor.DeserializeScheme(scheme);
  program.Frames(10);
  ASSERT_FALSE(floor.Rooms().empty()) << "the room is there again";

  DroppedSet dropped;
  DropTheSet(program, dropped);
  if (HasFatalFailure()) return;
  std::shared_ptr<PlanRoom> home;
  for (const auto& r : floor.Rooms())
    if (r && r->IsPointInsideRoom(dropped.set->GetTransform().GetPosition())) home = r;
  ASSERT_NE(home, nullptr) << "the set was let go in a room";
  // The slanted wall's inner side, with its normal into the room.
  Vector2 a, b, inward;
  bool slanted = false;
  const float probe = std::max(home->GetWallsWidth(), 0.05f);
  for (WallPartMono* part : home->WallParts()) {
    const Vector3 c1 = part->WorldCorner1(), c2 = part->WorldCorner2();
    const Vector3 run = c2 - c1;
    if (std::abs(run.x) < 0.2f || std::abs(run.z) < 0.2f) continue;
    const Vector3 normal = Vector3::Normalize(Vector3(-run.z, 0, run.x));
    const Vector3 middle = (c1 + c2) * 0.5f;
    const bool ahead = home->IsPointInsideRoom(middle + normal * probe);
    if (ahead == home->IsPointInsideRoom(middle - normal * probe)) continue;
    a = {c1.x, c1.z}, b = {c2.x, c2.z};
    inward = ahead ? Vector2(normal.x, normal.z) : Vector2(-normal.x, -normal.z);
    slanted = true;
  }
  ASSERT_TRUE(slanted) << "the room has a wall not square to the axes";
  // The set pushed beyond the slanted wall, off its middle.
  const Vector2 beyond = (a + b) * 0.5f - inward * 0.45f;
  dropped.set->GetTransform().SetPosition(Vector3(beyond.x, dropped.set->GetTransform().GetPosition().y, beyond.y));
  program.Frames(3);

  KitchenController* kitchen = OpenTheKitchenMode(program, dropped);
  ASSERT_NE(kitchen, nullptr);
  program.Frames(5);
  CloseWithYes(program);
  if (HasFatalFailure()) return;
  const std::size_t modules = std::size(demo_factory::kKitchenModules);
  // Each module's nearest model corner off the wall's inner side (below 0: through the wall).
  auto offsets = [&](const ComplexObject& set, std::vector<float>& nearest) {
    nearest.clear();
    for (RoomObject* member : set.AllObjects()) {
      if (!dynamic_cast<CompositeGarnitureObject*>(member)) continue;
      const engine::Transform* skin = member->SkinTrs();
      if (!skin) return false;
      float n = 1e9f;
      for (const engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true)) {
        engine::Bounds local;
        if (!r->GetLocalBounds(local)) continue;
        const engine::Matrix4x4 m = r->GetLocalToWorldMatrix();
        for (float x : {local.min().x, local.max().x})
          for (float y : {local.min().y, local.max().y})
            for (float z : {local.min().z, local.max().z}) {
              const Vector3 p = m.MultiplyPoint3x4(Vector3(x, y, z));
              n = std::min(n, Vector2::Dot(Vector2(p.x, p.z) - a, inward));
            }
      }
      nearest.push_back(n);
    }
    return nearest.size() == modules;
  };
  std::vector<float> nearest;
  ComplexObject* placed = nullptr;
  ASSERT_TRUE(StepUntil(program, [&] {
    placed = KitchenOf(modules);
    if (!placed || !offsets(*placed, nearest)) return false;
    for (float n : nearest)
      if (std::abs(n) > 0.01f) return false;
    return true;
  }, 60)) << "every module's back flush on the slanted wall; the modules' nearest corners stand off it by "
          << testing::PrintToString(nearest);
  program.Frames(30);
  ASSERT_TRUE(offsets(*placed, nearest));
  for (float n : nearest) EXPECT_NEAR(n, 0, 0.01f) << "flush on the wall, not through it nor off it";
  for (RoomObject* member : placed->AllObjects())
    if (dynamic_cast<CompositeGarnitureObject*>(member)) {
      const Vector3 front = member->GetWorldForwardByFacialDirection();
      EXPECT_NEAR(front.x, inward.x, 1e-2f) << "faces the room, square to the wall";
      EXPECT_NEAR(front.z, inward.y, 1e-2f);
    }
}

}  // namespace

}  // namespace app_kitchen_view_road_test_file
