#pragma once
// ContextMenuItem: one action of the selection's context menu as the list menu and the fixed panel
// show it: its key (the ring button's name, or a replacement's), what a click does, its icon and
// where it is shown. The context menu manager owns the items it builds; main thread only.

#include <functional>
#include <memory>
#include <string>

namespace engine::ui {
class Sprite;
}

namespace DuduverudIzeriv {

// Where an action is shown: the fixed panel only, the moving menu only, or both.
enum class ContextMenuItemState { Static = 0, Dynamic = 1, StaticDynamic = 2 };

struct ContextMenuItem {
  std::string Name;
  std::function<void()> onSelect;
  std::shared_ptr<engine::ui::Sprite> sprite;
  // Set by the fixed panel when it took the action over (state Static): the moving menu hides
  // its own button for it.
  bool StaticMenuButton = false;
  ContextMenuItemState contextMenuItemState = ContextMenuItemState::Dynamic;
  // Only in replacement items: the ring button's name this item stands for.
  std::string replaceName;
};

}  // namespace DuduverudIzeriv
