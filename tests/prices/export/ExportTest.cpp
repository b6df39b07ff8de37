// The estimate exports: the export settings record (defaults, what is stored, a stored text of
// another shape), the request builders and their JSON (nulls, order of keys, the customer's
// names, icons and images), the form endpoint's document (flat tables), and both managers and the
// form endpoint against a real local server: the form fields sent, the file stored with its
// toast, and server errors, empty answers and a missing address storing nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/ServerErrorsHandler.h"
#include "prices/export/EstimateApiNetController.h"
#include "prices/export/EstimateExportConfig.h"
#include "prices/export/EstimateNetController.h"
#include "prices/export/ExportManagers.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/SmallLoader.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {
namespace {

using Api = EstimateApiNetController;
using nlohmann::json;

// A texture w wide and 2 high whose pixels are never set here. The one test that uses it checks
// just that a picture is present and that it encodes to a PNG, so the content does not matter.
std::shared_ptr<const engine::Texture2D> Picture(int w) {
  auto t = std::make_shared<engine::Texture2D>(w, 2);
  return t;
}

// Splits a form-encoded request body into decoded name and value pairs, in the order they were
// sent and with repeated names kept. The cuts are made before decoding, because an encoded & or =
// inside the JSON text would otherwise count as a separator. For example JSON=%7B%7D&format=pdf
// gives JSON with {} and format with pdf.
std::vector<std::pair<std::string, std::string>> FormFields(const std::string& body) {
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t start = 0;
  while (start < body.size()) {
    // For the last pair find returns npos, and the minimum turns that into the end of the body.
    // Without it end + 1 would wrap round to 0 and the loop would start over for ever.
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string pair = body.substr(start, end - start);
    // The first = divides name from value, so a later one stays in the value, and a piece without
    // any gets an empty value. The true passed to the decoder turns + into a blank.
    const std::size_t eq = pair.find('=');
    fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                        eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true));
    start = end + 1;
  }
  return fields;
}

// Runs a local server that records each POST and gives it the prepared answer, beside a scene
// holding the settings, both managers and both net controllers. The server's handler works on the
// server's own thread while the test steps the world, so posts and answer are shared between
// threads and are touched only under the mutex once the server runs.
class ExportTest : public net_testing::NetFixture {
 protected:
  // What the server gives back to a POST. It stays in force until SetAnswer replaces it, and a
  // test that sets nothing gets status 200 with an empty body.
  struct Answer {
    int status = 200;
    std::string body;
  };

  ExportTest() : server(testing_support::LocalHttpServer::Mode::Tls) {
    // This path, like the trusted certificate file below, is static and outlives the fixture, so
    // the destructor sets both again. Stored looks for the saved files under the same directory.
    engine::Paths::SetPersistentDataPath(data.Path());
    // The pattern matches any path, so a request sent to a wrong address is still recorded and
    // shows up when the test compares the path.
    server.Routes().Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      posts.push_back({req.path, req.body});
      res.status = answer.status;
      res.set_content(answer.body, "application/octet-stream");
    });
    server.Start(3);
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    HttpConfig config;
    config.serverAddress = server.HttpUrl();
    // The address ends in a slash and carries a path of its own. The form endpoint adds its path
    // with another slash, giving /est//Estimation/Estimation.php, while the api/v2 requests are
    // expected with a single one.
    config.estimateServerAddress = server.HttpUrl() + "/est/";
    // The word https stands a second time in the path, so that a replacement reaching beyond the
    // scheme would be noticed when the icon's address is checked.
    config.resourcesServerAddress = "https://cdn.test/https/";
    MakeController(config);
    engine::SceneObject::Create("SmallLoader")->AddComponent<SmallLoader>();
    engine::SceneObject::Create("Errors")->AddComponent<ServerErrorsHandler>();
    shots = engine::SceneObject::Create("Shots")->AddComponent<ScreenshotManager>();
    engine::SceneObject* managers = engine::SceneObject::Create("Managers");
    config_ = managers->AddComponent<EstimateExportConfig>();
    api = managers->AddComponent<Api>();
    legacy = managers->AddComponent<EstimateNetController>();
    excel = managers->AddComponent<ExcelExportManager>();
    pdf = managers->AddComponent<PDFManager>();
    world.Step(1.0f / 60.0f);
  }
  ~ExportTest() override {
    // The server has to stop before the members go. They are destroyed in reverse order, so posts,
    // answer and the mutex would vanish before the server, and a late request would write into
    // dead objects.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetPersistentDataPath({});
    // The builder test fixes the time and the offset for the whole process. Clearing them here
    // works even when that test ends early on a failed assertion.
    engine::Clock::ClearOverrides();
    // A test that showed no dialog may have no manager, so the pointer is checked first. Alerts
    // and toasts left open would be found by the next test.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) {
      dialogs->HideAll();
      dialogs->ClearToasts();
    }
  }

  std::size_t PostCount() {
    std::lock_guard<std::mutex> lock(mutex);
    return posts.size();
  }
  // Gives a copy of the newest path and body, so the caller can read it without the lock. At least
  // one post must have arrived, since back on an empty vector is undefined; the tests wait with
  // Await first.
  std::pair<std::string, std::string> LastPost() {
    std::lock_guard<std::mutex> lock(mutex);
    return posts.back();
  }
  // Counts for the requests the server handles from now on, so it has to be called before the
  // export that should receive the answer.
  void SetAnswer(int status, std::string body) {
    std::lock_guard<std::mutex> lock(mutex);
    answer = {status, std::move(body)};
  }
  // Steps until the server saw `count` posts and `settled` holds (frames for the storing).
  bool Await(std::size_t count, const std::function<bool()>& settled) {
    // The count covers all posts since the fixture was built, not since the last wait, which is
    // why a test with several sends passes 1, 2, 3 and so on. The second condition is asked only
    // once enough posts are there.
    return StepUntil([&] { return PostCount() >= count && settled(); });
  }
  // Each alert becomes its title, a bar and its body, so one string comparison covers both.
  // Without a dialog manager the list is empty, which a waiting test reads as no alert yet.
  std::vector<std::string> Alerts() const {
    std::vector<std::string> texts;
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const engine::ui::DialogAlert* a : dialogs->OpenDialogs()) texts.push_back(a->GetTitle() + "|" + a->GetBody());
    return texts;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const auto& t : dialogs->Toasts()) texts.push_back(t.text);
    return texts;
  }
  std::filesystem::path Stored(const char* name) const { return data.Path() / "Estimate" / name; }

  testing_support::TempDir data;
  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> posts;
  Answer answer;
  ScreenshotManager* shots = nullptr;
  EstimateExportConfig* config_ = nullptr;
  Api* api = nullptr;
  EstimateNetController* legacy = nullptr;
  ExcelExportManager* excel = nullptr;
  PDFManager* pdf = nullptr;
};

TEST_F(ExportTest, SettingsStartFromTheDefaultsAndEveryChangeIsStoredAtOnce) {
  // A reference to the live record, so the checks below see the component's own defaults before
  // anything has changed them.
  const SellerInfo& seller = config_->sellerInfo;
  EXPECT_EQ(seller.name, "");
  EXPECT_EQ(seller.description, SellerInfo::kDisclaimer);
  EXPECT_EQ(seller.promotion, SellerInfo::kDisclaimer);
  EXPECT_NE(std::string(SellerInfo::kDisclaimer).back(), '.') << "the disclaimer has no closing full stop";
  EXPECT_TRUE(seller.includeCompanyIcon && seller.includeBanner);
  const EstimateExportCommonConfig& common = config_->estimateExportCommonConfig;
  EXPECT_TRUE(common.colorScreenshots && common.plan && common.walls && common.icons);
  EXPECT_FALSE(common.tableIcons || common.sendOrderToEmail);

  // Counts how often listeners are told. The seller's update brings it to 1, the e-mail choice
  // leaves it there, and the two calls further down bring it to 3.
  int updates = 0;
  config_->onUpdateConfogs.Add([&] { ++updates; });
  config_->UpdateSllerInfo("Ромашка", "Улица 1", "+7 900", "a@b.ru", "Описание", "Акция");
  EXPECT_EQ(updates, 1);
  // The stored text is read straight after the call, with no frame stepped in between, so a change
  // that waited for a later frame to be stored would fail here.
  const json stored = engine::JsonParse(engine::Settings::GetString("SellerInfo"));
  EXPECT_EQ(stored["name"], "Ромашка");
  EXPECT_EQ(stored["promotion"], "Акция");
  EXPECT_EQ(stored["includeBanner"], true);
  config_->EnableSendOrderByEmail(true);
  EXPECT_EQ(updates, 1) << "the e-mail choice raises nothing";
  EXPECT_EQ(engine::JsonParse(engine::Settings::GetString("EstimateExportCommonConfig"))["sendOrderToEmail"], true);
  config_->IncludeIconsInExportTabels(true);
  // The two false arguments end up as colorScreenshots and walls in the stored text. The
  // tableIcons value set by the call before has no argument here and must survive the update.
  config_->UpdateEstimateExportCommonConfig(false, true, false, true);
  EXPECT_EQ(updates, 3);
  const json common2 = engine::JsonParse(engine::Settings::GetString("EstimateExportCommonConfig"));
  EXPECT_EQ(common2["tableIcons"], true);
  EXPECT_EQ(common2["colorScreenshots"], false);
  EXPECT_EQ(common2["walls"], false);
}

TEST_F(ExportTest, AStoredTextIsReadBackAndOneOfAnotherShapeKeepsTheDefaults) {
  struct Case {
    const char* seller;
    const char* name;
    bool includeBanner;
    const char* description;
  };
  // The second and third texts, an array and a cut-off object, leave the whole record at its
  // defaults. The others show that members are judged one by one: a missing description keeps the
  // disclaimer, and a name holding the number 5 is dropped while the description beside it is
  // still read.
  const Case cases[] = {
      {R"({"name":"Ромашка","includeBanner":false})", "Ромашка", false, SellerInfo::kDisclaimer},
      {R"([1,2,3])", "", true, SellerInfo::kDisclaimer},
      {R"({"name":)", "", true, SellerInfo::kDisclaimer},
      {R"({"name":5,"description":"Своё"})", "", true, "Своё"},
  };
  // From here on config_ points at a destroyed component, so the rest of the test uses fresh
  // instead.
  engine::Object::DestroyImmediate(config_);  // one instance at a time
  for (const Case& c : cases) {
    // Both texts are in the settings before the component exists, because it picks them up while
    // it starts.
    engine::Settings::SetString("SellerInfo", c.seller);
    engine::Settings::SetString("EstimateExportCommonConfig", R"({"plan":false})");
    auto* fresh = engine::SceneObject::Create("Fresh")->AddComponent<EstimateExportConfig>();
    int inits = 0;
    // The listener is added after the component was created and still hears the event, because the
    // event waits for the frame. The second step would reveal an event raised again.
    fresh->onInitConfigs.Add([&] { ++inits; });
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(inits, 1) << c.seller << ": raised once, after the frame";
    EXPECT_EQ(fresh->sellerInfo.name, c.name) << c.seller;
    EXPECT_EQ(fresh->sellerInfo.includeBanner, c.includeBanner) << c.seller;
    EXPECT_EQ(fresh->sellerInfo.description, c.description) << c.seller;
    EXPECT_FALSE(fresh->estimateExportCommonConfig.plan);
    EXPECT_TRUE(fresh->estimateExportCommonConfig.walls) << "missing keys keep their defaults";
    // Takes the whole scene object away, so that the next text again meets a scene without another
    // settings component.
    engine::Object::DestroyImmediate(&fresh->GetSceneObject());
  }
}

TEST_F(ExportTest, TheBuildersMapTheFormTheSellerAndTheLines) {
  UserDataOrderForm form;
  // The form and the request use lastName for different parts of the name. Сергеевич goes from the
  // form's lastName to secondName, and Петров from surname to lastName, so copying members of
  // equal name would mix them up.
  form.firstName = "Иван";
  form.surname = "Петров";
  form.lastName = "Сергеевич";
  form.email = "i@p.ru";
  form.phone = "79001234567";
  form.deliveryAddress = "Москва";
  form.orderNumber = "42";
  const Api::CustomerV2Request customer = Api::CreateCustomerRequest(form);
  EXPECT_EQ(customer.firstName, "Иван");
  EXPECT_EQ(customer.secondName, "Сергеевич") << "the patronymic";
  EXPECT_EQ(customer.lastName, "Петров") << "the family name";
  EXPECT_EQ(customer.deliveryAddress, "Москва");

  // 22:00 UTC on 4 March plus 180 minutes is 01:00 on 5 March, so the expected text is 05/03/2026.
  // A date taken from UTC would give the 4th.
  engine::Clock::SetUtcNow({2026, 3, 4, 22, 0, 0});
  engine::Clock::SetUtcOffsetMinutes(180);
  const Api::CommonV2Request common = Api::CreateCommonRequest(&form, nullptr);
  EXPECT_EQ(common.date, "05/03/2026") << "the local date";
  EXPECT_EQ(common.projectNumber, "42");
  EXPECT_FALSE(common.projectKey.has_value());
  EXPECT_EQ(Api::CreateCommonRequest(nullptr, nullptr).projectNumber, "");

  SellerInfo seller;
  seller.name = "Ромашка";
  seller.promotion = "Не уходит";
  EXPECT_FALSE(Api::CreateSellerRequest(seller).icon) << "wanted but absent";
  // An image is sent when its include flag is set and the picture is there. Both flags start as
  // true, so the first check fails for want of a picture and the later one because the flag is
  // switched off.
  seller.CompanyIcon = Picture(3);
  seller.Banner = Picture(4);
  Api::SellerV2Request withImages = Api::CreateSellerRequest(seller);
  ASSERT_TRUE(withImages.icon && withImages.banner);
  // Eight Base64 characters stand for six bytes, here the first six of the signature that opens
  // every PNG file.
  EXPECT_EQ(withImages.icon->substr(0, 8), "iVBORw0K") << "Base64 of a PNG";
  seller.includeCompanyIcon = false;
  EXPECT_FALSE(Api::CreateSellerRequest(seller).icon);
  EXPECT_TRUE(Api::CreateSellerRequest(seller).banner);
  // The whole serialized text is searched, so the promotion would be found under any key.
  const std::string sellerJson = engine::JsonDumpOrdered(nlohmann::ordered_json(Api::CreateSellerRequest(seller)));
  EXPECT_EQ(sellerJson.find("Не уходит"), std::string::npos) << "the promotion is not sent";

  FurnitureExportData line;
  line.number = 1;
  line.fullName = "Шкаф";
  line.fullDescription = "Размер: 1";
  line.factory = "Демо";
  line.amount = 2;
  line.price = 100;
  line.totalPrice = 200;
  line.iconUrl = "https_icon.png";
  const std::vector<Api::OrderV2Request> lines = Api::CreateOrderRequest({line});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].description, "Размер: 1\nДемо");
  EXPECT_EQ(lines[0].count, 2);
  EXPECT_EQ(lines[0].fullPrice, 200);
  const std::string resources = HttpConfigController::ResourcesServerAddress();
  ASSERT_EQ(resources.substr(0, 8), "https://");
  EXPECT_EQ(lines[0].iconUrl, "http://" + resources.substr(8) + "Textures/https_icon.png") << "only the scheme changes";

  EstimateExportCommonConfig settings;
  EXPECT_TRUE(Api::CreateEstimateConfigurationRequest(settings).screenshots);
  // The request has one screenshots flag for three kinds of image: colour pictures, plan and
  // walls. It is true with the defaults and false once all three are off. The short request takes
  // its icons flag from tableIcons and has no screenshots even though pictures may exist.
  settings.colorScreenshots = settings.plan = settings.walls = false;
  settings.tableIcons = true;
  EXPECT_FALSE(Api::CreateEstimateConfigurationRequest(settings).screenshots);
  EXPECT_TRUE(Api::CreateShortEstimateConfigurationRequest(settings).icons);
  EXPECT_FALSE(Api::CreateShortEstimateConfigurationRequest(settings).screenshots);
  // Bytes 1, 2, 3 read AQID in Base64, so the url tells which picture was sent. With plan alone
  // switched on that is picture 0, and without any settings to filter by both pictures go out.
  shots->SaveTexture(0, {1, 2, 3});
  shots->SaveTexture(1, {4, 5});
  EXPECT_TRUE(Api::CreateScreenshotRequest(&settings).empty()) << "every image kind off";
  settings.plan = true;
  ASSERT_EQ(Api::CreateScreenshotRequest(&settings).size(), 1u);
  EXPECT_EQ(Api::CreateScreenshotRequest(&settings)[0].url, "AQID");
  EXPECT_EQ(Api::CreateScreenshotRequest(nullptr).size(), 2u);
}

TEST_F(ExportTest, TheFullRequestIsWrittenWithItsKeysInOrderAndAbsentMembersAsNull) {
  Api::EstimateV2Request request;
  request.order.push_back({});
  // The ordered JSON type is used for writing and for parsing, because the plain one sorts its
  // keys by name and would put common before seller, hiding the order under test.
  const std::string text = engine::JsonDumpOrdered(nlohmann::ordered_json(request));
  const nlohmann::ordered_json parsed = engine::JsonParseOrdered(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : parsed.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"seller", "common", "customer", "order", "screenshots",
                                            "estimateConfiguration"}));
  // Optional members without a value have to appear as null instead of being left out. The parsed
  // document is const, so looking up a key cannot add it.
  EXPECT_TRUE(parsed["seller"]["icon"].is_null());
  EXPECT_TRUE(parsed["seller"]["banner"].is_null());
  EXPECT_TRUE(parsed["common"]["projectKey"].is_null());
  EXPECT_TRUE(parsed["common"]["projectUrl"].is_null());
  EXPECT_EQ(parsed["order"][0].size(), 7u);
  EXPECT_TRUE(parsed["screenshots"].is_array());
  EXPECT_EQ(parsed["estimateConfiguration"]["icons"], false);
}

TEST_F(ExportTest, TheFormDocumentHoldsFlatTablesAndEachSendStartsFromAnEmptyContainer) {
  SetAnswer(200, "XLSX");
  // One row with three columns, the middle cell left unset. Flattened it is A, null, C, and
  // tableColumns holds the 3 needed to cut the flat array into rows again.
  EstimateTable one(1, 3);
  one.At(0, 0) = "A";
  one.At(0, 2) = "C";
  legacy->SendComplexFurnitureEstimate(FurnitureEstimateType::Furniture_Excel, &one, {"Таблица"});
  // The answer is saved in a frame after the server has seen the post, so the wait is for the file
  // and not just for the request.
  ASSERT_TRUE(Await(1, [&] { return engine::ReadFile(Stored("Смета.xlsx")).has_value(); }));
  auto fields = FormFields(LastPost().second);
  EXPECT_EQ(LastPost().first, "/est//Estimation/Estimation.php");
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].first, "JSON");
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"estimateType", "Furniture_Excel"}));
  json doc = engine::JsonParse(fields[0].second);
  EXPECT_EQ(doc["complexFurnitures"], json::parse(R"(["A",null,"C"])")) << "one flat row of titles";
  EXPECT_EQ(doc["tableColumns"], json::parse("[3]"));
  EXPECT_EQ(doc["titles"], json::parse(R"(["Таблица"])"));
  EXPECT_TRUE(doc["savePath"].is_null());
  EXPECT_TRUE(doc["estimateDataList"].is_null());
  EXPECT_EQ(*engine::ReadFile(Stored("Смета.xlsx")), "XLSX");
  EXPECT_EQ(Toasts().back(), "Файл Смета.xlsx сохранен");

  SCOPED_TRACE("a table and a list: only the table; the next send carries nothing of it");
  EstimateTable two(2, 2);
  two.At(1, 1) = "x";
  // The cell at row 1, column 1 of a two-column table lands at index 1 * 2 + 1 = 3 of the flat
  // array. The list is ignored while a single table is given; passed alone it yields one flat
  // array and one column count per table.
  std::vector<EstimateTable> list{two, two};
  legacy->SendComplexFurnitureEstimate(FurnitureEstimateType::Furniture_Pdf, &two, {"Т"}, &list);
  ASSERT_TRUE(Await(2, [&] { return engine::ReadFile(Stored("Смета.pdf")).has_value(); }));
  doc = engine::JsonParse(FormFields(LastPost().second)[0].second);
  EXPECT_EQ(doc["complexFurnitures"].size(), 4u);
  EXPECT_TRUE(doc["complexFurnituresList"].is_null());
  legacy->SendComplexFurnitureEstimate(FurnitureEstimateType::Furniture_Pdf, nullptr, {}, &list);
  // The PDF already exists from the send before, so its presence proves nothing here and the wait
  // ends with the request, which is all this step examines.
  ASSERT_TRUE(Await(3, [] { return true; }));
  doc = engine::JsonParse(FormFields(LastPost().second)[0].second);
  EXPECT_TRUE(doc["complexFurnitures"].is_null());
  EXPECT_EQ(doc["tableColumns"], json::parse("[2,2]"));
  EXPECT_EQ(doc["complexFurnituresList"][1], json::parse(R"([null,null,null,"x"])"));

  SCOPED_TRACE("an error answer and a type without a file store nothing");
  SetAnswer(500, "broken");
  legacy->SendComplexFurnitureEstimate(FurnitureEstimateType::Furniture_Excel, &one, {});
  ASSERT_TRUE(Await(4, [] { return true; }));
  // Nothing is expected to happen, so there is no condition to wait for. Ten frames give a
  // mistaken save the time to show itself.
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(*engine::ReadFile(Stored("Смета.xlsx")), "XLSX") << "the earlier file stays";
  SetAnswer(200, "SHOP");
  legacy->SendComplexFurnitureEstimate(FurnitureEstimateType::Order_OnlineShop, &one, {});
  ASSERT_TRUE(Await(5, [] { return true; }));
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(*engine::ReadFile(Stored("Смета.xlsx")), "XLSX");
  // The PDF holds XLSX as well, because the server's answer was still the first one when the PDF
  // was asked for. The SHOP answer must have reached neither file.
  EXPECT_EQ(*engine::ReadFile(Stored("Смета.pdf")), "XLSX");
}

TEST_F(ExportTest, TheShortPdfEstimateIsStoredWithItsFullPathAndFailuresKeepTheEarlierFile) {
  SetAnswer(200, "%PDF-1.4 first");
  pdf->ExportShortEstimatePDF();
  // LastSavedPath starts empty and is filled once the file is stored, so it marks the end of the
  // whole export. It is the full path, and the toast repeats it, whereas the form endpoint's toast
  // names the file alone.
  ASSERT_TRUE(Await(1, [&] { return !pdf->LastSavedPath().empty(); }));
  EXPECT_EQ(LastPost().first, "/est/api/v2/short_estimation");
  auto fields = FormFields(LastPost().second);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"format", "pdf"}));
  const json doc = engine::JsonParse(fields[0].second);
  EXPECT_EQ(doc["order"], json::array()) << "an empty scene is still sent";
  EXPECT_EQ(doc["estimateConfiguration"], json::parse(R"({"icons":false,"screenshots":false})"));
  EXPECT_EQ(*engine::ReadFile(Stored("Смета.pdf")), "%PDF-1.4 first");
  EXPECT_EQ(Toasts().back(), "Файл " + pdf->LastSavedPath() + " сохранен");
  EXPECT_NE(pdf->LastSavedPath().find("/Estimate/Смета.pdf"), std::string::npos);

  struct Failure {
    int status;
    const char* body;
    const char* shown;
  };
  // An error status shows the server's own text. A success without content, be it 200 or 204,
  // counts as a failure too and shows a fixed text.
  for (const Failure& f : {Failure{500, "упал", "упал"}, Failure{200, "", "Файл не найден"}, Failure{204, "", "Файл не найден"}}) {
    // The alert of the previous turn has to go first, or the wait below would end on it before the
    // new answer is processed.
    engine::ui::DialogManager::Instance().HideAll();
    const std::size_t before = PostCount();
    SetAnswer(f.status, f.body);
    pdf->ExportShortEstimatePDF();
    ASSERT_TRUE(Await(before + 1, [&] { return !Alerts().empty(); })) << f.status;
    // The count is in bytes: six Cyrillic letters of two bytes each in UTF-8 and the bar make 13.
    EXPECT_EQ(Alerts().back().substr(0, 13), "Ошибка|") << f.status;
    EXPECT_NE(Alerts().back().find(f.shown), std::string::npos) << Alerts().back();
    EXPECT_EQ(*engine::ReadFile(Stored("Смета.pdf")), "%PDF-1.4 first") << "nothing stored, nothing lost";
  }
}

TEST_F(ExportTest, TheCustomerEstimateInExcelCarriesTheFormTheSellerAndTheChosenImages) {
  config_->UpdateSllerInfo("Ромашка", "", "", "", "Описание", "");
  // With walls off, the colour pictures and the plan are still on, so picture 0 is sent and the
  // request's screenshots flag stays true. Its two bytes 9, 9 become CQk= in Base64.
  config_->estimateExportCommonConfig.walls = false;
  shots->SaveTexture(0, {9, 9});
  SetAnswer(200, "PK-xlsx");
  UserDataOrderForm form;
  form.firstName = "Иван";
  form.surname = "Петров";
  form.lastName = "Сергеевич";
  excel->ExportXls(form, false, false);
  ASSERT_TRUE(Await(1, [&] { return !excel->LastSavedPath().empty(); }));
  EXPECT_EQ(LastPost().first, "/est/api/v2/estimation");
  const auto fields = FormFields(LastPost().second);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1].second, "excel");
  const json doc = engine::JsonParse(fields[0].second);
  EXPECT_EQ(doc["seller"]["name"], "Ромашка");
  EXPECT_EQ(doc["customer"]["secondName"], "Сергеевич");
  EXPECT_EQ(doc["customer"]["lastName"], "Петров");
  EXPECT_EQ(doc["screenshots"], json::parse(R"([{"url":"CQk="}])"));
  EXPECT_EQ(doc["estimateConfiguration"]["screenshots"], true);
  EXPECT_EQ(*engine::ReadFile(Stored("Смета.xlsx")), "PK-xlsx");
  EXPECT_TRUE(shots->GetAllScreenshots().empty()) << "the numbered pictures are forgotten after storing";
}

TEST_F(ExportTest, WithoutAnEstimateServerAddressTheExportFailsWithTheAlert) {
  // The address is emptied in the live configuration after the fixture has set it up, so the
  // controllers meet the gap only when they send.
  HttpConfigController::Config().estimateServerAddress.clear();
  excel->ExportEstimate();
  // No post will arrive, so the wait is for the alert alone and the count of posts is checked
  // afterwards.
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  EXPECT_EQ(Alerts().back().substr(0, 13), "Ошибка|");
  EXPECT_EQ(PostCount(), 0u);
  EXPECT_FALSE(std::filesystem::exists(Stored("Смета.xlsx")));
}

}  // namespace
}  // namespace DuduverudIzeriv
