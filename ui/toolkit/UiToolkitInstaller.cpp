/*
 * Builds the objects the interface shares, connects text fields to the desktop clipboard and
 * alerts to their popup component, and gives buttons and input fields their pointer helpers. The
 * work is in two passes: InstallUiToolkit creates the MouseController that InstallPointerHelpers
 * later looks up, so it has to run first.
 */
#include "ui/toolkit/UiToolkitInstaller.h"

#include <string>

#include "engine/gfx/Desktop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Font.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "ui/toolkit/CursorOverlay.h"
#include "ui/toolkit/MouseController.h"
#include "ui/toolkit/PopupPanel.h"
#include "ui/toolkit/TipsPanel.h"
#include "ui/toolkit/ToolkitOverlays.h"
#include "ui/toolkit/WindowCanvasScaler.h"

namespace DuduverudIzeriv {

void InstallUiToolkit(StartScene&) {
  // Every label of the interface is set in the default font: without it nothing could be read.
  if (!engine::ui::Font::Default())
    StartScene::Fail("the interface", std::string("the font ") + engine::ui::kDefaultFontPath +
                                          " could not be read (it comes with the package fonts-dejavu-core)");
  engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  engine::SceneObject::Create("WindowCanvasScaler")->AddComponent<WindowCanvasScaler>();
  BuildTooltip();
  BuildSmallLoader();
  BuildTipsPanel();
  BuildCursorManager();
  engine::SceneObject::Create("MouseController")->AddComponent<MouseManager::MouseController>();
  // The text fields' Ctrl+C, Ctrl+X and Ctrl+V go through the desktop's clipboard.
  engine::ui::InputField::clipboardWriter = [](const std::string& text) { return engine::Desktop::SetClipboardText(text); };
  // When the clipboard yields no text, a paste gets an empty string.
  engine::ui::InputField::clipboardReader = [] { return engine::Desktop::ClipboardText().value_or(""); };
  // Every alert of the dialog kit carries the component through which a one-button message hides
  // its cancel button.
  engine::ui::DialogManager::onAlertMade = [](engine::ui::DialogAlert& alert) {
    // Runs for an alert as it is made, so the component is given the cancel button of its own
    // alert.
    auto* custom = alert.GetSceneObject().AddComponent<CustomAlertPopup>();
    custom->cancelButton = alert.GetCancelButton();
  };
}

void InstallPointerHelpers(StartScene& scene) {
  MouseManager::MouseController* mouse = scene.World().FindObjectOfType<MouseManager::MouseController>(true);
  // Without a controller the helpers would have nothing to ask for a shape, so none are added.
  if (!mouse) return;
  for (engine::ui::Button* button : scene.World().FindObjectsOfType<engine::ui::Button>(true)) {
    engine::SceneObject& o = button->GetSceneObject();
    // An object that already has a helper is skipped, so a second call after more buttons are made
    // does not double them.
    if (o.GetComponent<MouseManager::ButtonPointerHelper>()) continue;
    o.AddComponent<MouseManager::ButtonPointerHelper>()->mouseController = mouse;
  }
  for (engine::ui::InputField* field : scene.World().FindObjectsOfType<engine::ui::InputField>(true)) {
    engine::SceneObject& o = field->GetSceneObject();
    // The same rule as for buttons: one helper of this type per field.
    if (o.GetComponent<MouseManager::InputPointerHelper>()) continue;
    o.AddComponent<MouseManager::InputPointerHelper>()->mouseController = mouse;
  }
}

}  // namespace DuduverudIzeriv
