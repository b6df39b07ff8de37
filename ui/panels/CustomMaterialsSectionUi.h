#pragma once
// The side panel's tab «Настройки материалов» of a piece whose materials are its own (a made-to-size
// piece, a kit whose colours are its own): the material editor of the piece — its materials in a
// list, the chosen one's texture, colour, tiling and surface values — filled by the side panel for
// the shown piece. The ring's «Материалы» opens the panel on this tab.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class DescriptionMenu;

// Builds the section into the side panel's `content`, hands it to `menu`, and adds its tab to the
// panel's groups. «Назад» goes back to the piece's first tab.
void BuildCustomMaterialsSection(DescriptionMenu& menu, engine::SceneObject& content);

}  // namespace DuduverudIzeriv
