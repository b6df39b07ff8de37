#include "net/MainServerPost.h"

#include "engine/core/Log.h"
#include "net/HttpWWWController.h"
#include "net/ServerErrorsHandler.h"

namespace DuduverudIzeriv {

engine::Task PostJsonToMainServer(HttpWWWController* transport, std::string url, std::string body, std::string who) {
  if (!transport) transport = HttpWWWController::Inst();
  if (!transport) {
    engine::Log::Error("[" + who + "] no transport: nothing is sent");
    co_return;
  }
  HttpParams params;
  params["JSON"] = std::move(body);
  HttpHeaders headers;
  headers["Accept"] = "application/json, text/plain, */*";
  headers["Accept-Language"] = "ru-RU,ru;q=0.8,en-US;q=0.6,en;q=0.4";
  headers["Content-Type"] = "application/json;charset=utf-8";
  // Named before the wait: a temporary inside the awaited call would be destroyed twice when
  // the task is stopped while the request runs.
  HttpCallback onError = [who](const HttpResult& result) {
    engine::Log::Error("[" + who + "] " + result.error + " " + result.text);
    if (ServerErrorsHandler* errors = ServerErrorsHandler::Instance()) errors->RouteFailure(result);
  };
  engine::Task post = transport->Post(std::move(url), std::move(params), std::move(headers), HttpCallback{}, std::move(onError));
  co_await post;
}

}  // namespace DuduverudIzeriv
