/*
 * Reaches a panel's rectangle through the scene object that its component sits on.
 */
#include "ui/toolkit/IPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

engine::ui::RectTransform* PanelRect(engine::Component& panel) {
  return engine::ui::RectTransform::Of(panel.GetSceneObject());
}

}  // namespace DuduverudIzeriv
