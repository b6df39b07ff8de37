/*
 * Asks for a VR viewer at each enabling and switches the button accordingly.
 */
#include "ui/panels/ShowVrModeButton.h"

#include "engine/xr/XrPlatform.h"

namespace DuduverudIzeriv {

void ShowVrModeButton::OnEnable() {
  if (engine::SceneObject* button = vrModeButton.Get()) button->SetActive(engine::xr::XrPlatform::VrViewer() != nullptr);
}

}  // namespace DuduverudIzeriv
