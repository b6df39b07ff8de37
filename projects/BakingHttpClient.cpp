#include "projects/BakingHttpClient.h"

#include <exception>

#include "core/base/UtilsFiles.h"
#include "core/base/OnlineUtils.h"
#include "engine/core/Log.h"
#include "engine/net/HttpListener.h"
#include "engine/net/WebRequest.h"
#include "plan/PlanManager.h"
#include "scene/box/BoxAreaManager.h"

namespace DuduverudIzeriv {

std::string BakingHttpClient::PlanGzip(const std::string& json) {
  const std::optional<std::vector<std::uint8_t>> bytes = Network::OnlineUtils::StrToGzipArray(json);
  return bytes ? UtilsFiles::ToBase64(*bytes) : std::string();
}

void BakingHttpClient::SendBakeRequest(BoxAreaManager* manager, const std::string& userID, const std::string& bakeId,
                                       const std::string& companyName, const std::string& platformsList) {
  (void)platformsList;
  if (!manager) return;
  std::string plan;
  try {
    plan = PlanGzip(manager->SerializeToJson(false));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[BakingHttpClient] The plan cannot be written: ") + e.what());
    return;
  }
  StartTask(PostTask(m_sServerURL, m_secret, userID, bakeId, companyName, std::move(plan)));
}

void BakingHttpClient::SendBakeRequestTest() {
  SendBakeRequest(PlanManager::Inst.Get(), "TestUser", "TestBake", "TestCompany");
}

engine::Task BakingHttpClient::PostTask(std::string url, std::string secret, std::string userID, std::string bakeId,
                                        std::string companyName, std::string plan) {
  auto request = engine::WebRequest::Post(
      url, {{"msgId", "0"}, {"login", userID}, {"company", companyName}, {"bakeId", bakeId}, {"planGzip", plan}});
  if (!secret.empty()) request->SetRequestHeader(engine::HttpListener::kSecretHeader, secret);
  co_await request->SendWebRequest();
  if (request->HasError())
    engine::Log::Error("[BakingHttpClient] " + url + ": " + request->Error() +
                       (request->Text().empty() ? "" : " " + request->Text()));
  else
    engine::Log::Info("[BakingHttpClient] " + request->Text());
}

}  // namespace DuduverudIzeriv
