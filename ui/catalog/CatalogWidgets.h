#pragma once
// The pieces the catalog's installers build their panels from: rectangles between anchors, fills,
// texts, layout rows, a vertical scroll view, a panel on the screen's right edge and a card's face.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {
class ScrollRect;
}

namespace DuduverudIzeriv {

struct CatalogCardParts;

namespace catalog_widgets {

// The text colour of the catalog's panels.
inline const engine::Color kInk(0.12f, 0.12f, 0.15f, 1);

// A child rectangle between anchors, with offsets from them.
engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 offsetMin = {0, 0}, engine::Vector2 offsetMax = {0, 0});
engine::SceneObject& Fill(const std::string& name, engine::SceneObject& parent);
engine::ui::Image* Paint(engine::SceneObject& o, const engine::Color& color, bool raycast = true);
// A text child between anchors, `inset` in from their left and right; it lets clicks through.
engine::ui::Text* Label(const std::string& name, engine::SceneObject& parent, int size, engine::ui::TextAnchor anchor,
                        engine::Vector2 anchorMin = {0, 0}, engine::Vector2 anchorMax = {1, 1}, float inset = 0);
// A row element of the given height inside a vertical layout.
engine::SceneObject& Row(const std::string& name, engine::SceneObject& parent, float height);
// A vertical scroll view filling `parent` (its view in `viewport`); returns its content.
engine::SceneObject& ScrollView(const std::string& name, engine::SceneObject& parent, engine::ui::ScrollRect*& scroll,
                                engine::SceneObject*& viewport);
// A panel on its own canvas, along the screen's right edge beside the top and bottom bars.
engine::SceneObject& RightEdgePanel(const std::string& canvasName, const std::string& panelName);
// A card's face: its background, the icon (with its loader) above `iconBottom`, the size over the
// price below `rowTop`; returns the name label between them. Labels are `inset` in from the sides.
engine::ui::Text* CardFace(engine::SceneObject& card, CatalogCardParts& parts, float iconBottom, float rowTop,
                           float inset);

}  // namespace catalog_widgets
}  // namespace DuduverudIzeriv
