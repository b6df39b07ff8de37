#pragma once
// FilterElements: the size filter of the module cards of a composite item. It offers the heights,
// widths and lengths found among the modules in its view (FilterElemetsView) as minimum-maximum
// choosers and, when the user applies ranges, shows a card exactly when the module's size or one
// of its size variants lies inside all three ranges (bounds included; 0 to 0 lets everything
// pass; a non-zero minimum with a maximum of 0 or below it has no upper bound). A bound typed into
// one field is kept within the allowed range and the other bound of its dimension.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "catalog/model/FilterParam.h"

namespace DuduverudIzeriv {

class FilterElemetsView;
class FurnitureElementItem;

class FilterElements : public engine::Component {
 public:
  engine::Handle<FilterElemetsView> filterElemetsView;
  std::vector<engine::Handle<FurnitureElementItem>> items;
  // Metres; a module measures between nothing and the allowed maximum.
  FilterParam height{0.0f, kMaxSize}, width{0.0f, kMaxSize}, length{0.0f, kMaxSize};
  static constexpr float kMaxSize = 100.0f;

  // Keeps the cards and fills the view's three pairs (metres, current size 0).
  void SetFilterElements(const std::vector<FurnitureElementItem*>& elements, const std::vector<float>& heights,
                         const std::vector<float>& widths, const std::vector<float>& lengths);
  // The view's six values: height min and max, width min and max, length min and max; fewer
  // values are ignored.
  void SetSizes(const std::vector<float>& sizes);
  void SetMinMax(float heightMin, float heightMax, float widthMin, float widthMax, float lengthMin, float lengthMax);
  // One bound from the text of its field (a number, else 0), clamped; the cards stay as they are.
  void SetHeightMin(const std::string& text);
  void SetHeightMax(const std::string& text);
  void SetWidthMin(const std::string& text);
  void SetWidthMax(const std::string& text);
  void SetLengthMin(const std::string& text);
  void SeLengthMax(const std::string& text);
  // One range to 0 to 0 (no limit); the cards stay as they are.
  void ResetHeight() { height.Reset(); }
  void ResetWidth() { width.Reset(); }
  void ResetLength() { length.Reset(); }
  // All three, then ApplySizeFilter.
  void ResetAll();
  // Shows or hides every kept card by the ranges.
  void ApplySizeFilter();

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace DuduverudIzeriv
