#pragma once
// KitchenManager: the room manager of the kitchen mode. It owns the kitchen room (a KitchenArea
// made once and reused at its first size) and the local kitchens store (main key "Kitchens",
// never the cloud) that saved kitchens and their icons go to.
// Lifecycle: the room manager's; the kitchen room is made by CreateRoom / CreateKitchenRoom.
// The room is looked into from above: its ceiling is hidden, and each frame the walls between
// the main camera and the room are not drawn (their colliders stay).

#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "scene/RoomManager.h"
#include "scene/room/KitchenArea.h"

namespace DuduverudIzeriv {

class PlayersPrefsJSONSaver;

class KitchenManager : public RoomManager {
 public:
  engine::Handle<KitchenArea> kitchenArea;

  // The kitchens store (the scene's JsonSaverManager kitchens store).
  static PlayersPrefsJSONSaver& KitchenSaver();

  KitchenArea* Kitchen() const { return kitchenArea.Get(); }
  RoomArea* Room() const override { return kitchenArea.Get(); }
  // Shows the manager; the existing kitchen room, else one of the manager's size.
  void CreateRoom() override;
  // The existing kitchen room unchanged, else one of this size with its walls.
  KitchenArea* CreateKitchenRoom(float height, float length, float width);
  void ClearRoom() override;
  void DeserializeFromJson(const std::string& json) override;
  // The room's JSON and a screenshot of the main camera as its icon, into the kitchens store.
  bool SaveCurrentRoomToPlayersPrefs(const std::string& roomName, bool takeScreenshot, bool isAutoSave, int scrWidth,
                                     int scrHeight);
  void LoadRoomFromPlayersPrefs(const std::string& roomName) override;
  // The walls and plinths drawn but those whose outer side faces the point (world space).
  void CullWallsFacing(const engine::Vector3& eye);

 protected:
  void OnLateUpdate() override;
  std::shared_ptr<Serialization::RoomAreaData> ReadRecord(const std::string& json) override;
};

}  // namespace DuduverudIzeriv
