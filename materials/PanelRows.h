#pragma once
// PanelRows: the rows of the materials' settings windows (300 wide, rows placed from the top):
// captions, labelled toggles that stay pressed while on, and drop-down lists.

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv::PanelRows {

inline constexpr float kWidth = 300, kPad = 10, kRow = 42;

// Anchored at the top left, `y` below the top, the window's width less the padding.
void Place(engine::SceneObject& o, float y, float height);
engine::ui::Text& AddLabel(engine::SceneObject& parent, const char* name, const std::string& text, float y);
// A labelled button that stays pressed (a blue face) while on.
engine::ui::Toggle& AddToggle(engine::SceneObject& parent, const char* label, float y, bool on);
engine::ui::Dropdown& AddDropdown(engine::SceneObject& parent, const char* name, float y);
// A caption and, 26 below it, a slider track named `name`.
engine::ui::Slider& AddSlider(engine::SceneObject& parent, const char* name, const std::string& caption, float y,
                              float min, float max, bool whole);
// A labelled button of the row height.
engine::SceneObject& AddButton(engine::SceneObject& parent, const char* label, float y);

}  // namespace DuduverudIzeriv::PanelRows
