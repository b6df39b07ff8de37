// The web catalog import against a real TLS server: the request, the mapping of every list into
// the registry, the alias links, and documents that fail (no answer, an HTTP error, broken or
// incomplete JSON, an element of an unknown group), which leave the registry as it was.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/tools/ApiCatalogController.h"
#include "content/tools/WebCatalogHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace DuduverudIzeriv {
namespace {

using Json = nlohmann::json;

// The smallest record the tests start from. Flags are the numbers 0 and 1, not JSON booleans, and
// with these values the item is visible and free to move and turn.
Json Item(int id, int category, const std::string& name) {
  return Json{{"id", id}, {"catalog_category_id", category}, {"name", name}, {"is_moved", 1}, {"is_rotated", 1},
              {"is_visible", 1}};
}

// Two catalogs, three categories (one of an unknown catalog), sets and ordinary items, two module
// sets, two groups with elements, and links of every kind (one to an item that does not exist).
Json Document() {
  // This item carries nearly every optional field. sizes_data is a string that itself holds JSON,
  // so it is parsed a second time, apart from the document.
  Json sofa = Item(11, 100, "Диван");
  sofa.update({{"fullname", "Диван угловой"}, {"price", 1999.9}, {"is_can_editable_price", 1}, {"articul", "D-1"},
               {"manufacturer", "Фабрика"}, {"type_furniture", 1}, {"furniture_type", 0}, {"estimate_group_id", 1},
               {"bind_distance_from_floor", 0.25}, {"path_icon", "icons/"}, {"path_model", "models/sofa"},
               {"url", "sofa-url"}, {"tag", "t1"}, {"type_id", 2}, {"is_display_x", 1}, {"is_display_z", 0},
               {"is_enable_custom_material", 1}, {"is_estimate", 1}, {"description", "мягкий"},
               {"sizes_data", R"([{"x":1.5,"y":0.9,"z":0.8},{"x":2,"y":1,"z":0.85}])"}});
  // Has no flag for an editable price and no sizes_data, so it shows where the price goes and what
  // the sizes are without them.
  Json fixed = Item(12, 100, "Шкаф");
  fixed.update({{"is_moved", 0}, {"is_rotated", 0}, {"price", 1499.7}});
  Json set = Item(21, 100, "Гарнитур");
  Json chair = Item(13, 101, "Стул");
  Json module = Item(31, 100, "Модуль 60");
  module["module_set_id"] = 500;
  // Category 0 does not exist, which does no harm to a module: it is placed by module_set_id.
  Json module2 = Item(32, 0, "Модуль 80");
  module2["module_set_id"] = 500;
  // Set 999 is not among the module sets, so this module must not turn up in the registry.
  Json lone = Item(33, 0, "Чужой");
  lone["module_set_id"] = 999;
  return Json{
      {"catalogs", {{{"id", 1}, {"name", "Кухни"}}, {{"id", 2}, {"name", "Пустой"}}}},
      {"catalog_categories",
       {{{"id", 100}, {"catalog_id", 1}, {"name", "Прямые"}},
        {{"id", 101}, {"catalog_id", 1}, {"name", "Стулья"}},
        {{"id", 102}, {"catalog_id", 77}, {"name", "Ничей"}}}},
      {"groups_additional_elements", {{{"id", 7}, {"name", "Ручки"}}, {{"id", 8}, {"name", "Ножки"}}}},
      {"additional_elements",
       {{{"id", 70}, {"group_additional_element_id", 7}, {"name", "Скоба"}, {"price", 150.5}},
        {{"id", 70}, {"group_additional_element_id", 7}, {"name", "Скоба"}, {"price", 150.5}},
        {{"id", 71}, {"group_additional_element_id", 7}, {"name", "Кнопка"}, {"price", 90}},
        {{"id", 80}, {"group_additional_element_id", 8}, {"name", "Хром"}, {"price", 300}}}},
      {"modules", {module, module2, lone}},
      {"ordinary_furnitues", {sofa, fixed, chair}},
      {"furniture_sets", {set}},
      {"module_sets", {{{"id", 500}, {"name", "Модули"}}}},
      {"manufactures", {{{"id", 1}, {"name", "Фабрика"}}}},
      {"alias_furnitures", {{{"furniture_set_id", 21}, {"group_additional_element_id", 7}, {"additional_element_id", 70}},
                            {{"furniture_set_id", 21}, {"group_additional_element_id", 7}, {"additional_element_id", 70}},
                            {{"furniture_set_id", 4242}, {"group_additional_element_id", 7}, {"additional_element_id", 71}}}},
      {"alias_group", {{{"id", 1}, {"name", "g"}}}},
      {"alias_module", {{{"module_id", 32}, {"group_additional_element_id", 8}, {"additional_element_id", 80}}}},
      {"alias_ordinary", {{{"ordinary_furniture_id", 11}, {"group_additional_element_id", 7}, {"additional_element_id", 71}},
                          {{"ordinary_furniture_id", 11}, {"group_additional_element_id", 8}, {"additional_element_id", 80}}}},
  };
}

// Runs the import from request to registry against a local TLS server. A test sets the answer,
// calls Import and compares the registry, which starts with one old catalog and one old module
// catalog so that a replacement and an untouched registry look different.
class WebCatalogImportTest : public net_testing::NetFixture {
 protected:
  WebCatalogImportTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    // The handler runs on a server thread while the test body sets the answer and reads the
    // targets, hence the lock. The raw target is recorded because a decoded path would hide how
    // the token was escaped.
    server.Routes().Get(R"(/api/v2/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      targets.push_back(req.target);
      res.status = status;
      res.set_content(body, "application/json");
    });
    // The pattern takes one or more leading slashes, since the updater's request arrives with two.
    // This route has a fixed answer and ignores status and body.
    server.Routes().Get(R"(/+api/v1/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      targets.push_back(req.target);
      res.set_content("[{\"name\":\"каталог\"}]", "application/json");
    });
    server.Start(3);
    // The client has to know the server's certificate authority before the first request, or the
    // TLS handshake fails. The setting is static and outlives the fixture, so the destructor
    // resets it.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    MakeController(config);
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    // The contents are replaced by known records, and the groups are left empty so that whatever
    // an import adds there can be counted from zero.
    registry->catalogs.clear();
    registry->catalogs.emplace_back().name = "Старый";
    registry->elementsCatalog.clear();
    registry->elementsCatalog.emplace_back().name = "Старые модули";
    registry->additionalPartsGroups.clear();
  }
  ~WebCatalogImportTest() override {
    // The handlers use the mutex, the targets and the body, which are declared after the server
    // and so destroyed before it. Stopping here ends the requests while those members still exist.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
  }

  // Runs the import to its end and returns what the callback got. The optional keeps "the callback
  // was not called" apart from "the import failed", so tests compare with true or false and not
  // just for truth.
  std::optional<bool> Import(const std::string& token = "company-1") {
    std::optional<bool> answer;
    EXPECT_TRUE(Run(ApiCatalogController::UpdateCatalogsFormServer(token, registry, [&](bool ok) { answer = ok; })));
    return answer;
  }
  void Answer(int code, std::string text) {
    std::lock_guard<std::mutex> lock(mutex);
    status = code;
    body = std::move(text);
  }
  // Compares the number and names of the seeded records. The part groups are not covered; the test
  // of failed documents checks them separately.
  bool RegistryIsTheOldOne() const {
    return registry->catalogs.size() == 1 && registry->catalogs[0].name == "Старый" &&
           registry->elementsCatalog.size() == 1 && registry->elementsCatalog[0].name == "Старые модули";
  }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<std::string> targets;
  int status = 200;
  std::string body;
  // A plain pointer: the component belongs to its scene object and not to the fixture.
  FurnitureData* registry = nullptr;
};

TEST_F(WebCatalogImportTest, MapsEveryListOfTheDocumentIntoTheRegistry) {
  Answer(200, Document().dump());
  // The token holds Cyrillic letters and a slash. It must stay one path segment, so its UTF-8
  // bytes are escaped one by one (к becomes %D0%BA) and the slash becomes %2F.
  ASSERT_EQ(Import("компания/1"), true);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0], "/api/v2/%D0%BA%D0%BE%D0%BC%D0%BF%D0%B0%D0%BD%D0%B8%D1%8F%2F1/catalogs/");

  ASSERT_EQ(registry->catalogs.size(), 2u);
  Catalog& kitchens = registry->catalogs[0];
  EXPECT_EQ(kitchens.name, "Кухни");
  EXPECT_EQ(kitchens.id, 1);
  EXPECT_EQ(kitchens.bd_id, 1);
  // A catalog without categories is kept, just empty.
  EXPECT_TRUE(registry->catalogs[1].subCatatlogs.empty());
  ASSERT_EQ(kitchens.subCatatlogs.size(), 2u);  // the category of catalog 77 is dropped
  SubCatalog& straight = kitchens.subCatatlogs[0];
  EXPECT_EQ(straight.name, "Прямые");
  EXPECT_EQ(straight.bd_id, 100);
  // Addresses are compared: the back link must point at the catalog where it now lives in the
  // registry, not at one used while building. Moving the catalogs after linking would break it.
  EXPECT_EQ(straight.rootCatalog, &kitchens);
  // Sets first, then ordinary items, each in document order.
  ASSERT_EQ(straight.furnitures.size(), 3u);
  EXPECT_EQ(straight.furnitures[0].name, "Гарнитур");
  EXPECT_EQ(straight.furnitures[1].name, "Диван");
  EXPECT_EQ(straight.furnitures[2].name, "Шкаф");
  ASSERT_EQ(kitchens.subCatatlogs[1].furnitures.size(), 1u);

  const Furniture& sofa = straight.furnitures[1];
  EXPECT_EQ(sofa.id, 11);
  EXPECT_EQ(sofa.bd_id, 11);
  EXPECT_EQ(sofa.fullName, "Диван угловой");
  EXPECT_EQ(sofa.subcatalogId, 100);
  EXPECT_EQ(sofa.subCatalogName, "Прямые");
  EXPECT_TRUE(sofa.canEditablePrice);
  // An editable price goes to editablePrice and leaves price at 0. The fraction is cut off, not
  // rounded: 1999.9 becomes 1999, and for the item without the flag 1499.7 becomes 1499.
  EXPECT_EQ(sofa.editablePrice(), 1999);
  EXPECT_EQ(sofa.price, 0);
  EXPECT_EQ(sofa.vendorCode, "D-1");
  EXPECT_EQ(sofa.factoryPath, "Фабрика");
  EXPECT_EQ(sofa.Factory(), "Фабрика");
  EXPECT_EQ(sofa.layer, FurniturePlacementLayer::Wall);
  EXPECT_EQ(sofa.estimateGroup, EstimateModelGroup::Furniture);
  EXPECT_FLOAT_EQ(sofa.bindDistanceFromFloor, 0.25f);
  EXPECT_EQ(sofa.iconFolder, "icons/");
  EXPECT_EQ(sofa.modelPath, "models/sofa");
  EXPECT_EQ(sofa.url, "sofa-url");
  EXPECT_EQ(sofa.tag, "t1");
  EXPECT_EQ(sofa.description, "мягкий");
  EXPECT_TRUE(sofa.enableCustomMaterials);
  EXPECT_TRUE(sofa.estimate);
  EXPECT_TRUE(sofa.visible);
  // The sense is turned round: the document says that the item can be moved and rotated, the
  // record says that this is disabled, so 1 becomes false.
  EXPECT_FALSE(sofa.disableFreeMovement);
  EXPECT_FALSE(sofa.disableFreeRotation);
  EXPECT_EQ(sofa.size.typeId, SizeType::FixedVariants);
  EXPECT_TRUE(sofa.size.enableFlipX);
  EXPECT_FALSE(sofa.size.enableFlipZ);
  ASSERT_EQ(sofa.size.variants.size(), 2u);
  // The axes map as x to width, y to length and z to height, so the height is the third number and
  // not the second.
  EXPECT_FLOAT_EQ(sofa.size.variants[0].width, 1.5f);
  EXPECT_FLOAT_EQ(sofa.size.variants[0].length, 0.9f);
  EXPECT_FLOAT_EQ(sofa.size.variants[0].height, 0.8f);

  const Furniture& fixed = straight.furnitures[2];
  EXPECT_TRUE(fixed.disableFreeMovement);
  EXPECT_TRUE(fixed.disableFreeRotation);
  EXPECT_EQ(fixed.price, 1499);
  // A missing size list is allowed and gives no variants; a list that is there but broken fails
  // the import.
  EXPECT_TRUE(fixed.size.variants.empty());

  ASSERT_EQ(registry->elementsCatalog.size(), 1u);
  ElementCatalog& modules = registry->elementsCatalog[0];
  EXPECT_EQ(modules.name, "Модули");
  EXPECT_EQ(modules.bd_id, 500);
  // Чужой is dropped with its unknown set, and the old module catalog is gone, so one catalog with
  // two modules remains.
  ASSERT_EQ(modules.furnitureElements.size(), 2u);
  EXPECT_EQ(modules.furnitureElements[0].name, "Модуль 60");
  EXPECT_EQ(modules.furnitureElements[0].rootObject, "Модули");

  // Groups with their elements, the one listed twice added once (through the group's accessor).
  ASSERT_EQ(registry->additionalPartsGroups.size(), 2u);
  AditionalPartsGroup& handles = registry->additionalPartsGroups[0];
  EXPECT_EQ(handles.name, "Ручки");
  EXPECT_EQ(handles.bd_id, 7);
  int scoba = 0;
  // Counts the parts with id 70 instead of taking the size of the list, as the group holds other
  // parts as well.
  for (const AdditionalParts& p : handles.parts) scoba += p.bd_id == 70 ? 1 : 0;
  EXPECT_EQ(scoba, 1);

  // Links: the set has its own "Ручки" with one "Скоба"; the sofa two groups; module 32 one.
  const Furniture& set = straight.furnitures[0];
  // The document lists this link twice, and neither the group nor the part may be doubled by it.
  ASSERT_EQ(set.additionalParts.size(), 1u);
  EXPECT_EQ(set.additionalParts[0].name, "Ручки");
  ASSERT_EQ(set.additionalParts[0].parts.size(), 1u);
  EXPECT_EQ(set.additionalParts[0].parts[0].name, "Скоба");
  EXPECT_FLOAT_EQ(set.additionalParts[0].parts[0].price, 150.5f);
  ASSERT_EQ(sofa.additionalParts.size(), 2u);
  // The groups follow the order of the links: the first link is to group 7, the second to group 8,
  // whose part 80 is Хром.
  EXPECT_EQ(sofa.additionalParts[1].parts[0].name, "Хром");
  EXPECT_TRUE(modules.furnitureElements[0].additionalParts.empty());
  ASSERT_EQ(modules.furnitureElements[1].additionalParts.size(), 1u);
  EXPECT_EQ(modules.furnitureElements[1].additionalParts[0].parts[0].bd_id, 80);
  // The link to item 4242 is skipped with "null".
  EXPECT_EQ(log.Count(engine::LogType::Warning, "null"), 1);
  // The registry's look-ups see the new records.
  EXPECT_EQ(registry->GetFurnitureByBdId(11), &sofa);
}

TEST_F(WebCatalogImportTest, ASecondImportReplacesCatalogsAndKeepsGroupsWithoutDuplicates) {
  Answer(200, Document().dump());
  ASSERT_EQ(Import(), true);
  Json second = Document();
  // With just catalog 9 left, the categories of catalog 1 have no parent, and with the sets gone
  // the modules have none either. The links still name those items, and the import answers true
  // all the same.
  second["catalogs"] = Json::array({{{"id", 9}, {"name", "Спальни"}}});
  second["module_sets"] = Json::array();
  second["groups_additional_elements"].push_back({{"id", 9}, {"name", "Полки"}});
  Answer(200, second.dump());
  ASSERT_EQ(Import(), true);
  ASSERT_EQ(registry->catalogs.size(), 1u);
  EXPECT_EQ(registry->catalogs[0].name, "Спальни");
  EXPECT_TRUE(registry->elementsCatalog.empty());
  // Groups are merged by id, unlike the catalogs: 7 and 8 stay from the first import and 9 is
  // added at the end.
  ASSERT_EQ(registry->additionalPartsGroups.size(), 3u);
  EXPECT_EQ(registry->additionalPartsGroups[2].name, "Полки");
  int scoba = 0;
  for (const AdditionalParts& p : registry->additionalPartsGroups[0].parts) scoba += p.bd_id == 70 ? 1 : 0;
  EXPECT_EQ(scoba, 1);
}

TEST_F(WebCatalogImportTest, AFailedFetchOrDocumentAnswersFalseAndLeavesTheRegistryAsItWas) {
  // One answer of the server and a piece of the log text that tells its failure from the others.
  struct Case {
    const char* name;
    int status;
    std::string body;
    engine::LogType type;
    const char* logged;
  };
  Json noModuleSets = Document();
  noModuleSets.erase("module_sets");
  Json unknownGroup = Document();
  // The bad record comes after valid ones. An import that wrote to the registry as it went would
  // already have left groups or catalogs behind by then.
  unknownGroup["additional_elements"].push_back({{"id", 90}, {"group_additional_element_id", 404}, {"name", "x"}});
  Json linkOfUnknownGroup = Document();
  linkOfUnknownGroup["alias_module"].push_back({{"module_id", 31}, {"group_additional_element_id", 404}});
  Json wrongType = Document();
  wrongType["catalogs"][0]["id"] = "один";
  Json brokenSizes = Document();
  // The outer document stays valid; what is cut off is the JSON inside the string.
  brokenSizes["ordinary_furnitues"][0]["sizes_data"] = "[{\"x\":";
  Json noAliases = Document();
  noAliases.erase("alias_ordinary");
  const std::vector<Case> cases = {
      {"server error", 500, "{\"error\":\"down\"}", engine::LogType::Error, "json catalogs == null"},
      {"broken JSON", 200, "{\"catalogs\":[", engine::LogType::Error, "does not parse"},
      {"not an object", 200, "[1,2]", engine::LogType::Error, "not a JSON object"},
      {"a null document", 200, "null", engine::LogType::Error, "WebCatalogJson == null"},
      {"an empty document", 200, "", engine::LogType::Error, "\"catalogs\""},
      {"no module sets", 200, noModuleSets.dump(), engine::LogType::Error, "null"},
      {"element of an unknown group", 200, unknownGroup.dump(), engine::LogType::Error, "404"},
      {"link of an unknown group", 200, linkOfUnknownGroup.dump(), engine::LogType::Error, "404"},
      {"wrong type", 200, wrongType.dump(), engine::LogType::Error, "\"id\" is not an int"},
      {"broken size list", 200, brokenSizes.dump(), engine::LogType::Error, "sizes_data does not parse"},
      {"no ordinary links", 200, noAliases.dump(), engine::LogType::Error, "alias_ordinary"},
  };
  // The cases share one registry, so something left behind by one would show in the next. The log
  // is cleared so that an earlier error cannot satisfy the check.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    Answer(c.status, c.body);
    EXPECT_EQ(Import(), false);
    EXPECT_TRUE(log.Has(c.type, c.logged));
    EXPECT_TRUE(RegistryIsTheOldOne());
    EXPECT_TRUE(registry->additionalPartsGroups.empty());
  }
}

TEST_F(WebCatalogImportTest, NoConnectionIsAFailure) {
  // With the server stopped the request gets no answer, and the outcome is logged in the same
  // words as for a status of 500.
  server.Stop();
  EXPECT_EQ(Import(), false);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "json catalogs == null"));
  EXPECT_TRUE(RegistryIsTheOldOne());
}

TEST_F(WebCatalogImportTest, TheHandlerLogsAMissingTextAndChangesNothing) {
  WebCatalogHandler handler;
  handler.UpdateFurnitureData(std::nullopt, registry);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "JSON == null"));
  EXPECT_TRUE(RegistryIsTheOldOne());
  // The handler got the registry through the failed call above and still adds to it: the old
  // module catalog plus the new one make two.
  ElementCatalog* made = handler.CreateElementCatalog(5, "Новые");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->bd_id, 5);
  EXPECT_EQ(registry->elementsCatalog.size(), 2u);
}

TEST_F(WebCatalogImportTest, TheCatalogUpdaterAsksWithItsKeyAndLogsTheList) {
  ApiCatalogUpdater updater;
  // With neither server nor key set, the updater logs an error and sends nothing, which the empty
  // list of targets confirms.
  EXPECT_TRUE(Run(updater.UpdateCatalogs()));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no catalog API server or key"));
  EXPECT_TRUE(targets.empty());
  updater.catalogApiServer = server.Url();
  updater.catalogApiKey = "key/1";
  EXPECT_TRUE(Run(updater.UpdateCatalogs()));
  ASSERT_EQ(targets.size(), 1u);
  // The key is escaped like the company token, so its slash does not start a new path segment.
  EXPECT_EQ(targets[0], "//api/v1/key%2F1/catalogs");
  EXPECT_TRUE(log.Has(engine::LogType::Log, "каталог"));
}

}  // namespace
}  // namespace DuduverudIzeriv
