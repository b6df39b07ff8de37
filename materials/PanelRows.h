#pragma once
// PanelRows: the rows of the materials' settings windows and tabs (300 wide, rows placed from the
// top): captions, labelled toggles that stay pressed while on, drop-down lists, sliders and
// colour swatches. The compact forms of the effect tabs take an indent and a smaller type.

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv::PanelRows {

inline constexpr float kWidth = 300, kPad = 10, kRow = 42;

// Anchored at the top left, `x` from the left and `y` below the top; by default the window's
// width less the padding.
void Place(engine::SceneObject& o, float y, float height, float x = kPad, float width = kWidth - 2 * kPad);
engine::ui::Text& AddLabel(engine::SceneObject& parent, const char* name, const std::string& text, float y,
                           float x = kPad, float height = 24, int fontSize = 15);
// A labelled button that stays pressed (a blue face) while on.
engine::ui::Toggle& AddToggle(engine::SceneObject& parent, const char* label, float y, bool on, float height = 36);
engine::ui::Dropdown& AddDropdown(engine::SceneObject& parent, const char* name, float y, float x = kPad,
                                  float height = 32, int fontSize = 15);
// A caption and, 26 below it, a slider track named `name`; the track shows its fill and knob, and
// the caption's row ends in the value (`name` + "Value").
engine::ui::Slider& AddSlider(engine::SceneObject& parent, const char* name, const std::string& caption, float y,
                              float min, float max, bool whole);
// The compact slider of the effect tabs, named after its caption: the caption indented by 20 and
// a 12-high track below it, shown as AddSlider's with the value at the row's end; `y` moves down
// by the 30 the row takes.
engine::ui::Slider& AddIndentedSlider(engine::SceneObject& parent, const std::string& caption, float& y, float min,
                                      float max, bool whole = false);
// A labelled button indented by 20 and, beside it, the colour swatch it opens a picker for; `y`
// moves down by 30.
engine::ui::Image& AddSwatch(engine::SceneObject& parent, const char* label, float& y, std::function<void()> onClick);
// A labelled button of the row height.
engine::SceneObject& AddButton(engine::SceneObject& parent, const char* label, float y);

}  // namespace DuduverudIzeriv::PanelRows
