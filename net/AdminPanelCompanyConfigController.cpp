#include "net/AdminPanelCompanyConfigController.h"

#include "engine/core/Log.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"

namespace DuduverudIzeriv {

namespace {

void Request(engine::Component& host, const std::string& apiKey,
             const std::function<void(const std::string&)>& onRecieve,
             const std::function<void(const std::string&)>& onError) {
  HttpManager* manager = HttpManager::Instance();
  if (!manager) {
    engine::Log::Error("[AdminPanel] no request facade");
    if (onError) onError("no request facade");
    return;
  }
  host.StartTask(manager->GetRequest(
      HttpConfigController::GetAdminPanelCompanyConfig(apiKey),
      [onRecieve](const HttpResult& r) {
        if (onRecieve) onRecieve(r.text);
      },
      [onError](const HttpResult& r) {
        engine::Log::Error(r.error);
        if (onError) onError(r.error);
      }));
}

}  // namespace

void AdminPanelCompanyConfigController::RequestCompanyConfig(const std::string& apiKey, TextCallback onRecieve,
                                                             TextCallback onError) {
  _apiKey = apiKey;
  onRecieveCompanyConfig = std::move(onRecieve);
  onErrorCompanyConfig = std::move(onError);
  Request(*this, _apiKey, onRecieveCompanyConfig, onErrorCompanyConfig);
}

void AdminPanelCompanyConfigController::TestRequest() {
  onRecieveCompanyConfig = {};
  onErrorCompanyConfig = {};
  Request(*this, _apiKey, {}, {});
}

void AdminPanelFunctionalityConfigController::RequestFunctionalityConfig(const std::string& apiKey,
                                                                         TextCallback onRecieve, TextCallback onError) {
  _apiKey = apiKey;
  onRecieveFunctionalityConfig = std::move(onRecieve);
  onErrorFunctionalityConfig = std::move(onError);
  Request(*this, _apiKey, onRecieveFunctionalityConfig, onErrorFunctionalityConfig);
}

void AdminPanelFunctionalityConfigController::TestRequest() {
  onRecieveFunctionalityConfig = {};
  onErrorFunctionalityConfig = {};
  Request(*this, _apiKey, {}, {});
}

}  // namespace DuduverudIzeriv
