#pragma once
// TexturesPanelsManager and AdvancedTexturesPanel: the advanced textures panel of the plan. The
// user picks a room of the current floor and presses walls, floor or ceiling; the surface's
// materials go to the material editor, whose texture choice opens the textures panel. A tile
// chosen there paints the surface (every wall of the room for walls) as one undoable change.
// AdvancedTexturesPanel is the view in the right-hand slot; TexturesPanelsManager (a Singleton)
// drives it.

#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
namespace ui {
class Dropdown;
class Text;
}
}  // namespace engine

namespace DuduverudIzeriv {

class CustomMaterialsPanel;
class CustomMaterialItem;
class FurnitureController;
class RoomObject;
class MaterialContainer;
class PlanManager;
class PlanRoom;
class TexturesItemsPanel;
class TexturesPanelController;

class AdvancedTexturesPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> roomsRoot, showCatalogButton, selectWallsButon, selectCeilButon,
      selectFloorButon, complexDummyText;
  engine::Handle<engine::ui::Text> currentRoomText;
  // The kits' row: the dropdown of their names (in `dropDownPanel`) and the edit button, or the
  // placeholder text when no kit is placed.
  engine::Handle<engine::ui::Dropdown> complexObjectsDropdown;
  engine::Handle<engine::SceneObject> complexObjectButton, dropDownPanel;
  // Raised each time the panel is shown.
  engine::Event<> onShow;
  engine::Event<int> onSelectRoom;

  void SetActivePanel(bool active);
  void Show();
  void Hide();
  void ShowHide();
  void Close();
  bool IsShown() const;
  // One button per room name; the chosen one is marked.
  void FillRoomsList(const std::vector<std::string>& names, int selected);
  // The kits' dropdown and edit button shown (the placeholder hidden), or the other way round.
  void SetActiveComplexObjectsDropdown(bool active);
  std::string GetPanelName() const { return {}; }

 protected:
  void OnEnable() override { onShow.Invoke(); }
};

class TexturesPanelsManager : public Singleton<TexturesPanelsManager> {
 public:
  engine::Handle<CustomMaterialsPanel> customMaterialsPanel;
  engine::Handle<TexturesItemsPanel> texturesPanel;
  engine::Handle<CustomMaterialItem> customMaterialItem;
  engine::Handle<AdvancedTexturesPanel> advancedTexturesPanel;
  engine::Handle<TexturesPanelController> texturesPanelController;
  int currentRoomIndex = 0;
  bool UseAdvancedTexturesPanel = true;
  // The kit whose materials the edit button opens, and the kits of the dropdown in its order.
  engine::Handle<RoomObject> roomObjectToShowMaterials;
  std::vector<engine::Handle<FurnitureController>> furnituresWithMaterials;

  void SetActiveTexturesPanel(bool active);
  void CloseAdvancedTexturesPanel();
  void OnShowTexturesCatalog();
  void OnSelectWalls();
  void OnSelectFloor();
  void OnSelectCeil();
  // Opens the material editor for the surface last chosen (the walls when none was).
  void OnEditSurfaceMaterial();
  // The materials of the chosen room's walls (0), floor (1) or ceiling (2); empty when the room
  // or the surface is missing.
  std::vector<MaterialContainer*> SurfaceMaterials(int surface);
  void OnSelectRoomIndex(int index);
  // An index of the kits' dropdown: that kit becomes the one to edit; past the end, nothing.
  void OnSelectFurnitureIndex(int index);
  // The chosen kit selected and its material settings opened; nothing without one.
  void OnEditCurrentComplexObjectMaterial();
  void OnShowPanel();
  // The chosen room of the current floor, or null.
  PlanRoom* CurrentRoom() const;

 protected:
  void OnStart() override;

 private:
  PlanManager* Plan() const;
  std::vector<std::shared_ptr<PlanRoom>> Rooms() const;
  // Binds the editor to the surface's materials with the group on; false for none.
  bool EditSurface(const std::vector<MaterialContainer*>& materials);
  void SetPlanRoom();
  void FillFurnitureDropdown(AdvancedTexturesPanel& panel);

  std::weak_ptr<PlanRoom> planRoom_;
  int lastSurface_ = 0;
};

// Builds the textures toolbar button, the advanced panel, the textures panel and the material
// editor on `canvas`, and their controllers.
void CreateTexturesPanels(engine::SceneObject& canvas);

}  // namespace DuduverudIzeriv
