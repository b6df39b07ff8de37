#pragma once
// PlanManager: the floor plan of the open project and its room manager; 2D or 3D view. It is the
// snapshot undo's entity fabric. Lifecycle: OnCreate hands the undo the finder of the first plan
// manager of the world.

#include <string>

#include "engine/core/Event.h"
#include "core/base/Provider.h"
#include "core/undo/UndoManager.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "plan/PlanViewMode.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "scene/RoomManager.h"

namespace DuduverudIzeriv {

class PlanManager : public RoomManager, public IEntityFabric {
 public:
  engine::Handle<engine::Component> planArea;  // empty while no plan exists
  int currentTemplate = 0;                      // the plan template number

  // The project store of plans (main key "Plans"), created on first use.
  static PlayersPrefsJSONSaver& PlanSaver() {
    static PlayersPrefsJSONSaver saver("Plans", true);
    return saver;
  }

  // Saves the open plan under `roomName` into the plans store, with an icon when `takeScreenshot`.
  virtual void SaveCurrentRoomToPlayersPrefs(const std::string& roomName, bool takeScreenshot, bool isAutoSave,
                                             int scrWidth, int scrHeight) {
    SaveJSONtoPlayersPrefs(SerializeToJson(false), PlanSaver(), roomName, takeScreenshot, isAutoSave, scrWidth,
                           scrHeight, false);
  }
  // Removes the plan's floors, walls and objects.
  void ClearRoom() override {}
  // The plan builds its own area, walls, floors and ceilings; the room's four walls never exist.
  void CreateRoom() override {}
  void HideRoom() override {}
  void CreateWalls(const engine::Bounds& rb, float wallsWidth) override {
    (void)rb;
    (void)wallsWidth;
  }
  void UpdateWalls(const engine::Bounds& rb, float wallsWidth) override {
    (void)rb;
    (void)wallsWidth;
  }
  // Raised when the plan switches between its 2D and 3D views.
  engine::Event<PlanViewMode> onSwitchViewMode;

  virtual void Set2dMode() { SwitchViewMode(true); }
  virtual void Set3dMode() { SwitchViewMode(false); }
  bool Is2dMode() const { return is2dMode_; }
  // Sets the template number and builds a new plan from it.
  virtual void SetRoomTemplateAndCreateRoom(int templateNumber) {
    currentTemplate = templateNumber;
    CreateRoom();
  }
  virtual void UpdateWallsAO(bool enableAO) { wallsAO_ = enableAO; }
  bool WallsAO() const { return wallsAO_; }

  /* IEntityFabric */
  engine::Object* EntityFabric() const override { return planArea.Get(); }

 protected:
  void OnCreate() override {
    RoomManager::OnCreate();
    Provider<IEntityFabric>::Set([]() -> IEntityFabric* {
      engine::World* world = engine::World::CurrentOrNull();
      return world ? world->FindObjectOfType<PlanManager>(true) : nullptr;
    });
  }

 private:
  void SwitchViewMode(bool to2d) {
    if (is2dMode_ == to2d) return;
    is2dMode_ = to2d;
    onSwitchViewMode.Invoke(to2d ? PlanViewMode::_2D : PlanViewMode::_3D);
  }
  bool is2dMode_ = false;
  bool wallsAO_ = false;
};

}  // namespace DuduverudIzeriv
