/*
 * Holds the seller record and the export settings in memory and mirrors them in the settings
 * store. Init loads both once; after that a setter changes the fields, writes the whole record to
 * the store and then, but for the e-mail choice, raises the event, so a handler finds memory and
 * store in step.
 */
#include "prices/export/EstimateExportConfig.h"

#include <exception>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace DuduverudIzeriv {
namespace {

void Restore(const char* key, engine::JsonRecord& record) {
  const std::string text = engine::Settings::GetString(key);
  // Nothing stored, as on a first start, is no error and brings no warning.
  if (text.empty()) return;
  // A text that is no object is refused before the record is touched, so every default stays.
  try {
    engine::JsonUtility::FromJsonOverwrite(text, record);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[EstimateExportConfig] The stored ") + key +
                         " is not a record; the defaults stay: " + e.what());
  }
}

}  // namespace

void EstimateExportConfig::Init() {
  if (inited_) return;
  // Set first so that a second call, for instance OnStart after an explicit Init, neither reloads
  // the records over later edits nor raises onInitConfigs again.
  inited_ = true;
  Restore(kSellerInfoKey, sellerInfo);
  Restore(kCommonConfigKey, estimateExportCommonConfig);
  StartTask(RaiseInitAtEndOfFrame());
}

engine::Task EstimateExportConfig::RaiseInitAtEndOfFrame() {
  // Handlers that subscribe later in the same frame as Init still get the event.
  co_await engine::EndOfFrame();
  onInitConfigs.Invoke();
}

void EstimateExportConfig::UpdateSllerInfo(const std::string& name, const std::string& address,
                                           const std::string& phone, const std::string& email,
                                           const std::string& description, const std::string& promotion) {
  sellerInfo.name = name;
  sellerInfo.address = address;
  sellerInfo.phone = phone;
  sellerInfo.email = email;
  sellerInfo.description = description;
  sellerInfo.promotion = promotion;
  SaveSellerInfo();
  onUpdateConfogs.Invoke();
}

// tableIcons and sendOrderToEmail belong to the same record but have their own setters and keep
// their values here.
void EstimateExportConfig::UpdateEstimateExportCommonConfig(bool colorScreenshots, bool plan, bool walls, bool icons) {
  estimateExportCommonConfig.colorScreenshots = colorScreenshots;
  estimateExportCommonConfig.plan = plan;
  estimateExportCommonConfig.walls = walls;
  estimateExportCommonConfig.icons = icons;
  SaveEstimateExportCommonConfig();
  onUpdateConfogs.Invoke();
}

// A null texture is accepted and simply gives no picture in the request. includeCompanyIcon is not
// touched, so a new icon is sent only while that flag is on.
void EstimateExportConfig::SetSellerCompanyIcon(const std::string& path, std::shared_ptr<const engine::Texture2D> texture) {
  sellerInfo.companyIconPath = path;
  sellerInfo.CompanyIcon = std::move(texture);
  SaveSellerInfo();
  onUpdateConfogs.Invoke();
}

void EstimateExportConfig::SetSellerBanner(const std::string& path, std::shared_ptr<const engine::Texture2D> texture) {
  sellerInfo.bannerPath = path;
  sellerInfo.Banner = std::move(texture);
  SaveSellerInfo();
  onUpdateConfogs.Invoke();
}

// Switching a picture off keeps its path and texture, ready to be switched on again.
void EstimateExportConfig::UpdateIncludeImages(bool companyIcon, bool banner) {
  sellerInfo.includeCompanyIcon = companyIcon;
  sellerInfo.includeBanner = banner;
  SaveSellerInfo();
  onUpdateConfogs.Invoke();
}

void EstimateExportConfig::IncludeIconsInExportTabels(bool include) {
  estimateExportCommonConfig.tableIcons = include;
  SaveEstimateExportCommonConfig();
  onUpdateConfogs.Invoke();
}

void EstimateExportConfig::EnableSendOrderByEmail(bool enable) {
  estimateExportCommonConfig.sendOrderToEmail = enable;
  SaveEstimateExportCommonConfig();
}

// sellerInfo is public: fields changed directly reach the store only when this runs.
void EstimateExportConfig::SaveSellerInfo() {
  engine::Settings::SetString(kSellerInfoKey, engine::JsonUtility::ToJson(sellerInfo));
  engine::Settings::Save();
}

void EstimateExportConfig::SaveEstimateExportCommonConfig() {
  engine::Settings::SetString(kCommonConfigKey, engine::JsonUtility::ToJson(estimateExportCommonConfig));
  engine::Settings::Save();
}

}  // namespace DuduverudIzeriv
