#pragma once
// HttpConfigController: every server address and REST endpoint, built from the configuration asset
// (HttpConfig) it holds; no other code joins address pieces. One scene component; its creation step
// stores it as the instance and runs the protocol step. The builders are static and read the
// instance's asset (without an instance, a default asset of their own, with an error logged once).
// Fixed pieces are joined as they stand (double slashes stay); every argument is percent-encoded
// as one path segment or query value (UTF-8), so no outside text can address another resource.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "net/HttpConfig.h"

namespace DuduverudIzeriv {

struct HttpResult;

// The kinds of cloud project lists; their names are the list's last path segment.
enum class ProjectTypeRequest { ALL, SIMPLE, PC, VR, TEMPLATE, VR_TEMPLATE };
const char* ToString(ProjectTypeRequest type);

class HttpConfigController : public engine::Component {
 public:
  std::shared_ptr<HttpConfig> httpConfig;

  static HttpConfigController* Inst() { return inst.Get(); }
  // The asset the builders read.
  static HttpConfig& Config();
  // The asset of the read-only data folder's "Configs/HttpConfig.json"; the defaults when that file
  // is absent, and, with an error logged, when it cannot be read.
  static std::shared_ptr<HttpConfig> LoadConfigAsset();
  // The content root named at start (the program's --content): an "http://" or "https://" address,
  // or a local folder as a "file://" address. LoadConfigAsset then takes it as the main and the
  // resources server address over the asset's. Empty (the default): the asset's addresses stay.
  static void SetContentRoot(std::string address) { contentRoot_ = std::move(address); }
  static const std::string& ContentRoot() { return contentRoot_; }

  // REST API server: A + V + field.
  static std::string PriceUrl();
  static std::string PriceRoleUrl();
  static std::string PersonalTexturesUrl();
  static std::string ProductsUrl();
  static std::string UploadPersonalPricesUrl();
  static std::string UploadPersonalExcelPricesUrl();
  static std::string PersonalPriceUrl();
  static std::string PersonalPriceListUrl();
  static std::string PersonalUnauthorizePricesList();
  static std::string PersonalUnauthorizePricesUpload();
  static std::string PersonalUnauthorizePricesDownload();
  static std::string ExportExcelEstimateUrl();
  static std::string LightCongigUrl();
  static std::string MokvirsProductUrl();
  static std::string NewsUrl();
  static std::string RenderServers();
  static std::string UserProfile();
  static std::string UserBalance();
  static std::string CatalogsUrl(const std::string& companyToken);
  static std::string TexturesUrl(const std::string& companyToken);
  static std::string MainPriceUrl(const std::string& apiKey, const std::string& format);

  // A + V without its trailing slash + field.
  static std::string ProjectsUrl(const std::string& companyName, ProjectTypeRequest platform);
  static std::string ProjectsTemplateUrl(const std::string& companyName);
  static std::string ProjectSaveAsUrl();
  static std::string ProjectUrl(const std::string& projectId, const std::string& companyName);
  static std::string ProjectTemplateUrl(const std::string& projectId);
  static std::string ProjectByNameUrl(const std::string& name);
  static std::string ProjectIconUrl(const std::string& projectId);
  static std::string ProjectShareUrl(const std::string& projectId, bool share);
  static std::string ProjectByReferenceUrl(const std::string& reference);
  static std::string RenderersUrl();
  static std::string RenderUrl(const std::string& id);
  static std::string BakedScenesUrl();
  static std::string BakedSceneUrl(const std::string& sceneName);
  static std::string CompletedBakedScenesUrl();
  static std::string TemplateBakedScenesUrl();
  static std::string PanoramasUrl();
  static std::string CompanyConfigurationUrl(const std::string& companyConfigName);
  static std::string OrdersUrl();
  static std::string OrderUrl(const std::string& orderId);
  static std::string BundlesUrl();
  static std::string BundlesUrl(const std::string& company);

  // A + V + the collection without its slashes + fixed pieces.
  static std::string ProjectsUrl();
  static std::string MakeProjectPublicUrl(const std::string& id);
  static std::string MakeProjectNotPublicUrl(const std::string& id);
  static std::string PublicProjectsUrl();
  static std::string PublicProjectsPagesCountUrl();
  static std::string RenderProjectUrl(const std::string& renderId);
  static std::string PanoramaProjectUrl(const std::string& panoramaId);
  static std::string MakeRenderPublicUrl(const std::string& id);
  static std::string MakeRenderNotPublicUrl(const std::string& id);
  static std::string MakeRenderTemplateUrl(const std::string& id);
  static std::string MakeRenderNotTemplateUrl(const std::string& id);
  static std::string MakePanoramaPublicUrl(const std::string& id);
  static std::string MakePanoramaNotPulicUrl(const std::string& id);
  static std::string MakePanoramaTemplateUrl(const std::string& id);
  static std::string MakePanoramaNotTemplateUrl(const std::string& id);
  static std::string TemplateRendersByCompanyUrl(const std::string& company);
  static std::string PanoramaTemplatesByCompanyUrl(const std::string& company);
  static std::string PublicRendersUrl();
  static std::string PublicPanoramasUrl();

  // Accounts (A + field) and the web pages of the account (A + "/" + field).
  static std::string AuthorizationUrl();
  static std::string AuthorizationByTokenUrl();
  static std::string RegistrationUrl();
  static std::string LogoutUrl();
  static std::string AdminPanel();
  static std::string AdminPanelWallet();
  static std::string AdminPanelResetPassword();

  // Admin panel API.
  static std::string AdminPanelRegistrationUrl();
  static std::string AdminPanelAuthorizationUrl();
  static std::string GetAdminPanelUserData(const std::string& apiKey);
  static std::string GetAdminPanelCompanyConfig(const std::string& apiKey);

  // Main server. ServerBaseAddress, ServerAddress, PriceServerAddress and the estimate and content
  // server addresses do not run the protocol step.
  static std::string ServerBaseAddress();
  static std::string ServerAddressUrl();
  static std::string ServerUrl();
  static std::string ServerAddress();
  static std::string PriceServerAddress();
  static std::string EstimateServerAddress();
  static std::string EstimateServerAddressApiV2();
  static std::string ShortEstimateServerAddressApiV2();
  // The main server's bug reports: ServerAddress() + "/bug-reports".
  static std::string BugReportsUrl();

  // Content server (both end with "/").
  static std::string ResourcesServerAddress();
  static std::string BundlesServerAddress();

  // Others. The shop's credentials ("login:password") are percent-encoded around the colon.
  static std::string InSalesOrders(const std::string& token);
  static std::string InSalesProducts(const std::string& token);
  static std::string TutorialPdf();
  static std::string DefaulYoutubeUrl();

  // The server configuration: `serverAddress` with "https://" for every "http://", then
  // `serverConfigUrl`.
  static std::string ServerConfigAddress();
  // GETs the server configuration through HttpManager's default headers and applies it; a failed
  // download changes nothing and is logged as a warning. Run on the instance (StartTask).
  static engine::Task LoadServerConfigCoroutine();
  static void SetHttpConfig(const std::string& json);
  static void OnReciveServerConfig(const HttpResult& result);
  static void OnErrorServerConfig(const HttpResult& result);
  static std::string ReplaceProtocol(const std::string& text) { return text; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static std::shared_ptr<HttpConfig> LoadConfigAssetFile();
  static inline engine::Handle<HttpConfigController> inst;
  static inline std::string contentRoot_;
};

}  // namespace DuduverudIzeriv
