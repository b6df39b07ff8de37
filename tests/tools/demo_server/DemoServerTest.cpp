// The demo server through its own HTTPS interface: the content tree, the accounts, cloud projects,
// orders, the estimate documents read back (the PDF's pages and a row's text, the workbook's
// cells) and the refusals (size caps, malformed input, paths out of the tree, a taken port, a
// data folder that cannot be written).

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/EstimateDocuments.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"
#include "tools/demo_server/lib/EstimateDocuments.h"
#include "tools/demo_server/lib/LoggedRequest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using demo_server::DemoServer;
using demo_server::DemoServerOptions;

// Reads through stream iterators in binary mode, so the result is byte for byte what is on disk. A
// file that cannot be opened gives an empty string rather than an error, and the account test
// relies on that when it adds a write-ahead log that may not be there.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parent folders are made first because an ofstream creates a file but no folder. The stream
// is a temporary and closes at the end of its statement, so the bytes are in the file before the
// next request is sent. A file already there is replaced, which lets a test change the content
// tree while the server runs.
void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Builds the estimate request's JSON text with rows numbered from 1. Each row counts 2 at 1500.5,
// which is 3001, so the expected totals follow from the row count: 3 rows make 9003 and 120 rows
// make 360120. Changing a price or count here changes the totals expected in the PDF and Excel
// tests.
std::string EstimateJson(int rows) {
  Json order = Json::array();
  for (int i = 1; i <= rows; ++i)
    order.push_back({{"number", i}, {"iconUrl", ""}, {"name", "Кровать «Соня» №" + std::to_string(i)},
                     {"description", "Спальня"}, {"count", 2}, {"price", 1500.5}, {"fullPrice", 3001}});
  return Json{{"order", order}, {"estimateConfiguration", {{"icons", false}, {"screenshots", false}}}}.dump();
}

// SetUp writes the content but does not start a server, so a test can still add files, links or
// options before it calls Start. The state lives in the data folder, and a second Start in the
// same test finds the files the first one left there.
class DemoServerTest : public ::testing::Test {
 protected:
  // The tree gets a server configuration naming the resources folder, one file inside that folder
  // and one price file. The file outside.txt goes into the data folder, beyond the content tree.
  // Its text "not content" is the marker that the path tests search for in answers, so no content
  // file may contain it.
  void SetUp() override {
    WriteFile(content.Path() / "CatalogsJson" / "ServerConfig.json", R"({"resourcesFolderAddress":"DirazuvudOzezavo"})");
    WriteFile(content.Path() / "DirazuvudOzezavo" / "CatalogsJson" / "MainConfig.json", R"({"companyName":"Демо-фабрика"})");
    WriteFile(content.Path() / "Prices" / "DemoFactoryRouter.json", R"({"stringArray":[]})");
    WriteFile(data.Path() / "outside.txt", "not content");
  }

  // Takes the options by value and always points them at the fixture's content folder. The data
  // folder is filled in only when the test left it empty. The client is built after the server has
  // started, since the port and the CA file are asked of the running server.
  void Start(DemoServerOptions options = {}) {
    options.content = content.Path();
    if (options.data.empty()) options.data = data.Path() / "server";
    server = std::make_unique<DemoServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    client = std::make_unique<httplib::SSLClient>("127.0.0.1", server->Port());
    // Certificate verification stays on, against the CA file the server hands out. Every request
    // through this client therefore also checks that the server's certificate belongs to that CA;
    // without the path the handshake would fail.
    client->set_ca_cert_path(server->CaFile().c_str());
    client->enable_server_certificate_verification(true);
  }

  // Puts the token into the header as given, the empty string included. The cloud project test
  // uses that to send a request with no valid token.
  httplib::Headers Bearer(const std::string& token) const { return {{"Authorization", "Bearer " + token}}; }

  // Returns the access token, or an empty string when there is no reply or the status is not 200.
  // Tests use the empty result both to see that a wrong password is refused and as a token that
  // must not be accepted. Each successful call is a new login with a token of its own.
  std::string Login(const std::string& email = "demo@demo-factory.example", const std::string& password = "demo12345") {
    auto res = client->Post("/api/v2/auth/login", httplib::Params{{"email", email}, {"password", password}, {"company", "x"}});
    if (!res || res->status != 200) return {};
    return Json::parse(res->body).value("access_token", "");
  }

  // Sends the JSON as one field of a URL-encoded form, with the format beside it. The format is
  // passed on unchecked, so a test can also send one the server must refuse.
  httplib::Result Estimate(const std::string& data, const std::string& format) {
    return client->Post("/est/api/v2/short_estimation", httplib::Params{{"data", data}, {"format", format}});
  }

  // Members are destroyed in reverse order: the client first, then the server, then the two
  // temporary folders. Keep the folders declared before the server, or they would go while it
  // still has files in them.
  testing_support::TempDir content, data;
  std::unique_ptr<DemoServer> server;
  std::unique_ptr<httplib::SSLClient> client;
};

TEST_F(DemoServerTest, ContentFilesAreServedWithTheirDateAndTheServerConfigurationNamesTheServer) {
  Start();
  // The path has a doubled slash on purpose: it must find the same file as a single one, and the
  // body must equal the file's bytes.
  auto file = client->Get("/DirazuvudOzezavo/CatalogsJson//MainConfig.json");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->status, 200);
  EXPECT_EQ(file->body, ReadFile(content.Path() / "DirazuvudOzezavo" / "CatalogsJson" / "MainConfig.json"));
  // regex_match needs the whole header to fit: a three-letter weekday, a two-digit day, a
  // three-letter month, a four-digit year, the time and GMT. A one-digit day without its leading
  // zero or a numeric zone offset would fail.
  EXPECT_TRUE(std::regex_match(file->get_header_value("Last-Modified"),
                               std::regex(R"([A-Z][a-z]{2}, \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d GMT)")))
      << file->get_header_value("Last-Modified");
  auto head = client->Head("/Prices/DemoFactoryRouter.json");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_FALSE(head->get_header_value("Last-Modified").empty());

  auto config = client->Get("/CatalogsJson/ServerConfig.json");
  ASSERT_TRUE(config);
  // The file written by SetUp holds only resourcesFolderAddress, so the addresses checked below
  // are added by the server. Three of them are its bare URL, and the estimate address is that URL
  // with "/est/" behind it.
  const Json served = Json::parse(config->body);
  EXPECT_EQ(served["resourcesFolderAddress"], "DirazuvudOzezavo") << "the tree's own keys stay";
  for (const char* key : {"mainServerAddress", "resourcessSeverAddress", "apiServerPath"}) EXPECT_EQ(served[key], server->Url()) << key;
  EXPECT_EQ(served["estimateServerAddress"], server->Url() + "/est/");
  // Url() is a plain http address although this client speaks TLS to the server. The https address
  // is HttpsUrl(), which the shops test expects as the retailer's site.
  EXPECT_EQ(server->Url().rfind("http://127.0.0.1:", 0), 0u);

  // Without a shops description of the tree's own, the own-server shop takes the orders.
  auto shops = client->Get("/Configs/Shops.json");
  ASSERT_TRUE(shops);
  EXPECT_EQ(Json::parse(shops->body)["shops"][0]["type"], "QuenvaleShop");
  // Written while the server is running, and the very next request must return it unchanged. A
  // default answer or a missing file kept in a cache from the first request would break this.
  WriteFile(content.Path() / "Configs" / "Shops.json", R"({"shops":[]})");
  EXPECT_EQ(client->Get("/Configs/Shops.json")->body, R"({"shops":[]})");
}

// The web-page shops' addresses resolve in the companies root, whether the server serves that
// root itself or the whole demo content holding it as "Companies".
TEST_F(DemoServerTest, TheWebPageShopsAddressesAnswerFromTheCompaniesRoot) {
  Start();
  const std::string catalog = R"({"SECTIONS":{},"ELEMENT":{}})";
  // The first pass uses the content folder itself as the companies root, the second its
  // "Companies" folder. The prefix is written into the files, so an answer taken from the wrong
  // root differs in its body.
  for (const char* prefix : {"", "Companies/"}) {
    SCOPED_TRACE(std::string("the companies root at \"") + prefix + "\"");
    const fs::path root = content.Path() / prefix;
    const std::string colours = std::string(R"({"colors":[],"root":")") + prefix + "\"}";
    WriteFile(root / "DirazuvudOzezavo" / "CatalogsJson" / "colors.json", colours);
    // In the second pass the file reads "[]Companies/", which is not valid JSON. The proxy route
    // must hand the bytes over as they are, because parsing them first would fail. The shop
    // catalog below gets the same ending for the same reason.
    WriteFile(root / "DirazuvudOzezavo" / "CatalogsJson" / "MokvirsProducts.json", std::string("[]") + prefix);
    WriteFile(root / "Configs" / "NRX_articles.json", R"({"data":[{"name":"Пенал 400","artikul":"NRX-PM-400","price":9800}]})");
    WriteFile(root / "Configs" / "HalvorkastenCatalog.json", catalog + prefix);

    // The request leaves out the resources folder, while the file lies under DirazuvudOzezavo, the
    // folder the server configuration names. The server has to add that folder itself.
    auto served = client->Get("/CatalogsJson/colors.json");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
    EXPECT_EQ(served->body, colours);
    auto products = client->Get("/api/v2/proxy/get/mokvirs_products");
    ASSERT_TRUE(products);
    EXPECT_EQ(products->status, 200);
    EXPECT_EQ(products->body, std::string("[]") + prefix);
    auto shopCatalog = client->Get("/test/json_catalog.php");
    ASSERT_TRUE(shopCatalog);
    EXPECT_EQ(shopCatalog->status, 200);
    EXPECT_EQ(shopCatalog->body, catalog + prefix);
    // The articles as the system's server gives them: the list as a text of its own.
    auto articles = client->Get("/api/v2/company_files/get/nrx_price_articles");
    ASSERT_TRUE(articles);
    ASSERT_EQ(articles->status, 200);
    // The answer is JSON whose "data" is itself JSON text, so it is parsed twice: once for the
    // outer object and once more for the list of articles inside the string.
    const Json answer = Json::parse(articles->body);
    EXPECT_EQ(answer["file"], "NRX_articles.json");
    EXPECT_EQ(Json::parse(answer["data"].get<std::string>())[0]["artikul"], "NRX-PM-400");
    // The top's files are the companies root's only when the tree is that root.
    if (*prefix == '\0') fs::remove_all(content.Path() / "DirazuvudOzezavo" / "CatalogsJson" / "colors.json");
    // Removed after the first pass so that the second can be answered only from "Companies". The
    // top's MokvirsProducts.json stays, so in the second pass both copies exist and the one under
    // "Companies" must win.
    if (*prefix == '\0') fs::remove_all(content.Path() / "Configs");
  }

  SCOPED_TRACE("an article file that holds no list, and none");
  // Here "data" is a string where a list belongs, and the answer is 500. With the file gone it is
  // 404, so a broken file and an absent one can be told apart.
  WriteFile(content.Path() / "Companies" / "Configs" / "NRX_articles.json", R"({"data":"x"})");
  EXPECT_EQ(client->Get("/api/v2/company_files/get/nrx_price_articles")->status, 500);
  fs::remove(content.Path() / "Companies" / "Configs" / "NRX_articles.json");
  EXPECT_EQ(client->Get("/api/v2/company_files/get/nrx_price_articles")->status, 404);
  fs::remove(content.Path() / "Companies" / "Configs" / "HalvorkastenCatalog.json");
  EXPECT_EQ(client->Get("/test/json_catalog.php")->status, 404);
}

// A Halvorkasten shop without a site of its own is given the server as the retailer's site; a
// site given and the other shops stay as written.
TEST_F(DemoServerTest, TheShopsDescriptionNamesTheServerAsTheRetailersSite) {
  // The four entries are the cases the server must separate: another shop type without a site, a
  // Halvorkasten shop with an empty site, one with a site given, and one with no site key. An
  // empty and a missing site are both filled in; the first and third entries must come back
  // without a change to their site.
  WriteFile(content.Path() / "Configs" / "Shops.json",
            R"({"shops":[{"type":"QuenvaleShop","config":{"useAlways":true}},{"type":"HalvorkastenShop","site":"","config":{"companyName":"H"}},)"
            R"({"type":"HalvorkastenShop","site":"https://shop.example"},{"type":"HalvorkastenShop"}]})");
  Start();
  auto shops = client->Get("/Configs/Shops.json");
  ASSERT_TRUE(shops);
  ASSERT_EQ(shops->status, 200);
  const Json list = Json::parse(shops->body)["shops"];
  // Checked before the entries are read, because the list is const and indexing a const JSON array
  // past its end is undefined behaviour instead of an error.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_FALSE(list[0].contains("site"));
  EXPECT_EQ(list[0]["config"]["useAlways"], true);
  EXPECT_EQ(list[1]["site"], server->HttpsUrl());
  EXPECT_EQ(list[1]["config"]["companyName"], "H");
  EXPECT_EQ(list[2]["site"], "https://shop.example");
  EXPECT_EQ(list[3]["site"], server->HttpsUrl());
}

TEST_F(DemoServerTest, PathsThatLeaveTheContentTreeAreRefused) {
  Start();
  // The link lies inside the tree but leads out of it, so a check of the path's text alone would
  // let it through. The other paths climb out with plain dots, encoded dots and an encoded slash;
  // the last simply does not exist.
  fs::create_symlink(data.Path() / "outside.txt", content.Path() / "link.txt");
  for (const char* path : {"/../outside.txt", "/DirazuvudOzezavo/../../outside.txt", "/%2E%2E/outside.txt",
                           "/..%2Foutside.txt", "/link.txt", "/no/such/file.json"}) {
    SCOPED_TRACE(path);
    auto res = client->Get(path);
    ASSERT_TRUE(res);
    // Either status will do, since a path can be refused as malformed or as not found. What
    // matters is the next check, that the outside file's text is not in the body.
    EXPECT_TRUE(res->status == 400 || res->status == 404) << res->status;
    EXPECT_EQ(res->body.find("not content"), std::string::npos);
  }
}

TEST_F(DemoServerTest, TheDemoAccountLogsInAndRegistrationLoginTokenAndProfileWork) {
  Start();
  const std::string demo = Login();
  // Two characters stand for each byte, so 32 bytes make 64 characters.
  ASSERT_EQ(demo.size(), 64u) << "a random token of 32 bytes";
  EXPECT_NE(Login(), demo) << "each login gets a token of its own";
  EXPECT_TRUE(Login("demo@demo-factory.example", "wrong").empty());

  auto reg = client->Post("/api/v2/auth/register", httplib::Params{{"email", "ivan@example.com"}, {"password", "secret-42"},
                                                                   {"name", "Иван"}, {"login", "ivan"}});
  ASSERT_TRUE(reg);
  EXPECT_EQ(reg->status, 200) << reg->body;
  EXPECT_EQ(Json::parse(reg->body)["user"]["email"], "ivan@example.com");
  struct Refusal {
    std::string email, password, name, field;
  };
  // Each case breaks one rule: an address already registered, one without an @, a password of
  // three characters and an empty name. The 422 answer is an object keyed by the offending field,
  // so the test looks for that key and not for a message text.
  for (const Refusal& r : {Refusal{"ivan@example.com", "secret-42", "Иван", "email"}, Refusal{"no-at-sign", "secret-42", "Иван", "email"},
                           Refusal{"olga@example.com", "123", "Ольга", "password"}, Refusal{"olga@example.com", "secret-42", "", "name"}}) {
    SCOPED_TRACE(r.email + " " + r.password);
    auto res = client->Post("/api/v2/auth/register", httplib::Params{{"email", r.email}, {"password", r.password}, {"name", r.name}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422);
    EXPECT_TRUE(Json::parse(res->body).contains(r.field)) << res->body;
  }

  const std::string token = Login("ivan@example.com", "secret-42");
  ASSERT_FALSE(token.empty());
  auto byToken = client->Post("/api/v2/auth/token", Bearer(token), httplib::Params{{"company", "x"}});
  ASSERT_TRUE(byToken);
  EXPECT_EQ(Json::parse(byToken->body)["name"], "Иван");
  auto profile = client->Post("/api/v2/auth/profile", Bearer(token), httplib::Params{{"company", "x"}});
  ASSERT_TRUE(profile);
  EXPECT_EQ(Json::parse(profile->body)["email"], "ivan@example.com");
  EXPECT_GT(Json::parse(profile->body)["points"].get<int>(), 0);
  // The logout carries its token in the header and an empty body. The token request after it is
  // the same one that succeeded above, so the 401 can come only from the logout.
  auto logout = client->Post("/api/v2/auth/logout", Bearer(token), "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(logout);
  auto after = client->Post("/api/v2/auth/token", Bearer(token), httplib::Params{{"company", "x"}});
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 401) << "a token logged out is no longer taken";

  // Neither the password nor a token is in the database file in the clear, nor in the log.
  const std::string database = ReadFile(server->Options().data / "demo-server.sqlite") +
                               ReadFile(server->Options().data / "demo-server.sqlite-wal");
  // The server is still running, so recent writes may still be in SQLite's write-ahead log and not
  // yet in the main file. That is why both files are read and searched together. One password was
  // registered in this test, the other belongs to the demo account.
  EXPECT_EQ(database.find("secret-42"), std::string::npos);
  EXPECT_EQ(database.find("demo12345"), std::string::npos);
}

TEST_F(DemoServerTest, CloudProjectsAreSavedListedOpenedSharedAndDeleted) {
  Start();
  const std::string token = Login();
  // The id is 0 in both saves below, so it is the name that tells the server which project is
  // meant. The second save must replace the data and keep the id.
  const Json meta{{"id", 0}, {"name", "Гостиная"}, {"format", "json"}, {"icon_data", "aWNvbg=="}, {"is_public", 0}};
  auto saved = client->Post("/api/v2/projects", Bearer(token),
                            httplib::Params{{"meta_data", meta.dump()}, {"data", R"({"rooms":[1,2]})"}, {"company", "Демо-фабрика"}});
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->status, 200) << saved->body;
  // Taken from the first save but used after the second. Opening this id and finding the three
  // rooms of the second save proves that the project was replaced in place.
  const int id = Json::parse(saved->body)["id"];
  // Saved again under the same name: the same project, not a second one.
  client->Post("/api/v2/projects", Bearer(token),
               httplib::Params{{"meta_data", meta.dump()}, {"data", R"({"rooms":[1,2,3]})"}, {"company", "Демо-фабрика"}});

  // The query isEmptyData=true asks for the list without the projects' contents, so "data" is
  // present but empty.
  auto list = client->Get("/api/v2/projects/list/%D0%94/ALL?isEmptyData=true", Bearer(token));
  ASSERT_TRUE(list);
  const Json projects = Json::parse(list->body);
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(projects[0]["name"], "Гостиная");
  EXPECT_EQ(projects[0]["data"], "") << "the list leaves the data out";
  // The wrong password makes Login return an empty string, so this sends "Bearer " with no token
  // behind it.
  auto other = client->Get("/api/v2/projects/list/x/ALL", Bearer(Login("demo@demo-factory.example", "wrong")));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 401);

  // The path segment before the id is "x" although the project was saved for another company. The
  // id and the token are enough to open it.
  auto opened = client->Get("/api/v2/projects/x/" + std::to_string(id), Bearer(token));
  ASSERT_TRUE(opened);
  EXPECT_EQ(Json::parse(opened->body)["data"], R"({"rooms":[1,2,3]})");
  auto icon = client->Get("/api/v2/projects/" + std::to_string(id) + "/icon", Bearer(token));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->body, "aWNvbg==");

  auto shared = client->Put("/api/v2/projects/" + std::to_string(id) + "/share?reference=True", Bearer(token), "data?",
                            "application/x-www-form-urlencoded");
  ASSERT_TRUE(shared);
  // The answer is the reference itself, a JSON text the program takes with its quotes stripped,
  // longer than the 29 characters that its "open by link" refuses.
  const Json reference = Json::parse(shared->body);
  // Must be asserted before the next line: converting a JSON value that is not a string into
  // std::string throws.
  ASSERT_TRUE(reference.is_string()) << shared->body;
  const std::string link = reference;
  EXPECT_EQ(link.size(), 32u);
  EXPECT_EQ(link.find_first_not_of("0123456789abcdef"), std::string::npos) << link;
  auto again = client->Put("/api/v2/projects/" + std::to_string(id) + "/share?reference=True", Bearer(token), "data?",
                           "application/x-www-form-urlencoded");
  ASSERT_TRUE(again);
  EXPECT_EQ(Json::parse(again->body), link) << "sharing a shared project keeps its reference";
  // Sent without an Authorization header, because the reference alone opens the project. This is
  // also why closing the link has to make it answer 404.
  auto byLink = client->Get("/api/v2/projects/by/reference/" + link);
  ASSERT_TRUE(byLink);
  EXPECT_EQ(Json::parse(byLink->body)["name"], "Гостиная");
  auto closed = client->Put("/api/v2/projects/" + std::to_string(id) + "/share?reference=False", Bearer(token), "data?",
                            "application/x-www-form-urlencoded");
  ASSERT_TRUE(closed);
  EXPECT_EQ(Json::parse(closed->body), "killed");
  EXPECT_EQ(client->Get("/api/v2/projects/by/reference/" + link)->status, 404) << "a closed link opens nothing";
  auto reopened = client->Put("/api/v2/projects/" + std::to_string(id) + "/share?reference=True", Bearer(token), "data?",
                              "application/x-www-form-urlencoded");
  ASSERT_TRUE(reopened);
  // Reopening must make a new reference, otherwise anyone still holding the closed link would get
  // in again.
  const std::string newLink = Json::parse(reopened->body);
  EXPECT_NE(newLink, link) << "a link opened again is a new one";
  EXPECT_EQ(client->Get("/api/v2/projects/by/reference/" + newLink)->status, 200);

  // The project is named here by its percent-encoded UTF-8 name, not by its id. Deleting it must
  // also end its share link, which is checked last.
  auto removed = client->Delete("/api/v2/projects/%D0%93%D0%BE%D1%81%D1%82%D0%B8%D0%BD%D0%B0%D1%8F", Bearer(token));
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->status, 200) << removed->body;
  EXPECT_EQ(Json::parse(client->Get("/api/v2/projects/list/x/ALL", Bearer(token))->body).size(), 0u);
  auto gone = client->Get("/api/v2/projects/by/reference/" + newLink);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->status, 404);
}

// The public projects come a page of six at a time, from page 1 (0 reads as 1), and the number of
// pages follows the count asked for; a project not public is never listed; a page or count that is
// no number falls back.
TEST_F(DemoServerTest, PublicProjectsArePagedAndTheirPagesCounted) {
  Start();
  const std::string token = Login();
  // Eight projects are saved and the eighth is not public, so seven are counted: six on page 1,
  // one on page 2 and none on page 3.
  for (int i = 1; i <= 8; ++i) {
    const Json meta{{"id", 0}, {"name", "Общий " + std::to_string(i)}, {"format", "json"}, {"icon_data", ""},
                    {"is_public", i == 8 ? 0 : 1}};
    auto saved = client->Post("/api/v2/projects", Bearer(token),
                              httplib::Params{{"meta_data", meta.dump()}, {"data", "{}"}, {"company", "Демо-фабрика"}});
    ASSERT_TRUE(saved && saved->status == 200);
  }
  const auto names = [&](const std::string& query) {
    std::vector<std::string> out;
    auto reply = client->Get("/api/v2/projects/public/list" + query);
    if (!reply) return out;
    for (const Json& p : Json::parse(reply->body)) out.push_back(p["name"]);
    return out;
  };
  const std::vector<std::string> first{"Общий 1", "Общий 2", "Общий 3", "Общий 4", "Общий 5", "Общий 6"};
  EXPECT_EQ(names("?page=1"), first);
  EXPECT_EQ(names("?page=0"), first);
  EXPECT_EQ(names("?page=x"), first);
  EXPECT_EQ(names("?page=2"), (std::vector<std::string>{"Общий 7"}));
  EXPECT_TRUE(names("?page=3").empty());
  // Without a reply the result is "-", which can never equal an expected number of pages.
  const auto pages = [&](const std::string& query) {
    auto reply = client->Get("/api/v2/projects/public/pages" + query);
    return reply ? reply->body : std::string("-");
  };
  // The count is rounded up: 7 projects at 6 a page make 2 pages, at 7 a page 1, and at 3 a page
  // 3. A count of 0 or none at all is taken as 6 and gives 2 again.
  EXPECT_EQ(pages("?count=6"), "2");
  EXPECT_EQ(pages("?count=7"), "1");
  EXPECT_EQ(pages("?count=3"), "3");
  EXPECT_EQ(pages("?count=0"), "2") << "no count: six a page";
  EXPECT_EQ(pages(""), "2");
}

// Deleting "8 комнаты" once deleted the project with id 8 too: a name is an id only when it is a
// number and nothing else, and no project has it as its name.
TEST_F(DemoServerTest, DeletingByANameThatStartsWithAnIdKeepsTheProjectOfThatId) {
  Start();
  const std::string token = Login();
  // Returns the new project's id, or -1 when the save failed, which the checks for an id above 0
  // catch.
  const auto save = [&](const std::string& name) {
    const Json meta{{"id", 0}, {"name", name}, {"format", "json"}, {"icon_data", ""}, {"is_public", 0}};
    auto saved = client->Post("/api/v2/projects", Bearer(token),
                              httplib::Params{{"meta_data", meta.dump()}, {"data", "{}"}, {"company", "Демо-фабрика"}});
    EXPECT_TRUE(saved && saved->status == 200);
    return saved && saved->status == 200 ? Json::parse(saved->body)["id"].get<int>() : -1;
  };
  // Sorted here so that the comparisons below do not depend on the order in which the server lists
  // the projects.
  const auto names = [&] {
    std::vector<std::string> out;
    for (const Json& p : Json::parse(client->Get("/api/v2/projects/list/x/ALL", Bearer(token))->body))
      out.push_back(p["name"]);
    std::sort(out.begin(), out.end());
    return out;
  };
  const int first = save("Кухня");
  ASSERT_GT(first, 0);
  // Builds the name from the id the server really gave. With id 1 it is "1 комнаты", which a
  // lenient number parser would read as 1 and so hit the first project.
  const std::string rooms = std::to_string(first) + " комнаты";
  const int second = save(rooms);
  ASSERT_GT(second, 0);
  save("Спальня");

  std::string path = "/api/v2/projects/";
  // Percent-encodes the UTF-8 name byte by byte. The byte must be unsigned: a negative char would
  // be undefined behaviour in isalnum and would index kHex below its start. The first byte of "к"
  // is 0xD0, whose high half 13 gives 'D' and low half 0 gives '0', so it becomes "%D0"; a space
  // becomes "%20".
  for (const unsigned char c : rooms) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (std::isalnum(c)) path += static_cast<char>(c);
    else path += std::string{'%', kHex[c >> 4], kHex[c & 15]};
  }
  auto removed = client->Delete(path, Bearer(token));
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->status, 200) << removed->body;
  EXPECT_EQ(names(), (std::vector<std::string>{"Кухня", "Спальня"})) << "the project of id " << first << " stays";

  // A bare number still names its id; a number followed by anything names nothing.
  auto odd = client->Delete("/api/v2/projects/" + std::to_string(first) + "x", Bearer(token));
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->status, 404);
  // No remaining project has this number as its name, so it is taken as an id and the first
  // project goes.
  auto byId = client->Delete("/api/v2/projects/" + std::to_string(first), Bearer(token));
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->status, 200);
  EXPECT_EQ(names(), (std::vector<std::string>{"Спальня"}));
}

TEST_F(DemoServerTest, OrdersAreStoredAndListedBackWithTheirDate) {
  Start();
  const std::string token = Login();
  // project_json and order_json are JSON texts held in strings. They must come back character for
  // character, so the server has to store them as text.
  const Json dto{{"id", 0}, {"order_number", "A-17"}, {"company", "Демо-фабрика"}, {"project_json", R"({"plan":1})"},
                 {"order_json", R"([{"fullName":"Стол"}])"}, {"order_info", "null"}, {"extension", "pdf"}, {"is_send", true}};
  auto sent = client->Post("/api/v2/orders", Bearer(token), httplib::Params{{"data", dto.dump()}, {"date", "x"}, {"timezone", "+03:00"}});
  ASSERT_TRUE(sent);
  ASSERT_EQ(sent->status, 200) << sent->body;
  auto list = client->Get("/api/v2/orders", Bearer(token));
  ASSERT_TRUE(list);
  const Json orders = Json::parse(list->body);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0]["order_number"], "A-17");
  EXPECT_EQ(orders[0]["order_json"], R"([{"fullName":"Стол"}])");
  // The order was sent with the date "x", so a well-formed date in the list can only have been set
  // by the server.
  EXPECT_TRUE(std::regex_match(orders[0]["creation_date"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
  // This route answers with the bare project_json text and no object around it. The id comes from
  // the list, as the order was sent with id 0.
  auto project = client->Get("/api/v2/orders/" + std::to_string(orders[0]["id"].get<int>()) + "/project", Bearer(token));
  ASSERT_TRUE(project);
  EXPECT_EQ(project->body, R"({"plan":1})");
  auto bad = client->Post("/api/v2/orders", Bearer(token), httplib::Params{{"data", "[not json"}});
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 400);
  EXPECT_EQ(Json::parse(client->Get("/api/v2/orders", Bearer(token))->body).size(), 1u) << "a malformed order is not stored";
}



TEST_F(DemoServerTest, ThePdfEstimateHasItsPagesAndRowsInACyrillicFont) {
  // The PDF needs a TrueType font with Cyrillic letters from the machine it runs on. Without one
  // the test is skipped, not failed.
  if (demo_server::FindCyrillicFont().empty()) GTEST_SKIP() << "no Cyrillic TrueType font installed";
  Start();
  auto res = Estimate(EstimateJson(120), "pdf");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/pdf");
  const std::string& pdf = res->body;
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("/FontFile2"), std::string::npos) << "the TrueType font is embedded";
  // 120 / 45 is 2.67, so two full pages and a third with the remaining 30 rows.
  EXPECT_EQ(testing_support::PdfPages(pdf), 3) << "120 rows at 45 to a page";
  const auto has = [&](const std::string& utf8) { return testing_support::PdfDraws(pdf, utf8); };
  EXPECT_TRUE(has("Кровать «Соня» №77"));
  // In the PDF amounts are written for reading, with grouped thousands and a decimal comma: 1500.5
  // becomes "1 500,50". The workbook below holds the plain number 1500.5 instead.
  EXPECT_TRUE(has("1 500,50"));
  EXPECT_TRUE(has("360 120,00")) << "the total of 120 rows of 3001";
}

TEST_F(DemoServerTest, TheExcelEstimateHoldsTheRowsAsCells) {
  Start();
  auto res = Estimate(EstimateJson(3), "excel");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  const auto cells = testing_support::SheetCells(res->body);
  // Row 1 holds the headings, so order row n stands in sheet row n + 1: the second bed is in row
  // 3, and the total follows the three rows in row 5 as 3 × 3001 = 9003.
  EXPECT_EQ(cells.at("B1"), "Наименование");
  EXPECT_EQ(cells.at("B3"), "Кровать «Соня» №2");
  EXPECT_EQ(cells.at("C3"), "2");
  EXPECT_EQ(cells.at("D3"), "1500.5");
  EXPECT_EQ(cells.at("E5"), "9003");
  // The workbook passes through a file in the scratch folder, which must be gone once the answer
  // has been sent, or the folder would grow with each estimate.
  EXPECT_TRUE(fs::is_empty(server->Options().data / "scratch")) << "the workbook's file is not kept";
}

// A kitchen set's row holds its modules' prices; the modules' rows (numbered 2.01, 2.02 under it,
// sent as the float's nearest double) are listed at their hundredths and not counted again.
TEST_F(DemoServerTest, TheRowsOfAPiecesPartsAreListedAtTheirHundredthsAndNotCountedAgain) {
  Start();
  // The float 2.01f widened to a double is about 2.00999999, not 2.01. Sending it this way checks
  // that the number is rounded to hundredths: printed as it is, it would show a long fraction, and
  // cut off it would read 2.00.
  const Json order = Json::array(
      {{{"number", 1}, {"iconUrl", ""}, {"name", "Кресло"}, {"description", ""}, {"count", 1}, {"price", 100}, {"fullPrice", 100}},
       {{"number", 2}, {"iconUrl", ""}, {"name", "Кухня"}, {"description", ""}, {"count", 1}, {"price", 5000}, {"fullPrice", 5000}},
       {{"number", static_cast<double>(2.01f)}, {"iconUrl", ""}, {"name", "Модуль 40"}, {"description", ""}, {"count", 1},
        {"price", 2000}, {"fullPrice", 2000}},
       {{"number", static_cast<double>(2.02f)}, {"iconUrl", ""}, {"name", "Модуль 60"}, {"description", ""}, {"count", 1},
        {"price", 3000}, {"fullPrice", 3000}},
       {{"number", 3}, {"iconUrl", ""}, {"name", "Шкаф"}, {"description", ""}, {"count", 2}, {"price", 700}, {"fullPrice", 1400}}});
  const std::string data =
      Json{{"order", order}, {"estimateConfiguration", {{"icons", false}, {"screenshots", false}}}}.dump();
  auto res = Estimate(data, "excel");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  const auto cells = testing_support::SheetCells(res->body);
  EXPECT_EQ(cells.at("A4"), "2.01");
  EXPECT_EQ(cells.at("A5"), "2.02");
  EXPECT_EQ(cells.at("B5"), "Модуль 60");
  // One heading row and five order rows put the total in row 7. It adds the whole-numbered rows:
  // 100 + 5000 + 1400 = 6500. Counting the modules as well would give 11500.
  EXPECT_EQ(cells.at("D7"), "Итого:");
  EXPECT_EQ(cells.at("E7"), "6500") << "the chair, the kitchen with its modules and the two wardrobes";
  // Returns instead of skipping, because the workbook has already been checked and only the PDF
  // half needs the font.
  if (demo_server::FindCyrillicFont().empty()) return;
  res = Estimate(data, "pdf");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  EXPECT_TRUE(testing_support::PdfDraws(res->body, "2.01"));
  EXPECT_TRUE(testing_support::PdfDraws(res->body, "6 500,00"));
}
TEST_F(DemoServerTest, AMalformedEstimateIsRefusedWithItsReason) {
  Start();
  struct Case {
    std::string data, format, reason;
  };
  // Each reason is a part of the message the answer must contain, so the wording is checked and
  // not just the 400. In the overflow cases every number sent is finite: 1e308 × 10 is beyond the
  // largest double, about 1.8e308, and two totals of 1e308 pass it at the second row. The last
  // case is a sound estimate with an unknown format.
  const Case cases[] = {{"{bad", "pdf", "no JSON object"},
                        {R"({"rows":[]})", "pdf", "no \"order\" list"},
                        {R"({"order":[{"name":"Стол","price":"дорого"}]})", "excel", "\"price\" is not a number"},
                        {R"({"order":[5]})", "excel", "row 1 is no object"},
                        // Finite numbers whose sum is not: no "inf" in a workbook or "inf,inf" in a PDF.
                        {R"({"order":[{"name":"Стол","price":1e308,"count":10}]})", "pdf", "row 1: its sum is beyond"},
                        {R"({"order":[{"name":"Стол","fullPrice":1e308},{"name":"Стул","fullPrice":1e308}]})", "excel",
                         "row 2: the total is beyond"},
                        {EstimateJson(1), "doc", "\"format\" must be"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    auto res = Estimate(c.data, c.format);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    EXPECT_NE(Json::parse(res->body).value("message", "").find(c.reason), std::string::npos) << res->body;
  }
}

TEST_F(DemoServerTest, AFactorysExportTableComesBackAsAWorkbookOfItsCells) {
  Start();
  // Row and column numbers count from 0, so row 2, column 3 is cell D3. The rows are sent in the
  // order 0, 2, 1 and one row's cells run backwards, so placing them by their position in the list
  // would put them wrong.
  const Json table = {
      {"columnsSize", Json::array({{{"number", 1}, {"size", 12000}}})},
      {"rows", Json::array({{{"rowNumber", 0},
                             {"exportModuleCells", Json::array({{{"value", "Код"}, {"columnNumber", 0}},
                                                                {{"value", "Наименование товара"}, {"columnNumber", 1}}})}},
                            {{"rowNumber", 2},
                             {"exportModuleCells", Json::array({{{"value", "4990,5"}, {"columnNumber", 3}},
                                                                {{"value", "007"}, {"columnNumber", 0}}})}},
                            {{"rowNumber", 1},
                             {"exportModuleCells", Json::array({{{"value", "Смарт куб 0,5"}, {"columnNumber", 1}},
                                                                {{"value", "-12"}, {"columnNumber", 2}}})}}})}};
  auto res = client->Post("/api/v2/export/shop/xlsx", httplib::Params{{"data", table.dump()}});
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  const auto cells = testing_support::SheetCells(res->body);
  EXPECT_EQ(cells.at("A1"), "Код");
  EXPECT_EQ(cells.at("B1"), "Наименование товара");
  EXPECT_EQ(cells.at("B2"), "Смарт куб 0,5") << "rows stand by their numbers, not their order";
  EXPECT_EQ(cells.at("C2"), "-12");
  // The cell values all arrive as text. "4990,5" must turn into the number 4990.5, while "007"
  // must stay text, since as a number it would lose its zeros.
  EXPECT_EQ(cells.at("D3"), "4990.5") << "a decimal comma read as a number";
  EXPECT_EQ(cells.at("A3"), "007") << "a code keeps its leading zeros";
  EXPECT_TRUE(fs::is_empty(server->Options().data / "scratch"));

  // The lines as an exporter without a layout of its own sends them, in the order sent.
  const Json lines = Json::array({{{"vendorCode", "G-500"}, {"name", "Смарт куб 0,5"}, {"amount", 2}, {"price", 9980}},
                                  {{"vendorCode", ""}, {"name", "Цоколь"}, {"amount", 1}, {"price", 850.5}}});
  // The same route takes two shapes: an object with rows, as above, and this plain array of lines,
  // for which the server supplies the headings and the total itself.
  res = client->Post("/api/v2/export/shop/xlsx", httplib::Params{{"data", lines.dump()}});
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  const auto laidOut = testing_support::SheetCells(res->body);
  EXPECT_EQ(laidOut.at("B1"), "Наименование");
  EXPECT_EQ(laidOut.at("A2"), "G-500");
  EXPECT_EQ(laidOut.at("B2"), "Смарт куб 0,5");
  // The price sent is that of the whole line, so the unit price is worked out: 9980 for 2 pieces
  // is 4990. The total in row 4 adds the lines as sent, 9980 + 850.5 = 10830.5.
  EXPECT_EQ(laidOut.at("D2"), "4990") << "the unit price";
  EXPECT_EQ(laidOut.at("E2"), "9980");
  EXPECT_EQ(laidOut.at("B3"), "Цоколь");
  EXPECT_EQ(laidOut.at("D4"), "Итого");
  EXPECT_EQ(laidOut.at("E4"), "10830.5");

  // In turn: text that is no JSON, an object without rows, a price in words, a row number below 0
  // and a column far beyond the 16384 that an xlsx sheet can have. Each is refused with the same
  // opening message.
  for (const std::string& bad : {std::string("{bad"), std::string(R"({"columnsSize":[]})"),
                                 std::string(R"([{"name":"Стол","price":"дорого"}])"),
                                 std::string(R"({"rows":[{"rowNumber":-1}]})"),
                                 std::string(R"({"rows":[{"exportModuleCells":[{"columnNumber":99999}]}]})")}) {
    SCOPED_TRACE(bad);
    auto refused = client->Post("/api/v2/export/shop/xlsx", httplib::Params{{"data", bad}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_NE(Json::parse(refused->body).value("message", "").find("the table cannot be read"), std::string::npos);
  }
}

TEST_F(DemoServerTest, TheTablesFormAnswersItsTablesAsAWorkbookOrAPdf) {
  Start();
  // Two tables as the program posts them: flat cells row after row, their columns and titles.
  const Json document = {{"firstName", nullptr},
                         {"complexFurnitures", nullptr},
                         {"complexFurnituresList", Json::array({Json::array({"Наименование", "Список каналов", "Умное реле", "1, 2"}),
                                                                Json::array({"Наименование", "Местоположение", "Лампа RGB", nullptr,
                                                                             "Датчик протечки", "Кухня"})})},
                         {"titles", Json::array({"Список датчиков", "Местоположение датчиков"})},
                         {"tableColumns", Json::array({2, 2})}};
  // The format is chosen by the ending of the estimateType, "_Excel" or "_Pdf". The doubled slash
  // in the path belongs to the request and must still reach the route.
  auto post = [&](const std::string& json, const std::string& type) {
    return client->Post("/est//Estimation/Estimation.php", httplib::Params{{"JSON", json}, {"estimateType", type}});
  };
  auto res = post(document.dump(), "PlanSensors_Excel");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  // Both tables are two columns wide. The first takes rows 1 to 3 (title, headings, one line), row
  // 4 stays empty, and the second starts with its title in row 5, so its lines are in rows 7 and
  // 8.
  const auto cells = testing_support::SheetCells(res->body);
  EXPECT_EQ(cells.at("A1"), "Список датчиков");
  EXPECT_EQ(cells.at("B2"), "Список каналов");
  EXPECT_EQ(cells.at("B3"), "1, 2");
  EXPECT_EQ(cells.at("A5"), "Местоположение датчиков") << "the second table under the first, a row between";
  EXPECT_EQ(cells.at("A7"), "Лампа RGB");
  // The null in the second table still takes up its place among the flat cells. If it were
  // dropped, the cells after it would move one to the left; here it only leaves B7 unwritten.
  EXPECT_EQ(cells.count("B7"), 0u) << "an absent cell stays empty";
  EXPECT_EQ(cells.at("B8"), "Кухня");
  EXPECT_TRUE(fs::is_empty(server->Options().data / "scratch"));

  // One table with a number among its cells, and the order lines of a document without tables.
  const Json one = {{"complexFurnitures", Json::array({"№", "Наименование", "Итого", 1, "Умное реле", 4980})},
                    {"titles", Json::array({"Оборудование"})},
                    {"tableColumns", Json::array({3})}};
  res = post(one.dump(), "Furniture_Excel");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  EXPECT_EQ(testing_support::SheetCells(res->body).at("C3"), "4980");
  // A document without tables, only order lines. The name is expected in B3, so the first line
  // stands in row 3.
  const Json lines = {{"estimateDataList", Json::array({{{"number", 1}, {"name", "Стол"}, {"amount", 2}, {"price", 100},
                                                         {"totalPrice", 200}}})}};
  res = post(lines.dump(), "Order_Excel");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200) << res->body;
  EXPECT_EQ(testing_support::SheetCells(res->body).at("B3"), "Стол");

  if (!demo_server::FindCyrillicFont().empty()) {
    res = post(document.dump(), "PlanSensors_Pdf");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/pdf");
    EXPECT_TRUE(testing_support::PdfDraws(res->body, "Местоположение датчиков"));
    EXPECT_TRUE(testing_support::PdfDraws(res->body, "Датчик протечки"));
  }

  struct Case {
    std::string json, type, reason;
  };
  // The first case is a sound document with a type that names neither format. In the others the
  // document is at fault: three cells cannot fill rows of 2, a column count of 0 or none at all
  // gives no way to cut the flat list into rows, and an object is no cell value.
  const Case cases[] = {{document.dump(), "Order_OnlineShop", "names no PDF or Excel"},
                        {"{bad", "Furniture_Excel", "no JSON object"},
                        {"{}", "Furniture_Excel", "no tables"},
                        {R"({"complexFurnitures":["a","b","c"],"tableColumns":[2]})", "Furniture_Excel", "do not fill rows of 2"},
                        {R"({"complexFurnitures":["a"],"tableColumns":[0]})", "Furniture_Pdf", "number of columns"},
                        {R"({"complexFurnitures":["a"]})", "Furniture_Excel", "number of columns"},
                        {R"({"complexFurnituresList":[[{"x":1}]],"tableColumns":[1]})", "Furniture_Excel", "neither text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json + " " + c.type);
    auto refused = post(c.json, c.type);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_NE(Json::parse(refused->body).value("message", "").find(c.reason), std::string::npos) << refused->body;
  }
}

TEST_F(DemoServerTest, ARequestOverTheSizeCapIsRefusedAndNothingIsStored) {
  DemoServerOptions options;
  // Small enough that the 10000 bytes of project data go over it, yet roomy enough for the login,
  // which goes through the same server first.
  options.maxBody = 4096;
  Start(options);
  const std::string token = Login();
  const Json meta{{"name", "Большой"}};
  auto res = client->Post("/api/v2/projects", Bearer(token),
                          httplib::Params{{"meta_data", meta.dump()}, {"data", std::string(10000, 'x')}});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 413);
  // A second request with the same login shows that the refused project left nothing behind, and
  // that the server still answers after the 413.
  EXPECT_EQ(Json::parse(client->Get("/api/v2/projects/list/x/ALL", Bearer(token))->body).size(), 0u);
}

TEST_F(DemoServerTest, StatisticsAndBugReportsStopGrowingAtTheirCap) {
  DemoServerOptions options;
  options.maxLogBytes = 300;
  Start(options);
  // Each request must still get 200 once the log is full: the statistics stop being written but
  // the caller does not see it. The bound checked below is a little above the 300 bytes of the
  // cap.
  for (int i = 0; i < 40; ++i) ASSERT_EQ(client->Get("/api/statistics/start")->status, 200);
  EXPECT_LT(fs::file_size(server->Options().data / "logs" / "statistics.log"), 400u);
  // The report is 140 bytes as JSON. Two make 280 and fit under 300, a third would make 420, so
  // two are stored and the other three are refused with 413. Unlike the statistics, a report that
  // cannot be kept is told to the sender.
  const std::string report = Json{{"text", std::string(120, 'a')}, {"img", ""}}.dump();
  int stored = 0, refused = 0;
  for (int i = 0; i < 5; ++i) {
    const int status = client->Post("/api/bug-reports", report, "application/json")->status;
    stored += status == 200;
    refused += status == 413;
  }
  EXPECT_EQ(stored, 2);
  EXPECT_EQ(refused, 3);
}

TEST_F(DemoServerTest, ATakenPortIsSkippedForTheNextFreeOne) {
  DemoServerOptions first;
  first.content = content.Path();
  first.data = data.Path() / "first";
  DemoServer one(first);
  std::string error;
  ASSERT_TRUE(one.Start(error)) << error;
  // The copy keeps the content folder, which both servers may read, but the data folder must be
  // changed so that they do not share one database.
  DemoServerOptions second = first;
  second.data = data.Path() / "second";
  // Asks for the very port that the first server holds, and both stay alive until the end of the
  // test. The check is for a higher port and not for the next number, because that one may be
  // taken by another process.
  second.port = one.Port();
  DemoServer two(second);
  ASSERT_TRUE(two.Start(error)) << error;
  EXPECT_GT(two.Port(), one.Port());
}

// The files the server reads by their fixed names keep to the tree as a request's file does: a
// link out of it is not followed, and a FIFO in its place does not hold the worker waiting for a
// writer.
TEST_F(DemoServerTest, TheFilesReadByTheirFixedNamesKeepToTheTreeAndAFifoNeverWaits) {
  // Needed before the link and the FIFO, since neither call creates missing folders.
  fs::create_directories(content.Path() / "Configs");
  fs::create_symlink(data.Path() / "outside.txt", content.Path() / "Configs" / "Shops.json");
  ASSERT_EQ(::mkfifo((content.Path() / "Configs" / "SmartHome.json").c_str(), 0600), 0);
  // SetUp has already written this file, and a symlink cannot be created where something exists.
  fs::remove(content.Path() / "CatalogsJson" / "ServerConfig.json");
  // Valid JSON with the marker text as a value. If the link were followed, the server could parse
  // and merge it, and the marker would then show in the answer.
  WriteFile(data.Path() / "config.json", R"({"secretOutside":"not content"})");
  fs::create_symlink(data.Path() / "config.json", content.Path() / "CatalogsJson" / "ServerConfig.json");
  Start();
  // Bounds the wait: opening a FIFO for reading blocks until a writer comes, and here none does. A
  // worker stuck there gives a missing reply, which the assertion in the loop reports.
  client->set_read_timeout(10, 0);
  for (const char* path : {"/Configs/Shops.json", "/Configs/SmartHome.json", "/CatalogsJson/ServerConfig.json"}) {
    SCOPED_TRACE(path);
    auto res = client->Get(path);
    ASSERT_TRUE(res) << "answered without waiting for the FIFO";
    // The status is 200 and not 404, because the server has an answer of its own for these three
    // names when the tree holds no usable file.
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body.find("not content"), std::string::npos) << res->body;
  }
  auto shops = client->Get("/Configs/Shops.json");
  ASSERT_TRUE(shops);
  EXPECT_NE(shops->body.find("QuenvaleShop"), std::string::npos) << "the tree holds no shops file of its own";
}

// A path with an encoded CR LF once wrote a line of its own into the log, and share links, which
// open their projects to anyone, were logged as they stand.
TEST_F(DemoServerTest, TheLogNamesEveryRequestOnOneLineAndNeverWritesAShareLink) {
  EXPECT_EQ(demo_server::LoggedRequest("GET", "/a\r\n[demo-server] POST /api/v2/auth/login 200"),
            "GET /a%0D%0A[demo-server] POST /api/v2/auth/login 200");
  EXPECT_EQ(demo_server::LoggedRequest("GET", "/api/v2/projects/by/reference/0123abcd"),
            "GET /api/v2/projects/by/reference/…");
  // The percent sign itself is encoded as "%25", so an encoded byte in the log cannot be mistaken
  // for the same characters in the path.
  EXPECT_EQ(demo_server::LoggedRequest("GET", "/50%\t"), "GET /50%25%09");
  Start();
  // Started after the server, so the capture holds just what is logged from here on.
  testing::internal::CaptureStderr();
  auto forged = client->Get("/x%0D%0A%5Bdemo-server%5D%20POST%20/forged%20200");
  auto linked = client->Get("/api/v2/projects/by/reference/secretlink42");
  server->Stop();  // its workers have written their lines
  // Fetched before any assertion that could leave the test, so that the capture of stderr has
  // ended by then.
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(forged && linked);
  // The search begins with a line break because the forged text may appear inside the request's
  // own line. It must not start a line of its own.
  EXPECT_EQ(log.find("\n[demo-server] POST /forged"), std::string::npos) << log;
  EXPECT_EQ(log.find("secretlink42"), std::string::npos) << log;
  // Shows that the request was logged with its link cut out; without this check a log that left it
  // out altogether would pass.
  EXPECT_NE(log.find("/api/v2/projects/by/reference/…"), std::string::npos) << log;
}

// The database holds the tokens and the password hashes: only its owner may read it, also when an
// earlier server left it readable by others.
TEST_F(DemoServerTest, TheDatabaseIsReadableByItsOwnerOnly) {
  const fs::path file = data.Path() / "server" / "demo-server.sqlite";
  // Gives the permission bits alone, without the file type. If the file is missing the result is
  // 07777, which can never equal 0600, so a wrong path fails the test.
  const auto mode = [&] {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 0777) : 07777u;
  };
  Start();
  EXPECT_EQ(mode(), 0600u);
  // The first server must be gone before the rights are loosened to 0644 and the same database is
  // opened again. The second Start uses the same data folder, so it meets an existing file and has
  // to tighten it, not just create it well.
  server.reset();
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  Start();
  EXPECT_EQ(mode(), 0600u);
}

TEST_F(DemoServerTest, ADataFolderThatCannotBeWrittenIsToldAtStart) {
  // Permission bits do not stop root, so a locked folder would prove nothing. Making a folder
  // below a plain file fails for every user, and the same message is expected.
  if (::geteuid() == 0) {
    // Root writes anywhere: a data folder under a plain file cannot be made even so.
    WriteFile(data.Path() / "file", "x");
    DemoServerOptions options;
    options.data = data.Path() / "file" / "server";
    DemoServer s(options);
    std::string error;
    EXPECT_FALSE(s.Start(error));
    EXPECT_NE(error.find("not writable"), std::string::npos) << error;
    return;
  }
  fs::create_directories(data.Path() / "locked");
  // Read and execute without write: the folder can be entered and listed, but nothing can be
  // created in it.
  fs::permissions(data.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  DemoServerOptions options;
  options.data = data.Path() / "locked";
  DemoServer s(options);
  std::string error;
  EXPECT_FALSE(s.Start(error));
  EXPECT_NE(error.find("not writable"), std::string::npos) << error;
  // Gives the owner the rights back, since entries cannot be removed from a folder without write
  // permission on it.
  fs::permissions(data.Path() / "locked", fs::perms::owner_all);
}

}  // namespace
