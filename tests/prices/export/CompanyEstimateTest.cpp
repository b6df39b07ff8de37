// The company estimate exporters: the JSON of the nomenclature lines (kinds by name), the base
// sheet layout (header, widths, cells, a line without amount), the alert without lines, the post
// to the Excel export against a real local server (the form field, the stored workbook and its
// toast, a later export replacing it, errors and empty answers keeping it), the save to the
// default path, the default catalog's text file; and the furniture metadata records and JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/export/MetadataManager.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {
namespace {

using nlohmann::json;

// Checks the estimate export from its lines to the document text, the form post and the stored
// workbook, then the plain text export and the furniture metadata. The layout tests build lines
// with this helper and call the converters directly, with no server. CompanyEstimateExportTest
// adds a local server: a test sends lines, steps the world and reads what the server's handler
// recorded under a mutex. The data path, default save path and extra certificate file are static
// settings, so they are put back afterwards. A line's price covers its whole amount: Line("Фасад",
// 4, 10) is four pieces for 10 together.
ExportModuleData Line(const std::string& name, int amount, float price, ExportModuleType type = ExportModuleType::Carcass) {
  ExportModuleData line;
  line.name = name;
  line.amount = amount;
  line.price = price;
  line.exportModuleType = type;
  line.vendorCode = "V-" + name;
  line.color = "Белый";
  line.furnitureId = "guid-" + name;
  return line;
}

// Looks for the field at the very start of the body and gives an empty string if the body starts
// otherwise; a field further along is not searched for. For "data=%5B%5D&x=1" the prefix is 5
// characters long and '&' is at 11, so 6 characters are cut out and decoded to "[]".
std::string FormValue(const std::string& body, const std::string& field) {
  const std::string prefix = field + "=";
  if (body.rfind(prefix, 0) != 0) return {};
  const std::size_t end = body.find('&');
  // Without '&' the npos goes to substr as the length, which takes the rest of the body. The final
  // true turns '+' into a space, as form encoding requires.
  return httplib::detail::decode_url(body.substr(prefix.size(), end == std::string::npos ? end : end - prefix.size()), true);
}

TEST(CompanyEstimateLayout, TheBaseSheetHasTheHeaderTheWidthsAndSixCellsPerLine) {
  engine::World world;
  ExcelExportCompanyEstimate& exporter = *engine::SceneObject::Create("Exporter")->AddComponent<ExcelExportCompanyEstimate>();
  const ExportLines lines = {{"a", Line("Шкаф", 1, 1500)}, {"b", Line("Фасад", 4, 10)}, {"c", Line("Цоколь", 0, 300)}};
  const json table = engine::JsonParse(exporter.ConvertPricesToTableJson(lines));
  // The header is row 0, so three lines make four rows and line i sits in row i + 1.
  ASSERT_EQ(table["rows"].size(), 4u);
  const std::vector<std::string> header = {"Код",   "Наименование товара", "Кол",        "Вес",
                                           "Итого вес", "Объем",          "Итого объем", "Цена",
                                           "Цена со скидкой", "Сумма со скидкой"};
  const json& head = table["rows"][0];
  EXPECT_EQ(head["rowNumber"], 0);
  ASSERT_EQ(head["exportModuleCells"].size(), 10u);
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(head["exportModuleCells"][c]["value"], header[c]);
    EXPECT_EQ(head["exportModuleCells"][c]["columnNumber"], c);
  }
  // Only the first two columns get a width of their own; the other eight are not listed.
  EXPECT_EQ(table["columnsSize"], json::parse(R"([{"number":0,"size":6000},{"number":1,"size":12000}])"));
  struct Case {
    int row;
    std::vector<std::string> values;
  };
  // The last three values are the unit price twice and then the line's price. Four pieces for 10
  // give 10 / 4 = 2.5, written with a decimal comma as "2,5", while the sum stays "10".
  const Case cases[] = {{1, {"V-Шкаф", "Шкаф", "1", "1500", "1500", "1500"}},
                        {2, {"V-Фасад", "Фасад", "4", "2,5", "2,5", "10"}},
                        // Without an amount the unit price is the line's price.
                        {3, {"V-Цоколь", "Цоколь", "0", "300", "300", "300"}}};
  // Cells carry their own column number, so a row may have gaps: columns 3 to 6, the weights and
  // volumes of the header, get no cell, and the fourth cell lands in column 7.
  const std::vector<int> columns = {0, 1, 2, 7, 8, 9};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const json& row = table["rows"][c.row];
    EXPECT_EQ(row["rowNumber"], c.row);
    ASSERT_EQ(row["exportModuleCells"].size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(row["exportModuleCells"][i]["columnNumber"], columns[i]);
      EXPECT_EQ(row["exportModuleCells"][i]["value"], c.values[i]);
    }
  }
}

TEST(CompanyEstimateLayout, TheDefaultDocumentIsTheLinesWithTheirKindsByName) {
  engine::World world;
  ExcelExportCompanyEstimate& exporter = *engine::SceneObject::Create("Exporter")->AddComponent<ExcelExportCompanyEstimate>();
  ExportLines lines = {{"1", Line("Столешница", 2, 40, ExportModuleType::Tabletop)}};
  lines[0].second.moduleSystem = "Грация";
  const json sent = engine::JsonParse(exporter.ConvertPricesToJson(lines));
  ASSERT_TRUE(sent.is_array());
  ASSERT_EQ(sent.size(), 1u);
  std::vector<std::string> keys;
  for (auto it = sent[0].begin(); it != sent[0].end(); ++it) keys.push_back(it.key());
  // The general writer keeps the members in declaration order (nlohmann sorts them in `json`,
  // so compare the text order instead).
  const std::string text = exporter.ConvertPricesToJson(lines);
  // Each search starts where the previous key was found, so a key written too early is not found
  // again and the assertion names it. The quotes around the key keep it from matching part of a
  // longer name.
  std::size_t at = 0;
  for (const char* key : {"name", "amount", "moduleSystem", "color", "price", "exportModuleType", "size", "moduleTag",
                          "vendorCode", "characteristicCode", "article", "furnitureId"}) {
    const std::size_t found = text.find(std::string("\"") + key + "\"", at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  // The loop proves that the twelve names are there, and this count that there is no thirteenth; a
  // new member has to be added to both.
  EXPECT_EQ(keys.size(), 12u);
  EXPECT_EQ(sent[0]["exportModuleType"], "Tabletop");
  EXPECT_EQ(sent[0]["moduleSystem"], "Грация");
  EXPECT_EQ(sent[0]["amount"], 2);
  // The general document sends the price of the whole line, 40 for two pieces, and not the unit
  // price of 20 that the base sheet would show.
  EXPECT_EQ(sent[0]["price"], 40.0);
  // No lines give an empty array and not null, so the receiver can read the document the same way.
  EXPECT_EQ(engine::JsonParse(exporter.ConvertPricesToJson({})), json::array());
}

TEST(CompanyEstimateLayout, ARoutersMapIsSentInTheOrderItsLinesWereRecorded) {
  // The keys go in as b, c, a, which is neither key order nor name order, so a map that sorts its
  // entries would fail here.
  ExportModulesMap map = {{"b", Line("Б", 1, 2)}, {"c", Line("В", 1, 3)}, {"a", Line("А", 1, 1)}};
  map["b"].amount += 1;  // a line recorded again keeps its place
  const ExportLines lines = OrderedExportLines(map);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].second.name, "Б");
  EXPECT_EQ(lines[0].second.amount, 2);
  EXPECT_EQ(lines[1].second.name, "В");
  EXPECT_EQ(lines[2].second.name, "А");
}

// Each test gets its own data folder, local server and exporter. The handler shares posts, status
// and answer with the test body, so both sides reach them under the mutex, through the helpers
// below.
class CompanyEstimateExportTest : public net_testing::NetFixture {
 protected:
  CompanyEstimateExportTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    engine::Paths::SetPersistentDataPath(data.Path());
    // The pattern accepts every path, so a post to a wrong address is still recorded and shows up
    // in the path comparison instead of as a missing post.
    server.Routes().Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      posts.push_back({req.path, req.body});
      res.status = status;
      res.set_content(answer, "application/octet-stream");
    });
    server.Start(3);
    // The server runs in TLS mode with its own certificate, which the client has to be told to
    // accept before the first request.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    MakeController(config);
    engine::SceneObject::Create("SmallLoader")->AddComponent<SmallLoader>();
    exporter = engine::SceneObject::Create("Exporter")->AddComponent<ExcelExportCompanyEstimate>();
    world.Step(1.0f / 60.0f);
  }
  ~CompanyEstimateExportTest() override {
    // The server is stopped first because its handler uses the mutex, posts, status and answer.
    // They are declared after the server, so they are destroyed before it.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetPersistentDataPath({});
    // This static path outlives the fixture; left set, it would carry one test's folder into the
    // next.
    ExcelExportCompanyEstimate::defaultSavePath.clear();
    // An alert or toast left by one test would otherwise be counted by the next. The manager may
    // not exist, in which case there is nothing to hide.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) {
      dialogs->HideAll();
      dialogs->ClearToasts();
    }
  }
  std::size_t PostCount() {
    std::lock_guard<std::mutex> lock(mutex);
    return posts.size();
  }
  // Returns a copy, so the caller can read it without the lock. At least one post must have
  // arrived, since back() on an empty vector is undefined.
  std::pair<std::string, std::string> LastPost() {
    std::lock_guard<std::mutex> lock(mutex);
    return posts.back();
  }
  // Sets what later posts are answered with. Both values change under one lock, so a response
  // cannot pair the old status with the new body.
  void Answer(int s, std::string body) {
    std::lock_guard<std::mutex> lock(mutex);
    status = s;
    answer = std::move(body);
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const auto& t : dialogs->Toasts()) texts.push_back(t.text);
    return texts;
  }
  bool Toasted(const std::string& text) const {
    const std::vector<std::string> all = Toasts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  // Sends the lines and steps until the server saw the post and the answer was handled.
  bool Export(const ExportLines& lines, std::size_t posts, const std::function<bool()>& settled) {
    // The posts argument is the total since the fixture started, not the number for this call, and
    // it hides the member of the same name.
    exporter->WriteDataToExcel(lines);
    // Both conditions are needed. The handler counts a post before its answer goes out, so the
    // count alone can be reached too early, and settled alone may already hold from an earlier
    // export.
    return StepUntil([&] { return PostCount() >= posts && settled(); });
  }
  std::filesystem::path Stored() const { return data.Path() / "Estimate" / "Выгрузка сметы.xlsx"; }

  testing_support::TempDir data;
  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> posts;
  int status = 200;
  std::string answer = "PK workbook 1";
  ExcelExportCompanyEstimate* exporter = nullptr;
};

TEST_F(CompanyEstimateExportTest, NoLinesShowTheAlertAndSendNothing) {
  exporter->WriteDataToExcel(ExportLines{});
  // The steps give the alert time to open and a wrongly started post time to go out; a count of 0
  // read at once would prove little.
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  ASSERT_NE(dialogs, nullptr);
  ASSERT_EQ(dialogs->OpenDialogs().size(), 1u);
  const engine::ui::DialogAlert* alert = dialogs->OpenDialogs().front();
  EXPECT_EQ(alert->GetTitle(), "Цены не найдены");
  EXPECT_EQ(alert->GetBody(), "Сначала необходимо загрузить цены в программу.");
  EXPECT_EQ(PostCount(), 0u);
}

TEST_F(CompanyEstimateExportTest, TheLinesArePostedAndTheWorkbookStoredAndALaterExportReplacesIt) {
  const ExportLines lines = {{"a", Line("Шкаф", 1, 1500)}};
  ASSERT_TRUE(Export(lines, 1, [&] { return std::filesystem::exists(Stored()); }));
  const auto [path, body] = LastPost();
  EXPECT_EQ(path, "/api/v2/export/shop/xlsx");
  // An '&' inside the value would arrive percent-encoded, so a bare one could only separate a
  // second field.
  EXPECT_EQ(body.find('&'), std::string::npos) << "one form field only";
  const json sent = engine::JsonParse(FormValue(body, "data"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["name"], "Шкаф");
  EXPECT_EQ(*engine::ReadFile(Stored()), "PK workbook 1");
  // Compared as paths rather than text, so a different separator style does not matter; the toast
  // must contain the exporter's own spelling.
  EXPECT_EQ(std::filesystem::path(exporter->LastSavedPath()), Stored());
  EXPECT_TRUE(Toasted("Файл " + exporter->LastSavedPath() + " сохранен"));

  Answer(200, "PK workbook 2");
  // The file already exists from the first export, so waiting for its existence would end too
  // soon; the wait is for the new content.
  ASSERT_TRUE(Export(lines, 2, [&] { return *engine::ReadFile(Stored()) == "PK workbook 2"; }));
  std::size_t files = 0;
  // Adds 1 for each regular file. A total of 1 shows that the second export overwrote the first
  // rather than saving beside it.
  for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "Estimate")) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);
}

TEST_F(CompanyEstimateExportTest, AnErrorOrAnEmptyAnswerKeepsTheStoredWorkbook) {
  const ExportLines lines = {{"a", Line("Шкаф", 1, 1500)}};
  ASSERT_TRUE(Export(lines, 1, [&] { return std::filesystem::exists(Stored()); }));
  struct Case {
    int status;
    const char* body;
  };
  std::size_t sent = 1;
  // The three cases are an error status with a body, an error status without one, and a success
  // status without one. The first shows that an error page is not stored as a workbook, the last
  // that status 200 alone is not enough.
  for (const Case& c : {Case{500, "<html>error</html>"}, Case{404, ""}, Case{200, ""}}) {
    SCOPED_TRACE(c.status);
    // Each case raises the same toast, so the one from the case before would satisfy the wait
    // before the new answer was handled.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->ClearToasts();
    Answer(c.status, c.body);
    ASSERT_TRUE(Export(lines, ++sent, [&] { return Toasted("Ошибка выгрузки сметы"); }));
    EXPECT_EQ(*engine::ReadFile(Stored()), "PK workbook 1");
  }
  EXPECT_TRUE(log.Has(engine::LogType::Error, "/api/v2/export/shop/xlsx"));
}

TEST_F(CompanyEstimateExportTest, AnUnreachableServerIsAnErrorToo) {
  // With the server stopped no post can be counted, so the test waits for the toast alone. The
  // destructor stops the server a second time.
  server.Stop();
  exporter->WriteDataToExcel(ExportLines{{"a", Line("Шкаф", 1, 1)}});
  ASSERT_TRUE(StepUntil([&] { return Toasted("Ошибка выгрузки сметы"); }));
  EXPECT_FALSE(std::filesystem::exists(Stored()));
}

TEST_F(CompanyEstimateExportTest, TheDefaultPathIsWrittenOnlyWhenSet) {
  const std::vector<std::uint8_t> bytes = {'x', 'l', 's'};
  // The path is still empty here, and the save reports false instead of choosing a place itself.
  EXPECT_FALSE(exporter->SaveToDefaultPath(bytes));
  ExcelExportCompanyEstimate::defaultSavePath = (data.Path() / "book.xlsx").string();
  EXPECT_TRUE(exporter->SaveToDefaultPath(bytes));
  EXPECT_EQ(*engine::ReadFile(data.Path() / "book.xlsx"), "xls");
  // A folder in the way: the write fails and says so.
  std::filesystem::create_directories(data.Path() / "taken");
  ExcelExportCompanyEstimate::defaultSavePath = (data.Path() / "taken").string();
  EXPECT_FALSE(exporter->SaveToDefaultPath(bytes));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "SaveToDefaultPath"));
}

TEST(QuenvaleEstimateExportTest, OneLinePerEstimateLineAndAnEmptyFileWithoutFurniture) {
  std::vector<FurnitureExportData> lines(2);
  lines[0].fullName = "Гостиная:Диваны:Диван";
  lines[0].price = 1500;
  lines[1].fullName = "Кухня:Столы:Стол";
  lines[1].price = 99.5f;
  // Each line is the full name, a colon and the price, closed by a line break. The name contains
  // colons too, so the price is what follows the last one; 99.5 is written with a decimal comma.
  EXPECT_EQ(QuenvaleEstimateExport::EstimateText(lines), "Гостиная:Диваны:Диван:1500\nКухня:Столы:Стол:99,5\n");

  testing_support::TempDir data;
  engine::Paths::SetPersistentDataPath(data.Path());
  {
    engine::World world;
    testing_support::LogCapture log;
    auto* exporter = engine::SceneObject::Create("Export")->AddComponent<QuenvaleEstimateExport>();
    exporter->Export();
    const auto text = engine::ReadFile(data.Path() / "Json" / "EstmateExport.json");
    // Separates an empty file, which is expected without furniture, from a file that was not
    // written.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "");
  }
  engine::Paths::SetPersistentDataPath({});
}

TEST(FurnitureMetaDataTest, SetMetaFillsTheCatalogSideAndAZeroPriceTakesTheCatalogPrice) {
  Furniture item(12);
  item.name = "Шкаф";
  item.description = "Двухдверный";
  item.bd_id = 77;
  item.price = 900;
  item.catalogName = "Спальня";
  item.subCatalogName = "Шкафы";
  FurnitureMetaData record;
  // A price of 0 means "not given", so the record takes the item's 900; the second call below
  // passes 1250 and that wins over the catalog.
  record.SetMeta(item, 0, "Комната");
  EXPECT_EQ(record.meta.title, "Шкаф");
  EXPECT_EQ(record.meta.shortDesction, "Двухдверный");
  EXPECT_EQ(record.meta.id, 12);
  // The numeric bd_id is kept as text in the record.
  EXPECT_EQ(record.meta.db_id, "77");
  EXPECT_EQ(record.meta.UID, item.GetFullId());
  EXPECT_EQ(record.meta.iconUrl, item.GetIconPath());
  EXPECT_EQ(record.meta.parentName, "Комната");
  EXPECT_EQ(record.meta.catalogName, "Спальня");
  EXPECT_EQ(record.meta.subcatalogName, "Шкафы");
  EXPECT_EQ(record.meta.price, 900.0f);
  EXPECT_EQ(record.meta.discount, 0.0f);
  EXPECT_EQ(record.meta.currency, item.Currency());
  record.SetMeta(item, 1250, "");
  EXPECT_EQ(record.meta.price, 1250.0f);
}

TEST(FurnitureMetaDataTest, TheJsonHasTheMembersInOrderNullsForAbsentPartsAndVectorsAsObjects) {
  EXPECT_EQ(MetadataManager::ToJson({}), "[]");
  FurnitureMetaData record;
  record.meta.title = "Шкаф";
  record.globalPosition = {1, 2, 3};
  record.relativePosition = {0.5f, 0, -1};
  const std::string text = MetadataManager::ToJson({record});
  const json parsed = engine::JsonParse(text);
  ASSERT_EQ(parsed.size(), 1u);
  // Absent parts keep their key with a null value, so a reader finds the same members in every
  // record.
  EXPECT_TRUE(parsed[0]["estimateData"].is_null());
  EXPECT_TRUE(parsed[0]["meta"]["imagesUrl"].is_null());
  EXPECT_TRUE(parsed[0]["meta"]["links"].is_null());
  EXPECT_EQ(parsed[0]["meta"]["title"], "Шкаф");
  EXPECT_EQ(parsed[0]["globalPosition"], json::parse(R"({"x":1.0,"y":2.0,"z":3.0})"));
  EXPECT_EQ(parsed[0]["relativePosition"]["z"], -1.0);
  // The order is checked in the raw text because the parsed object sorts its keys.
  std::size_t at = 0;
  for (const char* key : {"\"meta\"", "\"estimateData\"", "\"materialPresets\"", "\"aditionalParts\"",
                          "\"globalPosition\"", "\"relativePosition\"", "\"globalAnchorPosition\""}) {
    const std::size_t found = text.find(key, at);
    ASSERT_NE(found, std::string::npos) << key;
    at = found;
  }
  FurnitureExportData line;
  line.fullName = "Шкаф";
  line.totalPrice = 10;
  // Once the estimate line is set, the same key holds an object with its members instead of null.
  record.estimateData = line;
  EXPECT_EQ(engine::JsonParse(MetadataManager::ToJson({record}))[0]["estimateData"]["fullName"], "Шкаф");
}

TEST(FurnitureMetaDataTest, WithoutAnEditorTheSceneGivesNoRecordsAndAnEmptyArray) {
  engine::World world;
  auto* manager = engine::SceneObject::Create("Meta")->AddComponent<MetadataManager>();
  // The starting text differs from the expected one, so the test shows that GenerateMeta
  // overwrites it even when there are no records.
  std::string text = "unchanged";
  EXPECT_TRUE(manager->GenerateMeta(text).empty());
  EXPECT_EQ(text, "[]");
}

}  // namespace
}  // namespace DuduverudIzeriv
