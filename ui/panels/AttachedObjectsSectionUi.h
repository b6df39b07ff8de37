#pragma once
// The side panel's tab «Состав»: the list of the shown piece's child objects (the modules of a set,
// the pieces attached to it), a line per child with its name and price; a click on a line selects
// that child in the room and moves the camera's target to it. Beside it the button that selects the
// set a selected piece belongs to.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class DescriptionMenu;

// Builds the section into the side panel's `content`, hands its list to `menu` (`attachedObjects`)
// and adds its tab to the panel's groups.
void BuildAttachedObjectsSection(DescriptionMenu& menu, engine::SceneObject& content);

// The way back up: the side panel's «Выбрать комплект» beside «Удалить», shown for a piece inside a
// set, selects that set (`selectComplexObject`, `selectComplex`).
void BuildSelectSetButton(DescriptionMenu& menu, engine::SceneObject& content);

}  // namespace DuduverudIzeriv
