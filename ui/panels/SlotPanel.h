#pragma once
// SlotPanel: a panel component whose Show and Hide activate and deactivate its own object.

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "ui/panels/IPanel.h"

namespace DuduverudIzeriv {

class SlotPanel : public engine::Component, public IPanel {
 public:
  void Show() override { GetSceneObject().SetActive(true); }
  void Hide() override { GetSceneObject().SetActive(false); }
  void ShowHide() override { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }
  engine::ui::RectTransform* GetRectTransform() override { return PanelRect(*this); }
};

}  // namespace DuduverudIzeriv
