// The one-room road of the wall photographer: 2D elevations of the only room's sides.
#include "core/shell/ScreenshotFromWall.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWallMono.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "plan/WallPartMono.h"
#include "views/RoomCamera.h"
#include "views/Screenshot2D.h"

namespace DuduverudIzeriv {

namespace {

// How far in front of a wall the near objects are looked for.
constexpr float kWallViewDistance = 3;

}  // namespace

// Registers two functions with the screenshot manager: one returns the stored pictures, the other
// runs the one-room task. Both hold a handle, so after this component is gone they give an empty
// list or finish without work. Without a screenshot manager nothing is registered.
void ScreenshotFromWall::OnStart() {
  ScreenshotManager* shots = ScreenshotManager::inst();
  if (!shots) return;
  const engine::Handle<ScreenshotFromWall> self(this);
  shots->wallPictures = [self] { return self.Exists() ? self->WallPictures() : std::vector<Bytes>{}; };
  shots->oneRoomWallRoad = [self]() -> engine::Task {
    if (ScreenshotFromWall* photographer = self.Get()) co_await photographer->MakeRoomWallScreenshot();
  };
}

void ScreenshotFromWall::CollectPlanFloors() {
  const PlanManager* plan = PlanManager::Inst.Get();
  const PlanArea* area = plan ? plan->Area() : nullptr;
  if (!area) return;
  // Cleared only once an area is known, so a call without a plan keeps the earlier rooms.
  floors.clear();
  for (const auto& planFloor : area->Floors()) {
    if (!planFloor) continue;
    Floor floor;
    for (const auto& room : planFloor->Rooms()) {
      PlanRoomMono* mono = room ? room->RoomMono() : nullptr;
      // A room without a scene component has nothing to photograph and is left out.
      if (!mono) continue;
      Room shot;
      shot.roomObject = &mono->GetSceneObject();
      // Keyed as the estimate names the room.
      shot.name = room->RoomName().empty() ? "Комната" : room->RoomName();
      // Missing sides are skipped, which closes the gaps in the numbering: for sides A, null, B
      // the pictures get the indices 0 and 1.
      for (WallPartMono* side : mono->WallParts())
        if (side) shot.wallParts.emplace_back(&side->GetSceneObject());
      floor.rooms.push_back(std::move(shot));
    }
    floors.push_back(std::move(floor));
  }
}

engine::Camera* ScreenshotFromWall::RoomCameraOfScene() {
  RoomCamera* rig = RoomCamera::inst();
  return rig ? rig->Cam() : nullptr;
}

// A linear search keeps the pictures in the order in which their names first came; a replacement
// stays in its old place.
void ScreenshotFromWall::AddWallScreenshot(Bytes bytes, const std::string& name) {
  for (auto& [key, png] : wallsScreenshotDictionary)
    if (key == name) {
      png = std::move(bytes);
      return;
    }
  wallsScreenshotDictionary.emplace_back(name, std::move(bytes));
}

std::vector<ScreenshotFromWall::Bytes> ScreenshotFromWall::WallPictures() const {
  std::vector<Bytes> out;
  for (const auto& [key, png] : wallsScreenshotDictionary)
    if (!png.empty()) out.push_back(png);
  return out;
}

engine::Task ScreenshotFromWall::MakeRoomWallScreenshot() {
  const PlanManager* plan = PlanManager::Inst.Get();
  const PlanArea* area = plan ? plan->Area() : nullptr;
  const PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  // The count is checked first because front() below needs a non-empty list.
  if (!floor || floor->RoomsCount() != 1) co_return;
  const auto room = floor->Rooms().front();
  // A missing room or component gives an empty handle, on which MakeRoomWallsScreenshot ends at
  // once.
  engine::Handle<engine::Component> mono(room ? room->RoomMono() : nullptr);
  co_await MakeRoomWallsScreenshot(std::move(mono));
}

engine::Task ScreenshotFromWall::MakeRoomWallsScreenshot(engine::Handle<engine::Component> roomMono) {
  auto* mono = dynamic_cast<PlanRoomMono*>(roomMono.Get());
  if (!mono) co_return;
  std::vector<engine::Handle<WallPartMono>> sides;
  // Handles are copied up front because the sides are visited across several frames, in which some
  // may be destroyed. Unlike in CollectPlanFloors, null sides keep their place: for A, null, B the
  // names end in 0 and 2.
  for (WallPartMono* side : mono->WallParts()) sides.emplace_back(side);
  const engine::Handle<PlanManager> plan = PlanManager::Inst;
  // Both the cut height and the hider's state are read before they are changed, so the end of the
  // run restores what was there; a hider that was already off stays off.
  const float cull = plan.Exists() ? plan->cullCameraHeight : 1.0f;
  if (PlanManager* p = plan.Get()) p->SetCullCameraHeight(1);
  // The wall hider would hide sides between the camera and its target meanwhile.
  const engine::Handle<PlanWallsRaycastDisabler> hider(PlanWallsRaycastDisabler::Instance());
  const bool hiding = hider.Exists() && hider->IsEnabled();
  if (PlanWallsRaycastDisabler* h = hider.Get()) h->SetActiveForce(false);
  // One side at a time: each call hides objects around its wall and brings them back before the
  // next side starts.
  for (std::size_t i = 0; i < sides.size(); ++i) co_await MakeWallScreenshot(sides[i], static_cast<int>(i));
  if (PlanManager* p = plan.Get()) p->SetCullCameraHeight(cull);
  if (PlanWallsRaycastDisabler* h = hider.Get()) h->SetActiveForce(hiding);
}

engine::Task ScreenshotFromWall::MakeWallScreenshot(engine::Handle<WallPartMono> side, int index) {
  WallPartMono* part = side.Get();
  PlanWallMono* wall = part ? part->ParentMono() : nullptr;
  if (!wall) co_return;
  const engine::Handle<ScreenshotFromWall> self(this);
  const engine::Handle<PlanWallMono> wallHandle(wall);
  const engine::Vector3 right = wall->GetTransform().GetRight();
  // The eye stands 3 units from the wall along its right axis: a wall at x = 2 facing +x gives x =
  // 5. The picture is later taken along -right, back towards the wall.
  const engine::Vector3 eye = wall->GetTransform().GetPosition() + right * kWallViewDistance;
  const int kept = wall->ShowOnlyThisWallAndNearObjects(eye, 1);
  wall->LookMetricsOnCamera(&eye);
  // With no near objects the picture is skipped, but control still reaches the restoring steps
  // below, because the call above may already have hidden objects.
  if (kept > 0) {
    // Gives the scene a frame to take up the hidden objects and the turned metrics; the side is
    // checked again afterwards, as it may have gone meanwhile.
    co_await engine::NextFrame();
    Screenshot2D* shots = Screenshot2D::inst();
    if (shots && side.Exists()) {
      const std::string key = "Стена " + std::to_string(index);
      // The picture arrives through this callback, which stores it only if the photographer still
      // exists.
      Screenshot2D::OnShot keep = [self, key](const Bytes& png) {
        if (ScreenshotFromWall* photographer = self.Get()) photographer->AddWallScreenshot(png, key);
      };
      engine::Handle<engine::SceneObject> target(&side->GetSceneObject());
      co_await shots->GetWllScreenshot(std::move(keep), std::move(target), -right);
    }
  }
  // Needs no wall instance, so the hidden objects return even if the wall was destroyed during the
  // wait. Only the metrics cleanup depends on the wall still being there.
  PlanWallMono::ObjectsDisabler::EnableDisabledObjects();
  if (PlanWallMono* w = wallHandle.Get())
    if (IWallSchemeMetrics* scheme = w->SchemeMetrics()) scheme->CleanMetrics();
}

}  // namespace DuduverudIzeriv
