#pragma once
// NetWorking: when a scene carries it, logs in to the connection server at start and puts the token
// it answers into HttpManager's default headers (as the single header "token"). Singleton; its
// first-frame step starts Init.

#include <string>

#include "core/base/Singleton.h"
#include "engine/core/JsonRecord.h"
#include "engine/tasks/Task.h"
#include "net/HttpResult.h"

namespace DuduverudIzeriv {

class NetWorking : public Singleton<NetWorking> {
 public:
  struct TokenBody : engine::JsonRecord {
    std::string token;
    void Fields(engine::JsonFields& f) override { f("token", token); }
  };
  static constexpr const char* kNetTokenKey = "net_token";

  std::string server = "https://connect.interior-designer.example:8443";
  bool HasConnection = false;

  // GET server + "/login", with the header "token" = the saved "net_token" when that key exists,
  // else with the default headers.
  engine::Task Init();
  void OnKeyRecieved(const HttpResult& result);
  void OnError(const HttpResult& result);

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
