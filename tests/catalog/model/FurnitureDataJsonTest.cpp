// A catalog file read by FurnitureDataJson::TryRead against the same text read by the engine's
// general record reader: the same records, the same notes, and broken files refused alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/FurnitureDataJson.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonReadNotes.h"
#include "engine/core/JsonUtility.h"

namespace {

using namespace DuduverudIzeriv;

// Items, modules and wardrobe elements with most kinds of field, keys out of their declared
// order, unknown keys, equal keys, nulls, values of the wrong type and numbers that do not fit.
const std::string kFile = R"({"id":7,"catalogName":"Фабрика","unknown":{"a":[1,2]},
  "catalogs":[{"name":"Кухни","id":2,"estimateGroup":1,"subCatatlogs":[{"name":"Модули","id":3,"furnitures":[
    {"name":"Шкаф навесной","id":1,"vendorCode":"ШН-1","price":12500,"url":"bundles/шн1","attributes":["a","b"],
     "size":{"width":0.6,"height":0.72,"length":0.3,"typeId":3,"variants":[{"width":0.4},{"width":0.8,"offset":{"x":1}}],
             "scaleStep":0.05,"sizeDescription":"Ш"},
     "additionalParts":[{"name":"Ручки","currentPart":"Ручка 1","position":{"width":1},"parts":[
        {"name":"Ручка 1","price":300,"amount":2,"sizeVariants":[{"width":0.1}]},{"name":"Ручка 2","price":"x"}]}],
     "elementsCatalog":["Модули кухни"],"compositions":[{"name":"К1","composition":["a"],"isDefault":true}],
     "furnitureTextures":[{"materialName":"Фасад","catalogs":[{"catalogName":"ЛДСП","subcatlogsNames":["Белые"]}]}],
     "slidingSystem":[{"name":"Купе","minSegmentsAmount":2,"cost":1.5}]},
    {"url":"bundles/second","name":"Второй","price":"12","id":2.5,"layer":1,"type":9,"visible":null,
     "bindDistanceFromFloor":1e39,"power":"NaN","sortId":300000000000,"name":"Второй, последнее имя"},
    {"name":"Третий","attributes":null,"size":null,"additionalParts":{"wrong":1},"estimateGroup":"x","corner":true},
    {}, 5, null]},
   {"name":"Пустой","furnitures":null}]},
   {"name":"Второй каталог","subCatatlogs":"нет"}],
  "elementsCatalog":[{"name":"Модули кухни","furnitureElements":[
     {"name":"Модуль 1","id":11,"parentsId":[1,2],"groupName":"Г","rootObject":"Шкаф навесной","separateIconUrl":true},
     {"id":12,"name":"Модуль 2","useFurnitureMaterial":true,"additionalPartsGroupNames":["Ручки"],"price":1e3}]}],
  "cupboardElements":[{"name":"Шкаф-купе","cupboardElements":[
     {"name":"Полка","elementType":1,"aligment":1,"size":{"width":0.9}},{"aligment":"x","name":"Штанга"}]}],
  "catalogsNamesChangeLog":{"catalogs":[]},
  "defaultAdditionalParts":[{"name":"Ножки","parts":[{"name":"Ножка","price":50}]}]})";

// What one read leaves behind, in a form two readers can be compared by. The records are kept as
// JSON text, which is also filled after a refused read and then shows whether anything leaked into
// the target.
struct Outcome {
  bool read = false;
  std::string error;
  std::string json;
  std::vector<std::string> notes;
};

Outcome ByTryRead(const std::string& text) {
  Outcome out;
  // Notes are gathered while this object is alive, without being passed to the reader, so it has
  // to exist before the read starts.
  engine::JsonReadNotes notes;
  FurnitureDataJson file;
  out.read = FurnitureDataJson::TryRead(text, file, out.error);
  out.json = engine::JsonUtility::ToJson(file);
  out.notes = notes.Take();
  return out;
}

Outcome ByGeneralReader(const std::string& text) {
  Outcome out;
  engine::JsonReadNotes notes;
  FurnitureDataJson file;
  try {
    // The general reader overwrites its target as it goes and throws on broken text, perhaps with
    // part of it filled. Reading into a temporary and moving it over on success gives the same
    // promise as TryRead: a refused file leaves the target at its defaults.
    FurnitureDataJson read;
    engine::JsonUtility::FromJsonOverwrite(text, read);
    file = std::move(read);
    out.read = true;
  } catch (const engine::JsonError& e) {
    out.error = e.what();
  }
  out.json = engine::JsonUtility::ToJson(file);
  out.notes = notes.Take();
  return out;
}

TEST(FurnitureDataJson, AFileReadsIntoTheRecordsTheGeneralReaderMakes) {
  const Outcome fast = ByTryRead(kFile);
  const Outcome general = ByGeneralReader(kFile);
  ASSERT_TRUE(fast.read) << fast.error;
  ASSERT_TRUE(general.read) << general.error;
  // Comparing the written text covers the whole tree at once, including fields that no check below
  // names.
  EXPECT_EQ(fast.json, general.json);
  EXPECT_EQ(fast.notes, general.notes);
  // Notes come from numbers that do not fit: 2.5 for a whole id, 1e39 above the largest float
  // (about 3.4e38), 300000000000 above the 32-bit range. A value of the wrong kind, such as the
  // price "12" in quotes, leaves the default without a note, so it must not raise this count.
  EXPECT_EQ(fast.notes.size(), 5u);  // cost, id of "Второй", bindDistanceFromFloor, power, sortId
  // A few of the records, to see that the text was read at all.
  const engine::JsonReadNotes notes;
  FurnitureDataJson file;
  std::string error;
  ASSERT_TRUE(FurnitureDataJson::TryRead(kFile, file, error)) << error;
  ASSERT_EQ(file.catalogs.size(), 2u);
  SubCatalog& sub = file.catalogs[0].subCatatlogs[0];
  // Four objects plus the bare 5 and the null: entries that are not objects still take a place in
  // the list as default records, so later positions do not shift.
  ASSERT_EQ(sub.furnitures.size(), 6u);
  EXPECT_EQ(sub.furnitures[0].size.variants.size(), 2u);
  ASSERT_EQ(sub.furnitures[0].additionalParts.size(), 1u);
  EXPECT_EQ(sub.furnitures[0].additionalParts[0].currentPart, "Ручка 1");
  // The key "name" appears twice in this item, and the last one wins.
  EXPECT_EQ(sub.furnitures[1].name, "Второй, последнее имя");
  // A quoted number is not converted, and a fractional id is not rounded; both fields stay at 0.
  EXPECT_EQ(sub.furnitures[1].price, 0);
  EXPECT_EQ(sub.furnitures[1].id, 0);
  EXPECT_EQ(sub.furnitures[1].url, "bundles/second");
  // Written as 1e3 in the file: an exponent is accepted when the value is whole.
  EXPECT_EQ(file.elementsCatalog[0].furnitureElements[1].price, 1000);
  EXPECT_EQ(file.cupboardElements[0].cupboardElements[0].aligment, CupboardElement::ObjectAligment::Vertical);
}

TEST(FurnitureDataJson, BrokenAndTruncatedFilesAreRefusedAsTheGeneralReaderRefusesThem) {
  // In turn: a top level that is not an object, a syntax error inside a list, text after the
  // closing brace, and a byte that cannot occur in UTF-8.
  std::vector<std::string> texts = {"[1,2]", "{\"catalogs\":[}", "{\"id\":1} x", "{\"catalogs\":[{\"name\":\"\xFF\"}]}"};
  // The file cut at places inside items, lists, strings and numbers.
  for (const std::size_t cut : {kFile.size() / 5, kFile.size() / 3, kFile.size() / 2, kFile.size() - 2})
    texts.push_back(kFile.substr(0, cut));
  // Both readers must refuse with the same message, so a caller can show the error without knowing
  // which of them ran. The last cut drops just the final "]}", which makes a file that is complete
  // except for its end.
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    const Outcome fast = ByTryRead(text);
    const Outcome general = ByGeneralReader(text);
    EXPECT_FALSE(fast.read);
    EXPECT_FALSE(general.read);
    EXPECT_EQ(fast.error, general.error);
    EXPECT_TRUE(fast.error.starts_with("Ошибка JSON: ")) << fast.error;
    // Nothing read before the error may show up in the target, even when the break comes near the
    // end of the file.
    EXPECT_EQ(fast.json, engine::JsonUtility::ToJson(FurnitureDataJson{}));
  }
}

}  // namespace
