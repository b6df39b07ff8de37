/*
 * Moves a company's configuration between JSON text and the record, keeping the stored textureData
 * and the decoded icon in step: reading decodes the picture after the fields, writing encodes it
 * before them.
 */
#include "content/MainConfig.h"

#include <stdexcept>

#include "content/CompanyIcon.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {

void MainConfig::ParsFromJson(const std::string& json) {
  if (json.find_first_not_of(" \t\r\n") == std::string::npos) return;
  // A text that throws halfway leaves only this copy half read.
  MainConfig read = *this;
  engine::JsonUtility::FromJsonOverwrite(json, read);
  *this = std::move(read);
  ParseIcon();
}

std::string MainConfig::ParseToJson() {
  SerializeIcon();
  return engine::JsonUtility::ToJson(*this);
}

std::string MainConfig::ParseCatalogsToJson() {
  SerializeIcon();
  return engine::JsonUtility::ToJson(currentCatalogs);
}

void MainConfig::SerializeIcon() {
  // An empty encoding keeps the text already held.
  if (std::string data = EncodeCompanyIcon(icon.get()); !data.empty()) textureData = std::move(data);
}

void MainConfig::ParseIcon() {
  if (textureData.empty()) return;
  if (auto decoded = DecodeCompanyIcon(textureData, "[MainConfig]")) icon = std::move(decoded);
}

}  // namespace DuduverudIzeriv
