#pragma once
// ApiPriceController: where a company's current price list can be downloaded (LoadPriceData, by
// the company's API key) and the download of a price file (LoadPriceFile). One per scene, without
// state; each operation is a task that ends with exactly one of its callbacks (a reply that cannot
// be read is an error).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

enum class PriceFormat : int { json = 0, xls = 1 };
const char* ToString(PriceFormat format);

struct PriceData {
  std::string name;
  std::string file;  // not set by this client
  std::string routerName;
  std::string priceKey;
  std::string downloadPath;
};

struct PriceDataResponse {
  std::string name, router_name, download_path, format, price_key;
  // Throws std::runtime_error on a reply that cannot be read.
  static PriceDataResponse FromJson(const std::string& json);
  PriceData ToPriceData() const;
};

class ApiPriceController : public MonoSingleton<ApiPriceController> {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  engine::Task LoadPriceData(std::string apiKey, PriceFormat format, std::function<void(const PriceData&)> OnSuccess,
                             TextCallback OnError);
  engine::Task LoadPriceFile(std::string downloadUrl, std::function<void(const std::vector<std::uint8_t>&)> OnSuccess,
                             TextCallback OnError);
};

}  // namespace DuduverudIzeriv
