#pragma once
// FilterElemetsView: the panel that filters the elements (modules) of a composite item by size and
// by tags: six size inputs (a list of offered sizes with a free field each) and a row of tag check
// boxes; the chosen sizes and tags go out through onApplySizes and onApplyTags.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/catalog/FilterToggleItem.h"
#include "ui/toolkit/DropdownWithInput.h"

namespace DuduverudIzeriv {

class FilterElemetsView : public engine::Component {
 public:
  using OnSetInput = std::function<void(engine::ui::InputField&)>;

  engine::Handle<DropdownWithInput> heightMin, heightMax, lenghtMin, lenghtMax, widthMin, widthMax;
  engine::Handle<FilterToggleItem> tagToggleTemplate;
  engine::Handle<engine::SceneObject> tagsContainer;
  engine::Handle<engine::SceneObject> tagsPanel;
  std::vector<engine::Handle<FilterToggleItem>> _toggles;
  engine::Event<const std::vector<std::string>&> onApplyTags;
  engine::Event<const std::vector<float>&> onApplySizes;

  // One input: the current size, then the offered ones; the current size in the field;
  // `onSetInput` at each end of edit.
  void InitHeightMin(std::span<const float> sizes, float currentSize, OnSetInput onSetInput);
  void InitHeightMax(std::span<const float> sizes, float currentSize, OnSetInput onSetInput);
  void InitWidthMin(std::span<const float> sizes, float currentSize, OnSetInput onSetInput);
  void InitWidthMax(std::span<const float> sizes, float currentSize, OnSetInput onSetInput);
  void InitLengthMin(std::span<const float> sizes, float currentSize, OnSetInput onSetInput);
  void InitLengthMax(std::span<const float> sizes, float currentSize, OnSetInput onSetInput);
  // Both inputs of a dimension alike.
  void InitHeightMinMax(std::span<const float> sizes, float currentSize, const OnSetInput& onSetInput);
  void InitWidthMinMax(std::span<const float> sizes, float currentSize, const OnSetInput& onSetInput);
  void InitLengthMinMax(std::span<const float> sizes, float currentSize, const OnSetInput& onSetInput);

  // Both inputs of a dimension to "0".
  void ResetHeight();
  void ResetWidth();
  void ResetLength();
  // All three, then ApplySizes.
  void ResetAllSizes();
  // With a listener: the six values, height min and max, width min and max, length min and max.
  void ApplySizes();
  // `callback` becomes the only listener of onApplySizes.
  void SetApplySizeCallback(std::function<void(const std::vector<float>&)> callback);

  // With tags: the tag panel shown and one check box per tag; with none: the panel hidden.
  // `onSelectTag` is not used.
  void SetTags(const std::vector<std::string>& tags, std::function<void(const std::string&)> onSelectTag = {});
  FilterToggleItem* CreateToggle(const std::string& text);
  // With a listener: the tags of the check boxes switched on, in list order.
  void ApplyTags();
  void ClearToggles();

 private:
  static void Init(const engine::Handle<DropdownWithInput>& input, std::span<const float> sizes, float currentSize,
                   OnSetInput onSetInput);
  static void Reset(const engine::Handle<DropdownWithInput>& input);
  static float Value(const engine::Handle<DropdownWithInput>& input);
};

}  // namespace DuduverudIzeriv
