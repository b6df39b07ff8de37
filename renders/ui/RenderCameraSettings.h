#pragma once
// The camera-height settings shown before an order: the view (a height slider, the picture button
// and its panel) and its controller, which hides the menus while the view shows. The slider moves
// the 3D room camera to the chosen height. Lifecycle: the controller's OnStart follows the view's
// close event; the view has no steps of its own.

#include <functional>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace DuduverudIzeriv::OctaneNetwork {

class RenderCameraSettingsView : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> makePictureButton;
  engine::Handle<engine::ui::Slider> cameraHeight;  // its range is set where it is built
  engine::Handle<engine::SceneObject> panel;
  engine::Event<> onClickCloseButton;

  // The picture button orders first (`action`) and then closes the settings.
  void SetMakePictureCallback(std::function<void()> action);
  // The slider takes the camera's height without moving the camera.
  void InitCameraHeightSlider();
  void UpdateCameraHeight(float val);
  void Show();
  void Hide();
  void OnClickCloseButton() { onClickCloseButton.Invoke(); }

 private:
  bool listening_ = false;
};

class RenderCameraSettingsController : public MonoSingleton<RenderCameraSettingsController> {
 public:
  engine::Handle<RenderCameraSettingsView> renderCameraSettingsView;

  // Hides the menus (the bottom panel too), sets the picture action and shows the view.
  void ShowRenderCamerasSettingsView(std::function<void()> action);
  // The menus back, the view hidden.
  void Hide();

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv::OctaneNetwork
