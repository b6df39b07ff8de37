#pragma once
// The side panel's tab «Двери» of a free-standing sliding-door set: the sliding-door panel (door
// count, sliding system, profile and door materials, one editor per door and per door panel)
// with the `CupboardDoorsController` that binds it to the selected set and its catalog item.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class DescriptionMenu;

// Builds the section into the side panel's `content`, hands it and its controller to `menu`, and
// adds its tab to the panel's groups.
void BuildDoorsSection(DescriptionMenu& menu, engine::SceneObject& content);

}  // namespace DuduverudIzeriv
