#pragma once
// IKitchenEditorHost: what the kitchen mode's editor asks of the program above it: the kitchen
// saver's question before closing, the way back to the mode the user came from (placing a saved
// kitchen there) and the camera of the mode. The kitchen mode implements it and hands it
// (Provider) in its creation step; without one the editor closes without asking.

#include <functional>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

struct Furniture;

class IKitchenEditorHost {
 public:
  virtual ~IKitchenEditorHost() = default;
  // Asks whether to save the kitchen titled `name`: `onSave` after saving, `onCancel` without.
  virtual void SaveBeforeClose(const std::string& name, std::function<void()> onSave, std::function<void()> onCancel) = 0;
  // Back to the previous mode; with `fur`, that mode places the item.
  virtual void ShowCurrentMode(const Furniture* fur) = 0;
  // Aims the mode's camera at a world point.
  virtual void SetCameraTarget(const engine::Vector3& worldPoint) = 0;
  // Aims the mode's camera at the box's centre, from a distance that shows the whole box.
  virtual void FrameCamera(const engine::Bounds& worldBounds) = 0;
};

}  // namespace DuduverudIzeriv
