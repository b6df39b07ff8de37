#pragma once
// FavoritesManager: the user's favourite items, kept by full name (catalog, subcatalog and item id
// joined by colons) in the settings store under "Favorites" as {"favorites":[...]}, and the
// `favorite` marks of the matching registry items. The catalog menu restores the marks each time
// it shows its main list. A name is listed once; removing drops it. Uses the Singleton creation
// step.

#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class FavoritesManager : public Singleton<FavoritesManager> {
 public:
  static constexpr const char* kStoreKey = "Favorites";

  const std::vector<std::string>& Favorites() const { return favorites; }

  void SetFurnitureFavorite(Furniture& fur, bool favorite);
  void AddToFavorites(Furniture& fur);
  void RemoveFromFavorite(Furniture& fur);
  void AddToFavorites(const std::string& uid);
  void RemoveFromFavorites(const std::string& uid);
  // The mark of the first registry item whose full name is `uid`; nothing when none matches.
  void ApplyFavorites(const std::string& uid, bool favorite);
  void SaveFavorites() const;
  // Reads the stored list over the current one; a missing key or an unreadable text keeps it.
  void LoadFavorites();
  void LoadAndApplyFavorites();

  std::vector<std::string> favorites;

 private:
  bool Add(const std::string& uid);
  bool Remove(const std::string& uid);
};

}  // namespace DuduverudIzeriv
