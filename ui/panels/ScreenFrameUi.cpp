#include "ui/panels/ScreenFrameUi.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/CameraPanelUi.h"
#include "ui/panels/ScreenFrameKit.h"

// The sections are built in ScreenFrame<Section>.cpp (ScreenFrameKit.h names them).

namespace DuduverudIzeriv {

void BuildScreenFrame(engine::SceneObject& managers, BottomPanelManager* bottom) {
  using namespace screen_frame;
  // Over the scene and the catalog column, under every panel and window.
  SceneObject& canvasObject = ui::CreateUIObject("ScreenFrameCanvas", nullptr);
  canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(1);
  auto* canvasRect = ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  TopPanelButtonsManager& top = BuildToolbar(canvasObject);
  BuildShowupMenu(canvasObject, managers);
  BuildQuickButtons(canvasObject);
  (void)bottom;
  BuildCameraPanel(canvasObject, managers);
  BuildCameraMenu(canvasObject, managers, top);
  BuildJoystick(canvasObject);
  BuildCompositionPanel(canvasObject);
  BuildLayouts(canvasObject, managers, top);
  BuildLeftPanelPresets(managers);
  BuildNews(managers);

  // The windows of the menus' items, over the panels.
  SceneObject& windows = ui::CreateUIObject("FrameWindowsCanvas", nullptr);
  windows.AddComponent<ui::Canvas>()->SetSortingOrder(80);
  auto* windowsRect = ui::RectTransform::Of(windows);
  windowsRect->SetAnchorMin({0, 0});
  windowsRect->SetAnchorMax({1, 1});
  windowsRect->SetSizeDelta({0, 0});
  BuildHotKeysWindow(windows);
  BuildSaveObjectWindow(windows);
  BuildHousePlanWindow(windows);
}

}  // namespace DuduverudIzeriv
