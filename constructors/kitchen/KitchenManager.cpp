#include "constructors/kitchen/KitchenManager.h"

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "scene/store/JsonSaverManager.h"

namespace DuduverudIzeriv {

PlayersPrefsJSONSaver& KitchenManager::KitchenSaver() { return JsonSaverManager::KitchenSaver(); }

void KitchenManager::CreateRoom() {
  GetSceneObject().SetActive(true);
  if (kitchenArea.Exists()) return;
  CreateKitchenRoom(height, length, width);
}

KitchenArea* KitchenManager::CreateKitchenRoom(float roomHeight, float roomLength, float roomWidth) {
  GetSceneObject().SetActive(true);
  if (KitchenArea* existing = kitchenArea.Get()) return existing;
  KitchenArea* area = GetSceneObject().AddComponent<KitchenArea>();
  area->Init(roomHeight, roomLength, roomWidth, &GetTransform(), true, wallWidth);
  kitchenArea = area;
  room = area;
  CreateWalls(area->Bounds(), wallWidth);
  return area;
}

void KitchenManager::ClearRoom() {
  RoomManager::ClearRoom();
  kitchenArea.Reset();
}

std::shared_ptr<Serialization::RoomAreaData> KitchenManager::ReadRecord(const std::string& json) {
  return std::make_shared<Serialization::KitchenAreaData>(engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(json));
}

void KitchenManager::DeserializeFromJson(const std::string& json) { RoomManager::DeserializeFromJson(json); }

bool KitchenManager::SaveCurrentRoomToPlayersPrefs(const std::string& roomName, bool takeScreenshot, bool isAutoSave,
                                                   int scrWidth, int scrHeight) {
  return SaveToPlayersPrefs(KitchenSaver(), roomName, takeScreenshot, isAutoSave, scrWidth, scrHeight, false);
}

void KitchenManager::LoadRoomFromPlayersPrefs(const std::string& roomName) {
  const std::string json = KitchenSaver().GetDataJSON(roomName);
  if (!json.empty()) DeserializeFromJson(json);
}

}  // namespace DuduverudIzeriv
