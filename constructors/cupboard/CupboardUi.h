#pragma once
// The plain controls the wardrobe screens are built of: rows of a right-slot panel, each a label
// with a number field, a drop-down, a toggle, a slider or a button, placed top down.

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Dropdown.h"

namespace engine {
class SceneObject;
namespace ui {
class Dropdown;
class InputField;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class ColorPickerPanel;
class CustomMaterialsPanel;
class SizeValueInput;
class TexturesItemsPanel;

namespace Cupboard::Ui {

constexpr float kRowHeight = 34, kGap = 6, kPad = 10;

// A drop-down whose open list shows its options as rows under the field.
class ListDropdown : public engine::ui::Dropdown {
 protected:
  engine::SceneObject& CreateDropdownList() override;
  engine::ui::Toggle& CreateItem(engine::SceneObject& list, int index, const engine::ui::OptionData& option) override;
};

// Places a child from the top-left corner of its parent.
engine::ui::RectTransform& PlaceTopLeft(engine::SceneObject& o, engine::Vector2 at, engine::Vector2 size);
// A plain object under `parent` of the given size, at `y` below the parent's top.
engine::SceneObject& Block(engine::SceneObject& parent, const std::string& name, float y, float width, float height);
engine::ui::Text& Label(engine::SceneObject& parent, const std::string& text, float x, float y, float width,
                        int fontSize = 14);
// A number field in metres (or, with `plain`, in its own numbers) beside a label.
SizeValueInput& NumberRow(engine::SceneObject& parent, const std::string& label, float y, float width, bool plain);
// A free text field beside a label.
engine::ui::InputField& TextRow(engine::SceneObject& parent, const std::string& label, float y, float width);
engine::ui::Dropdown& DropdownRow(engine::SceneObject& parent, const std::string& label, float y, float width);
engine::ui::Toggle& ToggleRow(engine::SceneObject& parent, const std::string& label, float y, float width,
                              bool on = false);
engine::ui::Slider& SliderRow(engine::SceneObject& parent, const std::string& label, float y, float width);
engine::SceneObject& ButtonRow(engine::SceneObject& parent, const std::string& label, float y, float width,
                               std::function<void()> onClick);
// A material editor row: its label and a button that opens the textures panel for it.
CustomMaterialsPanel& MaterialRow(engine::SceneObject& parent, const std::string& label, float y, float width,
                                  TexturesItemsPanel* textures, ColorPickerPanel* colors);

}  // namespace Cupboard::Ui
}  // namespace DuduverudIzeriv
