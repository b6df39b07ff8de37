#pragma once
// The recording stand-ins and the scene of the plan mode tests.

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
#include "materials/lighting/AutoIntensity.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/lighting/LightsManager.h"
#include "materials/MaterialsManager.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "scene/handles/HandlesManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/ComplexObjectElementsPanel.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/MenuManager.h"
#include "ui/panels/PlanPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/toolkit/TipsController.h"
#include "views/GizmoManager.h"
#include "views/RoomCamera.h"

namespace plan_mode_menus_test {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// Recording stand-ins for the services the plan mode drives.
class Plan : public PlanManager {
 public:
  int created = 0;
  // Keeps the last text handed over; an empty string after loading means nothing was deserialized.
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
// Counts openings of the main catalog, which both loading a project and a finished catalog load
// are expected to cause.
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
// Lights and SceneLights are counted apart: showing or loading a project clears the cached light,
// while a new project resets the scene lights.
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

 protected:
  void OnStart() override {}  // counts only the mode's own calls
};
// Keeps a visible flag of its own, because the mode hides the panel from SetActiveObjectMenu only
// when it is shown. ShowCurrentFurniture leaves the flag alone, so a test that needs a shown
// description sets it by hand.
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
  // The level starts at -1, so that a call with 0 can be told from no call.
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

// Shared scene for the tests of the plan mode and its menus. A test may destroy parts of it, but
// the plain pointers are not cleared and must not be used afterwards.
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
    // Linked before the frame below runs; the placeholder's callbacks are expected to be set by
    // the time a test begins.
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
    editor->SetComplexObjectElementsPanel(elements);
    camera = SceneObject::Create("camera")->AddComponent<Camera>();
    panel = SceneObject::Create("planPanel")->AddComponent<ObjectsListPanel>();
    mode = SceneObject::Create("mode")->AddComponent<PlanProjectManager>();
    mode->planManager = plan;
    mode->roomController = editor;
    mode->roomCamera = camera;
    mode->planPanel = panel;
    // The saver holds a link back to the mode, so the mode has to exist first.
    saver->planProjectManager = mode;
    world.Step(0.02f);

    // These names turn up again in the expected placeholder texts.
    sofa.name = "Угловой диван";
    chair.name = "Стул";
    // The room object and its piece sit on one scene object, and the piece points back to the room
    // object. The menu tests rely on that link: they hand over a controller and expect its room
    // object to be selected.
    sofaObject = SceneObject::Create("sofa")->AddComponent<RoomObject>();
    sofaPiece = sofaObject->GetSceneObject().AddComponent<FurnitureController>();
    // The piece holds the address of a model that is a member of this fixture, so the model must
    // stay in place while the piece is used.
    sofaPiece->furnitureModel = &sofa;
    sofaPiece->roomObject = sofaObject;
    chairObject = SceneObject::Create("chair")->AddComponent<RoomObject>();
    chairPiece = chairObject->GetSceneObject().AddComponent<FurnitureController>();
    chairPiece->furnitureModel = &chair;
    chairPiece->roomObject = chairObject;
  }

  // Declared first, so it is built before the objects that need a scene and, as members go in
  // reverse order, destroyed last.
  engine::World world;
  testing_support::LogCapture log;
  // The fixture deletes none of these; they point to components of the scene built above.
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

}  // namespace plan_mode_menus_test
