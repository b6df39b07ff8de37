#include "core/app/FurnitureViewInstaller.h"

#include "core/app/DirazuvudOzezavoManager.h"
#include "core/app/ProjectManager.h"
#include "core/base/StartScene.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/MaterialsPanel.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "ui/catalog/AdditionalPartsInstaller.h"
#include "ui/catalog/FurnitureManager.h"
#include "ui/catalog/FurnitureMenu.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "views/CameraController.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

// The menu panel's size, and how far past the screen's left edge its slide goes (beyond the
// category strip's widest width, which the menu may stand beside).
constexpr float kMenuWidth = 260, kMenuHeight = 64, kSlideBeyond = 140;

// Far from the rooms, so that none shows behind the piece.
const engine::Vector3 kShowroomSpot(0, -200, 0);

// The showroom: a floor of 12 x 12 m with the spot at its centre.
engine::SceneObject& BuildShowroom(engine::Transform*& spot) {
  engine::SceneObject* room = engine::SceneObject::Create("FurnitureInviroment");
  room->GetTransform().SetPosition(kShowroomSpot);
  engine::SceneObject* floor = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  floor->SetName("ShowroomFloor");
  floor->GetTransform().SetParent(&room->GetTransform(), false);
  floor->GetTransform().SetLocalScale({12, 0.02f, 12});
  floor->GetTransform().SetLocalPosition({0, -0.01f, 0});
  engine::SceneObject* place = engine::SceneObject::Create("FurniturePosition");
  place->GetTransform().SetParent(&room->GetTransform(), false);
  spot = &place->GetTransform();
  room->SetActive(false);
  return *room;
}

// The menu: a panel at the top left holding the back-to-room button, slid in while the view shows
// and out of the screen's left edge when it hides; the circular pointer over the piece.
FurnitureMenu& BuildMenu() {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("FurnitureMenuCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(2);
  engine::SceneObject& menuObject = engine::ui::CreateUIObject("FurnitureMenu", &canvasObject.GetTransform());
  auto* menuRect = engine::ui::RectTransform::Of(menuObject);
  menuRect->SetAnchorMin({0, 1});
  menuRect->SetAnchorMax({0, 1});
  menuRect->SetPivot({0, 1});
  menuRect->SetSizeDelta({kMenuWidth, kMenuHeight});
  menuRect->SetAnchoredPosition({0, 0});
  auto* menu = menuObject.AddComponent<FurnitureMenu>();
  menu->canvas = engine::ui::RectTransform::Of(canvasObject);
  // The sliding part: the menu itself may stand beside the category strip, the slide goes past it.
  engine::SceneObject& slide = engine::ui::CreateUIObject("MenuPanel", &menuObject.GetTransform());
  auto* slideRect = engine::ui::RectTransform::Of(slide);
  slideRect->SetAnchorMin({0, 0});
  slideRect->SetAnchorMax({1, 1});
  slideRect->SetOffsetMin({0, 0});
  slideRect->SetOffsetMax({0, 0});
  auto* animation = slide.AddComponent<ShowHideAnimation>();
  animation->direction = ShowHideDirection::Left;
  animation->offsetDistance = kSlideBeyond;
  menu->showHideAnimation = animation;
  engine::SceneObject& back = CreateLabelledButton(slide, "Назад в комнату", {16, -16}, {0, 1});
  engine::ui::RectTransform::Of(back)->SetPivot({0, 1});
  back.AddComponent<engine::ui::Button>()->onClick.AddListener([] {
    if (ProjectManager* modes = ProjectManager::Instance()) modes->ShowPreviousMode();
  });
  back.SetActive(false);
  menu->backToRoomButton = &back;
  engine::SceneObject& pointer = engine::ui::CreateUIObject("CirclePointer", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(pointer);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta({24, 24});
  auto* dot = pointer.AddComponent<engine::ui::Image>();
  dot->SetColor(engine::Color(0.3f, 0.5f, 0.85f, 0.8f));
  dot->SetRaycastTarget(false);
  pointer.SetActive(false);
  menu->circlePointer = rect;
  menu->setActiveBottomPanel = [](bool active) {
    if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->SetActiveBottomPanel(active);
  };
  return *menu;
}

}  // namespace

void InstallFurnitureView(StartScene& scene, ProjectManager& modes) {
  engine::Transform* spot = nullptr;
  engine::SceneObject& showroom = BuildShowroom(spot);
  engine::SceneObject* stageObject = engine::SceneObject::Create("FurnitureManager");
  stageObject->GetTransform().SetPosition(kShowroomSpot);
  auto* stage = stageObject->AddComponent<FurnitureManager>();
  stage->furniturePosition = spot;
  stage->furnitureInviroment = &showroom;
  // The view's orbit camera moves the room camera's rig while the room camera rests.
  RoomCamera* roomCamera = RoomCamera::inst();
  CameraController* orbit = nullptr;
  if (roomCamera) {
    orbit = roomCamera->GetSceneObject().AddComponent<CameraController>();
    engine::SceneObject* target = engine::SceneObject::Create("FurnitureCameraTarget");
    target->GetTransform().SetPosition(kShowroomSpot);
    orbit->target = &target->GetTransform();
    orbit->targetYOffset = 0;
    orbit->rotateYOffset = 0;
    orbit->minDistance = 1.5f;
    orbit->maxDistance = 8;
    orbit->currentDistance = 3.5f;
    orbit->x = 30;
    orbit->y = 25;
    orbit->EnableCameraLinecast = false;
    orbit->SetEnabled(false);
    // The view's camera rests until the view opens; its rest must not stop the room camera's
    // hiding of the walls in front of it.
    if (PlanWallsRaycastDisabler* hider = PlanWallsRaycastDisabler::Instance(); hider && roomCamera->IsEnabled())
      hider->SetActive(true);
    stage->cam = orbit;
  }
  // A created piece fills the settings panel.
  stage->describeFurniture = [](const Furniture& item, FurnitureController* fc) {
    if (DescriptionMenu* menu = DescriptionMenu::inst()) {
      menu->SetDescription(item.name, item.name, item.description, item.orderInformation, item.GetPrice(),
                           item.GetUrl(), fc, false, item.canEditablePrice);
      // The view lists the variants itself.
      if (MaterialsPanel* own = menu->materials.Get()) own->Hide();
    }
  };
  stageObject->SetActive(false);
  FurnitureMenu& menu = BuildMenu();
  // The shown piece's upholstery variants at the bottom of the view, above the bottom slot's place.
  MaterialsPanel& upholsteries = BuildUpholsteryPanel(menu.canvas->GetSceneObject());
  if (auto* rect = engine::ui::RectTransform::Of(upholsteries.GetSceneObject())) {
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 16});
    rect->SetSizeDelta({300, 260});
  }
  stage->matPanel = &upholsteries;

  auto* viewer = scene.Managers().AddComponent<DirazuvudOzezavoManager>();
  viewer->furnitureManager = stage;
  viewer->furnitureCamera = orbit;
  viewer->roomCamera = roomCamera;
  viewer->descriptionMenu = DescriptionMenu::inst();
  modes.dirazuvudOzezavoManager = viewer;
  modes.furnitureManager = stage;
}

}  // namespace DuduverudIzeriv
