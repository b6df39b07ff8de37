#include "core/app/ArModeInstaller.h"

#include "core/app/ARProjectManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/ARMenu.h"
#include "ui/toolkit/LabelledButton.h"
#include "views/xr/ARCoreController.h"
#include "views/xr/ARModeChecker.h"
#include "views/xr/ARProjectControllers.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kArMenuWidth = 360, kArMenuHeight = 150, kArMaterialsWidth = 220;

engine::ui::RectTransform& PlaceArPart(engine::SceneObject& object, engine::Vector2 anchor, engine::Vector2 at,
                                       engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(object);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return *rect;
}

// The AR menu on its own canvas: at the bottom middle the message asking to scan the floor, the
// place and reset buttons; the materials of the piece down the right edge. Its content is hidden
// until an AR session shows it.
ARMenu& BuildArMenu() {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("ARMenuCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(3);
  engine::SceneObject& menuObject = engine::ui::CreateUIObject("ARMenu", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(menuObject);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  auto* menu = menuObject.AddComponent<ARMenu>();

  engine::SceneObject& content = engine::ui::CreateUIObject("Menu", &menuObject.GetTransform());
  auto* contentRect = engine::ui::RectTransform::Of(content);
  contentRect->SetAnchorMin({0, 0});
  contentRect->SetAnchorMax({1, 1});
  contentRect->SetOffsetMin({0, 0});
  contentRect->SetOffsetMax({0, 0});
  content.SetActive(false);
  menu->menu = &content;

  engine::SceneObject& bar = engine::ui::CreateUIObject("ARButtons", &content.GetTransform());
  PlaceArPart(bar, {0.5f, 0}, {0, 16}, {kArMenuWidth, kArMenuHeight});
  bar.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.85f));

  engine::SceneObject& message = engine::ui::CreateUIObject("ScanPlaneMessage", &bar.GetTransform());
  PlaceArPart(message, {0.5f, 1}, {0, -10}, {kArMenuWidth - 20, 40});
  auto* text = message.AddComponent<engine::ui::Text>();
  text->SetText("Наведите камеру на пол");
  text->fontSize = 16;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(engine::Color(0.15f, 0.15f, 0.18f, 1));
  message.SetActive(false);
  menu->scanPlaneMessage = &message;

  engine::SceneObject& place = CreateLabelledButton(bar, "Разместить", {20, 20}, {0, 0});
  place.SetName("InstantiateButton");
  place.AddComponent<engine::ui::Button>();
  place.SetActive(false);
  menu->instantButton = &place;

  engine::SceneObject& reset = CreateLabelledButton(bar, "Сбросить", {-20, 20}, {1, 0});
  reset.SetName("ResetButton");
  const engine::Handle<ARMenu> self(menu);
  reset.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (self.Exists()) self->OnResetButton();
  });
  reset.SetActive(false);
  menu->resetButton = &reset;

  engine::SceneObject& materials = engine::ui::CreateUIObject("MaterialsPanel", &content.GetTransform());
  PlaceArPart(materials, {1, 0.5f}, {-16, 0}, {kArMaterialsWidth, 420});
  materials.SetActive(false);
  menu->materialsPanel = &materials;
  return *menu;
}

}  // namespace

void InstallArMode(StartScene&, ProjectManager& modes) {
  ARMenu& menu = BuildArMenu();
  // Built inactive: the mode and its back end find their parts when they first wake.
  engine::SceneObject& root = *engine::SceneObject::Create("ARMode");
  root.SetActive(false);
  engine::SceneObject& arcore = *engine::SceneObject::Create("ARCore");
  arcore.GetTransform().SetParent(&root.GetTransform(), false);
  auto* backEnd = arcore.AddComponent<ARCoreProjectController>();
  backEnd->arMenu = &menu;
  // The controller's object is active only while AR runs.
  engine::SceneObject& controllerObject = *engine::SceneObject::Create("ARCoreController");
  controllerObject.GetTransform().SetParent(&arcore.GetTransform(), false);
  controllerObject.SetActive(false);
  backEnd->arCoreController = controllerObject.AddComponent<ARCoreController>();
  // Two fingers twisting on the screen turn the placed model.
  backEnd->arCoreController->rotateController = controllerObject.AddComponent<ARRotateController>();
  // The AR camera stays off until a session gives it the device's picture.
  engine::SceneObject& cameraObject = *engine::SceneObject::Create("ARCamera");
  cameraObject.GetTransform().SetParent(&arcore.GetTransform(), false);
  cameraObject.SetActive(false);
  backEnd->arCamera = cameraObject.AddComponent<engine::Camera>();

  // The marker back end, for a scene that chooses it: asleep while ARCore is the mode's choice.
  engine::SceneObject& vuforia = *engine::SceneObject::Create("Vuforia");
  vuforia.GetTransform().SetParent(&root.GetTransform(), false);
  vuforia.SetActive(false);
  auto* marker = vuforia.AddComponent<VuforiaProjectController>();
  marker->arMenu = &menu;
  marker->arModeChecker = vuforia.AddComponent<ARModeChecker>();

  // The Wikitude back end, for a scene that chooses it: asleep like the marker's. Its scene
  // object is what its Show wakes; the Wikitude platform fills it on a build that carries one.
  engine::SceneObject& wikitude = *engine::SceneObject::Create("Wikitude");
  wikitude.GetTransform().SetParent(&root.GetTransform(), false);
  wikitude.SetActive(false);
  auto* wikitudeBackEnd = wikitude.AddComponent<WikitudeProjectController>();
  wikitudeBackEnd->ArMenu = &menu;
  engine::SceneObject& wikitudeScene = *engine::SceneObject::Create("WikitudeScene");
  wikitudeScene.GetTransform().SetParent(&wikitude.GetTransform(), false);
  wikitudeScene.SetActive(false);
  wikitudeBackEnd->arScene = &wikitudeScene;

  auto* mode = root.AddComponent<ARProjectManager>();
  mode->curreantArMode = CurrentArMode::Arcore;
  mode->arcore = &arcore;
  mode->vuforia = &vuforia;
  mode->wikitude = &wikitude;
  mode->arMenu = &menu;
  root.SetActive(true);
  modes.aRProjectManager = mode;
}

}  // namespace DuduverudIzeriv
