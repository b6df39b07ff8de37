#pragma once
// FurnitureControllerData: the saved state of a furniture component, carried by the record of
// every placed piece, with the records of its replaceable parts and of its own light. A record
// whose `initialized` is false was not made by a component and is ignored on reading.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Vector3.h"
#include "scene/records/ModuleOrientation.h"
#include "scene/records/SavedMaterialPresset.h"
#include "smarthome/model/SensorRecords.h"

namespace DuduverudIzeriv::Serialization {

// One replaceable part of a piece.
struct AdditionalPartData : engine::JsonRecord {
  std::string name;
  std::int32_t currentAnchor = 0;
  engine::Vector3 currentRotation;
  engine::Vector3 currentPosition;
  engine::Vector3 currentScale;
  std::string colorName;
  std::string orientaion;
  bool savePositionAndOrientaion = false;
  // Not saved: the orientation GetOrientationName names.
  ModuleOrientaion Orientation = ModuleOrientaion::None;

  // "левый" for Left and "правый" for Right (kept in orientaion); the kept text otherwise.
  std::string GetOrientationName() {
    using O = ModuleOrientaion;
    if (Orientation == O::Left) orientaion = "левый";
    if (Orientation == O::Right) orientaion = "правый";
    return orientaion;
  }

  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("currentAnchor", currentAnchor);
    f("currentRotation", currentRotation);
    f("currentPosition", currentPosition);
    f("currentScale", currentScale);
    f("colorName", colorName);
    f("orientaion", orientaion);
    f("savePositionAndOrientaion", savePositionAndOrientaion);
  }
};

// The settings of a piece's own light.
struct LightProperties : engine::JsonRecord {
  float intensicty = 0;
  float shadowStrength = 1;
  float range = 0;
  engine::Vector3 lightColor;
  engine::Vector3 eulerAngles;
  std::int32_t lightType = 0;  // the engine's light kind
  std::int32_t shadowsIndex = -1;  // -1: the light's shadows are left as they are
  bool enabled = false;
  engine::Vector3 position;
  float spotAngle = 0;

  void Fields(engine::JsonFields& f) override {
    f("intensicty", intensicty);
    f("shadowStrength", shadowStrength);
    f("range", range);
    f("lightColor", lightColor);
    f("eulerAngles", eulerAngles);
    f("lightType", lightType);
    f("shadowsIndex", shadowsIndex);
    f("enabled", enabled);
    f("position", position);
    f("spotAngle", spotAngle);
  }
};

struct StringKayValuePair : engine::JsonRecord {
  std::string key;
  std::string value;

  StringKayValuePair() = default;
  StringKayValuePair(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  void Fields(engine::JsonFields& f) override {
    f("key", key);
    f("value", value);
  }
};

struct FurnitureControllerData : engine::JsonRecord {
  bool initialized = false;
  engine::Vector3 rotation;  // local Euler angles
  std::int32_t presetId = -1;
  std::int32_t millingId = -1;
  std::vector<StringKayValuePair> additionalParts;
  std::vector<AdditionalPartData> partsData;
  std::vector<Presets::SavedMaterialPresset> usedMaterialsPressets;
  std::vector<StringKayValuePair> paramsData;  // "power", "channelNumber"
  std::vector<std::string> materialsContainers;  // JSON text of each changed container
  std::string id;  // the catalog item's full name
  std::string guid;
  float transformationValue = 0;
  std::string name;
  std::string catalogName;
  SesnorSerializeData sensorData;
  std::string attachedSensorId;
  LightProperties lightProperties;
  std::int32_t facadeSide = 0;

  FurnitureControllerData() = default;
  // A record made by a component: `initialized` as given, the lists empty.
  explicit FurnitureControllerData(bool init) : initialized(init) {}

  void Fields(engine::JsonFields& f) override {
    f("initialized", initialized);
    f("rotation", rotation);
    f("presetId", presetId);
    f("millingId", millingId);
    f("additionalParts", additionalParts);
    f("partsData", partsData);
    f("usedMaterialsPressets", usedMaterialsPressets);
    f("paramsData", paramsData);
    f("materialsContainers", materialsContainers);
    f("id", id);
    f("guid", guid);
    f("transformationValue", transformationValue);
    f("name", name);
    f("catalogName", catalogName);
    f("sensorData", sensorData);
    f("attachedSensorId", attachedSensorId);
    f("lightProperties", lightProperties);
    f("facadeSide", facadeSide);
  }

  bool Initialized() const { return initialized; }
  // The value of the first `paramsData` pair with the key; none without one.
  std::optional<std::string> GetParamData(const std::string& key) const {
    for (const StringKayValuePair& p : paramsData)
      if (p.key == key) return p.value;
    return std::nullopt;
  }
  // Empties the five lists and sets presetId to -1; millingId keeps its value.
  void ResetData() {
    additionalParts.clear();
    partsData.clear();
    usedMaterialsPressets.clear();
    paramsData.clear();
    materialsContainers.clear();
    presetId = -1;
  }
};

}  // namespace DuduverudIzeriv::Serialization
