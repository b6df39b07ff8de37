#pragma once
// CustomMaterialsAndWorksSelection: the popup from which an additional material or work is chosen:
// a drop-down of categories, one button per item of the chosen category, an empty choice (a blank
// row) and, for materials, the parameter input (the consumption multiplier). The chosen category,
// index and parameter stay from one use to the next. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prices/estimates/EstimateCustom.h"

namespace DuduverudIzeriv {

class CustomMaterialsAndWorksSelection : public Singleton<CustomMaterialsAndWorksSelection> {
 public:
  engine::Handle<engine::SceneObject> buttonTemplate;  // a button with a Text child
  engine::Handle<engine::ui::RectTransform> root;
  engine::Handle<engine::ui::InputField> layerWidth;
  engine::Handle<engine::ui::Dropdown> dropdown;
  engine::Handle<engine::SceneObject> input;
  engine::Handle<engine::ui::Text> title;
  std::vector<engine::Handle<engine::SceneObject>> items;
  EstimatePresetMenu selections;

  void Init(const std::string& titleText, bool showInput, EstimatePresetMenu names, std::function<void()> onSelected);
  void Show();
  void Hide();
  void SelectCategory(int index);
  void SelectButton(const engine::SceneObject* button);
  void SelectEmpty();
  void OnSetInput(const std::string& text);

  int IndexSelected() const { return indexSelected_; }
  void IndexSelected(int value) { indexSelected_ = value; }
  const std::string& CategorySelected() const { return categorySelected_; }
  void CategorySelected(const std::string& value) { categorySelected_ = value; }
  float ParamSelected() const { return paramSelected_; }
  void ParamSelected(float value) { paramSelected_ = value; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetDropdown();
  void FillItems(const std::vector<std::string>& names);
  std::function<void()> onSelected_;
  int indexSelected_ = -1;
  std::string categorySelected_;
  float paramSelected_ = 0.0f;
};

}  // namespace DuduverudIzeriv
