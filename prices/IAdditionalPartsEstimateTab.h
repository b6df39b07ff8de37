#pragma once
// IAdditionalPartsEstimateTab: what the project-wide additional parts ask of the estimate window,
// which sits above the price manager: show or hide the window's additional-parts tab button.

namespace DuduverudIzeriv {

class IAdditionalPartsEstimateTab {
 public:
  virtual ~IAdditionalPartsEstimateTab() = default;
  virtual void SetActiveAdditionalPartsGroup(bool active) = 0;
};

}  // namespace DuduverudIzeriv
