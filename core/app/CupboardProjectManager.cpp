/*
 * Opens and closes the wardrobe editor in two ways: as a mode of its own (Show and Hide) and over
 * a wardrobe standing in the room plan (ShowInPlanCupboard and HideCupboardInPlan). Both set the
 * room's panels aside and switch the editor and the cameras through SetConstructorActive, and the
 * closing call puts back what the opening one hid. While the editor is active, a check in each
 * frame reframes the camera when the wardrobe's size or place changes. What was hidden, kept or
 * subscribed is remembered in members, so openings and closings must pair up by kind.
 */
#include "core/app/CupboardProjectManager.h"

#include <algorithm>

#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/cupboard/ICupboardEstimate.h"
#include "content/CatalogLoader.h"
#include "content/CustomCubemapLoader.h"
#include "core/shell/FAQToggleGenerator.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "materials/TexturesItemsPanel.h"
#include "core/projects/CupboardSaver.h"
#include "core/app/ProjectManager.h"
#include "core/base/Provider.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/CameraController.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

// Registers this object as the editor host through a handle, so the provider yields null, not a
// stale pointer, once the object is destroyed.
void CupboardProjectManager::OnCreate() {
  MonoSingleton::OnCreate();
  const engine::Handle<CupboardProjectManager> self(this);
  Provider<ICupboardEditorHost>::Set([self]() -> ICupboardEditorHost* { return self.Get(); });
}

void CupboardProjectManager::OnStart() {
  if (showAtStart) StartTask(ShowStartCupboard());
  // A panel assigned beforehand wins; the singleton only fills an empty field.
  if (!cupboardPanel.Exists()) cupboardPanel = CupboardPanel::inst();
}

// Called in every frame, since the wardrobe can change at any moment; the fit itself returns early
// while nothing has moved.
void CupboardProjectManager::OnUpdate() { FitCameraToCupboard(); }

namespace {

// Degrees of downward tilt for the first framing; a higher lower limit of the orbit takes
// precedence.
constexpr float kFramingPitch = 20;

}  // namespace

// Turns the eight corners of the local box into world space and encloses them, because a rotated
// box cannot be converted by its two extreme corners alone. A body of 2 by 2.4 by 0.6 turned 90
// degrees about y gives 0.6 by 2.4 by 2. Without a transform the local box is returned unchanged.
engine::Bounds CupboardProjectManager::WorldBounds(const Cupboard::CupboardArea& area) {
  const engine::Bounds local = area.GetAllBounds();
  const engine::Transform* body = area.Trs();
  if (!body) return local;
  const engine::Vector3 lo = local.min(), hi = local.max();
  // Starts from the first corner with zero size, so the world origin does not slip into the
  // result.
  engine::Bounds world(body->TransformPoint(lo), engine::Vector3::Zero());
  // The bits of the number pick the high or low side of x, y and z: corner 5, binary 101, is high
  // x, low y, high z. Corner 0 is the starting point above.
  for (int corner = 1; corner < 8; ++corner)
    world.Encapsulate(body->TransformPoint(
        engine::Vector3((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z)));
  return world;
}

void CupboardProjectManager::FitCameraToCupboard() {
  CameraController* orbit = cameraController.Get();
  CupboardManager* manager = cupboardManager.Get();
  // The fit works only while the wardrobe's camera and constructor are both on, so it leaves the
  // room's camera alone.
  if (!orbit || !orbit->IsEnabled() || !manager || !manager->GetSceneObject().ActiveInHierarchy()) return;
  Cupboard::CupboardArea* area = manager->GetCupboardArea();
  const engine::Camera* eye = orbit->GetSceneObject().GetComponent<engine::Camera>();
  // The camera on the orbit's own object is preferred; the main one stands in, as only its field
  // of view is needed.
  if (!eye) eye = engine::Camera::GetMain();
  if (!area || !eye) return;
  // The body's bounds are in its own space: the wardrobe stands wherever it was let go in the room.
  const engine::Bounds bounds = WorldBounds(*area);
  const engine::Vector3 size = bounds.size();
  // A diagonal under 0.001 means there is no body to frame yet. Nothing is marked as fitted, so
  // the next frame tries again.
  if (size.SqrMagnitude() < 1e-6f) return;
  // Refitting in every frame would undo the user's zooming. The comparison is with the last fitted
  // box, not with the previous frame, so slow changes add up: growth of 0.002 a frame refits on
  // the third frame, at 0.006. A change of the window or the panel alone does not trigger a fit.
  if (cameraFitted_ && (size - fittedSize_).Magnitude() < 0.005f && (bounds.center - fittedCentre_).Magnitude() < 0.005f)
    return;
  // The angles are set only for the first framing after opening; later fits keep the direction the
  // user has turned to.
  if (!cameraFitted_) {
    // First framed from its front, a little from above: its doors face the body's -z.
    if (const engine::Transform* body = area->Trs()) orbit->x = body->GetRotation().EulerAngles().y;
    orbit->y = std::max(orbit->yMinLimit, kFramingPitch);
  }
  cameraFitted_ = true;
  fittedSize_ = size;
  fittedCentre_ = bounds.center;
  // The view left of the panel: the ball's picture, about the screen's middle, stays inside it.
  const float width = static_cast<float>(engine::Camera::GetScreenWidth());
  const float height = static_cast<float>(engine::Camera::GetScreenHeight());
  if (width <= 0 || height <= 0) return;
  // The right edge of the free view is the panel's left edge while the panel is shown. It is held
  // between 60 and 100 percent of the width, so the share below stays above zero even under a very
  // wide panel.
  float freeRight = width;
  if (cupboardPanel.Exists() && cupboardPanel->IsShown())
    if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(cupboardPanel->GetSceneObject()))
      freeRight = std::clamp(rect->GetScreenRect().xMin(), width * 0.6f, width);
  // The share is the free half-width over the screen's half-height, at most 1, with a 15 percent
  // margin. At 1920 by 1080 without a panel, 960 / 540 is cut to 1 and gives 0.85; with a panel
  // from x = 1344, 384 / 540 is 0.71 and gives about 0.60.
  const float share = 0.85f * std::min(1.0f, (freeRight - width / 2) / (height / 2));
  // Half the diagonal is the radius of the ball around the box, so the wardrobe stays in the
  // picture at any angle of the orbit.
  orbit->FitTo(bounds.center, size.Magnitude() / 2, share, eye->GetFieldOfView());
}

void CupboardProjectManager::OnDestroy() {
  // Withdraws the registration only if it still points here, so another host registered meanwhile
  // is kept.
  if (Provider<ICupboardEditorHost>::Get() == this) Provider<ICupboardEditorHost>::Set({});
  UnsubscribeCatalogs();
  UnsubscribeDescriptionMenu();
}

// The start item is asked for once the catalogs are loaded; a missing one opens nothing.
engine::Task CupboardProjectManager::ShowStartCupboard() {
  // The wait may last many frames and this object may be destroyed in between, so the handle is
  // tested before members are touched.
  engine::Handle<CupboardProjectManager> self(this);
  while (!CatalogLoader::Instance() || !CatalogLoader::Instance()->CatalogLoaded) co_await engine::NextFrame();
  if (!self.Exists()) co_return;
  FurnitureData* data = FurnitureData::inst();
  const Furniture* fur = data ? data->GetFurniture(5, 10, 0) : nullptr;
  if (!fur) {
    engine::Log::Error("The start wardrobe (catalog 5, subcatalog 10, item 0) is not in the catalogs");
    co_return;
  }
  Show(fur);
}

// The single switch between editor and room, used by both ways of opening and closing. Missing
// parts are skipped, and without a wardrobe camera the room camera is left as it is.
void CupboardProjectManager::SetConstructorActive(bool active) {
  if (cupboardManager.Exists()) cupboardManager->GetSceneObject().SetActive(active);
  if (cupboardTestGui.Exists()) cupboardTestGui->SetEnabled(active);
  if (cameraController.Exists()) {
    cameraController->SetEnabled(active);
    // Both move the same rig: the room camera rests while the wardrobe's camera turns it.
    if (RoomCamera* room = RoomCamera::inst()) room->SetEnabled(!active);
  }
  // The plan turned to 2D under the open wardrobe would draw the wardrobe's camera over the plan.
  SetPlanViewSwitchShown(!active);
}

// Hides the plan's view buttons and remembers which ones it hid, so that showing brings back those
// alone; a button that was already hidden stays hidden. A second hide in a row finds them inactive
// and adds nothing, so the list stays correct.
void CupboardProjectManager::SetPlanViewSwitchShown(bool shown) {
  if (shown) {
    for (const auto& o : hiddenViewSwitch_)
      if (o.Exists()) o->SetActive(true);
    hiddenViewSwitch_.clear();
    return;
  }
  engine::SceneObject* canvas = engine::SceneObject::Find("PlanCanvas");
  if (!canvas) return;
  for (const char* name : {"2D", "3D", "ModesButtons"}) {
    engine::Transform* t = canvas->GetTransform().Find(name);
    if (!t || !t->GetSceneObject().ActiveSelf()) continue;
    t->GetSceneObject().SetActive(false);
    hiddenViewSwitch_.emplace_back(&t->GetSceneObject());
  }
}

void CupboardProjectManager::Show() { engine::Log::Warning("CupboardProjectManager: the wardrobe mode opens for an item only"); }

// As a mode of its own the editor also puts away the catalog panel, the bottom panel and the
// description menu. Over the plan these are not added, and the description menu's hide event is
// used there to return to the wardrobe menu.
void CupboardProjectManager::PutRoomPanelsAside(bool asMode) {
  std::vector<engine::SceneObject*> panels = RoomViewPanels();
  if (asMode) {
    if (CatalogMenuManager* catalogs = CatalogMenuManager::inst()) panels.push_back(catalogs->catalogPanel.Get());
    if (BottomPanelManager* bottom = BottomPanelManager::inst()) panels.push_back(&bottom->GetSceneObject());
    if (DescriptionMenu* menu = DescriptionMenu::inst()) panels.push_back(&menu->GetSceneObject());
  }
  roomPanels_.PutAside(panels);
}

void CupboardProjectManager::Show(const Furniture* fur) {
  PutRoomPanelsAside(true);
  // Forces a new first framing, angles included, for the wardrobe being opened.
  cameraFitted_ = false;
  if (cupboardManager.Exists() && cupboardManager->coverManager.Exists()) {
    cupboardManager->coverManager->enableCoverManager = true;
    cupboardManager->coverManager->SetEnabled(true);
  }
  SetConstructorActive(true);
  if (FurnitureMenu* menu = FurnitureMenu::inst()) menu->ShowFurnitureMenu(false);
  if (cameraController.Exists() && cupboardCameraPosition.Exists())
    cameraController->SetTargetPosition(cupboardCameraPosition->GetPosition());
  if (cupboardPanel.Exists()) cupboardPanel->ShowCupboardPanel(fur);
  if (cupboardTestGui.Exists())
    cupboardTestGui->StartTask(cupboardTestGui->InitCoroutine(fur, fur && fur->loadFromJson, "", false));
  else
    engine::Log::Error("CupboardProjectManager: no wardrobe editor in the scene");
  if (CupboardSaver* saver = CupboardSaver::inst()) saver->SetCurrent();
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetActiveCupboardButtons(true);
  // The wardrobe's catalog menu is added to the loaded-catalogs callbacks, beside the others, and
  // taken off again when the wardrobe hides.
  if (CatalogLoader* loader = CatalogLoader::Instance()) {
    // Removing first keeps a single subscription when Show runs again without a Hide; otherwise
    // the menu would be set up twice per load.
    UnsubscribeCatalogs();
    loader->OnLoaded.Add({this, &CupboardProjectManager::SetCupboardCatalogMenu});
  }
  if (cubemapLoader.Exists()) cubemapLoader->LoadCubemap();
  if (FAQToggleGenerator* faq = FAQToggleGenerator::inst()) faq->SwitchFAQPanel(FAQType::Cupboard);
}

void CupboardProjectManager::Hide() {
  // The wardrobe's panel leaves the right-hand slot with its mode.
  if (cupboardPanel.Exists()) cupboardPanel->Hide();
  SetConstructorActive(false);
  UnsubscribeCatalogs();
  roomPanels_.Restore();
}

void CupboardProjectManager::ReplaceFurniture(const Furniture*) {
  engine::Log::Warning("CupboardProjectManager: the wardrobe mode replaces no furniture");
}

// Without a saver the cancel callback runs, so the caller still gets an answer, and the save
// callback does not, since nothing was saved.
void CupboardProjectManager::SaveBeforeClose(const std::string& name, std::function<void()> onSave,
                                             std::function<void()> onCancel) {
  if (CupboardSaver* saver = CupboardSaver::inst())
    saver->SaveBeforeClose(name, std::move(onSave), std::move(onCancel));
  else if (onCancel)
    onCancel();
}

void CupboardProjectManager::EndEditInPlan(bool save) {
  if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->EndEditCupboard(save);
}

// Without an item the overload that takes none is used, so null is not passed on.
void CupboardProjectManager::ShowCurrentMode(const Furniture* fur) {
  ProjectManager* modes = ProjectManager::inst();
  if (!modes) return;
  if (fur)
    modes->ShowCurrentMode(fur);
  else
    modes->ShowCurrentMode();
}

void CupboardProjectManager::ShowMenu() {
  if (cupboardPanel.Exists()) cupboardPanel->ShowMenu();
}

void CupboardProjectManager::ShowInPlanCupboard(const Furniture* fur, engine::SceneObject* backedCupboard,
                                                const engine::Vector3& position, PlanManager* plan) {
  cameraFitted_ = false;
  // Must come before SetConstructorActive: from there on the wardrobe's camera turns the shared
  // rig, and the user's room pose could no longer be read.
  KeepRoomCameraPose();
  PutRoomPanelsAside(false);
  if (cupboardPanel.Exists()) cupboardPanel->ShowCupboardPanel(fur);
  SetConstructorActive(true);
  if (cameraController.Exists() && backedCupboard)
    cameraController->SetTargetPosition(backedCupboard->GetTransform().GetPosition());
  if (cupboardTestGui.Exists())
    currentEditCupboard = cupboardTestGui->CreateCupboardInPlan(backedCupboard ? &backedCupboard->GetTransform() : nullptr,
                                                                fur, position, plan);
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) {
    top->SetActiveFurnitureEditButtons(true);
    // The first callback ends the edit with saving, the second without. Both look the room editor
    // up when clicked.
    top->SetSavesButtonsCallback(
        [] {
          if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->EndEditCupboard(true);
        },
        [] {
          if (RoomTestGUI* editor = RoomTestGUI::inst()) editor->EndEditCupboard(false);
        });
  }
  // Clears an earlier subscription, so reopening without closing does not make the menu appear
  // twice per hide.
  UnsubscribeDescriptionMenu();
  if (DescriptionMenu* description = DescriptionMenu::inst())
    description->onHide.Add({this, &CupboardProjectManager::ShowCupboardMenu});
}

// Closes the editor over the plan and returns the item the editor holds, or null when the
// constructor is already inactive. In that case nothing else is done, so a repeated call has no
// effect.
const Furniture* CupboardProjectManager::HideCupboardInPlan(bool save) {
  if (!cupboardManager.Exists() || !cupboardManager->GetSceneObject().ActiveSelf()) return nullptr;
  if (cupboardPanel.Exists()) cupboardPanel->Hide();
  // The estimate of the wardrobe that is no longer open goes with the constructor.
  if (ICupboardEstimate* estimate = Provider<ICupboardEstimate>::Get()) estimate->HideCupboardEstimate();
  SetConstructorActive(false);
  // Follows the switch above, so the wardrobe's camera is off and cannot turn the rig away from
  // the restored pose.
  RestoreRoomCameraPose();
  roomPanels_.Restore();
  // Saving has to precede ClearCupboard, which empties the constructor that is being saved.
  if (save && cupboardTestGui.Exists()) cupboardTestGui->SaveCupboard();
  cupboardManager->ClearCupboard();
  if (currentEditCupboard.Exists()) engine::Object::Destroy(currentEditCupboard.Get());
  currentEditCupboard.Reset();
  if (CupboardMenu* menu = CupboardMenu::inst()) menu->CloseCupboardMenu();
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetActiveFurnitureEditButtons(false);
  UnsubscribeDescriptionMenu();
  if (TexturesItemsPanel* textures = TexturesItemsPanel::inst()) textures->Hide();
  return cupboardTestGui.Exists() ? cupboardTestGui->currentFurniture : nullptr;
}

void CupboardProjectManager::KeepRoomCameraPose() {
  // Opened again over an open one: the first opening's pose is the user's.
  if (roomCameraKept_) return;
  const RoomCamera* room = RoomCamera::inst();
  if (!room) return;
  // Both the camera's cached pose and its 2D target are kept, and both are put back together.
  roomCameraPose_ = room->GetCachedCameraPosition();
  roomCamera2dTarget_ = room->target2dPosition;
  roomCameraKept_ = true;
}

void CupboardProjectManager::RestoreRoomCameraPose() {
  if (!roomCameraKept_) return;
  // Cleared before the camera is looked up: if there is none, the kept pose is dropped and cannot
  // be applied to a later opening.
  roomCameraKept_ = false;
  RoomCamera* room = RoomCamera::inst();
  if (!room) return;
  room->SetCameraPositionFromCachedPosition(roomCameraPose_);
  room->target2dPosition = roomCamera2dTarget_;
}

void CupboardProjectManager::SetCupboardCatalogMenu() {
  if (cupboardTestGui.Exists()) cupboardTestGui->SetCupboardCatalogMenu();
}

void CupboardProjectManager::ShowCupboardMenu() {
  if (cupboardPanel.Exists()) cupboardPanel->ShowMenu();
}

void CupboardProjectManager::UnsubscribeCatalogs() {
  // Removes until nothing matches, so duplicates go too, and the loader is not left calling an
  // object that is being destroyed.
  if (CatalogLoader* loader = CatalogLoader::Instance())
    while (loader->OnLoaded.Remove({this, &CupboardProjectManager::SetCupboardCatalogMenu})) {
    }
}

void CupboardProjectManager::UnsubscribeDescriptionMenu() {
  // Works like the catalog removal; with no subscription the first Remove fails and the loop ends
  // at once, so it can be called at any time.
  if (DescriptionMenu* description = DescriptionMenu::Instance())
    while (description->onHide.Remove({this, &CupboardProjectManager::ShowCupboardMenu})) {
    }
}

}  // namespace DuduverudIzeriv
