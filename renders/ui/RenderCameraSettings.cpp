/*
 * Lets the user set the camera's height before taking a picture. The controller hides the menus,
 * hands the picture action to the view and shows it; a click on the picture button runs the action
 * and raises the close event, which brings the controller back to hide the view and restore the
 * menus.
 */
#include "renders/ui/RenderCameraSettings.h"

#include "ui/panels/UIMenuManager.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv::OctaneNetwork {

void RenderCameraSettingsView::SetMakePictureCallback(std::function<void()> action) {
  engine::ui::Button* button = makePictureButton.Get();
  if (!button) return;
  // The callback is set anew at each showing; without the clearing, one click would also run the
  // actions of earlier showings. With an empty action the button just closes the settings.
  button->onClick.RemoveAllListeners();
  if (action) button->onClick.AddListener(std::move(action));
  const engine::Handle<RenderCameraSettingsView> self(this);
  button->onClick.AddListener([self] {
    if (self.Exists()) self->OnClickCloseButton();
  });
}

void RenderCameraSettingsView::InitCameraHeightSlider() {
  engine::ui::Slider* slider = cameraHeight.Get();
  if (!slider) return;
  // Set without the handler, so that taking the height does not move the camera.
  if (RoomCamera* camera = RoomCamera::inst()) slider->SetValueWithoutNotify(camera->GetCameraHeight());
  // The slider's handler is added once, though this runs at each showing; the height above is
  // taken afresh every time.
  if (!listening_) {
    const engine::Handle<RenderCameraSettingsView> self(this);
    slider->onValueChanged.AddListener([self](float value) {
      if (self.Exists()) self->UpdateCameraHeight(value);
    });
    listening_ = true;
  }
}

void RenderCameraSettingsView::UpdateCameraHeight(float val) {
  if (RoomCamera* camera = RoomCamera::inst()) camera->SetCameraY(val);
}

void RenderCameraSettingsView::Show() {
  GetSceneObject().SetActive(true);
  if (panel.Exists()) panel->SetActive(true);
}

void RenderCameraSettingsView::Hide() {
  // Just the panel goes off; the view's own object stays active.
  if (panel.Exists()) panel->SetActive(false);
}

void RenderCameraSettingsController::OnStart() {
  if (RenderCameraSettingsView* view = renderCameraSettingsView.Get())
    view->onClickCloseButton.Add({this, &RenderCameraSettingsController::Hide});
}

void RenderCameraSettingsController::ShowRenderCamerasSettingsView(std::function<void()> action) {
  if (UIMenuManager* menus = UIMenuManager::Instance()) menus->SetActiveAllWithBottomPanel(false);
  RenderCameraSettingsView* view = renderCameraSettingsView.Get();
  if (!view) return;
  // The action and the height are in place before the panel appears.
  view->SetMakePictureCallback(std::move(action));
  view->InitCameraHeightSlider();
  view->Show();
}

void RenderCameraSettingsController::Hide() {
  if (UIMenuManager* menus = UIMenuManager::Instance()) menus->SetActiveAllWithBottomPanel(true);
  if (RenderCameraSettingsView* view = renderCameraSettingsView.Get()) view->Hide();
}

}  // namespace DuduverudIzeriv::OctaneNetwork
