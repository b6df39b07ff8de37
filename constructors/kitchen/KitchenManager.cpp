/*
 * Builds the kitchen room on demand, keeps the view into it open and moves its records to and from
 * the kitchens store. The first request makes the materials, the area and the walls; later ones
 * return the same room until ClearRoom lets go of it. In the late step of each frame the main
 * camera's position decides which walls are drawn. Saving and loading go through the base manager,
 * with the store and the record type chosen here.
 */
#include "constructors/kitchen/KitchenManager.h"

#include "core/utils/UtilsTextures.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/store/JsonSaverManager.h"

namespace DuduverudIzeriv {

namespace {

// A material of its own for each surface of the kitchen room: its colour edits touch no other room.
void EnsureMaterial(engine::Handle<engine::Material>& material, const engine::Color& colour) {
  // A material that still exists is kept with its present colour, so building the room again does
  // not undo edits made to it.
  if (material.Exists()) return;
  engine::Material* made = UtilsTextures::CreateDefaultMaterialInstance();
  if (!made) return;
  made->SetColor(colour);
  material = made;
}

// Only the renderer is switched. The object stays active, so it can still be hit and can be shown
// again by the same call.
void SetDrawn(engine::SceneObject* go, bool drawn) {
  if (!go) return;
  if (auto* r = go->GetComponent<engine::Renderer>()) r->SetEnabled(drawn);
}

}  // namespace

PlayersPrefsJSONSaver& KitchenManager::KitchenSaver() { return JsonSaverManager::KitchenSaver(); }

void KitchenManager::CreateRoom() {
  GetSceneObject().SetActive(true);
  if (kitchenArea.Exists()) return;
  CreateKitchenRoom(height, length, width);
}

KitchenArea* KitchenManager::CreateKitchenRoom(float roomHeight, float roomLength, float roomWidth) {
  GetSceneObject().SetActive(true);
  // The sizes asked for are ignored when a room exists; call ClearRoom first to get one of another
  // size.
  if (KitchenArea* existing = kitchenArea.Get()) return existing;
  // The walls, floor and plinths are drawn with materials of their own.
  EnsureMaterial(wallsMaterial, engine::Color(0.93f, 0.92f, 0.9f, 1.0f));
  EnsureMaterial(floorMaterial, engine::Color(0.72f, 0.6f, 0.46f, 1.0f));
  EnsureMaterial(roofMaterial, engine::Color::White());
  EnsureMaterial(plinthMaterial, engine::Color(0.85f, 0.84f, 0.82f, 1.0f));
  KitchenArea* area = GetSceneObject().AddComponent<KitchenArea>();
  area->Init(roomHeight, roomLength, roomWidth, &GetTransform(), true, wallWidth);
  // Room() answers from kitchenArea, so it is set before the walls are made; code asking for the
  // room during CreateWalls would otherwise get none.
  kitchenArea = area;
  room = area;
  CreateWalls(area->Bounds(), wallWidth);
  // The kitchen is looked at from above: its ceiling is hidden (neither drawn nor in the way of
  // the pointer's ray).
  if (engine::SceneObject* ceiling = roof.Get()) ceiling->SetActive(false);
  return area;
}

void KitchenManager::OnLateUpdate() {
  // Without a main camera the walls stay as they were last drawn.
  if (const engine::Camera* eye = engine::Camera::GetMain()) CullWallsFacing(eye->GetTransform().GetPosition());
}

void KitchenManager::CullWallsFacing(const engine::Vector3& eye) {
  for (const auto& wall : walls) {
    engine::SceneObject* go = wall->wallGO.Get();
    if (!go) continue;
    const engine::Transform& t = go->GetTransform();
    const engine::Transform* space = t.GetParent();
    // The wall's direction is given in its parent's space and is turned to world space here, as
    // the eye is a world point. Without a parent it is used as it stands.
    const engine::Vector3 out = space ? space->TransformDirection(wall->direction) : wall->direction;
    // The wall's outer face turned to the eye stands between the eye and the room.
    const bool between = engine::Vector3::Dot(eye - t.GetPosition(), out) > 0;
    // For a wall at z = 1.5 facing out along +z, an eye at z = 5 gives 3.5 and the wall is hidden;
    // an eye at z = 0 gives -1.5 and it is drawn. An eye exactly in the wall's plane gives 0,
    // which also draws it. The plinths go with their wall, or they would hang in the air.
    SetDrawn(go, !between);
    SetDrawn(wall->topPlinth.Get(), !between);
    SetDrawn(wall->bottomPlinth.Get(), !between);
  }
}

void KitchenManager::ClearRoom() {
  // The base clears first, while Room() can still answer with the kitchen room; the handle is
  // dropped afterwards so that the next CreateRoom builds a new one.
  RoomManager::ClearRoom();
  kitchenArea.Reset();
}

std::shared_ptr<Serialization::RoomAreaData> KitchenManager::ReadRecord(const std::string& json) {
  // Parsed as the kitchen's own record type and returned through the base pointer, so what
  // KitchenAreaData adds to the base record is not lost.
  return std::make_shared<Serialization::KitchenAreaData>(engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(json));
}

void KitchenManager::DeserializeFromJson(const std::string& json) { RoomManager::DeserializeFromJson(json); }

bool KitchenManager::SaveCurrentRoomToPlayersPrefs(const std::string& roomName, bool takeScreenshot, bool isAutoSave,
                                                   int scrWidth, int scrHeight) {
  return SaveToPlayersPrefs(KitchenSaver(), roomName, takeScreenshot, isAutoSave, scrWidth, scrHeight, false);
}

void KitchenManager::LoadRoomFromPlayersPrefs(const std::string& roomName) {
  const std::string json = KitchenSaver().GetDataJSON(roomName);
  // An empty record leaves the present room untouched.
  if (!json.empty()) DeserializeFromJson(json);
}

}  // namespace DuduverudIzeriv
