#pragma once
// FilterToggleItem: one check box of the catalog filters (a tag, an attribute or a factory): its
// toggle, its label and the value it stands for.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

class FilterToggleItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> toggle;
  engine::Handle<engine::ui::Text> label;
  std::string value;

  bool IsOn() const { return toggle.Exists() && toggle->GetIsOn(); }
  void SetLabel(const std::string& text) {
    if (label.Exists()) label->SetText(text);
  }

 protected:
  void OnCloned(const engine::CloneMap& map) override {
    toggle = map.Remap(toggle);
    label = map.Remap(label);
  }
};

}  // namespace DuduverudIzeriv
