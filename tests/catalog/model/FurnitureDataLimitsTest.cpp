// The registry's lookup index under in-place edits, and the bounds on what a catalog may take.
#include <string>

#include "tests/catalog/model/RegistryFixture.h"

namespace {

using namespace registry_test;
using engine::LogType;

// `count` copies of `item` joined by commas.
std::string Repeat(const std::string& item, std::size_t count) {
  std::string out;
  // One byte is counted per comma, slightly more than needed, so a million items are joined
  // without the string growing on the way.
  out.reserve(count * (item.size() + 1));
  for (std::size_t i = 0; i < count; ++i) {
    if (i) out += ',';
    out += item;
  }
  return out;
}

// Names and ids are public fields that callers change directly, with no call that tells the
// registry. The look-up must therefore answer by the values held now, not by those present when
// the file was merged.
TEST_F(Registry, LookupByNamesAndIdFollowsInPlaceEdits) {
  data->MergeFromJsonData(File(R"({"catalogs":[{"name":"A","subCatatlogs":[{"name":"S","furnitures":[
      {"name":"chair","id":1},{"name":"table","id":2}]}]},{"name":"B","subCatatlogs":[{"name":"T","furnitures":[
      {"name":"lamp","id":1}]}]}]})"));
  Furniture* chair = data->GetFurniture("A", "S", 1);
  Furniture* table = data->GetFurniture("A", "S", 2);
  Furniture* lamp = data->GetFurniture("B", "T", 1);
  ASSERT_TRUE(chair && table && lamp);

  chair->id = 7;  // an item's id
  EXPECT_EQ(data->GetFurniture("A", "S", 7), chair);
  EXPECT_EQ(data->GetFurniture("A", "S", 1), nullptr);

  table->id = 7;  // a second item takes that id: the first in the tree still answers
  EXPECT_EQ(data->GetFurniture("A", "S", 7), chair);
  // With the first item's id moved away, the second one holding 7 has to surface, so an index that
  // remembers a single item per key is not enough.
  chair->id = 1;
  EXPECT_EQ(data->GetFurniture("A", "S", 7), table);

  data->catalogs[0].subCatatlogs[0].name = "S2";  // a subcatalog's name
  EXPECT_EQ(data->GetFurniture("A", "S2", 1), chair);
  EXPECT_EQ(data->GetFurniture("A", "S", 1), nullptr);

  data->catalogs[1].name = "A";  // a catalog's name, now shared with the first
  data->catalogs[1].subCatatlogs[0].name = "S2";
  // Both items now answer to "A", "S2" and 1, and the one earlier in the tree wins.
  EXPECT_EQ(data->GetFurniture("A", "S2", 1), chair);
  chair->id = 9;
  // The first "A" and "S2" no longer hold id 1, so the search has to go on into the second catalog
  // of the same names.
  EXPECT_EQ(data->GetFurniture("A", "S2", 1), lamp);
  EXPECT_EQ(data->GetFurnitureByFullName("A:S2:9"), chair);
}

TEST_F(Registry, CatalogFilesBeyondTheBoundsAreRefusedBeforeTheirRecordsAreMade) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t maxEntries;
    std::size_t maxEntryBytes;
    const char* error;  // empty: the file reads
  } cases[] = {
      {"a million empty items",
       R"({"catalogs":[{"subCatatlogs":[{"furnitures":[)" + Repeat("{}", 1'000'000) + "]}]}]}",
       CatalogReadLimits::kMaxEntries, CatalogReadLimits::kMaxEntryBytes, "more than 100000"},
      {"a million empty subcatalogs", R"({"catalogs":[{"subCatatlogs":[)" + Repeat("{}", 1'000'000) + "]}]}",
       CatalogReadLimits::kMaxEntries, CatalogReadLimits::kMaxEntryBytes, "more than 100000"},
      {"one item with 200,000 empty part groups",
       R"({"catalogs":[{"subCatatlogs":[{"furnitures":[{"additionalParts":[)" + Repeat("{}", 200'000) + "]}]}]}]}",
       CatalogReadLimits::kMaxEntries, CatalogReadLimits::kMaxEntryBytes, "bytes per item"},
      {"items spread over subcatalogs",
       R"({"catalogs":[{"subCatatlogs":[)" + Repeat(R"({"furnitures":[{},{}]})", 3) + "]}]}", 8, 1u << 20,
       "more than 8"},
      {"at the bounds", R"({"catalogs":[{"subCatatlogs":[)" + Repeat(R"({"furnitures":[{},{}]})", 2) + "]}]}", 7,
       1u << 20, ""},
  };
  // Catalogs, subcatalogs and items share one entry count. Three subcatalogs of two items make 1 +
  // 3 + 6 = 10, over the bound of 8; two make 1 + 2 + 4 = 7, which is exactly the bound and is
  // read. The part groups of the single item add no entries, so the byte bound is what stops them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FurnitureDataJson file;
    file.catalogName = "kept";
    std::string error;
    const bool read = FurnitureDataJson::TryRead(c.text, file, error, c.maxEntries, c.maxEntryBytes);
    EXPECT_EQ(read, std::string(c.error).empty());
    // An empty expected error is found in any string, so for the file that reads this line passes
    // by itself.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    if (!read) {
      EXPECT_EQ(file.catalogName, "kept");
    }
  }
  EXPECT_EQ(engine::JsonReadBudget::Active(), nullptr);  // no bound outlives its read
}

TEST_F(Registry, AMergePastTheItemCapChangesNothing) {
  // The cap counts elements along with items. The first file brings two items and one element, 3
  // in total. Two more would make 5, so the second file is refused as a whole rather than cut to
  // fit, and the last file with one item reaches exactly 4.
  data->MaxItems(4);
  data->MergeFromJsonData(File(R"({"catalogs":[{"name":"A","subCatatlogs":[{"name":"S","furnitures":[
      {"name":"a"},{"name":"b"}]}]}],"elementsCatalog":[{"name":"E","furnitureElements":[{"name":"m"}]}]})"));
  EXPECT_EQ(data->ItemCount(), 3u);
  const std::string before = data->ToJson();
  data->MergeFromJsonData(File(R"({"catalogName":"Big","catalogs":[{"name":"A","subCatatlogs":[{"name":"S","furnitures":[
      {"name":"c"},{"name":"d"}]}]}]})"));
  EXPECT_TRUE(log.Has(LogType::Error, "\"Big\" is not merged"));
  EXPECT_EQ(data->ToJson(), before);
  EXPECT_EQ(data->ItemCount(), 3u);
  data->MergeFromJsonData(File(R"({"catalogs":[{"name":"A","subCatatlogs":[{"name":"S","furnitures":[{"name":"c"}]}]}]})"));
  EXPECT_EQ(data->ItemCount(), 4u);
  ExpectHashMatchesTree();
}

}  // namespace
