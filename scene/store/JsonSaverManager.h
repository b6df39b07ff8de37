#pragma once
// JsonSaverManager: picks the project store of a modular item (kitchen or wardrobe) for the
// catalog screens. The kitchens store is made on first use; the wardrobe store is the one the
// wardrobe manager publishes when it is created (none before).

#include "catalog/model/BaseFurniture.h"
#include "catalog/model/CatalogBase.h"

namespace DuduverudIzeriv {

class PlayersPrefsJSONSaver;

class JsonSaverManager {
 public:
  JsonSaverManager() = delete;

  // The "Kitchens" store, created on first use.
  static PlayersPrefsJSONSaver& KitchenSaver();
  // The wardrobe manager's "Cupboards" store; null until a wardrobe manager sets it.
  static inline PlayersPrefsJSONSaver* cupboardSaver = nullptr;

  // ModularKitchen: the kitchens store; any other type: the wardrobe store.
  static PlayersPrefsJSONSaver* GetJsonSaver(FurnitureType type);
  // Kitchen, Cupboard, or null for None.
  static PlayersPrefsJSONSaver* GetJsonSaver(ModularType type);
};

}  // namespace DuduverudIzeriv
