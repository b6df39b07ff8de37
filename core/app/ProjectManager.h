#pragma once
// ProjectManager: switches between the application modes, keeps the mode left last, opens the start
// mode and owns the quit dialog and the launch stamp.
// Lifecycle: OnCreate (launch stamp; hands itself as the IPanoramaModeSwitch), OnStart (hides the modes, opens the start mode), OnUpdate
// (the Left Ctrl + Left Alt + Right Shift shortcut that toggles the main 2D canvas).

#include <chrono>
#include <string>

#include "catalog/model/Furniture.h"
#include "catalog/model/UpholsteryPreset.h"
#include "core/base/IProjectManager.h"
#include "core/base/Singleton.h"
#include "core/projects/ProjectsManager.h"
#include "renders/IPanoramaModeSwitch.h"
#include "ui/catalog/ICatalogProjectFront.h"
#include "engine/scene/Handle.h"

namespace engine {
class Task;
namespace ui {
class DialogAlert;
}
}  // namespace engine

namespace DuduverudIzeriv {

class PlanProjectManager;
namespace PanoramaSystem {
class OctanePanoramasManager;
}
class RoomTestGUI;
class FurnitureManager;

class ProjectManager : public Singleton<ProjectManager>, public IPanoramaModeSwitch, public ICatalogProjectFront {
 public:
  /* SCENE REFERENCES */
  engine::Handle<RoomTestGUI> roomController;         // the scene editor
  engine::Handle<FurnitureManager> furnitureManager;  // the furniture viewer's stage
  // Components that implement IProjectManager:
  bool useSingleRoom = false;  // start in the single-room mode instead of the plan mode
  engine::Handle<PlanProjectManager> planProjectManager;
  engine::Handle<engine::Component> roomProjectManager;
  engine::Handle<engine::Component> dirazuvudOzezavoManager;
  engine::Handle<engine::Component> cupboardProjectManager;
  engine::Handle<engine::Component> kitchenProjectManger;
  engine::Handle<engine::Component> aRProjectManager;  // may be absent
  engine::Handle<PanoramaSystem::OctanePanoramasManager> panoramaManager;  // looked up at the first frame when not set
  CurrentMode currentMode = CurrentMode::Room;  // the start mode

  // Short local date, "_", short local time, e.g. "18.12.2026_9:05"; set at the creation step.
  // Kept by the projects front, which names backups by it.
  static inline std::string& launchTime = ProjectsManager::launchTime;

  /* SWITCHING */
  // Hides the current mode (which becomes the previous one), then shows `projectManager`.
  // A component that does not implement IProjectManager is refused with an error in the log.
  void SetCurrentProjectManager(engine::Component* projectManager);
  // The mode shown now; null before the first switch.
  engine::Component* CurrentProjectManager() const { return currentProjectManager.Get(); }
  void SetCurrentProjectManager(engine::Component* projectManager, const Furniture* fur);
  IProjectManager* CurrentProjectmanager() const;
  IProjectManager* PreviousProjectManager() const;

  /* MODE ENTRY POINTS */
  void ShowPlan();
  void ShowRoom();
  // The viewer, then its ShowFurniture(go, fur) for the scene object `go` of the piece.
  void ShowFurniture(engine::SceneObject* go, const Furniture* fur);
  void ShowFurniture(const Furniture* fur) override;
  bool IsFurnitureViewMode() const override;
  void ShowFurniture();
  void ShowCupboardManager(const Furniture* fur);
  void ShowKitchenManager(const Furniture* fur);
  // The AR mode, then the scene editor's selected object goes to it with its box collider's size
  // as position offset.
  void ShowARMode();
  void HideArMode() { ShowPreviousMode(); }
  void ShowPanoramaMode() override;
  void HidePanoramaMode() override { ShowPreviousMode(); }
  // Back to the previous mode through a full switch; the mode left becomes the previous one.
  void ShowCurrentMode();
  void ShowCurrentMode(const Furniture* fur);
  // Hides the current mode and re-enters the previous one with SetActive(); nothing without a current mode.
  void ShowPreviousMode();
  void ShowCurrentProjectMenu();

  /* CATALOG ACTIONS, forwarded to the current mode (ignored with a warning when there is none) */
  void SelectFurniture(const Furniture* fur) override;
  void SelectFurnitureAndDrag(const Furniture* fur) override;
  // By the start mode: Room dresses the editor's current piece, Furniture the viewer's piece.
  void ChangeMaterial(const Presets::UpholsteryPreset& texture);

  /* APPLICATION */
  void Quit() { OnQuit(true); }
  // Opens the quit dialog; with one open, closes it when `cancelAlert`, else does nothing.
  void OnQuit(bool cancelAlert);
  bool IsQuitAlertOpen() const;
  // One frame, end of frame, OnQuit(false), end of frame, MakeAlertGreateAgain().
  engine::Task QuitNextFrame();
  // The handler of the system's quit request (the window closed): QuitNextFrame on the
  // instance. With unsaved changes the question is the save before closing instead: "ДА" saves
  // (asking a name for a new project) and quits once saved, "НЕТ" quits, a save that does not
  // happen leaves the program open.
  static void OnWantsToQuit();
  // A command was recorded, undone or redone since the project was opened, begun or last saved.
  static bool HasUnsavedChanges();
  // The current saver has a save running (a cloud upload not answered yet); a close waits for it.
  static bool SaveRunning();
  // How long a close waits for a running save before it asks anyway.
  static constexpr std::chrono::seconds kSaveWaitLimit{30};
  bool IsSaveBeforeQuitOpen() const;
  // Puts the open quit dialog's container under the main 2D canvas on the UI layer.
  void MakeAlertGreateAgain();
  // Quits at once, without a dialog.
  static void ForceQuit();
  void ToggleActiveMainCanvas();
  // Makes the "ApiPriceConvertingController" object with a 10 s request time-out when none exists.
  void CreatePriceRouter();
  // Minimises the program's window; nothing without one (a headless run).
  void CollapseApp();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Switch(engine::Component* projectManager, const Furniture* fur, bool withFurniture);
  engine::Task OpenStartCupboard();
  // The item of catalog 5, subcatalog 10, id 0 from the catalog registry; null when absent.
  const Furniture* FindStartCupboard() const;

  engine::Handle<engine::Component> currentProjectManager;
  engine::Handle<engine::Component> previousProjectManger;
  engine::Handle<engine::ui::DialogAlert> quitAlert;  // the open quit dialog, empty when none
  engine::Handle<engine::ui::DialogAlert> saveQuestion_;  // the save question before quitting
  void AskSaveBeforeQuit();
  engine::Task QuitOnceSaved();
  engine::TaskHandle quitOnceSaved_;
};

}  // namespace DuduverudIzeriv
