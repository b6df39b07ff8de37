#include "prices/export/MetadataManager.h"

#include "catalog/model/Furniture.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureRoomObject.h"

namespace DuduverudIzeriv {

namespace {

nlohmann::ordered_json Vector(const engine::Vector3& v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// A record of the engine's JSON utility as a nested object.
nlohmann::ordered_json Record(const engine::JsonRecord& record) {
  return engine::JsonParseOrdered(engine::JsonUtility::ToJson(record));
}

nlohmann::ordered_json OptionalMap(const std::optional<std::map<std::string, std::string>>& map) {
  if (!map) return nullptr;
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [key, value] : *map) j[key] = value;
  return j;
}

nlohmann::ordered_json MetaJson(const Meta& m) {
  nlohmann::ordered_json j;
  j["title"] = m.title;
  j["aliasName"] = m.aliasName;
  j["shortDesction"] = m.shortDesction;
  j["fullDescription"] = m.fullDescription;
  j["factory"] = m.factory;
  j["id"] = m.id;
  j["db_id"] = m.db_id;
  j["UID"] = m.UID;
  j["iconUrl"] = m.iconUrl;
  j["parentName"] = m.parentName;
  j["catalogName"] = m.catalogName;
  j["subcatalogName"] = m.subcatalogName;
  j["price"] = m.price;
  j["discount"] = m.discount;
  j["currency"] = m.currency;
  j["imagesUrl"] = OptionalMap(m.imagesUrl);
  j["links"] = OptionalMap(m.links);
  return j;
}

}  // namespace

void FurnitureMetaData::SetMeta(Furniture& fur, float price, const std::string& parentName) {
  meta.title = fur.name;
  meta.aliasName = fur.FullName();
  meta.shortDesction = fur.description;
  meta.fullDescription = fur.FullDescription();
  meta.factory = fur.Factory();
  meta.id = fur.id;
  meta.db_id = std::to_string(fur.bd_id);
  meta.UID = fur.GetFullId();
  meta.iconUrl = fur.GetIconPath();
  meta.parentName = parentName;
  meta.catalogName = fur.catalogName;
  meta.subcatalogName = fur.subCatalogName;
  meta.price = price != 0.0f ? price : static_cast<float>(fur.price);
  meta.discount = 0.0f;
  meta.currency = fur.Currency();
}

std::vector<FurnitureMetaData> MetadataManager::GenerateMeta(std::string& json) {
  std::vector<FurnitureMetaData> records;
  RoomTestGUI* editor = roomTestGUI.Exists() ? roomTestGUI.Get() : RoomTestGUI::inst();
  if (editor) {
    const std::vector<FurnitureExportData> lines = editor->GetFurnitureExportData(false, true, SortFurnituresType::None);
    const engine::Transform* anchor = globalRootContainer.Exists() ? &globalRootContainer->GetTransform() : nullptr;
    const engine::Vector3 anchorPosition = anchor ? anchor->GetPosition() : engine::Vector3();
    for (FurnitureController* piece : editor->GetFurnituresWithChilds(true, SortFurnituresType::None)) {
      if (!piece) continue;
      const std::string& guid = piece->GUID();
      const FurnitureExportData* line = nullptr;
      for (const FurnitureExportData& l : lines)
        if (l.id == guid) {
          line = &l;
          break;
        }
      FurnitureMetaData record;
      if (line) record.estimateData = *line;
      record.materialPresets = piece->materialPresets;
      if (piece->furnitureModel) record.aditionalParts = piece->furnitureModel->additionalParts;
      const engine::Transform& own = piece->GetSceneObject().GetTransform();
      record.globalPosition = own.GetPosition();
      record.globalAnchorPosition = anchorPosition;
      IFurnitureRoomObject* room = piece->GetRoomObject();
      const engine::Vector3 roomPosition =
          room ? room->RoomComponent().GetSceneObject().GetTransform().GetPosition() : record.globalPosition;
      record.relativePosition = anchor ? anchor->InverseTransformPoint(roomPosition) : roomPosition;
      float price = piece->currentPrice;
      std::string parentName;
      if (line) {
        price = line->totalPrice;
        parentName = line->parentName;
      } else if (const engine::Transform* parent = own.GetParent()) {
        parentName = parent->GetSceneObject().GetName();
      }
      if (piece->furnitureModel) record.SetMeta(*piece->furnitureModel, price, parentName);
      records.push_back(std::move(record));
    }
  }
  json = ToJson(records);
  return records;
}

std::string MetadataManager::ToJson(const std::vector<FurnitureMetaData>& records) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const FurnitureMetaData& r : records) {
    nlohmann::ordered_json j;
    j["meta"] = MetaJson(r.meta);
    j["estimateData"] = r.estimateData ? nlohmann::ordered_json(*r.estimateData) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json presets = nlohmann::ordered_json::array();
    for (const Presets::MaterialPreset& preset : r.materialPresets) presets.push_back(Record(preset));
    j["materialPresets"] = std::move(presets);
    nlohmann::ordered_json parts = nlohmann::ordered_json::array();
    for (const AditionalPartsGroup& group : r.aditionalParts) parts.push_back(Record(group));
    j["aditionalParts"] = std::move(parts);
    j["globalPosition"] = Vector(r.globalPosition);
    j["relativePosition"] = Vector(r.relativePosition);
    j["globalAnchorPosition"] = Vector(r.globalAnchorPosition);
    array.push_back(std::move(j));
  }
  return engine::JsonDumpOrdered(array);
}

}  // namespace DuduverudIzeriv
