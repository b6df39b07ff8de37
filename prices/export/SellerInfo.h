#pragma once
// The seller's data that a customer estimate carries (SellerInfo) and the common export settings
// (EstimateExportCommonConfig). Both are stored in the settings store as the engine's JSON of their
// fields; the seller's images live in memory only.

#include <memory>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/render/Texture2D.h"

namespace DuduverudIzeriv {

struct SellerInfo : engine::JsonRecord {
  static constexpr const char* kDisclaimer =
      "Цены представленные в программе носят информационный характер и не являются публичной офертой. Наличие и "
      "актуальные цены уточняйте у менеджеров";

  std::string name;
  std::string address;
  std::string phone;
  std::string email;
  std::string description = kDisclaimer;
  std::string promotion = kDisclaimer;
  bool includeCompanyIcon = true;
  bool includeBanner = true;
  std::string companyIconPath;
  std::string bannerPath;

  // Not stored.
  std::shared_ptr<const engine::Texture2D> CompanyIcon;
  std::shared_ptr<const engine::Texture2D> Banner;

  void Fields(engine::JsonFields& f) override;
};

struct EstimateExportCommonConfig : engine::JsonRecord {
  bool colorScreenshots = true;
  bool plan = true;
  bool walls = true;
  bool icons = true;
  bool tableIcons = false;
  bool pdf = false;
  bool excel = false;
  bool boldSeller = false;
  bool boldCustomer = false;
  bool sendOrderToEmail = false;
  void Fields(engine::JsonFields& f) override;
};

}  // namespace DuduverudIzeriv
