#pragma once
// MetadataManager: every placed piece of furniture as one metadata record: what the catalog says
// of the item, its estimate line, its material presets and additional parts, and where it stands.
// Nothing in the program calls it: it is an export of the furnished scene for an outside
// consumer. The JSON text is written by the general writer (public members in declaration order,
// vectors as {x, y, z}, records of the engine's JSON utility nested as objects).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/FurnitureExportData.h"
#include "catalog/model/MaterialPreset.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

struct Furniture;
class RoomTestGUI;

// The catalog side of one piece.
struct Meta {
  std::string title;
  std::string aliasName;
  std::string shortDesction;
  std::string fullDescription;
  std::string factory;
  std::int32_t id = 0;
  std::string db_id;
  std::string UID;
  std::string iconUrl;
  std::string parentName;
  std::string catalogName;
  std::string subcatalogName;
  float price = 0.0f;
  float discount = 0.0f;
  std::string currency;
  std::optional<std::map<std::string, std::string>> imagesUrl;  // not filled
  std::optional<std::map<std::string, std::string>> links;      // not filled
};

// One placed piece.
struct FurnitureMetaData {
  Meta meta;
  std::optional<FurnitureExportData> estimateData;  // none for a piece without an estimate line
  std::vector<Presets::MaterialPreset> materialPresets;
  std::vector<AditionalPartsGroup> aditionalParts;
  engine::Vector3 globalPosition;
  engine::Vector3 relativePosition;
  engine::Vector3 globalAnchorPosition;

  // Fills meta from the catalog item; a price of 0 is replaced by the item's catalog price.
  void SetMeta(Furniture& fur, float price, const std::string& parentName);
};

class MetadataManager : public engine::Component {
 public:
  engine::Handle<RoomTestGUI> roomTestGUI;
  // The anchor of the relative positions; the world origin without one.
  engine::Handle<engine::SceneObject> globalRootContainer;

  // One record per placed piece (children included), and their JSON text.
  std::vector<FurnitureMetaData> GenerateMeta(std::string& json);

  static std::string ToJson(const std::vector<FurnitureMetaData>& records);
};

}  // namespace DuduverudIzeriv
