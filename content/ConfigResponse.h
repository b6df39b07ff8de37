#pragma once
// ConfigResponse: a company configuration as the REST server keeps it (snake-case keys, numbers for
// flags) and its conversion into the MainConfig the program uses; each reply record also has a
// constructor from its in-memory record (the inverse mapping, flags written 1 or 0). Number flags
// read 0 as false and any other value as true. Missing members keep the in-memory defaults; an
// empty catalog array leaves that list at its default.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/CompanyIcon.h"
#include "content/MainConfig.h"
#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

struct ExelCatalogResponse {
  std::string name, catalog_name;
  std::int64_t is_use_only_factory = 0, is_use_json_factory = 0;
  std::vector<std::string> factory_name, catalog_names;

  ExelCatalogResponse() = default;
  explicit ExelCatalogResponse(const ExelCatalog& catalog);
  ExelCatalog ToExelCatalog() const;
};

struct ExelRouterResponse {
  std::string server_path, local_path;
  std::int64_t markup = 0, priority = 0;
  std::vector<std::string> factory;

  ExelRouterResponse() = default;
  explicit ExelRouterResponse(const ExelCatalog::ExelRouter& router);
  ExelCatalog::ExelRouter ToExelRouter() const;
  static std::vector<ExelRouterResponse> ArrayExelRouterResponse(const std::vector<ExelCatalog::ExelRouter>& routers);
};

struct ShopConfigResponse {
  std::string shop_name, json_config;

  ShopConfigResponse() = default;
  explicit ShopConfigResponse(const FactoryOnlineShopConfig& shop);
  FactoryOnlineShopConfig ToFactoryOnlineShopConfig() const;
};

struct ProgramSettingsConfigResponse {
  std::int64_t is_collapse_items_panels = 0, ui_color_preset_index = 0;

  ProgramSettingsConfigResponse() = default;
  explicit ProgramSettingsConfigResponse(const ProgramSettingsConfig& settings);
  ProgramSettingsConfig ToProgramSettingsConfig() const;
};

struct LoadCatalogResponse {
  std::string name, path;
  std::int64_t is_replace_catatogs = 0, is_visible = 0, is_load_from_server = 0, is_loaded = 0;

  LoadCatalogResponse() = default;
  explicit LoadCatalogResponse(const LoadCatalog& catalog);
  LoadCatalog ToLoadCatalog() const;
  static std::vector<LoadCatalogResponse> ArrayLoadCatalogResponse(const std::vector<LoadCatalog>& catalogs);
};

struct CompanyInfo {
  std::int64_t id = 0, company_id = 0, is_available_custom_catalog = 0;
  std::string local_path, server_path, main_config_file, path_to_version, texture_data, app_url, export_xml_url,
      sensors_catalog_request_url, product_name, bundle_identifier, standalone_key, web_key, ios_key, android_key,
      default_key, created_at, updated_at, icon_name, name, email, email_verified_at, fabric_id, diller_id, phone,
      company_email, site, address, description, link_ios, link_android, link_pc, link_web, api_key;
  bool is_visible_link_ios = false, is_visible_link_android = false, is_visible_link_pc = false,
       is_visible_link_web = false, is_active = false, is_allow_set_diller = false, is_allow_set_seller = false;

  // Largest icon decoded: a side in pixels, and the size of the image bytes and of its pixels.
  static constexpr int kMaxIconSide = kMaxCompanyIconSide;
  static constexpr std::size_t kMaxIconBytes = kMaxCompanyIconBytes;

  CompanyInfo() = default;
  explicit CompanyInfo(const MainConfig& config);
  MainConfig ToConfig() const;
  // The icon from texture_data (base64 PNG or JPEG), pivot at (0, 0); none when there are no
  // bytes, they do not decode, or the image is beyond the limits above (logged).
  std::shared_ptr<engine::ui::Sprite> ParseIcon() const;
};

struct ConfigResponse {
  std::optional<CompanyInfo> company_info;
  std::optional<ExelCatalogResponse> exel_catalog;
  std::optional<std::vector<ExelRouterResponse>> exel_routers;
  std::optional<ExelRouterResponse> exel_router;
  std::optional<ShopConfigResponse> shop_config;
  std::optional<ProgramSettingsConfigResponse> program_settings_config;
  std::optional<std::vector<LoadCatalogResponse>> furniture_catalogs, textures_catalogs, materials_catalogs,
      works_catalogs, sensors_catalogs;

  ConfigResponse() = default;
  explicit ConfigResponse(const MainConfig& config);
  // Throws std::runtime_error for a text that is not a JSON object of this form.
  static ConfigResponse Parse(const std::string& text);
  std::string ToJson() const;
  // Needs company_info (throws std::runtime_error without it).
  MainConfig ToConfig() const;
};

}  // namespace DuduverudIzeriv
