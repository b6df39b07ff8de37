#pragma once
// HttpConfig: the base addresses of the servers and the path pieces of every REST endpoint (the
// configuration asset, read from "Configs/HttpConfig.json" in the read-only data folder, else these
// defaults), and ServerConfig, the server configuration file that overrides some of them.

#include <set>
#include <string>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

// The server configuration file; every key optional, an empty value changes nothing.
struct ServerConfig : engine::JsonRecord {
  std::string protocol;
  std::string mainServerAddress;
  std::string resourcessSeverAddress;
  std::string resourcesFolderAddress;
  std::string apiServerPath;
  std::string apiV;
  std::string adminPanelServerAddress;
  std::string estimateServerAddress;

  void Fields(engine::JsonFields& f) override;
};

struct HttpConfig : engine::JsonRecord {
  std::string serverAddress = "192.168.1.100";
  std::string port = "8080";
  std::string version = "api";
  std::string protocol = "https://";
  std::string forceProtocol;
  std::string adminPanelServerAddress = "http://api.interior-designer.example/api/v1/";
  std::string apiServerPath = "http://api.interior-designer.example";
  std::string apiV1 = "/api/v1/";
  std::string apiV2 = "/api/v2/";
  std::string projects = "/projects/";
  std::string catalogs = "/catalogs/";
  std::string companies = "/companies/";
  std::string textures = "/texture_catalogs/";
  std::string companyConfiguration = "/company_configuration";
  std::string renderers = "/renderers";
  std::string bakedScenes = "/baked_scenes";
  std::string templatebakedScene = "/baked_scenes/template/company/";
  std::string completed = "/completed";
  std::string panoramas = "/panoramas/";
  std::string panoramaProject = "project";
  std::string renderProject = "project";
  std::string adminPanelRegistrationUrl = "users/registration";
  std::string adminPanelAuthorizationUrl = "auth";
  std::string adminPanelUserDataUrl = "api_key/company";
  std::string adminPanelCompanyConfig = "api_key/company";
  std::string authorizationUrl = "/api/v2/auth/login";
  std::string authorizationByToken = "/api/v2/auth/token";
  std::string registrationUrl = "/api/v2/auth/register";
  std::string logoutUrl = "/api/v2/auth/logout";
  std::string renderServers = "/render_servers/";
  std::string orders = "/orders";
  std::string prices = "prices";
  std::string pricesRole = "prices/by_category";
  std::string bundles = "/bundles";
  std::string uploadPersonalPrices = "/personal_prices/save";
  std::string uploadPersonalPricesExcel = "personal_prices/save/excel";
  std::string personalPrices = "/personal_prices/get/";
  std::string personalPricesList = "personal_prices/get/list/";
  std::string personalUnauthorizePricesList = "personal_prices/by_device/get/list/";
  std::string personalUnauthorizePricesUpload = "personal_prices/by_device/save/excel";
  std::string personalUnauthorizePricesDownload = "personal_prices/by_device/get/";
  std::string resourcesServerAddress = "https://content.interior-designer.example";
  std::string resourcesServerFolder = "DirazuvudOzezavo";
  std::string estimateServerAddress;
  std::string priceServerAddress;
  std::string bundlesServerAddress = "Bundles";
  std::string shortEstimateApiV2 = "api/v2/short_estimation";
  std::string estimateApiV2 = "api/v2/estimation";
  std::string adminPanelUrl;
  std::string adminPanelWallet = "wallets";
  std::string adminPanelResetPassword = "password/reset";
  std::string pdfHelpOnlinePath = "interior-designer.example/Help/Help.pdf";
  std::string defaulYoutubeUrl = "www.youtube.com/@interior-designer";
  std::string inSalesOrders = "//admin/orders.json";
  std::string inSalesProducts = "//admin/products.json?per_page=1000000000";
  std::string inSalesPlatform = "@interior-designer.myinsales.ru";
  std::string personalTextures = "personal_textures";
  std::string products = "products";
  std::string expotEstimateCompany = "export/shop/xlsx";
  std::string lightConfig = "lighting_config/get/";
  std::string serverConfigUrl = "/CatalogsJson/ServerConfig.json";
  std::string mokvirsProductUrl = "/proxy/get/mokvirs_products";
  std::string newsUrl = "/projectNews/get";
  bool protocolInited = false;
  // Base addresses that the asset gave as null: the protocol step stops at the first of them.
  // Not a field of the asset; a server configuration that gives the address removes it.
  std::set<std::string> missingAddresses;

  // The asset's text (null base addresses become missing ones); throws engine::JsonError for
  // text that is no JSON object.
  static HttpConfig FromJson(const std::string& json);

  // The protocol step: once, writes `protocol` ("https://") over every "http://" of the base
  // addresses. An address missing from a broken configuration stops it with an error logged
  // ("[HttpConfig] ..."), leaves `protocolInited` false, so the next builder tries again.
  void InitProtocol();
  // Applies a server configuration text (non-empty values only), then the protocol step again.
  // Text that cannot be read is logged as an error and changes nothing.
  void SetServerConfig(const std::string& json);
  void SetServerConfig(const ServerConfig& config);
  // Puts back `version`, `port` and `serverAddress`.
  void ResetConfig();
  // Logs the JSON of a server configuration whose protocol is "http://", as a template.
  void MakeHttpServerConfigToJson() const;

  void Fields(engine::JsonFields& f) override;
};

}  // namespace DuduverudIzeriv
