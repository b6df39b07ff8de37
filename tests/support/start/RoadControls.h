#pragma once
// What the start-scene roads and benches share to reach a piece as a user does: the catalog
// browser opened at an item's card by clicks on its lists, a point of the screen over a room's
// floor to let a dragged card go at, a point of the screen on a placed piece to click it at, a
// shown button of the interface by its name, and an open alert answered by its button.

#include <cmath>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererRaycast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/RectTransform.h"
#include "scene/RoomManager.h"
#include "scene/room/RoomObject.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/CatalogItemBase.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

namespace testing_support {

// The catalog browser opened at a subcatalog of a catalog from its main list (going back to the
// main list first when it shows another): the item's card, or none when any of them is not there.
inline DuduverudIzeriv::FurnitureItem* OpenCatalogCard(StartSceneFixture& program, const std::string& catalog,
                                                       const std::string& subcatalog, const std::string& name) {
  using namespace DuduverudIzeriv;
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  if (!menus || !menus->mainCatalog.Exists() || !menus->itemsPanel.Exists()) return nullptr;
  auto entry = [&](const std::string& n) { return menus->mainCatalog->FindItem(n); };
  for (int back = 0; back < 3 && !entry(catalog); ++back) {
    if (menus->itemsPanel->GetSceneObject().ActiveInHierarchy() && menus->itemsPanel->title.Exists())
      program.Play(ClickAt(*menus->itemsPanel->title->backButton), 3);
    else if (menus->mainCatalog->title.Exists())
      program.Play(ClickAt(*menus->mainCatalog->title->backButton), 3);
  }
  if (!entry(catalog)) return nullptr;
  program.Play(ClickAt(entry(catalog)->GetSceneObject()), 3);
  if (!entry(subcatalog)) return nullptr;
  program.Play(ClickAt(entry(subcatalog)->GetSceneObject()), 3);
  for (auto& h : menus->itemsPanel->furnitureItems)
    if (h.Exists() && h->furniture && h->furniture->name == name) return h.Get();
  return nullptr;
}

// The screen point nearest `wanted` (within the scene, off the catalog browser on the right) whose
// ray from the main camera meets a room's floor first: a piece let go over a wall's face does not
// go into the room. False when no floor is in view.
inline bool FloorPointNear(engine::Vector2 wanted, engine::Vector2& point) {
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return false;
  float nearest = 1e9f;
  for (int y = 40; y < 1040; y += 10)
    for (int x = 200; x < 1500; x += 10) {
      engine::RaycastHit hit;
      if (!engine::Physics::Raycast(camera->ScreenPointToRay({float(x), float(y), 0}), hit) || !hit.GetCollider() ||
          !hit.GetCollider()->GetSceneObject().CompareTag(DuduverudIzeriv::RoomManager::FloorTag))
        continue;
      const float d = std::hypot(x - wanted.x, y - wanted.y);
      if (d < nearest) {
        nearest = d;
        point = {float(x), float(y)};
      }
    }
  return nearest < 1e9f;
}

// A point of the screen, off the interface, whose ray from the main camera meets `piece` first, on
// one of its rendered triangles, the nearest such point to the piece's own place on the screen;
// false when none is in view.
inline bool PointOnThePiece(DuduverudIzeriv::RoomObject& piece, engine::Vector2& point) {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return false;
  const engine::Vector3 at = camera->WorldToScreenPoint(piece.GetTransform().GetPosition());
  bool found = false;
  float best = 1e9f;
  for (int y = 60; y < 1040; y += 12)
    for (int x = 60; x < 1860; x += 12) {
      if (!engine::ui::EventSystem::RaycastAll({static_cast<float>(x), static_cast<float>(y)}).empty()) continue;
      const engine::Ray ray = camera->ScreenPointToRay({static_cast<float>(x), static_cast<float>(y), 0});
      engine::RaycastHit hit;
      if (!engine::Physics::Raycast(ray, hit) || !hit.GetCollider()) continue;
      if (hit.GetCollider()->GetSceneObject().GetComponentInParent<DuduverudIzeriv::RoomObject>() != &piece) continue;
      engine::RendererHit triangle;
      if (!engine::RendererRaycast::Raycast(ray, piece.GetSceneObject(), triangle, engine::Mathf::kInfinity)) continue;
      const float d = std::hypot(x - at.x, y - at.y);
      if (d < best) {
        best = d;
        point = {static_cast<float>(x), static_cast<float>(y)};
        found = true;
      }
    }
  return found;
}

// A shown UI object of the interface by its name (a button of the selection's ring, a toolbar's
// button), or none.
inline engine::SceneObject* ShownUiObject(const std::string& name) {
  for (engine::ui::RectTransform* t : engine::World::Current().FindObjectsOfType<engine::ui::RectTransform>())
    if (t->GetSceneObject().GetName() == name && t->GetSceneObject().ActiveInHierarchy()) return &t->GetSceneObject();
  return nullptr;
}

// The open alert that offers the button `label` ("OK", "ДА", "НЕТ") answered by a click on it, and
// `frames` frames after; false when no open alert shows such a button.
inline bool AnswerAlert(StartSceneFixture& program, const std::string& label, int frames = 10) {
  for (engine::ui::DialogAlert* alert : engine::ui::DialogManager::Instance().OpenDialogs())
    for (engine::ui::Text* text : alert->GetSceneObject().GetComponentsInChildren<engine::ui::Text>(false))
      if (text->GetText() == label && text->GetSceneObject().ActiveInHierarchy()) {
        engine::Transform* button = text->GetTransform().GetParent();
        program.Play(ClickAt(button ? button->GetSceneObject() : text->GetSceneObject()), frames);
        return true;
      }
  return false;
}

}  // namespace testing_support
