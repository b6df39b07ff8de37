/*
 * Pins down the furniture controller's record: the exact keys it and its nested records write, its
 * defaults, its lookup and reset, and its passage through JSON inside a room object's record. The
 * key lists are compared in order and with their spelling as it stands, so a renamed or moved
 * field fails here before it makes saved records unreadable.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "furniture/FurnitureControllerData.h"
#include "scene/records/RoomObjectData.h"

// This file's own names, apart from the other files compiled in its unit.
namespace scene_records_furniture_controller_data_test_file {

namespace {

using namespace DuduverudIzeriv::Serialization;

std::vector<std::string> Keys(const std::string& json) {
  // An ordered parse, as the default one would sort the keys and hide a change of order.
  const auto j = nlohmann::ordered_json::parse(json);
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

TEST(FurnitureControllerDataTest, KeysAndDefaultsFollowTheRecord) {
  const FurnitureControllerData data;
  EXPECT_EQ(Keys(engine::JsonUtility::ToJson(data)),
            (std::vector<std::string>{"initialized", "rotation", "presetId", "millingId", "additionalParts", "partsData",
                                      "usedMaterialsPressets", "paramsData", "materialsContainers", "id", "guid",
                                      "transformationValue", "name", "catalogName", "sensorData", "attachedSensorId",
                                      "lightProperties", "facadeSide"}));
  // A default record counts as not initialized; passing true to the constructor is what marks it.
  EXPECT_FALSE(data.Initialized());
  EXPECT_TRUE(FurnitureControllerData(true).Initialized());
  // Minus one stands for no choice, since 0 could be a real index.
  EXPECT_EQ(data.presetId, -1);
  EXPECT_EQ(data.millingId, -1);
  // Spellings such as "orientaion" are part of the stored format: correcting one in the code alone
  // would lose that value from records already written.
  EXPECT_EQ(Keys(engine::JsonUtility::ToJson(AdditionalPartData{})),
            (std::vector<std::string>{"name", "currentAnchor", "currentRotation", "currentPosition", "currentScale",
                                      "colorName", "orientaion", "savePositionAndOrientaion"}));
  EXPECT_EQ(Keys(engine::JsonUtility::ToJson(LightProperties{})),
            (std::vector<std::string>{"intensicty", "shadowStrength", "range", "lightColor", "eulerAngles", "lightType",
                                      "shadowsIndex", "enabled", "position", "spotAngle"}));
  EXPECT_EQ(Keys(engine::JsonUtility::ToJson(DuduverudIzeriv::SesnorSerializeData{})),
            (std::vector<std::string>{"guid", "name", "json", "hubId", "full3d", "hideAttachedGO", "parentAttachedGOid",
                                      "sensorParamSerializeData", "sensorToSensorParamSerializeData", "listeners",
                                      "attachedSensors", "listenerConditions"}));
  EXPECT_TRUE(DuduverudIzeriv::SesnorSerializeData{}.IsEmpty());
}

TEST(FurnitureControllerDataTest, ParamsAreFoundByKeyAndResetKeepsTheMilling) {
  FurnitureControllerData data(true);
  // A key that is not there gives an empty optional, which callers can tell from a parameter whose
  // value is an empty string.
  EXPECT_FALSE(data.GetParamData("power").has_value());
  // "power" is listed twice on purpose: the lookup returns the first match, 1500, and never
  // reaches 10.
  data.paramsData = {{"power", "1500"}, {"channelNumber", "2"}, {"power", "10"}};
  EXPECT_EQ(data.GetParamData("power"), "1500");
  EXPECT_EQ(data.GetParamData("channelNumber"), "2");
  data.presetId = 3;
  data.millingId = 2;
  data.additionalParts = {{"Ручки", "Скоба"}};
  data.partsData.resize(1);
  data.usedMaterialsPressets.resize(1);
  data.materialsContainers = {"{}"};
  // Everything filled in above is cleared and the preset returns to -1, but the milling stays at
  // 2.
  data.ResetData();
  EXPECT_TRUE(data.additionalParts.empty() && data.partsData.empty() && data.usedMaterialsPressets.empty() &&
              data.paramsData.empty() && data.materialsContainers.empty());
  EXPECT_EQ(data.presetId, -1);
  EXPECT_EQ(data.millingId, 2);
}

TEST(FurnitureControllerDataTest, ARoomObjectRecordCarriesItThroughJson) {
  RoomObjectData ro;
  ro.furnControllerData = FurnitureControllerData(true);
  ro.furnControllerData.id = "Кухни/Шкаф 600";
  ro.furnControllerData.partsData.resize(2);
  // Only the second of two parts is changed, so the check after reading shows that both the count
  // and the positions survive.
  ro.furnControllerData.partsData[1].orientaion = "Left";
  ro.furnControllerData.sensorData.name = "Датчик";
  const auto back = engine::JsonUtility::FromJson<RoomObjectData>(engine::JsonUtility::ToJson(ro));
  EXPECT_TRUE(back.furnControllerData.Initialized());
  EXPECT_EQ(back.furnControllerData.id, "Кухни/Шкаф 600");
  ASSERT_EQ(back.furnControllerData.partsData.size(), 2u);
  EXPECT_EQ(back.furnControllerData.partsData[1].orientaion, "Left");
  // A name alone is enough for the sensor data to count as not empty.
  EXPECT_FALSE(back.furnControllerData.sensorData.IsEmpty());
}

}  // namespace

}  // namespace scene_records_furniture_controller_data_test_file
