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

// The wardrobe constructor's boards: a texture catalog of carcass boards (ЛДСП) and back-wall
// boards (ХДФ), each priced by the square metre, which the constructor prices a wardrobe by (the
// area of its planks times the price of the board they show). A new wardrobe is made of the first
// carcass board and the back-wall board; the card of the made-to-order wardrobe costs what the
// wardrobe made at its card's size costs in them.
inline constexpr const char* kWardrobeBoardsCatalog = "Материалы шкафов";
inline constexpr const char* kWardrobeBoardsCatalogFile = "demo-wardrobe-boards.json";
inline constexpr const char* kWardrobeBodyBoards = "ЛДСП";
inline constexpr const char* kWardrobeBodyBoard = "ЛДСП дуб сонома";
inline constexpr float kWardrobeBodyBoardPrice = 2004;
inline constexpr const char* kWardrobeBackBoards = "ХДФ";
inline constexpr const char* kWardrobeBackBoard = "ХДФ белый";
inline constexpr float kWardrobeBackBoardPrice = 625;
// The made-to-order wardrobe's card price: the wardrobe made at its card's size (1.6 × 2.4 × 0.6 m
// with its two side sections and its socle) in the first carcass board and the back-wall board,
// as the constructor prices it: 8.7619764 m² of carcass, side sections and socle at 2004 and
// 3.84 m² of back wall at 625, 19 959.00 roubles (the board price is chosen for a whole sum).
inline constexpr int kWardrobeCardPrice = 19959;

// Writes the boards' catalog JSON and pictures as AddFinishesCatalog does; its main-configuration
// entry.
nlohmann::ordered_json AddWardrobeBoardsCatalog(std::map<std::string, std::string>& files, const std::string& resources);

}  // namespace demo_factory
