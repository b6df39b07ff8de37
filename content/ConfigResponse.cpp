#include "content/ConfigResponse.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/CompanyIcon.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Bad(const std::string& key, const char* want) {
  throw std::runtime_error("the member \"" + key + "\" is not " + want);
}

void Read(const Json& j, const char* key, std::string& out) {
  const Json* it = engine::JsonMember(j, key);
  if (!it) return;
  if (!it->is_string()) Bad(key, "a text");
  out = it->get<std::string>();
}

void Read(const Json& j, const char* key, std::int64_t& out) {
  const Json* it = engine::JsonMember(j, key);
  if (!it) return;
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
  const Json* it = engine::JsonMember(j, key);
  if (!it) return;
  if (it->is_boolean()) out = it->get<bool>();
  else if (it->is_number()) out = it->get<double>() != 0.0;
  else Bad(key, "a boolean");
}

void Read(const Json& j, const char* key, std::vector<std::string>& out) {
  const Json* it = engine::JsonMember(j, key);
  if (!it) return;
  if (!it->is_array()) Bad(key, "an array of text");
  out.clear();
  for (const auto& v : *it) {
    if (!v.is_string()) Bad(key, "an array of text");
    out.push_back(v.get<std::string>());
  }
}

const Json* Object(const Json& j, const char* key) {
  const Json* it = engine::JsonMember(j, key);
  if (it && !it->is_object()) Bad(key, "an object");
  return it;
}

template <class T, class F>
std::optional<std::vector<T>> Array(const Json& j, const char* key, F readOne) {
  const Json* it = engine::JsonMember(j, key);
  if (!it) return std::nullopt;
  if (!it->is_array()) Bad(key, "an array");
  std::vector<T> out;
  for (const auto& v : *it) {
    if (!v.is_object()) Bad(key, "an array of objects");
    out.push_back(readOne(v));
  }
  return out;
}

// A reply record's members are listed once for both directions; each is read as Read does.
template <class R, class List>
void ReadInto(const Json& j, R& r, List list) {
  engine::JsonReadMembers(j, r, list, [](const Json& o, const char* key, auto& member) { Read(o, key, member); });
}

template <class R, class List>
R ReadMembers(const Json& j, List list) {
  R r;
  ReadInto(j, r, list);
  return r;
}

template <class R, class List>
Json WriteMembers(const R& r, List list) {
  Json j;
  engine::JsonWriteMembers(j, r, list);
  return j;
}

constexpr auto kExelCatalogMembers = [](auto& r, auto&& f) {
  f("name", r.name);
  f("catalog_name", r.catalog_name);
  f("is_use_only_factory", r.is_use_only_factory);
  f("is_use_json_factory", r.is_use_json_factory);
  f("factory_name", r.factory_name);
  f("catalog_names", r.catalog_names);
};

constexpr auto kRouterMembers = [](auto& r, auto&& f) {
  f("server_path", r.server_path);
  f("local_path", r.local_path);
  f("markup", r.markup);
  f("priority", r.priority);
  f("factory", r.factory);
};

constexpr auto kCatalogMembers = [](auto& r, auto&& f) {
  f("name", r.name);
  f("path", r.path);
  f("is_replace_catatogs", r.is_replace_catatogs);
  f("is_visible", r.is_visible);
  f("is_load_from_server", r.is_load_from_server);
  f("is_loaded", r.is_loaded);
};

constexpr auto kShopMembers = [](auto& r, auto&& f) {
  f("shop_name", r.shop_name);
  f("json_config", r.json_config);
};

constexpr auto kSettingsMembers = [](auto& r, auto&& f) {
  f("is_collapse_items_panels", r.is_collapse_items_panels);
  f("ui_color_preset_index", r.ui_color_preset_index);
};

// The company members the reply is written with.
constexpr auto kCompanyMembers = [](auto& c, auto&& f) {
  f("id", c.id);
  f("company_id", c.company_id);
  f("local_path", c.local_path);
  f("server_path", c.server_path);
  f("main_config_file", c.main_config_file);
  f("texture_data", c.texture_data);
  f("is_available_custom_catalog", c.is_available_custom_catalog);
  f("app_url", c.app_url);
  f("export_xml_url", c.export_xml_url);
  f("sensors_catalog_request_url", c.sensors_catalog_request_url);
  f("product_name", c.product_name);
  f("bundle_identifier", c.bundle_identifier);
  f("standalone_key", c.standalone_key);
  f("web_key", c.web_key);
  f("ios_key", c.ios_key);
  f("android_key", c.android_key);
  f("default_key", c.default_key);
  f("icon_name", c.icon_name);
  f("name", c.name);
  f("phone", c.phone);
  f("company_email", c.company_email);
  f("site", c.site);
  f("address", c.address);
  f("description", c.description);
  f("api_key", c.api_key);
};

// The company members only read: the server's own records of the company, not written back.
constexpr auto kCompanyReadOnlyMembers = [](auto& c, auto&& f) {
  f("path_to_version", c.path_to_version);
  f("created_at", c.created_at);
  f("updated_at", c.updated_at);
  f("email", c.email);
  f("email_verified_at", c.email_verified_at);
  f("fabric_id", c.fabric_id);
  f("diller_id", c.diller_id);
  f("link_ios", c.link_ios);
  f("link_android", c.link_android);
  f("link_pc", c.link_pc);
  f("link_web", c.link_web);
  f("is_visible_link_ios", c.is_visible_link_ios);
  f("is_visible_link_android", c.is_visible_link_android);
  f("is_visible_link_pc", c.is_visible_link_pc);
  f("is_visible_link_web", c.is_visible_link_web);
  f("is_active", c.is_active);
  f("is_allow_set_diller", c.is_allow_set_diller);
  f("is_allow_set_seller", c.is_allow_set_seller);
};

ExelRouterResponse ReadRouter(const Json& j) { return ReadMembers<ExelRouterResponse>(j, kRouterMembers); }

LoadCatalogResponse ReadCatalog(const Json& j) { return ReadMembers<LoadCatalogResponse>(j, kCatalogMembers); }

CompanyInfo ReadCompany(const Json& j) {
  CompanyInfo c = ReadMembers<CompanyInfo>(j, kCompanyMembers);
  ReadInto(j, c, kCompanyReadOnlyMembers);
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
  if (const Json* o = Object(j, "exel_catalog")) r.exel_catalog = ReadMembers<ExelCatalogResponse>(*o, kExelCatalogMembers);
  r.exel_routers = Array<ExelRouterResponse>(j, "exel_routers", ReadRouter);
  if (const Json* o = Object(j, "exel_router")) r.exel_router = ReadRouter(*o);
  if (const Json* o = Object(j, "shop_config")) r.shop_config = ReadMembers<ShopConfigResponse>(*o, kShopMembers);
  if (const Json* o = Object(j, "program_settings_config"))
    r.program_settings_config = ReadMembers<ProgramSettingsConfigResponse>(*o, kSettingsMembers);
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
    for (const auto& c : list) a.push_back(WriteMembers(c, kCatalogMembers));
    return a;
  };
  if (company_info) j["company_info"] = WriteMembers(*company_info, kCompanyMembers);
  if (exel_catalog) j["exel_catalog"] = WriteMembers(*exel_catalog, kExelCatalogMembers);
  if (exel_routers) {
    Json a = Json::array();
    for (const auto& r : *exel_routers) a.push_back(WriteMembers(r, kRouterMembers));
    j["exel_routers"] = a;
  }
  if (exel_router) j["exel_router"] = WriteMembers(*exel_router, kRouterMembers);
  if (shop_config) j["shop_config"] = WriteMembers(*shop_config, kShopMembers);
  if (program_settings_config) j["program_settings_config"] = WriteMembers(*program_settings_config, kSettingsMembers);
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
