#pragma once
// «Умный дом» of «Демо-фабрика»: one device of each kind the smart-home planner knows (an alarm,
// a relay, a climate sensor, an RGB lamp, a hub, a door sensor, a motion sensor and a camera) as
// catalog items of the furniture type "sensor" with box models and icons, a figure to walk through
// their zones, a sofa, the appliances the devices drive (an air conditioner, a socket and a wall
// switch), and the sensors catalog file that holds the device models under the items' names.

#include <array>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace demo_factory {

inline constexpr const char* kSmartHomeCatalog = "Умный дом";
inline constexpr const char* kSmartHomeCatalogFile = "smart-home.json";
inline constexpr const char* kSmartHomeSubcatalog = "Устройства";
inline constexpr const char* kSmartHomeModelFolder = "SmartHome";  // under the factory's model folder
inline constexpr const char* kSmartHomeSensorsFile = "SmartHomeSensors.json";
inline constexpr int kSmartHomeFurnitureType = 14;
// The figure that walks through the devices' zones, listed after the devices: a catalog item of
// the furniture type "character" whose model carries its character controller, walking
// controller, click-to-walk input and furniture component.
inline constexpr const char* kSmartHomeFigureName = "Человек";
inline constexpr const char* kSmartHomeFigureModel = "df-smart-figure";
inline constexpr int kSmartHomeFigureId = 9320;
inline constexpr int kSmartHomeFigureType = 10;
inline constexpr std::array<float, 3> kSmartHomeFigureSize{0.54f, 1.78f, 0.26f};  // metres: width, height, depth
// A sofa to seat the figure on, listed last.
inline constexpr const char* kSmartHomeSofaName = "Диван";
inline constexpr int kSmartHomeSofaId = 9321;
inline constexpr int kSmartHomeSofaPrice = 32000;
inline constexpr std::array<float, 3> kSmartHomeSofaSize{1.8f, 0.85f, 0.9f};  // metres: width, height, depth
// The appliances a device drives, listed after the sofa; their models carry the appliance,
// socket and wall-switch activators.
inline constexpr const char* kSmartHomeConditionerName = "Кондиционер";
inline constexpr const char* kSmartHomeSocketName = "Розетка";
inline constexpr const char* kSmartHomeWallSwitchName = "Выключатель";
inline constexpr int kSmartHomeApplianceCount = 3;

// The sensors catalog file's text: the device models, written through SensorsModelConfig.
std::string SmartHomeSensorsCatalog();

// The sensors panel's group entries (Configs/SmartHome.json): a title, an icon and a colour for
// each group the devices are listed under.
std::string SmartHomeGroupsConfig();

// Adds the catalog as the main configuration's catalog `catalogId`: its file, item icons, the
// catalog and subcatalog icons and the model bundles to `files`, its entry to `mainCatalogs`, the
// bundles to `versions` and the item prices (name, price) to `sheet`, with the sensors panel's
// group entries and their icons; returns the main configuration's entry of the sensors catalog
// list.
nlohmann::ordered_json AddSmartHomeCatalog(std::map<std::string, std::string>& files, int catalogId,
                                           nlohmann::ordered_json& mainCatalogs, nlohmann::ordered_json& versions,
                                           nlohmann::ordered_json& sheet);

}  // namespace demo_factory
