// The address builders: the three endpoint tables, the protocol step, the server configuration and
// the percent-encoding of arguments.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
using C = HttpConfigController;
using net_testing::NetFixture;

class HttpConfigBuilders : public NetFixture {};

TEST_F(HttpConfigBuilders, EveryRestEndpointHasTheDocumentedPathAfterTheSecureApiAddress) {
  MakeController();
  const std::string A = "https://api.interior-designer.example";
  struct Case {
    std::string got, path;
  };
  const Case cases[] = {
      {C::PriceUrl(), "/api/v2/prices"},
      {C::PriceRoleUrl(), "/api/v2/prices/by_category"},
      {C::PersonalTexturesUrl(), "/api/v2/personal_textures"},
      {C::ProductsUrl(), "/api/v2/products"},
      {C::UploadPersonalPricesUrl(), "/api/v2//personal_prices/save"},
      {C::UploadPersonalExcelPricesUrl(), "/api/v2/personal_prices/save/excel"},
      {C::PersonalPriceUrl(), "/api/v2//personal_prices/get/"},
      {C::PersonalPriceListUrl(), "/api/v2/personal_prices/get/list/"},
      {C::PersonalUnauthorizePricesList(), "/api/v2/personal_prices/by_device/get/list/"},
      {C::PersonalUnauthorizePricesUpload(), "/api/v2/personal_prices/by_device/save/excel"},
      {C::PersonalUnauthorizePricesDownload(), "/api/v2/personal_prices/by_device/get/"},
      {C::ExportExcelEstimateUrl(), "/api/v2/export/shop/xlsx"},
      {C::LightCongigUrl(), "/api/v2/lighting_config/get/"},
      {C::MokvirsProductUrl(), "/api/v2//proxy/get/mokvirs_products"},
      {C::NewsUrl(), "/api/v2//projectNews/get"},
      {C::RenderServers(), "/api/v2//render_servers/"},
      {C::UserProfile(), "/api/v2/auth/profile"},
      {C::UserBalance(), "/api/v2/balance"},
      {C::CatalogsUrl("T1"), "/api/v2/T1/catalogs/"},
      {C::TexturesUrl("T1"), "/api/v2/T1/texture_catalogs/"},
      {C::MainPriceUrl("K", "json"), "/api/v2//companies/K/price?format=json"},
      {C::ProjectsUrl("Co", ProjectTypeRequest::VR_TEMPLATE), "/api/v2/projects/list/Co/VR_TEMPLATE?isEmptyData=true"},
      {C::ProjectsTemplateUrl("Co"), "/api/v2/projects/templates/list/Co?isEmptyData=true"},
      {C::ProjectSaveAsUrl(), "/api/v2/projects/save_as"},
      {C::ProjectUrl("7", "Co"), "/api/v2/projects/Co/7"},
      {C::ProjectTemplateUrl("7"), "/api/v2/projects/from/templates/7"},
      {C::ProjectByNameUrl("Дом"), "/api/v2/projects/%D0%94%D0%BE%D0%BC"},
      {C::ProjectIconUrl("7"), "/api/v2/projects/7/icon"},
      {C::ProjectShareUrl("5", true), "/api/v2/projects/5/share?reference=True"},
      {C::ProjectShareUrl("5", false), "/api/v2/projects/5/share?reference=False"},
      {C::ProjectByReferenceUrl("r"), "/api/v2/projects/by/reference/r"},
      {C::RenderersUrl(), "/api/v2/renderers"},
      {C::RenderUrl("3"), "/api/v2/renderers/3"},
      {C::BakedScenesUrl(), "/api/v2/baked_scenes"},
      {C::BakedSceneUrl("s"), "/api/v2/baked_scenes/s"},
      {C::CompletedBakedScenesUrl(), "/api/v2/baked_scenes/completed"},
      {C::TemplateBakedScenesUrl(), "/api/v2/baked_scenes/template/company/"},
      {C::PanoramasUrl(), "/api/v2/panoramas"},
      {C::CompanyConfigurationUrl("Main.json"), "/api/v2/company_configuration/Main.json"},
      {C::OrdersUrl(), "/api/v2/orders"},
      {C::OrderUrl("9"), "/api/v2/orders/9"},
      {C::BundlesUrl(), "/api/v2/bundles"},
      {C::BundlesUrl("Co"), "/api/v2/bundles/Co"},
      {C::ProjectsUrl(), "/api/v2/projects"},
      {C::MakeProjectPublicUrl("1"), "/api/v2/projects/1/public/make"},
      {C::MakeProjectNotPublicUrl("1"), "/api/v2/projects/1/public/kill"},
      {C::PublicProjectsUrl(), "/api/v2/projects/public/list"},
      {C::PublicProjectsPagesCountUrl(), "/api/v2/projects/public/pages"},
      {C::RenderProjectUrl("2"), "/api/v2/renderers/2/project"},
      {C::PanoramaProjectUrl("2"), "/api/v2/panoramas/2/project"},
      {C::MakeRenderPublicUrl("2"), "/api/v2/renderers/2/public/make"},
      {C::MakeRenderNotPublicUrl("2"), "/api/v2/renderers/2/public/kill"},
      {C::MakeRenderTemplateUrl("2"), "/api/v2/renderers/2/template/make"},
      {C::MakeRenderNotTemplateUrl("2"), "/api/v2/renderers/2/template/kill"},
      {C::MakePanoramaPublicUrl("2"), "/api/v2/panoramas/2/public/make"},
      {C::MakePanoramaNotPulicUrl("2"), "/api/v2/panoramas/2/public/kill"},
      {C::MakePanoramaTemplateUrl("2"), "/api/v2/panoramas/2/template/make"},
      {C::MakePanoramaNotTemplateUrl("2"), "/api/v2/panoramas/2/template/kill"},
      {C::TemplateRendersByCompanyUrl("Co"), "/api/v2/renderers/template/company/Co"},
      {C::PanoramaTemplatesByCompanyUrl("Co"), "/api/v2/panoramas/template/company/Co"},
      {C::PublicRendersUrl(), "/api/v2/renderers/public"},
      {C::PublicPanoramasUrl(), "/api/v2/panoramas/public"},
      {C::AuthorizationUrl(), "/api/v2/auth/login"},
      {C::AuthorizationByTokenUrl(), "/api/v2/auth/token"},
      {C::RegistrationUrl(), "/api/v2/auth/register"},
      {C::LogoutUrl(), "/api/v2/auth/logout"},
      {C::AdminPanelWallet(), "/wallets"},
      {C::AdminPanelResetPassword(), "/password/reset"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, A + c.path);
}

TEST_F(HttpConfigBuilders, OutsideArgumentsArePercentEncodedSoTheyStayOneSegment) {
  MakeController();
  const std::string A = "https://api.interior-designer.example";
  EXPECT_EQ(C::ProjectByNameUrl("../users/1?x=#"), A + "/api/v2/projects/..%2Fusers%2F1%3Fx%3D%23");
  EXPECT_EQ(C::ProjectUrl("a b", "Co/x"), A + "/api/v2/projects/Co%2Fx/a%20b");
  EXPECT_EQ(C::MainPriceUrl("k", "json&all=1"), A + "/api/v2//companies/k/price?format=json%26all%3D1");
  // Every "api_key" of the built address becomes the (encoded) key.
  HttpConfigController::Config().adminPanelUserDataUrl = "api_key/company/api_key";
  EXPECT_EQ(C::GetAdminPanelUserData("K/1"), "https://api.interior-designer.example/api/v1/K%2F1/company/K%2F1");
  EXPECT_EQ(C::InSalesOrders("me:p@ss"), "https://me:p%40ss@interior-designer.myinsales.ru//admin/orders.json");
}

TEST_F(HttpConfigBuilders, TheProtocolStepSecuresSchemedAddressesAndLeavesOthers) {
  HttpConfig config;
  config.apiServerPath = "http://api.local";
  config.serverAddress = "main.local";
  config.resourcesServerAddress = "http://res.local";
  MakeController(config);
  EXPECT_EQ(C::RenderersUrl(), "https://api.local/api/v2/renderers");
  EXPECT_EQ(C::ServerUrl(), "main.local/api");
  EXPECT_EQ(C::ResourcesServerAddress(), "https://res.local/DirazuvudOzezavo/");
  EXPECT_EQ(C::BundlesServerAddress(), "https://res.local/DirazuvudOzezavo/Bundles/");
  EXPECT_EQ(C::TutorialPdf(), "https://interior-designer.example/Help/Help.pdf");
}

TEST_F(HttpConfigBuilders, TheMainServerAddressTakesThePortOnlyForLocalhost) {
  MakeController();
  HttpConfig& config = C::Config();
  config.serverAddress = "http://localhost";
  EXPECT_EQ(C::ServerAddress(), "http://localhost:8080/api");
  EXPECT_EQ(C::BugReportsUrl(), "http://localhost:8080/api/bug-reports");
  config.serverAddress = "https://main.example";
  EXPECT_EQ(C::ServerAddress(), "https://main.example/api");
  EXPECT_EQ(C::EstimateServerAddress(), "https://main.example/api");
  EXPECT_EQ(C::ServerConfigAddress(), "https://main.example/CatalogsJson/ServerConfig.json");
}

TEST_F(HttpConfigBuilders, AServerConfigurationOverridesOnlyItsNonEmptyValuesAndStaysSecure) {
  MakeController();
  const std::string before = C::AdminPanelRegistrationUrl();
  C::SetHttpConfig(R"({"apiV":"/api/v3/","protocol":"http://"})");
  EXPECT_EQ(C::PriceUrl(), "https://api.interior-designer.example/api/v3/prices");
  EXPECT_EQ(C::Config().protocol, "https://");
  EXPECT_EQ(C::AdminPanelRegistrationUrl(), before);
  C::SetHttpConfig(R"({"apiServerPath":"http://other.example","resourcessSeverAddress":"http://cdn.example"})");
  EXPECT_EQ(C::OrdersUrl(), "https://other.example/api/v3/orders");
  EXPECT_EQ(C::ResourcesServerAddress(), "https://cdn.example/DirazuvudOzezavo/");
  C::SetHttpConfig(R"({"estimateServerAddress":"http://est.example/est/"})");
  EXPECT_EQ(C::ShortEstimateServerAddressApiV2(), "https://est.example/est/api/v2/short_estimation");
}

TEST_F(HttpConfigBuilders, AServerNamesOnlyWebAddressesAndNeverALocalFolder) {
  MakeController();
  const std::string resources = C::ResourcesServerAddress();
  const std::string orders = C::OrdersUrl();
  const std::string server = C::ServerAddress();
  const char* refused[] = {
      R"({"resourcessSeverAddress":"file:///etc/../../.."})",
      R"({"resourcessSeverAddress":"FILE:///home"})",
      R"({"mainServerAddress":"file:///tmp"})",
      R"({"apiServerPath":"ftp://api.example"})",
      R"({"resourcessSeverAddress":"https://cdn.example\r\nHost: other"})",
      R"({"resourcesFolderAddress":"../../etc"})",
      R"({"resourcesFolderAddress":"file:///etc"})",
      R"({"protocol":"file://"})",
  };
  for (const char* json : refused) {
    SCOPED_TRACE(json);
    log.Clear();
    C::SetHttpConfig(json);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "is refused: a server names only http or https addresses"));
    EXPECT_EQ(C::ResourcesServerAddress(), resources);
    EXPECT_EQ(C::OrdersUrl(), orders);
    EXPECT_EQ(C::ServerAddress(), server);
  }
  C::SetHttpConfig(R"({"resourcessSeverAddress":"HTTPS://cdn.example","resourcesFolderAddress":"Res/v2"})");
  EXPECT_EQ(C::ResourcesServerAddress(), "HTTPS://cdn.example/Res/v2/");
}

TEST_F(HttpConfigBuilders, ABrokenServerConfigurationIsLoggedAndChangesNothing) {
  MakeController();
  const std::string before = C::PriceUrl();
  for (const char* text : {"", "{not json", "[1,2]"}) {
    SCOPED_TRACE(text);
    log.Clear();
    C::SetHttpConfig(text);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[HttpConfig] The server configuration cannot be read"));
    EXPECT_EQ(C::PriceUrl(), before);
  }
}

TEST_F(HttpConfigBuilders, AMissingAddressStopsTheStepAndTheNextBuilderTriesAgain) {

  testing_support::TempDir assets;
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":"http://main.local","adminPanelServerAddress":null,)"
                                      R"("apiServerPath":"http://api.local"})"));
  std::shared_ptr<HttpConfig> asset = C::LoadConfigAsset();
  engine::Paths::SetStreamingAssetsPath({});
  ASSERT_TRUE(asset);
  MakeController(*asset);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[HttpConfig] The address adminPanelServerAddress is missing"));
  EXPECT_FALSE(C::Config().protocolInited);
  // The addresses before the missing one were switched, those after it were not.
  EXPECT_EQ(C::Config().serverAddress, "https://main.local");
  EXPECT_EQ(C::Config().apiServerPath, "http://api.local");
  log.Clear();
  C::PriceUrl();
  EXPECT_EQ(log.Count(engine::LogType::Error, "[HttpConfig]"), 1);
  // A server configuration that names the address lets the step finish.
  C::SetHttpConfig(R"({"adminPanelServerAddress":"http://admin.local/"})");
  EXPECT_TRUE(C::Config().protocolInited);
  EXPECT_EQ(C::PriceUrl(), "https://api.local/api/v2/prices");
}

TEST_F(HttpConfigBuilders, AnUnreadableAssetGivesTheDefaultsWithAnError) {
  testing_support::TempDir assets;
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json", "{broken"));
  std::shared_ptr<HttpConfig> asset = C::LoadConfigAsset();
  engine::Paths::SetStreamingAssetsPath({});
  EXPECT_EQ(asset->apiServerPath, HttpConfig().apiServerPath);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "HttpConfig.json cannot be read"));
}

TEST_F(HttpConfigBuilders, LoadingTheServerConfigurationAppliesTheServedValues) {
  // The configuration is always fetched over https, so the server is the TLS one, trusted by its file.
  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  int status = 200;
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [&](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(R"({"apiServerPath":"http://served.example"})", "application/json");
  });
  server.Start();
  HttpConfig config;
  config.serverAddress = server.HttpUrl();
  MakeController(config);
  status = 500;
  ASSERT_TRUE(Run(C::LoadServerConfigCoroutine()));
  EXPECT_EQ(C::Config().apiServerPath, "https://api.interior-designer.example") << "a failed download changes nothing";
  status = 200;
  ASSERT_TRUE(Run(C::LoadServerConfigCoroutine()));
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(C::PriceUrl(), "https://served.example/api/v2/prices");
  engine::WebRequest::SetExtraTrustedCaFile("");
}

}  // namespace
