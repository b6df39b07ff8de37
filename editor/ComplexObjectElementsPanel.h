#pragma once
// ComplexObjectElementsPanel: the panel listing a composite object's elements.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class ComplexObjectElementsPanel : public engine::Component {
 public:
  virtual void CloseElementsPanelMenu() {}
};

}  // namespace DuduverudIzeriv
