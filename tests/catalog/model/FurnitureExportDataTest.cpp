// Tests of estimate lines and the small catalog records.

#include <gtest/gtest.h>

#include "catalog/model/Accessory.h"
#include "catalog/model/AdditionalParts.h"
#include "catalog/model/AdditionalPartsConfiguration.h"
#include "catalog/model/FurnitureExportData.h"
#include "catalog/model/NetSensorInfo.h"

namespace DuduverudIzeriv {
namespace {

TEST(FurnitureExportData, FullDescriptionTexts) {
  FurnitureExportData line;
  EXPECT_EQ(line.currency, "руб.");
  EXPECT_FALSE(line.HaveNotFoundedPriceNotification());
  const PartsDictionary textures = {{"Фасад", "Дуб"}};
  const PartsDictionary parts = {{"Ручки", "Р1"}, {"Ножки", ""}};
  // Textures are written as "key - value", parts as the value alone. "Ножки" has an empty value
  // and is dropped without leaving a separator.
  EXPECT_EQ(line.SetFullDescription("600x720", "Шкаф", &textures, &parts), "Размер: 600x720\nШкаф; Фасад - Дуб; Р1");

  FurnitureExportData three;
  const PartsDictionary descriptions = {{"Цвет", ""}, {"Фасад", "Дуб"}};
  // In this overload too, an entry with an empty value is skipped, so "Цвет" does not appear.
  EXPECT_EQ(three.SetFullDescription("600x720", "Шкаф", &descriptions), "Размер: 600x720\nШкаф; Фасад - Дуб");

  FurnitureExportData empty;
  EXPECT_EQ(empty.SetFullDescription("", "", &textures, nullptr), "Фасад - Дуб");  // no leading separator
  FurnitureExportData kept;
  kept.fullDescription = "Было";
  // This overload appends to the description already there instead of replacing it.
  EXPECT_EQ(kept.SetFullDescription(" и стало", nullptr, nullptr), "Было и стало");
}

TEST(FurnitureExportData, WrittenWithTheFifteenPublicFieldsInOrder) {
  FurnitureExportData line;
  line.id = "K:M:1";
  line.amount = 2;
  line.type = FurnitureExportDataType::AdditionalPart;
  // The notification and the callback are set on purpose: neither may show up among the written
  // keys.
  line.SetNotFoundedPriceElementsNotification("нет цены");
  EXPECT_TRUE(line.HaveNotFoundedPriceNotification());
  bool selected = false;
  line.SetOnSelectCallback([&] { selected = true; });
  line.GetOnSelectCallback()();
  EXPECT_TRUE(selected);

  // An ordered_json is needed here because plain nlohmann::json sorts its keys, which would hide
  // the order being tested.
  const nlohmann::ordered_json j = line;
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "vendorCode", "fullName", "units", "price", "totalPrice",
                                            "fullDescription", "amount", "iconUrl", "factory", "currency",
                                            "partsNames", "parentName", "number", "type"}));
  // The type is written as its number, not as a name.
  EXPECT_EQ(j["type"], 8);
  EXPECT_TRUE(j["partsNames"].is_null());
}

TEST(SmallRecords, SensorListEntriesAndConfigurations) {
  // "s2" has an id of the wrong type and "s3" is not an object at all. Both must convert to
  // defaults without throwing, so one bad entry cannot spoil the list.
  const auto list = nlohmann::json::parse(R"({"s1":{"name":"Датчик","id":5,"price":990,"intro":"Текст","vendor":"V"},"s2":{"id":"x"},"s3":7})");
  const auto s1 = list.at("s1").get<NetSensorInfo>();
  EXPECT_EQ(s1.name, "Датчик");
  EXPECT_EQ(s1.price, 990);
  EXPECT_EQ(s1.vendor, "V");
  EXPECT_EQ(list.at("s2").get<NetSensorInfo>().id, 0);  // wrong type keeps the default
  EXPECT_EQ(list.at("s3").get<NetSensorInfo>().name, "");

  AdditionalPartsConfiguration config;
  config.names = {"a"};
  EXPECT_TRUE(config.IsOk("a"));
  EXPECT_FALSE(config.IsOk("b"));

  AdditionalParts part;
  Accessory accessory;
  accessory.id = 4;
  accessory.enableGroupEditing = true;
  accessory.accessoryParts = {{2, &part}};
  const Accessory copy = accessory.GetCopy();
  // A copy starts with id 0 but keeps its settings, and its parts point to the same
  // AdditionalParts object as the original's.
  EXPECT_EQ(copy.id, 0);
  EXPECT_TRUE(copy.enableGroupEditing);
  EXPECT_EQ(copy.accessoryParts[0].additionalParts, &part);
  // The result points into the accessory's own vector, so it is valid only until that vector
  // reallocates or the accessory goes away.
  EXPECT_EQ(accessory.GetAccessoryPartByAdditionalPart(&part), &accessory.accessoryParts[0]);
  EXPECT_EQ(accessory.GetAccessoryPartByAdditionalPart(nullptr), nullptr);
}

}  // namespace
}  // namespace DuduverudIzeriv
