#include "core/app/AppInstaller.h"

#include "core/app/Accounts.h"
#include "core/app/AssotiateFileExtensionUtils.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "core/app/CommonSettingsHost.h"
#include "core/app/CupboardProjectManager.h"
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
#include "core/app/ScreenshotPostEffects.h"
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
#include "materials/lighting/LightsManager.h"
#include "plan/PlanManager.h"
#include "ui/panels/RightPanelTitle.h"
#include "views/RoomCamera.h"
#include "prices/PriceManager.h"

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
  // The editor switches of the common settings panel.
  managers.AddComponent<CommonSettingsHost>();
  // The screenshots' post-processing through the profiles (the views sit below the profiles' users).
  managers.AddComponent<ScreenshotPostEffects>();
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
  // The lamps of the pieces the editor adds and removes.
  editor.onAddRoomObject.Add([](FurnitureController* fc) {
    if (LightsManager* lights = LightsManager::inst()) lights->AddLight(fc);
  });
  editor.onRemoveRoomObject.Add([](FurnitureController* fc) {
    if (LightsManager* lights = LightsManager::inst()) lights->RemoveLight(fc);
  });

  // Edited prices show on the pieces of a project a second after it opened.
  if (PriceManager* prices = PriceManager::Instance())
    prices->projectLoaded = GlobalEventsDispatcher::onProjectLoaded.Subscribe(
        engine::Delegate<void()>(prices, &PriceManager::UpdatePrice));

  InstallAccounts(scene);
  // The wardrobe mode: its manager, editor and panel from the constructors' part of the scene.
  auto* wardrobes = managers.AddComponent<CupboardProjectManager>();
  wardrobes->cupboardManager = CupboardManager::inst.Get();
  wardrobes->cupboardTestGui = CupboardTestGUI::inst();
  wardrobes->cupboardPanel = CupboardPanel::inst();
  modes->cupboardProjectManager = wardrobes;

  ShowSettingsProblem();

  if (!scene.Arguments().empty()) {
    std::vector<std::string> args{"interior-designer"};
    args.insert(args.end(), scene.Arguments().begin(), scene.Arguments().end());
    start->StartTask(OpenCommandLineProject(engine::Handle<StartController>(start), std::move(args)));
  }
}

}  // namespace DuduverudIzeriv
