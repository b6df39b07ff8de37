#pragma once
// FilterElements: the size filter of the module cards of a composite item. It offers the heights,
// widths and lengths found among the modules in its view (FilterElemetsView) as minimum-maximum
// choosers and, when the user applies ranges, shows a card exactly when the module's size or one
// of its size variants lies inside all three ranges (bounds included; 0 to 0 lets everything
// pass; a non-zero minimum with a maximum of 0 or below it has no upper bound).

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class FilterElemetsView;
class FurnitureElementItem;

class FilterElements : public engine::Component {
 public:
  engine::Handle<FilterElemetsView> filterElemetsView;
  std::vector<engine::Handle<FurnitureElementItem>> items;
  float minHeight = 0, maxHeight = 0, minWidth = 0, maxWidth = 0, minLength = 0, maxLength = 0;

  // Keeps the cards and fills the view's three pairs (metres, current size 0).
  void SetFilterElements(const std::vector<FurnitureElementItem*>& elements, const std::vector<float>& heights,
                         const std::vector<float>& widths, const std::vector<float>& lengths);
  // The view's six values: height min and max, width min and max, length min and max; fewer
  // values are ignored.
  void SetSizes(const std::vector<float>& sizes);
  void SetMinMax(float heightMin, float heightMax, float widthMin, float widthMax, float lengthMin, float lengthMax);
  // Shows or hides every kept card by the ranges.
  void ApplySizeFilter();

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
