#include "prices/export/SellerInfo.h"

namespace DuduverudIzeriv {

void SellerInfo::Fields(engine::JsonFields& f) {
  f("name", name);
  f("address", address);
  f("phone", phone);
  f("email", email);
  f("description", description);
  f("promotion", promotion);
  f("includeCompanyIcon", includeCompanyIcon);
  f("includeBanner", includeBanner);
  f("companyIconPath", companyIconPath);
  f("bannerPath", bannerPath);
}

void EstimateExportCommonConfig::Fields(engine::JsonFields& f) {
  f("colorScreenshots", colorScreenshots);
  f("plan", plan);
  f("walls", walls);
  f("icons", icons);
  f("tableIcons", tableIcons);
  f("pdf", pdf);
  f("excel", excel);
  f("boldSeller", boldSeller);
  f("boldCustomer", boldCustomer);
  f("sendOrderToEmail", sendOrderToEmail);
}

}  // namespace DuduverudIzeriv
