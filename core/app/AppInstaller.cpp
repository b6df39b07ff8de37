#include "core/app/AppInstaller.h"

#include "core/app/AssotiateFileExtensionUtils.h"
#include "core/app/FullscreenManager.h"
#include "core/app/FunctionalityManager.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "core/app/GlobalEventsDispatcher.h"
#include "core/app/ModuleDirazuvudOzezavoManager.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/PlanViewHost.h"
#include "core/app/ProgramConfigurationManager.h"
#include "core/app/ProjectManager.h"
#include "core/app/RoomEditorHost.h"
#include "core/app/ProjectCatalogs.h"
#include "core/app/StartController.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanManager.h"
#include "ui/panels/RightPanelTitle.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

// Opens the command-line project once the plan mode has shown its first room (the plan mode
// would otherwise replace the opened project with the new one).
engine::Task OpenCommandLineProject(engine::Handle<StartController> start, std::vector<std::string> args) {
  for (int frame = 0; frame < 2; ++frame) co_await engine::NextFrame();
  if (start.Exists()) start->OpenLocalFile(args);
}

}  // namespace

void ShowSettingsProblem() {
  if (const std::string& problem = engine::Settings::Store().Problem(); !problem.empty())
    engine::ui::DialogManager::ShowToast(problem, engine::ui::kToastLongSeconds);
}

void InstallApp(StartScene& scene, PlanManager& plan, RoomTestGUI& editor, ProjectSaver::RoomSaver& saver,
                RightPanelTitle& title) {
  engine::SceneObject& managers = scene.Managers();
  managers.AddComponent<GlobalEventsDispatcher>();
  managers.AddComponent<FullscreenManager>();
  managers.AddComponent<AssotiateFileExtensionUtils>();
  managers.AddComponent<FunctionalityManager>();
  managers.AddComponent<ProjectCatalogs>();
  managers.AddComponent<ProgramConfigurationManager>();
  managers.AddComponent<PlanViewHost>();
  managers.AddComponent<RoomEditorHost>();
  auto* start = managers.AddComponent<StartController>();
  auto* planMode = managers.AddComponent<PlanProjectManager>();
  planMode->startController = start;
  planMode->planManager = &plan;
  planMode->roomController = &editor;
  planMode->roomObjectsPositioningController = editor.roomObjectsPositioningController;
  planMode->roomCamera = RoomCamera::inst();
  (void)title;  // the plan mode finds the title itself when it shows
  saver.planProjectManager = planMode;
  // The module constructor opens over the plan on its own scene object, shown only while open.
  engine::SceneObject* moduleConstructor = engine::SceneObject::Create("FurnitureModuleManager");
  moduleConstructor->GetTransform().SetParent(&managers.GetTransform(), false);
  auto* moduleManager = moduleConstructor->AddComponent<Module::FurnitureModuleManager>();
  moduleConstructor->SetActive(false);
  managers.AddComponent<ModuleDirazuvudOzezavoManager>()->furnitureModuleManager = moduleManager;
  auto* modes = managers.AddComponent<ProjectManager>();
  modes->planProjectManager = planMode;
  modes->roomController = &editor;

  ShowSettingsProblem();

  if (!scene.Arguments().empty()) {
    std::vector<std::string> args{"interior-designer"};
    args.insert(args.end(), scene.Arguments().begin(), scene.Arguments().end());
    start->StartTask(OpenCommandLineProject(engine::Handle<StartController>(start), std::move(args)));
  }
}

}  // namespace DuduverudIzeriv
