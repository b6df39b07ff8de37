#pragma once
// The context menus of the selection in the start scene, on a canvas of their own under the panels: the ring of icon
// buttons (CirclePointer) with its handle bar, the list menu (ContextMenu), the fixed panel along
// an arc at the bottom (ContextMenuStatic), the objects-to-select menu (handed to the editor's
// pointer input) and the manager that drives them (ContextMenuManager, on the managers object);
// there too the menu of the composite being edited (ComplexObjectMenu).

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class ContextMenuManager;

ContextMenuManager& BuildContextMenus(engine::SceneObject& canvasObject, engine::SceneObject& managers);

}  // namespace DuduverudIzeriv
