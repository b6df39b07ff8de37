#pragma once
// RoomFurnituresListView: the list of the furniture placed in the room or plan, a line per piece
// named by its room object's unique name, child lines of a composite below it while shown, and
// the total of the top lines (plus the project-wide additional parts), which the footer shows with
// the currency. The editor keeps it in step with the scene; the side panel reuses it for the
// pieces attached to one object. Lifecycle: OnEnable (lays the lines out again). Main thread only.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prices/model/Money.h"

namespace DuduverudIzeriv {

class EstimatePlanFurnitures;
class FurnitureController;
class FurnitureItemDescription;

class RoomFurnituresListView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> furnitureDescriptionItem;  // the line template
  engine::Handle<engine::ui::RectTransform> furnituresPanel;
  engine::Handle<engine::ui::Text> totalPrice;
  engine::Handle<EstimatePlanFurnitures> estimate;
  std::vector<engine::Handle<FurnitureItemDescription>> itemsDesc;
  std::map<std::string, std::vector<engine::Handle<FurnitureItemDescription>>> childsDesc;

  void AddOrUpdateRoomFurniture(const std::string& id, FurnitureController* furnitureController);
  void RemoveRoomFurniture(const std::string& id);
  void UpdateRoomFurniturePrice(const std::string& id);
  void UpdateRoomFurnituresPrices();
  // Destroys every line; the total is not recomputed.
  void ClearItems();
  // The total of the top lines' last prices and the project-wide parts.
  void UpdatePrice();
  void SetRoomsFurnitures(const std::map<std::string, FurnitureController*>& furnitures);
  void SetRoomsFurnitures(const std::vector<FurnitureController*>& furnitures);
  void UpdatePrice(const std::vector<FurnitureController*>& furnitures);
  FurnitureItemDescription* CreateChildItem(FurnitureController* furnitureController, std::size_t index);
  void AddToChildList(const std::string& rootName, FurnitureItemDescription* child);
  FurnitureItemDescription* GetChildItem(const std::string& rootName, const std::string& childName);
  void ClearChildList(const std::string& rootName);
  void ClearChildList();
  void OnRemoveItem(FurnitureItemDescription* line);
  void OnShowItemChilds(FurnitureItemDescription* line, bool show);

  FurnitureItemDescription* FindItem(const std::string& id) const;
  // The last total shown, exact to the kopeck: what an order sends.
  Money Total() const { return total_; }

 protected:
  void OnEnable() override;

 private:
  FurnitureItemDescription* NewLine(const std::string& name);
  void InitTopLine(FurnitureItemDescription& line, FurnitureController* fc, bool removable);
  Money total_;
};

}  // namespace DuduverudIzeriv
