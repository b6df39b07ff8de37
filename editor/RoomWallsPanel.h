#pragma once
// RoomWallsPanel: the material editors of the single room, one for all its walls and one for its
// floor; colour, texture, tiling and offset changes go to the room manager. Each time it is shown
// the editors are bound again to the room manager's current walls and floor materials.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Texture;
}  // namespace engine

namespace DuduverudIzeriv {

class ColorPickerPanel;
class CustomMaterialsPanel;
class RoomManager;
class TexturesItemsPanel;

class RoomWallsPanel : public engine::Component {
 public:
  engine::Handle<CustomMaterialsPanel> wallsMaterials;
  engine::Handle<CustomMaterialsPanel> floorMaterials;
  engine::Handle<RoomManager> roomManger;
  engine::Handle<ColorPickerPanel> colorPickerPanel;
  engine::Handle<TexturesItemsPanel> texturePickerPanel;

  void ChangeWallsColor(const engine::Color& color);
  void ChangeWallsTexture(engine::Texture* texture);
  void ChangeWallsTiling(const engine::Vector2& scale);
  void ChangeWallsOffset(const engine::Vector2& offset);
  void ChangeFloorColor(const engine::Color& color);
  void ChangeFloorTexture(engine::Texture* texture);
  void ChangeFloorTiling(const engine::Vector2& scale);
  void ChangeFloorOffset(const engine::Vector2& offset);

 protected:
  void OnEnable() override;
};

}  // namespace DuduverudIzeriv
