#pragma once
// ScreenshotController: the toolbar's screenshot button. In the 3D view with a panel (or always,
// with alwaysShowPanel) the button toggles the screenshot panel; otherwise it saves a screenshot
// at once without the high-quality profile. Lifecycle: OnStart takes the estimate picture set.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "views/Screenshot.h"
#include "views/ScreenshotManager.h"
#include "views/ScreenshotPanel.h"

namespace DuduverudIzeriv {

class ScreenshotController : public engine::Component {
 public:
  engine::Handle<Screenshot> screenshotMaker;
  engine::Handle<ScreenshotPanel> screenshotPanel;
  bool alwaysShowPanel = true;
  engine::Handle<ScreenshotManager> screenshotManager;

  void OnClickScreenshotButton();
  void OnClickScreenshotButton(bool active);
  void MakeScreenshotHightQuality();
  void MakeScreenshotCurrentQuality();
  void MakeScreenshot();
  // The wireframe gallery shot of the estimate picture set.
  void MakeWareframeScreenshot();

 protected:
  void OnStart() override;

 private:
  bool PanelBranch() const;
  void SaveAtOnce();
};

}  // namespace DuduverudIzeriv
