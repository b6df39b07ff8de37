#pragma once
// LayoutElementSizeFitter: keeps a layout element's minimum height at the total height of its
// active contents. Uses OnUpdate.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class LayoutElementSizeFitter : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::RectTransform>> contents;
  float offset = 0;
  engine::Handle<engine::ui::LayoutElement> layoutElement;
  float currentSize = 0;

  // Minimum and preferred height = offset + the preferred heights of the active contents.
  void Recalculate();
  // As Recalculate over every content, logging each content's height and the total.
  void RecalculateIncludeInactive();

 protected:
  void OnUpdate() override;
  // A copy measures its own contents and sizes its own layout element.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ApplyPreferred(bool includeInactive);
};

}  // namespace DuduverudIzeriv
