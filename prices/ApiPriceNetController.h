#pragma once
// ApiPriceNetController: the client of the price API of the system's REST server. It asks which
// price list applies to a company (by price type, by a price key, by the user's role), downloads
// price files, uploads a user's own price lists (JSON or Excel) into the personal account or under
// this device's identity, and lists and fetches those personal prices.
//
// It keeps no state: every operation builds one request and returns its task; nothing is sent
// until the caller starts the task on one of its components. The task ends with exactly one of
// its callbacks (an empty callback is skipped): the error callback gets the request's error text
// on a network error or an HTTP error status, or a text saying why the reply is not the expected
// JSON. The request belongs to the task and is released with it, also when the task is stopped
// while the request is in flight.
//
// Company, router and device id go into request paths percent-encoded, one path segment each.
// Replies are capped (kMaxReplyBytes, kMaxPriceFileBytes); the user's token goes only into the
// Authorization header and is never logged. Price file addresses are fetched only over http(s).
//
// One scene component (MonoSingleton creation step); it hands itself to the server API's clients
// as their IPriceInfoSource.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"
#include "net/IPriceInfoSource.h"
#include "net/PriceResponse.h"

namespace DuduverudIzeriv {

class ApiPriceNetController : public MonoSingleton<ApiPriceNetController>, public IPriceInfoSource {
 public:
  using ErrorCallback = std::function<void(const std::string&)>;
  using PriceCallback = std::function<void(const PriceResponse&)>;
  using TextCallback = std::function<void(const std::string&)>;
  using ListCallback = std::function<void(const PriceListResponse&)>;
  using FileCallback = std::function<void(const PriceResponse&, const std::vector<std::uint8_t>&)>;

  static constexpr std::size_t kMaxReplyBytes = 64u << 20;
  static constexpr std::size_t kMaxPriceFileBytes = 128u << 20;
  static constexpr const char* kNoCompanyName = "No company name";

  engine::Task LoadPriceInfo(std::string company, ContentFormat format, PriceType priceType, std::string priceKey,
                             PriceCallback OnSuccess = {}, ErrorCallback OnError = {}) override;
  engine::Task LoadRolePriceInfo(std::string company, ContentFormat format, PriceCallback OnSuccess = {},
                                 ErrorCallback OnError = {});
  engine::Task UploadJsonPriceToServer(std::string json, std::string companyName, std::string routerName,
                                       TextCallback OnSuccess, ErrorCallback OnError);
  engine::Task UploadExcelPriceToServer(std::string excel, std::string companyName, std::string routerName,
                                        std::string fileName, TextCallback OnSuccess, ErrorCallback OnError);
  engine::Task UploadUnauthorizeExcelPriceToServer(std::string excel, std::string companyName, std::string routerName,
                                                   std::string fileName, TextCallback OnSuccess,
                                                   ErrorCallback OnError);
  engine::Task GetPersonalPrice(std::string companyName, std::string routerName, PriceCallback OnSuccess,
                                ErrorCallback OnError);
  engine::Task GetUnauthorizePersonalPrice(std::string companyName, std::string routerName, PriceCallback OnSuccess,
                                           ErrorCallback OnError);
  engine::Task LoadPriceFile(PriceResponse priceResponse, FileCallback OnSuccess, ErrorCallback OnError);
  engine::Task LoadPersonalPriceList(std::string companyName, bool withMeta, ListCallback OnSuccess,
                                     ErrorCallback OnError);
  engine::Task LoadPersonalUnauthorizePriceList(std::string companyName, bool withMeta, ListCallback OnSuccess,
                                                ErrorCallback OnError);

  // The addresses the operations ask (exposed for the loader's messages and the tests).
  static std::string PersonalPriceAddress(const std::string& companyName, const std::string& routerName);
  static std::string UnauthorizePersonalPriceAddress(const std::string& companyName, const std::string& routerName);
  static std::string PersonalPriceListAddress(const std::string& companyName, bool withMeta);
  static std::string UnauthorizePersonalPriceListAddress(const std::string& companyName, bool withMeta);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
