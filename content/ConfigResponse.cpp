#include "content/ConfigResponse.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/CompanyIcon.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Bad(const std::string& key, const char* want) {
  throw std::runtime_error("the member \"" + key + "\" is not " + want);
}

void Read(const Json& j, const char* key, std::string& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_string()) Bad(key, "a text");
  out = it->get<std::string>();
}

void Read(const Json& j, const char* key, std::int64_t& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (it->is_boolean()) {
    out = it->get<bool>() ? 1 : 0;
  } else if (it->is_number_integer()) {
    out = it->get<std::int64_t>();
  } else if (it->is_number_float()) {
    out = it->get<double>() != 0.0 ? 1 : 0;
  } else {
    Bad(key, "a number");
  }
}

void Read(const Json& j, const char* key, bool& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (it->is_boolean()) out = it->get<bool>();
  else if (it->is_number()) out = it->get<double>() != 0.0;
  else Bad(key, "a boolean");
}

void Read(const Json& j, const char* key, std::vector<std::string>& out) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) Bad(key, "an array of text");
  out.clear();
  for (const auto& v : *it) {
    if (!v.is_string()) Bad(key, "an array of text");
    out.push_back(v.get<std::string>());
  }
}

const Json* Object(const Json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return nullptr;
  if (!it->is_object()) Bad(key, "an object");
  return &*it;
}

template <class T, class F>
std::optional<std::vector<T>> Array(const Json& j, const char* key, F readOne) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_array()) Bad(key, "an array");
  std::vector<T> out;
  for (const auto& v : *it) {
    if (!v.is_object()) Bad(key, "an array of objects");
    out.push_back(readOne(v));
  }
  return out;
}

ExelCatalogResponse ReadExelCatalog(const Json& j) {
  ExelCatalogResponse r;
  Read(j, "name", r.name);
  Read(j, "catalog_name", r.catalog_name);
  Read(j, "is_use_only_factory", r.is_use_only_factory);
  Read(j, "is_use_json_factory", r.is_use_json_factory);
  Read(j, "factory_name", r.factory_name);
  Read(j, "catalog_names", r.catalog_names);
  return r;
}

ExelRouterResponse ReadRouter(const Json& j) {
  ExelRouterResponse r;
  Read(j, "server_path", r.server_path);
  Read(j, "local_path", r.local_path);
  Read(j, "markup", r.markup);
  Read(j, "priority", r.priority);
  Read(j, "factory", r.factory);
  return r;
}

LoadCatalogResponse ReadCatalog(const Json& j) {
  LoadCatalogResponse r;
  Read(j, "name", r.name);
  Read(j, "path", r.path);
  Read(j, "is_replace_catatogs", r.is_replace_catatogs);
  Read(j, "is_visible", r.is_visible);
  Read(j, "is_load_from_server", r.is_load_from_server);
  Read(j, "is_loaded", r.is_loaded);
  return r;
}

CompanyInfo ReadCompany(const Json& j) {
  CompanyInfo c;
  Read(j, "id", c.id);
  Read(j, "company_id", c.company_id);
  Read(j, "local_path", c.local_path);
  Read(j, "server_path", c.server_path);
  Read(j, "main_config_file", c.main_config_file);
  Read(j, "path_to_version", c.path_to_version);
  Read(j, "texture_data", c.texture_data);
  Read(j, "is_available_custom_catalog", c.is_available_custom_catalog);
  Read(j, "app_url", c.app_url);
  Read(j, "export_xml_url", c.export_xml_url);
  Read(j, "sensors_catalog_request_url", c.sensors_catalog_request_url);
  Read(j, "product_name", c.product_name);
  Read(j, "bundle_identifier", c.bundle_identifier);
  Read(j, "standalone_key", c.standalone_key);
  Read(j, "web_key", c.web_key);
  Read(j, "ios_key", c.ios_key);
  Read(j, "android_key", c.android_key);
  Read(j, "default_key", c.default_key);
  Read(j, "created_at", c.created_at);
  Read(j, "updated_at", c.updated_at);
  Read(j, "icon_name", c.icon_name);
  Read(j, "name", c.name);
  Read(j, "email", c.email);
  Read(j, "email_verified_at", c.email_verified_at);
  Read(j, "fabric_id", c.fabric_id);
  Read(j, "diller_id", c.diller_id);
  Read(j, "phone", c.phone);
  Read(j, "company_email", c.company_email);
  Read(j, "site", c.site);
  Read(j, "address", c.address);
  Read(j, "description", c.description);
  Read(j, "link_ios", c.link_ios);
  Read(j, "link_android", c.link_android);
  Read(j, "link_pc", c.link_pc);
  Read(j, "link_web", c.link_web);
  Read(j, "is_visible_link_ios", c.is_visible_link_ios);
  Read(j, "is_visible_link_android", c.is_visible_link_android);
  Read(j, "is_visible_link_pc", c.is_visible_link_pc);
  Read(j, "is_visible_link_web", c.is_visible_link_web);
  Read(j, "is_active", c.is_active);
  Read(j, "is_allow_set_diller", c.is_allow_set_diller);
  Read(j, "is_allow_set_seller", c.is_allow_set_seller);
  Read(j, "api_key", c.api_key);
  return c;
}

std::int64_t Flag(bool value) { return value ? 1 : 0; }

}  // namespace

/* CONVERSIONS */

ExelCatalogResponse::ExelCatalogResponse(const ExelCatalog& c)
    : name(c.name),
      catalog_name(c.catalogName),
      is_use_only_factory(Flag(c.useOnlyFactory)),
      is_use_json_factory(Flag(c.useJsonFactory)),
      factory_name(c.factoryName),
      catalog_names(c.catalogNames) {}

ExelCatalog ExelCatalogResponse::ToExelCatalog() const {
  ExelCatalog c;
  c.name = name;
  c.catalogName = catalog_name;
  c.useOnlyFactory = is_use_only_factory != 0;
  c.useJsonFactory = is_use_json_factory != 0;
  c.factoryName = factory_name;
  c.catalogNames = catalog_names;
  return c;
}

ExelRouterResponse::ExelRouterResponse(const ExelCatalog::ExelRouter& r)
    : server_path(r.serverPath), local_path(r.localPath), markup(r.markup), priority(r.priority), factory(r.factory) {}

ExelCatalog::ExelRouter ExelRouterResponse::ToExelRouter() const {
  ExelCatalog::ExelRouter r;
  r.serverPath = server_path;
  r.localPath = local_path;
  r.markup = static_cast<std::int32_t>(markup);
  r.priority = static_cast<std::int32_t>(priority);
  r.factory = factory;
  return r;
}

std::vector<ExelRouterResponse> ExelRouterResponse::ArrayExelRouterResponse(
    const std::vector<ExelCatalog::ExelRouter>& routers) {
  return {routers.begin(), routers.end()};
}

ShopConfigResponse::ShopConfigResponse(const FactoryOnlineShopConfig& s) : shop_name(s.shopName), json_config(s.jsonConfig) {}

FactoryOnlineShopConfig ShopConfigResponse::ToFactoryOnlineShopConfig() const {
  FactoryOnlineShopConfig s;
  s.shopName = shop_name;
  s.jsonConfig = json_config;
  return s;
}

ProgramSettingsConfigResponse::ProgramSettingsConfigResponse(const ProgramSettingsConfig& s)
    : is_collapse_items_panels(Flag(s.collapseItemsPanels)), ui_color_preset_index(s.uiColorPresetIndex) {}

ProgramSettingsConfig ProgramSettingsConfigResponse::ToProgramSettingsConfig() const {
  ProgramSettingsConfig s;
  s.collapseItemsPanels = is_collapse_items_panels != 0;
  s.uiColorPresetIndex = static_cast<std::int32_t>(ui_color_preset_index);
  return s;
}

LoadCatalogResponse::LoadCatalogResponse(const LoadCatalog& c)
    : name(c.name),
      path(c.path),
      is_replace_catatogs(Flag(c.replaceCatatogs)),
      is_visible(Flag(c.visible)),
      is_load_from_server(Flag(c.loadFromServer)),
      is_loaded(Flag(c.loaded)) {}

LoadCatalog LoadCatalogResponse::ToLoadCatalog() const {
  LoadCatalog c;
  c.name = name;
  c.path = path;
  c.replaceCatatogs = is_replace_catatogs != 0;
  c.visible = is_visible != 0;
  c.loadFromServer = is_load_from_server != 0;
  c.loaded = is_loaded != 0;
  return c;
}

std::vector<LoadCatalogResponse> LoadCatalogResponse::ArrayLoadCatalogResponse(const std::vector<LoadCatalog>& catalogs) {
  return {catalogs.begin(), catalogs.end()};
}

CompanyInfo::CompanyInfo(const MainConfig& m)
    : is_available_custom_catalog(Flag(m.availableCustomCatalogs)),
      local_path(m.localPath),
      server_path(m.serverPath),
      main_config_file(m.mainConfigFile),
      path_to_version(m.pathToVersion),
      texture_data(m.textureData),
      app_url(m.appUrl),
      export_xml_url(m.exportXmlUrl),
      sensors_catalog_request_url(m.sensorsCatalogRequestUrl),
      product_name(m.companyAnalytics.productName),
      bundle_identifier(m.companyAnalytics.bundleIndetifier),
      standalone_key(m.companyAnalytics.standaloneKey),
      web_key(m.companyAnalytics.webKey),
      ios_key(m.companyAnalytics.iosKey),
      android_key(m.companyAnalytics.androidKey),
      default_key(m.companyAnalytics.defaultKey),
      name(m.companyName),
      phone(m.phone),
      company_email(m.companyEmail),
      site(m.companyUrl),
      address(m.address),
      description(m.description),
      api_key(m.apiKey) {
  if (m.icon && m.icon->GetTexture().Exists()) icon_name = m.icon->GetTexture()->GetName();
}

MainConfig CompanyInfo::ToConfig() const {
  MainConfig m;
  m.localPath = local_path;
  m.mainConfigFile = main_config_file;
  m.pathToVersion = path_to_version;
  m.textureData = texture_data;
  m.availableCustomCatalogs = is_available_custom_catalog != 0;
  m.appUrl = app_url;
  m.exportXmlUrl = export_xml_url;
  m.sensorsCatalogRequestUrl = sensors_catalog_request_url;
  m.companyAnalytics = MainConfig::CompanyAnalytics{};
  m.companyAnalytics.productName = product_name;
  m.companyAnalytics.bundleIndetifier = bundle_identifier;
  m.companyAnalytics.standaloneKey = standalone_key;
  m.companyAnalytics.webKey = web_key;
  m.companyAnalytics.iosKey = ios_key;
  m.companyAnalytics.androidKey = android_key;
  m.companyAnalytics.defaultKey = default_key;
  m.companyName = name;
  m.phone = phone;
  m.companyEmail = company_email;
  m.companyUrl = site;
  m.address = address;
  m.description = description;
  m.apiKey = api_key;
  m.icon = ParseIcon();
  return m;
}

std::shared_ptr<engine::ui::Sprite> CompanyInfo::ParseIcon() const {
  return DecodeCompanyIcon(texture_data, "[CompanyInfo]");
}

ConfigResponse::ConfigResponse(const MainConfig& m)
    : company_info(CompanyInfo(m)),
      exel_catalog(ExelCatalogResponse(m.priceCatalog)),
      exel_routers(ExelRouterResponse::ArrayExelRouterResponse(m.priceCatalog.exelRouters)),
      exel_router(ExelRouterResponse(m.priceCatalog.exelRouter)),
      shop_config(ShopConfigResponse(m.shopConfig)),
      program_settings_config(ProgramSettingsConfigResponse(m.programSettingsConfig)),
      furniture_catalogs(LoadCatalogResponse::ArrayLoadCatalogResponse(m.currentCatalogs.furnituresCatalogs)),
      textures_catalogs(LoadCatalogResponse::ArrayLoadCatalogResponse(m.currentCatalogs.texturesCatalog)),
      materials_catalogs(LoadCatalogResponse::ArrayLoadCatalogResponse(m.currentCatalogs.materialsCatalogs)),
      works_catalogs(LoadCatalogResponse::ArrayLoadCatalogResponse(m.currentCatalogs.worksCatalogs)),
      sensors_catalogs(LoadCatalogResponse::ArrayLoadCatalogResponse(m.currentCatalogs.sensorsCatalogs)) {}

ConfigResponse ConfigResponse::Parse(const std::string& text) {
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) throw std::runtime_error("the reply is not JSON");
  if (!j.is_object()) throw std::runtime_error("the reply is not a JSON object");
  ConfigResponse r;
  if (const Json* o = Object(j, "company_info")) r.company_info = ReadCompany(*o);
  if (const Json* o = Object(j, "exel_catalog")) r.exel_catalog = ReadExelCatalog(*o);
  r.exel_routers = Array<ExelRouterResponse>(j, "exel_routers", ReadRouter);
  if (const Json* o = Object(j, "exel_router")) r.exel_router = ReadRouter(*o);
  if (const Json* o = Object(j, "shop_config")) {
    ShopConfigResponse s;
    Read(*o, "shop_name", s.shop_name);
    Read(*o, "json_config", s.json_config);
    r.shop_config = s;
  }
  if (const Json* o = Object(j, "program_settings_config")) {
    ProgramSettingsConfigResponse p;
    Read(*o, "is_collapse_items_panels", p.is_collapse_items_panels);
    Read(*o, "ui_color_preset_index", p.ui_color_preset_index);
    r.program_settings_config = p;
  }
  r.furniture_catalogs = Array<LoadCatalogResponse>(j, "furniture_catalogs", ReadCatalog);
  r.textures_catalogs = Array<LoadCatalogResponse>(j, "textures_catalogs", ReadCatalog);
  r.materials_catalogs = Array<LoadCatalogResponse>(j, "materials_catalogs", ReadCatalog);
  r.works_catalogs = Array<LoadCatalogResponse>(j, "works_catalogs", ReadCatalog);
  r.sensors_catalogs = Array<LoadCatalogResponse>(j, "sensors_catalogs", ReadCatalog);
  return r;
}

std::string ConfigResponse::ToJson() const {
  Json j = Json::object();
  auto catalogs = [](const std::vector<LoadCatalogResponse>& list) {
    Json a = Json::array();
    for (const auto& c : list)
      a.push_back({{"name", c.name},
                   {"path", c.path},
                   {"is_replace_catatogs", c.is_replace_catatogs},
                   {"is_visible", c.is_visible},
                   {"is_load_from_server", c.is_load_from_server},
                   {"is_loaded", c.is_loaded}});
    return a;
  };
  auto router = [](const ExelRouterResponse& r) {
    return Json{{"server_path", r.server_path},
                {"local_path", r.local_path},
                {"markup", r.markup},
                {"priority", r.priority},
                {"factory", r.factory}};
  };
  if (company_info) {
    const CompanyInfo& c = *company_info;
    j["company_info"] = {{"id", c.id},
                         {"company_id", c.company_id},
                         {"local_path", c.local_path},
                         {"server_path", c.server_path},
                         {"main_config_file", c.main_config_file},
                         {"texture_data", c.texture_data},
                         {"is_available_custom_catalog", c.is_available_custom_catalog},
                         {"app_url", c.app_url},
                         {"export_xml_url", c.export_xml_url},
                         {"sensors_catalog_request_url", c.sensors_catalog_request_url},
                         {"product_name", c.product_name},
                         {"bundle_identifier", c.bundle_identifier},
                         {"standalone_key", c.standalone_key},
                         {"web_key", c.web_key},
                         {"ios_key", c.ios_key},
                         {"android_key", c.android_key},
                         {"default_key", c.default_key},
                         {"icon_name", c.icon_name},
                         {"name", c.name},
                         {"phone", c.phone},
                         {"company_email", c.company_email},
                         {"site", c.site},
                         {"address", c.address},
                         {"description", c.description},
                         {"api_key", c.api_key}};
  }
  if (exel_catalog)
    j["exel_catalog"] = {{"name", exel_catalog->name},
                         {"catalog_name", exel_catalog->catalog_name},
                         {"is_use_only_factory", exel_catalog->is_use_only_factory},
                         {"is_use_json_factory", exel_catalog->is_use_json_factory},
                         {"factory_name", exel_catalog->factory_name},
                         {"catalog_names", exel_catalog->catalog_names}};
  if (exel_routers) {
    Json a = Json::array();
    for (const auto& r : *exel_routers) a.push_back(router(r));
    j["exel_routers"] = a;
  }
  if (exel_router) j["exel_router"] = router(*exel_router);
  if (shop_config) j["shop_config"] = {{"shop_name", shop_config->shop_name}, {"json_config", shop_config->json_config}};
  if (program_settings_config)
    j["program_settings_config"] = {{"is_collapse_items_panels", program_settings_config->is_collapse_items_panels},
                                    {"ui_color_preset_index", program_settings_config->ui_color_preset_index}};
  if (furniture_catalogs) j["furniture_catalogs"] = catalogs(*furniture_catalogs);
  if (textures_catalogs) j["textures_catalogs"] = catalogs(*textures_catalogs);
  if (materials_catalogs) j["materials_catalogs"] = catalogs(*materials_catalogs);
  if (works_catalogs) j["works_catalogs"] = catalogs(*works_catalogs);
  if (sensors_catalogs) j["sensors_catalogs"] = catalogs(*sensors_catalogs);
  return j.dump();
}

MainConfig ConfigResponse::ToConfig() const {
  if (!company_info) throw std::runtime_error("the reply has no \"company_info\"");
  MainConfig m = company_info->ToConfig();
  if (exel_catalog) {
    ExelCatalog price = exel_catalog->ToExelCatalog();
    if (exel_router) price.exelRouter = exel_router->ToExelRouter();
    if (exel_routers && !exel_routers->empty()) {
      price.exelRouters.clear();
      for (const auto& r : *exel_routers) price.exelRouters.push_back(r.ToExelRouter());
    }
    m.priceCatalog = std::move(price);
  }
  if (shop_config) m.shopConfig = shop_config->ToFactoryOnlineShopConfig();
  if (program_settings_config) m.programSettingsConfig = program_settings_config->ToProgramSettingsConfig();
  AvailableCatalogs lists;
  auto take = [](const std::optional<std::vector<LoadCatalogResponse>>& from, std::vector<LoadCatalog>& into) {
    if (!from || from->empty()) return;
    into.clear();
    for (const auto& c : *from) into.push_back(c.ToLoadCatalog());
  };
  take(furniture_catalogs, lists.furnituresCatalogs);
  take(textures_catalogs, lists.texturesCatalog);
  take(materials_catalogs, lists.materialsCatalogs);
  take(works_catalogs, lists.worksCatalogs);
  take(sensors_catalogs, lists.sensorsCatalogs);
  m.currentCatalogs = std::move(lists);
  return m;
}

}  // namespace DuduverudIzeriv
