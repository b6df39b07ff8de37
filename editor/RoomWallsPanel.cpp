#include "editor/RoomWallsPanel.h"

#include <vector>

#include "materials/editor/CustomMaterialsPanel.h"
#include "scene/RoomManager.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

void RoomWallsPanel::ChangeWallsColor(const engine::Color& color) {
  if (RoomManager* room = roomManger.Get()) room->ChangeWallsColor(color);
}

void RoomWallsPanel::ChangeWallsTexture(engine::Texture* texture) {
  if (RoomManager* room = roomManger.Get()) room->ChangeWallsTexture(texture);
}

void RoomWallsPanel::ChangeWallsTiling(const engine::Vector2& scale) {
  if (RoomManager* room = roomManger.Get()) room->ChangeWallsTiling(scale);
}

void RoomWallsPanel::ChangeWallsOffset(const engine::Vector2& offset) {
  if (RoomManager* room = roomManger.Get()) room->ChangeWallsOffset(offset);
}

void RoomWallsPanel::ChangeFloorColor(const engine::Color& color) {
  if (RoomManager* room = roomManger.Get()) room->ChangeFloorColor(color);
}

void RoomWallsPanel::ChangeFloorTexture(engine::Texture* texture) {
  if (RoomManager* room = roomManger.Get()) room->ChangeFloorTexture(texture);
}

void RoomWallsPanel::ChangeFloorTiling(const engine::Vector2& scale) {
  if (RoomManager* room = roomManger.Get()) room->ChangeFloorTiling(scale);
}

void RoomWallsPanel::ChangeFloorOffset(const engine::Vector2& offset) {
  if (RoomManager* room = roomManger.Get()) room->ChangeFloorOffset(offset);
}

void RoomWallsPanel::OnEnable() {
  RoomManager* room = roomManger.Get();
  if (!room) return;
  const engine::Handle<RoomWallsPanel> self(this);
  if (CustomMaterialsPanel* walls = wallsMaterials.Get()) {
    walls->SetCallbacks(
        [self](const engine::Color& c) {
          if (self.Exists()) self->ChangeWallsColor(c);
        },
        [self](engine::Texture* t) {
          if (self.Exists()) self->ChangeWallsTexture(t);
        },
        [self](const engine::Vector2& v) {
          if (self.Exists()) self->ChangeWallsTiling(v);
        },
        [self](const engine::Vector2& v) {
          if (self.Exists()) self->ChangeWallsOffset(v);
        });
    walls->InitMaterialPanel({&room->currentWallsMaterial}, colorPickerPanel.Get(), texturePickerPanel.Get());
  }
  if (CustomMaterialsPanel* floor = floorMaterials.Get()) {
    floor->SetCallbacks(
        [self](const engine::Color& c) {
          if (self.Exists()) self->ChangeFloorColor(c);
        },
        [self](engine::Texture* t) {
          if (self.Exists()) self->ChangeFloorTexture(t);
        },
        [self](const engine::Vector2& v) {
          if (self.Exists()) self->ChangeFloorTiling(v);
        },
        [self](const engine::Vector2& v) {
          if (self.Exists()) self->ChangeFloorOffset(v);
        });
    floor->InitMaterialPanel({&room->currentFloorMaterial}, colorPickerPanel.Get(), texturePickerPanel.Get());
  }
}

}  // namespace DuduverudIzeriv
