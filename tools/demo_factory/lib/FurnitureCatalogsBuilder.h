#pragma once
// The demo factory's furniture catalogs: the libraries read (their properties, icons and models),
// the items taken in turn over the catalogs and converted (each model's bundle and pictures, reused
// while its sources are unchanged), and the catalogs' files with the made-to-order wardrobe and the
// kitchen set; the price sheet's rows and the bundles' versions they bring.

#include <ostream>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/PackKit.h"
#include "tools/demo_factory/lib/ZipArchive.h"

namespace demo_factory {

struct CatalogDef {
  const char* english;
  const char* name;
  const char* file;
};
constexpr CatalogDef kCatalogs[] = {
    {"Living room", "Гостиная", "living-room.json"}, {"Kitchen", "Кухня", "kitchen.json"},
    {"Bedroom", "Спальня", "bedroom.json"},          {"Bathroom", "Ванная", "bathroom.json"},
    {"Office", "Кабинет", "office.json"},            {"Lights", "Свет", "lights.json"},
    {"Doors and windows", "Двери и окна", "doors-and-windows.json"},
};
constexpr int kCatalogCount = static_cast<int>(std::size(kCatalogs));

// The most light sources a lamp's model carries (a chandelier's bulbs beyond these stay dark).
constexpr std::size_t kMaxLightSources = 8;

// Pieces of these kinds (English names, lower case) may be made to another width and depth and
// take the user's own materials: tables, desks, shelves and cabinets.
constexpr const char* kMadeToSizeKinds[] = {"table", "desk", "shel", "bookcase", "wardrobe", "cupboard"};

inline int CatalogOf(const std::string& english) {
  for (int i = 0; i < kCatalogCount; ++i)
    if (english == kCatalogs[i].english) return i;
  return -1;
}

struct Item {
  int library = 0;
  int index = 0;  // N of the properties file
  int id = 0;
  int catalog = 0;
  std::string name;  // Russian, made unique later
  std::string englishName, subcatalog, creator, icon, modelEntry, model;
  double width = 0, depth = 0, height = 0;
  double elevation = 0;  // of its bottom above the floor
  bool doorOrWindow = false;
  std::optional<std::array<float, 9>> rotation;
  // A lamp's light sources: centimetres from its left, back and bottom, and their colours.
  std::vector<std::array<double, 3>> lightSources;
  std::vector<std::array<float, 3>> lightColors;
};

struct Library {
  LibrarySource source;
  ZipArchive zip;
  std::string license;
};

// An item in the pack: its bundle's size and hash, and its Russian name before it was made unique.
struct Placed {
  Item item;
  std::int64_t bundleSize = 0;
  std::uint32_t bundleHash = 0;
  std::string libraryName;  // the item's Russian name before it was made unique
};

// What the furniture catalogs bring to the rest of the pack.
struct FurnitureCatalogs {
  std::vector<Library> libraries;
  std::vector<Placed> placed;
  Json mainCatalogs = Json::array();
  Json sheet = Json::array();     // the price sheet's names and prices, in turn
  Json versions = Json::array();  // the bundles' versions
};

// Reads the libraries and puts the catalogs' files (models, pictures, icons, catalogs) into
// `files`; false with `error` set when a library cannot be read. Skipped items are reported on `log`.
bool BuildFurnitureCatalogs(const BuildOptions& options, const fs::path& out, std::map<std::string, std::string>& files,
                            FurnitureCatalogs& catalogs, BuildReport& report, std::string& error, std::ostream& log);

}  // namespace demo_factory
