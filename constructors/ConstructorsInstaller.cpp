#include "constructors/ConstructorsInstaller.h"

#include <string>

#include "constructors/RoomObjectConstructors.h"
#include "constructors/configs/CunstructorConfigsManager.h"
#include "constructors/facades/FacadeAttacmentDataReader.h"
#include "constructors/cupboard/CupboardCoverManager.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/facades/CorniceObjectReader.h"
#include "constructors/kitchen/KitchenInstaller.h"
#include "constructors/modules/FurnitureModuleInput.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "constructors/modules/ModuleCirclePointer.h"
#include "core/base/Provider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "scene/materials/TexturePreparer.h"

namespace DuduverudIzeriv {

namespace {

// The wardrobe's scene-set values: the size of a new wardrobe.
constexpr float kCupboardHeight = 2.4f, kCupboardWidth = 2.0f, kCupboardLength = 0.6f;
// The carcass material of a new wardrobe, and its boards: a material without a picture takes the
// default texture of its name, the carcass its board and the body's back wall (the renderer's own
// copy of the carcass material) its back-wall board, both from the content's catalog of wardrobe
// boards, which prices them by the square metre (a wood the plan shows on its white floor).
constexpr const char* kCupboardBodyMaterial = "Корпус шкафа";
constexpr const char* kCupboardBodyBoard = "Материалы шкафов/ЛДСП/ЛДСП дуб сонома.png";
constexpr const char* kCupboardBackBoard = "Материалы шкафов/ХДФ/ХДФ белый.png";

CupboardGeometryBaker& Baker() {
  static CupboardGeometryBaker baker;
  return baker;
}

}  // namespace

void InstallConstructors(StartScene& scene) {
  engine::LayerMask::SetLayerName(kModulePlanksLayer, kModulePlanksLayerName);
  engine::LayerMask::SetLayerName(kModuleBoundsLayer, kModuleBoundsLayerName);
  scene.Managers().AddComponent<CunstructorConfigsManager>();
  scene.Managers().AddComponent<RoomObjectConstructors>();
  // Furniture models carry their facade places.
  Facade::RegisterFacadeAttacmentDataReader();
  // A cornice model's component, read from its bundle.
  Facade::RegisterCorniceObjectReader();

  // A new start scene is a new run: the wardrobes store reads the settings store again.
  CupboardManager::ResetJsonSaver();
  engine::SceneObject* cupboards = engine::SceneObject::Create("CupboardManager");
  auto* cover = cupboards->AddComponent<CupboardCoverManager>();
  auto* manager = cupboards->AddComponent<CupboardManager>();
  manager->height = kCupboardHeight;
  manager->width = kCupboardWidth;
  manager->length = kCupboardLength;
  manager->coverManager = cover;
  if (engine::Material* body = engine::Material::Create(engine::Shader::Find("Standard"))) {
    body->SetName(kCupboardBodyMaterial);
    manager->cupboardMaterial = body;
  }
  // The scene's one table of default textures (made by the scene's installer) gets the boards.
  TexturePreparer* preparer = TexturePreparer::inst();
  if (!preparer) preparer = scene.Managers().AddComponent<TexturePreparer>();
  preparer->defaultTextures.push_back({kCupboardBodyMaterial, kCupboardBodyBoard});
  preparer->defaultTextures.push_back({std::string(kCupboardBodyMaterial) + engine::kInstanceSuffix, kCupboardBackBoard});
  // Shown by the wardrobe mode.
  cupboards->SetActive(false);

  // The wardrobe editor with its panel and filling catalog, enabled by the wardrobe mode.
  engine::SceneObject& canvas = engine::ui::CreateUIObject("CupboardCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>()->SetSortingOrder(5);
  CupboardPanel& panel = CreateCupboardPanel(canvas, TexturesItemsPanel::inst(), ColorPickerPanel::inst());
  CreateCupboardMenu(canvas);
  auto* editor = engine::SceneObject::Create("CupboardTestGUI")->AddComponent<CupboardTestGUI>();
  editor->cpbManager = manager;
  editor->cupboardPanel = &panel;
  editor->SetEnabled(false);

  // The module constructor: its manager and pointer input on "FurnitureModuleManager" (shown by
  // the module mode while a module is edited), its menu and context buttons on the same canvas.
  engine::SceneObject* modules = engine::SceneObject::Create("FurnitureModuleManager");
  modules->SetActive(false);
  auto* moduleManager = modules->AddComponent<Module::FurnitureModuleManager>();
  auto* moduleInput = modules->AddComponent<Module::FurnitureModuleInput>();
  moduleInput->manager = moduleManager;
  moduleInput->SetEnabled(false);
  moduleManager->furnitureModuleInput = moduleInput;
  FurnitureModuleMenu& moduleMenu = CreateFurnitureModuleMenu(canvas, TexturesItemsPanel::inst(), ColorPickerPanel::inst());
  moduleManager->furnitureModuleMenu = &moduleMenu;
  moduleManager->fmFacadeObjectMenu = moduleMenu.GetSceneObject().GetComponentInChildren<FMFacadeObjectMenu>(true);
  moduleManager->circlePointer = &Module::CreateModuleCirclePointer(canvas);
  Provider<ICupboardGeometryBaker>::Set([]() -> ICupboardGeometryBaker* { return &Baker(); });

  // The kitchen modules, kitchen options and the kitchen mode's manager, editor and panels.
  InstallKitchen(scene);
}

}  // namespace DuduverudIzeriv
