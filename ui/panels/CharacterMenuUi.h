#pragma once
// The walking figure's part of the side panel: its dances as radio buttons in a row, copied from
// a hidden template, under the piece's other settings. Filled by DescriptionMenu::ShowCharacterMenu.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class CharacterMenu;

// The menu under `content` (the side panel's content), hidden until a figure is shown.
CharacterMenu& BuildCharacterMenu(engine::SceneObject& content);

}  // namespace DuduverudIzeriv
