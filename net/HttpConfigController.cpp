#include "net/HttpConfigController.h"

#include <exception>
#include <utility>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/UrlEncoding.h"
#include "net/HttpManager.h"
#include "net/HttpResult.h"

namespace DuduverudIzeriv {

namespace {

constexpr std::size_t kMaxConfigBytes = 1u << 20;

std::string E(const std::string& argument) { return engine::PercentEncode(argument); }

std::string TrimEnd(std::string text) {
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

std::string Trim(const std::string& text) {
  const std::size_t start = text.find_first_not_of('/');
  return start == std::string::npos ? std::string() : TrimEnd(text.substr(start));
}

// The asset after the protocol step (a no-op once it has run).
HttpConfig& Stepped() {
  HttpConfig& config = HttpConfigController::Config();
  config.InitProtocol();
  return config;
}

// A + V + piece.
std::string ApiV2(const std::string& piece) {
  const HttpConfig& c = Stepped();
  return c.apiServerPath + c.apiV2 + piece;
}
// A + V without its trailing slash + piece.
std::string ApiV2Joined(const std::string& piece) {
  const HttpConfig& c = Stepped();
  return c.apiServerPath + TrimEnd(c.apiV2) + piece;
}

std::string Projects(const std::string& rest) { return ApiV2Joined(HttpConfigController::Config().projects + rest); }
std::string Renderers(const std::string& rest) { return ApiV2(Trim(HttpConfigController::Config().renderers) + rest); }
std::string Panoramas(const std::string& rest) { return ApiV2(Trim(HttpConfigController::Config().panoramas) + rest); }

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// "login:password" with each side percent-encoded and the colon kept.
std::string EncodeCredentials(const std::string& token) {
  const std::size_t colon = token.find(':');
  if (colon == std::string::npos) return E(token);
  return E(token.substr(0, colon)) + ":" + E(token.substr(colon + 1));
}

}  // namespace

const char* ToString(ProjectTypeRequest type) {
  switch (type) {
    case ProjectTypeRequest::ALL: return "ALL";
    case ProjectTypeRequest::SIMPLE: return "SIMPLE";
    case ProjectTypeRequest::PC: return "PC";
    case ProjectTypeRequest::VR: return "VR";
    case ProjectTypeRequest::TEMPLATE: return "TEMPLATE";
    case ProjectTypeRequest::VR_TEMPLATE: return "VR_TEMPLATE";
  }
  return "ALL";
}

HttpConfig& HttpConfigController::Config() {
  if (HttpConfigController* controller = inst.Get(); controller && controller->httpConfig)
    return *controller->httpConfig;
  static HttpConfig fallback;
  static bool told = false;
  if (!told) {
    told = true;
    engine::Log::Error("[HttpConfig] No HTTP configuration controller in the scene; the default addresses are used");
  }
  return fallback;
}

namespace {

std::shared_ptr<HttpConfig> WithContentRoot(std::shared_ptr<HttpConfig> config) {
  if (const std::string& root = HttpConfigController::ContentRoot(); !root.empty()) {
    config->serverAddress = root;
    config->resourcesServerAddress = root;
    config->missingAddresses.erase("serverAddress");
    config->missingAddresses.erase("resourcesServerAddress");
  }
  return config;
}

}  // namespace

std::shared_ptr<HttpConfig> HttpConfigController::LoadConfigAsset() { return WithContentRoot(LoadConfigAssetFile()); }

std::shared_ptr<HttpConfig> HttpConfigController::LoadConfigAssetFile() {
  const std::filesystem::path file = engine::Paths::StreamingAssetsPath() / "Configs" / "HttpConfig.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::make_shared<HttpConfig>();
  std::string error;
  std::optional<std::string> text = engine::ReadRegularFile(file, kMaxConfigBytes, &error);
  if (text) {
    try {
      return std::make_shared<HttpConfig>(HttpConfig::FromJson(*text));
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  engine::Log::Error("[HttpConfig] " + file.string() + " cannot be read (" + error + "); the default addresses are used");
  return std::make_shared<HttpConfig>();
}

void HttpConfigController::OnCreate() {
  inst = this;
  if (httpConfig) httpConfig->InitProtocol();
}

void HttpConfigController::OnDestroy() {
  if (inst.Get() == this) inst.Reset();
}

std::string HttpConfigController::PriceUrl() { return ApiV2(Config().prices); }
std::string HttpConfigController::PriceRoleUrl() { return ApiV2(Config().pricesRole); }
std::string HttpConfigController::PersonalTexturesUrl() { return ApiV2(Config().personalTextures); }
std::string HttpConfigController::ProductsUrl() { return ApiV2(Config().products); }
std::string HttpConfigController::UploadPersonalPricesUrl() { return ApiV2(Config().uploadPersonalPrices); }
std::string HttpConfigController::UploadPersonalExcelPricesUrl() { return ApiV2(Config().uploadPersonalPricesExcel); }
std::string HttpConfigController::PersonalPriceUrl() { return ApiV2(Config().personalPrices); }
std::string HttpConfigController::PersonalPriceListUrl() { return ApiV2(Config().personalPricesList); }
std::string HttpConfigController::PersonalUnauthorizePricesList() { return ApiV2(Config().personalUnauthorizePricesList); }
std::string HttpConfigController::PersonalUnauthorizePricesUpload() {
  return ApiV2(Config().personalUnauthorizePricesUpload);
}
std::string HttpConfigController::PersonalUnauthorizePricesDownload() {
  return ApiV2(Config().personalUnauthorizePricesDownload);
}
std::string HttpConfigController::ExportExcelEstimateUrl() { return ApiV2(Config().expotEstimateCompany); }
std::string HttpConfigController::LightCongigUrl() { return ApiV2(Config().lightConfig); }
std::string HttpConfigController::MokvirsProductUrl() { return ApiV2(Config().mokvirsProductUrl); }
std::string HttpConfigController::NewsUrl() { return ApiV2(Config().newsUrl); }
std::string HttpConfigController::RenderServers() { return ApiV2(Config().renderServers); }
std::string HttpConfigController::UserProfile() { return ApiV2("auth/profile"); }
std::string HttpConfigController::UserBalance() { return ApiV2("balance"); }
std::string HttpConfigController::CatalogsUrl(const std::string& companyToken) {
  return ApiV2(E(companyToken) + Config().catalogs);
}
std::string HttpConfigController::TexturesUrl(const std::string& companyToken) {
  return ApiV2(E(companyToken) + Config().textures);
}
std::string HttpConfigController::MainPriceUrl(const std::string& apiKey, const std::string& format) {
  return ApiV2(Config().companies + E(apiKey) + "/price?format=" + E(format));
}

std::string HttpConfigController::ProjectsUrl(const std::string& companyName, ProjectTypeRequest platform) {
  return Projects("list/" + E(companyName) + "/" + ToString(platform) + "?isEmptyData=true");
}
std::string HttpConfigController::ProjectsTemplateUrl(const std::string& companyName) {
  return Projects("templates/list/" + E(companyName) + "?isEmptyData=true");
}
std::string HttpConfigController::ProjectSaveAsUrl() { return Projects("save_as"); }
std::string HttpConfigController::ProjectUrl(const std::string& projectId, const std::string& companyName) {
  return Projects(E(companyName) + "/" + E(projectId));
}
std::string HttpConfigController::ProjectTemplateUrl(const std::string& projectId) {
  return Projects("from/templates/" + E(projectId));
}
std::string HttpConfigController::ProjectByNameUrl(const std::string& name) { return Projects(E(name)); }
std::string HttpConfigController::ProjectIconUrl(const std::string& projectId) { return Projects(E(projectId) + "/icon"); }
std::string HttpConfigController::ProjectShareUrl(const std::string& projectId, bool share) {
  return Projects(E(projectId) + "/share?reference=" + (share ? "True" : "False"));
}
std::string HttpConfigController::ProjectByReferenceUrl(const std::string& reference) {
  return Projects("by/reference/" + E(reference));
}
std::string HttpConfigController::RenderersUrl() { return ApiV2Joined(Config().renderers); }
std::string HttpConfigController::RenderUrl(const std::string& id) { return ApiV2Joined(Config().renderers + "/" + E(id)); }
std::string HttpConfigController::BakedScenesUrl() { return ApiV2Joined(Config().bakedScenes); }
std::string HttpConfigController::BakedSceneUrl(const std::string& sceneName) {
  return ApiV2Joined(Config().bakedScenes + "/" + E(sceneName));
}
std::string HttpConfigController::CompletedBakedScenesUrl() {
  return ApiV2Joined(Config().bakedScenes + Config().completed);
}
std::string HttpConfigController::TemplateBakedScenesUrl() { return ApiV2Joined(Config().templatebakedScene); }
std::string HttpConfigController::PanoramasUrl() { return ApiV2Joined(TrimEnd(Config().panoramas)); }
std::string HttpConfigController::CompanyConfigurationUrl(const std::string& companyConfigName) {
  return ApiV2Joined(Config().companyConfiguration + "/" + E(companyConfigName));
}
std::string HttpConfigController::OrdersUrl() { return ApiV2Joined(Config().orders); }
std::string HttpConfigController::OrderUrl(const std::string& orderId) {
  return ApiV2Joined(Config().orders + "/" + E(orderId));
}
std::string HttpConfigController::BundlesUrl() { return ApiV2Joined(Config().bundles); }
std::string HttpConfigController::BundlesUrl(const std::string& company) {
  return ApiV2Joined(Config().bundles + "/" + E(company));
}

std::string HttpConfigController::ProjectsUrl() { return ApiV2(Trim(Config().projects)); }
std::string HttpConfigController::MakeProjectPublicUrl(const std::string& id) {
  return ApiV2(Trim(Config().projects) + "/" + E(id) + "/public/make");
}
std::string HttpConfigController::MakeProjectNotPublicUrl(const std::string& id) {
  return ApiV2(Trim(Config().projects) + "/" + E(id) + "/public/kill");
}
std::string HttpConfigController::PublicProjectsUrl() { return ApiV2(Trim(Config().projects) + "/public/list"); }
std::string HttpConfigController::PublicProjectsPagesCountUrl() {
  // The one REST builder without the protocol step.
  const HttpConfig& c = Config();
  return c.apiServerPath + c.apiV2 + Trim(c.projects) + "/public/pages";
}
std::string HttpConfigController::RenderProjectUrl(const std::string& renderId) {
  return Renderers("/" + E(renderId) + "/" + Config().renderProject);
}
std::string HttpConfigController::PanoramaProjectUrl(const std::string& panoramaId) {
  return Panoramas("/" + E(panoramaId) + "/" + Config().panoramaProject);
}
std::string HttpConfigController::MakeRenderPublicUrl(const std::string& id) { return Renderers("/" + E(id) + "/public/make"); }
std::string HttpConfigController::MakeRenderNotPublicUrl(const std::string& id) {
  return Renderers("/" + E(id) + "/public/kill");
}
std::string HttpConfigController::MakeRenderTemplateUrl(const std::string& id) {
  return Renderers("/" + E(id) + "/template/make");
}
std::string HttpConfigController::MakeRenderNotTemplateUrl(const std::string& id) {
  return Renderers("/" + E(id) + "/template/kill");
}
std::string HttpConfigController::MakePanoramaPublicUrl(const std::string& id) {
  return Panoramas("/" + E(id) + "/public/make");
}
std::string HttpConfigController::MakePanoramaNotPulicUrl(const std::string& id) {
  return Panoramas("/" + E(id) + "/public/kill");
}
std::string HttpConfigController::MakePanoramaTemplateUrl(const std::string& id) {
  return Panoramas("/" + E(id) + "/template/make");
}
std::string HttpConfigController::MakePanoramaNotTemplateUrl(const std::string& id) {
  return Panoramas("/" + E(id) + "/template/kill");
}
std::string HttpConfigController::TemplateRendersByCompanyUrl(const std::string& company) {
  return Renderers("/template/company/" + E(company));
}
std::string HttpConfigController::PanoramaTemplatesByCompanyUrl(const std::string& company) {
  return Panoramas("/template/company/" + E(company));
}
std::string HttpConfigController::PublicRendersUrl() { return Renderers("/public"); }
std::string HttpConfigController::PublicPanoramasUrl() { return Panoramas("/public"); }

std::string HttpConfigController::AuthorizationUrl() { return Stepped().apiServerPath + Config().authorizationUrl; }
std::string HttpConfigController::AuthorizationByTokenUrl() {
  return Stepped().apiServerPath + Config().authorizationByToken;
}
std::string HttpConfigController::RegistrationUrl() { return Stepped().apiServerPath + Config().registrationUrl; }
std::string HttpConfigController::LogoutUrl() { return Stepped().apiServerPath + Config().logoutUrl; }
std::string HttpConfigController::AdminPanel() { return Stepped().apiServerPath + "/" + Config().adminPanelUrl; }
std::string HttpConfigController::AdminPanelWallet() { return Stepped().apiServerPath + "/" + Config().adminPanelWallet; }
std::string HttpConfigController::AdminPanelResetPassword() {
  return Stepped().apiServerPath + "/" + Config().adminPanelResetPassword;
}

std::string HttpConfigController::AdminPanelRegistrationUrl() {
  return Stepped().adminPanelServerAddress + Config().adminPanelRegistrationUrl;
}
std::string HttpConfigController::AdminPanelAuthorizationUrl() {
  return Stepped().adminPanelServerAddress + Config().adminPanelAuthorizationUrl;
}
std::string HttpConfigController::GetAdminPanelUserData(const std::string& apiKey) {
  return ReplaceAll(Stepped().adminPanelServerAddress + Config().adminPanelUserDataUrl, "api_key", E(apiKey));
}
std::string HttpConfigController::GetAdminPanelCompanyConfig(const std::string& apiKey) {
  return ReplaceAll(Stepped().adminPanelServerAddress + Config().adminPanelCompanyConfig, "api_key", E(apiKey));
}

std::string HttpConfigController::ServerBaseAddress() { return Config().serverAddress; }
std::string HttpConfigController::ServerAddressUrl() { return Stepped().serverAddress; }
std::string HttpConfigController::ServerUrl() { return Stepped().serverAddress + "/" + Config().version; }
std::string HttpConfigController::ServerAddress() {
  const HttpConfig& c = Config();
  if (c.serverAddress.find("localhost") != std::string::npos) return c.serverAddress + ":" + c.port + "/" + c.version;
  return c.serverAddress + "/" + c.version;
}
std::string HttpConfigController::PriceServerAddress() {
  const HttpConfig& c = Config();
  return c.serverAddress + "/" + c.version + "/" + c.priceServerAddress;
}
std::string HttpConfigController::EstimateServerAddress() {
  const HttpConfig& c = Config();
  return c.estimateServerAddress.empty() ? ServerAddress() : c.estimateServerAddress;
}
std::string HttpConfigController::EstimateServerAddressApiV2() {
  return Config().estimateServerAddress + Config().estimateApiV2;
}
std::string HttpConfigController::ShortEstimateServerAddressApiV2() {
  return Config().estimateServerAddress + Config().shortEstimateApiV2;
}
std::string HttpConfigController::BugReportsUrl() { return ServerAddress() + "/bug-reports"; }

std::string HttpConfigController::ResourcesServerAddress() {
  const HttpConfig& c = Config();
  return c.resourcesServerAddress + "/" + c.resourcesServerFolder + "/";
}
std::string HttpConfigController::BundlesServerAddress() {
  return ResourcesServerAddress() + Config().bundlesServerAddress + "/";
}

std::string HttpConfigController::InSalesOrders(const std::string& token) {
  const HttpConfig& c = Stepped();
  return c.protocol + EncodeCredentials(token) + c.inSalesPlatform + c.inSalesOrders;
}
std::string HttpConfigController::InSalesProducts(const std::string& token) {
  const HttpConfig& c = Stepped();
  return c.protocol + EncodeCredentials(token) + c.inSalesPlatform + c.inSalesProducts;
}
std::string HttpConfigController::TutorialPdf() { return Stepped().protocol + Config().pdfHelpOnlinePath; }
std::string HttpConfigController::DefaulYoutubeUrl() { return Stepped().protocol + Config().defaulYoutubeUrl; }

std::string HttpConfigController::ServerConfigAddress() {
  const HttpConfig& c = Config();
  return ReplaceAll(c.serverAddress, "http://", "https://") + c.serverConfigUrl;
}

engine::Task HttpConfigController::LoadServerConfigCoroutine() {
  const std::string url = ServerConfigAddress();
  engine::Log::Info("LoadServerConfigCoroutine " + url);
  HttpManager* manager = HttpManager::inst();
  if (!manager) {
    engine::Log::Error("[HttpConfig] No HttpManager in the scene; the server configuration is not loaded");
    co_return;
  }
  co_await manager->GetRequest(url, &OnReciveServerConfig, &OnErrorServerConfig);
}

void HttpConfigController::SetHttpConfig(const std::string& json) { Config().SetServerConfig(json); }
void HttpConfigController::OnReciveServerConfig(const HttpResult& result) { SetHttpConfig(result.text); }
void HttpConfigController::OnErrorServerConfig(const HttpResult& result) {
  // Offline or the server down: the program goes on with the addresses it has, and says so.
  engine::Log::Warning("[HttpConfig] The server configuration could not be downloaded; the configured addresses stay: " +
                       (result.error.empty() ? result.text : result.error));
}

}  // namespace DuduverudIzeriv
