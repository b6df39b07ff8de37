// The two older Tlaxo price readers: their price list and its round trip, the refused lists, the
// four price categories, the module rows of the collection "Ульбена", buffets, tabletops (on a
// module and sold alone), wall panels, the first generation's zero prices, the download's failure
// and the price manager's cache road.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/factories/tlaxo/TlaxoPriceReaders.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

// A price list of the second generation: modules in four categories (two of the collection
// "Ульбена" in two finishes each, one buffet), tabletops of 26 and 38 mm, two wall panels.
const char* const kTlaxoReadersList = R"({
  "tlaxoModulesParsing2": {"modules": [
    {"firstGroupPrice": 1000, "secondGroupPrice": 1100, "thirdGroupPrice": 1200, "fourGroupPrice": 1300,
     "name": "ШН 600", "facadeNames": ["Кесло", "Помира"], "color": null},
    {"firstGroupPrice": 2000, "secondGroupPrice": 2100, "thirdGroupPrice": 2200, "fourGroupPrice": 2300,
     "name": "ШН 400", "facadeNames": ["Ульбена"], "color": "лдсп"},
    {"firstGroupPrice": 2500, "secondGroupPrice": 2600, "thirdGroupPrice": 2700, "fourGroupPrice": 2800,
     "name": "ШН 400", "facadeNames": ["Ульбена"], "color": "Глянец"},
    {"firstGroupPrice": 3000, "secondGroupPrice": 3100, "thirdGroupPrice": 3200, "fourGroupPrice": 3300,
     "name": "ШВ 300", "facadeNames": ["Ульбена"], "color": "патина"},
    {"firstGroupPrice": 3500, "secondGroupPrice": 3600, "thirdGroupPrice": 3700, "fourGroupPrice": 3800,
     "name": "ШВ 300", "facadeNames": ["Ульбена"], "color": "дуб"},
    {"firstGroupPrice": 500, "name": "БФ 800", "facadeNames": ["буфеты"]},
    {"firstGroupPrice": 800, "name": "БФ 800", "facadeNames": ["Буфеты"], "color": "белый"},
    {"firstGroupPrice": 600, "name": "УМ", "facadeNames": ["Кесло"]}
  ]},
  "tlaxoTableTopParsing": {
    "tlaxoTableTops26Size": [
      {"titleSize": 26, "size": "600", "type": "Прямые", "price": 900.5},
      {"titleSize": 26, "size": "850х850", "type": "угловые", "price": 2400, "forModules": ["ум"]},
      {"titleSize": 26, "size": "1000", "type": "угловые", "price": 3100, "angularType": "г_образная"},
      {"titleSize": 26, "size": "1200", "type": "угловые", "price": 3300, "angularType": "г_образная"},
      {"titleSize": 26, "size": "1200", "type": "угловые", "price": 3500, "angularType": "скошенная"}
    ],
    "tlaxoTableTops38Size": [
      {"titleSize": 38, "size": "600", "type": "прямые", "price": 1400},
      {"titleSize": 38, "size": "3000", "type": "торцевые", "price": 4200, "forModules": ["зуррл"]}
    ]
  },
  "equipmentParsing": {"panels": [{"name": "Панель Мрамор", "price": 5100}, {"name": "Панель Дуб", "price": 4800}],
                       "furniture": [], "promotionalItems": []}
})";

// Wraps a list in the form FillDictionary takes; only the json field is set, the others keep their
// defaults.
JsonPriceData TlaxoReadersEnvelope(const std::string& json) {
  JsonPriceData data;
  data.json = json;
  return data;
}

// Gives each test one reader of each generation on its own scene object. The second generation
// starts with the full list (8 modules, 5 and 2 tabletops, 2 panels), the first with nothing, so a
// test that needs rows in it has to load them.
class TlaxoPriceReadersTest : public net_testing::NetFixture {
 protected:
  TlaxoPriceReadersTest() {
    // The name of the scene object matters: ToJson hands it out as the name of the list, and the
    // log entries for refused lists contain it.
    second = engine::SceneObject::Create("TlaxoДемо2")->AddComponent<TlaxoPriceReaderUpdater2>();
    first = engine::SceneObject::Create("TlaxoДемо1")->AddComponent<TlaxoPriceReaderUpdater>();
    second->FillDictionary(TlaxoReadersEnvelope(kTlaxoReadersList));
  }
  ~TlaxoPriceReadersTest() override {
    // The null check covers tests in which no dialog manager exists; where there is one, its
    // dialogs are hidden before the next test.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  // Both components belong to their scene objects, so the fixture never deletes them.
  TlaxoPriceReaderUpdater2* second = nullptr;
  TlaxoPriceReaderUpdater* first = nullptr;
};

TEST_F(TlaxoPriceReadersTest, TheListReadsBackUnchangedWithItsNullsAndReplacesTheTables) {
  ASSERT_EQ(second->modulesParsing.modules->size(), 8u);
  EXPECT_FALSE(second->modulesParsing.modules->front().color.has_value()) << "null leaves the colour absent";
  std::string name;
  const std::string json = second->ToJson(name);
  EXPECT_EQ(name, "TlaxoДемо2");
  const router_kit::Json written = router_kit::ParseJson(json);
  EXPECT_TRUE(written["tlaxoModulesParsing2"]["modules"][0]["color"].is_null());
  // A table the input does not mention is written as an empty array, while an absent colour is
  // written as null.
  EXPECT_EQ(written["tlaxoTableTopParsing"]["radius38SizeTable"], router_kit::Json::array());

  auto* other = engine::SceneObject::Create("Other")->AddComponent<TlaxoPriceReaderUpdater2>();
  other->FillDictionary(TlaxoReadersEnvelope(json));
  other->FillDictionary(TlaxoReadersEnvelope(json));  // a second load replaces, never doubles
  EXPECT_EQ(other->modulesParsing.modules->size(), 8u);
  std::string otherName;
  // Comparing the whole text shows that reading and writing again changes nothing, neither order,
  // nulls nor number format.
  EXPECT_EQ(other->ToJson(otherName), json);

  // The first generation takes the tabletops and the equipment but never the modules; it writes
  // no module table.
  first->FillDictionary(TlaxoReadersEnvelope(json));
  EXPECT_TRUE(first->modulesParsing.modules->empty());
  EXPECT_EQ(first->tableTopParsing.tlaxoTableTops26Size->size(), 5u);
  EXPECT_EQ(first->equipmentParsing.panels->size(), 2u);
  EXPECT_TRUE(router_kit::ParseJson(first->ToJson(name))["tlaxoModulesParsing2"].is_null());

  // Clearing leaves the tables in place but empty, so they can still be dereferenced afterwards.
  other->ClearPrices();
  EXPECT_TRUE(other->modulesParsing.modules->empty());
  EXPECT_TRUE(other->tableTopParsing.tlaxoTableTops38Size->empty());
  EXPECT_TRUE(other->equipmentParsing.panels->empty());
  EXPECT_FALSE(other->HoldsPrices());
  // The other reader was cleared, not this one: each reader has tables of its own.
  EXPECT_TRUE(second->HoldsPrices());
}

TEST_F(TlaxoPriceReadersTest, AMalformedListIsLoggedAndTheTablesStay) {
  // The first three texts fail as a whole, being empty, not JSON or not an object. The other three
  // are sound JSON with a wrong type in one table each: modules, tabletops, equipment.
  const char* const cases[] = {
      "",
      "not json",
      "[1, 2]",
      R"({"tlaxoModulesParsing2": {"modules": {"name": "ШН 600"}}})",
      R"({"tlaxoTableTopParsing": {"tlaxoTableTops26Size": [{"titleSize": "26"}]}})",
      R"({"equipmentParsing": {"panels": "Панель"}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Without this, the error logged for an earlier text would satisfy the check for the current
    // one.
    log.Clear();
    second->FillDictionary(TlaxoReadersEnvelope(text));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "TlaxoДемо2")) << "logged with the reader's name";
    // All three tables are counted for each text, since a fault in one of them must not leave the
    // others emptied or half replaced.
    EXPECT_EQ(second->modulesParsing.modules->size(), 8u);
    EXPECT_EQ(second->tableTopParsing.tlaxoTableTops26Size->size(), 5u);
    EXPECT_EQ(second->equipmentParsing.panels->size(), 2u);
  }
  // Spreadsheet reading is not part of these readers.
  EXPECT_FALSE(second->Read(kTlaxoReadersList));
  EXPECT_FALSE(second->Read());
  EXPECT_FALSE(first->ReadFromPath("/tmp/price.json"));
}

TEST_F(TlaxoPriceReadersTest, TheModulePriceFollowsTheCategoryAndTheMarkupIsNotRounded) {
  // The system "Кухня Кесло" is matched by the facade name "Кесло" within it, which leads to the
  // first row of the list with its prices from 1000 to 1300.
  const PartsDictionary module{{"Корпус", "ШН 600"}, {"Модульная система", "Кухня Кесло"}, {"Цвет", "белый"}};
  EXPECT_EQ(second->GetAvailablePriceCategories(),
            (std::vector<std::string>{"1000+", "500-1000", "200-500", "100-200"}));
  EXPECT_EQ(second->GetPriceCategory(), "1000+");
  struct Case {
    const char* category;
    float price;
  };
  // Each category selects one of the four group prices of the row. The labels are compared
  // exactly, so "1000 +" with a blank is as unknown as "Опт" and gives 0.
  const Case cases[] = {{"1000+", 1000}, {"500-1000", 1100}, {"200-500", 1200}, {"100-200", 1300},
                        {"Опт", 0}, {"1000 +", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    second->SetPriceCategory(c.category);
    // An unknown category is stored as given, neither refused nor replaced by the default.
    EXPECT_EQ(second->GetPriceCategory(), c.category);
    EXPECT_EQ(second->GetModulePrice(module), c.price);
  }
  // The loop ends with an empty category, under which every price below would be 0.
  second->SetPriceCategory("1000+");
  second->SetMarkup(15);
  EXPECT_EQ(second->Markup(), 15.0f);
  // 1000 + 900.5 for the straight 26 mm tabletop of 600, with 15 %: not brought to a whole number.
  PartsDictionary withTop = module;
  // The value holds thickness, colour and size, separated by bars. Here they lead to the straight
  // row of 26 mm and size 600, which costs 900.5.
  withTop["Столешница2"] = "столешница 26|Белый|600";
  // The markup applies to the sum of module and tabletop: 1900.5 with 15 percent is 2185.575, and
  // the fraction stays.
  EXPECT_FLOAT_EQ(second->GetModulePrice(withTop), router_kit::AddPercentToValue(1900.5f, 15.0f));
  // Without one of the three parts there is no module price.
  EXPECT_EQ(second->GetModulePrice(PartsDictionary{{"Корпус", "ШН 600"}, {"Модульная система", "Кухня Кесло"}}), 0.0f);
  // A bare name gives no price, even with the full set of parts beside it; only the form that
  // takes the parts alone computes one.
  EXPECT_EQ(second->GetModulePrice(std::string("ШН 600")), 0.0f);
  EXPECT_EQ(second->GetModulePrice(std::string("ШН 600"), module), 0.0f);
  EXPECT_TRUE(second->GetAllModulesPrice().empty());
  EXPECT_TRUE(second->GetAdditionalPartsForEstimate(module).empty());
}

TEST_F(TlaxoPriceReadersTest, UlbenaRowsAreChosenByFinishAndBuffetsByTheirExactMark) {
  struct Case {
    const char* corpus;
    const char* system;
    const char* colour;
    float price;
  };
  // The decor decides between rows of equal name. For "ШН 400" the gloss row costs 2500 and the
  // "лдсп" row 2000. "ШВ 300" has neither finish, so "белый" ends at its last row, 3500, and not
  // at the first, 3000.
  const Case cases[] = {
      {"ШН 400", "Кухня Ульбена", "белый", 2500},     // part of "Белый": gloss
      {"ШН 400", "Кухня Ульбена", "Магнолия", 2500},  // the decor of gloss
      {"ШН 400", "Кухня Ульбена", "дуб", 2000},       // any other decor: "лдсп"
      {"ШН 400", "Кухня Ульбена", "", 2000},          // no colour: "лдсп"
      {"ШВ 300", "Кухня Ульбена", "белый", 3500},     // no row of the finish: the last row
      {"шн 600", "Кесло", "дуб", 1000},               // codes and lines ignoring case
      {"ШН 600", "Кухня Ульбена", "дуб", 0},          // no row of this line
      {"БФ 800", "Буфеты Кесло", "дуб", 800},         // only the row marked "Буфеты" as written
      {"УМ", "Кухня Кесло", "дуб", 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.corpus) + " / " + c.colour);
    EXPECT_EQ(second->GetModulePrice(PartsDictionary{{"Корпус", c.corpus}, {"Модульная система", c.system}, {"Цвет", c.colour}}),
              c.price);
  }
  // Called directly without a colour, the look-up returns the first row of the name, 3000. With
  // "ДУБ" it compares the colour itself, ignoring case, and reaches 3500.
  EXPECT_EQ(second->GetModuleByCorpusNameAndFacadeName("ШВ 300", "ульбена", std::nullopt)->firstGroupPrice, 3000.0f);
  EXPECT_EQ(second->GetModuleByCorpusNameAndFacadeName("ШВ 300", "Ульбена", std::string("ДУБ"))->firstGroupPrice, 3500.0f);
  // A row whose facade names lack the line is no match, whatever its colour, and the result is
  // null.
  EXPECT_EQ(second->GetModuleByCorpusNameAndFacadeName("ШВ 300", "Кесло", std::string("дуб")), nullptr);
  // With none of the four flags set no group price is chosen, so even a row that has prices gives
  // 0.
  EXPECT_EQ(TlaxoPriceReaderBase::GetPriceFromTlaxoModule(second->modulesParsing.modules->at(0), false, false, false, false), 0.0f);
}

TEST_F(TlaxoPriceReadersTest, TabletopsOnAModuleAndSoldAlone) {
  struct Case {
    const char* corpus;
    const char* tabletop;
    float price;
  };
  // Sums are spelled out as module plus tabletop, so a bare 1000 means that the module was found
  // and the tabletop was not. A tabletop that cannot be read or found adds nothing and does not
  // void the module price. When the corpus is itself a tabletop, there is no module price to fall
  // back on, and an incomplete value gives 0.
  const Case cases[] = {
      {"ШН 600", "столешница 38|Белый|600", 1000 + 1400},
      {"ШН 600", "26 и 38|Белый|600", 1000 + 1400},      // both thicknesses named: 38
      {"ШН 600", "столешница|Белый|600", 1000},           // no thickness
      {"ШН 600", "столешница 26|600", 1000},              // two fields
      {"ШН 600", "столешница 26|Белый|600|лев", 1000},    // four fields
      {"ШН 600", "столешница 26|Белый|700", 1000},        // no row of the size
      {"УМ", "столешница 26|Белый|850Х850", 600 + 2400},  // corner: the module among the row's
      {"ЗУРРЛ", "столешница 38|Белый|3000", 4200},        // radius: no module row, the tabletop's
      {"ЗУРРП", "столешница 38|Белый|3000", 0},           // not among the row's modules
      {"Столешница угловая г_образная", "26|Белый|1200", 3300},
      {"Столешница угловая", "26|Белый|1200", 3500},           // "скошенная" without the word
      {"Столешница угловая г_образная", "26|Белый|1100", 3300},  // no size: the last candidate
      {"Столешница прямая", "38|Белый|600", 1400},
      {"Столешница прямая", "38|Белый", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.corpus) + " " + c.tabletop);
    // System and colour stay the same in every case, so differences come from the corpus and the
    // tabletop text alone.
    EXPECT_EQ(second->GetModulePrice(PartsDictionary{{"Корпус", c.corpus},
                                                     {"Модульная система", "Кухня Кесло"},
                                                     {"Цвет", "белый"},
                                                     {"Столешница2", c.tabletop}}),
              c.price);
  }
  // Only 26 and 38 have a table; another thickness returns null although both tables have a row of
  // size 600.
  EXPECT_EQ(second->tableTopParsing.GetTableTop(30, "600", false, true, false, "ШН 600"), nullptr);
  // Module names are trimmed and put in lower case, which is how the corpus "ЗУРРЛ" can meet the
  // entry "зуррл" of a row.
  EXPECT_EQ(TlaxoTableTopParsing::CleanModules({" УМ ", "Зуррл"}), (std::vector<std::string>{"ум", "зуррл"}));
}

TEST_F(TlaxoPriceReadersTest, AWallPanelTakesThePanelOfItsColourOrKeepsItsModulePrice) {
  // A panel row of the module table gives the module price when no panel has the colour; the
  // tabletop is never added to a panel.
  std::string json = kTlaxoReadersList;
  // The new row goes in just before the "УМ" row, found by its literal text, and brings its own
  // trailing comma. If that row is respelled in the list, find returns npos and insert throws
  // std::out_of_range.
  json.insert(json.find("{\"firstGroupPrice\": 600"),
              R"({"firstGroupPrice": 700, "name": "Стеновая панель 3000", "facadeNames": ["Кесло"]}, )");
  second->FillDictionary(TlaxoReadersEnvelope(json));
  // Every call carries a tabletop worth 900.5, so a tabletop wrongly added to a panel would show
  // in the price.
  const auto panel = [&](const char* colour) {
    return second->GetModulePrice(PartsDictionary{{"Корпус", "Стеновая панель 3000"},
                                                  {"Модульная система", "Кухня Кесло"},
                                                  {"Цвет", colour},
                                                  {"Столешница2", "столешница 26|Белый|600"}});
  };
  // The colour is looked for in the panel's name, ignoring case: "мрамор" meets "Панель Мрамор",
  // and its 5100 replaces the 700 of the module row instead of being added to it.
  EXPECT_EQ(panel("мрамор"), 5100.0f);
  EXPECT_EQ(panel("ДУБ"), 4800.0f);
  EXPECT_EQ(panel("бетон"), 700.0f);
  // Emptying the panel table switches off the treatment of panels as such, so the same parts now
  // give 1600.5.
  second->equipmentParsing.panels->clear();
  EXPECT_EQ(panel("бетон"), 700.0f + 900.5f) << "without panels a panel is priced as a module with its tabletop";
}

TEST_F(TlaxoPriceReadersTest, TheFirstGenerationPricesEverythingAtZero) {
  first->FillDictionary(TlaxoReadersEnvelope(kTlaxoReadersList));
  // Loading skips the modules in this generation, so a row is put in by hand. Otherwise the zero
  // below could come from an empty table.
  first->modulesParsing.modules->push_back(second->modulesParsing.modules->at(0));
  EXPECT_EQ(first->GetModulePrice(PartsDictionary{{"Корпус", "ШН 600"}, {"Модульная система", "Кухня Кесло"}, {"Цвет", "б"}}), 0.0f);
  // The panel "Панель Мрамор" was loaded above and would fit this colour, yet the price is still
  // 0.
  EXPECT_EQ(first->GetModulePrice(PartsDictionary{{"Корпус", "Стеновая панель"}, {"Цвет", "мрамор"}}), 0.0f);
  // The look-up works even though the prices do not, and it checks every facade name of the row,
  // here the second. It returns a pointer into the vector, which a later push_back may invalidate.
  EXPECT_EQ(first->GetModuleByCorpusNameAndFacadeName("шн 600", "ПОМИРА"), &first->modulesParsing.modules->at(0));
  EXPECT_EQ(first->GetModuleByCorpusNameAndFacadeName("ШН 600", "Ульбена"), nullptr);
  EXPECT_EQ(first->radiusModules, (std::vector<std::string>{"ЗУРРЛ", "ЗУРРП"}));
  EXPECT_EQ(second->radiusModules.size(), 4u);
  EXPECT_EQ(second->radiusModules[2], "3УРЛ") << "the digit three";
  EXPECT_EQ(first->GetPriceCategory(), "1000+");
}

// Adds a local TLS server and a configuration that points to it, on top of the loaded readers.
// Only one file has a route, so a request for another path is answered with 404.
class TlaxoReaderDownloadTest : public TlaxoPriceReadersTest {
 protected:
  TlaxoReaderDownloadTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    server.Routes().Get("/Res/Prices/tlaxo.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("{}", "application/json");
    });
    server.Start();
    // The client has to trust the certificate authority of the test server before the first
    // request. The setting is static and outlives the fixture, which is why the destructor resets
    // it.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.resourcesServerAddress = server.HttpUrl();
    config.resourcesServerFolder = "Res";
    MakeController(config);
  }
  ~TlaxoReaderDownloadTest() override {
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
  }
  // Counts the toasts with exactly the text for a failed download, so other toasts do not disturb
  // the result; each comparison adds 0 or 1.
  int DownloadToasts() {
    int n = 0;
    for (const auto& toast : engine::ui::DialogManager::Instance().Toasts())
      n += toast.text == TlaxoPriceReaderBase::kDownloadFailedToast;
    return n;
  }
  testing_support::LocalHttpServer server;
};

TEST_F(TlaxoReaderDownloadTest, AFailedDownloadIsLoggedAndToastedAndThePricesStay) {
  second->SetPath("", "Prices/tlaxo.json", "Prices/tlaxo.json");
  EXPECT_EQ(second->PriceFileAddress(), server.Url() + "/Res/Prices/tlaxo.json");
  // Run is true for the failed download below as well, so it does not tell success from failure.
  // The log and the toasts do.
  ASSERT_TRUE(Run(second->DownloadPriceFile()));
  EXPECT_FALSE(log.Has(engine::LogType::Log, "Fail to load file from URL "));
  EXPECT_EQ(DownloadToasts(), 0);

  second->SetPath("", "Prices/missing.json", "Prices/missing.json");
  ASSERT_TRUE(Run(second->DownloadPriceFile()));
  // The failure is logged as an ordinary Log entry and not as an Error, so a search by the Error
  // type would miss it.
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Fail to load file from URL " + server.Url() + "/Res/Prices/missing.json"));
  // The count covers the whole test; as the first download left it at 0, this one toast belongs to
  // the second.
  EXPECT_EQ(DownloadToasts(), 1);
  EXPECT_EQ(second->modulesParsing.modules->size(), 8u);
}

TEST_F(TlaxoPriceReadersTest, ThePriceManagersCacheCountsOnlyAListWithRows) {
  testing_support::TempDir dir;
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  // Writes a file and returns its path. The stream is a temporary that ends with its statement, so
  // the text is flushed and the file closed before the manager opens it.
  const auto write = [&](const char* file, const std::string& text) {
    std::ofstream(dir.Path() / file, std::ios::binary) << text;
    return (dir.Path() / file).string();
  };
  // This reader starts without rows, unlike the one from the fixture, so the price at the end can
  // only come from the cache file.
  auto* reader = engine::SceneObject::Create("TlaxoКеш")->AddComponent<TlaxoPriceReaderUpdater2>();
  // The file is well formed and its module table is present but empty. The result is false all the
  // same, because success here depends on rows and not on a clean parse.
  EXPECT_FALSE(manager->TryReadPricesFromCache(write("empty.json", R"({"tlaxoModulesParsing2": {"modules": []}})"), *reader));
  EXPECT_TRUE(manager->TryReadPricesFromCache(write("full.json", kTlaxoReadersList), *reader));
  // The reader is filled through the manager and prices at once: the category is still the default
  // "1000+", and an empty colour is enough as long as its key is there.
  EXPECT_EQ(reader->GetModulePrice(PartsDictionary{{"Корпус", "ШН 600"}, {"Модульная система", "Кесло"}, {"Цвет", ""}}), 1000.0f);
}

}  // namespace
}  // namespace DuduverudIzeriv
