#include "core/app/KitchenProjectManager.h"

#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "engine/core/Log.h"
#include "ui/catalog/FurnitureMenu.h"
#include "views/CameraController.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kKitchenHeight = 2.5f;
constexpr float kKitchenLength = 4.0f;
constexpr float kKitchenWidth = 3.0f;

}  // namespace

void KitchenProjectManager::Show() { throw NotImplementedException(); }

void KitchenProjectManager::Show(const Furniture* fur) {
  if (furnitureCamera.Exists()) furnitureCamera->SetEnabled(true);
  if (FurnitureMenu* menu = FurnitureMenu::inst()) menu->ShowFurnitureMenu(false);
  if (kitchenManager.Exists()) kitchenManager->GetSceneObject().SetActive(true);
  if (!kitchenController.Exists()) {
    engine::Log::Error("KitchenProjectManager: no kitchen controller in the scene");
    return;
  }
  kitchenController->CreateKitchen(fur, kKitchenHeight, kKitchenLength, kKitchenWidth);
  kitchenController->SetEnabled(true);
}

void KitchenProjectManager::Hide() {
  if (kitchenManager.Exists()) kitchenManager->GetSceneObject().SetActive(false);
  if (furnitureCamera.Exists()) furnitureCamera->SetEnabled(false);
  if (kitchenController.Exists()) kitchenController->SetEnabled(false);
}

void KitchenProjectManager::SelectFurniture(const Furniture* fur, bool move) {
  if (kitchenController.Exists()) kitchenController->CreateSimpleOrComplexFurniture(fur, move);
}

void KitchenProjectManager::ReplaceFurniture(const Furniture*) { throw NotImplementedException(); }

void KitchenProjectManager::ShowMenu() {
  if (kitchenPanel.Exists()) kitchenPanel->ShowMenu();
}

}  // namespace DuduverudIzeriv
