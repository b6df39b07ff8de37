#pragma once
// A light rectangle with a centred dark label: the plain control of the start scene's buttons
// and toggles. Placed in canvas units from its anchor corner.

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

// `anchor` is the corner (0/1 per axis) the position counts from; the control is 36 high and at
// least 64 wide, as wide as its label needs.
engine::SceneObject& CreateLabelledButton(engine::SceneObject& parent, const char* label, engine::Vector2 at,
                                          engine::Vector2 anchor = {0, 0});

// A «Закрыть» button in `window`'s bottom right corner (20 units in, 16 up) that calls `close`.
engine::SceneObject& CreateCornerCloseButton(engine::SceneObject& window, std::function<void()> close);

// The same button hiding `view` (anything with Hide()) while it lives.
template <class View>
engine::SceneObject& CreateCornerCloseButton(engine::SceneObject& window, View& view) {
  return CreateCornerCloseButton(window, [self = engine::Handle<View>(&view)] {
    if (self.Exists()) self->Hide();
  });
}

// Makes a labelled button a toggle that shows pressed while on: a lit face (named `faceName`) under
// its label. The toggle starts at `on`, its face with it.
engine::ui::Toggle& AddPressedFace(engine::SceneObject& button, bool on, const char* faceName = "On");

// The lit face alone (no toggle): an image (named `faceName`) under the label, shown while `on`;
// whoever keeps the state switches the image.
engine::ui::Image& AddLitFace(engine::SceneObject& button, bool on, const char* faceName = "On");

// Marks a button of the screen's top-left row (see PlaceInTopLeftRow).
class TopLeftRowButton : public engine::Component {};

// Puts `button` (anchored at its canvas's top-left corner) into the top row of the screen, 12 units
// below the top edge and 6 after the row's last button in this world (10 from the left edge for
// the first). The panels installed one after another thus share the row without covering each
// other.
void PlaceInTopLeftRow(engine::SceneObject& button);

// Canvas units at the bottom of the screen's right edge that the panels down that edge leave free:
// the bottom right corner holds the camera panel (60 to 130 up) over the quick buttons' row.
inline constexpr float kRightSlotBottomMargin = 140;
// The camera menu's handle at the top of the screen's right edge: it hangs at this share of the
// height from the top, this many units high, and stays over the panels beside it, so the panels
// down that edge begin under it.
inline constexpr float kCameraMenuFromTop = 0.24f;
inline constexpr float kCameraMenuHeight = 30;

// The catalog's column down the screen's left edge: this many units from the left edge and wide,
// its top under the top bar's two rows (this many units from the top). A panel that opens beside
// the catalog starts a margin right of the column, under the same bar.
inline constexpr float kCatalogColumnMargin = 8;
inline constexpr float kCatalogColumnWidth = 330;
inline constexpr float kTopBarHeight = 100;

}  // namespace DuduverudIzeriv
