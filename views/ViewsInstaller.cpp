#include "views/OutlineHighlightManager.h"
#include "views/ViewsInstaller.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/Bounds.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "ui/toolkit/LabelledButton.h"
#include "views/CameraPositionView.h"
#include "views/CornerGizmoView.h"
#include "views/FirstPersonSetup.h"
#include "views/GizmoManager.h"
#include "views/GridManager.h"
#include "views/MetricsController.h"
#include "views/RoomCamera.h"
#include "views/SaveCameraPositionController.h"
#include "views/SceneViewGizmo.h"
#include "views/metrics/RoomObjectMarkNotes.h"
#include "views/Screenshot.h"
#include "views/Screenshot2D.h"
#include "views/ScreenshotManager.h"
#include "views/SimpleGridPlane.h"
#include "views/metrics/DimensionsCreator.h"
#include "views/metrics/MarkNotes.h"
#include "views/metrics/MeasuringUi.h"
#include "views/metrics/MetricsCreationUI.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/ObjectMetricsFactory.h"
#include "views/presence/CharacterActions.h"
#include "views/presence/CharacterModelReaders.h"
#include "views/TextureGridReader.h"
#include "views/presence/CharactersManager.h"
#include "views/presence/OnlineScreen.h"

namespace DuduverudIzeriv {

namespace {

// The room camera rig: the RoomCamera on the rig's root, the main camera as its child and the
// orbit target beside it.
RoomCamera& AddMainCamera() {
  engine::SceneObject* rig = engine::SceneObject::Create("RoomCamera");
  engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
  camera->SetTag(engine::kMainCameraTag);
  camera->AddComponent<engine::Camera>();
  camera->GetTransform().SetParent(&rig->GetTransform(), false);
  engine::SceneObject* target = engine::SceneObject::Create("RoomCameraTarget");
  auto* room = rig->AddComponent<RoomCamera>();
  room->target = &target->GetTransform();
  // The wall sides between the orbiting camera and its target hide while they are in the way. The
  // ray tests the plan's walls' layer and "Ignore Raycast", where a hidden side without openings
  // goes (it must still be hit to stay hidden).
  auto* hider = rig->AddComponent<PlanWallsRaycastDisabler>();
  hider->layer = engine::LayerMask::GetMask({"AreaBound", "Ignore Raycast"});
  hider->SetCameraTarget(room);
  return *room;
}

// The camera of the world-space UI (the devices' badges, labels and notes) that the plan's pictures
// draw over their scene from the picture's own place: it sees the "UI" layer alone, keeps the
// picture's colours (only depth is cleared) and renders only when a picture asks for it.
engine::Camera& AddUiCamera() {
  engine::SceneObject* object = engine::SceneObject::Create("UICamera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetEnabled(false);
  camera->SetClearFlags(engine::CameraClearFlags::Depth);
  const int ui = engine::LayerMask::NameToLayer("UI");
  camera->SetCullingMask(ui >= 0 ? 1 << ui : 0);
  return *camera;
}

// The dimension lines' manager (after the main camera, which it watches), the user's own lines,
// the notes and the measuring tools; room objects and walls make their lines through the factory
// it backs.
void AddMetricsManager() {
  engine::SceneObject::Create("MetricsManger")->AddComponent<MetricsManger>();
  // The outlines of selected furniture and surfaces.
  engine::SceneObject::Create("OutlineHighlightManager")->AddComponent<OutlineHighlightManager>();
  engine::SceneObject::Create("DimensionsCreator")->AddComponent<DimensionsCreator>();
  // The notes from their templates (a plain note, one with a leader line, a chat bubble), edited
  // in the notes panel down the right edge; the nearer of two notes is drawn over the farther.
  engine::SceneObject& notes = *engine::SceneObject::Create("MarkNotesManager");
  BuildNoteTemplates(*notes.AddComponent<MarkNotesManager>());
  notes.AddComponent<NotesZSorting>();
  // The pieces' title notes, which the materials manager's titles switch shows and hides.
  InstallRoomObjectMarkNotes();
  BuildMarkNotesPanel();
  // The measuring tools; the buttons of their strip (opened from the tools menu) start the modes.
  BuildMeasuringToolbar(*engine::SceneObject::Create("MetricsCreationUI")->AddComponent<MetricsCreationUI>());
  ObjectMetricsFactory::Register();
}

// The floor grid under the plan, in the plan's frame: lines drawn after the scene, the tiled
// plane, and the textured plane loaded from the content server's bundle when it is chosen.
void AddPlanGrid(PlanManager& plan) {
  engine::SceneObject* root = engine::SceneObject::Create("GridManager");
  root->GetTransform().SetParent(&plan.GetTransform(), false);
  auto* grid = root->AddComponent<GridManager>();
  engine::SceneObject* lines = engine::SceneObject::Create("GLGrid");
  lines->GetTransform().SetParent(&root->GetTransform(), false);
  grid->glGrid = lines->AddComponent<GLGrid>();
  grid->glGrid->color = engine::Color(0.55f, 0.55f, 0.55f, 1);
  grid->simpleTextureGrid = &CreateSimpleTextureGrid(*root);
  grid->textureGridUrl = "Environment/TextureGrid";
  grid->SetGridType(GridType::GL);
}

// The saved views on their own canvas at the lower left: the button that keeps the present view
// and the list of views above it.
void AddSavedViewsPanel(SaveCameraPositionController& views) {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("ViewsCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>();
  engine::SceneObject& panel = engine::ui::CreateUIObject("CameraPositionView", &canvasObject.GetTransform());
  auto* panelRect = engine::ui::RectTransform::Of(panel);
  panelRect->SetAnchorMin({0, 0});
  panelRect->SetAnchorMax({0, 0});
  panelRect->SetPivot({0, 0});
  panelRect->SetSizeDelta({340, 300});
  panelRect->SetAnchoredPosition({10, 56});
  auto* layout = panel.AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->childAlignment = engine::ui::TextAnchor::LowerLeft;
  layout->spacing = 4;
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  panel.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* list = panel.AddComponent<CameraPositionView>();
  list->layout = panelRect;
  list->itemViewPrefab = CameraPositionView::CreateItemTemplate(canvasObject);
  views.view = list;
  engine::SceneObject& add = CreateLabelledButton(canvasObject, "Сохранить вид", {10, 10});
  engine::ui::RectTransform::Of(add)->SetPivot({0, 0});
  engine::ui::RectTransform::Of(add)->SetSizeDelta({140, 36});
  const engine::Handle<SaveCameraPositionController> handle(&views);
  add.AddComponent<engine::ui::Button>()->onClick.AddListener([handle] {
    if (handle.Exists()) handle->OnAddCameraPosition();
  });
}

// The corner view gizmo on its own canvas at the top right, above the camera menu and under the
// right-hand panels, which open over both; its manager shows and hides the canvas with the 3D view.
void AddSceneGizmo() {
  constexpr float kSize = 130;
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("SceneGizmoCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(1);
  auto* canvasRect = engine::ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  engine::SceneObject& face = engine::ui::CreateUIObject("SceneGizmo", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(face);
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({kSize, kSize});
  rect->SetAnchoredPosition({-110, -100 - kSize / 2});
  auto* view = face.AddComponent<CornerGizmoView>();
  view->picture = face.AddComponent<engine::ui::RawImage>();
  view->gizmo = face.AddComponent<SceneViewGizmo>();
  // One disc for each axis end, in the parts' order.
  const char* const discNames[6] = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};
  for (std::size_t i = 0; i < 6; ++i) {
    engine::SceneObject& discObject = engine::ui::CreateUIObject(discNames[i], &face.GetTransform());
    auto* discRect = engine::ui::RectTransform::Of(discObject);
    discRect->SetAnchorMin({0.5f, 0.5f});
    discRect->SetAnchorMax({0.5f, 0.5f});
    discRect->SetPivot({0.5f, 0.5f});
    auto* disc = discObject.AddComponent<engine::ui::Image>();
    disc->SetRaycastTarget(false);  // the face finds the disc under the pointer itself
    view->discs[i] = disc;
  }
  engine::SceneObject::Create("GizmoManager")->AddComponent<GizmoManager>()->sceneGizmo = &face;
}

}  // namespace

void FrameStartView(PlanManager& manager) {
  if (manager.Is2dMode()) manager.Set3dMode();
  FramePlanView(manager);
}

void FramePlanView(PlanManager& manager) {
  constexpr float kPitch = 58;  // degrees below the horizon
  engine::Camera* camera = engine::Camera::GetMain();
  const PlanArea* area = manager.Area();
  const PlanArea::PlanFloor* floor = area ? area->FirstFloor() : nullptr;
  if (!floor || floor->NodesCount() == 0) return;
  engine::Bounds box, planBox;
  bool first = true;
  for (const auto& node : floor->Nodes()) {
    const engine::Vector3 p = node->WorldPosition();
    const engine::Vector3 q(node->position.x, 0, node->position.y);
    if (first) {
      box = engine::Bounds(p, engine::Vector3::Zero());
      planBox = engine::Bounds(q, engine::Vector3::Zero());
    }
    box.Encapsulate(p);
    planBox.Encapsulate(q);
    first = false;
  }
  const float extent = std::max(box.size().x, box.size().z);
  const float distance = 1.5f * extent + 3.0f;
  const engine::Quaternion look = engine::Quaternion::Euler(kPitch, 0, 0);
  const engine::Vector3 eye = box.center - look * engine::Vector3::Forward() * distance;
  // The floor grid: centred under the outline, as large as the plan or the outline with a margin.
  if (auto* grid = GridManager::inst()) {
    const engine::Vector2 size(std::max(manager.width, planBox.size().x + 10), std::max(manager.length, planBox.size().z + 10));
    grid->Initialize(size, engine::Vector3(planBox.center.x, planBox.center.z, 0));
  }
  // The room camera orbits the outline's centre from there.
  if (RoomCamera* rig = RoomCamera::inst()) {
    engine::Camera* view = rig->Cam();
    const bool plan2d = view && view->GetOrthographic() && !rig->m_bOrtho3dMode;
    rig->MoveTargetToObject(box.center, 0);
    rig->desiredDistance = rig->currentDesiredDistance = distance;
    const engine::Vector3 over(box.center.x, plan2d ? rig->GetTransform().GetPosition().y : rig->camera2dLastPosition.y,
                               box.center.z);
    rig->camera2dLastPosition = over;
    if (plan2d) {
      // The plan form stays: straight down over the outline's centre.
      rig->target2dPosition = over;
      rig->GetTransform().SetPosition(over);
    } else {
      rig->SetRotation(look);
      rig->GetTransform().SetPosition(eye);
    }
    if (view) {
      const float aspect = view->GetAspect() > 0 ? view->GetAspect() : 16.0f / 9.0f;
      const float half = std::max(box.size().z * 0.5f, box.size().x * 0.5f / aspect) * 1.2f + 0.5f;
      view->SetOrthographicSize(std::clamp(half, rig->cam2dZoomMinMax.x, rig->cam2dZoomMinMax.y));
      rig->targetOrthographicSize = view->GetOrthographicSize();
    }
    if (plan2d) rig->OnUpdate2dCameraNextFrame();
    return;
  }
  if (!camera) return;
  engine::Transform& t = camera->GetTransform();
  t.SetPosition(eye);
  t.LookAt(box.center);
}

void InstallViews(StartScene&, PlanManager& plan) {
  CreateFirstPerson(AddMainCamera());
  AddSceneGizmo();
  AddMetricsManager();
  // The metrics display finds the plan's objects and walls under the plan manager's object.
  plan.GetSceneObject().AddComponent<MetricsController>();
  AddPlanGrid(plan);
  // The estimate's pictures, the plan's picture maker, the edge-line picture of the estimate and
  // the user's screenshots.
  engine::SceneObject* pictures = engine::SceneObject::Create("Screenshots");
  pictures->AddComponent<ScreenshotManager>();
  pictures->AddComponent<Screenshot2D>()->uiCamera = &AddUiCamera();
  pictures->AddComponent<Screenshot>();
  AddSavedViewsPanel(*pictures->AddComponent<SaveCameraPositionController>());
  // The registry of walking figures; a figure's room object takes over its walking through it.
  engine::SceneObject* characters = engine::SceneObject::Create("CharactersManager");
  characters->AddComponent<CharactersManager>();
  characters->AddComponent<CharacterActionsManager>();
  RegisterCharacterModelReaders();
  // The textured floor grid of its bundle.
  RegisterTextureGridReader();
  // The online mode's receiving side, its chat panel and its status button.
  InstallOnlineScreen();
  const engine::Handle<PlanManager> planHandle(&plan);
  plan.onCreateRoom.Add([planHandle] {
    if (planHandle.Exists()) FrameStartView(*planHandle.Get());
  });
}

}  // namespace DuduverudIzeriv
