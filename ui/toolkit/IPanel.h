#pragma once
// IPanel: the role of a panel that the right and bottom panel slots hold, one at a time.

#include <string>

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ShowHide() = 0;
  virtual std::string GetPanelName() const = 0;
  // The panel's layout rectangle.
  virtual engine::ui::RectTransform* GetRectTransform() = 0;
};

}  // namespace DuduverudIzeriv
