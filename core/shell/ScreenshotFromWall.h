#pragma once
// ScreenshotFromWall: the wall photographer. For every room of every floor it turns the room
// camera to each wall part, shows only that wall, and stores a 256 by 256 picture under
// "<room name>_<wall index>" in the wall screenshot store. The plan fills `floors` as it builds
// its rooms. The one-room road draws every side of the selected floor's only room as a 2D
// elevation with the wall's chains and keeps the pictures as "Стена <n>" for the estimate.
// Both roads lift the plan's wall cut and switch the wall hider off while they run.
// Lifecycle: OnStart hands the one-room road and its pictures to the estimate's picture set;
// the tasks run on the caller.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/ScreenshotFromWallManager.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "views/Screenshot.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {

class PlanRoom;
class WallPartMono;

class ScreenshotFromWall : public engine::Component {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // The one-room road's pictures by "Стена " and the side's number, in their order.
  std::vector<std::pair<std::string, Bytes>> wallsScreenshotDictionary;

  // The one-room road: only when the selected floor holds exactly one room.
  engine::Task MakeRoomWallScreenshot();
  // Every side of the room in 2D; the wall cut is lifted meanwhile and put back.
  engine::Task MakeRoomWallsScreenshot(engine::Handle<engine::Component> roomMono);
  // One side with the objects near its wall, stored as "Стена <index>"; a side without a wall or
  // without objects near it gets no picture.
  engine::Task MakeWallScreenshot(engine::Handle<WallPartMono> side, int index);
  // Replaces an earlier picture of the name.
  void AddWallScreenshot(Bytes bytes, const std::string& name);
  std::vector<Bytes> WallPictures() const;

  static constexpr int kPictureSize = 256;
  static constexpr float kWait = 0.1f;

  struct Room {
    engine::Handle<engine::SceneObject> roomObject;
    std::vector<engine::Handle<engine::SceneObject>> wallParts;  // in the room's wall order
    std::string name = {};  // the key of its pictures; the room object's name when empty
  };
  struct Floor {
    std::vector<Room> rooms;
  };

  std::vector<Floor> floors;
  engine::Handle<engine::Camera> roomCamera;  // the room camera rig's camera when not set

  // `floors` from the plan's floors and rooms as they stand; unchanged without a plan.
  void CollectPlanFloors();
  float viewDistance = 3;  // how far in front of a wall part the camera stands

  // Frame-driven: photographs every wall part; puts the camera back at the end.
  engine::Task GetScreenshotFramWall() {
    wallsScreenshotDictionary.clear();
    if (!roomCamera.Exists()) roomCamera = RoomCameraOfScene();
    engine::Camera* camera = roomCamera.Get();
    if (!camera) {
      engine::Log::Error("ScreenshotFromWall: no room camera");
      co_return;
    }
    const engine::Handle<engine::Camera> cameraHandle = camera;
    const engine::Vector3 startPosition = camera->GetTransform().GetPosition();
    const engine::Quaternion startRotation = camera->GetTransform().GetRotation();
    const std::vector<Floor> plan = floors;
    // The wall cut lifted and the wall hider off for the run.
    const engine::Handle<PlanManager> planManager = PlanManager::Inst;
    const float cull = planManager.Exists() ? planManager->cullCameraHeight : 1.0f;
    if (PlanManager* p = planManager.Get()) p->SetCullCameraHeight(1);
    const engine::Handle<PlanWallsRaycastDisabler> hider(PlanWallsRaycastDisabler::Instance());
    const bool hiding = hider.Exists() && hider->IsEnabled();
    if (PlanWallsRaycastDisabler* h = hider.Get()) h->SetActiveForce(false);
    for (const Floor& floor : plan) {
      for (const Room& room : floor.rooms) {
        if (!room.roomObject.Exists()) continue;
        if (ScreenshotManager* shots = ScreenshotManager::inst()) co_await shots->GetScreenshotOfOneRoom2D(room.roomObject);
        for (std::size_t index = 0; index < room.wallParts.size(); ++index) {
          if (!cameraHandle.Exists() || !room.roomObject.Exists()) break;
          engine::SceneObject* wall = room.wallParts[index].Get();
          if (!wall) continue;
          const std::string key = (room.name.empty() ? room.roomObject.Get()->GetName() : room.name) + "_" + std::to_string(index);
          const engine::Vector3 right = wall->GetTransform().GetRight();
          cameraHandle.Get()->GetTransform().SetPositionAndRotation(wall->GetTransform().GetPosition() + right * viewDistance,
                                                                    engine::Quaternion::LookRotation(-right));
          const std::vector<engine::Handle<engine::SceneObject>> hidden = HideOtherWalls(room, index);
          co_await engine::WaitForSeconds(kWait);
          if (engine::Camera* live = cameraHandle.Get()) {
            std::vector<std::uint8_t> png = Screenshot::GetScreenshot(*live, kPictureSize, kPictureSize);
            ScreenshotFromWallManager* store = ScreenshotFromWallManager::inst();
            if (png.empty())
              engine::Log::Error("ScreenshotFromWall: no picture of " + key);
            else if (store)
              store->AddScreenshot(key, std::move(png));
          }
          co_await engine::WaitForSeconds(kWait);
          for (const auto& other : hidden) {
            if (engine::SceneObject* object = other.Get()) object->SetActive(true);
          }
        }
      }
    }
    if (engine::Camera* live = cameraHandle.Get()) live->GetTransform().SetPositionAndRotation(startPosition, startRotation);
    if (PlanManager* p = planManager.Get()) p->SetCullCameraHeight(cull);
    if (PlanWallsRaycastDisabler* h = hider.Get()) h->SetActiveForce(hiding);
  }

 protected:
  void OnStart() override;

 private:
  static engine::Camera* RoomCameraOfScene();
  // Deactivates the room's other active wall parts and returns them.
  static std::vector<engine::Handle<engine::SceneObject>> HideOtherWalls(const Room& room, std::size_t shown) {
    std::vector<engine::Handle<engine::SceneObject>> hidden;
    for (std::size_t i = 0; i < room.wallParts.size(); ++i) {
      engine::SceneObject* other = room.wallParts[i].Get();
      if (i == shown || !other || !other->ActiveSelf()) continue;
      other->SetActive(false);
      hidden.emplace_back(other);
    }
    return hidden;
  }
};

}  // namespace DuduverudIzeriv
