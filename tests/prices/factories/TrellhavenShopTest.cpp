// The shop catalog of the retailer Halvorkasten (its sections below a section, depth first; the
// part that holds one collection's modular kitchens) and the Trellhaven router's import of the
// corpus and facade prices from a catalog file: the rows each element name gives, the prices of
// elements out of stock or unreadable, and imports that fail and keep the list in force.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/model/HalvorkastenShopPrice.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

namespace fs = std::filesystem;

// Sections refer to each other by ID, not by key: "3" has PARENT 11, the ID of "2", which has
// PARENT 10, the ID of "1". Elements refer to a section by its ID too. E1 to E5 lie below section
// 10, E6 below 20, so a selection of the first kitchen must drop E6. The element values differ on
// purpose: a quoted price, a bare number, a decimal comma, a word for a price, a quantity of 0.
// Changing one of them changes the rows and counts the import tests expect.
const char* kCatalog = R"json({
  "SECTIONS": {
    "1": {"NAME": "Кухни модульные Дунвик", "ID": "10", "PARENT": "0"},
    "2": {"NAME": "Корпуса", "ID": "11", "PARENT": "10"},
    "3": {"NAME": "Шкафы верхние", "ID": "12", "PARENT": "11"},
    "4": {"NAME": "Фасады", "ID": "13", "PARENT": "10"},
    "5": {"NAME": "Столешницы", "ID": "14", "PARENT": "10"},
    "6": {"NAME": "Кухни модульные Люмо", "ID": "20", "PARENT": "0"},
    "7": {"NAME": "Корпуса Люмо", "ID": "21", "PARENT": "20"}
  },
  "ELEMENT": {
    "a": {"ID": "E1", "NAME": " Корпус белый ШВ/ШН-600 (премьер) ", "SECTION": "11", "PRICE": "4500.50", "QUANTITY": "3",
          "PICTURE": "", "DESCRIPTION": "", "COLOR": "белый"},
    "b": {"ID": "E2", "NAME": "Корпус серый шв-800х720", "SECTION": "12", "PRICE": 3000, "QUANTITY": "0"},
    "c": {"ID": "E3", "NAME": "Фасад Дунвик Илви ШВ/ШН 400/ШНУ (белый глянец)", "SECTION": "13", "PRICE": "2000,5",
          "QUANTITY": "5"},
    "d": {"ID": "E4", "NAME": "Фасад амбрель ШВ 600 (дуб светлый)", "SECTION": "13", "PRICE": "цена", "QUANTITY": "1"},
    "e": {"ID": "E5", "NAME": "Столешница 38", "SECTION": "14", "PRICE": "100", "QUANTITY": "1"},
    "f": {"ID": "E6", "NAME": "Корпус белый ШВ 600", "SECTION": "21", "PRICE": "1", "QUANTITY": "1"}
  }
})json";

// The catalog as the shop delivers it: a file, read whole.
HalvorkastenShopPrice ReadCatalogFile(const std::string& text) {
  // The process id keeps test processes that run at the same time from writing to one another's
  // file. Within a process the name repeats, which works because each call removes its file before
  // it returns.
  const fs::path path = fs::temp_directory_path() / ("trellhaven-shop-" + std::to_string(::getpid()) + ".json");
  {
    // The block ends the stream's life before the file is opened for reading, so the text is
    // flushed by then. Binary mode on both sides keeps line ends from being translated.
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  // The whole text is already in `read`. Removing the file before parsing means that a parse that
  // throws leaves no file behind.
  fs::remove(path);
  return HalvorkastenShopPrice::FromJsonText(read.str());
}

// Keeps the order in which the map is walked, so a comparison with a list of keys checks the
// depth-first order as well as the membership.
std::vector<std::string> Keys(const OrderedMap<std::string, HalvorkastenShopSection>& sections) {
  std::vector<std::string> keys;
  for (const auto& [key, s] : sections) keys.push_back(key);
  return keys;
}

// Each test gets its own world, router and log capture. The constructor's body runs after all
// members are initialized, so the world exists and the log is capturing when the router is
// created. The fixture holds the router as a plain pointer and never deletes it.
class TrellhavenShopTest : public ::testing::Test {
 protected:
  TrellhavenShopTest() {
    router = engine::SceneObject::Create("TrellhavenShop")->AddComponent<TrellhavenRouter2>();
  }
  // The list in force as one text. Tests compare it before and after a call to show that nothing
  // written to the text has changed. `name` is only there because ToJson takes it; no test looks
  // at it.
  std::string ListText() {
    std::string name;
    return router->ToJson(name);
  }

  engine::World world;
  TrellhavenRouter2* router = nullptr;
  testing_support::LogCapture log;
};

TEST_F(TrellhavenShopTest, TheCatalogGivesTheSectionsBelowASectionDepthFirst) {
  const HalvorkastenShopPrice catalog = ReadCatalogFile(kCatalog);
  // The section asked about is not part of its own result. "3" follows "2" because it is a child
  // of it, and a section without children, such as "3" itself, gives an empty map and no error.
  EXPECT_EQ(Keys(catalog.GetSections(*catalog.SECTIONS.Find("1"))), (std::vector<std::string>{"2", "3", "4", "5"}));
  EXPECT_TRUE(catalog.GetSections(*catalog.SECTIONS.Find("3")).empty());
  // Without an argument the selection is the first kitchen: the sections below "1", without "1"
  // itself, and the elements whose SECTION is one of their IDs. E2 is kept although it sits two
  // levels down, in section 12.
  const std::optional<HalvorkastenShopPrice> dunvik = catalog.GetTrellhaven();
  ASSERT_TRUE(dunvik.has_value());
  EXPECT_EQ(Keys(dunvik->SECTIONS), (std::vector<std::string>{"2", "3", "4", "5"}));
  std::vector<std::string> elements;
  for (const auto& [key, e] : dunvik->ELEMENT) elements.push_back(key);
  EXPECT_EQ(elements, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(dunvik->ELEMENT.Find("b")->PRICE, "3000");  // a number is read as its text
  // A collection that the catalog lacks gives an empty optional here; it becomes an error only
  // when that optional is handed to the import.
  EXPECT_FALSE(catalog.GetTrellhaven("таврён").has_value());
  // Written and read again, it is the same catalog.
  const HalvorkastenShopPrice again = HalvorkastenShopPrice::FromJsonText(catalog.ToJsonText());
  // Both sides are texts written by ToJsonText, so the check does not depend on the spacing of
  // kCatalog.
  EXPECT_EQ(again.ToJsonText(), catalog.ToJsonText());
}

TEST_F(TrellhavenShopTest, SectionsMetTwiceAndCatalogsThatDoNotReadAreErrors) {
  // Each section is the other's parent. From x the walk goes to y (PARENT 1), and from y back to x
  // (PARENT 2), so it would not end without a check for sections already met. Reading the text
  // succeeds, as does the empty array given for ELEMENT; the error comes only from the walk.
  const HalvorkastenShopPrice loop = HalvorkastenShopPrice::FromJsonText(R"({"SECTIONS": {
      "x": {"NAME": "Кухни модульные Дунвик", "ID": "1", "PARENT": "2"},
      "y": {"NAME": "Корпуса", "ID": "2", "PARENT": "1"}}, "ELEMENT": []})");
  EXPECT_THROW(loop.GetSections(*loop.SECTIONS.Find("x")), std::runtime_error);
  EXPECT_THROW(loop.GetTrellhaven(), std::runtime_error);
  // In turn: a text cut short, an array at the top, a number for the sections, an array where a
  // name belongs, and a number for an element. Each must be refused while reading, before a
  // catalog exists.
  for (const char* text : {"{", "[]", R"({"SECTIONS": 5})", R"({"ELEMENT": {"a": {"NAME": ["x"]}}})",
                           R"({"ELEMENT": {"a": 1}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(HalvorkastenShopPrice::FromJsonText(text), std::runtime_error);
  }
}

TEST_F(TrellhavenShopTest, TheImportReplacesTheListByTheCorpusAndFacadeRowsOfTheElements) {
  // Gives the old list a table row, a kind the import does not produce, so that its absence
  // afterwards shows that the list was replaced and not added to.
  ASSERT_TRUE(router->Read(R"({"tables": [{"name": "Стол", "color": "белый", "price": 2000}]})"));
  router->SetFromShopJson(ReadCatalogFile(kCatalog).GetTrellhaven());
  const TrellhavenParser2& p = router->parser;
  EXPECT_TRUE(p.tables.empty());  // everything else of the old list is gone
  // E1 names two codes that share the number 600 and gives two rows; E2 gives one, and the 720
  // after the "х" is left out of its name. E5 lies in the selected sections but is neither a
  // corpus nor a facade, so it gives no row.
  ASSERT_EQ(p.corpuses.size(), 3u);
  EXPECT_EQ(p.corpuses[0].name, "шв 600");
  EXPECT_EQ(p.corpuses[1].name, "шн 600");
  EXPECT_EQ(p.corpuses[0].color, "белый");
  EXPECT_TRUE(p.corpuses[0].premier && p.corpuses[1].premier);
  EXPECT_FLOAT_EQ(p.corpuses[0].price, 4500.5f);
  EXPECT_EQ(p.corpuses[0].tail.vendorCode, "E1");
  // The full name is the element's name trimmed and in lower case, with the bracketed part kept.
  // Corpus names are lower case as well, while facade codes are upper case.
  EXPECT_EQ(p.corpuses[0].tail.fullName, "корпус белый шв/шн-600 (премьер)");
  EXPECT_EQ(p.corpuses[0].tail.fullColor, "");
  EXPECT_FALSE(p.corpuses[0].tail.characteristicCode.has_value());
  // Out of stock: the rows are there, priced 0.
  EXPECT_EQ(p.corpuses[2].name, "шв 800");
  // E2 has no COLOR field, so this colour can only come from the element's name.
  EXPECT_EQ(p.corpuses[2].color, "серый");
  EXPECT_FLOAT_EQ(p.corpuses[2].price, 0);
  // E3 gives four rows: "ШВ/ШН 400" gives a row for each code, and the "ШНУ" after the next slash
  // gives one with 850 and one without a number. E4 gives the fifth, whose code is the two words
  // after "фасад".
  ASSERT_EQ(p.facades.size(), 5u);
  std::vector<std::string> codes;
  for (const TrellhavenFacade& f : p.facades) codes.push_back(*f.moduleName);
  EXPECT_EQ(codes, (std::vector<std::string>{"ШВ 400", "ШН 400", "ШНУ 850", "ШНУ", "АМБРЕЛЬ ШВ"}));
  EXPECT_EQ(p.facades[0].facadeName, "илви");
  EXPECT_EQ(p.facades[0].color, "белый глянец");
  EXPECT_FLOAT_EQ(p.facades[0].price, 2000.5f);  // a comma is read as the point
  EXPECT_EQ(p.facades[4].facadeName, "амбрель");
  // The bracketed text is "дуб светлый"; the colour is stored with its words in the other order,
  // so a look-up has to use the stored form.
  EXPECT_EQ(p.facades[4].color, "светлый дуб");
  // A price that does not read is 0, and logged with the element.
  EXPECT_FLOAT_EQ(p.facades[4].price, 0);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "error prise E4"));
  // The rows are found by the router's look-ups.
  EXPECT_NE(p.FindCorpus("ШН 600", "Белый", true), nullptr);
  // The rows hold "ШНУ 850" and "шн 600", while the look-ups ask for "шну 850" and "ШН 600":
  // letter case must not matter to either of them.
  EXPECT_NE(p.FindFacadeByRequiredParams("шну 850", std::string("илви"), "белый глянец", false), nullptr);
  EXPECT_FALSE(router->GetAllModulesPrice().empty());
}

TEST_F(TrellhavenShopTest, AnImportThatFailsAtAnElementKeepsTheOldListAndNamesTheElement) {
  // A successful import comes first, so that there is a filled list to keep; with an empty one the
  // comparisons below would prove little.
  router->SetFromShopJson(ReadCatalogFile(kCatalog).GetTrellhaven());
  const std::string before = ListText();
  struct Case {
    const char* element;
    const char* section;
  } cases[] = {
      {"Корпус белый", "11"},               // a corpus without its code
      {"Фасад Илви ШВ 600 белый", "13"},    // a facade without its colour in brackets
      {"Фасад (белый)", "13"},              // a facade without its code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    HalvorkastenShopPrice catalog = *ReadCatalogFile(kCatalog).GetTrellhaven();
    // The new key comes after the valid elements, so the import has already handled those when it
    // reaches the bad one. The unchanged list therefore also shows that no half-finished import
    // becomes visible.
    HalvorkastenShopElement& bad = catalog.ELEMENT["z"];
    bad.ID = "E9";
    bad.NAME = c.element;
    bad.SECTION = c.section;
    bad.PRICE = "10";
    bad.QUANTITY = "1";
    // A try block instead of EXPECT_THROW, because the message is checked too: it must contain the
    // element's ID. ADD_FAILURE reports an import that wrongly succeeds.
    try {
      router->SetFromShopJson(catalog);
      ADD_FAILURE() << "imported";
    } catch (const router_kit::PriceRuleError& e) {
      EXPECT_NE(std::string(e.what()).find("E9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ListText(), before);
  }
  // A catalog without the collection's kitchens changes nothing either.
  EXPECT_THROW(router->SetFromShopJson(ReadCatalogFile(kCatalog).GetTrellhaven("таврён")), router_kit::PriceRuleError);
  EXPECT_EQ(ListText(), before);
}

TEST_F(TrellhavenShopTest, TheImportNamesEachElementAsTheNamingFunctionsDo) {
  const char* facades[] = {
      "Фасад Дунвик Илви ШВ/ШН 300 (белый)",
      "Фасад лдсп 2-створчатый верх ШВ-800 (белый)",
      "Фасад (верх) мдф ШВ/ШН/ШНМ 600 (серый)",
      "Фасад верх (h=577) шв 600 (премьер) (дуб)",
      "Фасад ВЕРХНИЙ шв 600 (дуб)",
      "Фасад Люмо line stoun ШВТ/ШНТ 360 (белый)",
      "фасад амбрель шв 600х716 (дуб светлый)",
      "Фасад марск 'шв 600' (орех темный)",
      "Фасад пелсин ШВ/ВЕР*Х 600 (кофе)",
      "Фасад  декор  h920 шн 600 ( графит )",
      "Фасад Илви ШВ 600 (Weiß)",  // not lower case as the shop's text is lowered: named the slow way
  };
  const char* corpuses[] = {
      "Корпус белый ШВ/ШН-600 (премьер)",
      "Корпус 'Дунвик' серый шв-800х720",
      "Корпус  белый  ШВ/ШН/ШНМ-400*2",
      "Корпус Weiß ШВ 600",
  };
  HalvorkastenShopPrice catalog = *ReadCatalogFile(kCatalog).GetTrellhaven();
  // Only the elements are cleared. The sections stay, since the new elements refer to their IDs 13
  // and 11.
  catalog.ELEMENT = {};
  int n = 0;
  const auto put = [&](const char* name, const char* section) {
    // The key is built before the next line increments `n`, so key and ID carry the same number:
    // "n0" goes with "N0".
    HalvorkastenShopElement& e = catalog.ELEMENT["n" + std::to_string(n)];
    e.ID = "N" + std::to_string(n++);
    e.NAME = name;
    e.SECTION = section;
    e.PRICE = "10";
    e.QUANTITY = "1";
  };
  for (const char* name : facades) put(name, "13");
  for (const char* name : corpuses) put(name, "11");
  router->SetFromShopJson(catalog);
  const TrellhavenParser2& p = router->parser;
  std::vector<std::string> imported, named;
  // Joins the fields that a name decides; price and vendor code are left out because the naming
  // functions do not give them. "-" stands for an unset text and so differs from an empty one. The
  // four digits are type, valves, premier and upper: "0201" is type 0, two valves, not premier,
  // upper.
  const auto facadeText = [](const TrellhavenFacade& f) {
    return f.moduleName.value_or("-") + "|" + f.facadeName.value_or("-") + "|" + f.color.value_or("-") + "|" +
           std::to_string(static_cast<int>(f.type)) + std::to_string(f.valvesNumber) + std::to_string(f.premier) +
           std::to_string(f.isUpper) + "|" + f.tail.fullName.value_or("-");
  };
  const auto corpusText = [](const TrellhavenCorpus2& c) {
    return c.name.value_or("-") + "|" + c.color.value_or("-") + "|" + std::to_string(c.premier) + "|" +
           c.tail.fullName.value_or("-");
  };
  for (const TrellhavenFacade& f : p.facades) imported.push_back(facadeText(f));
  for (const TrellhavenCorpus2& c : p.corpuses) imported.push_back(corpusText(c));
  for (const char* name : facades) {
    const std::string d = router_kit::Norm(name);
    const OptText facade = router->GetPreparedFacade(d);
    // The naming function fills the code and the flags, one row for each code. Facade, colour and
    // full name belong to the whole element, so they are worked out from the same normalized name
    // and set on each row. The facade comes first because the colour depends on it.
    for (TrellhavenFacade& f : router->GetPreparedFacadesWithNames(d)) {
      f.facadeName = facade;
      f.color = router->GetPreparedColor(d, facade);
      f.tail.fullName = d;
      named.push_back(facadeText(f));
    }
  }
  for (const char* name : corpuses)
    for (TrellhavenCorpus2& c : router->GetPreparedCorpusesWithNames(router_kit::Norm(name))) {
      c.tail.fullName = router_kit::Norm(name);
      named.push_back(corpusText(c));
    }
  // The comparison is by position, with the facades before the corpuses on both sides. A missing
  // row, an extra row or a changed order fails it, not just a wrong field.
  EXPECT_EQ(imported, named);
  // An upper facade: its flags from the whole name, its code from the name without "верх".
  EXPECT_NE(std::find(imported.begin(), imported.end(), "ШВ 800|-|белый|0201|фасад лдсп 2-створчатый верх шв-800 (белый)"),
            imported.end());
}

// Each import writes its rows over those of the list before the one in force: whatever those
// rows held (a list read from its text with every field set, more or fewer rows, rows an import
// that failed left), the list an import gives is the one a fresh router's import of the same
// catalog gives.
TEST_F(TrellhavenShopTest, AnImportOverEarlierRowsGivesTheListOfAFreshImport) {
  struct Element {
    const char* id;  // none: the element has no ID
    const char* name;
    const char* section;
    const char* price;
    const char* quantity;  // none: the element has no quantity
  };
  const auto catalogOf = [](std::initializer_list<Element> elements) {
    HalvorkastenShopPrice catalog = *ReadCatalogFile(kCatalog).GetTrellhaven();
    catalog.ELEMENT = {};
    int n = 0;
    for (const Element& e : elements) {
      HalvorkastenShopElement& element = catalog.ELEMENT["k" + std::to_string(n++)];
      // A null id leaves the field as a new element has it, which is not the same as setting an
      // empty text. The quantity below is handled the same way.
      if (e.id) element.ID = e.id;
      element.NAME = e.name;
      element.SECTION = e.section;
      element.PRICE = e.price;
      if (e.quantity) element.QUANTITY = e.quantity;
    }
    return catalog;
  };
  const HalvorkastenShopPrice longNames = catalogOf({
      {"A1", "Фасад Дунвик Илви ШВ/ШН/ШНМ 600 (белый глянец премиум)", "13", "2100.5", "4"},
      {"A2", "Фасад лдсп 2-створчатый верх ШВ-800 (дуб светлый натуральный)", "13", "1800", "2"},
      {"A3", "Фасад мдф (премьер) Люмо line stoun ШВ/ШН 400/ШНУ (серый бетон)", "13", "3300", "1"},
      {"A4", "Корпус белый ШВ/ШН-600 (премьер)", "11", "4500.50", "3"},
      {"A5", "Корпус 'Дунвик' графитовый шв-800х720", "12", "3000", "7"},
      {"A6", "Фасад амбрель ШВ 600 (дуб светлый)", "13", "1500", "2"},
  });
  // Two elements giving one row each, far fewer than longNames gives. Rows left over from a longer
  // list must not show up after this import.
  const HalvorkastenShopPrice fewer = catalogOf({
      {"B1", "Фасад марск 'шв 600' (орех темный)", "13", "900", "1"},
      {"B2", "Корпус серый шв-400", "11", "1200", "0"},
  });
  // These elements lack what rows of other lists have: C1 names no collection, the third has no ID
  // and C5 no quantity. Fields that an earlier row had set must end up unset again.
  const HalvorkastenShopPrice changed = catalogOf({
      {"C1", "Фасад шв 600 (белый)", "13", "700", "1"},  // no collection
      {"C2", "Фасад Илви ШВ 600 (Weiß)", "13", "цена", "1"},
      {nullptr, "Фасад пелсин ШВ/ВЕР*Х 600 (кофе)", "13", "800", "1"},
      {"C4", "Корпус Weiß ШВ 600", "11", "100", "1"},
      {"C5", "Корпус  белый  ШВ/ШН/ШНМ-400*2", "12", "200", nullptr},
      {"C6", "Фасад Люмо ШВТ/ШНТ 360 (серый)", "13", "600", "1"},
      {"C7", "Корпус серый шв-400", "11", "1200", "1"},
  });
  // The elements of `changed` plus a corpus without a code at the end, so the import fails after
  // it has worked through all the others.
  HalvorkastenShopPrice failing = changed;
  HalvorkastenShopElement& bad = failing.ELEMENT["z"];
  bad.ID = "E9";
  bad.NAME = "Корпус белый";
  bad.SECTION = "11";
  bad.PRICE = "10";
  bad.QUANTITY = "1";

  // A list read from its text, with every field of its rows set: the rows the second import
  // writes over.
  ASSERT_TRUE(router->Read(R"({"facades": [{"moduleName": "ШВ 1", "color": "красный", "print": "принт",
      "facadeName": "старый", "price": 5, "premier": true, "valvesNumber": 2, "isUpper": true, "type": "MDF",
      "amount": 3, "vendorCode": "V1", "fullName": "старый фасад", "fullColor": "красный", "characteristicCode": "X",
      "unitName": "шт"}], "corpuses": [{"name": "шв 1", "color": "красный", "price": 5, "premier": true,
      "vendorCode": "V2", "fullName": "старый корпус", "fullColor": "красный", "characteristicCode": "Y",
      "unitName": "шт"}]})"));
  // The order decides which old rows each import writes over. Import 1 writes over the rows read
  // from text, 2 over those of import 0, 3 over those of 1. Import 4 fails while writing over the
  // rows of 2, and 5 then writes over what it left. Imports 6 and 7 write over the rows of 3 and
  // 5. Reordering the entries changes what is covered.
  const std::vector<const HalvorkastenShopPrice*> imports = {&longNames, &fewer,    &changed, &longNames,
                                                             &failing,   &changed, &fewer,   &longNames};
  for (std::size_t i = 0; i < imports.size(); ++i) {
    SCOPED_TRACE("import " + std::to_string(i));
    // The catalogs are told apart by address. The failing one skips the comparison below, since a
    // fresh router would throw on it as well.
    if (imports[i] == &failing) {
      const std::string before = ListText();
      EXPECT_THROW(router->SetFromShopJson(failing), router_kit::PriceRuleError);
      EXPECT_EQ(ListText(), before);
      continue;
    }
    router->SetFromShopJson(*imports[i]);
    // A new router for each import has no earlier rows, so its list is the reference for the
    // reused one.
    auto* fresh = engine::SceneObject::Create("TrellhavenFresh")->AddComponent<TrellhavenRouter2>();
    fresh->SetFromShopJson(*imports[i]);
    std::string name;
    EXPECT_EQ(ListText(), fresh->ToJson(name));
    EXPECT_EQ(router->GetAllModulesPrice(), fresh->GetAllModulesPrice());
  }
}

TEST_F(TrellhavenShopTest, AFacadeNameGivesOneRowPerModuleCodeItNames) {
  // A number serves the codes joined by slashes before it, so "ШВ/ШН 500" gives two codes with
  // 500. A slash after a number can belong to the code, as in "ШВБ 200/3". A hyphen becomes a
  // space, and the words for material, valves and position are dropped from the code.
  struct Case {
    const char* name;
    std::vector<std::string> codes;
  } cases[] = {
      {"фасад ШВТ/ШНТ 360 (белый)", {"ШВТ 360", "ШНТ 360"}},
      {"фасад ШВТ/ШНТ 400 (белый)", {"ШВТ 400", "ШНТ 400"}},
      {"фасад ШВ/ШН/ШНМ 600 (белый)", {"ШВ 600", "ШН 600", "ШНМ 600"}},
      {"фасад ШВ/ШН 500 (белый)", {"ШВ 500", "ШН 500"}},
      {"фасад ШВ/ШН 400/ШНУ (белый)", {"ШВ 400", "ШН 400", "ШНУ 850", "ШНУ"}},
      {"фасад ШВ/ШВН 400/ШНУ (белый)", {"ШВ 400", "ШВН 400", "ШНУ 850", "ШНУ"}},
      {"фасад ШВБ 200/3 ШВБУ 200/4 (белый)", {"ШВБ 200/3", "ШВБУ 200/4"}},
      {"фасад лдсп 2-створчатый верх ШВ-800 (белый)", {"ШВ 800"}},
      {"фасад мдф (премьер) шн 600х716 (белый)", {"ШН 600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> codes;
    for (const TrellhavenFacade& f : router->GetPreparedFacadesWithNames(c.name)) codes.push_back(*f.moduleName);
    EXPECT_EQ(codes, c.codes);
  }
  // `at` makes an empty result an exception instead of undefined behaviour. The row is copied,
  // because the vector it comes from is a temporary.
  const auto upper = router->GetPreparedFacadesWithNames("фасад лдсп 2-створчатый верх ШВ-800 (белый)").at(0);
  EXPECT_EQ(upper.type, TrellhavenFacadeType::LDSP);
  EXPECT_EQ(upper.valvesNumber, 2);
  EXPECT_TRUE(upper.isUpper);
  EXPECT_FALSE(upper.premier);
  const auto premier = router->GetPreparedFacadesWithNames("фасад мдф (премьер) шн 600х716 (белый)").at(0);
  EXPECT_EQ(premier.type, TrellhavenFacadeType::MDF);
  EXPECT_TRUE(premier.premier);
  // A name without a word for the material gives NONE, not one of the materials.
  EXPECT_EQ(router->GetPreparedFacadesWithNames("фасад шв 600 (белый)").at(0).type, TrellhavenFacadeType::NONE);
}

// A facade's code is its text in upper case, letter by letter: Latin, Cyrillic (ё and the letters
// U+0450..U+045F with it), other letters as they are; a letter may sit across any byte of the
// text, and a text may be long.
TEST_F(TrellhavenShopTest, AFacadeCodeIsItsTextInUpperCase) {
  // A text longer than the code texts the shop writes.
  std::string longWord, longCode;
  // 130 letters of two bytes each in UTF-8 make 260 bytes, before the space and the number are
  // added.
  for (int i = 0; i < 130; ++i) longWord += "ж", longCode += "Ж";
  // Letters outside the ranges, such as "ѣ" and "é", stay as they are while their neighbours
  // change. The leading Latin "a" in one case moves the two-byte letters after it by one byte. In
  // "abcxyz-09 q/w" the hyphen becomes a space and what follows the second word is dropped.
  struct Case {
    std::string name;
    std::string code;
  } cases[] = {
      {"фасад абвгдеёжз ийклмноп (белый)", "АБВГДЕЁЖЗ ИЙКЛМНОП"},
      {"фасад рстуфцчшщъ ыьэюяѐђѓєѕ (белый)", "РСТУФЦЧШЩЪ ЫЬЭЮЯЀЂЃЄЅ"},
      {"фасад іїјљњћќѝўџ ѡѣ (белый)", "ІЇЈЉЊЋЌЍЎЏ ѡѣ"},
      {"фасад aабвгдеёжзийклмнопрст уфцчшщъыьэюя (белый)", "AАБВГДЕЁЖЗИЙКЛМНОПРСТ УФЦЧШЩЪЫЬЭЮЯ"},
      {"фасад abcxyz-09 q/w (белый)", "ABCXYZ 09"},
      {"фасад café über (белый)", "CAFé üBER"},
      {"фасад " + longWord + " 600 (белый)", longCode + " 600"},
      // Texts of 17 and 18 bytes, and texts whose last byte is a letter's second byte or a Latin
      // letter.
      {"фасад abcdefgh ijklmnop", "ABCDEFGH IJKLMNOP"},
      {"фасад abcdefgh ijklmnopq", "ABCDEFGH IJKLMNOPQ"},
      {"фасад абвгдежзия юяѐ", "АБВГДЕЖЗИЯ ЮЯЀ"},
      {"фасад абвгдежзий ёжий", "АБВГДЕЖЗИЙ ЁЖИЙ"},
      {"фасад абвгдежзий ёжр", "АБВГДЕЖЗИЙ ЁЖР"},
      {"фасад абвгдежзий abcz", "АБВГДЕЖЗИЙ ABCZ"},
      {"фасад абвгдежзий ёжѣ", "АБВГДЕЖЗИЙ ЁЖѣ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TrellhavenFacade> rows = router->GetPreparedFacadesWithNames(c.name);
    // The check comes before `rows[0]` is read. As an ASSERT it ends the test, so the cases after
    // a failing one do not run.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].moduleName, c.code);
  }
}

TEST_F(TrellhavenShopTest, TheFacadeCollectionAndColourOfAFacadeName) {
  const TrellhavenRouter2& r = *router;
  // When a name holds several known words, one of them decides: "металлик" wins over "илви", and
  // "марск" over "люмо". A name with none of them gives no value.
  EXPECT_EQ(r.GetPreparedFacade("фасад металлик илви (серый)"), "бренна металлик");
  EXPECT_EQ(r.GetPreparedFacade("Фасад Люмо line stoun (белый)"), "люмо line stoun");
  EXPECT_EQ(r.GetPreparedFacade("фасад люмо марск (белый)"), "марск");
  EXPECT_FALSE(r.GetPreparedFacade("фасад шв 600 (белый)").has_value());
  // The colour depends on the facade passed in, not on the brackets alone: the same "белый"
  // becomes "stoun line белый" here and "глянец белый" for "пелсин", while some pairs, such as
  // "марск" with "орех темный", map to another name altogether.
  EXPECT_EQ(r.GetPreparedColor("фасад люмо line stoun шв 600 (белый)", std::string("люмо line stoun")),
            "stoun line белый");
  EXPECT_EQ(r.GetPreparedColor("фасад марск шв 600 (орех темный)", std::string("марск")), "вендрик");
  EXPECT_EQ(r.GetPreparedColor("фасад пелсин шв 600 (кофе)", std::string("пелсин")), "глянец кофе с молоком");
  EXPECT_EQ(r.GetPreparedColor("фасад пелсин шв 600 (белый)", std::string("пелсин")), "глянец белый");
  // "(премьер)" is passed over as a colour, and the closing bracket may be missing. With no
  // bracket at all, as in the next check, there is no colour to give and the call throws.
  EXPECT_EQ(r.GetPreparedColor("фасад (премьер) шв 600 (белый", std::nullopt), "белый");
  EXPECT_THROW(r.GetPreparedColor("фасад шв 600", std::nullopt), router_kit::PriceRuleError);
  const auto corpuses = r.GetPreparedCorpusesWithNames("корпус белый шв/шн-600 (премьер)");
  ASSERT_EQ(corpuses.size(), 2u);
  EXPECT_EQ(corpuses[1].name, "шн 600");
  // The quoted collection and the "*2" are left out of the name. A corpus name without any code
  // throws, which is the error the import reports for such an element.
  EXPECT_EQ(r.GetPreparedCorpusesWithNames("корпус 'дунвик' белый шв-600*2").at(0).name, "шв 600");
  EXPECT_THROW(r.GetPreparedCorpusesWithNames("корпус белый"), router_kit::PriceRuleError);
}

}  // namespace
}  // namespace DuduverudIzeriv
