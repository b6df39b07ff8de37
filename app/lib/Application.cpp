#include "app/lib/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <span>
#include <thread>

#include "app/lib/InputScript.h"
#include "core/app/AssotiateFileExtensionUtils.h"
#include "core/app/FullscreenManager.h"
#include "core/app/FunctionalityManager.h"
#include "core/app/GlobalEventsDispatcher.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/PlanViewHost.h"
#include "core/app/RoomEditorHost.h"
#include "core/app/ProgramConfigurationManager.h"
#include "core/app/ProjectManager.h"
#include "core/app/StartController.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "core/commands/CommandsHandler.h"
#include "core/utils/UtilsTextures.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/Window.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "editor/plan/EditSubstarteMode.h"
#include "editor/plan/ModesButtons.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/PlanUITemplates.h"
#include "editor/plan/SelectionBound2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "views/RoomCamera.h"
#include "scene/room/SubstrateRoomObject.h"
#include "views/CameraPositionView.h"
#include "views/GridManager.h"
#include "views/MetricsController.h"
#include "views/SaveCameraPositionController.h"
#include "views/Screenshot.h"
#include "views/Screenshot2D.h"
#include "views/ScreenshotManager.h"
#include "views/metrics/DimensionsCreator.h"
#include "views/metrics/MarkNotes.h"
#include "views/metrics/MetricsCreationUI.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/ObjectMetricsFactory.h"

namespace interior {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
std::atomic<bool> gStopRequested{false};

void OnSignal(int) { gStopRequested = true; }

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

const char* kUsage =
    "Usage: interior-designer [--frames N] [--data-dir DIR] [--headless] [--screenshot FILE] [--input FILE]\n"
    "  --frames N         run N frames and exit\n"
    "  --data-dir DIR     keep settings, logs and projects in DIR\n"
    "  --headless         draw offscreen, without a window, even when a display is present\n"
    "  --screenshot FILE  after the frames (1 unless --frames is given), write what the window\n"
    "                     shows (the main camera's view and the interface) to FILE as PNG and exit\n"
    "  --input FILE       play the input of FILE, one \"<frame> <command> ...\" a line\n"
    "                     (move X Y, move-by DX DY, down B, up B, scroll N, key-down K, key-up K,\n"
    "                     text T, size W H)\n";

// The window when a display is present, else a headless context; null when neither works.
struct Graphics {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::GraphicsContext> headless;
  engine::GraphicsContext* context = nullptr;
};

Graphics OpenGraphics(bool wantHeadless) {
  Graphics g;
  std::string error;
  if (!wantHeadless) {
    if (engine::Window::DisplayAvailable()) {
      g.window = engine::Window::Open("Interior Designer", kWindowWidth, kWindowHeight, error);
      if (g.window) {
        g.context = g.window.get();
        return g;
      }
      engine::Log::Warning("No window (" + error + "), running headless");
    } else {
      engine::Log::Info("No display found, running headless");
    }
  }
  g.headless = engine::GraphicsContext::CreateHeadless(error);
  if (g.headless) {
    g.context = g.headless.get();
  } else {
    engine::Log::Error("No OpenGL context could be made (" + error + "); nothing is drawn");
  }
  return g;
}

// The room camera rig of the start scene: the RoomCamera on the rig's root, the main camera as
// its child and the orbit target beside it; the subsystems place it.
void AddMainCamera() {
  engine::SceneObject* rig = engine::SceneObject::Create("RoomCamera");
  engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
  camera->SetTag(engine::kMainCameraTag);
  camera->AddComponent<engine::Camera>();
  camera->GetTransform().SetParent(&rig->GetTransform(), false);
  engine::SceneObject* target = engine::SceneObject::Create("RoomCameraTarget");
  rig->AddComponent<DuduverudIzeriv::RoomCamera>()->target = &target->GetTransform();
}

// The dimension lines' manager (after the main camera, which it watches), the user's own lines,
// the notes and the measuring tools; room objects and walls make their lines through the factory
// it backs.
void AddMetricsManager() {
  engine::SceneObject::Create("MetricsManger")->AddComponent<DuduverudIzeriv::MetricsManger>();
  engine::SceneObject::Create("DimensionsCreator")->AddComponent<DuduverudIzeriv::DimensionsCreator>();
  engine::SceneObject::Create("MarkNotesManager")->AddComponent<DuduverudIzeriv::MarkNotesManager>();
  // The measuring tools; their toolbar buttons call its Start operations.
  engine::SceneObject::Create("MetricsCreationUI")->AddComponent<DuduverudIzeriv::MetricsCreationUI>();
  DuduverudIzeriv::ObjectMetricsFactory::Register();
}

// The UI event system: the pointer reaches the UI through it, and the 3D views take input only
// where it finds no UI under the pointer.
void AddEventSystem() { engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>(); }

// The sun until the lighting subsystem brings its own.
void AddSunLight() {
  engine::SceneObject* sun = engine::SceneObject::Create("Directional Light");
  auto* light = sun->AddComponent<engine::Light>();
  light->SetType(engine::LightType::Directional);
  light->SetIntensity(1.0f);
  sun->GetTransform().SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
}

// The start views of a new plan. In 3D the camera looks down at the first floor's walls from the
// front, steeply enough that the floor shows over the front wall and far enough to see the whole
// outline. The 2D view, when first opened, is centred on the outline at a scale that shows it
// whole (within the camera's zoom limits), and the floor grid lies under it.
void FrameStartView(DuduverudIzeriv::PlanManager& manager) {
  using DuduverudIzeriv::PlanArea;
  constexpr float kPitch = 58;  // degrees below the horizon
  if (manager.Is2dMode()) manager.Set3dMode();
  engine::Camera* camera = engine::Camera::GetMain();
  const PlanArea* area = manager.Area();
  const PlanArea::PlanFloor* floor = area ? area->FirstFloor() : nullptr;
  if (!camera || !floor || floor->NodesCount() == 0) return;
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
  if (auto* grid = DuduverudIzeriv::GridManager::inst()) {
    const engine::Vector2 size(std::max(manager.width, planBox.size().x + 10), std::max(manager.length, planBox.size().z + 10));
    grid->Initialize(size, engine::Vector3(planBox.center.x, planBox.center.z, 0));
  }
  // The room camera orbits the outline's centre from there.
  if (DuduverudIzeriv::RoomCamera* rig = DuduverudIzeriv::RoomCamera::inst()) {
    rig->MoveTargetToObject(box.center, 0);
    rig->desiredDistance = rig->currentDesiredDistance = distance;
    rig->SetRotation(look);
    rig->GetTransform().SetPosition(eye);
    rig->camera2dLastPosition = engine::Vector3(box.center.x, rig->camera2dLastPosition.y, box.center.z);
    if (engine::Camera* view = rig->Cam()) {
      const float aspect = view->GetAspect() > 0 ? view->GetAspect() : 16.0f / 9.0f;
      const float half = std::max(box.size().z * 0.5f, box.size().x * 0.5f / aspect) * 1.2f + 0.5f;
      view->SetOrthographicSize(std::clamp(half, rig->cam2dZoomMinMax.x, rig->cam2dZoomMinMax.y));
    }
    return;
  }
  engine::Transform& t = camera->GetTransform();
  t.SetPosition(eye);
  t.LookAt(box.center);
}

bool WriteScreenshot(engine::RenderSystem* render, const std::filesystem::path& file) {
  engine::Camera* camera = engine::Camera::GetMain();
  if (!render || !camera) {
    engine::Log::Error(std::string("No screenshot: ") + (render ? "there is no main camera" : "nothing is drawn"));
    return false;
  }
  const std::vector<std::uint8_t> png =
      render->Screenshot(*camera, engine::Camera::GetScreenWidth(), engine::Camera::GetScreenHeight(), true);
  std::string error;
  if (png.empty() ||
      !engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error)) {
    engine::Log::Error("The screenshot could not be written to " + file.string() + (error.empty() ? "" : ": " + error));
    return false;
  }
  engine::Log::Info("Screenshot written to " + file.string());
  return true;
}

// The floor grid under the plan, in the plan's frame: lines drawn after the scene.
void AddPlanGrid(DuduverudIzeriv::PlanManager& plan) {
  using namespace DuduverudIzeriv;
  engine::SceneObject* root = engine::SceneObject::Create("GridManager");
  root->GetTransform().SetParent(&plan.GetTransform(), false);
  auto* grid = root->AddComponent<GridManager>();
  engine::SceneObject* lines = engine::SceneObject::Create("GLGrid");
  lines->GetTransform().SetParent(&root->GetTransform(), false);
  grid->glGrid = lines->AddComponent<GLGrid>();
  grid->glGrid->color = engine::Color(0.55f, 0.55f, 0.55f, 1);
  grid->SetGridType(GridType::GL);
}

// A labelled control at `at` (canvas units from the lower left corner), at least 64 wide and
// as wide as its label needs.
engine::SceneObject& PlanButton(engine::SceneObject& parent, const char* label, engine::Vector2 at) {
  constexpr float kPadding = 16;
  engine::SceneObject& o = engine::ui::CreateUIObject(label, &parent.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetAnchoredPosition(at);
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &o.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  textRect->SetSizeDelta({0, 0});
  auto* text = textObject.AddComponent<engine::ui::Text>();
  text->SetText(label);
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  text->SetRaycastTarget(false);
  rect->SetSizeDelta({std::max(64.0f, std::ceil(text->PreferredWidth()) + kPadding), 36});
  return o;
}

// Keeps a control at a fixed distance from the top right corner of the screen, whatever its size.
engine::SceneObject& KeepTopRight(engine::SceneObject& o, float right, float top) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({1, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({-right, -top});
  return o;
}

// Reads a picture file the user named and lays it under the plan as the substrate; tells the
// user in a toast when it cannot.
void LoadSubstratePicture(DuduverudIzeriv::PlanUIManager& ui, const std::string& path) {
  using DuduverudIzeriv::EditSubstarteMode;
  constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;
  std::error_code ec;
  std::string why;
  std::optional<std::string> bytes;
  if (path.empty()) {
    why = "не указан файл";
  } else if (!std::filesystem::exists(path, ec)) {
    why = "нет такого файла";
  } else if (!std::filesystem::is_regular_file(path, ec)) {
    why = "это не файл";
  } else if (std::filesystem::file_size(path, ec) > kMaxPictureBytes) {
    why = "файл больше 64 МБ";
  } else {
    std::string error;
    bytes = engine::ReadRegularFile(path, kMaxPictureBytes, &error);
    if (!bytes) why = "файл не читается";
  }
  engine::Texture2D* picture = nullptr;
  if (bytes) {
    picture = engine::Texture2D::Create(2, 2);
    if (!picture->LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))) {
      engine::Object::DestroyImmediate(picture);
      picture = nullptr;
      why = "это не картинка PNG или JPEG";
    }
  }
  auto* mode = dynamic_cast<EditSubstarteMode*>(ui.ModeAt(DuduverudIzeriv::PlanUIManager::kSubstrateMode));
  if (!picture || !mode) {
    if (picture) engine::Object::DestroyImmediate(picture);
    if (!mode) why = "редактор плана не готов";
    engine::Log::Warning("The substrate picture " + path + " was not loaded: " + why);
    engine::ui::DialogManager::ShowToast("Не удалось загрузить подложку: " + why, engine::ui::kToastLongSeconds);
    return;
  }
  picture->SetName(std::filesystem::path(path).filename().string());
  // The substrate's picture: a thin textured box just above the floor, under the plan's lines,
  // as wide as the picture's aspect asks; made on the first picture and resized on each.
  DuduverudIzeriv::PlanArea* area = ui.Area();
  if (auto* substrate = area ? area->CreateSubstrateMainObject() : nullptr) {
    engine::Transform* box = substrate->GetTransform().Find("Picture");
    if (!box) {
      engine::SceneObject* o = engine::SceneObject::Create("Picture");
      o->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
      o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(DuduverudIzeriv::UtilsTextures::CreateDefaultMaterialInstance());
      o->SetLayer(substrate->GetSceneObject().GetLayer());
      box = &o->GetTransform();
      box->SetParent(&substrate->GetTransform(), false);
    }
    const float length = DuduverudIzeriv::SubstrateRoomObject::kPictureLength;
    const float aspect = static_cast<float>(picture->GetWidth()) / static_cast<float>(std::max(1, picture->GetHeight()));
    box->SetLocalScale(engine::Vector3(length * aspect, 0.01f, length));
    const engine::Vector3 at = substrate->GetTransform().GetPosition();
    box->SetPosition(engine::Vector3(at.x, 0.02f, at.z));
    box->GetSceneObject().SetActive(true);
  }
  mode->OnLoadedCustomTexture(picture, path);
  mode->OnLoadedCustomTexture(path);
  engine::Log::Info("Substrate picture loaded from " + path);
}

// The 2D plan editor on its own canvas, with its mode buttons (edit nodes, draw walls, substrate;
// each enters the 2D view first; the current one is highlighted) and the 2D / 3D view switch,
// kept at the top right of the screen, and the substrate mode's button that loads a picture.
void AddPlanEditor(DuduverudIzeriv::PlanManager* planManager) {
  using namespace DuduverudIzeriv;
  constexpr float kTop = 12, kGap = 6, kGroupGap = 14;
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("PlanCanvas", nullptr);
  auto* canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  PlanUIManager* ui = CreatePlanUI(*canvas, planManager, false);
  engine::SceneObject& panel = engine::ui::CreateUIObject("ModesButtons", &canvasObject.GetTransform());
  auto* panelRect = engine::ui::RectTransform::Of(panel);
  panelRect->SetAnchorMin({0, 0});
  panelRect->SetAnchorMax({1, 1});
  panelRect->SetSizeDelta({0, 0});
  auto* buttons = panel.AddComponent<ModesButtons>();
  buttons->canvasGroup = panel.AddComponent<engine::ui::CanvasGroup>();
  buttons->planUI = ui;
  ui->modesButtons = buttons;
  const engine::Handle<PlanManager> plan(planManager);
  auto width = [](const engine::SceneObject& o) { return engine::ui::RectTransform::Of(o)->GetSizeDelta().x; };

  // From the right edge leftwards: 3D, 2D, then the modes.
  float right = 10;
  engine::SceneObject& threeD = KeepTopRight(PlanButton(canvasObject, "3D", {}), right, kTop);
  threeD.AddComponent<engine::ui::Button>()->onClick.AddListener([plan] {
    if (plan.Exists()) plan->Set3dMode();
  });
  right += width(threeD) + kGap;
  engine::SceneObject& twoD = KeepTopRight(PlanButton(canvasObject, "2D", {}), right, kTop);
  twoD.AddComponent<engine::ui::Button>()->onClick.AddListener([plan] {
    if (plan.Exists()) plan->Set2dMode();
  });
  right += width(twoD) + kGroupGap;
  const float modesRight = right;
  const char* names[] = {"Узлы", "Стены", "Подложка"};
  std::vector<engine::SceneObject*> modeObjects(3);
  for (int i = 2; i >= 0; --i) {
    engine::SceneObject& o = KeepTopRight(PlanButton(panel, names[i], {}), right, kTop);
    right += width(o) + kGap;
    modeObjects[static_cast<std::size_t>(i)] = &o;
  }
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& o = *modeObjects[static_cast<std::size_t>(i)];
    auto* toggle = o.AddComponent<engine::ui::Toggle>();
    // The current mode's button is shown pressed: a coloured face under its label.
    engine::SceneObject& face = engine::ui::CreateUIObject("Current", &o.GetTransform());
    auto* faceRect = engine::ui::RectTransform::Of(face);
    faceRect->SetAnchorMin({0, 0});
    faceRect->SetAnchorMax({1, 1});
    faceRect->SetSizeDelta({0, 0});
    face.GetTransform().SetAsFirstSibling();
    auto* faceImage = face.AddComponent<engine::ui::Image>();
    faceImage->SetColor(engine::Color(0.55f, 0.75f, 1.0f, 1));
    faceImage->SetRaycastTarget(false);
    toggle->graphic = faceImage;
    faceImage->SetEnabled(false);
    const engine::Handle<engine::ui::Toggle> self(toggle);
    toggle->onValueChanged.AddListener([plan, self, i](bool on) {
      if (!on && self.Exists()) self->SetIsOnWithoutNotify(true);
      if (plan.Exists()) plan->SwitchWallsEditMode(i);
    });
    buttons->buttons.emplace_back(toggle);
  }
  // The substrate mode shows it: the picture is named by its file path.
  engine::SceneObject& load =
      KeepTopRight(PlanButton(canvasObject, "Загрузить картинку", {}), modesRight, kTop + 36 + kGap);
  const engine::Handle<PlanUIManager> uiHandle(ui);
  load.AddComponent<engine::ui::Button>()->onClick.AddListener([uiHandle] {
    engine::ui::DialogManager::ShowPrompt(
        "Подложка", "", "Путь к файлу картинки (PNG, JPEG)", "Загрузить",
        [uiHandle](const std::string& path) {
          if (uiHandle.Exists()) LoadSubstratePicture(*uiHandle.Get(), path);
        },
        "Отмена");
  });
  load.SetActive(false);
  ui->substrateLoadButton = &load;
  // The frame of the selected object in the 2D view.
  engine::SceneObject::Create("SelectionBound2D")->AddComponent<SelectionBound2D>();
}

// The saved views on their own canvas at the lower left: the button that keeps the present view
// and the list of views above it.
void AddSavedViewsPanel(DuduverudIzeriv::SaveCameraPositionController& views) {
  using namespace DuduverudIzeriv;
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
  engine::SceneObject& add = PlanButton(canvasObject, "Сохранить вид", {10, 10});
  engine::ui::RectTransform::Of(add)->SetPivot({0, 0});
  engine::ui::RectTransform::Of(add)->SetSizeDelta({140, 36});
  const engine::Handle<SaveCameraPositionController> handle(&views);
  add.AddComponent<engine::ui::Button>()->onClick.AddListener([handle] {
    if (handle.Exists()) handle->OnAddCameraPosition();
  });
}

// Builds the start scene. Managers add themselves here as the subsystems arrive.
void BuildStartScene(engine::World& world) {
  using namespace DuduverudIzeriv;
  world.GetActiveScene().SetName("Main");
  engine::SceneObject* managers = engine::SceneObject::Create("Managers");
  managers->AddComponent<GlobalEventsDispatcher>();
  managers->AddComponent<FullscreenManager>();
  managers->AddComponent<AssotiateFileExtensionUtils>();
  managers->AddComponent<FunctionalityManager>();
  managers->AddComponent<ProgramConfigurationManager>();
  managers->AddComponent<CommandsHandler>();
  managers->AddComponent<ProjectSaver::RoomSaver>();
  managers->AddComponent<ProjectsManager>();
  managers->AddComponent<PlanViewHost>();
  managers->AddComponent<RoomEditorHost>();
  auto* start = managers->AddComponent<StartController>();
  auto* plan = managers->AddComponent<PlanProjectManager>();
  plan->startController = start;
  auto* planManager = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
  // The metrics display finds the plan's objects and walls under the plan manager's object.
  planManager->GetSceneObject().AddComponent<MetricsController>();
  AddPlanGrid(*planManager);
  // The estimate's pictures and the plan's picture maker.
  engine::SceneObject* pictures = engine::SceneObject::Create("Screenshots");
  pictures->AddComponent<ScreenshotManager>();
  pictures->AddComponent<Screenshot2D>();
  // The edge-line picture of the estimate and the user's screenshots.
  pictures->AddComponent<Screenshot>();
  AddSavedViewsPanel(*pictures->AddComponent<SaveCameraPositionController>());
  plan->planManager = planManager;
  const engine::Handle<PlanManager> planHandle(planManager);
  planManager->onCreateRoom.Add([planHandle] {
    if (planHandle.Exists()) FrameStartView(*planHandle.Get());
  });
  managers->AddComponent<ProjectManager>()->planProjectManager = plan;
  AddPlanEditor(planManager);
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      options.help = true;
    } else if (a == "--frames") {
      auto v = value("--frames");
      if (!v) return std::nullopt;
      try {
        std::size_t used = 0;
        long long n = std::stoll(*v, &used);
        if (used != v->size() || n < 0) throw std::invalid_argument(*v);
        options.frames = n;
      } catch (const std::exception&) {
        error = "--frames needs a whole number of frames, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      auto v = value("--data-dir");
      if (!v) return std::nullopt;
      options.dataDir = *v;
    } else if (a == "--headless") {
      options.headless = true;
    } else if (a == "--screenshot") {
      auto v = value("--screenshot");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--screenshot needs a file name";
        return std::nullopt;
      }
      options.screenshot = *v;
    } else if (a == "--input") {
      auto v = value("--input");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--input needs a file name";
        return std::nullopt;
      }
      options.input = *v;
    } else if (a.rfind("--", 0) == 0) {
      error = "unknown option " + a;
      return std::nullopt;
    } else {
      // A project file path on the command line is a desktop road, off in this build.
      engine::Log::Info("Ignoring command-line argument " + a);
    }
  }
  return options;
}

std::filesystem::path SettingsFilePath() { return engine::Paths::PersistentDataPath() / "settings.sqlite"; }

void ShowSettingsProblem() {
  const std::string& problem = engine::Settings::Store().Problem();
  if (!problem.empty()) engine::ui::DialogManager::ShowToast(problem, engine::ui::kToastLongSeconds);
}

int RunApplication(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return RunApplication(args);
}

int RunApplication(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<Options> options = ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "interior-designer: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }

  std::optional<InputScript> script;
  if (!options->input.empty()) {
    constexpr std::size_t kMaxScriptBytes = 1 << 20;
    const std::optional<std::string> text = engine::ReadRegularFile(options->input, kMaxScriptBytes, &error);
    if (text) script = InputScript::Parse(*text, error);
    if (!script) {
      std::fprintf(stderr, "interior-designer: %s: %s\n", options->input.string().c_str(), error.c_str());
      return 2;
    }
  }

  if (!options->dataDir.empty()) engine::Paths::SetPersistentDataPath(options->dataDir);
  const std::filesystem::path data = engine::Paths::PersistentDataPath();
  if (!engine::Log::SetFile(data / "Logs" / "engine.log"))
    engine::Log::Warning("The log file could not be opened in " + data.string());
  engine::Settings::SetStore(engine::SettingsStore::Open(SettingsFilePath()));

  int exitCode = 0;
  {
    Graphics graphics = OpenGraphics(options->headless);
    engine::World world;
    std::unique_ptr<engine::RenderSystem> render;
    if (graphics.context) {
      engine::Log::Info("Drawing with " + graphics.context->Describe() + (graphics.window ? "" : ", headless"));
      render = std::make_unique<engine::RenderSystem>(world, *graphics.context);
    }
    if (graphics.window)
      engine::RenderSystem::SetScreenSize(graphics.window->Width(), graphics.window->Height());
    AddMainCamera();
    AddMetricsManager();
    AddEventSystem();
    AddSunLight();
    BuildStartScene(world);
    ShowSettingsProblem();
    engine::Log::Info("Application started, data folder " + data.string());

    gStopRequested = false;
    auto previousInt = std::signal(SIGINT, OnSignal);
    auto previousTerm = std::signal(SIGTERM, OnSignal);
    engine::InputState& input = engine::InputSystem::Instance().State();
    auto running = [&] {
      if (graphics.window && !graphics.window->PumpEvents(input)) world.Quit();
      return !world.QuitRequested() && !gStopRequested;
    };
    std::optional<long long> frames = options->frames;
    if (!frames && !options->screenshot.empty()) frames = 1;
    engine::InputDriver drive(input);
    long long frame = 0;
    auto step = [&](float seconds) {
      if (script) script->Send(frame, drive);
      ++frame;
      world.Step(seconds);
    };
    if (frames) {
      for (long long i = 0; i < *frames && running(); ++i) step(kFrameSeconds);
    } else {
      // Real time until the window closes, a signal or a quit request.
      auto last = std::chrono::steady_clock::now();
      while (running()) {
        const auto now = std::chrono::steady_clock::now();
        step(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + std::chrono::duration<float>(kFrameSeconds));
      }
    }
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    if (!options->screenshot.empty() && !WriteScreenshot(render.get(), options->screenshot)) exitCode = 1;
    world.Quit();
    engine::Log::Info("Application finished after " + std::to_string(world.GetTimeState().frameCount) + " frames");
  }
  engine::Settings::Save();
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::Log::SetFile({});
  return exitCode;
}

}  // namespace interior
