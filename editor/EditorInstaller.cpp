#include "editor/EditorInstaller.h"

#include "content/BundlesLoader.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "editor/TexturesPanelFurniture.h"
#include "editor/tools/AnimationRaycastController.h"
#include "editor/tools/DoorAnimationControllerReader.h"
#include "editor/tools/HotKeysManager.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

RoomTestGUI& InstallEditor(StartScene&) {
  engine::SceneObject* object = engine::SceneObject::Create("RoomEditor");
  auto* editor = object->AddComponent<RoomTestGUI>();
  editor->boundsModeConfigs = DefaultBoundsModeConfigs();
  auto* input = object->AddComponent<RoomObjectsPositioningController>();
  // The objects-to-select menu is the panels' (InstallPanels hands it to `input`).
  editor->roomObjectsPositioningController = input;
  auto* keys = object->AddComponent<HotKeysManager>();
  keys->_roomTestGUI = editor;
  keys->_positioningController = input;
  // Clearing the room may free the bundles nothing uses any more.
  editor->onClearRoomObjects += [] {
    if (BundlesLoader* bundles = BundlesLoader::Instance()) bundles->DisposeNotPersistents();
  };
  // A click on a moving part of the selected piece (or of any piece with Left Alt) opens it.
  object->AddComponent<AnimationRaycastController>()->roomTestGUI = editor;
  // A door model of a wall opening brings its door component, which opens it for a walker.
  RegisterDoorAnimationControllerReader();
  // The advanced textures panel lists the placed kits and opens their material settings here.
  HandTexturesPanelFurniture();
  return *editor;
}

}  // namespace DuduverudIzeriv
