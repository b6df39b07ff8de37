// The Nrx third-generation router's frame: its interfaces' fixed answers, the envelope read as a
// whole (every section, absent and empty sections kept apart, null members, invalid texts logged
// once and changing nothing), ToJson reading back unchanged, FillDictionary, ClearPrices keeping
// the article prices, the flat list, the nomenclature summed by key, the not-found report, the
// markup, the guard of its pricing, its settings, the download's failure and the price manager
// making it from a price catalog (a router whose text throws leaves the next one loading).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {
namespace {

using nlohmann::ordered_json;

// An envelope with a row in every section.
ordered_json Envelope() {
  // The values are picked for the checks that follow. Fractions such as 1500.5 and 4000.25 are
  // exact in a float, so exact comparison holds. In "prices", "арна шн 600" stands before "арна шв
  // 400 белый", which sorts ahead of it, so a reader that sorted its keys would be noticed. Null,
  // empty and absent members appear side by side for the same reason.
  return ordered_json::parse(R"({
    "penalParsing": {"penals": [{"moduleName": "ПМ 600", "corpusName": "корпус пм 600", "corpusPrice": 4000,
                                 "kitchenPricesForFacadeUp": {"арна": 1500.5}, "kitchenPricesForFacadeDown": {"арна": 900},
                                 "facadeUpPricesForOpenModules": null, "facadesPrices": {"фасад пм": 300}}],
                     "moduleSystems": ["арна"], "march22RenamePenals": true},
    "tableTopParsing": {"tableTops": null, "firstSize": 26, "secondSize": 38,
                        "firstVarColors": ["дуб"], "secondVarColors": [],
                        "firstTableTop": {"colors": ["дуб"], "titleSize": 26, "sizes": ["600", "1200 мм", "3000"],
                                          "prices": [1000, 2000, 4000.25]},
                        "secondTableTop": null},
    "cornicesParsing": {"cornices": [{"price": 700, "name": "карниз прямой"}]},
    "fiskaParsing": {"config": {}, "modules": [{"corpusName": "фиска шн 600", "corpusPrice": 3000, "facadeName": "фиска",
                                                "secondFacadeName": null, "colorPricePairs": {"белый": 800},
                                                "secondColorPricePairs": {}}]},
    "fiskaNrx1620Parsing": {"modules": [{"fiskaPostfix": "16", "corpusName": "фиска 16", "corpusPrice": 100,
                                         "facadeUpColorPricePairs": {"белый": 1}, "facadeDownColorPricePairs": {}}]},
    "metalPropParsing": {"metalProps": [{"price": 250, "name": "опора хром 100"}]},
    "socleParsing": {"socles": [{"price": 400, "name": "цоколь пластиковый 4 м", "size": "4000"}]},
    "kavi20Parsing": {"modules": [{"fullname": "Тумба Кави 2.0", "name": "тумба", "color": "белый", "size": "600", "price": 5000}]},
    "complexParsing": {"nuvraModules": [{"name": "гостиная", "fullName": "Гостиная Нувра", "ms": "nuvra", "color": "белый",
                                         "desc": "", "price": 45000}],
                       "zoltryModules": [{"name": "прихожая", "price": 1, "priceFacade": 2, "priceCorpus": 3}],
                       "crevanModules": [{"name": "шкаф", "corpuses": [{"name": "корпус", "color": "дуб", "price": 10}],
                                          "facades": [], "facadeElements": {"ручка": 2}}]},
    "prices": {"арна шн 600": 2600, "корпус шн 600": 3100.5, "арна шв 400 белый": 1750}
  })");
}

// Each test gets its own fixture, so nothing read, recorded or reported by one test reaches the
// next. The router is created on a scene object and held here by a plain pointer; the fixture does
// not delete it.
class NrxRouterTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the world, the report list and the log
  // capture already exist when the router is created and subscribed to.
  NrxRouterTest() {
    router = engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>();
    // Copies each raised report, because tests look at reports after the pricing that raised them
    // has returned. They pile up until a test clears the list.
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  // ASSERT_TRUE leaves Load alone, not the test that called it: after a failed reading the test
  // goes on with whatever the router held before.
  void Load(const ordered_json& envelope = Envelope()) { ASSERT_TRUE(router->Read(envelope.dump())); }
  // ToJson returns the text and fills in the name through its argument. The name is dropped here,
  // since the callers compare texts.
  std::string Written() {
    std::string name;
    return router->ToJson(name);
  }

  engine::World world;
  PriceReaderNrxUpdater3* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

/* THE FRAME'S FIXED ANSWERS */

TEST_F(NrxRouterTest, ARouterWithNothingSetAnswersAsEmpty) {
  EXPECT_FALSE(router->HavePrices());
  EXPECT_FALSE(router->HaveArticles());
  EXPECT_EQ(router->GetPriceCategory(), "");
  EXPECT_FALSE(router->GetAvailablePriceCategories().has_value());
  EXPECT_FALSE(router->Read());
  EXPECT_FALSE(router->ReadFromPath("/tmp/price.xlsx"));
  EXPECT_FALSE(router->UseVendorCode());
  // The setter is reached through the interface. The getter answers false before and after it, so
  // a caller cannot switch this router to vendor codes this way.
  static_cast<IFurnitureCalculator*>(router)->UseVendorCode(true);
  EXPECT_FALSE(router->UseVendorCode());
  EXPECT_FALSE(router->UseVenderCodeAndDescription());
  EXPECT_TRUE(router->GetAdditionalPartsForEstimate({{"Корпус", "шн 600"}}).empty());
  // A router that never read a text still goes through the module rules and reports a miss. That
  // differs from one that read an envelope whose penalParsing is null, which prices nothing and
  // reports nothing (see WithoutAPenalSectionNothingIsPriced).
  EXPECT_EQ(router->GetModulePrice(PartsDictionary{{"Корпус", "шн 600"}, {"НазваниеКаталога", "Кухни"}}), 0.0f);
  EXPECT_TRUE(router->exportModulesData.empty());
  ASSERT_EQ(reports.size(), 1u) << "an empty list prices nothing and reports the carcass";
  // The report carries the key looked up in the list, not the text of the part: "шн 600" is sought
  // as "корпус универсальный серый шн 600".
  EXPECT_EQ(reports[0].notFoundedElements.at(0).name, "корпус универсальный серый шн 600");
  // Pricing by a bare text is refused with an exception instead of a price of 0, so a caller
  // cannot mistake it for an unpriced module. Both overloads taking a text do so.
  EXPECT_THROW(router->GetModulePrice(std::string("A-100")), std::logic_error);
  EXPECT_THROW(router->GetModulePrice(std::string("A-100"), PartsDictionary{}), std::logic_error);
  // The order of the arguments matters, as all three are texts: full path, local path, address.
  // They are stored as given, with no check that the file exists.
  router->SetPath("/data/nrx.json", "Prices/nrx.json", "https://server/Prices/nrx.json");
  EXPECT_EQ(router->fullpath, "/data/nrx.json");
  EXPECT_EQ(router->localPath, "Prices/nrx.json");
  EXPECT_EQ(router->url, "https://server/Prices/nrx.json");
  // The two refusals above reach the caller as exceptions and are not logged as errors as well.
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

/* THE ENVELOPE */

TEST_F(NrxRouterTest, ReadTakesEverySectionAndToJsonReadsBackUnchanged) {
  Load();
  EXPECT_TRUE(router->HavePrices());
  // The lookup ignores case for Cyrillic letters too, so lowering ASCII letters alone would not
  // find this entry.
  EXPECT_EQ(router->GetModulePriceByName("АРНА ШН 600"), 2600);
  // An unknown name answers 0, the same as an entry priced 0; this call alone cannot tell the two
  // apart.
  EXPECT_EQ(router->GetModulePriceByName("арна шн 900"), 0);
  EXPECT_EQ(router->GetAllModulesPrice().size(), 3u);
  EXPECT_EQ(router->GetAllModulesPrice().at("корпус шн 600"), 3100.5f);
  EXPECT_EQ(router->penalParsing->GetPenalByName("пм 600")->GetFacadeUpPriceByKitchenName("арна"), 1500.5f);
  // The nearest size wins: 1100 is 100 away from 1200 and 500 away from 600, so the second price,
  // 2000, is taken. The size given as "1200 мм" counts as 1200 despite its unit.
  EXPECT_EQ(router->tableTopParsing->FindTableTopByTitleSize(26)->GetPriceByApproximateSize(1100), 2000);
  // The name asked for may be longer than the listed one: "карниз прямой 2 м" finds "карниз
  // прямой". For metal supports below it is the other way round, the short "хром" finds "опора
  // хром 100".
  EXPECT_EQ(router->cornicesParsing->GetPriceByName("карниз прямой 2 м"), 700);
  EXPECT_EQ(router->fiskaParsing->GetFiskaNRXModuleByCorpusName("фиска шн 600")->GetPriceByColor("белый"), 800);
  EXPECT_EQ(router->fiskaNrx1620Parsing->GetModuleByPostfix("16")->corpusPrice, 100);
  EXPECT_EQ(router->metalPropParsing->GetMetalPropPriceByName("хром"), 250);
  EXPECT_EQ(router->socleParsing->GetDefaultPlasticSocle()->price, 400);
  EXPECT_EQ(router->kavi20Parsing->FindModule("тумба", "белый")->price, 5000);
  // The collection is matched without regard to case: "Nuvra" finds the row whose ms is "nuvra".
  EXPECT_EQ(router->complexParsing->FindSimpleModule("Nuvra", "гостиная", "белый")->price, 45000);
  EXPECT_EQ(router->complexParsing->FindExtendedModule("crevan", "шкаф")->FindCorpus("дуб")->price, 10);

  std::string name;
  const std::string first = router->ToJson(name);
  EXPECT_EQ(name, "NrxДемо");
  // An order-keeping parse is needed here, because the default nlohmann object sorts its keys and
  // the comparison of member order below would then say nothing about the text.
  const ordered_json written = engine::JsonParseOrdered(first);
  std::vector<std::string> members;
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"penalParsing", "tableTopParsing", "cornicesParsing", "fiskaParsing",
                                               "fiskaNrx1620Parsing", "metalPropParsing", "socleParsing",
                                               "kavi20Parsing", "complexParsing", "prices"}));
  // With sorted keys "арна шв 400 белый" would come first, as "в" precedes "н". Finding "арна шн
  // 600" shows that the order of the text was kept through reading and writing.
  EXPECT_EQ(written["prices"].begin().key(), "арна шн 600") << "the members' order";
  EXPECT_TRUE(written["tableTopParsing"]["secondTableTop"].is_null());
  EXPECT_TRUE(written["penalParsing"]["penals"][0]["facadeUpPricesForOpenModules"].is_null());
  EXPECT_TRUE(written["fiskaParsing"]["modules"][0]["secondColorPricePairs"].is_object()) << "empty stays empty";
  // Every member the reader knows comes back as it was given.
  const ordered_json given = Envelope();
  // Compares whole values, except for arrays outside the penal and tabletop sections, whose rows
  // are left out; one such row is looked at by hand after the loop. Numbers compare by value, so
  // 2600 and 2600.0 are equal, while objects must also agree in the order of their members.
  for (const auto& [section, value] : given.items()) {
    for (const auto& [member, inner] : value.items()) {
      if (!inner.is_array() || section == "penalParsing" || section == "tableTopParsing") {
        EXPECT_EQ(written[section][member], inner) << section << "." << member;
      }
    }
  }
  EXPECT_EQ(written["complexParsing"]["zoltryModules"][0]["priceCorpus"], 3);

  // Read back, written again: the same text.
  ASSERT_TRUE(router->Read(first));
  // The router's own text is the one fed back, not the envelope given first, because the writer
  // also puts down what an input left out, such as an absent section as null. From the first
  // writing on, the text must no longer change.
  EXPECT_EQ(Written(), first);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(NrxRouterTest, AbsentAndEmptySectionsStayApartAndFindNothing) {
  // Three kinds of nothing in one text: a section that is null, a section whose list is null and a
  // section whose list is empty. Sections not named at all make a fourth.
  Load(ordered_json::parse(R"({"cornicesParsing": null, "socleParsing": {"socles": null},
                               "metalPropParsing": {"metalProps": []}, "prices": {"a": 1}})"));
  EXPECT_FALSE(router->cornicesParsing.has_value());
  EXPECT_FALSE(router->penalParsing.has_value()) << "a section the text lacks is absent in the router";
  // A fatal check, since the next lines dereference the section.
  ASSERT_TRUE(router->socleParsing.has_value());
  EXPECT_FALSE(router->socleParsing->socles.has_value());
  // A search in a null list gives a null pointer instead of failing, so callers have to test the
  // result before using it.
  EXPECT_EQ(router->socleParsing->GetDefaultPlasticSocle(), nullptr);
  EXPECT_TRUE(router->metalPropParsing->metalProps->empty());
  const ordered_json written = engine::JsonParseOrdered(Written());
  // Null and unnamed sections end up alike: both are absent in the router and both are written as
  // null. A null list and an empty list inside a section, in contrast, keep their difference.
  EXPECT_TRUE(written["cornicesParsing"].is_null());
  EXPECT_TRUE(written["penalParsing"].is_null());
  EXPECT_TRUE(written["socleParsing"]["socles"].is_null());
  EXPECT_TRUE(written["metalPropParsing"]["metalProps"].is_array());
  EXPECT_TRUE(router->HavePrices());

  // Empty prices: no prices.
  Load(ordered_json::parse(R"({"prices": {}})"));
  // A reading replaces the previous list and does not merge into it: the entry "a" priced 1 by the
  // first text is gone.
  EXPECT_FALSE(router->HavePrices());
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
  Load(ordered_json::parse(R"({"prices": null})"));
  EXPECT_FALSE(router->HavePrices());
  // With a null price list the lookup still answers 0 and does not fail.
  EXPECT_EQ(router->GetModulePriceByName("a"), 0);
}

TEST_F(NrxRouterTest, AnInvalidTextIsOneErrorFalseAndChangesNothing) {
  Load();
  // The written text serves as a snapshot of the whole router, so a change in any section it
  // writes would show, not just one in the prices.
  const std::string before = Written();
  // Covers text that does not parse, valid JSON that is not an object, and members of the wrong
  // type. In the entry with "b" the prices are fine but the penals are not: had the router stored
  // sections as it went, "b" could have slipped in. A text is taken as a whole or not at all.
  for (const char* bad : {"{not json", "", "null", "[1,2]", "42", R"({"prices": {"a": "дорого"}})",
                          R"({"penalParsing": {"penals": {"a": 1}}, "prices": {"b": 2}})",
                          R"({"tableTopParsing": {"firstSize": "26"}})"}) {
    // A fresh capture per text, so that the count of one error belongs to this text and not to the
    // ones before it.
    testing_support::LogCapture errors;
    EXPECT_FALSE(router->Read(bad)) << bad;
    EXPECT_EQ(errors.Count(engine::LogType::Error), 1) << bad;
    EXPECT_EQ(Written(), before) << bad;
  }
  // FillDictionary with no text does nothing and says nothing.
  testing_support::LogCapture quiet;
  // Having no text differs from having an empty one: Read("") above logs an error, while a price
  // record without text is passed over in silence.
  router->FillDictionary(JsonPriceData());
  EXPECT_EQ(Written(), before);
  EXPECT_FALSE(quiet.Has(engine::LogType::Error));
  // With a text, it reads it.
  JsonPriceData data;
  data.json = R"({"prices": {"новая цена": 5}})";
  router->FillDictionary(data);
  EXPECT_EQ(router->GetModulePriceByName("новая цена"), 5);
  EXPECT_EQ(router->GetAllModulesPrice().size(), 1u) << "the flat list follows the new text";
}

TEST_F(NrxRouterTest, ClearPricesEmptiesTheListButKeepsArticlePricesSettingsAndLines) {
  Load();
  // HaveArticles follows this dictionary and not the article prices: it turns false after the
  // clearing although nrxArticlePrice still holds "A-600".
  router->nrxArticles = std::make_shared<OrderedMap<std::string, std::string>>();
  (*router->nrxArticles)["шн600"] = "A-600";
  // A second owner of the same dictionary. If ClearPrices emptied the dictionary instead of
  // dropping its own pointer, the size seen through this one would fall to 0.
  auto shared = router->nrxArticles;
  router->nrxArticlePrice["A-600"] = 1234;
  router->isSpecificColors = true;
  router->AddModuleData("Корпус", 1, 100, "белый", "арна", ExportModuleType::Carcass, 600, "tag", "A-600");
  EXPECT_TRUE(router->HaveArticles());
  router->ClearPrices();
  EXPECT_FALSE(router->HavePrices());
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
  EXPECT_FALSE(router->HaveArticles());
  EXPECT_EQ(shared->size(), 1u) << "a dictionary the shop shares is let go of, not emptied";
  EXPECT_EQ(router->nrxArticlePrice.at("A-600"), 1234);
  EXPECT_TRUE(router->isSpecificColors);
  EXPECT_EQ(router->exportModulesData.size(), 1u);
  // Clearing leaves the sections present but empty, unlike a reading of null, which makes them
  // absent. The check is fatal because the lines after it dereference them.
  ASSERT_TRUE(router->penalParsing && router->complexParsing && router->tableTopParsing);
  EXPECT_TRUE(router->penalParsing->penals->empty());
  EXPECT_EQ(router->tableTopParsing->config, NRXTableTopParsingConfig());
  const ordered_json written = engine::JsonParseOrdered(Written());
  // A cleared list is written as an empty object, not as null.
  EXPECT_TRUE(written["prices"].is_object() && written["prices"].empty());
}

/* NOMENCLATURE, REPORT, MARKUP, GUARD */

TEST_F(NrxRouterTest, LinesOfOneKeySumAndTheReportIsRaisedOnlyWithMisses) {
  // A line's key is name, module system, colour and size in lower case, joined by colons. Type,
  // tag and article are not part of it, so the first two calls meet in one line in spite of their
  // differences, and the third, of size 400, opens a second one.
  router->AddModuleData("Корпус ШН 600", 1, 3100, "Белый", "Арна", ExportModuleType::Carcass, 600, "шн", "A-1");
  router->AddModuleData("корпус шн 600", 2, 6200, "белый", "арна", ExportModuleType::Facade, 600, "other", "A-2");
  router->AddModuleData("корпус шн 600", 1, 10, "белый", "арна", ExportModuleType::Carcass, 400, "шн", "A-3");
  ASSERT_EQ(router->exportModulesData.size(), 2u);
  const ExportModuleData& line = router->exportModulesData.at("корпус шн 600:арна:белый:600");
  EXPECT_EQ(line.amount, 3);
  // The price is the total of the line and not that of one piece: 3100 + 6200 = 9300 for three
  // pieces. Code that multiplied it by the amount would count the pieces twice.
  EXPECT_EQ(line.price, 9300);
  EXPECT_EQ(line.name, "Корпус ШН 600") << "the first call's name, article and type stay";
  EXPECT_EQ(line.article, "A-1");
  EXPECT_EQ(line.vendorCode, "A-1");
  EXPECT_EQ(line.exportModuleType, ExportModuleType::Carcass);
  EXPECT_EQ(router->GetModuleData("шн", "").size(), 2u);
  EXPECT_TRUE(router->GetModuleData("нет такого", "").empty());

  router->ActivateRouteNotFound();
  EXPECT_TRUE(reports.empty()) << "nothing missing, nothing raised";
  // The arguments are not in the order of AddModuleData: the type comes before the module system,
  // and the size is a text here.
  router->AddNotFoundModuleData("фасад арна", "белый", ExportModuleType::Facade, "арна", "600");
  EXPECT_TRUE(log.Has(engine::LogType::Log, "AddNotFoundModuleData фасад арна"));
  router->ActivateRouteNotFound();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].notFoundedElements.at(0).name, "фасад арна");
  // The next pricing starts with an empty report.
  router->GetModulePrice(PartsDictionary{{"Фотопечать", "город"}});
  EXPECT_FALSE(router->NotFoundModulePrice().NotEmpty());
  EXPECT_EQ(reports.size(), 1u);
  router->ClearExportModulesData();
  EXPECT_TRUE(router->exportModulesData.empty());
}

// A router whose rules price a tabletop by a size the parts give.
class TabletopRouter : public PriceReaderNrxUpdater3 {
 protected:
  // The hook returns the price without markup; GetModulePrice calls it and adds the markup
  // afterwards. A markup applied in here as well would be counted twice.
  float PriceModule(const PartsDictionary& parts) override {
    // Nothing is caught here: when the size is absent or unreadable, the failure passes up to
    // GetModulePrice, which logs one error and answers 0.
    return tableTopParsing->FindTableTopByTitleSize(26)->GetPriceByApproximateSize(
        static_cast<float>(NRXTableTop::GetSimpleSize(router_kit::Need(parts, "Размер"))));
  }
};

TEST_F(NrxRouterTest, TheMarkupIsAppliedOnceAndTheGuardPricesAFailureZero) {
  router->SetMarkup(15);
  EXPECT_EQ(router->Markup(), 15);
  // The markup is a percentage: 1000 with 15 becomes 1150.
  EXPECT_EQ(router->GetPriceWithMarkup(1000, router->Markup()), 1150);

  auto* priced = engine::SceneObject::Create("NrxСтолешницы")->AddComponent<TabletopRouter>();
  ASSERT_TRUE(priced->Read(Envelope().dump()));
  priced->SetMarkup(10);
  // The size 1200 costs 2000, and 10 percent on top gives 2200. The comparison allows for float
  // rounding in the multiplication.
  EXPECT_FLOAT_EQ(priced->GetModulePrice(PartsDictionary{{"Размер", "1200"}}), 2200);
  testing_support::LogCapture errors;
  // A size text that is no integer, a size the parts lack: logged, priced 0.
  EXPECT_EQ(priced->GetModulePrice(PartsDictionary{{"Размер", "12 00"}}), 0);
  EXPECT_EQ(priced->GetModulePrice(PartsDictionary{}), 0);
  EXPECT_EQ(errors.Count(engine::LogType::Error), 2);
  // The error names the scene object, so with several routers loaded the log tells which one
  // failed.
  EXPECT_TRUE(errors.Has(engine::LogType::Error, "[NrxСтолешницы]"));
}

/* SETTINGS */

TEST_F(NrxRouterTest, SettingsAreTakenWholeAndBadOnesChangeNothing) {
  router->ApplySettings(ordered_json::parse(R"({
    "march22RenamePenals": true, "isSpecificColors": true, "UsePriceFromArticles": true,
    "m700Parts": [{"article": "2ф", "name": "Двойной фасад", "row": 4, "parts": ["фасад 1", "фасад 2"]}],
    "spicialColors700": [{"ms": "Арна", "colors": ["белый"]}],
    "moduleSystemsStandard": ["арна", "лиора"],
    "collectionWords": {"nuvra": "нувра"}
  })"));
  EXPECT_TRUE(router->march22RenamePenals && router->isSpecificColors && router->UsePriceFromArticles);
  ASSERT_EQ(router->m700Parts->size(), 1u);
  EXPECT_EQ(router->m700Parts->at(0).parts, (Texts{"фасад 1", "фасад 2"}));
  EXPECT_EQ(router->spicialColors700->at(0).colors, Texts{"белый"});
  EXPECT_EQ(router->moduleSystemsStandard, (Texts{"арна", "лиора"}));
  EXPECT_EQ(router->collectionWords->nuvra, "нувра");
  // Words named in the settings are laid over the defaults one by one, so an entry may give just
  // those it changes.
  EXPECT_EQ(router->collectionWords->kavi, "kavi") << "an unnamed word keeps its default";

  // In the first text a valid isSpecificColors stands before the bad member. It must not take
  // effect, as the check after the loop shows. Bad settings throw, whereas a bad price text makes
  // Read log and return false.
  for (const char* bad : {R"({"isSpecificColors": false, "m900Parts": {"a": 1}})", R"({"moduleSystemsTop": [1]})", "[]"})
    EXPECT_THROW(router->ApplySettings(ordered_json::parse(bad)), std::exception) << bad;
  EXPECT_TRUE(router->isSpecificColors) << "bad settings change nothing";
}

/* THE PRICE MANAGER'S ROAD */

// A router whose reading fails with an error it does not catch itself.
class ThrowingRouter : public PriceReaderNrxUpdater3 {
 public:
  // Replaces the reading and nothing else. Its exception leaves Read, so it falls to the price
  // manager to catch it and go on.
  bool Read(const std::string& text) override {
    (void)text;
    throw std::runtime_error("the list has a key twice");
  }
};

TEST_F(NrxRouterTest, ThePriceManagerReadsThePackedEnvelopeKeepsItAsTheCacheAndGoesOnAfterAThrowingRouter) {
  // Two separate folders: the packed price file lies in the first, and the second takes the data
  // written while running. The paths set from them are static, which is why the end of the test
  // empties them again.
  testing_support::TempDir assets, data;
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::Paths::SetPersistentDataPath(data.Path());
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Prices" / "nrx.json", Envelope().dump()));
  // Both type names have to be registered before the catalog is loaded, since its entries name
  // their router class by these texts.
  PriceReaderNrxUpdater3::Register();
  ExelManager::RegisterRouterType("NrxThrowingRouter", [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<ThrowingRouter>();
  });
  auto* manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
  // The throwing router is listed first on purpose: the second one can load only if the manager
  // survives the failure before it. Both name the same file, so the outcome depends on the router
  // and not on the data.
  ASSERT_TRUE(manager->LoadPriceCatalogs(R"({"catalogs":[{"name":"Демо Nrx","exelRouters":[
      {"router":"NrxBroken","type":"NrxThrowingRouter","serverPath":"Prices/nrx.json"},
      {"router":"NrxReady","type":"PriceReaderNrxUpdater3","serverPath":"Prices/nrx.json",
       "settings":{"isSpecificColors":true}}]}]})"));
  ASSERT_EQ(manager->catalogs.size(), 1u);
  manager->catalogs[0]->Enabled = true;
  auto* ready = manager->FindExelRouter("NrxReady")->router.Get()->GetComponent<PriceReaderNrxUpdater3>();
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(ready->isSpecificColors) << "the entry's settings";
  manager->ReadPrices();
  // The prices may arrive after ReadPrices has returned, so the world is stepped until they do.
  // The limit of 60 steps, one second of world time, turns a reading that never ends into a failed
  // check instead of a hang.
  for (int i = 0; i < 60 && !ready->HavePrices(); ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(ready->HavePrices()) << "the next router loads";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "the list has a key twice"));
  EXPECT_TRUE(manager->FindExelRouter("NrxReady")->Working);
  EXPECT_FALSE(manager->FindExelRouter("NrxBroken")->Working);
  // The list read is the router's cache; a router that read nothing has none.
  const std::optional<std::string> cache = engine::ReadTextFile(ExelManager::CachePath("NrxReady"));
  ASSERT_TRUE(cache);
  std::string name;
  // The cache holds the router's own ToJson text and not a copy of the packed file, so it can be
  // read back like any other envelope.
  EXPECT_EQ(*cache, ready->ToJson(name));
  EXPECT_FALSE(engine::ReadTextFile(ExelManager::CachePath("NrxBroken")));

  // The next reading takes the cache, at once.
  ready->ClearPrices();
  // Puts the entry back to not working, as it was before the first reading, so that the manager
  // takes it up again.
  manager->FindExelRouter("NrxReady")->Working = false;
  manager->ReadPrices();
  // No world step comes between the call and this check: prices from the cache are there when
  // ReadPrices returns.
  EXPECT_TRUE(ready->HavePrices());
  EXPECT_EQ(ready->GetModulePriceByName("арна шн 600"), 2600);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Цены считаны из кеша для NrxReady"));
  // The static paths outlive this test; left as they are, later tests would be pointed at its
  // temporary folders.
  engine::Paths::SetStreamingAssetsPath({});
  engine::Paths::SetPersistentDataPath({});
}

}  // namespace
}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
