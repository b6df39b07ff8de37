#pragma once
// The compilation panels: SensorsCompilationPanel (a vendor drop-down, the chosen modules and the
// cost line) driven by SensorsCompilationPanelController, which runs the equipment compilation for
// the chosen vendor; and SensorsCompialtionPanel, a plainer list of the current vendor's modules
// without a price. Main thread only.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class SensorsCompilationPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _devicesNames;
  engine::Handle<engine::ui::Dropdown> _vendors;
  engine::Handle<engine::ui::RectTransform> _container;

  void FillItems(const std::vector<std::string>& devicesNames);
  void AddItem(const std::string& item);
  // Drops the missing and empty names from `vendors` (the list changes) and offers the rest.
  void FillVendors(std::vector<std::string>& vendors);
  // The selected option's text; empty when there is no option.
  std::string GetCurrentSelectedVendor() const;

 protected:
  void OnEnable() override;
};

class SensorsCompilationPanelController : public engine::Component {
 public:
  static constexpr const char* kPriceLine = "Стоимость: ";

  engine::Handle<SensorsCompilationPanel> _sensorsCompilationPanel;

  void CreateBestSoultion();

 protected:
  void OnStart() override;
};

class SensorsCompialtionPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> solutionList;

  void GetCompilation();
  void SetCompilation(const std::vector<std::string>& names);
};

}  // namespace DuduverudIzeriv
