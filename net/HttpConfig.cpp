#include "net/HttpConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

void ServerConfig::Fields(engine::JsonFields& f) {
  f("protocol", protocol);
  f("mainServerAddress", mainServerAddress);
  f("resourcessSeverAddress", resourcessSeverAddress);
  f("resourcesFolderAddress", resourcesFolderAddress);
  f("apiServerPath", apiServerPath);
  f("apiV", apiV);
  f("adminPanelServerAddress", adminPanelServerAddress);
  f("estimateServerAddress", estimateServerAddress);
}

void HttpConfig::Fields(engine::JsonFields& f) {
  f("serverAddress", serverAddress);
  f("port", port);
  f("version", version);
  f("protocol", protocol);
  f("forceProtocol", forceProtocol);
  f("adminPanelServerAddress", adminPanelServerAddress);
  f("apiServerPath", apiServerPath);
  f("apiV1", apiV1);
  f("apiV2", apiV2);
  f("projects", projects);
  f("catalogs", catalogs);
  f("companies", companies);
  f("textures", textures);
  f("companyConfiguration", companyConfiguration);
  f("renderers", renderers);
  f("bakedScenes", bakedScenes);
  f("templatebakedScene", templatebakedScene);
  f("completed", completed);
  f("panoramas", panoramas);
  f("panoramaProject", panoramaProject);
  f("renderProject", renderProject);
  f("adminPanelRegistrationUrl", adminPanelRegistrationUrl);
  f("adminPanelAuthorizationUrl", adminPanelAuthorizationUrl);
  f("adminPanelUserDataUrl", adminPanelUserDataUrl);
  f("adminPanelCompanyConfig", adminPanelCompanyConfig);
  f("authorizationUrl", authorizationUrl);
  f("authorizationByToken", authorizationByToken);
  f("registrationUrl", registrationUrl);
  f("logoutUrl", logoutUrl);
  f("renderServers", renderServers);
  f("orders", orders);
  f("prices", prices);
  f("pricesRole", pricesRole);
  f("bundles", bundles);
  f("uploadPersonalPrices", uploadPersonalPrices);
  f("uploadPersonalPricesExcel", uploadPersonalPricesExcel);
  f("personalPrices", personalPrices);
  f("personalPricesList", personalPricesList);
  f("personalUnauthorizePricesList", personalUnauthorizePricesList);
  f("personalUnauthorizePricesUpload", personalUnauthorizePricesUpload);
  f("personalUnauthorizePricesDownload", personalUnauthorizePricesDownload);
  f("resourcesServerAddress", resourcesServerAddress);
  f("resourcesServerFolder", resourcesServerFolder);
  f("estimateServerAddress", estimateServerAddress);
  f("priceServerAddress", priceServerAddress);
  f("bundlesServerAddress", bundlesServerAddress);
  f("shortEstimateApiV2", shortEstimateApiV2);
  f("estimateApiV2", estimateApiV2);
  f("adminPanelUrl", adminPanelUrl);
  f("adminPanelWallet", adminPanelWallet);
  f("adminPanelResetPassword", adminPanelResetPassword);
  f("pdfHelpOnlinePath", pdfHelpOnlinePath);
  f("defaulYoutubeUrl", defaulYoutubeUrl);
  f("inSalesOrders", inSalesOrders);
  f("inSalesProducts", inSalesProducts);
  f("inSalesPlatform", inSalesPlatform);
  f("personalTextures", personalTextures);
  f("products", products);
  f("expotEstimateCompany", expotEstimateCompany);
  f("lightConfig", lightConfig);
  f("serverConfigUrl", serverConfigUrl);
  f("mokvirsProductUrl", mokvirsProductUrl);
  f("newsUrl", newsUrl);
  f("protocolInited", protocolInited);
}

HttpConfig HttpConfig::FromJson(const std::string& json) {
  HttpConfig config;
  engine::JsonUtility::FromJsonOverwrite(json, config);
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  for (const char* name :
       {"serverAddress", "resourcesServerAddress", "adminPanelServerAddress", "estimateServerAddress", "apiServerPath"})
    if (parsed.is_object() && parsed.contains(name) && parsed[name].is_null()) config.missingAddresses.insert(name);
  return config;
}

void HttpConfig::InitProtocol() {
  if (protocolInited) return;
  protocol = "https://";
  const std::pair<const char*, std::string*> addresses[] = {{"serverAddress", &serverAddress},
                                                            {"resourcesServerAddress", &resourcesServerAddress},
                                                            {"adminPanelServerAddress", &adminPanelServerAddress},
                                                            {"estimateServerAddress", &estimateServerAddress},
                                                            {"apiServerPath", &apiServerPath}};
  for (const auto& [name, address] : addresses) {
    if (missingAddresses.contains(name)) {
      engine::Log::Error(std::string("[HttpConfig] The address ") + name + " is missing from the configuration");
      return;
    }
    if (address->find("http://") != std::string::npos) ReplaceAll(*address, "http://", protocol);
  }
  protocolInited = true;
}

void HttpConfig::SetServerConfig(const std::string& json) {
  ServerConfig config;
  try {
    if (json.empty()) throw std::runtime_error("the text is empty");
    engine::JsonUtility::FromJsonOverwrite(json, config);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[HttpConfig] The server configuration cannot be read: ") + e.what());
    return;
  }
  SetServerConfig(config);
}

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool HasControlOrSpace(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

// A server names other servers only by web addresses: local folders come from the content root alone.
bool IsWebAddress(const std::string& value) {
  return (StartsWithNoCase(value, "http://") || StartsWithNoCase(value, "https://")) && !HasControlOrSpace(value);
}

// A folder or path piece put between parts of an address: no scheme, no way up, no back slash.
bool IsAddressPiece(const std::string& value) {
  if (HasControlOrSpace(value) || value.find("://") != std::string::npos || value.find('\\') != std::string::npos)
    return false;
  std::size_t start = 0;
  while (start <= value.size()) {
    const std::size_t end = std::min(value.find('/', start), value.size());
    if (value.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

void HttpConfig::SetServerConfig(const ServerConfig& config) {
  auto apply = [this](const std::string& value, std::string& field, const char* name, bool (*valid)(const std::string&)) {
    if (value.empty()) return;
    if (!valid(value)) {
      engine::Log::Error(std::string("[HttpConfig] The server configuration's ") + (*name ? name : "value") + " \"" +
                         value.substr(0, 200) + "\" is refused: a server names only http or https addresses");
      return;
    }
    field = value;
    if (*name) missingAddresses.erase(name);
  };
  const auto protocolValid = [](const std::string& value) { return value == "http://" || value == "https://"; };
  apply(config.resourcessSeverAddress, resourcesServerAddress, "resourcesServerAddress", IsWebAddress);
  apply(config.mainServerAddress, serverAddress, "serverAddress", IsWebAddress);
  apply(config.resourcesFolderAddress, resourcesServerFolder, "", IsAddressPiece);
  apply(config.protocol, protocol, "", protocolValid);
  apply(config.apiServerPath, apiServerPath, "apiServerPath", IsWebAddress);
  apply(config.adminPanelServerAddress, adminPanelServerAddress, "adminPanelServerAddress", IsWebAddress);
  apply(config.estimateServerAddress, estimateServerAddress, "estimateServerAddress", IsWebAddress);
  apply(config.apiV, apiV2, "", IsAddressPiece);
  protocolInited = false;
  InitProtocol();
}

void HttpConfig::ResetConfig() {
  const HttpConfig defaults;
  version = defaults.version;
  port = defaults.port;
  serverAddress = defaults.serverAddress;
}

void HttpConfig::MakeHttpServerConfigToJson() const {
  ServerConfig config;
  config.protocol = "http://";
  engine::Log::Info(engine::JsonUtility::ToJson(config));
}

}  // namespace DuduverudIzeriv
