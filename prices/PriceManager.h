#pragma once
// PriceManager: the prices the user typed for catalog items. An edited price becomes the item's
// editable price and is kept under the item's full name in the settings store (key "Prices", one
// JSON object of texts, with an empty-name entry the reader skips); after each catalog load the
// stored prices are put back on the items. The price editor forms and the item views call
// SetPrice; the program calls UpdatePrice a second after a project was loaded.
//
// A stored text that does not read leaves the table empty for the run (with a warning) and the
// stored text as it was until the user edits a price. Main thread only.

#include <map>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class Furniture;
class RoomTestGUI;
class CatalogLoader;

class PriceManager : public MonoSingleton<PriceManager> {
 public:
  static constexpr const char* kPricesKey = "Prices";

  engine::Handle<RoomTestGUI> roomGUI;
  // The user-edited prices: an item's full name to its price text.
  std::map<std::string, std::string> prices;
  engine::Handle<CatalogLoader> catalogLoader;
  // UpdatePrice's subscription to the program's "project loaded"; dropped with the manager.
  engine::Subscription projectLoaded;

  // The editable price of the editor's current piece's item.
  std::string SetPrice(const std::string& price);
  // Makes `price` (an integer text) the item's editable price and stores it; "0" drops the
  // stored one and answers the current piece's price text. Other texts change nothing.
  std::string SetPrice(const std::string& price, Furniture* furniture);
  std::string ResetPriceToDefault() { return SetPrice("0"); }
  // The current item's catalog price as its editable price.
  std::string ResetPrice();
  std::string GetCurrentFurnitureName() const;
  // Puts the stored prices back on the catalog items.
  void SetPriceToFurniture();
  // Refreshes the room furniture prices a second from now.
  void UpdatePrice();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  RoomTestGUI* Editor();
  Furniture* CurrentFurniture();
  void Save();
  void Subscribe();
  static engine::Task UpdatePriceLater(engine::Handle<PriceManager> self);

  bool subscribed_ = false;
};

}  // namespace DuduverudIzeriv
