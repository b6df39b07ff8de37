/*
 * Switches the program between its modes (plan, room, furniture viewer, wardrobe, kitchen, AR,
 * panorama) and leads the way out of it. The mode components are reached through IProjectManager;
 * Switch hides the current one, remembers it as previous and shows the next, and the Show methods
 * for single modes go through it. Quitting runs as tasks over several frames: wait for a running
 * save, ask about unsaved changes or confirm the exit, then ForceQuit. After each wait a task
 * checks through a handle that the manager still exists.
 */
#include "core/app/ProjectManager.h"

#include <chrono>
#include <ctime>
#include <cstdio>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/app/ARProjectManager.h"
#include "core/app/DirazuvudOzezavoManager.h"
#include "core/app/PlanProjectManager.h"
#include "core/base/Provider.h"
#include "core/commands/CommandsHandler.h"
#include "core/projects/ProjectsManager.h"
#include "core/utils/Utils.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/gfx/Desktop.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "furniture/FurnitureController.h"
#include "prices/ApiPriceConvertingController.h"
#include "prices/ApiPriceNetController.h"
#include "renders/panoramas/OctanePanoramasManager.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/MenuManager.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

namespace {

// Mode handles hold plain components, so the interface is found by a cast. An empty handle and a
// component that is no mode both give null, and callers treat the two alike.
IProjectManager* AsMode(const engine::Handle<engine::Component>& handle) {
  return dynamic_cast<IProjectManager*>(handle.Get());
}

constexpr float kRequestPricesTimeout = 10.0f;

std::string LaunchStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // tm_mon counts from 0 and tm_year from 1900, hence the additions. The hour is not padded: day
  // 5, tm_mon 2, 9 hours 7 minutes starts with "05.03." and ends with "_9:07".
  std::snprintf(text, sizeof text, "%02d.%02d.%04d_%d:%02d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                local.tm_hour, local.tm_min);
  return text;
}

}  // namespace

void ProjectManager::OnCreate() {
  Singleton::OnCreate();
  launchTime = LaunchStamp();
  // Asks inst() at each call, so the provider never keeps a pointer to a manager that is gone.
  Provider<IPanoramaModeSwitch>::Set([]() -> IPanoramaModeSwitch* { return ProjectManager::inst(); });
}

void ProjectManager::OnStart() {
  // Hiding comes before the start mode is chosen below; done later, it would hide the mode just
  // shown.
  for (const engine::Handle<engine::Component>* mode :
       {&roomProjectManager, &dirazuvudOzezavoManager, &cupboardProjectManager, &kitchenProjectManger})
    if (IProjectManager* m = AsMode(*mode)) m->Hide();
  if (IProjectManager* ar = AsMode(aRProjectManager)) ar->Hide();

  if (!panoramaManager.Exists()) panoramaManager = engine::World::Current().FindObjectOfType<PanoramaSystem::OctanePanoramasManager>();

  // Only Cupboard and Room open a mode here; any other value leaves no current mode until
  // something calls a Show method.
  switch (currentMode) {
    case CurrentMode::Cupboard:
      StartTask(OpenStartCupboard());
      break;
    case CurrentMode::Room:
      if (useSingleRoom)
        SetCurrentProjectManager(roomProjectManager.Get());
      else
        SetCurrentProjectManager(planProjectManager.Get());
      break;
    default:
      break;
  }
}

// Read from the engine's input directly, not through the gated input wrapper.
void ProjectManager::OnUpdate() {
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKey(KeyCode::LeftControl) && Input::GetKey(KeyCode::LeftAlt) && Input::GetKeyDown(KeyCode::RightShift))
    ToggleActiveMainCanvas();
}

const Furniture* ProjectManager::FindStartCupboard() const {
  // The arguments are catalog 5, subcatalog 10, item 0, the same numbers the error in
  // OpenStartCupboard names; change them together.
  FurnitureData* data = FurnitureData::inst();
  return data ? data->GetFurniture(5, 10, 0) : nullptr;
}

// The start item is asked for only after the catalogs are loaded; a missing item falls back to the plan.
engine::Task ProjectManager::OpenStartCupboard() {
  engine::Handle<ProjectManager> self(this);
  while (CatalogLoader::Instance() && !CatalogLoader::Instance()->CatalogLoaded) co_await engine::NextFrame();
  // The manager may have been destroyed during the wait, so no member is touched before this
  // check. Without a catalog loader the wait ends at once.
  if (!self.Exists()) co_return;
  const Furniture* fur = FindStartCupboard();
  if (fur) {
    SetCurrentProjectManager(cupboardProjectManager.Get(), fur);
  } else {
    engine::Log::Error("The start wardrobe (catalog 5, subcatalog 10, item 0) is not in the catalogs; opening the plan");
    SetCurrentProjectManager(planProjectManager.Get());
  }
}

void ProjectManager::Switch(engine::Component* projectManager, const Furniture* fur, bool withFurniture) {
  IProjectManager* next = dynamic_cast<IProjectManager*>(projectManager);
  // Checked before the current mode is hidden: a failed switch leaves the old mode on screen and
  // both handles unchanged.
  if (!next) {
    engine::Log::Error("ProjectManager: the mode to switch to is not set in the scene");
    return;
  }
  // The first switch of a run finds no current mode, so previousProjectManger stays empty and
  // ShowPreviousMode has nothing to return to.
  if (IProjectManager* current = AsMode(currentProjectManager)) {
    current->Hide();
    previousProjectManger = currentProjectManager;
  }
  // Set before Show, so that code running inside Show already gets the new mode from
  // CurrentProjectmanager().
  currentProjectManager = projectManager;
  // A separate flag is needed because a null item is a legal argument: Show(nullptr) and Show()
  // are different calls.
  if (withFurniture)
    next->Show(fur);
  else
    next->Show();
  // The sensors UI belongs to the plan and the room; every other mode hides it.
  const bool planOrRoom = (planProjectManager.Exists() && projectManager == planProjectManager.Get()) ||
                          (roomProjectManager.Exists() && projectManager == roomProjectManager.Get());
  SensorsViewManager::SetActiveSensorsUI(planOrRoom);
}

void ProjectManager::SetCurrentProjectManager(engine::Component* projectManager) { Switch(projectManager, nullptr, false); }

void ProjectManager::SetCurrentProjectManager(engine::Component* projectManager, const Furniture* fur) {
  Switch(projectManager, fur, true);
}

IProjectManager* ProjectManager::CurrentProjectmanager() const { return AsMode(currentProjectManager); }
IProjectManager* ProjectManager::PreviousProjectManager() const { return AsMode(previousProjectManger); }

void ProjectManager::ShowPlan() {
  SetCurrentProjectManager(planProjectManager.Get());
  SensorsViewManager::SetActiveSensorsUI(true);
}

void ProjectManager::ShowRoom() {
  SetCurrentProjectManager(roomProjectManager.Get());
  SensorsViewManager::SetActiveSensorsUI(true);
}

void ProjectManager::ShowFurniture(engine::SceneObject* go, const Furniture* fur) {
  SetCurrentProjectManager(dirazuvudOzezavoManager.Get());
  // The switch above shows the viewer without an item; the scene object and its item are then
  // handed over through the concrete class, since this call takes a scene object as well.
  if (auto* viewer = dynamic_cast<DirazuvudOzezavoManager*>(dirazuvudOzezavoManager.Get()))
    viewer->ShowFurniture(go, fur);
  else
    engine::Log::Error("ProjectManager: the furniture viewer mode is not set in the scene");
  SensorsViewManager::SetActiveSensorsUI(false);
}

void ProjectManager::ShowFurniture(const Furniture* fur) {
  SetCurrentProjectManager(dirazuvudOzezavoManager.Get());
  // SelectFurniture goes to whichever mode is current, so the switch has to come first.
  SelectFurniture(fur);
  SensorsViewManager::SetActiveSensorsUI(false);
}

bool ProjectManager::IsFurnitureViewMode() const {
  // Decided by the type of the current mode, not by comparing it with dirazuvudOzezavoManager.
  return currentProjectManager.Exists() && dynamic_cast<DirazuvudOzezavoManager*>(currentProjectManager.Get());
}

void ProjectManager::ShowFurniture() {
  SetCurrentProjectManager(dirazuvudOzezavoManager.Get());
  SensorsViewManager::SetActiveSensorsUI(false);
}

void ProjectManager::ShowCupboardManager(const Furniture* fur) { SetCurrentProjectManager(cupboardProjectManager.Get(), fur); }

void ProjectManager::ShowKitchenManager(const Furniture* fur) { SetCurrentProjectManager(kitchenProjectManger.Get(), fur); }

void ProjectManager::ShowARMode() {
  SetCurrentProjectManager(aRProjectManager.Get());
  if (auto* ar = dynamic_cast<ARProjectManager*>(aRProjectManager.Get())) {
    RoomTestGUI* editor = RoomTestGUI::inst();
    RoomObject* ro = editor ? editor->CurrentRoomObject.Get() : nullptr;
    if (ro) {
      // The collider's size is passed on as the object's size; an object without a box collider is
      // still shown, with a default Vector3.
      const auto* box = ro->GetSceneObject().GetComponent<engine::BoxCollider>();
      ar->SetARObject(ro, box ? box->GetSize() : engine::Vector3());
    } else {
      engine::Log::Warning("ProjectManager: no selected object to show in AR");
    }
  }
  SensorsViewManager::SetActiveSensorsUI(false);
}

void ProjectManager::ShowPanoramaMode() { SetCurrentProjectManager(panoramaManager.Get()); }

namespace {

// The subcatalog whose cards the catalog browser shows, also while a set's module list stands in
// their place (it brings them back when it closes); null when it shows none.
SubCatalog* ShownCards() {
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  SubcatalogItemsPanel* cards = menus ? menus->itemsPanel.Get() : nullptr;
  if (!cards) return nullptr;
  if (cards->GetSceneObject().ActiveSelf()) return cards->subcatalog;
  // Here menus cannot be null, since cards was reached through it. The closed card list counts as
  // shown only while an open module list covers it.
  const ComplexObjectElementsPanel* modules = menus->complexObjectElementsPanel.Get();
  return modules && modules->IsOpen() && modules->subCatalogActive ? cards->subcatalog : nullptr;
}

// Back from a constructor: the plan mode's start resets the browser to its list of catalogs; the
// cards the person came from are shown again.
void ShowCardsAgain(SubCatalog* shown) {
  if (!shown) return;
  CatalogMenuManager* menus = CatalogMenuManager::inst();
  SubcatalogItemsPanel* cards = menus ? menus->itemsPanel.Get() : nullptr;
  if (!cards || cards->GetSceneObject().ActiveSelf()) return;
  if (const ComplexObjectElementsPanel* modules = menus->complexObjectElementsPanel.Get(); modules && modules->IsOpen())
    return;  // a module list opened meanwhile stands over them
  menus->ShowItems(*shown);
}

}  // namespace

void ProjectManager::ShowCurrentMode() {
  // Read before the switch, because showing the plan resets the browser and the answer would be
  // lost.
  SubCatalog* cards = ShownCards();
  // Returns to the previous mode through Switch, which makes the two trade places: plan, then
  // wardrobe, then this call gives plan as current and wardrobe as previous. The pointer is taken
  // before Switch overwrites previousProjectManger.
  SetCurrentProjectManager(previousProjectManger.Get());
  ShowCardsAgain(cards);
}

void ProjectManager::ShowCurrentMode(const Furniture* fur) {
  SubCatalog* cards = ShownCards();
  SetCurrentProjectManager(previousProjectManger.Get(), fur);
  ShowCardsAgain(cards);
}

void ProjectManager::ShowPreviousMode() {
  // Unlike ShowCurrentMode, this bypasses Switch: the old mode is woken with SetActive instead of
  // Show, and previousProjectManger keeps its value. After plan, viewer and this call, both
  // handles name the plan.
  IProjectManager* current = AsMode(currentProjectManager);
  if (!current) return;
  IProjectManager* previous = AsMode(previousProjectManger);
  if (!previous) {
    engine::Log::Warning("ProjectManager: there is no previous mode to return to");
    return;
  }
  current->Hide();
  currentProjectManager = previousProjectManger;
  previous->SetActive();
  // Back in the plan or the room (from a piece's view), the badges and the clock show again.
  const bool planOrRoom = (planProjectManager.Exists() && currentProjectManager.Get() == planProjectManager.Get()) ||
                          (roomProjectManager.Exists() && currentProjectManager.Get() == roomProjectManager.Get());
  if (planOrRoom) SensorsViewManager::SetActiveSensorsUI(true);
}

void ProjectManager::ShowCurrentProjectMenu() {
  if (IProjectManager* current = AsMode(currentProjectManager))
    current->ShowMenu();
  else
    engine::Log::Warning("ProjectManager: no current mode for ShowCurrentProjectMenu");
}

void ProjectManager::SelectFurniture(const Furniture* fur) {
  if (IProjectManager* current = AsMode(currentProjectManager))
    current->SelectFurniture(fur, false);
  else
    engine::Log::Warning("ProjectManager: no current mode for SelectFurniture");
}

void ProjectManager::SelectFurnitureAndDrag(const Furniture* fur) {
  IProjectManager* current = AsMode(currentProjectManager);
  if (!current) {
    engine::Log::Warning("ProjectManager: no current mode for SelectFurnitureAndDrag");
    return;
  }
  const engine::Component* mode = currentProjectManager.Get();
  // A null item is logged with an empty name and still passed on; only the true argument
  // distinguishes this call from SelectFurniture.
  engine::Log::Info(mode->GetSceneObject().GetName() + " (" + mode->GetTypeName() + ")/" + (fur ? fur->name : ""));
  current->SelectFurniture(fur, true);
}

void ProjectManager::ChangeMaterial(const Presets::UpholsteryPreset& texture) {
  FurnitureController* piece = nullptr;
  // The piece is chosen by the currentMode field, which Switch does not change. Room takes the
  // room's current piece, Furniture the one in the furniture manager, and other values return
  // without a message.
  if (currentMode == CurrentMode::Room)
    piece = roomController.Exists() ? roomController->currentFurnitureController.Get() : nullptr;
  else if (currentMode == CurrentMode::Furniture)
    piece = furnitureManager.Exists() ? furnitureManager->furController.Get() : nullptr;
  else
    return;
  if (piece)
    piece->ChangeTexture(texture);
  else
    engine::Log::Warning("ProjectManager: no piece of furniture to change the material of");
}

bool ProjectManager::IsQuitAlertOpen() const { return quitAlert.Exists() && quitAlert->IsOpen(); }

void ProjectManager::OnQuit(bool cancelAlert) {
  // The first call opens the question. While it is open, a call with cancelAlert true closes it
  // and one with false leaves it alone, so no second alert appears.
  if (!IsQuitAlertOpen()) {
    engine::Handle<ProjectManager> self(this);
    quitAlert = engine::ui::DialogManager::ShowAlert(
        "Выйти из приложения?", "Да", [] { ForceQuit(); }, "Выход", "", "Нет",
        [self] {
          // The answer can come after the manager is destroyed, so the closure holds a handle and
          // not a plain this.
          if (self.Exists()) self->quitAlert.Reset();
        });
    HideAlertCancelButton(quitAlert.Get());
    return;
  }
  if (cancelAlert) {
    quitAlert->Hide();
    quitAlert.Reset();
  }
}

engine::Task ProjectManager::QuitNextFrame() {
  engine::Handle<ProjectManager> self(this);
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  if (!self.Exists()) co_return;
  // A save that still runs (a cloud upload) is waited for, up to a limit: the question then asks
  // about what it left unsaved, if anything.
  const auto waitUntil = std::chrono::steady_clock::now() + kSaveWaitLimit;
  // Both conditions are needed: the loop ends when the save finishes or, for one that hangs, at
  // the time limit.
  while (SaveRunning() && std::chrono::steady_clock::now() < waitUntil) {
    co_await engine::NextFrame();
    if (!self.Exists()) co_return;
  }
  if (HasUnsavedChanges()) {
    self->AskSaveBeforeQuit();
    co_return;
  }
  // With false an alert that is already open stays open. Reached only without unsaved changes, so
  // the two questions are not asked in one run of this task.
  self->OnQuit(false);
  co_await engine::EndOfFrame();
  // The alert is adjusted at the end of the frame, once OnQuit has created it.
  if (self.Exists()) self->MakeAlertGreateAgain();
}

bool ProjectManager::SaveRunning() {
  const ProjectsManager* projects = ProjectsManager::inst();
  const ISaver* saver = projects ? projects->CurrentSaver() : nullptr;
  // No projects manager or no current saver counts as no save running.
  return saver && saver->IsSaving();
}

bool ProjectManager::HasUnsavedChanges() {
  const CommandsHandler* commands = CommandsHandler::Instance();
  if (!commands || !commands->HasChanges()) return false;
  const ProjectsManager* projects = ProjectsManager::inst();
  // A last change at 15 against a save at 12 is unsaved; a change at 10, or at exactly 12, is not.
  // Without a projects manager, any recorded change counts as unsaved.
  return !projects || commands->LastChangeTime() > projects->LastSave();
}

bool ProjectManager::IsSaveBeforeQuitOpen() const { return saveQuestion_.Exists() && saveQuestion_->IsOpen(); }

void ProjectManager::AskSaveBeforeQuit() {
  // The second condition covers the time after "yes": the question is closed then, but
  // QuitOnceSaved still runs, and a repeated quit request must not ask again.
  if (IsSaveBeforeQuitOpen() || quitOnceSaved_.IsRunning()) return;
  const engine::Handle<ProjectManager> self(this);
  saveQuestion_ = engine::ui::DialogManager::ShowAlert(
      "Сохранить текущий проект?", "ДА",
      [self] {
        if (!self.Exists()) return;
        self->saveQuestion_.Reset();
        ProjectsManager* projects = ProjectsManager::inst();
        if (!projects) return;
        projects->SaveProject();
        // The task handle is kept so that AskSaveBeforeQuit can see that a quit is pending. The
        // "no" answer skips this and quits with the changes unsaved.
        self->quitOnceSaved_ = self->StartTask(self->QuitOnceSaved());
      },
      "Внимание", engine::ui::DialogManager::RandomIcon(), "НЕТ", [] { ForceQuit(); });
}

engine::Task ProjectManager::QuitOnceSaved() {
  // A new project asks its name first: the quit waits for that question to close.
  const engine::Handle<ProjectManager> self(this);
  // One frame passes first, so that a name question started by SaveProject can be seen by
  // asking().
  co_await engine::NextFrame();
  auto asking = [] {
    const ProjectsManager* projects = ProjectsManager::inst();
    const engine::ui::DialogAlert* alert = projects ? projects->LastAlert() : nullptr;
    return alert && alert->GetSceneObject().ActiveSelf() && alert->IsOpen();
  };
  const auto waitUntil = std::chrono::steady_clock::now() + kSaveWaitLimit;
  // The limit applies to a running save only; an open name question is waited for however long the
  // answer takes.
  while (asking() || (SaveRunning() && std::chrono::steady_clock::now() < waitUntil)) {
    co_await engine::NextFrame();
    if (!self.Exists()) co_return;
  }
  // Success is judged by change and save times, not by a result of the save. A cancelled name
  // question or a failed save leaves changes newer than the last save, and the program stays open.
  if (!HasUnsavedChanges())
    ForceQuit();
  else
    engine::Log::Warning("The project was not saved; the program stays open");
}

void ProjectManager::OnWantsToQuit() {
  // The decision needs waits across frames, so it runs as a task and this call returns at once.
  if (ProjectManager* manager = inst()) manager->StartTask(manager->QuitNextFrame());
}

void ProjectManager::MakeAlertGreateAgain() {
  if (!IsQuitAlertOpen()) {
    engine::Log::Error("quitAlert null");
    return;
  }
  // The alert's parent is moved and given the UI layer, so the whole container changes together;
  // an alert without a parent is left as it is.
  engine::Transform* container = quitAlert->GetTransform().GetParent();
  if (!container) return;
  MenuManager* menu = MenuManager::inst();
  if (menu && menu->Canvas2D()) container->SetParent(&menu->Canvas2D()->GetTransform(), false);
  Utils::ChangeLayersRecursively(container, engine::LayerMask::NameToLayer("UI"));
  const engine::SceneObject& dialog = quitAlert->GetSceneObject();
  // Groups and graphics are both set, so that the alert takes input whatever state its parts were
  // in.
  for (engine::ui::CanvasGroup* group : dialog.GetComponentsInChildren<engine::ui::CanvasGroup>(true)) {
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  for (engine::ui::Graphic* graphic : dialog.GetComponentsInChildren<engine::ui::Graphic>(true))
    graphic->SetRaycastTarget(true);
}

void ProjectManager::ForceQuit() {
  if (engine::World* world = engine::World::CurrentOrNull()) world->Quit();
}

void ProjectManager::CollapseApp() {
  if (!engine::Desktop::MinimizeWindow()) engine::Log::Info("[ProjectManager] no window to collapse");
}

void ProjectManager::CreatePriceRouter() {
  // An existing router is kept with its settings, so repeated calls do not create a second one.
  if (ApiPriceConvertingController::Instance()) return;
  auto* router = engine::SceneObject::Create("ApiPriceConvertingController")->AddComponent<ApiPriceConvertingController>();
  router->m_requestPricesTimeout = kRequestPricesTimeout;
  router->apiPriceNetController = ApiPriceNetController::Instance();
}

void ProjectManager::ToggleActiveMainCanvas() {
  if (MenuManager* menu = MenuManager::inst()) menu->Toggle2DCanvas();
}

}  // namespace DuduverudIzeriv
