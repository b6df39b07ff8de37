#pragma once
// CompanyConfig: the configuration of the client company, its main configuration record, as a
// JSON file of the build. Its authoring steps (run by the developer commands of the catalog tools)
// take a company's configuration from the REST server with its picture, and copy catalog entries
// from other company configurations. The picture is stored under
// <iconsRoot>/<company>/<icon>.png, where the company and icon names become one safe file name
// each inside their folder.

#include <filesystem>
#include <string>
#include <vector>

#include "content/MainConfig.h"
#include "engine/core/JsonRecord.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

struct CompanyConfig : engine::JsonRecord {
  MainConfig companyConfig;
  // Other configurations whose catalog entries CopyCatalogsFromOtherConfigs takes (not written).
  std::vector<const CompanyConfig*> copyCatalogsFromConfigs;
  // The folder of the company pictures; empty: <data>/Assets/TexturesFromServe/ConfigIcons.
  std::filesystem::path iconsRoot;

  void Fields(engine::JsonFields& f) override { f("companyConfig", companyConfig); }

  std::string ToJson();
  void LoadConfigFromServer() {}
  void SaveConfigToServer() {}
  // Takes the REST server's company configuration record: the picture of the current
  // configuration stays; then the picture is asked for (awaited by the caller's task).
  engine::Task OnLoadConfigFromServer(std::string result);
  void OnErrorLoadConfigFromServer(const std::string& error);
  void OnErrorLoadIconFromServer(const std::string& error);
  void onErrorSaveConfigToServer(const std::string& error);
  void OnSaveConfigToServer(const std::string& result);
  // GET <rest>/api/v2/company_configuration/<mainConfigFile>/icon, then OnLoadIconFromServer
  // with the name ("test" when empty) or OnErrorLoadIconFromServer.
  engine::Task LoadIconFromServer(std::string iconName);
  // Writes the bytes as <company folder>/<name>.png; "empty data icon" without bytes, "ok" after.
  void OnLoadIconFromServer(const std::string& IconName, const std::vector<std::uint8_t>& data);
  void SetIcon(const std::string& IconName, const std::vector<std::uint8_t>& data) { OnLoadIconFromServer(IconName, data); }
  // The file a picture of that name goes to.
  std::filesystem::path IconFile(const std::string& iconName) const;
  void CopyCatalogsFromOtherConfigs();
};

}  // namespace DuduverudIzeriv
