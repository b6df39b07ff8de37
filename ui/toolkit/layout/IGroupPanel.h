#pragma once
// IGroupPanel: a panel shown and hidden together with a group of panel objects.

namespace DuduverudIzeriv {

class IGroupPanel {
 public:
  virtual ~IGroupPanel() = default;
  virtual void SetActive(bool active) = 0;
};

}  // namespace DuduverudIzeriv
