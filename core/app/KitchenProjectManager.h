#pragma once
// KitchenProjectManager: the kitchen mode: builds the kitchen set of an item in a kitchen room of
// 2.5 by 4 by 3 metres and hands the kitchen editor its way back (IKitchenEditorHost): the kitchen
// saver's question, the previous mode and the mode's camera (the orbit camera of the room camera's
// rig, which rests while the mode is shown). While the mode is shown the room view's own panels
// (the camera panel with «Шаг перемещения», the quick buttons of grid, walls and ground) are put
// away and come back as they were when it hides. Show() without an item and
// ReplaceFurniture log a warning and do nothing. The creation step hands the host.

#include <functional>
#include <string>

#include "constructors/kitchen/IKitchenEditorHost.h"
#include "core/app/PanelsPutAside.h"
#include "core/base/IProjectManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class KitchenManager;
class KitchenController;
class CameraController;
class KitchenPanel;

class KitchenProjectManager : public engine::Component, public IProjectManager, public IKitchenEditorHost {
 public:
  engine::Handle<KitchenManager> kitchenManager;
  engine::Handle<KitchenController> kitchenController;
  engine::Handle<CameraController> furnitureCamera;
  engine::Handle<KitchenPanel> kitchenPanel;

  /* IProjectManager */
  void Show() override;
  void Show(const Furniture* fur) override;
  void Hide() override;
  void SelectFurniture(const Furniture* fur, bool move) override;
  void ReplaceFurniture(const Furniture* fur) override;
  void ShowMenu() override;
  void SetActive() override {}

  /* IKitchenEditorHost */
  void SaveBeforeClose(const std::string& name, std::function<void()> onSave, std::function<void()> onCancel) override;
  void ShowCurrentMode(const Furniture* fur) override;
  void SetCameraTarget(const engine::Vector3& worldPoint) override;
  void FrameCamera(const engine::Bounds& worldBounds) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // While the mode is shown, its camera follows the set as its models come in.
  void OnUpdate() override;

 private:
  // The room view's panels put away while the mode is shown.
  PanelsPutAside roomPanels_;
};

}  // namespace DuduverudIzeriv
