#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "catalog/model/Furniture.h"
#include "content/CatalogLoader.h"
#include "core/app/PlanProjectManager.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "core/commands/CommandsHandler.h"
#include "core/undo/DestroyedObjectsContainer.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Paths.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/AutoIntensity.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/LightsManager.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "scene/HandlesManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/MenuManager.h"
#include "ui/panels/PlanPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/toolkit/TipsController.h"
#include "views/GizmoManager.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// Recording stand-ins for the services the plan mode drives.
class Plan : public PlanManager {
 public:
  int created = 0;
  std::string json;
  void CreateRoom() override { ++created; }
  void DeserializeFromJson(const std::string& j) override { json = j; }
};
class Editor : public RoomTestGUI {
 public:
  int clearedObjects = 0, settingsShown = 0;
  void ClearRoomObjects() override { ++clearedObjects; }
  void ShowSettings() override { ++settingsShown; }
};
class Camera : public RoomCamera {
 public:
  int resets = 0;
  void ResetCamera() override { ++resets; }
};
class Catalogs : public CatalogMenuManager {
 public:
  int shown = 0;
  void ShowMainCatalog() override { ++shown; }
};
class ContextMenu : public ContextMenuManager {
 public:
  int hidden = 0;
  void HideContextMenu() override { ++hidden; }
};
class Elements : public ComplexObjectElementsPanel {
 public:
  int closed = 0;
  void CloseElementsPanelMenu() override { ++closed; }
};
class Lights : public LightsManager {
 public:
  int cleared = 0;
  void ClearCachedLight() override { ++cleared; }
};
class SceneLights : public AutoIntensity {
 public:
  int resets = 0;
  void ForceResetLightSettings() override { ++resets; }
};
class Handles : public HandlesManager {
 public:
  int hidden = 0;
  void HideAllHandles() override { ++hidden; }
};
class Description : public DescriptionMenu {
 public:
  int hidden = 0, placeholderShown = 0;
  bool shown = false;
  std::string complexName, simpleName;
  void Hide() override {
    ++hidden;
    shown = false;
  }
  bool IsShown() const override { return shown; }
  void ShowCurrentFurniture(const std::string& complex, const std::string& simple) override {
    ++placeholderShown;
    complexName = complex;
    simpleName = simple;
  }
};
class ComplexMenu : public ComplexObjectMenu {
 public:
  bool active = false;
  bool IsComplexObjectActive() const override { return active; }
};
class ObjectsListPanel : public PlanPanel {
 public:
  int lists = 0;
  void ShowObjectsList() override { ++lists; }
};
class Quality : public GraphicQualitySettings {
 public:
  bool postEffects = true, occlusion = false;
  int level = -1;
  void EnableAllPostEffects(bool enable) override { postEffects = enable; }
  void SetQualityLevel(int l) override { level = l; }
  void SetEnabledDynamicOcclusion(bool enabled) override { occlusion = enabled; }
};
class Gizmo : public GizmoManager {
 public:
  bool shown = true;
  void SetActiveSceneGizmo(bool active) override { shown = active; }
};

class PlanModeMenus : public ::testing::Test {
 protected:
  PlanModeMenus() {
    // Made before the mode: it subscribes to them in its creation step.
    loader = SceneObject::Create("loader")->AddComponent<CatalogLoader>();
    quality = SceneObject::Create("quality")->AddComponent<Quality>();
    catalogs = SceneObject::Create("catalogs")->AddComponent<Catalogs>();
    context = SceneObject::Create("context")->AddComponent<ContextMenu>();
    lights = SceneObject::Create("lights")->AddComponent<Lights>();
    sceneLights = SceneObject::Create("sun")->AddComponent<SceneLights>();
    handles = SceneObject::Create("handles")->AddComponent<Handles>();
    materials = SceneObject::Create("materials")->AddComponent<MaterialsManager>();
    description = SceneObject::Create("description")->AddComponent<Description>();
    placeholder = SceneObject::Create("placeholder")->AddComponent<DummySelectedObjetPanel>();
    description->dummySelectedObjetPanel = placeholder;
    complexMenu = SceneObject::Create("complexMenu")->AddComponent<ComplexMenu>();
    container = SceneObject::Create("container")->AddComponent<DestroyedObjectsContainer>();
    commands = SceneObject::Create("commands")->AddComponent<CommandsHandler>();
    SceneObject::Create("title")->AddComponent<RightPanelTitle>();
    projects = SceneObject::Create("projects")->AddComponent<ProjectsManager>();
    saver = SceneObject::Create("saver")->AddComponent<ProjectSaver::RoomSaver>();
    plan = SceneObject::Create("plan")->AddComponent<Plan>();
    editor = SceneObject::Create("editor")->AddComponent<Editor>();
    elements = SceneObject::Create("elements")->AddComponent<Elements>();
    editor->complexObjectElementsPanel = elements;
    camera = SceneObject::Create("camera")->AddComponent<Camera>();
    panel = SceneObject::Create("planPanel")->AddComponent<ObjectsListPanel>();
    mode = SceneObject::Create("mode")->AddComponent<PlanProjectManager>();
    mode->planManager = plan;
    mode->roomController = editor;
    mode->roomCamera = camera;
    mode->planPanel = panel;
    saver->planProjectManager = mode;
    world.Step(0.02f);

    sofa.name = "Угловой диван";
    chair.name = "Стул";
    sofaObject = SceneObject::Create("sofa")->AddComponent<RoomObject>();
    sofaPiece = sofaObject->GetSceneObject().AddComponent<FurnitureController>();
    sofaPiece->furnitureModel = &sofa;
    sofaPiece->roomObject = sofaObject;
    chairObject = SceneObject::Create("chair")->AddComponent<RoomObject>();
    chairPiece = chairObject->GetSceneObject().AddComponent<FurnitureController>();
    chairPiece->furnitureModel = &chair;
    chairPiece->roomObject = chairObject;
  }

  engine::World world;
  testing_support::LogCapture log;
  CatalogLoader* loader;
  Quality* quality;
  Catalogs* catalogs;
  ContextMenu* context;
  Lights* lights;
  SceneLights* sceneLights;
  Handles* handles;
  MaterialsManager* materials;
  Description* description;
  DummySelectedObjetPanel* placeholder;
  ComplexMenu* complexMenu;
  DestroyedObjectsContainer* container;
  CommandsHandler* commands;
  ProjectsManager* projects;
  ProjectSaver::RoomSaver* saver;
  Plan* plan;
  Editor* editor;
  Elements* elements;
  Camera* camera;
  ObjectsListPanel* panel;
  PlanProjectManager* mode;
  Furniture sofa, chair;
  RoomObject *sofaObject, *chairObject;
  FurnitureController *sofaPiece, *chairPiece;
};

TEST_F(PlanModeMenus, LoadProjectPreparesTheSceneAndOpensNothing) {
  auto* held = SceneObject::Create("deleted chair");
  container->AddObjectToContainer(held);
  const engine::Handle<SceneObject> heldHandle(held);
  plan->Set3dMode();

  mode->LoadProject();
  world.Step(0.02f);
  EXPECT_EQ(catalogs->shown, 1);
  EXPECT_EQ(editor->clearedObjects, 1);
  EXPECT_EQ(elements->closed, 1);
  EXPECT_EQ(context->hidden, 1);
  EXPECT_EQ(camera->resets, 1);
  EXPECT_TRUE(plan->Is2dMode());
  EXPECT_TRUE(container->objects.empty());
  EXPECT_FALSE(heldHandle.Exists());
  EXPECT_EQ(lights->cleared, 1);
  EXPECT_EQ(description->hidden, 1);
  EXPECT_TRUE(plan->json.empty());
  EXPECT_EQ(plan->created, 0);
}

TEST_F(PlanModeMenus, ShowLeavesWireframeHidesHandlesAndSwitchesTipsOn) {
  auto* tips = SceneObject::Create("tips")->AddComponent<TipsController>();
  materials->isActive = true;
  mode->Show();
  EXPECT_FALSE(materials->isActive);
  EXPECT_EQ(handles->hidden, 1);
  EXPECT_EQ(elements->closed, 1);
  EXPECT_EQ(lights->cleared, 1);
  EXPECT_TRUE(tips->ShowRandomTips());

  // A render server stops before the tips.
  tips->SetShowRandomTips(false);
  mode->renderServer = true;
  mode->Show();
  EXPECT_FALSE(tips->ShowRandomTips());
}

TEST_F(PlanModeMenus, NewProjectResetsTheSceneLights) {
  mode->CreateNewProject(2);
  EXPECT_EQ(sceneLights->resets, 1);
  EXPECT_EQ(plan->currentTemplate, 2);
}

TEST_F(PlanModeMenus, CreationStepFollowsCatalogLoadsAndOcclusionUntilDestroyed) {
  loader->OnLoaded.Invoke();
  EXPECT_EQ(catalogs->shown, 1);
  quality->onUpdateAmbinetOcclustion.Invoke(true);
  EXPECT_TRUE(plan->WallsAO());
  quality->onUpdateAmbinetOcclustion.Invoke(false);
  EXPECT_FALSE(plan->WallsAO());

  engine::Object::Destroy(&mode->GetSceneObject());
  world.Step(0.02f);
  loader->OnLoaded.Invoke();
  quality->onUpdateAmbinetOcclustion.Invoke(true);
  EXPECT_EQ(catalogs->shown, 1);
  EXPECT_FALSE(plan->WallsAO());
}

TEST_F(PlanModeMenus, ShowObjectMenuPicksTheFirstMatchingCase) {
  enum class Pick { None, Sofa, Chair };
  struct Case {
    const char* name;
    Pick selected, complexObject;
    bool menuActive;
    Pick menuController, editorPiece, simplePiece;
    // expected
    Pick selectedAfter, complexAfter;
    int settings;
    const char* complexName;  // null: the placeholder stays hidden
    const char* simpleName;
  };
  const Case cases[] = {
      {"the selection is the composite object", Pick::Sofa, Pick::Sofa, false, Pick::None, Pick::None, Pick::None,
       Pick::Sofa, Pick::Sofa, 1, nullptr, nullptr},
      {"a simple selection", Pick::Chair, Pick::Sofa, true, Pick::Sofa, Pick::None, Pick::None, Pick::Chair,
       Pick::Sofa, 1, nullptr, nullptr},
      {"active composite menu, nothing else selected", Pick::None, Pick::None, true, Pick::Sofa, Pick::None,
       Pick::None, Pick::Sofa, Pick::Sofa, 1, nullptr, nullptr},
      {"active composite menu, its piece selected", Pick::None, Pick::None, true, Pick::Sofa, Pick::Sofa, Pick::None,
       Pick::Sofa, Pick::Sofa, 1, nullptr, nullptr},
      {"active composite menu, another piece selected", Pick::None, Pick::None, true, Pick::Sofa, Pick::Chair,
       Pick::Chair, Pick::None, Pick::None, 0, "Угловой диван", "Стул"},
      {"nothing at all", Pick::None, Pick::None, false, Pick::None, Pick::None, Pick::None, Pick::None, Pick::None, 0,
       "", ""},
  };
  auto object = [&](Pick p) -> RoomObject* { return p == Pick::Sofa ? sofaObject : p == Pick::Chair ? chairObject : nullptr; };
  auto piece = [&](Pick p) -> FurnitureController* {
    return p == Pick::Sofa ? sofaPiece : p == Pick::Chair ? chairPiece : nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->CurrentRoomObject = object(c.selected);
    editor->currentComplexObject = object(c.complexObject);
    editor->currentFurnitureController = piece(c.editorPiece);
    editor->CurrentSimpleFurniturteController = piece(c.simplePiece);
    complexMenu->active = c.menuActive;
    complexMenu->currentController = piece(c.menuController);
    editor->settingsShown = 0;
    description->placeholderShown = 0;

    mode->ShowObjectMenu();
    EXPECT_EQ(editor->CurrentRoomObject.Get(), object(c.selectedAfter));
    EXPECT_EQ(editor->currentComplexObject.Get(), object(c.complexAfter));
    EXPECT_EQ(editor->settingsShown, c.settings);
    EXPECT_EQ(description->placeholderShown, c.complexName ? 1 : 0);
    if (c.complexName) {
      EXPECT_EQ(description->complexName, c.complexName);
      EXPECT_EQ(description->simpleName, c.simpleName);
    }
  }
}

TEST_F(PlanModeMenus, SetActiveObjectMenuHidesOnlyAShownDescription) {
  mode->SetActiveObjectMenu(false);
  EXPECT_EQ(description->hidden, 0);
  description->shown = true;
  mode->SetActiveObjectMenu(false);
  EXPECT_EQ(description->hidden, 1);
  mode->SetActiveObjectMenu(true);
  EXPECT_EQ(description->placeholderShown, 1);
}

TEST_F(PlanModeMenus, PlaceholderButtonsReachTheLastEditedObjects) {
  ASSERT_TRUE(placeholder->onSelectComplex && placeholder->onSelectSimpleObject && placeholder->onShowList);
  placeholder->onShowList();
  EXPECT_EQ(panel->lists, 1);

  placeholder->onSelectSimpleObject();  // no simple piece yet: nothing
  EXPECT_EQ(editor->settingsShown, 0);
  editor->CurrentSimpleFurniturteController = chairPiece;
  placeholder->onSelectSimpleObject();
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chairObject);
  EXPECT_EQ(editor->currentFurnitureController.Get(), chairPiece);
  EXPECT_EQ(editor->settingsShown, 1);

  placeholder->onSelectComplex();  // the menu has no object: nothing
  EXPECT_EQ(editor->CurrentRoomObject.Get(), chairObject);
  complexMenu->currentController = sofaPiece;
  placeholder->onSelectComplex();
  EXPECT_EQ(editor->CurrentRoomObject.Get(), sofaObject);
  EXPECT_EQ(editor->currentComplexObject.Get(), sofaObject);

  // Without the menus and after the mode is gone the buttons do nothing.
  engine::Object::Destroy(&complexMenu->GetSceneObject());
  world.Step(0.02f);
  placeholder->onSelectComplex();
  engine::Object::Destroy(&mode->GetSceneObject());
  world.Step(0.02f);
  placeholder->onShowList();
  EXPECT_EQ(panel->lists, 1);
}

class VrProject : public PlanModeMenus {
 protected:
  VrProject() {
    engine::Paths::SetStreamingAssetsPath(data.Path());
    auto* menus = SceneObject::Create("menus")->AddComponent<MenuManager>();
    canvas = SceneObject::Create("Canvas2D");
    menus->Canvas2D = canvas;
    gizmo = SceneObject::Create("gizmo")->AddComponent<Gizmo>();
    saver->SetCurrent();
  }
  ~VrProject() override { engine::Paths::SetStreamingAssetsPath({}); }

  testing_support::TempDir data;
  SceneObject* canvas;
  Gizmo* gizmo;
};

TEST_F(VrProject, StartVrOpensThePackedProjectWithVrGraphics) {
  std::filesystem::create_directories(data / "ProjectsDat");
  FileJsonSaver::WriteProjectFile((data / "ProjectsDat/VR_template.dat").string(), R"({"roomName":"VR"})");
  mode->StartVR();
  EXPECT_FALSE(canvas->ActiveSelf());
  EXPECT_EQ(plan->json, R"({"roomName":"VR"})");
  EXPECT_EQ(catalogs->shown, 1);  // the scene was prepared first
  EXPECT_FALSE(quality->postEffects);
  EXPECT_EQ(quality->level, 2);
  EXPECT_TRUE(quality->occlusion);
  EXPECT_FALSE(gizmo->shown);
}

TEST_F(VrProject, MissingOrBrokenPackedProjectChangesNothing) {
  struct Case {
    const char* name;
    const char* bytes;  // null: no file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"not a container", "plain text"}}) {
    SCOPED_TRACE(c.name);
    if (c.bytes) {
      std::filesystem::create_directories(data / "ProjectsDat");
      std::ofstream(data / "ProjectsDat/VR_template.dat") << c.bytes;
    }
    log.Clear();
    mode->StartVR();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "cannot open the VR project"));
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_TRUE(plan->json.empty());
    EXPECT_EQ(quality->level, -1);
    EXPECT_TRUE(gizmo->shown);
  }
}

}  // namespace
