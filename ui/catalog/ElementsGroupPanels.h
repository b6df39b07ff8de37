#pragma once
// ElementsGroupPanels: the grouped element panels of the catalog.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class ElementsGroupPanels : public engine::Component {
 public:
  bool CollapsAllPanelsByDefault = false;
};

}  // namespace DuduverudIzeriv
