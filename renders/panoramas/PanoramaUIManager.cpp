/*
 * Gives each panorama a list entry and each position panorama also an icon over its place in the
 * view, and activates a panorama when either is clicked. PanoramaUIManager creates and removes
 * these widgets on the panorama manager's events and keeps them in two maps keyed by panorama. A
 * click goes to the panorama itself, and the resulting activation event comes back here to swap
 * the icons. While the panorama camera is on, OnUpdate also activates an icon that stays at the
 * screen's centre long enough.
 */
#include "renders/panoramas/PanoramaUIManager.h"

#include "core/utils/UIExtensions.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "renders/panoramas/PanoramaCameraController.h"
#include "renders/panoramas/PanoramaManager.h"

namespace DuduverudIzeriv::PanoramaSystem {

/* LIST ENTRY */

void PanoramaEntryUI::Init(PanoramaUIManager* manager, Panorama* pan) {
  m_manager = manager;
  m_pan = pan;
  if (!pan) return;
  if (engine::ui::Text* text = m_text.Get()) text->SetText(pan->GetSceneObject().GetName());
  engine::ui::RawImage* icon = m_icon.Get();
  if (!icon) return;
  // A loaded picture goes before the baked one, and with neither the icon keeps what the prefab
  // shows. The choice is made once, here.
  if (engine::Texture* loaded = pan->LoadedTexture())
    icon->SetTexture(engine::Handle<engine::Object>(loaded),
                     {static_cast<float>(loaded->GetWidth()), static_cast<float>(loaded->GetHeight())});
  else if (engine::RenderTexture* baked = pan->RenderTex())
    icon->SetTexture(engine::Handle<engine::Object>(baked),
                     {static_cast<float>(baked->GetWidth()), static_cast<float>(baked->GetHeight())});
}

void PanoramaEntryUI::OnPointerClick(engine::ui::PointerEventData& data) {
  if (data.button == engine::ui::InputButton::Left) ActivatePanorama();
}

// The copied handles still point at the prefab's text and icon; remapping turns them to the
// clone's own children, otherwise Init would write into the prefab. Manager and panorama need no
// remapping, as Init sets them after cloning.
void PanoramaEntryUI::OnCloned(const engine::CloneMap& map) {
  m_text = map.Remap(m_text);
  m_icon = map.Remap(m_icon);
}

void PanoramaEntryUI::ActivatePanorama() {
  if (Panorama* pan = m_pan.Get()) pan->Activate();
  engine::Log::Info("Click Entry");
}

/* ICON */

void PanoramaIconUI::Init(PanoramaUIManager* manager, Panorama* pan) {
  m_manager = manager;
  m_pan = pan;
  if (manager) m_canvas = manager->Canv();
}

void PanoramaIconUI::OnPointerClick(engine::ui::PointerEventData& data) {
  if (data.button == engine::ui::InputButton::Left) ActivatePanorama();
}

void PanoramaIconUI::ActivatePanorama() {
  if (Panorama* pan = m_pan.Get()) pan->Activate();
  engine::Log::Info("Click Icon");
}

// Puts the icon where its panorama appears on the canvas, seen through the camera in use at the
// moment.
void PanoramaIconUI::Place() {
  Panorama* pan = m_pan.Get();
  engine::ui::RectTransform* rect = Trs();
  if (!pan || !rect) return;
  PanoramaUIManager* ui = m_manager.Get();
  engine::Camera* camera = ui ? ui->ViewingCamera() : engine::Camera::GetMain();
  const engine::ui::Canvas* canvas = m_canvas.Get();
  if (!camera || !canvas) return;
  const engine::Transform& eye = camera->GetTransform();
  // A point behind the eye would also project onto the canvas, mirrored, so only points on the
  // forward side are placed. With the eye at z = 0 looking along +z, a panorama at z = 2 gets its
  // projected position and one at z = -2 is parked at kOffScreen.
  const engine::Plane plane(eye.GetForward(), eye.GetPosition());
  const engine::Vector3 at = pan->GetTransform().GetPosition();
  rect->SetAnchoredPosition(plane.GetSide(at) ? UIExtensions::WorldToCanvas(*canvas, at, camera)
                                              : engine::Vector2(kOffScreen, kOffScreen));
}

/* UI MANAGER */

namespace {

// The list lays its entries out again once one comes, goes or is shown or hidden.
void MarkListDirty(const engine::Handle<engine::ui::LayoutGroup>& layout) {
  if (engine::ui::LayoutGroup* group = layout.Get())
    if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(group->GetSceneObject()))
      engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace

void PanoramaUIManager::OnCreate() {
  if (engine::ui::RectTransform* panel = engine::ui::RectTransform::Of(GetSceneObject())) {
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetOffsetMin({0, 0});
    panel->SetOffsetMax({0, 0});
  }
  engine::SceneObject& root = engine::ui::CreateUIObject("IconsRoot", nullptr);
  root.GetTransform().SetParent(&GetTransform(), false);
  // The root is a rectangle of no size at the panel's lower left corner. Icons under it thus
  // measure their anchored positions from that corner, whatever their own anchors are.
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(root);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  m_iconsRoot = rect;
}

void PanoramaUIManager::OnStart() {
  if (!m_layout.Exists()) m_layout = GetSceneObject().GetComponentInChildren<engine::ui::LayoutGroup>(true);
  m_canvas = GetSceneObject().GetComponentInParent<engine::ui::Canvas>(true);
  if (!manager.Exists()) manager = engine::World::Current().FindObjectOfType<PanoramaManager>(true);
  PanoramaManager* m = manager.Get();
  if (!m) return;
  // Panoramas made before this start raised their event unheard, so they are picked up here. The
  // Add methods skip a panorama that already has its widget.
  for (Panorama* pan : m->AllPanorams()) {
    AddIconUI(pan);
    AddEntryUI(pan);
  }
  const engine::Handle<PanoramaUIManager> self(this);
  m_create = m->onPanoramaCreate.Subscribe([self](Panorama* pan) {
    if (self.Exists()) self->OnPanoramaCreate(pan);
  });
  m_remove = m->onPanoramaRemove.Subscribe([self](Panorama* pan) {
    if (self.Exists()) self->OnPanoramaRemove(pan);
  });
  m_activate = m->onPanoramaActivate.Subscribe([self](Panorama* pan) {
    if (self.Exists()) self->OnPanoramaActivate(pan);
  });
}

void PanoramaUIManager::DeactivateCurrentPanorama() {
  if (PanoramaManager* m = manager.Get()) m->DeactivateCurrentPanorama();
}

PanoramaIconUI* PanoramaUIManager::GetIconUI(Panorama* pan) const {
  if (!pan) return nullptr;
  const auto it = m_iconsMap.find(pan);
  return it == m_iconsMap.end() ? nullptr : it->second.Get();
}

PanoramaEntryUI* PanoramaUIManager::GetEntryUI(Panorama* pan) const {
  if (!pan) return nullptr;
  const auto it = m_entriesMap.find(pan);
  return it == m_entriesMap.end() ? nullptr : it->second.Get();
}

// Shows or hides the list entries of one panorama type; the icons in the view are not touched.
void PanoramaUIManager::SetActiveList(Panorama::PanoramaTypes panType, bool bActive) {
  for (const auto& [pan, entry] : m_entriesMap)
    if (PanoramaEntryUI* e = entry.Get())
      if (e->Pan() && e->Pan()->PanType() == panType) e->GetSceneObject().SetActive(bActive);
  MarkListDirty(m_layout);
}

void PanoramaUIManager::OnPanoramaCreate(Panorama* pan) {
  AddIconUI(pan);
  AddEntryUI(pan);
}

void PanoramaUIManager::AddIconUI(Panorama* pan) {
  const PanoramaIconUI* prefab = iconPrefab.Get();
  // Only position panoramas stand at a meaningful place in the scene, so the other types get a
  // list entry alone. GetIconUI also returns null for an icon that has been destroyed, in which
  // case a new one replaces it in the map.
  if (!pan || GetIconUI(pan) || !prefab || pan->PanType() != Panorama::PanoramaTypes::Position) return;
  engine::SceneObject* o = engine::SceneObject::Instantiate(prefab->GetSceneObject());
  o->GetTransform().SetParent(m_iconsRoot.Exists() ? &m_iconsRoot->GetTransform() : &GetTransform(), false);
  // The prefab may be kept inactive, and its clone would then be inactive too.
  o->SetActive(true);
  auto* icon = o->GetComponent<PanoramaIconUI>();
  icon->Init(this, pan);
  m_iconsMap[pan] = icon;
}

void PanoramaUIManager::AddEntryUI(Panorama* pan) {
  const PanoramaEntryUI* prefab = entryPrefab.Get();
  if (!pan || !prefab || GetEntryUI(pan)) return;
  engine::SceneObject* o = engine::SceneObject::Instantiate(prefab->GetSceneObject());
  o->GetTransform().SetParent(m_layout.Exists() ? &m_layout->GetTransform() : &GetTransform(), false);
  o->SetActive(true);
  auto* entry = o->GetComponent<PanoramaEntryUI>();
  entry->Init(this, pan);
  m_entriesMap[pan] = entry;
  MarkListDirty(m_layout);
}

void PanoramaUIManager::OnPanoramaRemove(Panorama* pan) {
  // Searched directly and not through GetIconUI, so a record whose icon is already gone is erased
  // as well.
  if (auto it = m_iconsMap.find(pan); it != m_iconsMap.end()) {
    if (PanoramaIconUI* icon = it->second.Get()) engine::Object::DestroyImmediate(&icon->GetSceneObject());
    m_iconsMap.erase(it);
  }
  if (auto it = m_entriesMap.find(pan); it != m_entriesMap.end()) {
    // Immediate destruction takes the entry out of the hierarchy before the list is laid out
    // again.
    if (PanoramaEntryUI* entry = it->second.Get()) engine::Object::DestroyImmediate(&entry->GetSceneObject());
    m_entriesMap.erase(it);
    MarkListDirty(m_layout);
  }
}

void PanoramaUIManager::OnPanoramaActivate(Panorama* pan) {
  // The previous icon comes back before the new one is hidden. In the other order, activating the
  // same panorama twice would leave its icon visible. On deactivation pan is null and only the
  // first step has an effect.
  if (PanoramaIconUI* previous = GetIconUI(m_selectedPan.Get())) previous->GetSceneObject().SetActive(true);
  if (PanoramaIconUI* icon = GetIconUI(pan)) icon->GetSceneObject().SetActive(false);
  m_selectedPan = pan;
  if (pan)
    onPanoramaActivate.InvokeGuarded("PanoramaUIManager");
  else
    onPanoramaDeActivate.InvokeGuarded("PanoramaUIManager");
}

// Returns the panorama camera while its object is active, otherwise the main camera. Place asks
// for this once per icon, so the main camera is looked up once per frame and reused: ten icons
// cost one search. A camera that vanished or was disabled within the frame is looked up again.
engine::Camera* PanoramaUIManager::ViewingCamera() {
  if (PanoramaManager* m = manager.Get())
    if (PanoramaCameraController* cam = m->m_panoramaCam.Get())
      if (cam->GetSceneObject().ActiveInHierarchy()) return cam->Cam();
  const std::int64_t frame = engine::Time::FrameCount();
  engine::Camera* main = m_mainCamera.Get();
  if (frame != m_mainCameraFrame || !main || !main->IsActiveAndEnabled()) {
    main = engine::Camera::GetMain();
    m_mainCamera = main;
    m_mainCameraFrame = frame;
  }
  return main;
}

// Selects by gaze: the icon at the screen's centre is activated once it has stayed there longer
// than m_fSelectVrMaxTime; zero or less turns this off. With a limit of 2 and frames of 0.5 s, the
// first sighting sets the time to 0, the next five frames raise it to 2.5, and the one after
// activates.
void PanoramaUIManager::OnUpdate() {
  if (m_fSelectVrMaxTime <= 0) return;
  PanoramaManager* m = manager.Get();
  PanoramaCameraController* cam = m ? m->m_panoramaCam.Get() : nullptr;
  if (!cam || !cam->GetSceneObject().ActiveInHierarchy()) return;
  PanoramaIconUI* found = IconRaycast({engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f});
  if (found != m_lastSelIcon.Get()) {
    m_fSelectVrTime = 0;
  } else if (found) {
    if (m_fSelectVrTime > m_fSelectVrMaxTime) {
      found->ActivatePanorama();
      // Forgetting the icon makes the next sighting start from zero, so a lasting gaze does not
      // activate it again on every frame.
      found = nullptr;
    }
    m_fSelectVrTime += engine::Time::DeltaTime();
  }
  m_lastSelIcon = found;
}

// Returns the icon of the first hit on this canvas that has one, on the hit object itself or below
// it, inactive children included. Hits on other canvases are passed over and do not end the
// search.
PanoramaIconUI* PanoramaUIManager::IconRaycast(engine::Vector2 mousePos) const {
  const engine::ui::Canvas* canvas = m_canvas.Get();
  if (!canvas) return nullptr;
  const engine::Transform& canvasTransform = canvas->GetTransform();
  for (const engine::ui::RaycastResult& hit : engine::ui::EventSystem::RaycastAll(mousePos)) {
    engine::SceneObject* o = hit.gameObject.Get();
    if (!o || !o->GetTransform().IsChildOf(canvasTransform)) continue;
    if (auto* icon = o->GetComponent<PanoramaIconUI>()) return icon;
    if (auto* icon = o->GetComponentInChildren<PanoramaIconUI>(true)) return icon;
  }
  return nullptr;
}

}  // namespace DuduverudIzeriv::PanoramaSystem
