#pragma once
// NavDrawerPanel: the side navigation drawer with the company icon and the company link. Its own
// scene object is the drawer object; the kit's drawer (materialNavDrawer) slides inside it.
// Lifecycle: OnStart (kit drawer, icon sizing, link button, hidden entries, catalogs-loaded
// subscription), OnDestroy.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/dialogs/NavDrawer.h"

namespace DuduverudIzeriv {

class NavDrawerPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::NavDrawer> materialNavDrawer;
  engine::Handle<engine::SceneObject> catalogSelectorMenuItem;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Button> openCompanyUrlButton;
  engine::Handle<engine::SceneObject> exitButton, getPriceFromXxlButton, resetPriceButton, updatePcBuild,
      updatePcCatlogs, updatePcBundles, controlsButton, exportToFBXButton, exportToObjButton;
  engine::Handle<engine::ui::RectTransform> companyIconPanel;
  engine::Handle<engine::SceneObject> collapseButton, versionsButton;
  bool opened = false;

  void Open();
  void Close();
  void ShowCatalogSelectorMenuItem(bool show) {
    if (catalogSelectorMenuItem.Exists()) catalogSelectorMenuItem->SetActive(show);
  }
  // The drawer never offers the FBX and OBJ exports.
  void SetActiveExportButtons(bool flag);
  void SetCompanyIcon(std::shared_ptr<engine::ui::Sprite> sprite);
  void UpdateIconSize();
  // Opens the company's web address when it is an http or https address; anything else is
  // refused and logged.
  static bool OpenCompanyUrl(const std::string& url);
  bool IsClosing() const { return closeCoroutine.IsRunning(); }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Task IconSizing(bool hidePanel);
  engine::Task CloseTask();
  engine::TaskHandle closeCoroutine;
  engine::Subscription catalogsLoaded_;
};

}  // namespace DuduverudIzeriv
