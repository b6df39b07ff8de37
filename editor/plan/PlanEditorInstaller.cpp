#include "editor/plan/PlanEditorInstaller.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/RoomObjectsPositioningController.h"
#include "editor/plan/EditSubstarteMode.h"
#include "editor/plan/ModesButtons.h"
#include "editor/plan/PlanFloorsPanel.h"
#include "editor/plan/PlanUIManager.h"
#include "editor/plan/PlanUITemplates.h"
#include "editor/plan/SelectionBound2D.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"
#include "plan/pipes/PipesCreationUI.h"
#include "plan/pipes/PipesManager.h"
#include "scene/room/SubstrateRoomObject.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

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
void LoadSubstratePicture(PlanUIManager& ui, const std::string& path) {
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
  auto* mode = dynamic_cast<EditSubstarteMode*>(ui.ModeAt(PlanUIManager::kSubstrateMode));
  if (!picture || !mode) {
    if (picture) engine::Object::DestroyImmediate(picture);
    if (!mode) why = "редактор плана не готов";
    engine::Log::Warning("The substrate picture " + path + " was not loaded: " + why);
    engine::ui::DialogManager::ShowToast("Не удалось загрузить подложку: " + why, engine::ui::kToastLongSeconds);
    return;
  }
  picture->SetName(std::filesystem::path(path).filename().string());
  // A first picture is laid under the middle of the view, where the user looks; a replaced one
  // stays where the user put it.
  PlanArea* area = ui.Area();
  SubstrateRoomObject* substrate = area ? area->CreateSubstrateMainObject() : nullptr;
  const bool wasShown = substrate && substrate->GetSceneObject().ActiveSelf() && substrate->IsTextureSeted();
  mode->OnLoadedCustomTexture(picture, path);
  mode->OnLoadedCustomTexture(path);
  if (substrate && !wasShown)
    if (const engine::Camera* view = engine::Camera::GetMain()) {
      const engine::Vector3 at = view->GetTransform().GetPosition();
      const engine::Vector3 was = substrate->GetTransform().GetPosition();
      substrate->GetTransform().SetPosition(engine::Vector3(at.x, was.y, at.z));
    }
  engine::Log::Info("Substrate picture loaded from " + path);
}

// The open dialog for the substrate's picture; without a dialog, the prompt for its path.
void AskSubstratePicture(const engine::Handle<PlanUIManager>& uiHandle) {
  ChooseFileOrTypePath(FileDialogKind::Open, kSubstrateDialogTitle, kSubstrateDialogFilter, kSubstratePathHint,
                       "Загрузить", [uiHandle](const std::string& path) {
                         if (uiHandle.Exists()) LoadSubstratePicture(*uiHandle.Get(), path);
                       });
}

}  // namespace

void InstallPlanEditor(StartScene&, PlanManager& plan_) {
  PlanManager* planManager = &plan_;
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
  engine::SceneObject& threeD = KeepTopRight(CreateLabelledButton(canvasObject, "3D", {}), right, kTop);
  threeD.AddComponent<engine::ui::Button>()->onClick.AddListener([plan] {
    if (plan.Exists()) plan->Set3dMode();
  });
  right += width(threeD) + kGap;
  engine::SceneObject& twoD = KeepTopRight(CreateLabelledButton(canvasObject, "2D", {}), right, kTop);
  twoD.AddComponent<engine::ui::Button>()->onClick.AddListener([plan] {
    if (plan.Exists()) plan->Set2dMode();
  });
  right += width(twoD) + kGroupGap;
  const float modesRight = right;
  const char* names[] = {"Узлы", "Стены", "Подложка"};
  std::vector<engine::SceneObject*> modeObjects(3);
  for (int i = 2; i >= 0; --i) {
    engine::SceneObject& o = KeepTopRight(CreateLabelledButton(panel, names[i], {}), right, kTop);
    right += width(o) + kGap;
    modeObjects[static_cast<std::size_t>(i)] = &o;
  }
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& o = *modeObjects[static_cast<std::size_t>(i)];
    // The current mode's button is shown pressed: a coloured face under its label.
    engine::ui::Toggle* toggle = &AddPressedFace(o, false, "Current");
    const engine::Handle<engine::ui::Toggle> self(toggle);
    toggle->onValueChanged.AddListener([plan, self, i](bool on) {
      if (!on && self.Exists()) self->SetIsOnWithoutNotify(true);
      if (plan.Exists()) plan->SwitchWallsEditMode(i);
    });
    buttons->buttons.emplace_back(toggle);
  }
  // The substrate mode shows it: the picture is chosen in the desktop's open dialog; where no
  // dialog can open, its file path is typed instead.
  engine::SceneObject& load =
      KeepTopRight(CreateLabelledButton(canvasObject, "Загрузить картинку", {}), modesRight, kTop + 36 + kGap);
  const engine::Handle<PlanUIManager> uiHandle(ui);
  load.AddComponent<engine::ui::Button>()->onClick.AddListener([uiHandle] { AskSubstratePicture(uiHandle); });
  load.SetActive(false);
  ui->substrateLoadButton = &load;
  BuildPlanFloorsPanel(canvasObject, planManager);
  // The frame of the selected object in the 2D view.
  engine::SceneObject::Create("SelectionBound2D")->AddComponent<SelectionBound2D>();
  // The drawn pipes: their registry and the tool's two modes, started from «Инструменты».
  engine::SceneObject* pipes = engine::SceneObject::Create("Pipes");
  pipes->AddComponent<PipesConstructor::PipesManager>();
  auto* pipesTool = pipes->AddComponent<PipesConstructor::PipesCreationUI>();
  // While the tool runs, a click on the floor or a piece draws or picks a pipe only.
  pipesTool->onModeRunning = [](bool running) {
    engine::World* world = engine::World::CurrentOrNull();
    if (auto* input = world ? world->FindObjectOfType<RoomObjectsPositioningController>(true) : nullptr)
      input->LockSelectByLeftClick(running);
  };
}

}  // namespace DuduverudIzeriv
