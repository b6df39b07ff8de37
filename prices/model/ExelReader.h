#pragma once
// ExelReader: the base component of price routers' readers. It stores the three paths; reading a
// text, a file or an envelope and writing JSON are the routers' own (here they throw).

#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "prices/model/IExelReader.h"

namespace DuduverudIzeriv {

class ExelReader : public engine::Component, public IExelReader {
 public:
  std::string fullpath;
  std::string localPath;
  std::string url;

  bool Read() override { return false; }
  bool Read(const std::string& text) override;
  bool ReadFromPath(const std::string& filepath) override;
  void LoadAndSavePriceFileFromServer() override {}
  void SetPath(const std::string& fullpathValue, const std::string& localpath, const std::string& urlValue) override {
    fullpath = fullpathValue;
    localPath = localpath;
    url = urlValue;
  }
  std::string ToJson(std::string& routerName) override;
  void FillDictionary(const JsonPriceData& data) override;
  void ClearPrices() override {}
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::nullopt; }
  void SetPriceCategory(const std::string& category) override { (void)category; }
  std::string GetPriceCategory() override { return {}; }
  engine::Event<std::string>& onValidationError() override { return onValidationError_; }

 private:
  engine::Event<std::string> onValidationError_;
};

// An empty component of the price scene.
class ExelWriter : public engine::Component {};

}  // namespace DuduverudIzeriv
