#pragma once
// ScreenshotSlotPanel: the screenshot panel's place in the right panel slot, on the panel's own
// object. The slot holds one panel at a time: when the toolbar shows the screenshot panel, the
// slot's current panel (the lighting panel, say) is hidden, and a panel the slot shows later hides
// the screenshot panel. The slot is kept twice: by its manager and by the materials' panels. Lifecycle: OnEnable makes it the slot's current panel.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/IPanel.h"
#include "views/ScreenshotPanel.h"

namespace DuduverudIzeriv {

class ScreenshotSlotPanel : public engine::Component, public IPanel {
 public:
  engine::Handle<ScreenshotPanel> screenshotPanel;

  void Show() override;
  void Hide() override;
  void ShowHide() override;
  std::string GetPanelName() override { return "Снимок экрана"; }
  engine::ui::RectTransform* GetRectTransform() override;

 protected:
  void OnEnable() override;
};

}  // namespace DuduverudIzeriv
