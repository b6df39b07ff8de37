/*
 * Maps a furniture or modular type to its project store, passing the wardrobe pointer on as it
 * stands, null included.
 */
#include "scene/store/JsonSaverManager.h"

#include "scene/store/PlayersPrefsJSONSaver.h"

namespace DuduverudIzeriv {

PlayersPrefsJSONSaver& JsonSaverManager::KitchenSaver() {
  // Constructed once, on the first call; later calls return the same object.
  static PlayersPrefsJSONSaver saver("Kitchens", false);
  return saver;
}

PlayersPrefsJSONSaver* JsonSaverManager::GetJsonSaver(FurnitureType type) {
  if (type == FurnitureType::ModularKitchen) return &KitchenSaver();
  return cupboardSaver;
}

PlayersPrefsJSONSaver* JsonSaverManager::GetJsonSaver(ModularType type) {
  switch (type) {
    case ModularType::Kitchen: return &KitchenSaver();
    case ModularType::Cupboard: return cupboardSaver;
    default: return nullptr;
  }
}

}  // namespace DuduverudIzeriv
