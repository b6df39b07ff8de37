#pragma once
// AlternativesPanelSlot: the alternatives panel as a panel of the right slot. It sits on the
// panel's object, forwards the slot's operations to it and hands the panel the slot's own
// "make current" and "back to the previous panel".

#include "engine/scene/Handle.h"
#include "ui/catalog/AdditionalPartsViews.h"
#include "ui/catalog/AlternativesPanel.h"
#include "ui/panels/IPanel.h"

namespace DuduverudIzeriv {

class AlternativesPanelSlot : public engine::Component, public IPanel {
 public:
  engine::Handle<AlternativesPanel> panel;

  // Binds `panel` to the right slot and the settings panel.
  void Bind(AlternativesPanel& alternatives);

  void Show() override;
  void Hide() override;
  void ShowHide() override;
  std::string GetPanelName() override { return AlternativesPanel::kPanelName; }
  engine::ui::RectTransform* GetRectTransform() override;
};

// AdditionalPartsPanelSlot: the same for the additional parts panel.
class AdditionalPartsPanelSlot : public engine::Component, public IPanel {
 public:
  engine::Handle<AdditionalPartsPanel> panel;

  void Bind(AdditionalPartsPanel& parts);
  void Show() override;
  void Hide() override;
  void ShowHide() override;
  std::string GetPanelName() override { return AdditionalPartsPanel::kPanelName; }
  engine::ui::RectTransform* GetRectTransform() override;
};

}  // namespace DuduverudIzeriv
