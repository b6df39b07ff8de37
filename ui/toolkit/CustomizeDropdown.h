#pragma once
// CustomizeDropdown: a drop-down that records the items of its open list and announces when all
// of them exist, so that a view can decorate them; closing the list clears the record.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Dropdown.h"

namespace DuduverudIzeriv {

class CustomizeDropdown : public engine::ui::Dropdown {
 public:
  struct DropdownCustomItem {
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::ui::Toggle> toggle;
  };

  engine::Event<const std::vector<DropdownCustomItem>&> onAllItemsCreated;
  const std::vector<DropdownCustomItem>& Items() const { return items; }
  // The labels of all list items now under the drop-down.
  std::vector<engine::ui::Text*> GetItemsTexts() const;

 protected:
  engine::ui::Toggle& CreateItem(engine::SceneObject& list, int index, const engine::ui::OptionData& option) override;
  void DestroyDropdownList(engine::SceneObject& list) override;

 private:
  std::vector<DropdownCustomItem> items;
};

}  // namespace DuduverudIzeriv
