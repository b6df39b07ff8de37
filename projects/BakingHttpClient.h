#pragma once
// BakingHttpClient: posts a bake request with a plan to the baking host's listener: the form
// "msgId" "0", "login", "company", "bakeId", "planGzip" (Base64 of the plan in the project file
// form), with the listener's shared secret in its header when one is set. The answer is logged,
// a failure logged as an error; nothing is retried. No lifecycle steps of its own.

#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class BoxAreaManager;

class BakingHttpClient : public engine::Component {
 public:
  static constexpr const char* kDefaultServerURL = "http://127.0.0.1:8888/server/";

  std::string m_sServerURL = kDefaultServerURL;
  std::string m_secret;

  // `platformsList` is not sent.
  void SendBakeRequest(BoxAreaManager* manager, const std::string& userID, const std::string& bakeId,
                       const std::string& companyName, const std::string& platformsList = "");
  void SendBakeRequestTest();

  // "planGzip" of a project JSON; empty for an empty text.
  static std::string PlanGzip(const std::string& json);

 private:
  engine::Task PostTask(std::string url, std::string secret, std::string userID, std::string bakeId,
                        std::string companyName, std::string plan);
};

}  // namespace DuduverudIzeriv
