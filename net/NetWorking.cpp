#include "net/NetWorking.h"

#include <exception>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/SecretMask.h"
#include "engine/core/Settings.h"
#include "engine/scene/Handle.h"
#include "net/HttpManager.h"

namespace DuduverudIzeriv {

void NetWorking::OnStart() { StartTask(Init()); }

engine::Task NetWorking::Init() {
  HttpManager* manager = HttpManager::inst();
  if (!manager) {
    engine::Log::Error("[NetWorking] No HttpManager in the scene; no connection");
    co_return;
  }
  engine::Handle<NetWorking> self(this);
  auto success = [self](const HttpResult& result) {
    if (self.Exists()) self->OnKeyRecieved(result);
  };
  auto failure = [self](const HttpResult& result) {
    if (self.Exists()) self->OnError(result);
  };
  if (engine::Settings::HasKey(kNetTokenKey)) {
    const std::string saved = engine::Settings::GetString(kNetTokenKey);
    engine::SecretMask::Register(saved);
    HttpHeaders tokenHeader;
    tokenHeader["token"] = saved;
    co_await manager->GetRequest(server + "/login", std::move(tokenHeader), success, failure);
  } else {
    co_await manager->GetRequest(server + "/login", success, failure);
  }
}

void NetWorking::OnKeyRecieved(const HttpResult& result) {
  TokenBody body;
  try {
    engine::JsonUtility::FromJsonOverwrite(result.text, body);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[NetWorking] The login answer cannot be read: ") + e.what());
    return;
  }
  engine::SecretMask::Register(body.token);
  if (HttpManager* manager = HttpManager::inst()) manager->SetHeaders({{"token", body.token}});
  HasConnection = true;
  engine::Log::Info("www connection stabled");
}

void NetWorking::OnError(const HttpResult& result) {
  engine::Log::Info("Connection problem: " + result.error + result.text);
}

}  // namespace DuduverudIzeriv
