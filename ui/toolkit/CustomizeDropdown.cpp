/*
 * Adds a record of label and toggle to each item the base drop-down builds, and raises one event
 * when the record is as long as the option list.
 */
#include "ui/toolkit/CustomizeDropdown.h"

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

engine::ui::Toggle& CustomizeDropdown::CreateItem(engine::SceneObject& list, int index,
                                                  const engine::ui::OptionData& option) {
  engine::ui::Toggle& item = Dropdown::CreateItem(list, index, option);
  items.push_back({engine::Handle<engine::ui::Text>(item.GetComponentInChildren<engine::ui::Text>(true)),
                   engine::Handle<engine::ui::Toggle>(&item)});
  // Runs inside the creation of the last item, so listeners are called before the base class gets
  // that item back.
  if (items.size() == options.size()) onAllItemsCreated.Invoke(items);
  return item;
}

void CustomizeDropdown::DestroyDropdownList(engine::SceneObject& list) {
  Dropdown::DestroyDropdownList(list);
  // With three options, a record left over would grow from three to six on the next opening, never
  // equal three, and the event would not come.
  items.clear();
}

std::vector<engine::ui::Text*> CustomizeDropdown::GetItemsTexts() const {
  std::vector<engine::ui::Text*> texts;
  // The base class's list is named explicitly because this class's own Items hides it. Items
  // without a label are skipped, so positions may differ from the option indices.
  for (engine::ui::Toggle* item : Dropdown::Items())
    if (auto* text = item->GetComponentInChildren<engine::ui::Text>(true)) texts.push_back(text);
  return texts;
}

}  // namespace DuduverudIzeriv
