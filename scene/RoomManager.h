#pragma once
// RoomManager: the room (or, as PlanManager, the plan) of the open project and how it is loaded.

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace DuduverudIzeriv {

class RoomManager : public BoxAreaManager {
 public:
  std::string roomName;  // empty when the project has no name
  // Allowed sizes (minimum, maximum metres).
  engine::Vector2 roomHeightRestriction;
  engine::Vector2 roomWidthRestriction;
  engine::Vector2 roomLengthRestriction;
  engine::Handle<engine::Transform> cameraPosition;  // where the camera starts
  // Raised when a project's objects start loading: (number of objects, initialize).
  engine::Event<int, bool> onStartLoadingObjects;

  // The project store of rooms (main key "Rooms").
  static PlayersPrefsJSONSaver& RoomSaver() {
    static PlayersPrefsJSONSaver saver("Rooms", true);
    return saver;
  }

  // Builds the room from the manager's current settings.
  virtual void CreateRoom() {}
  // Hides the room's scene objects.
  virtual void HideRoom() {}
  // Resize the room to `val` metres.
  virtual void ChangeHeight(float val) { height = val; }
  virtual void ChangeWidth(float val) { width = val; }
  virtual void ChangeLenght(float val) { length = val; }
  // Opens a stored project; the launch flow passes a shared project's token as the name.
  virtual void LoadRoomFromPlayersPrefs(const std::string& name) { (void)name; }
  // Opens the project behind a shared link, a panorama id or a render id; each value is an
  // opaque id that the cloud client must escape before it goes into a request.
  virtual void LoadRoomFromPlayersPrefsByLink(const std::string& link) { (void)link; }
  virtual void LoadRoomByPanoramaId(const std::string& id) { (void)id; }
  virtual void LoadRoomByRenderId(const std::string& id) { (void)id; }
};

}  // namespace DuduverudIzeriv
