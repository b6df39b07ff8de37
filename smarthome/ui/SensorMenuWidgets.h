#pragma once
// The small controls the smart-home menus of the side panel are made of: objects placed from the
// top-left corner of their parent, captions, text fields, dropdowns (one with its options on a
// grid, for long lists of short options), switches and buttons, in the side panel's colours.

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Dropdown.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv::sensor_widgets {

inline const engine::Color kInk(0.15f, 0.17f, 0.2f, 1);

// A typed number: blanks around it, "." or "," as the decimal separator; false (and `value`
// untouched) for anything else, infinities and NaN included.
bool ReadNumber(const std::string& text, float& value);
// A number as the menus show it: the invariant general form ("0.5", "1500").
std::string NumberText(float value);
inline constexpr float kRow = 30;

// A child placed at `at` from the parent's top-left corner, `size` large.
engine::SceneObject& Place(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                           engine::Vector2 size);
// Moves an object already placed from the top-left corner to `y` units down.
void SetTop(engine::SceneObject& o, float y);
void SetHeight(engine::SceneObject& o, float height);
float Height(const engine::SceneObject& o);
engine::ui::Text& Caption(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vector2 at, engine::Vector2 size, int fontSize = 13);
engine::ui::InputField& Field(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size);
engine::ui::Dropdown& Choice(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                             engine::Vector2 size);
// A switch that shows pressed while on, with its caption.
engine::ui::Toggle& Switch(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           engine::Vector2 at, engine::Vector2 size);
engine::ui::Button& PushButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                               engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick);

// A dropdown whose open list lays its options out in rows of `columns` cells.
class GridDropdown : public engine::ui::Dropdown {
 public:
  int columns = 10;
  engine::Vector2 cell{30, 22};

 protected:
  engine::SceneObject& CreateDropdownList() override;
  engine::ui::Toggle& CreateItem(engine::SceneObject& list, int index, const engine::ui::OptionData& option) override;
};

GridDropdown& GridChoice(engine::SceneObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);

}  // namespace DuduverudIzeriv::sensor_widgets
