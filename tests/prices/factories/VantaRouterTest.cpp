// The Vanta router: its price text (the bare list, text that does not read, null, a newer list
// replacing the rows, the round trip of ToJson), the flat list, the colour aliases as the alias
// file gives them, the module rules, the worktop, lid, handle-profile and additional-part rules,
// the lid as its own estimate row, the guard of a pricing and the not-found report.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/vanta/VantaRouter.h"
#include "prices/model/JsonPriceData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::ordered_json;

// The description gets its own prefix so that a test can tell whether a line's colour came from
// fullDescription or from a name.
ordered_json VantaRow(const std::string& fullName, float price, const std::string& article = "") {
  return ordered_json{{"name", fullName}, {"fullName", fullName}, {"fullDescription", "декор " + fullName},
                      {"price", price},   {"secondCode", article}, {"corpusColor", ""},
                      {"facadeColor", ""}, {"ms", ""}};
}

// The size is a text, not a number, so a row can carry it with a blank inside, as "6 00" below.
ordered_json VantaWorktop(const std::string& name, int width, const std::string& size, const std::string& type,
                     const std::string& color, float price) {
  return ordered_json{{"name", name}, {"fullName", "Столешница " + color}, {"fullDescription", color},
                      {"price", price}, {"secondCode", "СТ-" + std::to_string(width)}, {"width", width},
                      {"size", size}, {"type", type}, {"color", color}};
}

// A list with the rows the tests below price.
ordered_json VantaPriceList() {
  // The keys are in lower case, mostly collection, body, carcass colour and front colour in that
  // order. Tests count on these rows and on the gaps between them: there are L profiles of 602 and
  // 604 but none of 601, and a lid of 600 but none of 602.
  ordered_json modules = ordered_json::object();
  modules["милана шн-600 серый белый глянец"] = VantaRow("Шкаф ШН-600", 5000, "A-600");
  modules["милана шкаф параметрический 600 серый белый глянец"] = VantaRow("Шкаф 600", 6000);
  modules["милана шкаф параметрический 610 серый белый глянец"] = VantaRow("Шкаф 610", 6100);
  modules["стандарт пнд-400 серый"] = VantaRow("ПНД-400", 1400);
  modules["лдсп шн-600 серый белыйглянец"] = VantaRow("Шкаф ЛДСП", 3000);
  modules["модена шн-600 серый белый глянец/"] = VantaRow("Шкаф Модена", 7000);
  modules["цоколь торцевой н100 белый (шагрень)"] = VantaRow("Цоколь торцевой", 200);
  modules["стандарт фальшбок 720 орех"] = VantaRow("Фальшбок 720", 900);
  modules["пндм-600"] = VantaRow("ПНДМ-600", 650);
  modules["кухня милана крышка для модулей 38мм 600мм дуб сонома"] = VantaRow("Крышка 38 600", 1200, "L-38");
  modules["профиль l 602 алюминий"] = VantaRow("Профиль L 602", 300);
  modules["профиль l 604 алюминий"] = VantaRow("Профиль L 604", 310);
  modules["ручка"] = VantaRow("Ручка", 150);
  modules["ножка"] = VantaRow("Ножка", 40);
  return ordered_json{{"modules", modules},
                      {"tabletops", ordered_json::array({VantaWorktop("Столешница", 38, "6 00", "обычная", "бетон", 2500),
                                                         VantaWorktop("Столешница", 26, "600", "скос левый", "бетон", 2700)})},
                      {"colorAliases", ordered_json::array({{{"name", "белый"}, {"programmName", "white"}}})},
                      {"colors", nullptr}};
}

// The world is declared first, so it exists before the constructor body creates scene objects. The
// reports vector gathers what the not-found event delivers, while MissNames asks the router
// itself.
class VantaRouterTest : public ::testing::Test {
 protected:
  VantaRouterTest() {
    router = engine::SceneObject::Create("VantaДемо")->AddComponent<VantaRouter>();
    // This alias is set on the router directly and is separate from the colorAliases inside the
    // price list. It turns the catalog's "белыйглянец" into the list's "белый глянец".
    router->colorAliases = {{"белый глянец", "белыйглянец"}};
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  // An ASSERT in a helper leaves only the helper: after a failed load the calling test still runs
  // on.
  void Load(const ordered_json& list = VantaPriceList()) { ASSERT_TRUE(router->Read(list.dump())); }
  std::vector<std::string> LineNames() const {
    std::vector<std::string> names;
    for (const auto& [key, line] : router->exportModulesData) names.push_back(line.name);
    return names;
  }
  // Asks HasNotFoundModulePrice first, so a pricing without misses gives an empty list and the
  // report is not read.
  std::vector<std::string> MissNames() {
    std::vector<std::string> names;
    if (router->HasNotFoundModulePrice())
      for (const NotFoundItemPrice& item : router->NotFoundModulePrice().notFoundedElements) names.push_back(item.name);
    return names;
  }
  // A carcass module of the collection Милана in the aliased colour.
  static PartsDictionary Carcass(const std::string& body = "ШН-600", const std::string& system = "Кухня Милана") {
    // With the fixture's alias these defaults lead to "милана шн-600 серый белый глянец", priced
    // 5000: "Кухня" is dropped from the system, and the extension and underscore from the colour.
    return PartsDictionary{{"Корпус", body}, {"Модульная система", system}, {"Цвет", "Белый_глянец.png"},
                           {"Корпус цвет", "Серый.png"}};
  }

  engine::World world;
  VantaRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

/* THE PRICE TEXT */

TEST_F(VantaRouterTest, ReadsTheBareListAndWritesItBackUnchanged) {
  Load();
  std::string name;
  // ToJson also fills name with the name of the router's scene object.
  const std::string written = router->ToJson(name);
  EXPECT_EQ(name, "VantaДемо");
  const ordered_json json = engine::JsonParseOrdered(written);
  std::vector<std::string> members;
  for (const auto& [key, value] : json.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"modules", "tabletops", "colorAliases", "colors"}));
  EXPECT_EQ(json["modules"].begin().key(), "милана шн-600 серый белый глянец");
  // The blank in the size survives reading and writing; it is ignored only when a worktop is
  // looked up.
  EXPECT_EQ(json["tabletops"][0]["size"], "6 00");
  EXPECT_TRUE(json["colors"].is_null());
  VantaRouter* other = engine::SceneObject::Create("Другой")->AddComponent<VantaRouter>();
  ASSERT_TRUE(other->Read(written));
  // Writing what a second router read gives the same text, so nothing is lost or reordered on the
  // way.
  EXPECT_EQ(other->ToJson(name), written);
}

TEST_F(VantaRouterTest, AnUnreadableTextOrNullIsRefusedAndTheListStays) {
  Load();
  // Four kinds of failure: broken syntax, a plain null, an array where an object is needed, and a
  // price that is a text. The last is valid JSON and fails only when the row is converted.
  for (const char* text : {"{не json", "null", "[1, 2]", R"({"modules": {"к": {"price": "дорого"}}})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(router->Read(std::string(text)));
    ASSERT_TRUE(router->parser.has_value());
    EXPECT_NE(router->parser->GetModule("пндм-600"), nullptr);
  }
  // Read only returns false here; it is FillDictionary that logs an error for a text that does not
  // read.
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(VantaRouterTest, ANewerListReplacesTheModulesAndTheWorktopsAndKeepsTheAliasesItCarried) {
  Load();
  ordered_json newer = VantaPriceList();
  // The nested braces make a JSON object with one key, because the inner pair begins with a
  // string.
  newer["modules"] = {{"пндм-600", VantaRow("ПНДМ-600", 700)}};
  newer["tabletops"] = ordered_json::array({VantaWorktop("Столешница", 38, "600", "обычная", "бетон", 2600)});
  // An empty alias array does not wipe the alias already held, unlike the modules and worktops,
  // which are replaced as a whole.
  newer["colorAliases"] = ordered_json::array();
  JsonPriceData data;
  data.json = newer.dump();
  router->FillDictionary(data);
  router->FillDictionary(data);  // the same list twice doubles nothing
  EXPECT_EQ(router->parser->modules.size(), 1u);
  EXPECT_FLOAT_EQ(router->parser->GetModule("пндм-600")->price, 700);
  EXPECT_EQ(router->parser->GetModule("ручка"), nullptr);
  ASSERT_EQ(router->parser->tabletops.size(), 1u);
  EXPECT_FLOAT_EQ(router->parser->tabletops[0].price, 2600);
  EXPECT_EQ(router->parser->colorAliases.size(), 1u);

  // FillDictionary returns nothing to check here, so the failure shows in the log, and the one
  // module of the newer list must still be there.
  data.json = "{сломано";
  router->FillDictionary(data);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "does not read"));
  EXPECT_EQ(router->parser->modules.size(), 1u);
}

TEST_F(VantaRouterTest, TheFlatListNamesWorktopsByNameWidthSizeColourAndEdge) {
  Load();
  const auto& flat = router->GetAllModulesPrice();
  EXPECT_FLOAT_EQ(flat.at("пндм-600"), 650);
  // The ordinary edge "обычная" is left out of the name, but the blank before it stays, so the key
  // ends with a space. The size is copied as written, "6 00".
  EXPECT_FLOAT_EQ(flat.at("Столешница 38мм 6 00мм бетон "), 2500);
  EXPECT_FLOAT_EQ(flat.at("Столешница 26мм 600мм бетон скос левый"), 2700);
  // 14 modules and 2 worktops: no name collides with another.
  EXPECT_EQ(flat.size(), 16u);
  router->ClearPrices();
  EXPECT_TRUE(router->GetAllModulesPrice().empty());
}

TEST_F(VantaRouterTest, HasNoPriceCategoriesAndReadsNoWorkbook) {
  EXPECT_FALSE(router->GetAvailablePriceCategories().has_value());
  EXPECT_EQ(router->GetPriceCategory(), "");
  router->fullpath = "/нет/прайс.xlsx";
  // Read without a text refuses the workbook and logs its path as an ordinary message, not as an
  // error.
  EXPECT_FALSE(router->Read());
  EXPECT_TRUE(log.Has(engine::LogType::Log, "/нет/прайс.xlsx"));
  EXPECT_FLOAT_EQ(router->GetModulePrice("A-600"), 0);
}

/* THE COLOUR ALIASES */

TEST_F(VantaRouterTest, TheAliasFileIsReadWithAByteOrderMarkOrBlanksBeforeTheList) {
  const std::string list = R"([{"name": "белый глянец", "programmName": "white"}])";
  // The variants are the bare list, a byte order mark, blanks, and a stray letter, so text before
  // the opening bracket does not stop the reading.
  for (const std::string& text : {list, "\xEF\xBB\xBF" + list, "  \n" + list, "x" + list}) {
    // Cleared in each pass, so the single alias found afterwards must come from this text.
    router->colorAliases.clear();
    EXPECT_TRUE(router->ReadColorAliasesFromJson(text));
    ASSERT_EQ(router->colorAliases.size(), 1u);
    // Alias goes from programmName to name and gives a null pointer when nothing matches.
    EXPECT_EQ(*router->Alias("white"), "белый глянец");
  }
  // Letter case matters.
  EXPECT_EQ(router->Alias("White"), nullptr);
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(VantaRouterTest, AnAliasFileThatDoesNotReadIsLoggedAndTheAliasesStay) {
  // An empty text, blanks, an object instead of a list, an HTML error page as a server might send,
  // and a name that is a number.
  for (const char* text : {"", "   ", R"({"name": "a", "programmName": "b"})", "<html>502</html>", "[{\"name\": 1}]"}) {
    SCOPED_TRACE(text);
    // Without this, an error logged for an earlier text would satisfy the check for the next one.
    log.Clear();
    EXPECT_FALSE(router->ReadColorAliasesFromJson(text));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "colour aliases"));
    ASSERT_EQ(router->colorAliases.size(), 1u);
    EXPECT_EQ(router->colorAliases[0].programmName, "белыйглянец");
  }
}

TEST_F(VantaRouterTest, BeforeTheAliasesArriveTheCatalogsColourNameIsLookedUpAsItIs) {
  ordered_json list = VantaPriceList();
  // A second row under the unaliased spelling, with its own price, shows which key was used: 4000
  // for the catalog's name, 5000 for the aliased one.
  list["modules"]["милана шн-600 серый белыйглянец"] = VantaRow("Шкаф ШН-600 по имени каталога", 4000);
  Load(list);
  router->colorAliases.clear();
  EXPECT_FLOAT_EQ(router->GetModulePrice(Carcass()), 4000);
  ASSERT_TRUE(router->ReadColorAliasesFromJson(R"([{"name": "белый глянец", "programmName": "белыйглянец"}])"));
  // Otherwise the line of the first pricing would still be listed beside the new one.
  router->ClearExportModulesData();
  EXPECT_FLOAT_EQ(router->GetModulePrice(Carcass()), 5000);
  EXPECT_EQ(LineNames(), std::vector<std::string>{"Шкаф ШН-600"});
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

/* THE MODULE RULES */

struct ModuleCase {
  const char* what;
  PartsDictionary parts;
  float price;           // without markup
  const char* missKey;   // the key reported missing, or empty
};

TEST_F(VantaRouterTest, TheModuleRulesComposeTheKeysOfThePriceList) {
  Load();
  const auto carcass = [](const std::string& body, const std::string& system,
                          std::initializer_list<PartsDictionary::value_type> more = {}) {
    PartsDictionary parts = Carcass(body, system);
    // Assignment replaces a default of Carcass when the key is already there and adds it
    // otherwise.
    for (const auto& [k, v] : more) parts[k] = v;
    return parts;
  };
  // Parametric widths go up to the next full ten: 596 gives 600, 600 stays, 601,2 gives 610. The
  // economy line keeps "белыйглянец" since it skips the aliases. The end plinth drops its side
  // and, without a colour, falls to "белый (шагрень)". The stool's seat loses the bracketed part,
  // so "Дуб (светлый).png" becomes "дуб". The table on a support keeps the underscore of its
  // colour and is reported under the key that includes the system.
  const std::vector<ModuleCase> cases = {
      {"carcass in an aliased colour", carcass("ШН-600", "Кухня Милана"), 5000, ""},
      {"parametric width 596 -> 600", carcass("Шкаф параметрический", "Милана", {{"Размер", "596x560x720"}}), 6000, ""},
      {"parametric width 600 stays", carcass("Шкаф параметрический", "Милана", {{"Размер", "600x560x720"}}), 6000, ""},
      {"parametric width 601 -> 610", carcass("Шкаф параметрический", "Милана", {{"Размер", "601,2x560x720"}}), 6100, ""},
      {"пнд- outside r 5 takes the standard system", carcass("ПНД-400", "Кухня Милана"), 1400, ""},
      {"пнд- in r 5 keeps its system", carcass("ПНД-400", "R 5"), 0, "r 5 пнд-400 серый"},
      {"the economy line is лдсп without aliases", carcass("ШН-600", "Эконом"), 3000, ""},
      {"Модена without a second colour ends with /", carcass("ШН-600", "Модена"), 7000, ""},
      {"an end plinth without colour", PartsDictionary{{"Корпус", "Цоколь торцевой левый"}, {"Цвет", ""}}, 200, ""},
      {"a single-key item", PartsDictionary{{"Корпус", "ПНДМ-600"}}, 650, ""},
      {"a module without row", carcass("ШН-900", "Милана"), 0, "милана шн-900 серый белый глянец"},
      {"a table on a support tries the system too",
       PartsDictionary{{"Корпус", "Стол опора"}, {"Модульная система", "Милана"}, {"Цвет", "Белый_глянец.png"},
                       {"Столешница3", "Столешница|Бетон.png|600"}},
       0, "милана стол опора белый_глянец бетон"},
      {"a stool by its seat", PartsDictionary{{"Корпус", "Табурет"}, {"Столешница 38 мм", "Дуб (светлый).png"}}, 0,
       "табурет дуб"},
  };
  for (const ModuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Lines pile up over pricings, so they are cleared for the count below to concern this case
    // alone.
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
    const std::vector<std::string> misses = MissNames();
    // A case ends in exactly one of two ways: one miss and no line, or one line and no miss.
    if (*c.missKey) {
      EXPECT_EQ(misses, std::vector<std::string>{c.missKey});
      EXPECT_TRUE(router->exportModulesData.empty());
    } else {
      EXPECT_TRUE(misses.empty());
      EXPECT_EQ(router->exportModulesData.size(), 1u);
    }
  }
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(VantaRouterTest, AFalseSideTakesItsOwnDecorAndIsNotReportedByTheCarcassRule) {
  Load();
  PartsDictionary parts = Carcass("Фальшбок 720", "Кухня Милана");
  parts["Столешница3"] = "Столешница 38|Дуб.png|600";
  // The price comes from "стандарт фальшбок 720 орех": the side's own decor replaces both the
  // carcass grey and the oak of the worktop entry, and the collection gives way to the standard
  // system.
  parts["Фальшбок"] = "Орех.png";
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 900);
  EXPECT_EQ(LineNames(), std::vector<std::string>{"Фальшбок 720"});
  // The carcass rule found no row, but the false-side rule priced the piece: nothing is missing.
  EXPECT_TRUE(MissNames().empty());
  // The event stays silent too, so a miss of one rule must not be sent out before the later rules
  // have had their turn.
  EXPECT_TRUE(reports.empty());
}

TEST_F(VantaRouterTest, LinesCarryTheRowsTextsTheMarkupOnlyTheTotal) {
  Load();
  router->SetMarkup(10);
  // 5000 plus 10 percent.
  EXPECT_FLOAT_EQ(router->GetModulePrice(Carcass()), 5500);
  EXPECT_FLOAT_EQ(router->GetModulePrice(Carcass()), 5500);
  // The second identical pricing joins the first line: amount 2 and price 2 × 5000 = 10000, still
  // without markup.
  ASSERT_EQ(router->exportModulesData.size(), 1u);
  const ExportModuleData& line = router->exportModulesData.begin()->second;
  EXPECT_EQ(line.name, "Шкаф ШН-600");
  EXPECT_EQ(line.color, "декор Шкаф ШН-600");
  EXPECT_EQ(line.article, "A-600");
  EXPECT_EQ(line.moduleSystem, "милана");
  EXPECT_EQ(line.amount, 2);
  EXPECT_FLOAT_EQ(line.price, 10000);
  EXPECT_EQ(router->GetModuleData("", "").size(), 1u);
  // Empty arguments select the one line, while "ШН-600" selects none although the line's name
  // contains it.
  EXPECT_TRUE(router->GetModuleData("ШН-600", "").empty());
  // The single-key item records its line without colour.
  router->GetModulePrice(PartsDictionary{{"Корпус", "ПНДМ-600"}});
  // The row does have a description, "декор ПНДМ-600", but it is not taken over for this kind of
  // item. The line's key is the price key followed by empty fields and 0.
  EXPECT_EQ(router->exportModulesData.at("пндм-600:::0").color, "");
}

/* THE WORKTOP */

struct WorktopCase {
  // The text given to SCOPED_TRACE, so a failure names its case.
  const char* what;
  PartsDictionary parts;
  const char* missName;  // name + thickness + edge as looked up
  const char* size;
};

TEST_F(VantaRouterTest, TheWorktopIsLookedUpByNameThicknessSizeEdgeAndDecor) {
  ordered_json empty = VantaPriceList();
  // With no worktop rows each lookup must miss, and the report then shows the name, size and
  // colour that were searched for.
  empty["tabletops"] = ordered_json::array();
  Load(empty);
  const auto worktop = [](const std::string& body, const std::string& choice,
                          std::initializer_list<PartsDictionary::value_type> more = {}) {
    // The choice in "Столешница2" is made of name, decor and size, separated by bars.
    PartsDictionary parts{{"Корпус", body}, {"Столешница", "600"}, {"Столешница2", choice}};
    for (const auto& [k, v] : more) parts[k] = v;
    return parts;
  };
  // The thickness is read from the choice's name. The size comes from the choice's last part, not
  // from "Столешница": the corner worktop is looked up with 900 while that entry says 600. The bar
  // counter asks for 1000 although 800 was chosen. For the edge, СТ bodies get a bevel, on the
  // right without an orientation and on the left for "лев-прав"; an end piece oriented to the
  // right also gets the left bevel.
  const std::vector<WorktopCase> cases = {
      {"plain", worktop("Столешница 600", "Столешница 38мм|Бетон.png|600"), "столешница 38 обычная", "600"},
      {"16 wins over 38", worktop("Столешница 600", "Столешница 38/16|Бетон.png|600"), "столешница 16 обычная", "600"},
      {"СТ without orientation", worktop("Столешница СТ-600", "Ст 26|Бетон.png|600"), "столешница 26 скос правый", "600"},
      {"СТ with both sides", worktop("Столешница СТ-600", "Ст 26|Бетон.png|600", {{"Ориентация", "лев-прав"}}),
       "столешница 26 скос левый", "600"},
      {"an end cut to the right", worktop("Столешница торцевая", "Ст 26|Бетон.png|600", {{"Ориентация", "правая"}}),
       "столешница 26 скос левый", "600"},
      {"a bevel on both", worktop("Столешница скос", "Ст 26|Бетон.png|600"), "столешница 26 скос лев_прав", "600"},
      {"a bar counter", worktop("БС-1", "Ст 26|Бетон.png|800", {{"AdditionalParts_Столешницы", "Столешница|1"}}),
       "столешница барная 26 обычная", "1000"},
      {"a corner worktop", worktop("МУ-850 столешница", "Ст 26|Бетон.png|900"), "столешница угловая 26 обычная", "900"},
      {"a worktop of depth 450", worktop("Столешница (394)", "Ст 26|Бетон.png|600"), "столешница г.450 26 обычная", "600"},
  };
  for (const WorktopCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), 0);
    // ASSERT before reading the report, since the checks below index its first item.
    ASSERT_TRUE(router->HasNotFoundModulePrice());
    const auto& items = router->NotFoundModulePrice().notFoundedElements;
    // One item in each pass without any clearing between them: misses of one pricing do not carry
    // over to the next.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, c.missName);
    EXPECT_EQ(items[0].size, c.size);
    EXPECT_EQ(items[0].color, "бетон");
    EXPECT_EQ(items[0].exportModuleType, ExportModuleType::Tabletop);
  }
  // A false side carries no worktop; a declined worktop part neither.
  EXPECT_FLOAT_EQ(router->GetModulePrice(worktop("Фальшбок столешница", "Ст 26|Бетон.png|600")), 0);
  EXPECT_TRUE(MissNames().empty());
  // The same body as the bar counter above, which did look up a worktop; "Отсутствует" in the
  // parts entry alone switches the lookup off.
  EXPECT_FLOAT_EQ(router->GetModulePrice(worktop("БС-1", "Ст 26|Бетон.png|600",
                                                 {{"AdditionalParts_Столешницы", "Отсутствует"}})),
                  0);
  EXPECT_TRUE(MissNames().empty());
}

TEST_F(VantaRouterTest, AWorktopRowIsFoundWithItsSizeWrittenWithBlanks) {
  Load();
  const PartsDictionary parts{{"Корпус", "Столешница 600"}, {"Столешница", "600"},
                              {"Столешница2", "Столешница 38мм|Бетон.png|600"},
                              {"Столешница3", "Столешница 38мм|Бетон.png|600"}};
  // The piece asks for "600" and the row says "6 00", so the blanks are ignored in the comparison.
  // The same worktop stands in two entries but is priced once, at 2500 and not 5000.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 2500);
  EXPECT_EQ(LineNames(), std::vector<std::string>{"Столешница бетон"});
}

/* THE LID, THE HANDLE PROFILES, THE ADDITIONAL PARTS */

TEST_F(VantaRouterTest, TheLidAndTheHandleAddToTheModulePrice) {
  Load();
  PartsDictionary parts = Carcass();
  // This width separates the two rules: the lid cuts the fraction and the handle rounds, with
  // halves going to the even number. Both arrive at 602, which has a handle row but no lid row.
  parts["Размер"] = "602.5x560x720";
  parts["AdditionalParts_Крышка для модулей"] = "Крышка 38|1";
  parts["AdditionalParts_Профиль-ручка L-обр."] = "Профиль L|1";
  parts["Палитра_Ручка-профиль"] = "Алюминий.png";
  parts["Модульная система"] = "Кухня Милана";
  // The lid's size text is the width cut to 602, which has no row; 600 has.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 5000 + 300);
  // The miss keeps the letter case of the piece, although the list's keys are in lower case and
  // the lid of 600 is still found below.
  EXPECT_EQ(MissNames(), std::vector<std::string>{"Кухня Милана крышка для модулей 38мм 602мм дуб сонома"});
  // Now the rules part: the lid cuts to 600 and costs 1200, while the handle rounds to 601 and
  // finds nothing.
  parts["Размер"] = "600.9x560x720";
  router->ClearExportModulesData();
  // The lid of 600 (cut), the handle of 601 (rounded): no row for the handle.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 5000 + 1200);
  EXPECT_EQ(MissNames(), std::vector<std::string>{"Профиль L 601 алюминий"});
  // The handle rounds 603.5 to 604 and adds 310; the lid cuts to 603, has no row and adds nothing.
  parts["Размер"] = "603.5x560x720";  // a half goes to the even neighbour
  router->ClearExportModulesData();
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 5000 + 310);
}

TEST_F(VantaRouterTest, TheLidIsItsOwnEstimateRowWithThePriceListsPrice) {
  Load();
  PartsDictionary parts = Carcass();
  parts["Размер"] = "600x560x720";
  parts["AdditionalParts_Крышка для модулей"] = "Крышка 38|1";
  // With the markup the lid would cost 1800; the estimate row must still show 1200.
  router->SetMarkup(50);
  auto rows = router->GetAdditionalPartsForEstimate(parts);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].groupName, "Крышка для модулей Кухня Милана");
  EXPECT_EQ(rows[0].name, "38мм 600мм дуб сонома");
  EXPECT_EQ(rows[0].amount, 1);
  EXPECT_FLOAT_EQ(rows[0].fullPrice, 1200);
  // Listing the lid for the estimate records no export line, so it cannot count twice there.
  EXPECT_TRUE(router->exportModulesData.empty());
  // A palette "Отсутствует" keeps the default decor; a chosen one makes a lid without row: price 0.
  parts["Палитра_Крышка 38"] = "Отсутствует";
  EXPECT_FLOAT_EQ(router->GetAdditionalPartsForEstimate(parts)[0].fullPrice, 1200);
  // The palette entry is found by the lid's own name, "Крышка 38", after the prefix "Палитра_".
  parts["Палитра_Крышка 38"] = "Венге.png";
  rows = router->GetAdditionalPartsForEstimate(parts);
  // A lid without a price row is still listed, with price 0, whereas a declined one gives no row
  // at all.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "38мм 600мм венге");
  EXPECT_FLOAT_EQ(rows[0].fullPrice, 0);
  parts["AdditionalParts_Крышка для модулей"] = "Отсутствует";
  EXPECT_TRUE(router->GetAdditionalPartsForEstimate(parts).empty());
  // A size that is no number lists no lid (logged) instead of failing the estimate.
  parts["AdditionalParts_Крышка для модулей"] = "Крышка 38|1";
  parts["Размер"] = "широкий";
  EXPECT_TRUE(router->GetAdditionalPartsForEstimate(parts).empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "lid"));
}

TEST_F(VantaRouterTest, EveryPricedAdditionalPartIsAddedWithOrWithoutACarcass) {
  Load();
  router->SetMarkup(10);
  // The handle appears under two prefixes, but only the "estimater" entries count here. The value
  // is a name and an amount: 2 × 150 = 300 and 4 × 40 = 160. The declined shelf adds no line and
  // no miss, and the hinge has no row.
  const PartsDictionary loose{{"AdditionalParts_Ручки", "Ручка|2"},
                              {"AdditionalParts_estimater_Ручки", "Ручка|2"},
                              {"AdditionalParts_estimater_Ножки", "Ножка|4"},
                              {"AdditionalParts_estimater_Полки", "Отсутствует"},
                              {"AdditionalParts_estimater_Петли", "Петля|2"}};
  // The markup applies to the sum of the parts: 460 × 1.1 = 506.
  EXPECT_FLOAT_EQ(router->GetModulePrice(loose), (300 + 160) * 1.1f);
  EXPECT_EQ(LineNames(), (std::vector<std::string>{"Ручка", "Ножка"}));
  EXPECT_EQ(MissNames(), std::vector<std::string>{"петля"});
  PartsDictionary withCarcass = Carcass();
  withCarcass["AdditionalParts_estimater_Ручки"] = "Ручка|1";
  withCarcass["AdditionalParts_estimater_Ножки"] = "Ножка|4";
  router->ClearExportModulesData();
  // The carcass joins the same sum: 5310 × 1.1 = 5841.
  EXPECT_FLOAT_EQ(router->GetModulePrice(withCarcass), (5000 + 150 + 160) * 1.1f);
  // One line for the carcass and one for each of the two parts.
  EXPECT_EQ(router->exportModulesData.size(), 3u);
}

/* FAILURES AND THE REPORT */

TEST_F(VantaRouterTest, AValueOfTheWrongShapeFailsThePricingWithZero) {
  Load();
  PartsDictionary parametric = Carcass("Шкаф параметрический", "Милана");
  parametric["Размер"] = "шестьсот x 560";
  // This text has no bars, so there is no decor to take from it.
  PartsDictionary table{{"Корпус", "Стол опора"}, {"Столешница3", "Столешница без декора"}};
  PartsDictionary profile = Carcass();
  // Here the carcass itself can be priced; only the handle needs the width, and the size is empty.
  profile["AdditionalParts_Профиль-ручка П-обр."] = "Профиль П|1";
  profile["Размер"] = "";
  PartsDictionary amount{{"AdditionalParts_estimater_Ручки", "Ручка|две"}};
  router->SetMarkup(10);
  for (const PartsDictionary* parts : {&parametric, &table, &profile, &amount}) {
    log.Clear();
    // The whole pricing returns 0, even for the piece whose carcass had already been priced at
    // 5000.
    EXPECT_FLOAT_EQ(router->GetModulePrice(*parts), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[VantaДемо]"));
  }
  // The carcass priced before the handle failed keeps its line.
  EXPECT_EQ(LineNames(), std::vector<std::string>{"Шкаф ШН-600"});
  // A pricing that fails sends no not-found report; the log entry with the router's name is its
  // only trace.
  EXPECT_TRUE(reports.empty());
}

TEST_F(VantaRouterTest, MissesAreReportedWithThePiecesOwnAndAFailingHandlerIsLogged) {
  Load();
  EXPECT_FLOAT_EQ(router->GetModulePrice(Carcass("ШН-900", "Милана")), 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].notFoundedElements.size(), 1u);
  // A piece with only a colour matches no rule, which differs from a miss: the price is 0 but the
  // event does not fire, so the count stays at 1.
  EXPECT_FLOAT_EQ(router->GetModulePrice(PartsDictionary{{"Цвет", "белый"}}), 0);
  EXPECT_EQ(reports.size(), 1u);  // nothing priced, nothing reported
  // This handler joins the fixture's own, and its exception must not reach the caller of
  // GetModulePrice.
  router->notFoundedRouter().Add([](const NotFoundItmesPrice&) { throw std::runtime_error("обработчик упал"); });
  router->SetMarkup(10);
  PartsDictionary parts = Carcass();
  parts["AdditionalParts_estimater_Петли"] = "Петля|1";
  // The missing hinge adds nothing, so the carcass alone counts: 5000 × 1.1 = 5500, unaffected by
  // the throwing handler.
  EXPECT_FLOAT_EQ(router->GetModulePrice(parts), 5500);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "обработчик упал"));
}

TEST_F(VantaRouterTest, SettingsGiveTheCollectionWordsAndBadSettingsChangeNothing) {
  Load();
  router->ApplySettings(ordered_json{{"collectionWordA", "арника"}, {"lidDecor38", "венге"}});
  EXPECT_EQ(router->vocabulary.collectionWordA, "арника");
  EXPECT_EQ(router->vocabulary.lidDecor38, "венге");
  // The first entry is valid and the second has the wrong type. The settings must therefore be
  // read completely before any is taken over, or collectionWordB would already be "лдсп2" when the
  // exception leaves.
  EXPECT_THROW(router->ApplySettings(ordered_json{{"collectionWordB", "лдсп2"}, {"classicGroupWords", 5}}),
               std::exception);
  EXPECT_EQ(router->vocabulary.collectionWordB, "эконом");
}

}  // namespace
}  // namespace DuduverudIzeriv
