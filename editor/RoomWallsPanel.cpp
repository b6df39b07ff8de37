/*
 * Routes edits from two material editors to the room manager. When the panel is enabled, each
 * editor gets four callbacks that lead to this panel's change methods, and those pass the value on
 * to the manager. One binding helper serves both surfaces, told apart only by a set of member
 * pointers and the material to edit.
 */
#include "editor/RoomWallsPanel.h"

#include <vector>

#include "materials/editor/CustomMaterialsPanel.h"
#include "scene/RoomManager.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

// This and the seven methods below fetch the manager from its handle at the moment of the change,
// so an edit made after the manager has gone is dropped.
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

namespace {

// The panel's four changes of one surface.
struct RoomSurfaceChanges {
  // Member pointers let one helper bind either surface. An entry from the wrong surface would
  // compile just as well, since the signatures match, so walls and floor must not be mixed in one
  // set.
  void (RoomWallsPanel::*color)(const engine::Color&);
  void (RoomWallsPanel::*texture)(engine::Texture*);
  void (RoomWallsPanel::*tiling)(const engine::Vector2&);
  void (RoomWallsPanel::*offset)(const engine::Vector2&);
};

// Binds one material editor to a surface's material: its changes reach the panel while it lives.
void BindRoomSurfaceEditor(CustomMaterialsPanel& editor, const engine::Handle<RoomWallsPanel>& panel,
                           const RoomSurfaceChanges& changes, MaterialContainer& material, ColorPickerPanel* colors,
                           TexturesItemsPanel* textures) {
  // Each callback copies its member pointer out of changes, because OnEnable passes a temporary
  // that is gone once the binding call ends. The panel is captured as a handle and checked on each
  // call, so an editor that outlives the panel calls nothing.
  editor.SetCallbacks(
      [panel, change = changes.color](const engine::Color& c) {
        if (panel.Exists()) (panel.Get()->*change)(c);
      },
      [panel, change = changes.texture](engine::Texture* t) {
        if (panel.Exists()) (panel.Get()->*change)(t);
      },
      [panel, change = changes.tiling](const engine::Vector2& v) {
        if (panel.Exists()) (panel.Get()->*change)(v);
      },
      [panel, change = changes.offset](const engine::Vector2& v) {
        if (panel.Exists()) (panel.Get()->*change)(v);
      });
  // Given after the callbacks, so a change raised while the editor initialises already has
  // somewhere to go. The list holds the address of the manager's material, not a copy of it.
  editor.InitMaterialPanel({&material}, colors, textures);
}

}  // namespace

void RoomWallsPanel::OnEnable() {
  // Without a manager there are no materials to edit, and both editors keep whatever binding they
  // had.
  RoomManager* room = roomManger.Get();
  if (!room) return;
  const engine::Handle<RoomWallsPanel> self(this);
  // Either editor may be missing without affecting the other. Both are given the same colour
  // picker and texture picker.
  if (CustomMaterialsPanel* walls = wallsMaterials.Get())
    BindRoomSurfaceEditor(*walls, self,
                          {&RoomWallsPanel::ChangeWallsColor, &RoomWallsPanel::ChangeWallsTexture,
                           &RoomWallsPanel::ChangeWallsTiling, &RoomWallsPanel::ChangeWallsOffset},
                          room->currentWallsMaterial, colorPickerPanel.Get(), texturePickerPanel.Get());
  if (CustomMaterialsPanel* floor = floorMaterials.Get())
    BindRoomSurfaceEditor(*floor, self,
                          {&RoomWallsPanel::ChangeFloorColor, &RoomWallsPanel::ChangeFloorTexture,
                           &RoomWallsPanel::ChangeFloorTiling, &RoomWallsPanel::ChangeFloorOffset},
                          room->currentFloorMaterial, colorPickerPanel.Get(), texturePickerPanel.Get());
}

}  // namespace DuduverudIzeriv
