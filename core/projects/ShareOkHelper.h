#pragma once
// The project sharing panel: ShareOkHelper shows whether the open cloud project is shared by link,
// its access token and the full link, and switches sharing through the cloud projects store;
// SharePersonManager is the sharing popup. Both take the store's instance at their start step;
// the panel binds its buttons there too and shows the open project's state at its start step and
// each time it is enabled again.

#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

class RoomManagerNetController;
class SharePersonManager;

class ShareOkHelper : public engine::Component {
 public:
  engine::Handle<RoomManagerNetController> roomManagerNetController;
  engine::Handle<SharePersonManager> sharePersonManager;
  engine::Handle<engine::SceneObject> outputShareTokenObject;
  engine::Handle<engine::SceneObject> outputShareLinkGO;
  engine::Handle<engine::ui::Button> copyLinkButton;
  engine::Handle<engine::ui::Button> copyFullLinkButton;  // may be absent
  engine::Handle<engine::ui::Button> button;              // the share switch
  engine::Handle<engine::ui::Text> shareButtonText;
  engine::Handle<engine::ui::InputField> outputShareTokenText;
  engine::Handle<engine::ui::InputField> outputShareLinkText;  // may be absent
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;         // may be absent
  engine::Handle<engine::ui::Text> status;                     // may be absent
  std::string statusShared;
  std::string statusNotShared;

  // Shows one state: the token, the switch's text and, with `appUrl`, the full link.
  void SetUISettings(bool isShared, const std::string& link, const std::string& appUrl);
  // Asks the store for the opposite of the open project's state.
  void ShareButtonOnClick();
  void OnGetLink(std::string link);
  void OnShareError();
  // For a panel opened on a project that was never saved.
  void AccessError();
  void CopyLinkButtonOnClick() {}
  void OnCopyFullUrlButtonClick() {}

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void RemoveHandlers();
  bool started_ = false;
};

class SharePersonManager : public PopupPanel {
 public:
  bool isShared = false;
  engine::Handle<engine::SceneObject> sharePanel, closeSharePanel;
  engine::Handle<RoomManagerNetController> roomManagerNetController;

  void Show() override;

 protected:
  void OnStart() override;
};

// Marks the sharing panel's object; no behaviour.
class SharedController : public engine::Component {};

}  // namespace DuduverudIzeriv
