/*
 * Runs one GET as a coroutine and reports through at most one of the two callbacks. Parsing and
 * conversion share one try block, so an exception from either becomes an error text for onError.
 * onSuccess is called outside that block, so an exception thrown by the receiver is not reported
 * as an unreadable configuration.
 */
#include "content/ApiCompanyController.h"

#include <exception>

#include "content/ConfigResponse.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

engine::Task ApiCompanyController::LoadMainConfigFromServer(std::string companyConfigName,
                                                            std::function<void(const MainConfig&)> onSuccess,
                                                            std::function<void(const std::string&)> onError) {
  engine::Log::Error("LoadMainConfigFromServer");
  auto request = engine::WebRequest::Get(HttpConfigController::CompanyConfigurationUrl(companyConfigName));
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error(request->Error());
    if (onError) onError(request->Error());
    co_return;
  }
  MainConfig config;
  try {
    config = ConfigResponse::Parse(request->Text()).ToConfig();
  } catch (const std::exception& e) {
    const std::string error = std::string("The company configuration cannot be read: ") + e.what();
    engine::Log::Error(error);
    if (onError) onError(error);
    co_return;
  }
  if (onSuccess) onSuccess(config);
}

}  // namespace DuduverudIzeriv
