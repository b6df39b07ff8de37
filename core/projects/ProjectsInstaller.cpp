#include "core/projects/ProjectsInstaller.h"

#include "core/projects/CupboardSaver.h"
#include "core/projects/JSImageUploadReceiver.h"
#include "core/projects/KitchenSaver.h"
#include "core/projects/PlanSaver.h"
#include "core/projects/ProjectsBrowserHost.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/SceneFileExport.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/base/Provider.h"
#include "projects/BakedPlanWindowBuilder.h"
#include "projects/BakingHttpServer.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/PlanAttributesMenuBuilder.h"
#include "projects/ProjectsWindowBuilder.h"
#include "projects/RoomManagerNetController.h"
#include "projects/SaverLoaderImagesAndroid.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

namespace {

// The bar at the bottom middle: "Загрузка... n/N", a full-screen blocker under it while the
// objects load and the close button that ends a stalled load.
ProjectLoaderStatus& BuildLoaderStatus(engine::SceneObject& managers) {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("ProjectLoaderCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(21);
  engine::SceneObject& blocker = engine::ui::CreateUIObject("BlockScreen", &canvasObject.GetTransform());
  auto* blockerRect = engine::ui::RectTransform::Of(blocker);
  blockerRect->SetAnchorMin({0, 0});
  blockerRect->SetAnchorMax({1, 1});
  blockerRect->SetSizeDelta({0, 0});
  blocker.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0, 0, 0, 0.15f));
  blocker.SetActive(false);

  engine::SceneObject& bar = engine::ui::CreateUIObject("ProjectLoaderStatus", &canvasObject.GetTransform());
  auto* barRect = engine::ui::RectTransform::Of(bar);
  barRect->SetAnchorMin({0.5f, 0});
  barRect->SetAnchorMax({0.5f, 0});
  barRect->SetPivot({0.5f, 0});
  barRect->SetAnchoredPosition({0, 60});
  barRect->SetSizeDelta({420, 56});
  bar.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.12f, 0.14f, 0.18f, 0.92f));
  engine::SceneObject& label = engine::ui::CreateUIObject("Text", &bar.GetTransform());
  auto* labelRect = engine::ui::RectTransform::Of(label);
  labelRect->SetAnchorMin({0, 0});
  labelRect->SetAnchorMax({1, 1});
  labelRect->SetSizeDelta({-24, 0});
  auto* text = label.AddComponent<engine::ui::Text>();
  text->fontSize = 24;
  text->alignment = engine::ui::TextAnchor::MiddleCenter;
  text->SetColor(engine::Color(1, 1, 1, 1));
  text->SetRaycastTarget(false);

  engine::SceneObject& close = CreateLabelledButton(bar, "Закрыть", {-8, 10}, {1, 0});
  close.SetActive(false);

  auto* status = managers.AddComponent<ProjectLoaderStatus>();
  status->progress = text;
  status->statusView = &bar;
  status->closeButton = &close;
  status->blockScreenMobile = &blocker;
  const engine::Handle<ProjectLoaderStatus> statusHandle(status);
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([statusHandle] {
    if (statusHandle.Exists()) statusHandle->ForceHide();
  });
  bar.SetActive(false);
  return *status;
}

}  // namespace

ProjectSaver::RoomSaver& InstallProjects(StartScene& scene, RoomTestGUI& editor) {
  engine::SceneObject& managers = scene.Managers();
  ProjectLoaderStatus& status = BuildLoaderStatus(managers);
  auto* saver = managers.AddComponent<PlanSaver>();
  saver->roomController = &editor;
  saver->projectLoadedStatus = &status;
  managers.AddComponent<ProjectsManager>();
  // The OBJ and FBX writer of the plan's and the objects' exports.
  HandSceneFileExport();
  // The wardrobe mode's saver, made current when that mode shows; the kitchen's, used when the
  // kitchen constructor closes.
  managers.AddComponent<CupboardSaver>();
  managers.AddComponent<KitchenSaver>();
  // The cloud projects client; at its start it becomes the plans' store's network saver.
  managers.AddComponent<RoomManagerNetController>();
  managers.AddComponent<SaverLoaderImagesAndroid>();
  // The projects window (browser, templates, baked plans), opened by the plan saver's projects
  // panel; its opening, new-project and delete steps reach the front through the host.
  BuildProjectsWindow(managers);
  // The open plan's attributes, tagged in their panel (the file menu's "Атрибуты проекта").
  BuildPlanAttributesPanel(managers);
  Provider<IProjectsBrowserHost>::Set([]() -> IProjectsBrowserHost* {
    static ProjectsBrowserHost host;
    return ProjectsManager::inst() ? &host : nullptr;
  });
  // The bake window, opened by the file menu's "Статичная сцена"; the baking host when the program
  // was started as one.
  const BakedPlanWindow bake = BuildBakedPlanWindow(managers, BakingOptions::Current());
  if (ShowupMenuConfig* menus = ShowupMenuConfig::Instance())
    if (ShowupMenuConfigGroup* file = menus->GetShowupMenuConfig("FileButton")) {
      ShowupMenuConfigItem item;
      item.id = "BakedPlanButton";
      item.name = "Статичная сцена";
      const engine::Handle<PopupPanel> popup(bake.popup);
      item.clickedEvent->AddListener([popup] {
        if (popup.Exists()) popup->Show();
      });
      file->items.push_back(std::move(item));
    }
  InstallBakingHost(BakingOptions::Current());
  // Pictures and files read from an address (the substrate's picture among them).
  managers.AddComponent<JSImageUploadReceiver>();
  return *saver;
}

}  // namespace DuduverudIzeriv
