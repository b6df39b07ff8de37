#pragma once
// SettingsManager: switches the settings between its three parts: the common settings ("other"),
// the graphics menu and the camera settings. Each part and each tab button is optional; a part
// that is absent is skipped.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class GraphicMenu;
class TabWithIndicator;
class TabWithIndicatorManager;

class SettingsManager : public engine::Component {
 public:
  engine::Handle<GraphicMenu> menu;
  engine::Handle<engine::SceneObject> graphic, other, cameraSettings;
  engine::Handle<TabWithIndicator> graphicButton, otherButton, cameraButton;
  engine::Handle<TabWithIndicatorManager> tabsManager;

  // That part active, the two others not.
  void EnableGraphic();
  void EnableOther();
  void EnableCamera();
  // Opens that part with its tab button selected and the two others reset.
  void ShowCommonSettings();
  void ShowGraphicSettings();
  void ShowCameraSettings();
  // With a current tab only opens the settings, else the common part.
  void ShowCommonSettingsOrCurrentTab();

 private:
  void Enable(engine::SceneObject* shown);
  void Show(engine::SceneObject* shown, TabWithIndicator* selected);
};

}  // namespace DuduverudIzeriv
