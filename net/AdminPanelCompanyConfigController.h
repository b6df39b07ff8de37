#pragma once
// The admin panel's company data and functionality configuration of a company API key: each
// controller sends one GET through the request facade and hands the reply text to its callbacks.

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class AdminPanelCompanyConfigController : public engine::Component {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  std::string _apiKey;
  TextCallback onRecieveCompanyConfig, onErrorCompanyConfig;

  void RequestCompanyConfig(const std::string& apiKey, TextCallback onRecieve, TextCallback onError);
  // Clears both callbacks and asks again with the key held.
  void TestRequest();
};

class AdminPanelFunctionalityConfigController : public engine::Component {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  std::string _apiKey;
  TextCallback onRecieveFunctionalityConfig, onErrorFunctionalityConfig;

  // Reads the company data address: the admin panel offers no address of its own for it.
  void RequestFunctionalityConfig(const std::string& apiKey, TextCallback onRecieve, TextCallback onError);
  void TestRequest();
};

}  // namespace DuduverudIzeriv
