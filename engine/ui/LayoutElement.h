#pragma once
// LayoutElement: overrides the sizes a layout group reads for its object (priority 1).
// Uses OnEnable and OnDisable (they mark the layout dirty); after changing a field, call
// MarkLayoutDirty on the object's rectangle or rebuild with force.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int layoutPriority = 1;

  float MinWidth() const override { return minWidth; }
  float PreferredWidth() const override { return preferredWidth; }
  float FlexibleWidth() const override { return flexibleWidth; }
  float MinHeight() const override { return minHeight; }
  float PreferredHeight() const override { return preferredHeight; }
  float FlexibleHeight() const override { return flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
  bool IgnoreLayout() const override { return ignoreLayout; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
