#pragma once
// EstimateExportConfig: keeps the seller's data and the common export settings, restores both from
// the settings store at start ("SellerInfo", "EstimateExportCommonConfig") and stores each change
// at once. onInitConfigs is raised once, at the end of the first frame after Init; onUpdateConfogs
// after every change except the order form's e-mail choice. Main thread only.

#include <memory>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/Task.h"
#include "prices/export/SellerInfo.h"

namespace DuduverudIzeriv {

class EstimateExportConfig : public MonoSingleton<EstimateExportConfig> {
 public:
  static constexpr const char* kSellerInfoKey = "SellerInfo";
  static constexpr const char* kCommonConfigKey = "EstimateExportCommonConfig";

  SellerInfo sellerInfo;
  EstimateExportCommonConfig estimateExportCommonConfig;

  engine::Event<> onUpdateConfogs;
  engine::Event<> onInitConfigs;

  // Reads both records (a stored text of another shape keeps the defaults, logged), then raises
  // onInitConfigs at the end of the frame.
  void Init();
  bool Inited() const { return inited_; }

  void UpdateSllerInfo(const std::string& name, const std::string& address, const std::string& phone,
                       const std::string& email, const std::string& description, const std::string& promotion);
  void UpdateEstimateExportCommonConfig(bool colorScreenshots, bool plan, bool walls, bool icons);
  void SetSellerCompanyIcon(const std::string& path, std::shared_ptr<const engine::Texture2D> texture);
  void SetSellerBanner(const std::string& path, std::shared_ptr<const engine::Texture2D> texture);
  void UpdateIncludeImages(bool companyIcon, bool banner);
  void IncludeIconsInExportTabels(bool include);
  void EnableSendOrderByEmail(bool enable);
  void OnUpdateConfigs() { onUpdateConfogs.Invoke(); }
  void SaveSellerInfo();
  void SaveEstimateExportCommonConfig();

 protected:
  void OnStart() override { Init(); }

 private:
  engine::Task RaiseInitAtEndOfFrame();
  bool inited_ = false;
};

}  // namespace DuduverudIzeriv
