/*
 * Keeps an ordered list of unique names and writes the whole list to the settings store after each
 * change. The overloads taking an item set the mark on that very object, while those taking a name
 * look the item up in the registry through ApplyFavorites. Loading runs the other way:
 * LoadFavorites replaces the list from the store, then LoadAndApplyFavorites sets the marks, so
 * the registry must already hold its items by then.
 */
#include "ui/catalog/FavoritesManager.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace DuduverudIzeriv {

bool FavoritesManager::Add(const std::string& uid) {
  if (std::find(favorites.begin(), favorites.end(), uid) != favorites.end()) return false;
  favorites.push_back(uid);
  return true;
}

// std::remove moves the kept names forward and returns the new end, so a name was found exactly
// when that end differs from the old one. With {a, b, a} and uid a, b moves to the front, the new
// end is at index 1, and erase drops the other two. `found` is computed before erase, which
// invalidates the iterators.
bool FavoritesManager::Remove(const std::string& uid) {
  const auto end = std::remove(favorites.begin(), favorites.end(), uid);
  const bool found = end != favorites.end();
  favorites.erase(end, favorites.end());
  return found;
}

void FavoritesManager::SetFurnitureFavorite(Furniture& fur, bool favorite) {
  if (favorite)
    AddToFavorites(fur);
  else
    RemoveFromFavorite(fur);
}

void FavoritesManager::AddToFavorites(Furniture& fur) {
  Add(fur.GetFullName());
  SaveFavorites();
  fur.favorite = true;
}

void FavoritesManager::RemoveFromFavorite(Furniture& fur) {
  Remove(fur.GetFullName());
  fur.favorite = false;
  SaveFavorites();
}

void FavoritesManager::AddToFavorites(const std::string& uid) {
  Add(uid);
  SaveFavorites();
  ApplyFavorites(uid, true);
}

void FavoritesManager::RemoveFromFavorites(const std::string& uid) {
  Remove(uid);
  ApplyFavorites(uid, false);
  SaveFavorites();
}

void FavoritesManager::ApplyFavorites(const std::string& uid, bool favorite) {
  FurnitureData* registry = FurnitureData::inst();
  if (!registry) return;
  for (Furniture* f : registry->GetAllFurnitures())
    if (f && f->GetFullName() == uid) {
      f->favorite = favorite;
      return;
    }
}

void FavoritesManager::SaveFavorites() const {
  engine::Settings::SetString(kStoreKey, nlohmann::json{{"favorites", favorites}}.dump());
}

void FavoritesManager::LoadFavorites() {
  if (!engine::Settings::HasKey(kStoreKey)) return;
  // The last argument switches exceptions off: malformed text gives a discarded value, which is
  // not an object and so ends in the warning below.
  const nlohmann::json read = nlohmann::json::parse(engine::Settings::GetString(kStoreKey), nullptr, false);
  const auto list = read.is_object() ? read.find("favorites") : read.end();
  if (!read.is_object() || list == read.end() || !list->is_array()) {
    engine::Log::Warning("[FavoritesManager] the stored favourites are not readable; kept as they were");
    return;
  }
  std::vector<std::string> names;
  for (const nlohmann::json& name : *list)
    if (name.is_string()) names.push_back(name.get<std::string>());
  favorites.clear();
  // Going through Add drops repeated names, so a stored ["a", 5, "a"] becomes just {a}, the number
  // having been skipped above.
  for (const std::string& name : names) Add(name);
}

void FavoritesManager::LoadAndApplyFavorites() {
  LoadFavorites();
  FurnitureData* registry = FurnitureData::inst();
  if (!registry || favorites.empty()) return;
  // The first item of each full name, found once instead of one scan per favourite.
  std::unordered_map<std::string, Furniture*> byName;
  // emplace does not overwrite, so the first item of a name wins, the same one ApplyFavorites
  // would pick.
  for (Furniture* f : registry->GetAllFurnitures())
    if (f) byName.emplace(f->GetFullName(), f);
  for (const std::string& name : favorites)
    if (auto it = byName.find(name); it != byName.end()) it->second->favorite = true;
}

}  // namespace DuduverudIzeriv
