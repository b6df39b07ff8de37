#pragma once
// ApiCompanyController: downloads one company configuration by name from the REST server and hands
// it over as a MainConfig. One scene component.

#include <functional>
#include <string>

#include "content/MainConfig.h"
#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class ApiCompanyController : public MonoSingleton<ApiCompanyController> {
 public:
  // GET of CompanyConfigurationUrl(name), no headers. A failed request, a reply that cannot be
  // read or one without "company_info" reaches OnError (when given) with the reason, logged as an
  // error; success hands the converted configuration to OnSuccess (when given).
  static engine::Task LoadMainConfigFromServer(std::string companyConfigName,
                                               std::function<void(const MainConfig&)> onSuccess,
                                               std::function<void(const std::string&)> onError);
};

}  // namespace DuduverudIzeriv
