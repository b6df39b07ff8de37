/*
 * Sends usage counts as fire-and-forget GETs: the start step and the first project opening each
 * launch the Send coroutine, which finds a transport, refreshes the server address and awaits the
 * request.
 */
#include "net/StatisticsController.h"

#include "net/HttpConfigController.h"
#include "net/HttpWWWController.h"

namespace DuduverudIzeriv {

void StatisticsController::OnStart() {
  ServerAddress = HttpConfigController::ServerAddress();
  StartTask(Send("start"));
}

void StatisticsController::OpenProject() {
  if (!isFirst) return;
  // Cleared before sending, so a failed request is not repeated by a later opening.
  isFirst = false;
  StartTask(Send("first_open"));
}

// The text is taken by value because a coroutine can outlive its caller's argument.
engine::Task StatisticsController::Send(std::string what) {
  HttpWWWController* transport = httpController.Exists() ? httpController.Get() : HttpWWWController::Inst();
  if (!transport) co_return;
  // The callbacks hold a handle instead of this, since the answer may come after the component is
  // destroyed.
  engine::Handle<StatisticsController> self(this);
  // The server configuration may have moved the main server since the start step.
  ServerAddress = HttpConfigController::ServerAddress();
  HttpHeaders headers;
  headers["Accept"] = "application/json, text/plain, */*";
  headers["Accept-Language"] = "ru-RU,ru;q=0.8,en-US;q=0.6,en;q=0.4";
  co_await transport->Get(
      ServerAddress + "/" + type + "/" + what, std::move(headers),
      [self](const HttpResult& result) {
        if (self.Exists()) self->AccountResultHandler(result);
      },
      [self](const HttpResult& result) {
        if (self.Exists()) self->AccountErrorHandler(result);
      });
}

}  // namespace DuduverudIzeriv
