#include "core/app/AppInstaller.h"

#include <memory>
#include <utility>

#include "core/base/Provider.h"

#include "core/app/Accounts.h"
#include "core/app/AlternativesPanelSlot.h"
#include "core/app/AssotiateFileExtensionUtils.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "core/app/BakedPlanHost.h"
#include "content/BundlesLoader.h"
#include "content/CustomCubemapLoader.h"
#include "content/IBundleCallback.h"
#include "projects/BakedPlanLoader.h"
#include "projects/BakedPlanManager.h"
#include "projects/LightmapSceneManager.h"
#include "projects/LigtmapSceneData.h"
#include "scene/ProjectRecordServices.h"
#include "scene/room/GroupObjectsManager.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/PlanModePanels.h"
#include "ui/panels/HousePlanView.h"
#include "ui/panels/PlanPanel.h"
#include "core/app/CommonSettingsHost.h"
#include "core/app/CacheToolsInstaller.h"
#include "core/app/ArModeInstaller.h"
#include "core/app/ShellInstaller.h"
#include "core/app/SharedLinkWindow.h"
#include "core/app/PriceAndObjectsIntegrationTest.h"
#include "core/app/ContentUpdatesInstaller.h"
#include "core/app/CupboardProjectManager.h"
#include "core/app/KitchenProjectManager.h"
#include "core/projects/KitchenSaver.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "core/app/FileDialogHost.h"
#include "core/app/FullscreenManager.h"
#include "core/app/FunctionalityManager.h"
#include "core/app/FurnitureViewInstaller.h"
#include "constructors/modules/FurnitureModuleInput.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "core/app/GlobalEventsDispatcher.h"
#include "smarthome/devices/SensorsManager.h"
#include "core/app/ModuleDirazuvudOzezavoManager.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/PlanViewHost.h"
#include "core/app/ProgramConfigurationManager.h"
#include "core/app/ProjectManager.h"
#include "core/app/RoomModeInstaller.h"
#include "core/app/RoomEditorHost.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/estimates/RoomFurnituresListView.h"
#include "core/app/ScreenshotPostEffects.h"
#include "core/shell/GLTFExporter.h"
#include "core/shell/ScreenshotFromWall.h"
#include "core/shell/ScreenshotFromWallManager.h"
#include "core/app/ProjectCatalogs.h"
#include "core/app/StartController.h"
#include "engine/scene/World.h"
#include "ui/panels/TemplateSelection.h"
#include "core/app/AppConfigManager.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/UIConfiguration.h"
#include "core/app/StartPanel.h"
#include "core/projects/ProjectsManager.h"
#include "prices/orders/OrderList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "projects/PlanAttributesManager.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/ProjectsWindowCotroller.h"
#include "renders/RendersInstaller.h"
#include "projects/RoomManagerNetController.h"
#include "ui/toolkit/LabelledButton.h"
#include "core/projects/RoomSaver.h"
#include "core/projects/SaveFilesPanel.h"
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
#include "views/CameraController.h"
#include "views/RoomCamera.h"
#include "views/ScreenshotPanel.h"
#include "views/ViewsInstaller.h"
#include "prices/PriceManager.h"

namespace DuduverudIzeriv {

namespace {

// «План дома» on the plan panel: the walls are photographed afresh and the house plan window
// opens with the floor's plan and the walls' pictures (one run at a time).
void AddHousePlanButton(PlanPanel& panel, ScreenshotFromWallManager& wallShots, HousePlanView* view) {
  wallShots.housePlanView = view;
  engine::SceneObject& button = CreateLabelledButton(panel.GetSceneObject(), "План дома", {16, -232}, {0, 1});
  engine::ui::RectTransform::Of(button)->SetPivot({0, 1});
  button.SetName("HousePlanButton");
  const engine::Handle<ScreenshotFromWallManager> shots(&wallShots);
  button.AddComponent<engine::ui::Button>()->onClick.AddListener([shots] {
    ScreenshotFromWallManager* manager = shots.Get();
    if (!manager || manager->TakingWallPictures()) return;
    if (HousePlanView* shown = manager->housePlanView.Get()) {
      shown->Hide();
      shown->Clear();
    }
    manager->StartScreenshotFromWall();
  });
}

// Opens the command-line project once the plan mode has shown its first room (the plan mode
// would otherwise replace the opened project with the new one).
engine::Task OpenCommandLineProject(engine::Handle<StartController> start, std::vector<std::string> args) {
  for (int frame = 0; frame < 2; ++frame) co_await engine::NextFrame();
  if (start.Exists()) start->OpenLocalFile(args);
}

// The start popup over the new room: continue the last project, open one, or keep the new project.
StartPanel& BuildStartPanel() {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("StartPanelCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(12);
  engine::SceneObject& popup = engine::ui::CreateUIObject("StartPanel", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(popup);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({360, 220});
  popup.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 1));
  auto* panel = popup.AddComponent<StartPanel>();
  const engine::Handle<StartPanel> panelHandle(panel);
  engine::SceneObject& resume = CreateLabelledButton(popup, "Продолжить", {0, -24}, {0.5f, 1});
  engine::ui::RectTransform::Of(resume)->SetPivot({0.5f, 1});
  resume.AddComponent<engine::ui::Button>()->onClick.AddListener([panelHandle] {
    if (panelHandle.Exists()) panelHandle->Hide();
    const std::string last = ProjectSaver::RoomSaver::GetLastProject();
    if (ProjectsManager* projects = ProjectsManager::inst(); projects && !last.empty()) projects->LoadProject(last);
  });
  engine::SceneObject& open = CreateLabelledButton(popup, "Открыть проект", {0, -84}, {0.5f, 1});
  engine::ui::RectTransform::Of(open)->SetPivot({0.5f, 1});
  open.AddComponent<engine::ui::Button>()->onClick.AddListener([panelHandle] {
    if (panelHandle.Exists()) panelHandle->Hide();
    if (ProjectsManager* projects = ProjectsManager::inst()) projects->ShowProjectsPanel();
  });
  engine::SceneObject& fresh = CreateLabelledButton(popup, "Новый проект", {0, -144}, {0.5f, 1});
  engine::ui::RectTransform::Of(fresh)->SetPivot({0.5f, 1});
  // A new project offers the room templates.
  fresh.AddComponent<engine::ui::Button>()->onClick.AddListener([panelHandle] {
    if (panelHandle.Exists()) panelHandle->Hide();
    if (engine::World* world = engine::World::CurrentOrNull())
      if (StartController* start = world->FindObjectOfType<StartController>(true)) start->CreateProject();
  });
  resume.SetActive(false);
  open.SetActive(false);
  panel->continueProjectButton = &resume;
  panel->openProjectButton = &open;
  popup.SetActive(false);
  return *panel;
}

}  // namespace

namespace {

// An order's own plan project opens through the projects front.
class OrderProjectLoader : public IOrderProjectLoader {
 public:
  void LoadProjectFromJson(const std::string& json) override {
    if (ProjectsManager* projects = ProjectsManager::inst()) projects->LoadProjectFromJson(json);
  }
};

}  // namespace

void ShowSettingsProblem() {
  if (const std::string& problem = engine::Settings::Store().Problem(); !problem.empty())
    engine::ui::DialogManager::ShowToast(problem, engine::ui::kToastLongSeconds);
}


namespace {

// The screen frame's switches that belong to the modes and the projects front: the layout picked
// by the company's configuration, the toolbar's current-project button (also in the phone's
// collapse panel) and the file menu's projects window and saving.
void BindScreenFrame(StartScene& scene) {
  auto showProjectMenu = [] {
    if (ProjectManager* modes = ProjectManager::Instance()) modes->ShowCurrentProjectMenu();
  };
  if (AppConfigManager* config = scene.World().FindObjectOfType<AppConfigManager>(true))
    config->setNewLayout = [](bool newUI) {
      if (UIConfiguration* layout = UIConfiguration::inst.Get()) layout->SetLayout(newUI);
    };
  if (engine::SceneObject* button = engine::SceneObject::Find("CurrentProjectButton"))
    if (auto* b = button->GetComponent<engine::ui::Button>()) b->onClick.AddListener(showProjectMenu);
  // In the wardrobe constructor the toolbar's wardrobe button shows and hides the wardrobe's menu.
  // (Hidden until the constructor asks for it, so found through the toolbar.)
  if (engine::SceneObject* button = TopPanelButtonsManager::inst() ? TopPanelButtonsManager::inst()->Find("CupboardButton") : nullptr)
    if (auto* b = button->GetComponent<engine::ui::Button>())
      b->onClick.AddListener([] {
        if (CupboardPanel* panel = CupboardPanel::inst()) panel->ShowHideMenu();
      });
  // The quick buttons' full-screen state hears the window's changes.
  if (QuickButtonsPanel* quick = QuickButtonsPanel::Instance()) {
    const engine::Handle<QuickButtonsPanel> handle(quick);
    FullscreenManager::RegisterCallback([handle](bool on) {
      if (handle.Exists()) handle->OnFullScreen(on);
    });
  }
  if (CollapsPanel* collapse = scene.World().FindObjectOfType<CollapsPanel>(true))
    collapse->openCurrentProject = showProjectMenu;
  if (ShowupMenuConfig* menus = ShowupMenuConfig::Instance())
    if (ShowupMenuConfigGroup* file = menus->GetShowupMenuConfig("FileButton")) {
      // The file rows of the menu go through the project menu's file panel; its disk buttons are
      // the phone's and stay unset here, where the rows open the desktop's dialogs.
      const engine::Handle<SaveFilesPanel> files(scene.Managers().AddComponent<SaveFilesPanel>());
      if (FunctionalityManager* flags = scene.Managers().GetComponent<FunctionalityManager>())
        flags->_saveFilesPanel = files;
      ShowupMenuConfigItem open;
      open.id = "OpenProjectsButton";
      open.name = "Открыть проект";
      open.clickedEvent->AddListener([] {
        if (ProjectsManager* projects = ProjectsManager::inst()) projects->ShowProjectsPanel();
      });
      // Saving the room project: under its name, or asking for one while it has the default.
      ShowupMenuConfigItem save;
      save.id = "SaveProjectButton";
      save.name = "Сохранить проект";
      save.clickedEvent->AddListener([] {
        if (ProjectsManager* projects = ProjectsManager::inst()) projects->SaveProject();
      });
      ShowupMenuConfigItem saveAs;
      saveAs.id = "SaveProjectAsButton";
      saveAs.name = "Сохранить как";
      saveAs.clickedEvent->AddListener([] {
        if (ProjectsManager* projects = ProjectsManager::inst()) projects->SaveProjectAs();
      });
      // The project as a file of the person's choice, and a project file opened from the disk,
      // through the desktop's save and open dialogs.
      ShowupMenuConfigItem saveToFile;
      saveToFile.id = "SaveToFileButton";
      saveToFile.name = "Сохранить в файл";
      saveToFile.clickedEvent->AddListener([files] {
        if (files.Exists()) files->OnSaveProjectToFile();
      });
      ShowupMenuConfigItem loadFromFile;
      loadFromFile.id = "LoadFromFileButton";
      loadFromFile.name = "Загрузить из файла";
      loadFromFile.clickedEvent->AddListener([files] {
        if (files.Exists()) files->OnLoadFromFile();
      });
      // The open plan's attributes (style, layout type, ...), which the projects window filters by.
      ShowupMenuConfigItem attributes;
      attributes.id = "PlanAttributesButton";
      attributes.name = "Атрибуты проекта";
      attributes.clickedEvent->AddListener([] {
        engine::World* world = engine::World::CurrentOrNull();
        PlanAttributesController* controller = world ? world->FindObjectOfType<PlanAttributesController>(true) : nullptr;
        if (controller && controller->planAttributesMenu.Exists())
          controller->planAttributesMenu->GetSceneObject().SetActive(true);
      });
      // The open plan as one of the company's templates (administrators only; the others are told).
      ShowupMenuConfigItem companyTemplate;
      companyTemplate.id = "UploadCompanyTemplateButton";
      companyTemplate.name = "Сохранить как шаблон компании";
      companyTemplate.clickedEvent->AddListener([files] {
        if (files.Exists()) files->UploadCompanyTemplate();
      });
      // The open plan as a VR project, offered while the company's feature flags allow VR projects:
      // the flags show or hide the panel's VR upload button, an object of no picture whose state
      // the row follows.
      engine::SceneObject& vrButton = *engine::SceneObject::Create("UploadVrButton");
      vrButton.GetTransform().SetParent(&scene.Managers().GetTransform(), false);
      vrButton.SetActive(FunctionalityManager::VrProjects());
      files->uploadVrButton = &vrButton;
      ShowupMenuConfigItem uploadVr;
      uploadVr.id = "UploadVrProjectButton";
      uploadVr.name = "Загрузить VR-проект";
      uploadVr.referenceButtonGO = &vrButton;
      uploadVr.clickedEvent->AddListener([files] {
        if (files.Exists()) files->UploadVR();
      });
      // The 3D file exports: the plan as FBX or OBJ, the scene or the selected object as glTF.
      if (ShowupMenuConfigItem* fbx = menus->GetShowupMenuConfigItem("FileButton", "FbxButton"))
        fbx->clickedEvent->AddListener([] {
          if (PlanManager* plan = PlanManager::Inst.Get()) plan->ExportToFBX();
        });
      ShowupMenuConfigItem obj;
      obj.id = "ObjButton";
      obj.name = "Экспорт в OBJ";
      obj.clickedEvent->AddListener([] {
        if (PlanManager* plan = PlanManager::Inst.Get()) plan->ExportToObj();
      });
      for (auto it = file->items.begin(); it != file->items.end(); ++it)
        if (it->id == "FbxButton") {
          file->items.insert(it + 1, std::move(obj));
          break;
        }
      if (ShowupMenuConfigItem* scene = menus->GetShowupMenuConfigItem("FileButton", "ExportSceneGTLF"))
        scene->clickedEvent->AddListener([] {
          if (GLTFExporter* gltf = GLTFExporter::Instance()) gltf->ExportCurrentScene();
        });
      if (ShowupMenuConfigItem* object = menus->GetShowupMenuConfigItem("FileButton", "ExportCurrentObjectGTLF"))
        object->clickedEvent->AddListener([] {
          if (GLTFExporter* gltf = GLTFExporter::Instance()) gltf->ExportCurrentSelectedObject();
        });
      file->items.insert(file->items.begin(), std::move(uploadVr));
      file->items.insert(file->items.begin(), std::move(companyTemplate));
      file->items.insert(file->items.begin(), std::move(attributes));
      file->items.insert(file->items.begin(), std::move(loadFromFile));
      file->items.insert(file->items.begin(), std::move(saveToFile));
      file->items.insert(file->items.begin(), std::move(saveAs));
      file->items.insert(file->items.begin(), std::move(save));
      file->items.insert(file->items.begin(), std::move(open));
    }
}

}  // namespace

void InstallApp(StartScene& scene, PlanManager& plan, RoomTestGUI& editor, ProjectSaver::RoomSaver& saver,
                RightPanelTitle& title) {
  engine::SceneObject& managers = scene.Managers();
  managers.AddComponent<GlobalEventsDispatcher>();
  // The desktop's open, save and folder dialogs (IFileDialogs).
  managers.AddComponent<FileDialogHost>();
  managers.AddComponent<FullscreenManager>();
  managers.AddComponent<AssotiateFileExtensionUtils>();
  auto* functionality = managers.AddComponent<FunctionalityManager>();
  // The estimate window's equipment tab follows the company's smart-home flag.
  functionality->_estimateForm = scene.World().FindObjectOfType<Plan::EstimateForm>(true);
  // The screenshot panel offers server renders with the company's flag.
  functionality->_screenshotPanel = scene.World().FindObjectOfType<ScreenshotPanel>(true);
  managers.AddComponent<ProjectCatalogs>();
  managers.AddComponent<ProgramConfigurationManager>();
  managers.AddComponent<PlanViewHost>();
  auto* roomHost = managers.AddComponent<RoomEditorHost>();
  // The list of the scene's furniture that the estimates installer put on its canvas.
  for (RoomFurnituresListView* list : scene.World().FindObjectsOfType<RoomFurnituresListView>(true))
    if (list->GetSceneObject().GetName() == "RoomFurnituresList") roomHost->roomFurnituresListView = list;
  // The editor switches of the common settings panel.
  managers.AddComponent<CommonSettingsHost>();
  // The baked plan scene's toolbar, catalog, quick-button and event steps.
  managers.AddComponent<BakedPlanHost>();
  // The screenshots' post-processing through the profiles (the views sit below the profiles' users).
  managers.AddComponent<ScreenshotPostEffects>();
  managers.AddComponent<GLTFExporter>();
  // The wall photographer and its picture store (the repair estimate's wall pictures).
  engine::SceneObject& wallShots = *engine::SceneObject::Create("ScreenshotFromWallManager");
  auto* wallStore = wallShots.AddComponent<ScreenshotFromWallManager>();
  wallStore->screenshotFromWall = wallShots.AddComponent<ScreenshotFromWall>();
  auto* start = managers.AddComponent<StartController>();
  start->roomManagerNetController = RoomManagerNetController::Instance();
  start->startPanel = &BuildStartPanel();
  // The projects window (made by the projects installer) is the start window.
  start->projectsWindowCotroller = scene.World().FindObjectOfType<ProjectsWindowCotroller>(true);
  // While it is shown, the room view's panels on the renders canvas keep off it.
  if (ProjectsWindowView* window = scene.World().FindObjectOfType<ProjectsWindowView>(true)) {
    ClearRoomViewPanelsUnder(*window, scene.World());
    // So does the strip under the view (a selected piece's «Положение и размер», the plan's wall
    // settings), which lies on the panels' canvas above the window's: hidden while the window is
    // shown, back as it was when the window hides.
    auto stripHidden = std::make_shared<bool>(false);
    window->onShow.Add([stripHidden] {
      BottomPanelManager* strip = BottomPanelManager::Instance();
      if (!strip || !strip->GetSceneObject().ActiveSelf()) return;
      strip->HideBottomPanel();
      *stripHidden = true;
    });
    window->onHide.Add([stripHidden] {
      if (!std::exchange(*stripHidden, false)) return;
      if (BottomPanelManager* strip = BottomPanelManager::Instance()) strip->ShowBottomPanel();
    });
    // And the selection's alignment panel, on the same canvas.
    const engine::Handle<RoomTestGUI> room(&editor);
    auto alignmentHidden = std::make_shared<bool>(false);
    window->onShow.Add([room, alignmentHidden] {
      engine::SceneObject* panel = room.Exists() ? room->aligmentPanel.Get() : nullptr;
      if (!panel || !panel->ActiveSelf()) return;
      panel->SetActive(false);
      *alignmentHidden = true;
    });
    window->onHide.Add([room, alignmentHidden] {
      if (!std::exchange(*alignmentHidden, false)) return;
      if (room.Exists() && room->CurrentRoomObject.Exists()) room->SetActiveAlignmentPanel(true);
    });
  }
  start->roomManager = &plan;
  // The loaded project reaches the application's event (prices, autosave) through the bar.
  if (ProjectLoaderStatus* status = ProjectLoaderStatus::inst()) {
    status->onProjectLoaded.Add([] { GlobalEventsDispatcher::DispatchProjectLoadedEvent(); });
  }
  auto* planMode = managers.AddComponent<PlanProjectManager>();
  if (ProjectLoaderStatus* status = ProjectLoaderStatus::inst()) {
    // An opened project is seen whole: the view the open leaves is centred on its plan. Loads
    // that are no open (undo, a constructor put away) leave the view where the user has it.
    const engine::Handle<PlanManager> framed(&plan);
    const engine::Handle<PlanProjectManager> mode(planMode);
    status->onProjectLoaded.Add([framed, mode] {
      if (!mode.Exists() || !std::exchange(mode.Get()->frameWhenLoaded, false)) return;
      if (framed.Exists()) FramePlanView(*framed.Get());
    });
  }
  planMode->startController = start;
  // The template popup of the panels: a chosen template makes the new project.
  if (TemplateSelection* templates = scene.World().FindObjectOfType<TemplateSelection>(true)) {
    start->templateSelection = templates;
    templates->onSelectTemplate = {planMode, &PlanProjectManager::CreateNewProject};
  }
  planMode->planManager = &plan;
  planMode->roomController = &editor;
  planMode->roomObjectsPositioningController = editor.roomObjectsPositioningController;
  planMode->roomCamera = RoomCamera::inst();
  // The plan panel: the floor's summary, doors and windows, and the project's baked plan.
  planMode->planPanel = &PlanPanel::Build();
  AddHousePlanButton(*planMode->planPanel.Get(), *wallStore, scene.World().FindObjectOfType<HousePlanView>(true));
  // The plan's bottom panel (wall thickness and height, the draw modes' switch) and the draw modes.
  BuildPlanModePanels(managers, BottomPanelManager::Instance());
  // A loaded baked scene becomes the shown plan; baked lightmaps light what the editor builds.
  LigtmapSceneData::RegisterBundleReader();
  // Data bundles under "Lightmaps/" named after the plan; none is asked for until a data name is set.
  managers.AddComponent<LightmapSceneManager>()->m_dataPathUrl = "Lightmaps";
  if (BundlesLoader* bundles = BundlesLoader::Instance())
    bundles->onBakedSceneReady = [](engine::SceneObject& root, bool custom, BundleContainer& container) {
      std::shared_ptr<BundleContainer> held;
      if (BakedPlanLoader* loader = BakedPlanLoader::inst(); loader && loader->LoadingBundle().get() == &container)
        held = loader->LoadingBundle();
      BakedPlanManager::Attach(root, custom, std::move(held));
      // The download's loading screen goes with the small loader: it would hold the pointer
      // until its timeout.
      if (IProjectLoadingView* loading = Provider<IProjectLoadingView>::Get()) loading->HideStartLoading();
    };
  (void)title;  // the plan mode finds the title itself when it shows
  saver.planProjectManager = planMode;
  // The module constructor (made by the constructors' installer) opens over the plan; its menu
  // leaves it, saving or not, and the cameras hold still while it drags an object.
  auto* moduleMode = managers.AddComponent<ModuleDirazuvudOzezavoManager>();
  if (Module::FurnitureModuleManager* moduleManager = Module::FurnitureModuleManager::Inst()) {
    moduleMode->furnitureModuleManager = moduleManager;
    moduleMode->furnitureModuleMenu = moduleManager->furnitureModuleMenu;
    if (FurnitureModuleMenu* menu = moduleManager->furnitureModuleMenu.Get()) {
      const engine::Handle<ModuleDirazuvudOzezavoManager> mode(moduleMode);
      menu->onFinish = [mode](bool save) {
        if (mode.Exists()) mode->HidePlanFurnitureModule(save);
      };
    }
  }
  CameraController::isEditorDragging = [] { return Module::FurnitureModuleInput::Dragging; };
  auto* modes = managers.AddComponent<ProjectManager>();
  modes->planProjectManager = planMode;
  modes->roomController = &editor;
  // The single-room mode, entered from the view menu.
  InstallRoomMode(scene, *modes, plan, editor);
  // The AR mode (on a desktop it says that AR is not supported).
  InstallArMode(scene, *modes);
  // The single-furniture view: the showroom, its stage, camera and menu, and the mode.
  InstallFurnitureView(scene, *modes);
  // The alternatives panel is a panel of the right slot.
  if (AlternativesPanel* alternatives = AlternativesPanel::inst())
    alternatives->GetSceneObject().AddComponent<AlternativesPanelSlot>()->Bind(*alternatives);
  // So is the additional parts panel.
  if (AdditionalPartsPanel* parts = AdditionalPartsPanel::inst())
    parts->GetSceneObject().AddComponent<AdditionalPartsPanelSlot>()->Bind(*parts);
  // The catalog cards place and show their items through the project front.
  Provider<ICatalogProjectFront>::Set([]() -> ICatalogProjectFront* { return ProjectManager::Instance(); });
  // The saved groups: kept in the settings store, offered as the groups catalog, placed from it.
  if (!GroupObjectsManager::Instance())
    engine::SceneObject::Create("GroupObjectsManager")->AddComponent<GroupObjectsManager>();
  // A group saved to the catalog shows in the catalog menu at once.
  Provider<IGroupsCatalogMenu>::Set([]() -> IGroupsCatalogMenu* { return CatalogMenuManager::Instance(); });
  // The lamps of the pieces the editor adds and removes.
  editor.onAddRoomObject.Add([](FurnitureController* fc) {
    if (LightsManager* lights = LightsManager::inst()) lights->AddLight(fc);
  });
  editor.onRemoveRoomObject.Add([](FurnitureController* fc) {
    if (LightsManager* lights = LightsManager::inst()) lights->RemoveLight(fc);
  });

  // The devices of a loaded project get back their listeners, links and conditions once every
  // object of the project is there.
  GlobalEventsDispatcher::onProjectLoaded.Add([] {
    if (SensorsManager* sensors = SensorsManager::inst()) sensors->LoadSensorsData();
  });

  // Edited prices show on the pieces of a project a second after it opened.
  if (PriceManager* prices = PriceManager::Instance())
    prices->projectLoaded = GlobalEventsDispatcher::onProjectLoaded.Subscribe(
        engine::Delegate<void()>(prices, &PriceManager::UpdatePrice));

  InstallAccounts(scene);
  Provider<IOrderProjectLoader>::Set([]() -> IOrderProjectLoader* {
    static OrderProjectLoader loader;
    return ProjectsManager::inst() ? &loader : nullptr;
  });
  // The wardrobe mode: its manager, editor and panel from the constructors' part of the scene.
  auto* wardrobes = managers.AddComponent<CupboardProjectManager>();
  wardrobes->cupboardManager = CupboardManager::inst.Get();
  wardrobes->cupboardTestGui = CupboardTestGUI::inst();
  wardrobes->cupboardPanel = CupboardPanel::inst();
  // Its camera: the orbit camera of the room camera's rig (the room camera rests meanwhile),
  // turned about the wardrobe's middle.
  for (CameraController* orbit : scene.World().FindObjectsOfType<CameraController>(true)) wardrobes->cameraController = orbit;
  if (CupboardManager* cupboards = CupboardManager::inst.Get()) {
    engine::SceneObject* spot = engine::SceneObject::Create("CupboardCameraPosition");
    spot->GetTransform().SetParent(&cupboards->GetTransform(), false);
    spot->GetTransform().SetLocalPosition({0, cupboards->height / 2, 0});
    wardrobes->cupboardCameraPosition = &spot->GetTransform();
  }
  wardrobes->cubemapLoader = scene.World().FindObjectOfType<CustomCubemapLoader>(true);
  modes->cupboardProjectManager = wardrobes;
  // The kitchen mode: its manager, editor and panel from the constructors' part of the scene.
  auto* kitchens = managers.AddComponent<KitchenProjectManager>();
  for (KitchenManager* m : scene.World().FindObjectsOfType<KitchenManager>(true)) kitchens->kitchenManager = m;
  kitchens->kitchenController = KitchenController::inst();
  kitchens->kitchenPanel = KitchenPanel::inst();
  // Its camera: the orbit camera of the room camera's rig, as the wardrobe mode's.
  kitchens->furnitureCamera = wardrobes->cameraController;
  modes->kitchenProjectManger = kitchens;
  if (KitchenSaver* kitchenSaver = KitchenSaver::inst()) kitchenSaver->kitchenController = KitchenController::inst();

  // The content updates, the company catalog choice, the application configuration, the notice.
  InstallContentUpdates(scene);
  // The cache cleaner and the automatic-update switches of the main menu's settings group.
  InstallCacheTools(scene);
  // The display unit, the shell's windows and helpers.
  InstallShell(scene);
  // The price and objects self-test, started by the developer option; idle until then.
  managers.AddComponent<PriceAndObjectsIntegrationTest>()->SetEnabled(false);
  BindScreenFrame(scene);
  // The file menu's «Открыть по ссылке»: a shared project opened in the plan by its link.
  InstallSharedLinkWindow(plan);

  ShowSettingsProblem();

  if (!scene.Arguments().empty()) {
    std::vector<std::string> args{"interior-designer"};
    args.insert(args.end(), scene.Arguments().begin(), scene.Arguments().end());
    start->StartTask(OpenCommandLineProject(engine::Handle<StartController>(start), std::move(args)));
  }
}

}  // namespace DuduverudIzeriv
