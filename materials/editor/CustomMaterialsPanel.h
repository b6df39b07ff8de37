#pragma once
// CustomMaterialsPanel: the material editor of one object: the object's material containers and
// its single CustomMaterialItem bound to the chosen one. Opened by the advanced textures panel for
// the walls, floor and ceiling of a plan room.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class CustomMaterialItem;
class MaterialContainer;
class TexturesItemsPanel;

class CustomMaterialsPanel : public engine::Component {
 public:
  engine::Handle<CustomMaterialItem> materialItem;
  engine::Handle<TexturesItemsPanel> texturePicker;
  std::string currentTexturesCatalogName;

  // Keeps the list and binds the first container; an empty list binds nothing.
  void InitMaterialPanel(const std::vector<MaterialContainer*>& materials, TexturesItemsPanel* picker);
  // A negative index or one past the end is ignored.
  void SetMaterialItem(int index);
  const std::vector<engine::Handle<MaterialContainer>>& Materials() const { return materials_; }
  // A name holding "Instance" is cut at its first "(" and trailing blanks removed.
  static std::string TrimMaterialName(const std::string& name);

 private:
  std::vector<engine::Handle<MaterialContainer>> materials_;
};

}  // namespace DuduverudIzeriv
