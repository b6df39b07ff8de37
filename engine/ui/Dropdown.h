#pragma once
// Dropdown: a list of options with the chosen index. Show() opens the list (one toggle item per
// option under a list object); choosing an item sets the value and closes it. The list and item
// creation are virtual so that a derived dropdown can build its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

struct OptionData {
  std::string text;
  std::shared_ptr<Sprite> image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<int> onValueChanged;
  Handle<Text> captionText;
  std::vector<OptionData> options;

  int GetValue() const { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  // Shows the chosen option's text in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.Exists(); }
  // The open list's items in option order (empty when closed).
  std::vector<Toggle*> Items() const;
  void OnPointerClick(PointerEventData& data) override;

 protected:
  // The object that holds the items; the default is a child named "Dropdown List".
  virtual SceneObject& CreateDropdownList();
  virtual void DestroyDropdownList(SceneObject& list);
  // One item for option `index` under `list`; the default is a toggle with a label.
  virtual Toggle& CreateItem(SceneObject& list, int index, const OptionData& option);
  void OnDisable() override;
  // A copy shows its value in its own caption and keeps its own open list.
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(int value, bool notify);
  int value_ = 0;
  Handle<SceneObject> list_;
  std::vector<Handle<Toggle>> items_;
};

}  // namespace engine::ui
