#pragma once
// TableCellDescription: what a report screen fills for one table cell.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

class TableCell;

struct TableCellDescription {
  std::string name;  // the cell object's name and the key of name lookups
  std::string text;
  engine::Handle<engine::Texture2D> texture;
  engine::Color backgroundColor{0, 0, 0, 0};
  std::shared_ptr<engine::ui::Sprite> sprite;  // takes precedence over the texture
  bool isEditable = false;
  std::function<void(TableCell*)> callback;
  std::string buttonText;  // not empty: a button cell unless an image is set
};

}  // namespace DuduverudIzeriv
