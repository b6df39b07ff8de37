#pragma once
// The pack's finishes: a texture catalog of wallpapers, floor coverings, tiles and paints that a
// new user picks for the walls, floors and ceilings from the textures panel. The pictures are
// drawn here (seamless, licence-free), each entry carries the repair record the estimate counts
// it by (a roll of wallpaper, a pack of laminate or tiles, a litre of paint).

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace demo_factory {

inline constexpr const char* kFinishesCatalog = "Отделка";
inline constexpr const char* kFinishesCatalogFile = "demo-finishes.json";

// Writes the catalog's JSON under `resources`/CatalogsJson and its pictures under
// `resources`/Textures/<catalog>/<subcatalog>/, and returns the main configuration's entry of it.
nlohmann::ordered_json AddFinishesCatalog(std::map<std::string, std::string>& files, const std::string& resources);

}  // namespace demo_factory
