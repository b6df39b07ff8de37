/*
 * Switches the screen between the room view and the kitchen constructor, and serves as the host
 * that the kitchen editor calls back. Show puts the room panels aside, swaps the cameras and has
 * the controller build the set; Hide restores the panels and swaps the cameras back. In between,
 * OnUpdate keeps the camera on the set. The editor reaches the host calls through the Provider
 * registered at creation. Most scene references are optional and checked before each use.
 */
#include "core/app/KitchenProjectManager.h"

#include <algorithm>

#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "core/app/ProjectManager.h"
#include "core/base/Provider.h"
#include "core/projects/KitchenSaver.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/catalog/FurnitureMenu.h"
#include "views/CameraController.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kKitchenHeight = 2.5f;
constexpr float kKitchenLength = 4.0f;
constexpr float kKitchenWidth = 3.0f;

}  // namespace

void KitchenProjectManager::OnCreate() {
  const engine::Handle<KitchenProjectManager> self(this);
  // The provider holds a handle, not a bare pointer, so a request made after this component is
  // gone yields null.
  Provider<IKitchenEditorHost>::Set([self]() -> IKitchenEditorHost* { return self.Get(); });
}

void KitchenProjectManager::OnDestroy() {
  // Clears the provider only while it still answers with this object, so a host registered later
  // by another component is kept.
  if (Provider<IKitchenEditorHost>::Get() == this) Provider<IKitchenEditorHost>::Set({});
}

void KitchenProjectManager::OnUpdate() {
  // Hide switches off both the editor and the kitchen object, and either one is enough to stop the
  // following.
  KitchenController* editor = kitchenController.Get();
  if (!editor || !editor->IsEnabled() || !kitchenManager.Exists() || !kitchenManager->GetSceneObject().ActiveInHierarchy())
    return;
  editor->FollowSetWithCamera();
}

void KitchenProjectManager::Show() { engine::Log::Warning("KitchenProjectManager: the kitchen mode opens for an item only"); }

void KitchenProjectManager::Show(const Furniture* fur) {
  roomPanels_.PutAside(RoomViewPanels());
  if (furnitureCamera.Exists()) {
    furnitureCamera->SetEnabled(true);
    // Looked at from above the walls' height, into the room.
    furnitureCamera->y = std::max(furnitureCamera->y, 35.0f);
    // Both move the same rig: the room camera rests while the kitchen's camera turns it.
    if (RoomCamera* room = RoomCamera::inst()) room->SetEnabled(false);
  }
  if (FurnitureMenu* menu = FurnitureMenu::inst()) menu->ShowFurnitureMenu(false);
  if (kitchenManager.Exists()) kitchenManager->GetSceneObject().SetActive(true);
  if (!kitchenController.Exists()) {
    engine::Log::Error("KitchenProjectManager: no kitchen controller in the scene");
    return;
  }
  // The three sizes are plain floats in the order height, length, width, so swapping two of them
  // would still compile.
  kitchenController->CreateKitchen(fur, kKitchenHeight, kKitchenLength, kKitchenWidth);
  kitchenController->SetEnabled(true);
}

// Every step checks its own reference, so this also works after a Show that stopped early for want
// of a controller.
void KitchenProjectManager::Hide() {
  roomPanels_.Restore();
  if (kitchenManager.Exists()) kitchenManager->GetSceneObject().SetActive(false);
  if (furnitureCamera.Exists()) {
    furnitureCamera->SetEnabled(false);
    if (RoomCamera* room = RoomCamera::inst()) room->SetEnabled(true);
  }
  if (kitchenController.Exists()) kitchenController->SetEnabled(false);
  if (kitchenPanel.Exists()) kitchenPanel->Hide();
}

void KitchenProjectManager::SelectFurniture(const Furniture* fur, bool move) {
  if (kitchenController.Exists()) kitchenController->CreateSimpleOrComplexFurniture(fur, move);
}

void KitchenProjectManager::ReplaceFurniture(const Furniture*) {
  engine::Log::Warning("KitchenProjectManager: the kitchen mode replaces no furniture");
}

void KitchenProjectManager::ShowMenu() {
  if (kitchenPanel.Exists()) kitchenPanel->ShowMenu();
}

// Without a saver the question cannot be asked, so the close counts as cancelled and onSave never
// runs. An empty onCancel is skipped, since calling an empty std::function throws.
void KitchenProjectManager::SaveBeforeClose(const std::string& name, std::function<void()> onSave,
                                            std::function<void()> onCancel) {
  if (KitchenSaver* saver = KitchenSaver::inst())
    saver->SaveBeforeClose(name, std::move(onSave), std::move(onCancel));
  else if (onCancel)
    onCancel();
}

void KitchenProjectManager::ShowCurrentMode(const Furniture* fur) {
  ProjectManager* modes = ProjectManager::inst();
  if (!modes) return;
  if (fur)
    modes->ShowCurrentMode(fur);
  else
    modes->ShowCurrentMode();
}

void KitchenProjectManager::SetCameraTarget(const engine::Vector3& worldPoint) {
  if (furnitureCamera.Exists())
    furnitureCamera->SetTargetPosition(worldPoint);
  else if (RoomCamera* camera = RoomCamera::inst())
    camera->MoveTargetToObject(worldPoint, 0);
}

// Fits the set into the part of the screen that the panel leaves free. On a 1920 by 1080 screen
// with the panel's left edge at 1400, the share is 0.8 * (1400 - 960) / 540, about 0.65; with no
// panel the ratio is capped at 1 and the share is 0.8. Without an orbit camera, a main camera or a
// real screen size it only moves the target.
void KitchenProjectManager::FrameCamera(const engine::Bounds& worldBounds) {
  CameraController* orbit = furnitureCamera.Get();
  const engine::Camera* eye = engine::Camera::GetMain();
  const float width = static_cast<float>(engine::Camera::GetScreenWidth());
  const float height = static_cast<float>(engine::Camera::GetScreenHeight());
  if (!orbit || !eye || width <= 0 || height <= 0) {
    SetCameraTarget(worldBounds.center);
    return;
  }
  // The box's picture, about the screen's middle, stays clear of the kitchen panel on the right.
  float freeRight = width;
  // The lower bound of 0.6 of the width keeps freeRight beyond the middle, so the share stays
  // above zero even under a very wide panel.
  if (kitchenPanel.Exists() && kitchenPanel->IsShown())
    if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(kitchenPanel->GetSceneObject()))
      freeRight = std::clamp(rect->GetScreenRect().xMin(), width * 0.6f, width);
  const float share = 0.8f * std::min(1.0f, (freeRight - width / 2) / (height / 2));
  // A small set is still seen standing in its room.
  orbit->FitTo(worldBounds.center, std::max(worldBounds.size().Magnitude() / 2, 1.0f), share, eye->GetFieldOfView());
}

}  // namespace DuduverudIzeriv
