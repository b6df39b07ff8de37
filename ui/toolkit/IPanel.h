#pragma once
// IPanel: a panel that the right and the bottom panel slots hold, one at a time. Implementors are
// scene components; the slots keep them through PanelRef, which reports a destroyed panel as none.
// One definition for the whole program: the panels of the lower subsystems implement it too.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class RectTransform;
}

namespace DuduverudIzeriv {

class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ShowHide() = 0;
  // The bottom slot writes it into its title line.
  virtual std::string GetPanelName() = 0;
  virtual engine::ui::RectTransform* GetRectTransform() = 0;
};

// A stored reference to a panel: none once its component is destroyed.
class PanelRef {
 public:
  PanelRef() = default;
  PanelRef(IPanel* panel) { Set(panel); }  // NOLINT: a panel is a reference to it
  void Set(IPanel* panel) {
    component_ = dynamic_cast<engine::Component*>(panel);
    raw_ = panel;
  }
  IPanel* Get() const { return component_.Exists() ? raw_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  bool Is(const IPanel* panel) const { return Get() == panel; }

 private:
  engine::Handle<engine::Component> component_;
  IPanel* raw_ = nullptr;
};

// The rectangle of a component's own object.
engine::ui::RectTransform* PanelRect(engine::Component& panel);

}  // namespace DuduverudIzeriv
