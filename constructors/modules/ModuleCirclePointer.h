#pragma once
// ModuleCirclePointer: the context buttons of the module constructor's selection (delete,
// settings, animation, materials), shown over a world point and kept on the canvas. Each button
// runs the action the module manager binds. No lifecycle steps; main thread only.

#include <functional>

#include "editor/CircleButtons.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv::Module {

class ModuleCirclePointer : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> deleteButton, settingsButton, animationButton, materialButton;
  std::function<void()> onDelete, onSettings, onAnimation, onMaterial;

  // Shows the ring with the buttons of `buttons` (Delete, Settings, Animation, MaterialButton).
  void ShowCircle(CircleButtons buttons);
  void Hide();
  bool IsShown() const;
  CircleButtons ShownButtons() const { return shown_; }
  // Over the world point, clamped to the canvas; only while shown.
  void SetPosition(const engine::Vector3& worldPoint);
  void SetSettingsButtonCallback(std::function<void()> callback) { onSettings = std::move(callback); }
  void SetDeleteButtonCallback(std::function<void()> callback) { onDelete = std::move(callback); }
  void SetMaterialButtonCallback(std::function<void()> callback) { onMaterial = std::move(callback); }
  void SetAnimationButtonCallback(std::function<void()> callback) { onAnimation = std::move(callback); }

 private:
  CircleButtons shown_ = CircleButtons::None;
};

// Builds the ring (hidden) under `canvas`.
ModuleCirclePointer& CreateModuleCirclePointer(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv::Module
